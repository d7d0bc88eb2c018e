#include "client/qe_stage.h"

#include <utility>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/stage_input_world.h"
#include "client/stage_services.h"
#include "resources/qe_plain_pic.h"
#include "ui/qe_button.h"
#include "core/code_convert.h"
#include "core/file_version.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

// How much of a failing message's body the error log shows.
constexpr std::size_t kLoggedBodyBytes = 64;

std::unique_ptr<Tqe_StageCtrl>& Instance() {
  static std::unique_ptr<Tqe_StageCtrl> instance;
  return instance;
}

}  // namespace

bool ChatMaySpeak = false;
bool ChatPublicChannelOn = false;

Tqe_StageCtrl::Tqe_StageCtrl(StageCtrlHooks hooks) : hooks_(std::move(hooks)) {
  BindInputSlots();
  FillStageServiceDefaults();
  commute_ = std::make_unique<Tqe_Commute>();
  commute_->SetHooks(CommuteHooks{[] { return FrameClock; }, {}});
  QuitRequested = false;
  CloseRequest = false;
  // The first stage is always the intro.
  NextStage = kStageIntro;
  RememberedAccount.clear();
  EnterNextStage();
}

Tqe_StageCtrl::~Tqe_StageCtrl() {
  ReleaseStageObjects();
  // The builder refers to the connection, so it goes first.
  msgSender_.reset();
  commute_.reset();
}

void Tqe_StageCtrl::EnterStage(std::uint8_t stage) {
  if (stage_ == kStageWorld && stage != kStageWorld) msgSender_.reset();
  stage_ = stage;
  if (stage == kStageLogin && !msgSender_) {
    MsgSenderHooks senderHooks;
    senderHooks.frameClock = [] { return FrameClock; };
    msgSender_ = std::make_unique<Tqe_MsgSender>(*commute_, std::move(senderHooks));
    msgSender_->SetLoginTexts(hooks_.launcherAccount ? hooks_.launcherAccount() : Bytes(),
                              ProgramFileVersion());
  }
}

void Tqe_StageCtrl::Tick() {
  Ready = true;
  while (commute_->HasReceivedRecords()) {
    const ReceivedRecord record = commute_->TakeReceivedRecord();
    try {
      DispatchServerMessage(record.code, record.body);
    } catch (const std::exception& e) {
      LogError("message " + std::to_string(record.code) + " dropped (" + e.what() + "), " +
               std::to_string(record.body.size()) +
               " bytes: " + HexDump(record.body, kLoggedBodyBytes));
    } catch (...) {
      LogError("message " + std::to_string(record.code) + " dropped, " +
               std::to_string(record.body.size()) +
               " bytes: " + HexDump(record.body, kLoggedBodyBytes));
    }
  }
  commute_->FlushSendQueues();
  commute_->FlushOutputBuffers();
  if (hooks_.processWindowQueues) hooks_.processWindowQueues();
  RunStageTimers();
}

void Tqe_StageCtrl::DispatchServerMessage(std::uint8_t code, std::string_view body) {
  DispatchToHandler(*this, code, body);
}

void Tqe_StageCtrl::DrawStage(platform::BackSurface& back) {
  BeginDrawStage();
  if (hooks_.drawStage) hooks_.drawStage(stage_, back);
}

// LoadBackground, FreeBackground, CreateItemPictureCache, FreeItemPictureCache and the stage
// machine: qe_stage_machine.cpp.

// ConnectAndLogin, SendLogin and OnConnectionClosed: qe_stage_login.cpp.

void Tqe_StageCtrl::CloseSession() {
  if (closing_) return;
  // Our own close is no lost connection: its disconnect event must not report one.
  closing_ = true;
  commute_->Disconnect();  // also a connect still under way
  const bool destroying = hooks_.destroying && hooks_.destroying();
  const Tqe_GameSet* settings = GameSet();
  const bool keepLogin = ResumeInProgress && settings != nullptr && settings->Options[kOptionAutoReconnect] != 0 &&
                         !RememberedAccount.empty() && Services().findActivityToResume &&
                         Services().findActivityToResume() && !CloseRequest && !destroying;
  if (!keepLogin) {
    WipeBytes(RememberedAccount.data(), RememberedAccount.size());
    RememberedAccount.clear();
    ForgetSavedPassword();
    WipeCredentials();
  }
  if (!destroying && hooks_.closeMainWindow) hooks_.closeMainWindow();
}

Tqe_StageCtrl* StageCtrl() { return Instance().get(); }

Tqe_StageCtrl& CreateStageCtrl(StageCtrlHooks hooks) {
  Instance() = std::make_unique<Tqe_StageCtrl>(std::move(hooks));
  return *Instance();
}

void DestroyStageCtrl() { Instance().reset(); }

}  // namespace xv
