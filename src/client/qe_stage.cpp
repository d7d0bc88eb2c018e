#include "client/qe_stage.h"

#include <utility>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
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

Tqe_StageCtrl::Tqe_StageCtrl(StageCtrlHooks hooks)
    : hooks_(std::move(hooks)), commute_(std::make_unique<Tqe_Commute>()) {
  commute_->SetHooks(CommuteHooks{[] { return FrameClock; }, {}});
  EnterStage(kStageIntro);
}

Tqe_StageCtrl::~Tqe_StageCtrl() {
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

// The login backgrounds and the item picture cache come with the login screens and the world
// stage; until then a stage has no surface-bound objects to build or free.
void Tqe_StageCtrl::LoadBackground() {}
void Tqe_StageCtrl::FreeBackground() {}
void Tqe_StageCtrl::CreateItemPictureCache() {}
void Tqe_StageCtrl::FreeItemPictureCache() {}

// ConnectAndLogin, SendLogin and OnConnectionClosed: qe_stage_login.cpp.

void Tqe_StageCtrl::CloseSession() {
  if (closing_ || (hooks_.destroying && hooks_.destroying())) return;
  // Our own close is no lost connection: its disconnect event must not report one.
  closing_ = true;
  commute_->Disconnect();
  if (hooks_.closeMainWindow) hooks_.closeMainWindow();
}

Tqe_StageCtrl* StageCtrl() { return Instance().get(); }

Tqe_StageCtrl& CreateStageCtrl(StageCtrlHooks hooks) {
  Instance() = std::make_unique<Tqe_StageCtrl>(std::move(hooks));
  return *Instance();
}

void DestroyStageCtrl() { Instance().reset(); }

}  // namespace xv
