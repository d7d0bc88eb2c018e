// Hall talk, siege booking, quizzes and lantern riddles joined to the game: 181's rows, the quiz
// port of 184, the riddle lanterns in the map view's list and presses, and their end with the own
// map change and 188/77.
#include "app/game_wiring.h"
#include "features/placed_objects/scene_overlays.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "messages/mini_game_ports.h"
#include "messages/rank_union.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "screens/qe_command_form.h"
#include "windows/activity_rows.h"
#include "windows/hot_key_use.h"
#include "windows/ods_bonus.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_treasure.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"
#include "windows/guess_light.h"
#include "windows/ods_npc_talk.h"
#include "windows/ods_stitch_qa.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"
#include "world/world_services.h"

namespace xv::app {
namespace {

constexpr std::uint8_t kRiddleWishLanternSubCode = 77, kRiddleLanternsTakenDown = 2, kRoadEncounterSubCode = 61;

}  // namespace

void ConnectHallTalk() {
  RegisterActivityRows(Activity181Router());
  MiniGamePorts& mini = MiniGamePortSet();
  mini.quizExists = [] { return StitchQA() != nullptr; };
  mini.openQuiz = [](std::uint8_t quizType, std::string_view body) { OpenStitchQA(quizType, body); };
  mini.bonusExists = [] { return Bonus() != nullptr; };
  mini.openBonus = [](std::string_view body) { OpenBonus(3, body); };
  mini.askIntroducerAccount = [](std::string_view prefix) { AskIntroducerAccount(prefix); };
  mini.askIntroducerName = [] { AskIntroducerName(); };
  mini.treasureExists = [] { return Treasure() != nullptr; };
  mini.openTreasure = [](std::string_view spot, int mode) { OpenTreasure(spot, mode); };
  InventoryPorts& inventory = InventoryPortSet();
  inventory.openItemActionWindow = [](std::string_view text) { OpenBonus(4, text); };
  inventory.openBonusPage = [](int page) { OpenBonus(page); };
  HotKeyUsePorts& hotKeys = HotKeyUsePortSet();
  hotKeys.bonusWindowExists = [] { return Bonus() != nullptr; };
  hotKeys.openBonusPage = [] { OpenBonus(5); };
  TreasureLinks& treasure = TreasureLinkSet();
  treasure.currentItem = [] {
    const Tqe_CommandForm& menu = CommandForm();
    return ItemKey{menu.RememberedItemId, static_cast<std::uint16_t>(menu.RememberedItemValue), 0};
  };
  treasure.useMapItem = [] {
    if (Tqe_Role* role = Role()) role->UseItem(3, CommandForm().ManIndex, 0);
  };
  // Road encounters (188/61), which wait while the self-practice window is open.
  EstateRouter().Register(kRoadEncounterSubCode, [](Tqe_StageCtrl&, std::string_view body) { HandleRoadEncounter(body); });
  NpcTalkLinkSet().practiceOpen = [] {
    const TOds_DrillWugon* practice = DrillWindow();
    return practice != nullptr && practice->Visible;
  };
  // The keeper's siege view: the character data does not carry its flag yet, so it is open.
  NpcTalkLinkSet().siegeViewOpen = [] { return true; };

  SceneHooks& hooks = SceneHookSet();
  hooks.collectItemNpcs = [previous = hooks.collectItemNpcs](Tqe_MapCtrl& view) {
    if (previous) previous(view);
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (TOds_GuessLightHandler* lights = GuessLights(); lights != nullptr && scene != nullptr)
      lights->AddVisibleLanterns(view, scene->MapId);
  };
  hooks.drawRiddleLantern = [](const void* lantern, std::int32_t x, std::int32_t y) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (lantern != nullptr && scene != nullptr && scene->MapId == kRiddleLanternMap)
      const_cast<TOds_GuessLight*>(static_cast<const TOds_GuessLight*>(lantern))->PaintAndHitTest(x, y, FrameClock, true);
  };
  hooks.drawItemNpcOverlays = [previous = hooks.drawItemNpcOverlays](Tqe_MapCtrl& view) {
    if (previous) previous(view);
    const Tqe_MenuHandler* menu = MenuHandler();
    if (const auto* lantern = menu != nullptr ? dynamic_cast<const TOds_GuessLight*>(menu->Hit) : nullptr)
      lantern->DrawInfo(view.OriginX, view.OriginY);
  };
  PlacedObjectPresses& presses = PlacedObjectPressHooks();
  presses.isPlaced = [previous = presses.isPlaced](const HitObject* hit) {
    return dynamic_cast<const TOds_GuessLight*>(hit) != nullptr || (previous && previous(hit));
  };
  presses.click = [previous = presses.click](HitObject* hit) {
    if (auto* lantern = dynamic_cast<TOds_GuessLight*>(hit)) return lantern->Click();
    if (previous) previous(hit);
  };
  SetMapChangeStepAction(OwnMapChangeStep::ClearRiddleLanterns, [](const OwnMapChange&) { ClearGuessLights(); });
  EstateRouter().Register(kRiddleWishLanternSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    HandleWishLanterns(body);
    if (!body.empty() && static_cast<std::uint8_t>(body[0]) == kRiddleLanternsTakenDown) ClearGuessLights();
  });
}

}  // namespace xv::app
