// The player's battle commands: whether a command may be carried out now, carrying it out,
// the attack it prepares, the items it uses and the lightness range it walks with.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// Whether the player may carry out Current.ActionCode; a refusal tells the player why (some
// refusals are silent). Command 28 flips ShowToggle; command 34 in kind 26 sends the mode switch.
bool CanDoAction(TGU_Fight& f);
// The class (1..6) of a troop type of battle kind 11 or 13; 0 for other kinds and types.
int TroopClass(std::uint8_t battleKind, std::uint8_t troopType);

// The attack of the player's fighter (forSide2 false; index ignored) or of Side2[index]: art,
// level, shape, reach and spread.
void SetupAttack(TGU_Fight& f, bool forSide2, int index);
// 1..8 cells by art level, by the players' table or the side-2 fighters'.
std::uint8_t ReachForLevel(std::uint16_t level, bool side2Table);
// The plain attack of a weapon (byClass false: value is an item id) or of a class 1..6.
std::int32_t NormalAttackArt(bool byClass, std::int32_t value);
// The weapon slot of the item's class (11 for no weapon class).
std::uint8_t WeaponCode(std::uint16_t item);
// The art of the martial-arts list's entry `slot` (0..49) and whether the weapon in hand lets
// it be used.
struct ListArt {
  std::int32_t art = 0;
  bool usable = false;
};
ListArt UsableListArt(int slot);
// A clay-puppet item fits the weapon in hand.
bool PuppetFitsWeapon(std::int32_t item);

}  // namespace xv
