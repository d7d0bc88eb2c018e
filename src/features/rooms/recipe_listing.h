// Which products a tool, a kind code or a service code lists in the recipe window, with the
// working cursor, the work-tool kind and the no-ingredients flag some of them set. The listing
// reads the recipe table and what the caller tells it of the own character; it changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "features/rooms/vex_com_pos.h"

namespace xv {

// What the listing reads of the character and the stage; unset answers no, 0 or nothing.
struct RecipeListingContext {
  // The advanced-skill holder's test (type, skill number, level).
  std::function<bool(int type, int number, int level)> hasSkillLevel;
  // The practice-skill level of a branch (1 sun, 2 moon, 3 star) and skill number.
  std::function<int(int branch, int number)> practiceSkillLevel;
  std::uint16_t currentToolId = 0;  // the item the item cursor was begun with
  int eventPhase = 0;               // the control bar's event phase 1..7
  int mapId = 0;                    // the own man's map
  // The stage controller's zone table entry 1..8: (a, b).
  std::function<std::pair<std::uint8_t, std::uint8_t>(int zone)> zoneEntry;
};

struct RecipeListing {
  static constexpr std::size_t kRoom = 256;
  std::vector<std::pair<Bytes, std::uint16_t>> rows;  // the shown text and the product id
  std::optional<std::string> cursorFile;              // a game path under the program folder
  std::optional<std::uint8_t> workToolKind;
  bool noIngredients = false;

  // Appends a product under its item-table name (nothing past kRoom rows).
  void AddProduct(std::uint16_t productId);
  void AddRow(Bytes text, std::uint16_t productId);
};

RecipeListing ListRecipes(const TVex_ComPos& table, std::uint16_t value, const RecipeListingContext& context);

// The tests of the listings, for one record.
bool ProductMatchesKind(std::uint16_t value, std::uint16_t product);
// The product's item index when it is a kind product of the value, else -1.
std::int32_t KindProductOf(std::uint16_t value, const RecipeRecord& record);
bool IsListable(std::uint16_t value, const RecipeRecord& record);
// The tier of the record's first skill.
std::uint8_t SkillTierOfRecord(const RecipeRecord& record);

// Practice products: ids 61262..61531 and 61544..61723, blocks of 30 naming a branch and a skill
// number; none for other ids.
struct PracticeBlock {
  std::uint16_t first;
  int branch, number;
};
std::optional<PracticeBlock> PracticeBlockOf(std::uint16_t productId);

}  // namespace xv
