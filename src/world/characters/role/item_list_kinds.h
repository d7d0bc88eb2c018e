// Which of the own character's five item lists an item category belongs to.
#pragma once

#include <cstdint>

namespace xv {

bool IsItemListKind1(std::uint8_t category);  // 0..9
bool IsItemListKind2(std::uint8_t category);  // 10..17
bool IsItemListKind3(std::uint8_t category);  // 18..33, 35..39, 44, 46, 47
bool IsItemListKind4(std::uint8_t category);  // 34, 45
bool IsItemListKind5(std::uint8_t category);  // 40..43, 50; not on the four inventory tabs

// The list 1..5 of the category, asked in that order; 0 for none.
int ItemListOfCategory(std::uint8_t category);

}  // namespace xv
