// The own map change (message 8): the own character moves to another map, and what belonged to
// the old map is dropped before the new one is entered.
#include <string>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::size_t kMapChangeBytes = 7;
constexpr std::int32_t kBattleScene = 2;

}  // namespace

void Tqe_StageCtrl::HandleOwnMapChange(std::string_view body) {
  // Checked whole first: a body cut short moves nothing.
  if (body.size() < kMapChangeBytes)
    throw RangeError("map change of " + std::to_string(body.size()) + " bytes, " + std::to_string(kMapChangeBytes) +
                     " needed");
  const std::int32_t mapId = WordOf(body);
  const std::int32_t x = WordOf(body.substr(2));
  const std::int32_t y = WordOf(body.substr(4));
  const auto direction = static_cast<std::uint8_t>(body[6]);

  StageServices& services = Services();
  if (services.sceneKind && services.sceneKind() == kBattleScene && services.leaveBattle) services.leaveBattle();
  PartyRegroupPending = true;
  if (services.clearOldMap) services.clearOldMap();
  if (services.resetInteraction) services.resetInteraction();
  if (services.placeOwnOnNewMap) services.placeOwnOnNewMap(mapId, x, y, direction);
  if (services.changeScene) services.changeScene(mapId);
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    manager->PrevHit = nullptr;
    manager->ClickGuardTick = FrameClock;
  }
}

}  // namespace xv
