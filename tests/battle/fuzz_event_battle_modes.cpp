// Arbitrary bodies for the event message's field marks and special battle modes (169/25-27, 37,
// 38, 55, 57-60, 70, 75) through the event table, one world kept across inputs: the first byte
// picks the sub-code and, when no battle runs, the kind of the battle entered for it (0xFF leaves
// the battle, so the sub-codes also meet no battle). A body is handled or refused with the game's
// error; nothing may read past it or outside the cell tables.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/kept_memory.h"
#include "battle/event_battle_modes.h"
#include "battle/fuzz_battle_start.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "messages/event_message.h"
#include "messages/family_common.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"

namespace {

constexpr std::array<std::uint8_t, 12> kModeSubCodes = {25, 26, 27, 37, 38, 55, 57, 58, 59, 60, 70, 75};

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_event_battle_modes) {
  if (size == 0) return 0;
  xv::Tqe_StageCtrl& ctrl = xv::fuzz::HandlerWorld();
  static const bool made = (xv::KeepFreedLargeBlocks(true), xv::RegisterEventBattleModes(xv::EventRouter()), true);
  (void)made;
  if (data[0] == 0xFF) {
    xv::BattleCtrl().LeaveBattle();
    return 0;
  }
  if (!xv::BattleState() && data[0] >= 0x80 && !xv::fuzz::EnterFuzzBattle(ctrl, data[0])) return 0;
  std::string body(1, static_cast<char>(kModeSubCodes[data[0] % kModeSubCodes.size()]));
  body.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    xv::HandleEventMessage(body);
  } catch (const xv::GameError&) {
  }
  return 0;
}
