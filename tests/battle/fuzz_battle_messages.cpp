// Arbitrary battle bodies through the stage controller's forwarder into a running battle: the
// first byte picks the code (198..253) or, now and then, leaves the battle; a battle is entered
// with a fixed start message whenever none runs, so every body meets a battle state.
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/battle_entry.h"
#include "battle/fuzz_battle_start.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/kept_memory.h"
#include "fixture_writers/battle_records.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_battle_messages) {
  if (size == 0) return 0;
  xv::Tqe_StageCtrl& ctrl = xv::fuzz::HandlerWorld();
  // Battles end and are entered again all the time: the state's memory serves from one to the next.
  static const bool reuse = (xv::KeepFreedLargeBlocks(true), true);
  (void)reuse;
  if (data[0] == 0xFF) {
    xv::BattleCtrl().LeaveBattle();
    return 0;
  }
  if (!xv::BattleState() && !xv::fuzz::EnterFuzzBattle(ctrl, data[0])) return 0;
  const auto code = static_cast<std::uint8_t>(198 + data[0] % 56);
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  xv::ForwardBattleMessage(ctrl, code, body);
  return 0;
}
