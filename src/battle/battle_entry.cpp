#include "battle/battle_entry.h"

#include <exception>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/family_ports.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::int32_t kItemForTargetCursor = 47;
constexpr std::int32_t kShipBattleCursor = 11;
constexpr std::uint8_t kScriptedKind = 3;
constexpr std::int32_t kSpecialGroundFirst = 5609;
constexpr std::int32_t kSpecialGroundLast = 5708;
constexpr std::uint8_t kHeadquartersKind = 5;
constexpr std::uint8_t kShipKind = 8;
constexpr std::uint8_t kSelfMadeArtKind = 9;
constexpr std::uint8_t kEventKind = 14;
constexpr std::uint8_t kCampaignKind = 15;
constexpr std::int32_t kFourthBlockGround = 17133;
constexpr std::int32_t kFirstBlocksGround = 211200;
constexpr std::int32_t kFogGround = 645600;
constexpr int kShipBattleSubCode = 40;
constexpr std::string_view kShipBattleBody = "\x02";

struct BattleEntryBody {
  std::uint16_t serial;
  std::int32_t battleId;
  std::uint8_t option, fieldA, fieldB, kind, fieldC, fieldD;
  std::int32_t groundId, fieldE;
  std::uint16_t objectIndex, fieldF;
};

BattleEntryBody ReadBattleEntry(std::string_view body) {
  const auto byte = [&](int at) { return static_cast<std::uint8_t>(body[static_cast<std::size_t>(at)]); };
  return BattleEntryBody{WordOf(body),
                         DWordOf(body.substr(2)),
                         byte(6),
                         byte(7),
                         byte(8),
                         byte(9),
                         byte(10),
                         byte(11),
                         DWordOf(body.substr(12)),
                         DWordOf(body.substr(16)),
                         WordOf(body.substr(20)),
                         WordOf(body.substr(22))};
}

// The state's side records, its side-2 start list and totals, from the scene's set-up record.
void TakeStartData(TGU_Fight& f, const Tqe_SceneCtrl::BattleSetUp& b) {
  for (std::size_t r = 0; r < f.BattleLimits.size(); ++r) f.BattleLimits[r] = b.SideRecords[r];
  f.SpawnList.clear();
  for (const Tqe_SceneCtrl::BattleEnemy& e : b.Enemies) {
    TGU_Fight::SpawnRecord r;
    r.Kind = e.NpcNumber;
    r.NameIndex = e.ObjectIndex;
    r.Name.Assign(e.Name);
    r.Count = e.Count;
    f.SpawnList.push_back(r);
  }
  f.Side2Planned = b.EnemyTotal;
  f.AutoFightPlan = b.SideSelect;
}

bool KeepsMovingOnBattleStart(std::int32_t map) { return map == 64 || map == 1744 || map == 1755; }

}  // namespace

bool IsNonZero(std::uint8_t value) { return value != 0; }

void HandleBattleEntry(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.size() < kBattleEntryBodySize) {
    // Checked before anything is torn down: a cut start message leaves the world as it is.
    LogError("message 209: body of " + std::to_string(body.size()) + " bytes, 24 needed; battle not entered");
    return;
  }
  BattlePorts& ports = BattlePortSet();
  TGU& gu = BattleCtrl();
  StopWorkForBattle();
  RunBattlePort(ports.clearOwnBattleScratch);
  if (ports.cursorKind && ports.cursorKind() == kItemForTargetCursor) RunBattlePort(ports.releaseHeldTargetItem);
  const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
  if (ports.ownManFreeOrLeading && ports.ownManFreeOrLeading() && !KeepsMovingOnBattleStart(map))
    RunBattlePort(ports.haltOwnMan);

  const BattleEntryBody m = ReadBattleEntry(body);
  gu.BattleSerial = m.serial;
  gu.BattleKind = m.kind;
  // The battle's number (for kind 3 its battle file) is the one the start message names, so the
  // weather rule and the fighter limits read the battle that starts.
  gu.BattleId = m.groundId;
  if (!(ports.specialBattleLocked && ports.specialBattleLocked()) && ports.setSpecialBattle) {
    const bool special = (m.kind == kScriptedKind && m.groundId >= kSpecialGroundFirst && m.groundId <= kSpecialGroundLast) ||
                         m.kind == kCampaignKind || m.kind == kHeadquartersKind || m.kind == kBattlegroundKind;
    ports.setSpecialBattle(special);
  }
  if (m.kind == kEventKind && m.groundId == kFourthBlockGround) RunBattlePort(ports.clearFourthEventBlock);
  if (m.kind == kEventKind && m.groundId == kFirstBlocksGround) RunBattlePort(ports.clearFirstEventBlocks);
  if (m.kind == kBattlegroundKind) RunBattlePort(ports.showBattlegroundScreen);
  if (const std::uint8_t weather = BattleWeatherKind(gu.BattleKind, gu.BattleId); weather != 0 && ports.setBattleWeather)
    ports.setBattleWeather(weather);
  if (m.kind == kShipKind && ports.setCursorKind) ports.setCursorKind(kShipBattleCursor);
  try {
    CloseWindowsForBattle(ctrl);
  } catch (const std::exception& e) {
    LogError(std::string("message 209: closing the world windows: ") + e.what());
  }
  if (ports.cursorInCommandMode && ports.cursorInCommandMode()) CallPort(Ports().endCommandCursorMode);
  if (m.kind == kShipKind) {
    if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendShipCommand(kShipBattleSubCode, kShipBattleBody);
    RunBattlePort(ports.leaveVehicleView);
    RunBattlePort(ports.clearBoatSteering);
  }
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (m.kind != kSelfMadeArtKind) {
    RunBattlePort(ports.closeSelfMadeArtBuilder);
    if (scene && scene->SceneKind == kSceneLightBuilder) RunBattlePort(ports.closeEffectChooser);
  }
  gu.EnterBattle();
  if (!BattleState()) {
    LogError("message 209: battle kind " + std::to_string(m.kind) + " not entered, the world stays");
    return;
  }
  RunBattlePort(ports.clearOwnEventCells);
  scene = SceneCtrl();
  if (scene) {
    // The preparations take the body's bytes by their meaning: option 6, start flag 7 (a), side
    // select 8 (b), war kind 9, side mode 10 (c), field kind 11 (d), field id 12, set-up value 16.
    // A value that does not fit its field ends the preparation half-way; the battle still starts.
    try {
      if (m.objectIndex == 0)
        scene->PrepareBattle(m.battleId, IsNonZero(m.option) ? 1 : 0, m.objectIndex, m.fieldE, m.groundId, m.fieldD,
                             m.fieldC, m.kind, m.fieldB, m.fieldA);
      else
        scene->PrepareEffectBattle(m.battleId, m.fieldB, m.fieldD, m.fieldC, m.kind, m.groundId, m.option, m.fieldA,
                                   m.fieldE, m.objectIndex);
    } catch (const std::exception& e) {
      LogError(std::string("message 209: preparing the battle: ") + e.what());
    }
    TakeStartData(*BattleState(), scene->PendingBattleSetUp);
  }
  // The battle state's kind and battle number are the set-up's, as the preparation left them
  // (the zone battles map their field number there); every rule of the battle reads them.
  TGU_Fight& state = *BattleState();
  state.BattleKind = scene ? scene->PendingBattleSetUp.WarKindByte : m.kind;
  state.BattleArg = scene ? scene->PendingBattleSetUp.FieldId : m.groundId;
  if (scene) scene->SceneKind = kSceneBattle;
  gu.StartReceived = 1;
  gu.FogShown = 0;
  if (m.kind == kEventKind && m.groundId == kFogGround && !(ports.fogExists && ports.fogExists())) {
    gu.FogShown = 1;
    RunBattlePort(ports.createFog);
  }
}

void ForwardBattleMessage(Tqe_StageCtrl& /*ctrl*/, std::uint8_t code, std::string_view body) {
  HandleBattleMessage(code, body);
}

void RegisterBattleHandlers() {
  RegisterServerMessageHandler(209, HandleBattleEntry);
  RegisterServerCodeHandler(198, ForwardBattleMessage);
  for (int code = 210; code <= 251; ++code) RegisterServerCodeHandler(static_cast<std::uint8_t>(code), ForwardBattleMessage);
  RegisterServerCodeHandler(253, ForwardBattleMessage);
}

}  // namespace xv
