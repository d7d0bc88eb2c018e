// Arbitrary bodies of the estate message (188) with the housing controller and home editor of
// the handler fuzz world, kept across inputs: a body is handled or refused with the game's error,
// and nothing may read past it. The first byte decides whether a battle runs, the scene kind and
// the map shown.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/battle_presence.h"
#include "core/single_instance.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_messages.h"
#include "features/housing/housing_world.h"
#include "messages/handler_fuzz_world.h"
#include "support/fuzz_target.h"
#include "messages/estate_message.h"

namespace {

bool estateBattle = false;

xv::Tqe_StageCtrl& EstateWorld() {
  static const bool made = [] {
    xv::fuzz::HandlerWorld();
    xv::GlobalInstance<xv::Tmir_homeHandle>::Create();
    xv::GlobalInstance<xv::TROV_KDraw>::Create();
    xv::RegisterEstateHandlers();
    xv::RegisterHousingMessages();
    xv::SetBattleExistsHook([] { return estateBattle; });
    return true;
  }();
  (void)made;
  return *xv::StageCtrl();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_estate_messages) {
  if (size < 2) return 0;
  xv::Tqe_StageCtrl& ctrl = EstateWorld();
  estateBattle = (data[0] & 1) != 0;
  xv::SceneCtrl()->SceneKind = (data[0] & 2) != 0 ? xv::kSceneHouse : xv::kScenePicture;
  xv::SceneCtrl()->MapId = (data[0] & 4) != 0 ? 23001 : 21000;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    xv::HandleEstateMessage(ctrl, body);
  } catch (const xv::GameError&) {
    // A refused body is the expected end of a bad message.
  }
  xv::CloseHousingTradeForm();
  return 0;
}
