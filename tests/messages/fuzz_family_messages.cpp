// Arbitrary bodies for the notice, result, party, duel, activity and reroll messages, one world
// kept across inputs and every port recording: a body is handled or refused with the game's
// error, and nothing may read past it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "messages/activity_message.h"
#include "messages/battle_activity.h"
#include "messages/notice_message.h"
#include "messages/org_messages.h"
#include "messages/party_messages.h"
#include "messages/result_notice.h"
#include "screens/effect_manager.h"
#include "support/client/recording_stage_services.h"
#include "support/fuzz_target.h"
#include "support/messages/recording_family_ports.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace {

using FamilyHandler = void (*)(xv::Tqe_StageCtrl&, std::string_view);

void FamilyInBattle(xv::Tqe_StageCtrl& ctrl, std::string_view body) {
  xv::RecvBattleActivityMessage(ctrl, body);
}

constexpr std::array<FamilyHandler, 6> kFamilyHandlers = {xv::RecvNoticeMessage, xv::HandleResultNotice,
                                                          xv::HandleTeamInvitation, xv::HandleDuelAndActivity,
                                                          xv::HandleRecallVote, FamilyInBattle};

constexpr std::uint32_t kFamilyOwnId = 77;

xv::test::RecordingFamilyPorts* Ports() {
  static xv::test::RecordingFamilyPorts* ports = [] {
    new xv::test::RecordingStageServices;  // installed first and kept for the whole run
    xv::ClearConstants();
    xv::ReloadProtocolConstants();
    xv::ClearServerMessageHandlers();
    xv::FrameClock = 1000000;
    xv::CreateNetCommon();
    xv::CreateStageCtrl({}).OwnId = kFamilyOwnId;
    xv::StageCtrl()->EnterStage(xv::kStageLogin);
    xv::CreateSceneCtrl().CreateWorld(kFamilyOwnId);
    xv::CreateEffectManager();
    xv::CreateEffectTBManager();
    xv::RegisterActivitySubCodes();
    auto* recording = new xv::test::RecordingFamilyPorts;
    recording->RandomDraws = {3, 1, 4};
    return recording;
  }();
  return ports;
}

}  // namespace

XV_FUZZ_TARGET_KEEPING_STATE(fuzz_family_messages) {
  if (size < 2) return 0;
  xv::test::RecordingFamilyPorts& ports = *Ports();
  // The second byte's low bit decides whether a battle runs, with a few fighters.
  if ((data[1] & 1) != 0 && !ports.Battle) {
    ports.Battle.emplace();
    ports.Battle->Side1.resize(3);
    ports.Battle->Side1Count = 7;
    ports.Battle->FighterLimit = 9;
  } else if ((data[1] & 1) == 0) {
    ports.Battle.reset();
  }
  ports.Questions.clear();
  ports.Log.clear();
  xv::StageCtrl()->Commute().ClearSendQueues();
  const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
  try {
    kFamilyHandlers[data[0] % kFamilyHandlers.size()](*xv::StageCtrl(), body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  return 0;
}
