// Time-driven recovery: the overnight rest refills the own pools in its first 15 seconds, the
// recovery action refills them over its duration, and the timed cursor actions end once their
// duration (by cursor kind) has passed.
#include <algorithm>
#include <cstdint>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kRestRecoveryMs = 15000;
constexpr std::int32_t kRecoveryCursor = 60;
constexpr std::int32_t kDurationKindCursor = 53;

// current + gain, never above the maximum. The gain is maximum x elapsed / span in the pool's
// own width: 32 bits for the 16-bit pools, 64 for the 32-bit ones.
template <typename Pool>
void Refill(Pool& current, Pool maximum, std::uint32_t elapsed, std::uint32_t span) {
  std::int64_t gain = 0;
  if constexpr (sizeof(Pool) == 2)
    gain = static_cast<std::uint32_t>(std::uint32_t{maximum} * elapsed) / span;
  else
    gain = std::int64_t{maximum} * std::int64_t{elapsed} / span;
  current = static_cast<Pool>(std::min<std::int64_t>(maximum, std::int64_t{current} + gain));
}

// The recovery action's rule: a pool below its maximum grows towards it, one above it drops
// to it.
template <typename Pool>
void Recover(Pool& current, Pool maximum, std::uint32_t elapsed, std::uint32_t span) {
  if (current < maximum)
    Refill(current, maximum, elapsed, span);
  else if (current > maximum)
    current = maximum;
}

bool ServerKind1() {
  const TForm1* form = Form1();
  return form != nullptr && form->ServerKindFlags[0] != 0;
}

// A practice duration the setting may replace.
std::uint32_t Practice(std::uint32_t ms) {
  return GameFightSettings.spWugonOpen != 0 ? GameFightSettings.spWugonProcessTimeMs : ms;
}

}  // namespace

void Tqe_SceneCtrl::RestRecover() {
  const std::uint32_t elapsed = FrameClock - RestTick;
  if (Tqe_Role* role = Role()) {
    Refill(role->Jing, role->MaxJing, elapsed, kRestRecoveryMs);
    Refill(role->Qi, role->MaxQi, elapsed, kRestRecoveryMs);
    Refill(role->Shen, role->MaxShen, elapsed, kRestRecoveryMs);
    Refill(role->InnerForce, role->MaxInnerForce, elapsed, kRestRecoveryMs);
  }
  if (elapsed > kRestRecoveryMs) {
    RestRecovering = 0;
    // A member of another's group leaves the telling to the group's leader.
    const Tqe_GroupManager* groups = GroupManager();
    const Tqe_Group* group = groups ? groups->OwnGroupOf() : nullptr;
    const Tqe_ManManager* men = ManManager();
    if (group && men && group->LeaderId != men->OwnId) return;
    Tqe_StageCtrl* stage = StageCtrl();
    if (Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr) sender->SendCmd87Sub2();
  }
}

std::uint32_t Tqe_SceneCtrl::TimedActionDuration(std::int32_t cursorKind) {
  const Tqe_Cursor* cursor = GameCursor();
  const bool main = ServerKind1();
  switch (cursorKind) {
    case 22:
      // Only sub-mode 2 names a duration; any other takes the common one.
      return cursor != nullptr && cursor->ShapeMode == 2 ? 8000 : 5000;
    case 47: return Practice(main ? 180000 : 360000);
    case 48: return 2500;
    case 49: return 1500;
    case kDurationKindCursor:
      return cursor != nullptr ? static_cast<std::uint32_t>(std::max(cursor->TimedDuration, 0)) : 5000;
    case 55:
    case kRecoveryCursor: return 15000;
    case 63: return 8000;
    case 65: {
      if (main || GameFightSettings.spWugonOpen != 0) return Practice(600000);
      const auto& confirmed = Services().itemUseConfirmed;
      return confirmed && confirmed() ? 120000 : 1200000;
    }
    case 66: return 18000;
    case 67: return Practice(main ? 450000 : 900000);
    case 78: return 8000;
    case 102: return 10000;
    default: return 5000;
  }
}

void Tqe_SceneCtrl::TimedActionStep() {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  const std::uint32_t duration = TimedActionDuration(cursor->Kind);
  if (FrameClock - TimedActionTick > duration)
    cursor->ActionTimeUp();
  else
    cursor->ProgressTick();
  if (TimedActionOn && FrameClock - TimedActionTick < duration && cursor->Kind == kRecoveryCursor)
    MeditationRecover(TimedActionTick, static_cast<std::uint16_t>(duration));
}

void Tqe_SceneCtrl::MeditationRecover(std::uint32_t startTick, std::uint16_t durationMs) {
  Tqe_Role* role = Role();
  if (role == nullptr || durationMs == 0) return;
  const std::uint32_t elapsed = FrameClock - startTick;
  Recover(role->Jing, role->MaxJing, elapsed, durationMs);
  Recover(role->Qi, role->MaxQi, elapsed, durationMs);
  Recover(role->Shen, role->MaxShen, elapsed, durationMs);
  Recover(role->InnerForce, role->MaxInnerForce, elapsed, durationMs);
}

}  // namespace xv
