// Writers of the prize windows' data files: the exchange recipes ("\dat\Exchange.dat") and the
// card sets and set bonuses ("\dat\Xvcard1.dat", "\dat\Xvcard2.dat").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ExchangeRow {
  std::uint16_t id = 0;
  std::uint8_t category = 1;
  std::array<std::pair<std::uint8_t, std::uint32_t>, 5> conditions{};
  std::uint16_t product = 0;
  std::uint8_t productCount = 1;
  std::array<std::pair<std::uint16_t, std::uint8_t>, 4> materials{};
  std::uint32_t price = 0;
};
// The unread word, the count (the rows' unless `count` says otherwise), the 47-byte rows.
Bytes ExchangeFileBytes(const std::vector<ExchangeRow>& rows, std::optional<std::uint16_t> count = std::nullopt);

struct CardSetRow {
  std::uint16_t id = 1;
  std::string_view name;  // GBK
  std::array<std::uint16_t, 14> cards{};
  std::uint16_t reward1 = 0, count1 = 0, reward2 = 0, count2 = 0;
  std::int64_t reward3 = 0;
  std::string_view description;  // GBK
};
// 407-byte rows of length-prefixed decimal texts and the two names.
Bytes CardSetFileBytes(const std::vector<CardSetRow>& rows, std::optional<std::uint16_t> count = std::nullopt);

struct CardBonusRow {
  std::uint16_t sets = 0;
  std::uint8_t attribute1 = 1;
  std::uint16_t value1 = 0;
  std::uint8_t attribute2 = 0;
  std::uint16_t value2 = 0;
};
Bytes CardBonusFileBytes(const std::vector<CardBonusRow>& rows, std::optional<std::uint16_t> count = std::nullopt);

}  // namespace xv::fixture
