// Hall talk, siege booking, quizzes and lantern riddles joined to the game: 181's rows, the quiz
// port of 184, the riddle lanterns in the map view's list and presses, and their end with the own
// map change and 188/77.
#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "battle/battle_request.h"
#include "battle/gu.h"
#include "battle/siege_starts.h"
#include "client/qe_stage.h"
#include "features/event_windows/rov_pop5.h"
#include "features/npc_services/npc_services.h"
#include "features/shop/vex_store.h"
#include "messages/event_message.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "windows/item_use_services.h"
#include "features/placed_objects/scene_overlays.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/mini_game_ports.h"
#include "messages/rank_union.h"
#include "ui/chosen_map.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "screens/qe_command_form.h"
#include "windows/activity_rows.h"
#include "windows/hot_key_use.h"
#include "windows/ods_bonus.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_treasure.h"
#include "messages/map_event_npcs.h"
#include "world/characters/qe_npc.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"
#include "windows/guess_light.h"
#include "windows/ods_npc_talk.h"
#include "windows/ods_record_wugon.h"
#include "windows/ods_stitch_qa.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"
#include "world/world_services.h"

namespace xv::app {
namespace {

// 77 and 61 are sub-codes registered with the estate router, while 2 is not a sub-code: it is the
// value of a 77 body's first byte that also clears the lanterns.
constexpr std::uint8_t kRiddleWishLanternSubCode = 77, kRiddleLanternsTakenDown = 2, kRoadEncounterSubCode = 61;
// Registered with the event router, not the estate router, so it shares no number space with the
// two sub-codes above.
constexpr std::uint8_t kStorySceneSubCode = 46;
// Sent along with the merchant's question; the answer's handler ignores the tag it gets back and
// passes on the yes or no alone.
constexpr std::int32_t kMerchantQuestionTag = 0;

// The dialogue's links to the stage: the party, the command menu's talk target (the value the
// shop's close reads back), the merchant item's place, the merchant's goods and question, and
// encounter 1's fight.
void ConnectNpcTalk() {
  // These link sets are shared objects filled in place. The lambdas look their windows up when
  // called, so no window has to exist yet while the links are being made.
  NpcTalkLinks& talk = NpcTalkLinkSet();
  // Without an own character the answer is "not in a party".
  talk.inParty = [] { return Role() != nullptr && Role()->GetPartyId() != 0; };
  // The read goes through CommandFormIfMade(), so the lack of a menu is a normal case. 0 comes
  // back both for no menu and for no pending value.
  talk.talkTarget = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr ? menu->PendingValueOf(PendingFeature::ItemId).value_or(0) : 0;
  };
  talk.setTalkTarget = [](std::int32_t target) { CommandForm().SetPendingValue(PendingFeature::ItemId, target); };
  talk.merchantItemPlace = [] { return CommandForm().RememberedSubValue; };
  talk.createNpcStore = [] { TVex_Store::Create(); };
  talk.optionPopOpen = [] { return OptionPop() != nullptr; };
  TheNpcHooks().openExchangeConfirmation = OpenExchangeConfirmation;
  // A siege entry's battle request waits like a scene effect's, so the scene sends no second one.
  OptionPopPortSet().markBattleRequested = [] {
    // The flag and its time are set together. Without a scene there is nothing to hold back and
    // the mark is dropped.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->FightRequested = 1;
      scene->FightRequestTime = FrameClock;
    }
  };
  talk.continueTask = [](std::uint8_t kind, std::uint32_t startTick) { OpenTaskContinuation(kind, startTick); };
  talk.ask = [](std::string_view question, std::function<void(bool ok)> answer) {
    // The caller gets an answer even when there is no dialog: a refusal, given at once, before ask
    // returns. The callback is moved only in the branch with a dialog, so it is still whole in the
    // other.
    if (Tqe_OKCancelForm* dialog = OKCancelForm())
      dialog->AskWithTag(question, kMerchantQuestionTag, [answer = std::move(answer)](bool ok, std::int32_t) { answer(ok); });
    else
      answer(false);
  };
  talk.startEncounterBattle = [] { StartEncounterBattle(); };
  // The castle guard's choices on the castle of the talk, the arena keeper's two battles.
  talk.joinSiege = [](std::int32_t siegeMap, int side) {
    // The starters take no castle argument, so the choice is stored before one of them is called.
    // Side 2, for example, stores the map and then calls StartSiegeSideOneBattle(); a side outside
    // 1..3 stores the map and starts nothing.
    ChosenMap() = siegeMap;
    if (side == 1) StartSiegeAttack();
    if (side == 2) StartSiegeSideOneBattle();
    if (side == 3) StartSiegeKindSixBattle();
  };
  talk.startArenaBattle = [] { StartArenaBattle(); };
  // Watching uses the arena's kind six start, just as side 3 above uses the siege's.
  talk.watchArenaBattle = [] { StartArenaKindSixBattle(); };
  NpcServicePortSet().startArenaBattle = [] { StartArenaBattle(); };
  OptionPopPortSet().siegeEntryPoint = [](std::int32_t way) {
    // Both are filled by reference and start at 0, then widened from 16 bits to the pair the port
    // returns.
    std::uint16_t x = 0, y = 0;
    BattleCtrl().RandomSiegeEntryPoint(way, x, y);
    return std::pair<std::int32_t, std::int32_t>{x, y};
  };
  BattlePortSet().showSiegeEngines = [](std::uint8_t lines, std::uint8_t list) { OpenOptionPop(lines, list); };
  // The openers: the merchant's item, scene effect 47 and the story scenes of 169/46.
  FestiveItemPorts& items = FestiveItemPortSet();
  items.hallTalkOpen = [] { return NpcTalk() != nullptr; };
  // The kind is cut to one byte here and in showHallTalk: 47 passes unchanged, but 300 would open
  // kind 44. The empty text and the 0 are the same for both openers.
  items.openHallTalk = [](int kind) { OpenNpcTalk(static_cast<std::uint8_t>(kind), {}, 0); };
  NpcServicePorts& services = NpcServicePortSet();
  services.hallTalkOpen = [] { return NpcTalk() != nullptr; };
  Ports().hallTalkOpen = [] { return NpcTalk() != nullptr; };
  services.showHallTalk = [](std::int32_t kind) { OpenNpcTalk(static_cast<std::uint8_t>(kind), {}, 0); };
  EventRouter().Register(kStorySceneSubCode, [](Tqe_StageCtrl&, std::string_view body) { HandleStoryScene(body); });
}

}  // namespace

// Call this once, and after the placed objects are connected. The hooks below wrap whatever is
// installed at that moment: a second call would wrap this function's own handlers and add each
// lantern twice, and a later plain assignment to a wrapped hook would drop the lanterns.
void ConnectHallTalk() {
  RegisterActivityRows(Activity181Router());
  MiniGamePorts& mini = MiniGamePortSet();
  // The exists ports of this set test only that the window object is there, not that it is
  // visible; compare practiceOpen below, which asks for both.
  mini.quizExists = [] { return StitchQA() != nullptr; };
  mini.openQuiz = [](std::uint8_t quizType, std::string_view body) { OpenStitchQA(quizType, body); };
  mini.bonusExists = [] { return Bonus() != nullptr; };
  // One bonus window serves several callers, told apart by its page number: 3 with a message body
  // here, 4 with an item's text, 5 from the hot keys, and any page through openBonusPage.
  mini.openBonus = [](std::string_view body) { OpenBonus(3, body); };
  mini.askIntroducerAccount = [](std::string_view prefix) { AskIntroducerAccount(prefix); };
  mini.askIntroducerName = [] { AskIntroducerName(); };
  mini.recordWugonExists = [] { return RecordWugonWindow() != nullptr; };
  mini.openRecordWugon = [](std::string_view records) { OpenRecordWugon(records); };
  mini.treasureExists = [] { return Treasure() != nullptr; };
  mini.openTreasure = [](std::string_view spot, int mode) { OpenTreasure(spot, mode); };
  InventoryPorts& inventory = InventoryPortSet();
  inventory.openItemActionWindow = [](std::string_view text) { OpenBonus(4, text); };
  inventory.openBonusPage = [](int page) { OpenBonus(page); };
  HotKeyUsePorts& hotKeys = HotKeyUsePortSet();
  hotKeys.bonusWindowExists = [] { return Bonus() != nullptr; };
  hotKeys.openBonusPage = [] { OpenBonus(5); };
  // Dropping is forbidden while the server's switch (50/71) is on.
  BonusLinkSet().dropLocked = [] {
    // With no stage there is no switch to read, and dropping counts as allowed.
    const Tqe_StageCtrl* stage = StageCtrl();
    return stage != nullptr && stage->NoDrop;
  };
  // The inventory window keeps the selected item the bonus window acts on.
  BonusLinkSet().putOnShortcuts = [](int amount) {
    if (Tqe_ItemForm* inventory = InventoryForm()) inventory->PutItemsOnHotKeys(true, amount);
  };
  TreasureLinks& treasure = TreasureLinkSet();
  treasure.offeringEvent = OfferingEventOn;
  treasure.currentItem = [] {
    // Read at the moment of the call, so it is the item the command menu remembers then, not one
    // fixed when the link was made. The value is narrowed to the 16 bits the key holds.
    const Tqe_CommandForm& menu = CommandForm();
    return ItemKey{menu.RememberedItemId, static_cast<std::uint16_t>(menu.RememberedItemValue), menu.RememberedSubValue};
  };
  treasure.useMapItem = [] {
    if (Tqe_Role* role = Role()) role->UseItem(3, CommandForm().ManIndex, 0);
  };
  // Road encounters (188/61), which wait while the self-practice window is open.
  EstateRouter().Register(kRoadEncounterSubCode, [](Tqe_StageCtrl&, std::string_view body) { OpenHallTalk(body); });
  // A practice window that exists but is hidden does not count as open.
  NpcTalkLinkSet().practiceOpen = [] {
    const TOds_DrillWugon* practice = DrillWindow();
    return practice != nullptr && practice->Visible;
  };
  // The keeper's siege view opens once the world entry's organisation-battle schedule flag is 1.
  NpcTalkLinkSet().siegeViewOpen = [] { return Role() != nullptr && Role()->EntryValues.OrgBattleScheduleFlag >= 1; };
  // Fills other members of the same link set; it touches neither practiceOpen nor siegeViewOpen,
  // so those two stay as set above.
  ConnectNpcTalk();

  SceneHooks& hooks = SceneHookSet();
  // The capture copies the installed hook before the assignment replaces it. Captured by
  // reference, the new hook would end up calling itself without end. The earlier collector runs
  // first and the lanterns are added after its entries.
  hooks.collectItemNpcs = [previous = hooks.collectItemNpcs](Tqe_MapCtrl& view) {
    if (previous) previous(view);
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (TOds_GuessLightHandler* lights = GuessLights(); lights != nullptr && scene != nullptr)
      lights->AddVisibleLanterns(view, scene->MapId);
  };
  // This hook is replaced, not chained. The cast from a void pointer checks nothing, so the caller
  // must pass what was a TOds_GuessLight pointer itself, not one to a base class. The const is
  // taken off because painting also does the lantern's hit test.
  hooks.drawRiddleLantern = [](const void* lantern, std::int32_t x, std::int32_t y) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (lantern != nullptr && scene != nullptr && scene->MapId == kRiddleLanternMap)
      const_cast<TOds_GuessLight*>(static_cast<const TOds_GuessLight*>(lantern))->PaintAndHitTest(x, y, FrameClock, true);
  };
  hooks.drawItemNpcOverlays = [previous = hooks.drawItemNpcOverlays](Tqe_MapCtrl& view) {
    if (previous) previous(view);
    const Tqe_MenuHandler* menu = MenuHandler();
    // The cast gives null for a hit of another type and for no hit, so information is drawn for
    // the one lantern that is the current hit, over the earlier overlays.
    if (const auto* lantern = menu != nullptr ? dynamic_cast<const TOds_GuessLight*>(menu->Hit) : nullptr)
      lantern->DrawInfo(view.OriginX, view.OriginY);
  };
  PlacedObjectPresses& presses = PlacedObjectPressHooks();
  // A lantern is recognised by its type first; other objects are left to the earlier test, and
  // without one the answer is false.
  presses.isPlaced = [previous = presses.isPlaced](const HitObject* hit) {
    return dynamic_cast<const TOds_GuessLight*>(hit) != nullptr || (previous && previous(hit));
  };
  presses.click = [previous = presses.click](HitObject* hit) {
    // A click on a lantern ends here and never reaches the earlier handler, which would get an
    // object it did not place.
    if (auto* lantern = dynamic_cast<TOds_GuessLight*>(hit)) return lantern->Click();
    if (previous) previous(hit);
  };
  SetMapChangeStepAction(OwnMapChangeStep::ClearRiddleLanterns, [](const OwnMapChange&) { ClearGuessLights(); });
  // The lanterns are reset from the whole body first and cleared afterwards, so a body starting
  // with 2 leaves none behind, whatever the reset did. An empty body still reaches
  // ResetLanterns(), but its first byte is not read.
  EstateRouter().Register(kRiddleWishLanternSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    ResetLanterns(body);
    if (!body.empty() && static_cast<std::uint8_t>(body[0]) == kRiddleLanternsTakenDown) ClearGuessLights();
  });
}

}  // namespace xv::app
