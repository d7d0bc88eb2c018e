// Arbitrary bodies of the estate message (188) with the housing controller and home editor of
// one world kept across inputs: a body is handled or refused with the game's error, and nothing
// may read past it. The first byte decides whether a battle runs and which scene kind is shown.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/battle_presence.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "core/single_instance.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_world.h"
#include "messages/estate_message.h"
#include "support/client/recording_stage_services.h"
#include "support/fuzz_target.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace {

constexpr std::uint32_t kEstateOwnId = 77;
bool estateBattle = false;

void EstateWorld() {
  static const bool made = [] {
    new xv::test::RecordingStageServices;  // installed first and kept for the whole run
    xv::ClearConstants();
    xv::ReloadProtocolConstants();
    xv::ClearServerMessageHandlers();
    xv::FrameClock = 1000000;
    xv::CreateNetCommon();
    xv::CreateStageCtrl({}).OwnId = kEstateOwnId;
    xv::StageCtrl()->EnterStage(xv::kStageLogin);
    xv::CreateSceneCtrl().CreateWorld(kEstateOwnId);
    xv::GlobalInstance<xv::Tmir_homeHandle>::Create();
    xv::GlobalInstance<xv::TROV_KDraw>::Create();
    xv::RegisterEstateHandlers();
    xv::SetBattleExistsHook([] { return estateBattle; });
    return true;
  }();
  (void)made;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_estate_messages) {
  if (size < 2) return 0;
  EstateWorld();
  estateBattle = (data[0] & 1) != 0;
  xv::SceneCtrl()->SceneKind = (data[0] & 2) != 0 ? xv::kSceneHouse : xv::kScenePicture;
  xv::SceneCtrl()->MapId = (data[0] & 4) != 0 ? 23001 : 21000;
  xv::StageCtrl()->Commute().ClearSendQueues();
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    xv::HandleEstateMessage(*xv::StageCtrl(), body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  xv::CloseHousingTradeForm();
  return 0;
}
