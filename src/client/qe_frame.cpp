/*
 * Runs one frame of the client for each call of DXTimer1Timer and keeps the clocks that go with
 * it. A frame first does the network work: the ping, the server clock, a due re-login and the
 * stage's tick. Drawing follows if the display can take it, from the stage through the windows and
 * battle panels to the flip and the cursor. The ping and the re-login both reach the server
 * through the connection held by the stage controller, so neither happens without one.
 */
#include "client/qe_frame.h"

#include <thread>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "platform/clock.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr std::uint32_t kMsPerSecond = 1000;

std::unique_ptr<TPing>& PingInstance() {
  static std::unique_ptr<TPing> instance;
  return instance;
}

}  // namespace

ServerClockState ServerClock;

std::uint32_t SystemTickCount() { return static_cast<std::uint32_t>(platform::MonotonicMs()); }

void TPing::Reset() { LastSendTime = SystemTickCount(); }

bool TPing::SendIfDue(Tqe_Commute* connection) {
  if (!Enabled || connection == nullptr) return false;
  const std::uint32_t now = SystemTickCount();
  // The unsigned difference stays correct when the tick count wraps past 32 bits.
  if (static_cast<std::uint32_t>(now - LastSendTime) < Interval) return false;
  LastSendTime = now;
  // The ping joins the normal queue, so it may leave later than LastSendTime says when the
  // throttle holds it.
  connection->QueueMessage(std::string(1, '\xAA'));
  return true;
}

TPing* Ping() { return PingInstance().get(); }

TPing& CreatePing() {
  // A second call destroys the earlier ping, so pointers from Ping() must not be kept across it.
  PingInstance() = std::make_unique<TPing>();
  return *PingInstance();
}

void DestroyPing() { PingInstance().reset(); }

void ServerClockState::Set(double value, std::uint32_t frameClock) {
  dateTime = value;
  tick = frameClock;
}

void ServerClockState::Advance(std::uint32_t frameClock) {
  // A dateTime of 0 means that no server time has been set yet.
  if (dateTime == 0) return;
  const std::uint32_t seconds = static_cast<std::uint32_t>(frameClock - tick) / kMsPerSecond;
  if (seconds == 0) return;
  // Only whole seconds are taken, so the remainder carries over: after 2500 ms the tick moves by
  // 2000 and 500 count towards the next call.
  tick += seconds * kMsPerSecond;
  dateTime += seconds * kMsPerSecond / kMsPerDay;
}

void TForm1::DXTimer1Timer() {
  TakeFrameClock();
  if (TPing* ping = Ping(); ping != nullptr && StageCtrl() != nullptr)
    ping->SendIfDue(&StageCtrl()->Commute());
  ServerClock.Advance(FrameClock);
  ReloginAfterTransfer();
  if (Tqe_StageCtrl* ctrl = StageCtrl()) {
    Tqe_Commute& connection = ctrl->Commute();
    if (connection.TransferPending) {
      // This comes after the re-login check above, so a newly pending transfer logs in on a later
      // frame at the earliest.
      connection.TransferMode = true;
      connection.TransferPending = false;
    }
    ctrl->Tick();
  }
  const FrameHooks& frame = hooks_.frame;
  if (frame.assistantTick) frame.assistantTick();
  if (frame.gmMonitorTick) frame.gmMonitorTick(FrameClock);

  // The back surface here is ordinary memory and is never lost: a display that cannot show it
  // (a minimised window) only skips the drawing; rebuilding the surfaces would not help.
  const std::optional<int> sceneKind = frame.sceneKind ? frame.sceneKind() : std::nullopt;
  // An empty sceneKind compares unequal, so a missing hook means no battle.
  const bool battle = sceneKind == kSceneKindBattle;
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (AppActive && display_ != nullptr && display_->CanDraw() && ctrl != nullptr && ctrl->Ready) {
    platform::BackSurface& back = display_->Back();
    if (!ctrl->DrawCoversBack(back)) back.Fill(0);
    ctrl->DrawStage(back);
    if (frame.paintWindows) frame.paintWindows(back);
    if (CachePicDBExists()) CachePicDB().AgeCache();
    // Over the windows: the battle's command panels, then its talk box.
    if (ctrl->Stage() == kStageWorld && battle) {
      if (frame.drawBattlePanels) frame.drawBattlePanels(back);
      if (frame.drawBattleView) frame.drawBattleView(back);
    }
    if (frame.drawBattleMenus) frame.drawBattleMenus(back);
    display_->Flip();
    if (frame.drawCursor) frame.drawCursor(back);
    if (battle && frame.isSpecialBattleOn && frame.isSpecialBattleOn()) {
      const std::uint32_t spent = GameTickMs() - FrameClock;
      // Special battles are held to a minimum frame time by sleeping off what is left of it.
      if (spent < kBattleFrameMs) {
        const std::uint32_t rest = kBattleFrameMs - spent;
        if (frame.sleepMs) {
          frame.sleepMs(rest);
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(rest));
        }
      }
    }
  } else if (battle && frame.stepBattleHidden) {
    // The battle keeps advancing while nothing can be drawn.
    frame.stepBattleHidden();
  }
}

void TForm1::ReloginAfterTransfer() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  Tqe_Commute& connection = ctrl->Commute();
  // ReloginDone limits this to one login, and an open transfer socket needs none.
  if (!connection.TransferMode || ReloginDone || connection.ActiveSocket().IsOpen()) return;
  // Old connection state must be gone before the login below queues or receives anything.
  connection.ResetForRelogin();
  if (Tqe_MsgSender* sender = ctrl->MsgSender()) sender->ResetForRelogin();
  const std::optional<std::int32_t> ownId =
      hooks_.frame.ownCharacterId ? hooks_.frame.ownCharacterId() : std::nullopt;
  // No built-in password: the server accepts the re-login with the ticket it issued for this
  // transfer, which only this client holds.
  ctrl->ConnectAndLogin(std::to_string(ownId.value_or(0)), ReloginPassword());
  ReloginDone = true;
}

}  // namespace xv
