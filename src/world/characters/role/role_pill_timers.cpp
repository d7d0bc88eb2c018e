// The own character's timers checked each frame it is drawn: the activity boost's end is told to
// the server, the training caves' pills and the anger pill end with a notice, and the two
// training pills work only inside the caves.
#include <string>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Ends timed pill effects and returns the texts to show for them, while the boost's end goes out
// as a queued message instead. The timers live in the role's Messages and Pills, and clearing
// Running is what keeps an ending from being reported again on the next call. Both cave pills go
// through one loop over a table of member pointers, so they follow the same rules.
constexpr std::int32_t kFirstCaveMap = 13000;
constexpr std::int32_t kLastCaveMap = 13185;
constexpr double kSecondsADay = 86400.0;
constexpr std::string_view kBoostEnded{"\x31\x07", 2};

// Start and now are in days, the limit in seconds: a start of 100.0 with limit 3600 checked at
// 100.5 gives 43200 seconds, so expired. Exactly at the limit is not yet expired.
bool PillTimerExpired(const RolePillTimer& timer, double nowDays) {
  return (nowDays - timer.StartDays) * kSecondsADay > static_cast<double>(timer.LimitSeconds);
}

struct CavePillRow {
  RolePillTimer RolePillState::*timer;
  std::uint8_t RolePillState::*autoUse;
  void (Tqe_Role::*use)();
  std::string_view autoStopped;
  std::string_view leftCave;
  std::string_view expired;
};

constexpr CavePillRow kCavePills[] = {
    {&RolePillState::Practice, &RolePillState::AutoPractice, &Tqe_Role::AutoUsePracticePill, "停止,自动使用「练功丹」"_gbk,
     "离开练功山洞，「练功丹」药效结束"_gbk, "「练功丹」药效已过"_gbk},
    {&RolePillState::InnerPractice, &RolePillState::AutoInnerPractice, &Tqe_Role::AutoUsePracticePill2, "停止,自动使用「内力练功丹」"_gbk,
     "离开练功山洞，「内力练功丹」药效结束"_gbk, "「内力练功丹」药效已过"_gbk},
};

}  // namespace

std::vector<Bytes> Tqe_Role::CheckPillTimers(std::int32_t mapId, double nowDays) {
  std::vector<Bytes> notices;
  if (Messages.Boost.Running != 0 && PillTimerExpired(Messages.Boost, nowDays)) {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(std::string(kBoostEnded));
    Messages.Boost.Running = 0;
  }
  if (Pills.AntiEvil.Running != 0 && PillTimerExpired(Pills.AntiEvil, nowDays)) {
    notices.emplace_back("「煞气不减丹」药效已过"_gbk);
    Pills.AntiEvil.Running = 0;
  }
  const bool inCave = mapId >= kFirstCaveMap && mapId <= kLastCaveMap;
  for (const CavePillRow& row : kCavePills) {
    std::uint8_t& autoUse = Pills.*row.autoUse;
    if (autoUse != 0 && !inCave) {
      autoUse = 0;
      notices.emplace_back(row.autoStopped);
    }
    RolePillTimer& timer = Pills.*row.timer;
    // The timer is held by reference, so the checks below see whatever Running this call leaves.
    if (autoUse != 0 && inCave && timer.Running == 0) (this->*row.use)();
    if (timer.Running == 0) continue;
    // Expiry is tested before the cave, so a pill that has run out outside gives one notice, not
    // two.
    if (PillTimerExpired(timer, nowDays)) {
      notices.emplace_back(row.expired);
      timer.Running = 0;
    } else if (!inCave) {
      notices.emplace_back(row.leftCave);
      timer.Running = 0;
    }
  }
  return notices;
}

}  // namespace xv
