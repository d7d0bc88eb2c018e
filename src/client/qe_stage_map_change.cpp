// The own map change (message 8): the own character moves to another map, and what belonged to
// the old map is dropped before the new one is entered.
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// Three words of two bytes (map, x, y) and one byte of direction.
constexpr std::size_t kMapChangeBytes = 7;
constexpr std::int32_t kBattleScene = 2;
constexpr std::int32_t kHorseKeepingMap = 8119;
constexpr std::int32_t kTimedMap = 2496;
constexpr std::int32_t kFlaggedMap = 17347;
constexpr std::int32_t kSharkRaceMap = 8208;
constexpr std::int32_t kSharkRaceExit = 8206;
constexpr std::int32_t kSpecialLookMap = 3345;
constexpr std::int32_t kStallMarket = 66;
constexpr int kStallLeft = 25;

bool Within(std::int32_t m, std::int32_t low, std::int32_t high) { return m >= low && m <= high; }

// Both ends of a range belong to it: 17005 is a battleground, 17006 is not, and 17011 is again.
bool BattlegroundMap(std::int32_t m) {
  return Within(m, 17001, 17005) || Within(m, 17011, 17090) || m == 17128 || m == 17129 ||
         Within(m, 17164, 17172) || m == 17174 || m == 17175 || Within(m, 17316, 17333) || Within(m, 17339, 17341);
}

// The battlegrounds that take the whole screen: the sheets, menus and inventory go too.
bool FullScreenBattleground(std::int32_t m) { return Within(m, 17011, 17090); }

bool SeaMap(std::int32_t m) { return Within(m, 9800, 9899); }

}  // namespace

// Runs in a fixed order: first the steps that depend on the map being left, then the clearing of
// what stood on it, then the placing and the change of scene, and last what belongs to the new
// map. Every service is optional and is passed over when unset.
void Tqe_StageCtrl::HandleOwnMapChange(std::string_view body) {
  // Checked whole first: a body cut short moves nothing.
  if (body.size() < kMapChangeBytes)
    throw RangeError("map change of " + std::to_string(body.size()) + " bytes, " + std::to_string(kMapChangeBytes) +
                     " needed");
  StageServices& services = Services();
  OwnMapChange change;
  change.mapId = WordOf(body);
  change.x = WordOf(body.substr(2));
  change.y = WordOf(body.substr(4));
  change.direction = static_cast<std::uint8_t>(body[6]);
  // Read before anything below changes the scene, because the steps compare the old map with the
  // new one. Without the service it is 0.
  change.oldMapId = services.sceneMapId ? services.sceneMapId() : 0;
  const std::int32_t m = change.mapId;
  const auto step = [&](OwnMapChangeStep s) {
    if (services.ownMapChangeStep) services.ownMapChangeStep(s, change);
  };

  step(OwnMapChangeStep::StopSkillWork);
  // Taken in both directions, on entering map 8119 and on leaving it.
  if (change.oldMapId == kHorseKeepingMap || m == kHorseKeepingMap) step(OwnMapChangeStep::RememberHorse);
  // One of the two runs on every change: moving to 2496 starts the timer, moving anywhere else
  // clears it.
  step(m == kTimedMap ? OwnMapChangeStep::StartMap2496Timer : OwnMapChangeStep::ClearMap2496Timer);
  if (m == kFlaggedMap) step(OwnMapChangeStep::ClearOwnMapFlag);
  if (BattlegroundMap(m)) {
    step(OwnMapChangeStep::EnterBattleground);
    step(OwnMapChangeStep::ClearOwnMapFlag);
    if (FullScreenBattleground(m)) step(OwnMapChangeStep::HideWindowsForBattleground);
  } else {
    step(OwnMapChangeStep::LeaveBattleground);
  }
  // Tied to this one pair, 8208 to 8206; leaving the race map for another map does not take the
  // step.
  if (change.oldMapId == kSharkRaceMap && m == kSharkRaceExit) step(OwnMapChangeStep::CloseSharkRace);
  // A battle is left while the old map still stands, before clearOldMap drops it.
  if (services.sceneKind && services.sceneKind() == kBattleScene && services.leaveBattle) services.leaveBattle();

  PartyRegroupPending = true;
  if (services.clearOldMap) services.clearOldMap();
  step(OwnMapChangeStep::FreePlacedObjects);
  step(OwnMapChangeStep::FreeCashGifts);
  step(OwnMapChangeStep::FreeGushItems);
  step(OwnMapChangeStep::ClearRiddleLanterns);
  step(OwnMapChangeStep::ClearCarts);
  if (services.resetInteraction) services.resetInteraction();
  // The own character gets its map, place and direction before changeScene runs, so the new scene
  // opens with them already set.
  if (services.placeOwnOnNewMap) services.placeOwnOnNewMap(m, change.x, change.y, change.direction);
  step(OwnMapChangeStep::FollowOwnChild);
  step(OwnMapChangeStep::ShowSpeedEffect);
  if (services.changeScene) services.changeScene(m);
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    // The widget last hit may be gone with the old map, so the pointer is dropped and the click
    // guard starts from the current tick.
    manager->PrevHit = nullptr;
    manager->ClickGuardTick = FrameClock;
  }

  step(SeaMap(m) ? OwnMapChangeStep::BoatsMapStep : OwnMapChangeStep::FreeBoats);
  step(OwnMapChangeStep::KidsMapUpdate);
  if (m == kSpecialLookMap) step(OwnMapChangeStep::SpecialLook);
  step(OwnMapChangeStep::CloseChampionPrize);
  step(OwnMapChangeStep::CloseTaskOptionPop);
  if (m == kStallMarket) {
    step(OwnMapChangeStep::LeaveStallMarket);
    // The step above works locally, while this message tells the server; without a sender only the
    // local part happens.
    if (Tqe_MsgSender* sender = MsgSender()) sender->SendStallCommand(kStallLeft, {});
  }
}

}  // namespace xv
