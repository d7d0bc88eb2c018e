// The inventory's direct item uses (plain uses, limits, merchant items, the learning-point
// conversion, graduation tokens, stored learning points and sha qi) as rows of the item-use
// table; registered once by RegisterDirectItemUseRows.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "windows/item_use.h"

namespace xv {

// What the direct uses read of other features; unset ports refuse (and are logged once).
struct DirectUsePorts {
  std::function<std::int64_t()> jianghuExperience;
  std::function<bool(int hours)> hasOnlineTime;
  std::function<bool()> jadeEffectRunning;
  // The weapon's value is one of the stage controller's attribute-weapon table entries.
  std::function<bool(std::uint16_t weaponValue)> attributeWeaponValue;
};
DirectUsePorts& DirectUsePortSet();

std::span<const ItemUseRow> DirectItemUseRows();
// The learning-point conversion: the memory books of the third list counted ("未持有该道具"
// without any), else asked; OK asks the server to convert (0xA5 0x01).
void AskLearningPointConversion();
void RegisterDirectItemUseRows();

}  // namespace xv
