// The stage controller's per-frame timers: the login connect time-out, the world stage's
// play-time reminders, address report and walk throttle; and the start of a drawn frame.
#include <algorithm>
#include <array>
#include <tuple>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/qe_stage_login.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/screen_pictures.h"
#include "ui/qe_gr_basic.h"
#include "ui/qe_menu_handler.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

// Least time between two walk messages; the tests use a strict comparison, so at exactly 600 ms a
// walk still waits.
constexpr std::uint32_t kWalkIntervalMs = 600;
constexpr std::uint64_t kFirstReminderMs = 3000000;
constexpr std::uint64_t kReminderEveryMs = 3600000;
constexpr std::int32_t kSilentQuitMarkers = 19;
constexpr int kReminderKind = 12;
// Marks slot 0 of PendingWalk as empty. Held coordinates are masked to 16 bits, so they reach
// 65535 at most and cannot equal it.
constexpr std::uint32_t kNoPendingStart = 0xFFFFFFFFu;

constexpr std::array<std::string_view, 6> kReminders = {
    "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！"_gbk,
    "系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧"_gbk,
    "系统讯息: 已经玩了三个小时，肚子有点饿，好想吃东西喔....."_gbk,
    "系统讯息: 暂停一下，不跟你玩了，盯著电脑已四个小时了"_gbk,
    "系统讯息: 厉害厉害，已经玩五个小时没休息了，玩游戏不用这么拼吧"_gbk,
    "系统讯息: 明天再继续玩吧，我好想睡觉喔....."_gbk,
};

std::pair<int, int> OwnPosition() {
  return Services().ownPosition ? Services().ownPosition() : std::pair<int, int>{0, 0};
}

}  // namespace

void Tqe_StageCtrl::RunStageTimers() {
  StageServices& services = Services();
  switch (stage_) {
    case kStageLogin:
      if (ConnectPending && FrameClock - ConnectStartedAt > kConnectTimeoutMs) {
        // A QuitMarker from 0 to 19 ends the attempt without a message. Any other value needs the
        // login window visible for its message; until it is, the test repeats on the next call.
        if (QuitMarker >= 0 && QuitMarker <= kSilentQuitMarkers) {
          if (services.quitWithoutMessage) {
            services.quitWithoutMessage(*this);
          } else {
            CloseSession();
          }
        } else if (!ConnectFailureShown && services.loginWindowVisible &&
                   services.loginWindowVisible()) {
          ShowStageMessageThen("connecting fail", [this] { CloseSession(); });
          // Keeps later frames, still past the time-out, from opening the message again.
          ConnectFailureShown = true;
        }
      }
      break;
    case kStageWorld:
      RemindPlayTime();
      if (!AddressReportSent && FrameClock > AddressReportDue) {
        // Set before the sender is looked at, so the report is tried once and not on each frame.
        AddressReportSent = true;
        if (msgSender_) msgSender_->SendAddressReport();
      }
      SendPendingWalk();
      if (services.updateMusic) services.updateMusic();
      if (services.sceneTick) services.sceneTick();
      if (services.assistantTick) services.assistantTick();
      break;
    case kStageExit:
      if (services.leaveStage) services.leaveStage(*this);
      break;
    default:
      break;
  }
}

void Tqe_StageCtrl::RemindPlayTime() {
  // Unsigned 32-bit subtraction, so the difference stays right when the clock wraps past zero
  // between the two times.
  const std::uint32_t played = FrameClock - static_cast<std::uint32_t>(PlayTimeBase);
  // With ReminderCount 0 the limit is 3,000,000 ms (50 minutes), with 1 it is 6,600,000 ms (110
  // minutes).
  const std::uint64_t due =
      static_cast<std::uint64_t>(ReminderCount) * kReminderEveryMs + kFirstReminderMs;
  if (played <= due) return;
  ++ReminderCount;
  // The count is already raised: 1 gives index 0, 6 gives index 5, and larger counts stay at 5,
  // inside kReminders.
  const std::size_t text = static_cast<std::size_t>(std::min<std::int32_t>(ReminderCount, 6)) - 1;
  AddStageChatLine(kReminders[text], kReminderKind, 1, -1);
}

// Sends at once when the interval has passed; otherwise the target is held for SendPendingWalk. A
// newer request overwrites the held one, so only the latest target goes out.
void Tqe_StageCtrl::RequestWalk(int toX, int toY) {
  if (FrameClock - LastWalkTime > kWalkIntervalMs) {
    int fromX, fromY;
    // The target of a held walk serves as the start here; without one the own position does.
    if (PendingWalk[0] != kNoPendingStart) {
      fromX = static_cast<int>(PendingWalk[0]);
      fromY = static_cast<int>(PendingWalk[1]);
    } else {
      std::tie(fromX, fromY) = OwnPosition();
    }
    WalkPending = false;
    PendingWalk[0] = kNoPendingStart;
    LastWalkTime = FrameClock;
    if (msgSender_) msgSender_->SendWalk(fromX, fromY, toX, toY);
    return;
  }
  const auto x = static_cast<std::uint32_t>(toX & 0xFFFF);
  const auto y = static_cast<std::uint32_t>(toY & 0xFFFF);
  // RequestWalk reads slots 0 and 1 as a start, SendPendingWalk reads slots 2 and 3 as the target.
  PendingWalk = {x, y, x, y};
  WalkPending = true;
}

void Tqe_StageCtrl::SendPendingWalk() {
  if (!WalkPending || FrameClock - LastWalkTime <= kWalkIntervalMs) return;
  const auto [fromX, fromY] = OwnPosition();
  WalkPending = false;
  // Only slot 0 is overwritten, so the target in slots 2 and 3 can still be read below. Clearing
  // before the send also keeps a walk that throws from being tried again on the next frame.
  PendingWalk[0] = kNoPendingStart;
  LastWalkTime = FrameClock;
  if (!msgSender_) return;
  try {
    msgSender_->SendWalk(fromX, fromY, static_cast<int>(PendingWalk[2]),
                         static_cast<int>(PendingWalk[3]));
  } catch (const GameError& e) {
    // A position outside the map's 16-bit range must not end the frame.
    LogError(std::string("pending walk dropped: ") + e.what());
  }
}

void Tqe_StageCtrl::CancelPendingWalk() {
  WalkPending = false;
  PendingWalk[0] = kNoPendingStart;
}

void Tqe_StageCtrl::BeginDrawStage() {
  Tqe_MenuHandler* manager = MenuHandler();
  // Hover changes are told while no left press is held; their errors never stop the drawing.
  if (manager != nullptr && manager->Hit != manager->PrevHit &&
      (manager->MouseFlags & kMouseLeftHeld) == 0) {
    try {
      // The cast gives null for a null hit or an object of another type, which then gets no call.
      if (auto* left = dynamic_cast<Tqe_GrBasic*>(manager->PrevHit)) left->MouseLeave();
      if (auto* entered = dynamic_cast<Tqe_GrBasic*>(manager->Hit)) entered->MouseEnter();
    } catch (...) {
    }
  }
  OweScreenClear();
  // The window manager's paint pass later in the frame finds the new hit.
  if (manager != nullptr) {
    // Must come after the comparison above, which needs both values. With Hit emptied, an element
    // that the paint pass no longer finds does not stay hit.
    manager->PrevHit = manager->Hit;
    manager->Hit = nullptr;
  }
}

}  // namespace xv
