// The arts each battle command offers the player, rebuilt from the own role's fifteen equipped
// art slots and the weapon in hand, and the small predicates that open or close commands.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// Refills CommandButtons[1..34] from the own role; starts a pending special or unique attack.
void RebuildSkillTables(TGU_Fight& f);
// 11..15 by the item's category 1..5 (items 101..105 count as no item), else 0.
std::uint8_t WeaponClass(std::uint16_t item);
// Only in battle kind 10: the sect contests' forbidden arts.
bool ArtForbiddenInContest(const TGU_Fight& f, std::int32_t art, int contestType);
// Command 27: one of the role's first 50 arts is a unique art (not for the two kind-5 roles).
bool HasSpecialArt(const TGU_Fight& f);
// Commands 28 and 29: the own man stands on map 1750 or 1751.
bool OnKillCountMap();
// Commands 30..33: the weapon in hand carries the item command of `slot` (1..4).
bool HasBattleItem(const TGU_Fight& f, int slot);
// Commands 22..26 stay closed.
bool BuffCommandsOpen();
// The one character whose inner-force list has nine entries (setting
// "battle.nine_force_character_id", none by default).
bool IsNineForceCharacter(std::int64_t id);

// The weapons whose item commands the stage controller's two tables hold: 15901..15906, and the
// six groups of five of the second table.
bool IsAttributeWeaponItem(std::uint16_t weapon);
bool IsAncientWeaponItem(std::uint16_t weapon);

}  // namespace xv
