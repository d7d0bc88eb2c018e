// Bodies of the NPC shop's server messages (stock 9, purchase answer 10, prices 27, sale answer
// 52) and the records of the recipe file "dat\cmpnent.dat", shared by the tests and the test
// server.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ShopStockEntry {
  std::uint16_t item = 0, value = 0;
  std::uint32_t price = 0;
};
// 9: the status byte (0 stock follows), then 8 bytes an entry.
Bytes ShopStockBody(std::uint8_t status, const std::vector<ShopStockEntry>& entries);
struct ShopOffer {
  std::uint16_t item = 0, value = 0;
  std::uint8_t sub = 0;
  std::uint32_t price = 0;
};
// 27: 9 bytes an offer.
Bytes ShopOfferBody(const std::vector<ShopOffer>& offers);
struct ShopResult {
  std::uint8_t result = 1;  // 2 prices changing, 3 refused, else done
  std::uint16_t item = 0, value = 0;
  std::uint8_t sub = 0;  // the sale answer only
  std::uint32_t money = 0;
};
// 10: 9 bytes a result (no sub-value); 52: 10 bytes a result.
Bytes BuyResultBody(const std::vector<ShopResult>& results);
Bytes SellResultBody(const std::vector<ShopResult>& results);

// One 55-byte recipe record.
struct RecipeFields {
  std::uint16_t product = 0;
  std::vector<std::pair<std::uint16_t, std::int32_t>> ingredients;  // at most five
  std::uint8_t level = 0;
  std::vector<std::pair<std::int32_t, std::uint16_t>> skills;  // at most two
  std::int32_t group = 0;
  std::uint16_t rank = 0;
  std::uint8_t noTalisman = 0;
};
inline constexpr std::size_t kRecipeRecordBytes = 55;
Bytes RecipeRecordBytes(const RecipeFields& recipe);
Bytes RecipeFileBytes(const std::vector<RecipeFields>& recipes);
// The recipe an advanced repair reads of a product: the crystal grade at byte 32, the series code
// (210000.. sun, 220000.. moon, 230000.. star, 250000.. ice) and the skill level at bytes 34, 38.
RecipeFields RepairRecipeFields(std::uint16_t product, std::uint8_t crystalGrade, std::int32_t series,
                                std::uint16_t skillLevel);

}  // namespace xv::fixture
