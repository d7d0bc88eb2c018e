// The stage controller's handlers that bring the own character into the world: the world-entry
// record that starts the world stage, the scene-ready message that ends every map entry (the
// own map change registered beside them).
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::uint8_t kWorldEntryCode = 30;
constexpr std::uint8_t kSceneReadyCode = 49;
constexpr std::uint8_t kOwnMapChangeCode = 8;
constexpr std::size_t kClockBytes = 4;
constexpr std::size_t kItemCountBytes = 2;
constexpr std::size_t kItemEntryBytes = 5;
constexpr std::size_t kEquipmentBytes = 45;
constexpr std::size_t kFigureBlockBytes = 50;
constexpr std::int32_t kWaitingCursorKind = 11;
constexpr int kSceneLoadedValue = 1;
constexpr int kRejoinGroupValue = 3;

}  // namespace

void Tqe_StageCtrl::HandleWorldEntry(std::string_view body) {
  // The whole frame of the record is checked before anything changes: a record cut short must
  // not leave the controller between two stages.
  const std::uint32_t clock = static_cast<std::uint32_t>(DWordOf(body));
  const std::string_view rest = body.substr(kClockBytes);
  const std::size_t items = WordOf(rest);
  const std::size_t blockAt = kItemCountBytes + kItemEntryBytes * items + kEquipmentBytes;
  if (rest.size() < blockAt + kFigureBlockBytes)
    throw RangeError("world entry of " + std::to_string(body.size()) + " bytes ends before the own figure block of " +
                     std::to_string(items) + " items");
  const std::string_view figureBlock = rest.substr(blockAt, kFigureBlockBytes);
  Bytes record(rest.substr(0, blockAt));
  record.append(rest.substr(blockAt + kFigureBlockBytes));

  StageServices& services = Services();
  if (services.leaveStage) services.leaveStage(*this);
  if (services.setSceneClock) services.setSceneClock(clock);
  if (services.readOwnFigureBlock) services.readOwnFigureBlock(figureBlock);
  try {
    if (services.applyWorldEntryRecord) services.applyWorldEntryRecord(record);
  } catch (const GameError& e) {
    // A record cut short keeps the fields it held whole; the stage is already the world's: it
    // still gets its map.
    LogError("message " + std::to_string(kWorldEntryCode) + ": own record refused (" + e.what() + ")");
  }
  if (services.changeScene) services.changeScene(services.ownMapId ? services.ownMapId() : 0);
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->PrevHit = nullptr;
}

void Tqe_StageCtrl::HandleSceneReady(std::string_view) {
  if (commute_->TransferMode) {
    commute_->TransferCompleted = true;
    HandOverInProgress = false;
  }
  StageServices& services = Services();
  if (!services.sceneLoading || !services.sceneLoading()) return;
  if (services.clearSceneLoading) services.clearSceneLoading();
  if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->Kind == kWaitingCursorKind) cursor->SetKind(0);
  if (msgSender_) msgSender_->SendCmd36Sub5(kSceneLoadedValue);
  if (PartyRegroupPending) {
    if (services.regroupMapGroups) services.regroupMapGroups();
    PartyRegroupPending = false;
  }
  if (services.settleOwnAfterMapEntry) services.settleOwnAfterMapEntry();
  if (msgSender_) {
    // A fresh walk target, so that the position report below is never taken for a repeat.
    msgSender_->ResetWalkTarget();
    msgSender_->SendTransferDone();
    if (services.ownOutsideOwnGroup && services.ownOutsideOwnGroup()) {
      msgSender_->SendCmd18(kRejoinGroupValue);
      const auto [x, y] = services.ownPosition ? services.ownPosition() : std::pair<int, int>{0, 0};
      msgSender_->SendPlaceAt(x, y, services.ownDirection ? services.ownDirection() : 0);
    }
  }
  // After an automatic re-login the broken-off activity is taken up again, once.
  if (ResumeInProgress && (ResumeActivity.Type != 0 || ResumeActivity.Flags != 0)) PrepareResume();
}

void Tqe_StageCtrl::RegisterWorldEntryHandlers() {
  RegisterServerMessageHandler(kWorldEntryCode,
                               [](Tqe_StageCtrl& ctrl, std::string_view body) { ctrl.HandleWorldEntry(body); });
  RegisterServerMessageHandler(kSceneReadyCode,
                               [](Tqe_StageCtrl& ctrl, std::string_view body) { ctrl.HandleSceneReady(body); });
  RegisterServerMessageHandler(kOwnMapChangeCode,
                               [](Tqe_StageCtrl& ctrl, std::string_view body) { ctrl.HandleOwnMapChange(body); });
}

}  // namespace xv
