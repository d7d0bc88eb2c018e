// Small rules that the inventory, the hot-key bar, the tooltips, the battle and several windows
// ask before they let the player use, equip, drop or practise something.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// Test 0..4: true (with its notice, where there is one) when the use must be refused.
bool RefuseInBattleKind(std::uint8_t test);
// False outside a battle.
bool IsSpecialBattleOn();
// True means refused: the running battle is one in which the item may not be used (false
// outside a battle).
bool IsBattleItemAllowed();
bool IsMapSkillLevelMet();
// Combat skill items 58603..58635; empty when the skill may be used (and for other ids).
Bytes CheckForceCost(std::uint16_t skillItem);
// The pet window's item ids (its four lists); unset, the pet carries nothing.
std::function<bool(std::uint16_t itemId)>& PetHoldsItemHook();
bool PetCarriesBackpack();
std::uint8_t Slot3RadiusBonus();
// 0 asks about what the own character wears.
bool IsUniformEquipment(std::uint16_t itemId);
bool IsDiscardableItem(std::uint16_t itemId);
bool IsSkill10718(std::int32_t mapId);
bool IsDrillableArt(std::int32_t artId);
bool HasThirdRebirthArts();
void AddToShortcutBar(std::uint16_t id, std::uint16_t value, std::uint8_t kind);
void RemoveFromShortcutBar(std::uint16_t id);
// The attribute text of record 1..40 of the ancient weapons (WeaponAttributeText) or 1..4 of
// the attribute weapons (WeaponAttributeText4); which = 1 the first attribute, else the second.
Bytes WeaponAttributeText(int record, std::uint8_t which);
Bytes WeaponAttributeText4(int record, std::uint8_t which);

}  // namespace xv
