/*
 * Maps an item category to its list by fixed value sets that do not overlap, so the order of the
 * tests does not affect the result; 48, 49 and anything above 50 give 0.
 */
#include "world/characters/role/item_list_kinds.h"

namespace xv {

bool IsItemListKind1(std::uint8_t c) { return c <= 9; }
bool IsItemListKind2(std::uint8_t c) { return c >= 10 && c <= 17; }
bool IsItemListKind3(std::uint8_t c) {
  return (c >= 18 && c <= 33) || (c >= 35 && c <= 39) || c == 44 || c == 46 || c == 47;
}
bool IsItemListKind4(std::uint8_t c) { return c == 34 || c == 45; }
bool IsItemListKind5(std::uint8_t c) { return (c >= 40 && c <= 43) || c == 50; }

int ItemListOfCategory(std::uint8_t c) {
  if (IsItemListKind1(c)) return 1;
  if (IsItemListKind2(c)) return 2;
  if (IsItemListKind3(c)) return 3;
  if (IsItemListKind4(c)) return 4;
  if (IsItemListKind5(c)) return 5;
  return 0;
}

}  // namespace xv
