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

// Carries out Current.SelectedCommand for the player's fighter; showRefusal false (the in-game
// assistant) keeps the arena's rest refusal quiet.
void DoAction(TGU_Fight& f, bool showRefusal);
// Continues the command in ActionCode with the list entry Current.SelectedEntry.
void ChooseListEntry(TGU_Fight& f);
// The walking range (command 1) or the leaping range (18).
void ShowMoveRange(TGU_Fight& f);
// Abandons the command being chosen.
void CancelAction(TGU_Fight& f);
// The art of a command prepared for the player's fighter and its reachable cells marked.
void PrepareArtAttack(TGU_Fight& f, std::int32_t art);

// The hidden weapon an art throws: 0 found, 1 the art and the weapon kind do not match, 2 not
// enough; the item, its count, slot byte and value in `found`.
struct HiddenWeapon {
  std::uint16_t item = 0;
  std::uint8_t count = 0;
  std::uint8_t slot = 0;
  std::uint16_t value = 0;
};
int FindHiddenWeapon(TGU_Fight& f, std::int32_t art, HiddenWeapon& found);
// The found weapon becomes the item in use; false (with a notice for the plain arts) when none.
bool PrepareHiddenWeapon(TGU_Fight& f, std::int32_t art);
// The item window or a hot key chose a battle item: it waits for a target cell.
void BeginItemUse(TGU_Fight& f, std::uint16_t item, std::uint16_t value, std::uint8_t slot);
// An item chosen but not used goes back where it came from; a command under way is cancelled.
void ReleaseUsedItem(TGU_Fight& f);
// LightnessRange of the player's fighter from the equipped lightness art.
void ComputeLightnessRange(TGU_Fight& f);
// The lightness range of a class (0..5) at a level; 0 outside the table.
std::uint8_t LightnessRangeFor(int lightnessClass, int level);
// Items 48007 (the countdown) and 48005 (the bodyguard, once per battle).
void NoteOncePerBattleItem(TGU_Fight& f, std::int32_t item);
// The countdown's end decides the battle.
void ItemCountdownStep(TGU_Fight& f);

// The mouse on the battle screen (MouseX, MouseY): the command button hit tests, the top bar,
// moves that repick the cursor cell and drag a button, and the release.
bool IsOverButton(const TGU_Fight& f, int code);
int ButtonUnderMouse(const TGU_Fight& f);
int ListEntryUnderMouse(TGU_Fight& f);
void TopBarClick(TGU_Fight& f, int x, int y);
void MouseMove(TGU_Fight& f, int x, int y);
void MouseUp(TGU_Fight& f);
void StartButtonDrag(TGU_Fight& f, int x, int y);
// A press at (x, y): button 0 picks a command, a list entry or a target, button 1 cancels and
// starts dragging a button.
void HandleClick(TGU_Fight& f, int x, int y, int button);
// The left press on the cursor cell: the prepared command goes to its target, or the player's
// fighter walks to a marked cell.
void ConfirmTarget(TGU_Fight& f);
// The player's fighter walks to (y, x) and the server is told.
void MoveTo(TGU_Fight& f, std::uint8_t y, std::uint8_t x);
// 0 walking; 1 or 2 leaping (2 with the lightness art 1005).
std::uint8_t WalkMode(const TGU_Fight& f);
void StartWalk(TGU_Fight& f, std::uint8_t y, std::uint8_t x, std::uint8_t mode);
// The player's fighter takes (y, x) as its cell when a walk begins from rest.
void EnterCell(TGU_Fight& f, std::uint8_t y, std::uint8_t x);

}  // namespace xv
