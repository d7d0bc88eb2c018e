// Arbitrary bodies for the event message's battle-event sub-codes (169/110..207 that keep the
// control bar's event state or change a running battle), one world with a control bar kept
// across inputs: the first byte picks the sub-code, or enters a battle (kinds 14 and 28, the
// torch battle's number) or leaves it; a body is handled or refused with the game's error.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/kept_memory.h"
#include "battle/event_state_messages.h"
#include "battle/gu_fight.h"
#include "battle/running_battle_events.h"
#include "messages/family_common.h"
#include "messages/handler_fuzz_world.h"
#include "screens/qe_control_form.h"
#include "support/fuzz_target.h"

namespace {

constexpr std::array<std::uint8_t, 45> kEventStateSubCodes = {
    110, 115, 117, 118, 119, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138,
    140, 141, 142, 143, 144, 145, 146, 147, 148, 180, 181, 182, 189, 190, 191, 196, 197, 200, 201, 202, 206, 207};

xv::SubCodeRouter& EventStateRouter() {
  static xv::SubCodeRouter router = [] {
    xv::fuzz::HandlerWorld();
    xv::CreateControlForm();
    xv::SubCodeRouter r;
    xv::RegisterEventStateSubCodes(r);
    return r;
  }();
  return router;
}

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_event_state) {
  if (size == 0) return 0;
  const xv::SubCodeRouter& router = EventStateRouter();
  static const bool reuse = (xv::KeepFreedLargeBlocks(true), true);
  (void)reuse;
  if (data[0] >= 0xFC) {
    xv::SetBattleState(nullptr);
    if (data[0] == 0xFF) return 0;
    auto state = std::make_unique<xv::TGU_Fight>();
    state->BattleKind = data[0] == 0xFC ? 28 : 14;
    state->BattleArg = data[0] == 0xFE ? xv::kTorchBattle : 211400;
    state->Side1Count = 4;
    state->FighterCount = size > 1 ? data[1] : 0;
    for (int i = 0; i < 4; ++i) {
      state->Side1[static_cast<std::size_t>(i)].InUse = 1;
      state->Side1[static_cast<std::size_t>(i)].Id = 77 + i;
    }
    state->MergeSides();
    xv::SetBattleState(std::move(state));
    return 0;
  }
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    router.Route(xv::fuzz::HandlerWorld(), kEventStateSubCodes[data[0] % kEventStateSubCodes.size()], body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  return 0;
}
