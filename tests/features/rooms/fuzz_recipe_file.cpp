// The recipe file's reader on any bytes: at most 17,000 records read, every indexed product's
// description lines built and a few listings run over the table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "features/rooms/recipe_listing.h"
#include "features/rooms/vex_com_pos.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_recipe_file) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static xv::TVex_ComPos table;
  table.LoadFromBytes(bytes);
  for (int n = 1; n <= table.Count; ++n) {
    const std::uint16_t product = table.RecordAt(n).Product;
    if (product != 0) (void)xv::RecipeLines(table, product);
  }
  xv::RecipeListingContext context;
  context.hasSkillLevel = [](int, int, int) { return true; };
  context.practiceSkillLevel = [](int, int) { return 100; };
  context.zoneEntry = [](int) { return std::pair<std::uint8_t, std::uint8_t>{1, 3}; };
  context.mapId = 9601;
  for (const std::uint16_t value : {45205, 11, 23, 95, 41001, 45011, 41262, 61262, 42115})
    (void)xv::ListRecipes(table, value, context);
  return 0;
}
