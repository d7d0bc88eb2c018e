// The items a restore tool may restore: the equipment of the first item list for smithing and
// the clothes of the second for weaving, each for every advanced-skill entry of the tool's grade
// that reaches the item's recipe; a chosen row sends the restore request.
#pragma once

#include <cstdint>

namespace xv {

// The grade (1..3) of a restore tool; 0 for other ids.
int RestoreToolGrade(std::uint16_t toolId);
// Collects into the advanced skills' restore list and shows it; with nothing to restore
// "根据你的等级目前无适合物品可还原" (the tool stays remembered, the list cleared).
void ChooseItemToRestore(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub);
// Row n remembers candidate n - 1 and asks to restore it (its id, value, sub-value, recipe).
void RestoreItemRow(std::int32_t row);

}  // namespace xv
