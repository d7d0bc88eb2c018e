// The battleground screen that stands in for the control bar in battle kind 19: the hero it
// shows, the command the hero is given and the skill slots. The grid battle reads and moves
// this state through its ports; the screen's drawing, clicks, keys and chat come with the
// battleground mode.
#pragma once

#include <array>
#include <cstdint>

namespace xv {

inline constexpr int kBattlegroundSkillSlots = 5;

struct BattlegroundSkillSlot {
  std::int32_t SkillId = 0;
  std::uint8_t Kind = 0;  // 1 passive, 2 aimed
  std::uint16_t PowerCost = 0;
  std::uint8_t Reach = 0;
  std::uint16_t Cooldown = 0;  // seconds
  std::uint8_t RequiredLevel = 0;
  std::uint8_t AimingMode = 0;
  std::uint8_t Level = 0;     // learned level, 0 not learned
  std::uint32_t LastUse = 0;  // frame clock of the last use, 0 never
};

class Trov_Warkind_19_Form {
 public:
  bool Visible = false;
  std::uint8_t CommandMode = 2;  // 0 move, 1 attack, 2 hold (also while a target is chosen), 3 skill
  std::uint8_t ShownRecord = 0;  // the player record the screen follows, 1..14, 0 none yet
  std::uint8_t OwnRecord = 0;
  std::uint8_t ChosenSkill = 0;      // slot 1..4
  std::uint8_t MiniMapItemSlot = 0;  // an item place waiting for a click on the mini-map, 0 none
  std::uint8_t SkillMode = 0;        // the attack declaration's plain click (0) or continuous (1)
  // Hides the battle's walk marks while set; apart from the hold command of CommandMode 2. The
  // screen's commands that set and clear it come with the battleground mode.
  std::uint8_t Hold = 0;
  std::array<BattlegroundSkillSlot, kBattlegroundSkillSlots> SkillSlots{};

  // Slot 1..5; others raise RangeError.
  BattlegroundSkillSlot& Slot(int slot);
  // Slot 1..4 takes the shown hero's skill at the level (1..5); its learned level is the shown
  // record's. Nothing while no hero is shown, nor for a hero or level outside the hero table.
  void SetSkillLevel(int slot, int level);
  // The screen follows the own player again, its skill slots at the learned levels (an
  // unlearned skill shown at level 1).
  void ShowOwnRecord();
};

// The one screen, none while the player is off the battleground maps.
Trov_Warkind_19_Form* BattlegroundPanel();
Trov_Warkind_19_Form& CreateBattlegroundPanel();
void FreeBattlegroundPanel();

}  // namespace xv
