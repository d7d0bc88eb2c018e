// The end of the player's command (and, with the battle's set-up, where fighters start).
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"

namespace xv {

namespace {

bool PlaceRepeatable(std::uint8_t code) {
  return (code >= 1 && code <= 6) || (code >= 17 && code <= 20) || (code >= 22 && code <= 25) || code == 27;
}

}  // namespace

void TGU_Fight::EndAction(bool count) {
  const Human& self = Side1[0];
  const bool firearm = self.Id < kSide2IdBase && self.WeaponItem >= 14901 && self.WeaponItem <= 14911;
  // A fired shot still pending keeps the command.
  if (firearm && GunStates1[0] && !GunStates1[0]->Idle && Current.ActionCode == kCommandArtAttack) return;
  if (count) {
    const auto& repeat = BattlePortSet().repeatLastCommand;
    if (repeat && repeat() && PlaceRepeatable(Current.ActionCode)) {
      Current.RepeatDepth = Current.ListDepth;
      Current.RepeatCode = Current.ActionCode;
      Current.RepeatChoice = Current.SelectedEntry;
      if (Current.RepeatBlocked == 0) Current.RepeatArmed = 1;
    }
    Side1[0].Readiness = 0;
    LastActionMs = ClockTimer ? static_cast<std::int32_t>(ClockTimer->ElapsedMs()) : 0;
  }
  Current.ActionCode = 0;
}

}  // namespace xv
