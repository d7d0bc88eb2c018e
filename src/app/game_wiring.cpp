#include "app/game_wiring.h"

#include "app/assistant_link.h"
#include "app/own_notice_link.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>
#include <string>

#include "app/cursor_world_link.h"
#include "features/cross_server/wcg_windows.h"
#include "app/battle_menus_link.h"
#include "battle/gu_menu.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "features/commands/point_exchange.h"
#include "features/commands/mir_castrate_info.h"
#include "features/game_master/gm_lists.h"
#include "features/game_master/gm_messages.h"
#include "features/game_master/tlf_gm_form.h"
#include "features/life_skills/life_skill_world_parts.h"
#include "features/minigames/orb_forms.h"
#include "app/hot_key_world_link.h"
#include "app/popup_press_link.h"
#include "app/system_buttons_link.h"
#include "app/options_topup_link.h"
#include "windows/qr_code_manager.h"
#include "windows/small_replies.h"
#include "windows/jail_messages.h"
#include "windows/ny_text_input_form.h"
#include "windows/ny_mercenary_form.h"
#include "battle/battle_ports.h"
#include "battle/battle_traps.h"
#include "battle/battle_wiring.h"
#include "battle/battle_actions.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/resource_root.h"
#include "client/stage_services.h"
#include "core/item_table.h"
#include "features/event_windows/lf_del_skill_form.h"
#include "screens/qe_delete_role_form.h"
#include "features/event_windows/rov_drill_wugon.h"
#include "features/event_windows/rov_month_card.h"
#include "windows/ny_air_light_list.h"
#include "windows/ods_orgs_news.h"
#include "windows/item_use_study.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/rov_ok_cancel_form.h"
#include "features/event_windows/resistance_page.h"
#include "features/event_windows/rov_pop5.h"
#include "features/event_windows/tournament_windows.h"
#include "features/housing/housing_messages.h"
#include "features/housing/housing_world.h"
#include "features/placed_objects/scene_overlays.h"
#include "features/stalls/stall_messages.h"
#include "features/storage/storage_box_list.h"
#include "features/storage/strongbox_messages.h"
#include "world/mir_high_level_skill.h"
#include "features/life_skills/ods_main_wugon.h"
#include "features/rooms/vex_work.h"
#include "features/sea/sea_wiring.h"
#include "features/sea/sea_zone_windows.h"
#include "features/travel/ods_cart_manager.h"
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "messages/activity_message.h"
#include "messages/companion_message.h"
#include "messages/event_message.h"
#include "world/world_services.h"
#include "messages/celebration.h"
#include "messages/wedding_messages.h"
#include "features/weddings/ods_invitations.h"
#include "features/weddings/wedding_windows.h"
#include "features/mentorship/mentorship_windows.h"
#include "messages/own_notices.h"
#include "messages/resource_zone_message.h"
#include "messages/service_message.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/character_messages.h"
#include "messages/event_ports.h"
#include "messages/family_ports.h"
#include "messages/family_wiring.h"
#include "messages/self_made_arts_message.h"
#include "messages/rank_union.h"
#include "messages/child_route.h"
#include "messages/item_messages.h"
#include "messages/own_state_messages.h"
#include "features/housing/estate_plots.h"
#include "messages/stage_operations.h"
#include "client/stage_parts.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "resources/surface_view.h"
#include "screens/effect_manager.h"
#include "screens/login_marker.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_sys_button.h"
#include "screens/screen_drawing.h"
#include "screens/screen_stages.h"
#include "screens/shared_dialogs.h"
#include "ui/create_ui_system.h"
#include "ui/cursor_world.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"
#include "windows/item_use.h"
#include "windows/misc_feature_rows.h"
#include "windows/item_use_study.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_stop_listen.h"
#include "windows/qe_info_form.h"
#include "windows/qe_item_form.h"
#include "windows/qe_item_info_form.h"
#include "windows/qe_sys_form.h"
#include "windows/qe_wugon_form.h"
#include "windows/vex_map_form.h"
#include "windows/vex_group_pic_form.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/world_input.h"
#include "messages/rule_checks.h"
#include "windows/qe_talk_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "windows/storage_lists.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/scene/scene_events.h"
#include "world/scene/weather_manager.h"
#include "world/scene/world_parts.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_horse.h"
#include "world/characters/ods_child_man.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/cache_pictures.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"

namespace xv::app {

namespace {

// Item use from the inventory reaches the running battle: an item chosen for a target, the
// command being chosen abandoned, the once-per-battle items, the own fighter's readiness.
void ConnectInventoryBattle() {
  ItemUsePorts& use = ItemUsePortSet();
  use.beginBattleItemUse = [](std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
    if (TGU_Fight* fight = BattleState()) BeginItemUse(*fight, id, value, sub);
  };
  use.noteOncePerBattleItem = [](std::uint16_t id) {
    if (TGU_Fight* fight = BattleState()) NoteOncePerBattleItem(*fight, id);
  };
  use.battleSelfReady = [] {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr && fight->SelfReady();
  };
  use.battleActionLocked = [] {
    const auto& locked = BattlePortSet().ownActionLocked;
    return locked && locked();
  };
  InventoryPortSet().cancelBattleAction = [] {
    if (TGU_Fight* fight = BattleState()) CancelAction(*fight);
  };
  use.battleField = [] {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr ? static_cast<int>(fight->BattleArg) : 0;
  };
  // The battle skill items: the force they cost is checked first, and the one used becomes the
  // battle's clay figure.
  StudyItemPorts& study = StudyItemPortSet();
  study.forceCostRefusal = [](std::uint16_t id) -> std::optional<Bytes> {
    Bytes why = CheckForceCost(id);
    if (why.empty()) return std::nullopt;
    return why;
  };
  study.setClayFigure = [](std::uint16_t id) {
    if (TGU_Fight* fight = BattleState()) fight->PuppetItem = id;
  };
  // The point items wait while the cursor holds an action (the scene keeps no busy flag).
  study.cursorOrSceneBusy = [] { return GameCursor() != nullptr && GameCursor()->Kind != 0; };
}

// The inventory's open action reads the advanced skills' busy item; its block reasons read the
// own man's ride; its cells' item links go into the control bar's chat input, and the event
// items read the bar's event counter (the remaining count).
void ConnectInventoryNeighbours() {
  // The battle-count statistics (140/5) fill the statistics window, the game master's list.
  BattleCountPortSet().showBattleCounts = [](std::vector<Bytes> lines) {
    TLF_ShowAtrForm& list = OpenShowAtrForm();
    list.ClearRows();
    list.Rows = std::move(lines);
    list.ShowModal();
  };
  ItemUsePortSet().eventCounter = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr ? static_cast<int>(bar->EventRemaining) : 0;
  };
  InventoryPorts& ports = InventoryPortSet();
  ports.chatTakesItemLink = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr && bar->ChatInput != nullptr && bar->ChatInput->LinksAllowed != 0;
  };
  ports.insertChatLink = [](std::string_view link) {
    if (Tqe_ControlForm* bar = ControlForm(); bar != nullptr && bar->ChatInput != nullptr) bar->ChatInput->InsertLink(link);
  };
  ports.riding = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Riding != 0;
  };
  // A used item of the timed kind starts its effect on the own man.
  ItemMessagePortSet().startTimedEffect = [](std::uint16_t itemId) {
    const Tqe_ManManager* men = ManManager();
    if (men != nullptr && men->OwnMan != nullptr) men->OwnMan->SetTimedEffectByItem(itemId);
  };
  // The companions that keep items from changing hands follow the own man; the own child follows
  // while it exists and is on no errand (the map change places it beside him then).
  ports.childFollows = [] {
    const TOds_ChildManager* children = ChildManager();
    return children != nullptr && children->OwnChild != nullptr && children->OwnChild->Activity == 0;
  };
  ports.horseFollows = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Horse != nullptr;
  };
  ports.petOut = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Pet != nullptr;
  };
  ports.mercenaryOut = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr && men->OwnMan->Follower2 != nullptr;
  };
  ports.lifeSkillBusy = [] {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    return skills != nullptr && skills->ActiveItem != 0;
  };
  // The escort consignment clears the command menu's inventory flag while it runs.
  ports.escortJobRuns = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr && menu->GuardFlag == 0;
  };
}

}  // namespace

FormHooks MakeGameHooks(platform::Platform& platform) {
  FormHooks hooks;
  platform::Display* display = &platform.display();
  hooks.createFirstInitObjects = [](const CacheBudgets& budgets) {
    CreateMainRole().SetBudgets(budgets.figureSets);
    CreateKFManager();
    CreateCachePictures().SetBudget(budgets.pictures);
    LoadSkillMoveTimings();
  };
  hooks.createUiSystem = [display] {
    CreateLoginMarker();
    SetGameBackSurface(ViewOf(display->Back()));
    CreateIconWorkSurface();
    RegisterLabelWidgetKind();
    RegisterEditorWidgetKind();
    RegisterSharedDialogs();
    RegisterNameInputForm();
    RegisterOrbSelectForm();
    CreateUiSystem();
    // The stage controller is made right after this and enters its first stage at once.
    RegisterScreens();
    // The world stage makes the two character sheets, the martial-arts window, the inventory
    // window, then the item tooltip, then the talk window.
    ConnectCharacterSheets();
    CharacterSheetHookSet().cancelBattleAction = [] {
      if (TGU_Fight* fight = BattleState()) CancelAction(*fight);
    };
    ConnectWugonForm();
    ConnectInventoryForm();
    InventoryPortSet().groundItemCount = [] {
      const Tqe_GdItemManager* ground = GroundItems();
      return ground != nullptr ? ground->Count() : 0;
    };
    InventoryPortSet().controlBarVisible = [] {
      const Tqe_ControlForm* bar = ControlForm();
      return bar != nullptr && bar->Visible;
    };
    ConnectInventoryBattle();
    ConnectInventoryNeighbours();
    ConnectItemInfoForm();
    ConnectTalkForm();
    ConnectSysForm();
    ConnectMapForm();
    ConnectGroupPicForm();
  };
  hooks.createBattleObject = [] { CreateBattleCtrl(); };
  // Last of the main window's creation: the assistant and the batch top-up beside it.
  hooks.createRankUnionAndQrManager = [backend = platform.backend()] {
    CreateRankUnion();
    CreateQrManager();
    CreateAssistantWindows(backend);
  };
  // The battle pictures and random table live with the surfaces.
  hooks.createSurfaceObjects = [](const SurfaceBudgets&) {
    TGU& gu = BattleCtrl();
    gu.BaseFolder = ResourceRoot();
    gu.LoadRandomTable();
    gu.LoadBattlePictures();
    // The battle menus live with the drawing surface: made anew (closed) with each.
    CreateGuMenus();
    // The night glows of lamps and campfires.
    LoadLightMasks();
  };
  hooks.freeSurfaceObjects = [] {
    BattleCtrl().FreeBattlePictures();
    DestroyGuMenus();
    FreeLightMasks();
  };
  // Switching the music on starts the tune of the map's music kind, which the scene keeps.
  hooks.gameSet.sceneMusicKind = []() -> std::optional<int> {
    Tqe_SceneCtrl* scene = SceneCtrl();
    if (!scene) return std::nullopt;
    scene->PlayedMusicKind = scene->MusicKind();
    return scene->PlayedMusicKind;
  };
  // The settings' friend list, listed items and chat channel read the world they were saved for.
  hooks.gameSet.onlinePlayerId = [](std::string_view name) -> std::optional<std::int32_t> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
    if (player == nullptr) return std::nullopt;
    return player->Id;
  };
  hooks.gameSet.addNoteLine = [](std::string_view text) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, 0);
  };
  hooks.gameSet.beltPackHoldsSomething = [] {
    const Tqe_Role* role = Role();
    return role != nullptr &&
           std::any_of(role->Pouch.begin(), role->Pouch.end(), [](const RolePouchSlot& slot) { return slot.ItemId != 0; });
  };
  // The settings' channel and its caption go onto the bar's channel button; channel 8 and the
  // other numbers the button has no name for keep the settings' caption.
  hooks.gameSet.setChatChannel = [](std::uint8_t channel, std::string_view caption) {
    Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr || bar->ChannelButton == nullptr) return;
    bar->ChannelButton->ChannelIndex = channel;
    bar->ChannelButton->SetCaption(caption);
  };
  hooks.gameSet.chatChannel = []() -> std::optional<std::uint8_t> {
    const Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr) return std::nullopt;
    return bar->Channel();
  };
  hooks.createEffectManager = [] {
    CreateEffectManager();
    Services().tickItemEffects = [] {
      if (TEffectManager* effects = EffectManager()) effects->Tick();
    };
  };
  hooks.stage.processWindowQueues = [] {
    if (Tqe_MenuHandler* menu = MenuHandler()) menu->ProcessQueues();
  };
  hooks.frame.paintWindows = [](platform::BackSurface& back) {
    if (Tqe_MenuHandler* menu = MenuHandler()) menu->PaintWindows();
    // The software cursor goes onto this frame's picture; the frame is cleared before the next.
    if (Tqe_Cursor* cursor = GameCursor()) cursor->DrawOverlay(back);
  };
  // The frame knows a battle by the scene's kind; special battles pace their frames.
  hooks.frame.sceneKind = [] { return WorldSceneKind(); };
  hooks.frame.assistantTick = [] { AssistantFrameStep(); };
  hooks.frame.gmMonitorTick = [](std::uint32_t now) { TickGmMonitor(now); };
  hooks.frame.isSpecialBattleOn = [] { return IsSpecialBattleOn(); };
  // The battle's layers are the scene's drawing, under the windows; its talk box goes over them.
  hooks.frame.drawBattleView = [](platform::BackSurface&) { BattleCtrl().DrawTalkBoxLayer(); };
  hooks.frame.drawBattlePanels = [](platform::BackSurface&) { BattleCtrl().DrawBattlePanels(); };
  // Without a picture the battle still plays its effects out, so attacks end and are reported.
  hooks.frame.stepBattleHidden = [] { BattleCtrl().DrawSkillEffects(); };
  ConnectSystemButtonsToGame(hooks);
  ConnectOptionsAndTopUp(hooks, platform);
  hooks.frame.drawBattleMenus = [](platform::BackSurface&) {
    if (TGU_Menu* menus = GuMenu()) menus->Draw();
  };
  hooks.frame.drawCursor = [](platform::BackSurface&) {
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->DrawCarriedIcon();
      cursor->Update();
    }
  };
  return hooks;
}

void FreeGameHooks() {
  FreeAssistantWindows();
  FreeGmWindows();
  DestroyGuMenus();
  DestroySystemButtons();
  ResetBattleCtrl();
  DestroyUiSystem();
  DestroyEffectManager();
  DestroyCachePictures();
  DestroyKFManager();
  DestroyMainRole();
  DestroyLoginMarker();
  DestroyIconWorkSurface();
  SetGameBackSurface(SurfaceView{});
}

void RegisterWorldPartMakers() {
  RegisterHousingWorldParts();
  RegisterTravelWorldParts();
  RegisterLifeSkillWorldParts();
  RegisterRoomsWorldParts();
  SetWorldPartMaker(WorldPart::ChildRoutes,
                    {[](std::uint32_t) { CreateChildRoutes(); }, [] { DestroyChildRoutes(); }});
  // The lanterns come with their message, not with the world, and go with it.
  SetWorldPartMaker(WorldPart::WishLanterns, {[](std::uint32_t) {}, [] { FreeAllWishLights(); }});
}

namespace {

// The self-practice window and the self-made arts' builder, for the message families, the battle
// entry and the window manager.
void ConnectSelfMadeArtWindows() {
  // The self-challenge's art set is the weapon class the creation battle lets the hand hold.
  RoleHookSet().selfMadeArtWeaponClass = [] { return static_cast<int>(CommandForm().SelfChallengeSet); };
  FamilyPorts& ports = Ports();
  ports.selfPracticeWindowExists = [] { return DrillWindow() != nullptr; };
  ports.resumeSelfPractice = [](std::uint8_t replenish) {
    TOds_DrillWugon& window = CreateDrillWindow();
    window.ShowSkillList(0);
    // A practice hall without practicable arts closes the window again.
    if (TOds_DrillWugon* listed = DrillWindow()) listed->ResumeAutoPractice(replenish);
  };
  ports.openSelfMadeArtBuilder = [](std::uint8_t mode, std::int32_t argument) {
    CreateSelfMadeArtBuilder(mode, argument).ShowBuilder();
  };
  ports.closeSelfPractice = [] { CloseAndFreeDrillWindow(); };
  SelfMadeArtPorts& arts = SelfMadeArtPortSet();
  arts.modeValues = [] { return &BattleCtrl().ArtMessageValues; };
  arts.builderOpen = [] { return SelfMadeArtBuilder() != nullptr; };
  arts.closeBuilder = [] { CloseSelfMadeArtBuilder(); };
  arts.hideBuilder = [] {
    TOds_MainWugon* builder = SelfMadeArtBuilder();
    if (builder == nullptr) return;
    builder->SetVisible(false);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, builder);
  };
  arts.openCombinedBuilder = [](std::uint8_t role, std::string_view partnerIds) {
    CreateSelfMadeArtBuilder(4, role).ShowBuilder(partnerIds);
  };
  arts.invitePartner = [](bool ok) {
    if (TOds_MainWugon* builder = SelfMadeArtBuilder()) builder->InviteAnswer(ok);
  };
  arts.continueAfterChallenge = [] {
    if (TOds_MainWugon* builder = SelfMadeArtBuilder()) builder->ChallengeWon();
  };
  CommandMenuPortSet().closeSelfMadeArtBuilder = [] { CloseSelfMadeArtBuilder(); };
  arts.seaBuildingOpen = [] { return SeaBuildWindow() != nullptr; };
  arts.closeSeaBuilding = [] {
    CloseSeaZoneEditor();
    CloseSeaBuildWindow();
  };
  // An effect item opens the window with its id, sent with each practice.
  ItemUsePortSet().openSelfPractice = [](std::uint16_t id) {
    TOds_DrillWugon& window = CreateDrillWindow();
    window.ExtraValue = id;
    window.ShowSkillList(0);
  };
  MenuHandlerHooks().closeSelfPractice = [] { CloseAndFreeDrillWindow(); };
  // The invitation of 181/1 keeps its player in the command menu while the yes/no window asks.
  MenuHandlerHooks().jointPracticeInviter = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr ? menu->PendingValueOf(PendingFeature::PendingPartner).value_or(0) : 0;
  };
  // The practice request carries the window's mode and value; a value closes the window.
  Services().selfPractice = []() -> std::optional<std::pair<std::uint8_t, std::uint16_t>> {
    const TOds_DrillWugon* window = DrillWindow();
    if (window == nullptr) return std::nullopt;
    return std::pair<std::uint8_t, std::uint16_t>{window->Mode, window->ExtraValue};
  };
  Services().closeSelfPractice = [] { CloseAndFreeDrillWindow(); };
  // A referral answer that names no player asks again in the same prompt: its own confirm has
  // queued it to hide, and the question that follows must find it still open.
  Services().keepTextInputOpen = [] {
    Tqe_MenuHandler* handler = MenuHandler();
    if (Tqe_TextInputForm* prompt = TextInputForm(); handler != nullptr && prompt != nullptr) handler->UnqueueHide(prompt);
  };
  // A press outside the practice cursor's use stops the practice.
  SelfPracticeInputHooks().exists = [] { return DrillWindow() != nullptr; };
  SelfPracticeInputHooks().stop = [] {
    if (TOds_DrillWugon* window = DrillWindow()) window->Stopped = 1;
  };
  // The resume decision of a broken connection reads the window and may switch its automatic
  // practice on.
  ResumeWindowLinkSet().selfPracticeWindow = []() -> std::optional<SelfPracticeWindowView> {
    const TOds_DrillWugon* window = DrillWindow();
    if (window == nullptr) return std::nullopt;
    return SelfPracticeWindowView{window->AutoReplenish != 0, window->Stopped != 0};
  };
  ResumeWindowLinkSet().switchSelfPracticeAutoOn = [] {
    if (TOds_DrillWugon* window = DrillWindow()) window->SwitchAutoReplenishOn();
  };
  // While the game room holds the practice (cursor activity 1) the scene presses the last row
  // each frame; the window's 5 s lock spaces the practices.
  SceneHookSet().drillRepeat = [] {
    const Tqe_Cursor* cursor = GameCursor();
    TOds_DrillWugon* window = DrillWindow();
    if (cursor != nullptr && cursor->ActivityMode == 1 && window != nullptr && window->Stopped == 0)
      window->PressAt(window->ClickX, window->ClickY);
  };
  // The server's answer re-arms the practice cursor: the scene's timed action presses the last row
  // again when its time is up.
  NoticePorts().practiceStarted = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->TimedActionTick = FrameClock;
      scene->TimedActionOn = 1;
    }
  };
  BattleCleanupPorts& cleanup = CleanupPorts();
  cleanup.closeDrillWindow = [] { CloseAndFreeDrillWindow(); };
  cleanup.bookBoyHired = [] { return Role() != nullptr && Role()->SelfPractice.BookBoy != 0; };
  cleanup.dismissBookBoy = [] {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendHomeCmd55(2);
    if (Tqe_Role* role = Role()) role->SelfPractice.BookBoy = 0;
  };
  BattlePortSet().closeSelfMadeArtBuilder = [] { CloseSelfMadeArtBuilder(); };
}

}  // namespace

void RegisterGameHandlers() {
  Tqe_StageCtrl::RegisterLoginAndChatHandlers();
  Tqe_StageCtrl::RegisterWorldEntryHandlers();
  ConnectNoteFormServices();
  RegisterCharacterHandlers();
  RegisterPlayerHandlers();
  RegisterOwnStateHandlers();
  RegisterOwnNoticeHandlers();
  RegisterCelebrationHandlers();
  RegisterWeddingHandlers();
  RegisterMapStateHandlers();
  RegisterCompanionHandler();
  RegisterItemHandlers();
  RegisterGeneralServerLists();
  RegisterServerListHandlers();
  CommandMenuPortSet().buildServerList = [](int kind, int code) {
    BuildServerList(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(code), {});
  };
  RegisterStorageLists();
  RegisterTextInputDialog();
  ConnectFamilyPorts();
  // The event message's lists open the shared choice list.
  EventPortSet().openChoiceList = [](int, std::uint8_t kind, std::string_view rest) { OpenChoiceList(kind, rest); };
  RegisterChoiceLists();
  ConnectResistancePage();
  ItemUsePortSet().openActionStateConfirmation = OpenBattleOptionsConfirm;
  RegisterOptionPop();
  CleanupPorts().closeOptionPop = CloseOptionPop;
  RegisterTournamentWindows();
  RegisterCrossServerWindows();
  SetMapChangeStepAction(OwnMapChangeStep::CloseTaskOptionPop, [](const OwnMapChange&) { CloseTaskOptionPopOnMapChange(); });
  StageWorld().moneyButtonClick = [](std::int32_t id, std::int32_t) { OpenMoneyButtonWindow(id); };
  ConnectEstateScene();
  ConnectHousingToEstates();
  ConnectOwnNoticeWindows();
  // The world entry checks "server.ini" unless a server hand-over brought it (the system buttons
  // are made on the same condition).
  RegisterStagePart(StagePart::WorldSystemButtons, {[](Tqe_StageCtrl&) { CheckServerIni(ProgramFiles()); }, nullptr});
  RegisterFamilyHandlers();
  // The features' rows in the families' tables: housing (187, 188, 180) and the stalls (189).
  RegisterHousingMessages();
  RegisterStallSubCodes(ResourceZoneRouter());
  // The friend, ignore and refuse lists: 190/4, 190/5 and the command menu's two pages.
  RegisterStopListen();
  // Message 190's own rows; the affection cursor's click goes to the command menu's target.
  RegisterMiscFeatureRows();
  MiscFeatureLinkSet().armAffectionTarget = [] {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->ArmAction(CursorWorldOf().CommandMenuAction(61));
  };
  // The affection's circling flight: a man starts, the second joins his ring, the pair lands.
  MiscFeatureLinkSet().showHeart = [](std::int32_t id) {
    Tqe_ManManager* men = ManManager();
    if (Tqe_Man* man = men != nullptr ? WorldManOfId(id) : nullptr) men->StartFlight(*man);
  };
  MiscFeatureLinkSet().startPairPose = [](std::int32_t a, std::int32_t b) {
    if (Tqe_ManManager* men = ManManager()) men->PairFlight(a, b);
  };
  MiscFeatureLinkSet().endPairPose = [](std::int32_t a, std::int32_t b) {
    if (Tqe_ManManager* men = ManManager()) men->LandFlight(a, b);
  };
  // The family tables are filled: the choice lists and the option pop-up add their sub-codes.
  RegisterOptionPopSubCodes(ActivityRouter());
  // The martial-art point items: their window, and its caps (50/23).
  RegisterDrillWugonSubCodes(ActivityRouter());
  // Stored-value card trading: its offers (169/105).
  RegisterMonthCardSubCodes(EventRouter());
  // Forgetting skills: the NPC service's window and its password confirmation.
  RegisterSkillDeletion();
  RegisterDeleteRoleForm();
  // The small notices: 94, 117, 120, 140, 141 and 255.
  RegisterSmallReplyHandlers();
  // The flower effect (158), the jail's messages (175) and the jail list window.
  RegisterJailHandlers();
  JailPortSet().startFightWithChosen = [] { commands::StartCaptureBattle(CommandForm()); };
  // The mercenary window for the NPC services, the command and the 183 list.
  RegisterMercenaryForm();
  StudyItemPortSet().openPointWindow = OpenDrillWugon;
  RegisterChoiceListSubCodes(EventRouter(), ActivityRouter());
  ConnectBattleLayer();
  // The command bar's item list names its items from the item table; an unknown item is blank.
  BattlePortSet().itemName = [](std::uint16_t item) {
    return ItemIndexOf(item) == 0 ? std::string() : std::string(ItemRecord(item).name.View());
  };
  // The battle talk's own speaker shows the head picture the talk window shows.
  BattlePortSet().drawOwnFace = [](std::int32_t x, std::int32_t y) {
    if (const std::int32_t face = OwnPortraitPicture(); face >= 0) DrawMenuPicture(face, x, y, false);
  };
  ConnectHallToBattle();
  ConnectHallDrawingToBattle();
  ConnectBattlegroundToBattle();
  ConnectBattlegroundToWorld();
  RegisterSceneEventHandlers();
  RegisterServiceMessageHandler();
  RegisterStrongboxRows();
  RegisterStorageBoxSubCodes(EventRouter());
  ConnectRoleToBuiltParts();
  ConnectCursorToWorld();
  ConnectMouseWindows();
  ConnectHotKeysToWorld();
  ConnectPopupPresses();
  RegisterGameMasterHandlers();
  ConnectBattleMenus();
  ConnectSelfMadeArtWindows();
  ConnectMiniGames();
  ConnectStallsToWorld();
  ConnectHotKeyItemUse();
  ConnectShop();
  ConnectRoomsToWorld();
  ConnectEconomyFeature();
  ConnectSeaFeature();
  RegisterCommandMenuCommands();
  RegisterCastrateInfo();
  // The chat line pop-up's duel of a party leader invites its sender by name.
  NoteFormServices().inviteToDuelByName = [](std::string_view name) { commands::InviteDuelByName(true, name); };
  ConnectLottery();
  ConnectPrizes();
  ConnectWeddingWindows();
  // The command menu's "send invitations", once its invitation check passed.
  CommandWorldPortSet().openSendInvitation = OpenSendInvitation;
  // The expel window's member list comes back as the shared choice list, once.
  WeddingPortSet().choiceListWaiting = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr && scene->ExpelListRequested != 0;
  };
  WeddingPortSet().endChoiceListWait = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->ExpelListRequested = 0;
  };
  WeddingPortSet().openOrgNews = [](std::string_view news) {
    const Tqe_Role* role = Role();
    const Tqe_OrgManager* orgs = OrgManager();
    const Tqe_Organization* own = role != nullptr && orgs != nullptr ? orgs->OrgAt(orgs->IndexOfId(role->GetOrgId())) : nullptr;
    OpenOrgsNews(news, own != nullptr ? std::string_view(own->Name) : std::string_view());
  };
  WeddingPortSet().orgMemberList = ShowOrgGrades;
  ConnectMentorshipWindows();
  ConnectAssistant();
  ConnectGameRoom();
  ConnectSects();
  ConnectChildren();
  ConnectPlacedObjects();
  ConnectItemServices();
  ConnectTravel();
  ConnectEventWindows();
  ConnectNpcServices();
  ConnectCompanions();
  ConnectFestiveWindows();
  ConnectPets();
  ConnectOwnCharacterPorts();
  ConnectStudyAndWorldMap();
  ConnectHallTalk();
  ConnectAlchemyFurnace();
  ConnectLightStage();
  ConnectChatTargets();
  ConnectEconomyPeripheryWindows();
}

void ConnectHallToBattle() {
  BattlePorts& ports = BattlePortSet();
  // The fortress battles take the hall's current table: its counted records, by index.
  ports.hallObjects = [] {
    std::vector<HallObjectRecord> out;
    const TVex_KDraw* hall = HallMap();
    if (!hall) return out;
    const int count = std::min(hall->Buildings.Count(0), TVex_KBuildingNPC::kRecords);
    for (int i = 0; i < count; ++i) {
      const TVex_KBuildingNPC::Record& r = hall->Buildings.At(0, i);
      HallObjectRecord o;
      o.Kind = r.TypeCode;
      o.Code = r.Part;
      // The hall's cell (x, y) is the battle's cell (row x, column y) (hall_battle_link.cpp).
      o.Row = r.X;
      o.Col = r.Y;
      o.State = r.State;
      o.Rows = r.Width;
      o.Cols = r.Depth;
      out.push_back(o);
    }
    return out;
  };
  ports.listObjectsAt = [](int row, int col) {
    const TVex_KDraw* hall = HallMap();
    return hall ? hall->ListObjectsAt(col, row) : std::vector<int>{};
  };
  ports.setObjectState = [](int index, std::uint8_t state) {
    if (TVex_KDraw* hall = HallMap()) hall->Buildings.SetObjectState(index, state);
  };
  ports.restoreHallLayer = [](int floor) {
    if (TVex_KDraw* hall = HallMap(); hall != nullptr && floor >= 0 && floor < TVex_KBuildingNPC::kFloors)
      hall->Buildings.RestoreLayer(floor);
  };
  // The hall asks which siege battle runs on which hall map.
  HallBattleLinks& hall = HallBattleLinkSet();
  hall.battleRunning = [] { return BattleState() != nullptr; };
  // The weather follows the map on scene changes, portals and picture-scene loads.
  SceneHookSet().updateSceneWeather = ChangeSceneWeather;
  SceneEffectPortSet().portalWeather = ChangeSceneWeather;
  SceneMapHookSet().loadWeather = [] {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Role* role = Role();
    if (men && men->OwnMan) LoadSceneWeather(men->OwnMan->MapId, role && role->CompareItemCount(60547, 0, 1));
  };
  // A scene's fight request stays pending while its battle runs, however long the wait.
  SceneHookSet().battleRunning = [] { return BattleState() != nullptr; };
  // Back from a battle the own man, when on the map with a horse, calls it to mount again.
  SceneHookSet().remountHorse = [] {
    const Tqe_ManManager* men = ManManager();
    Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
    if (own != nullptr && own->Horse != nullptr && men->IndexOfId(own->Id) >= 0) own->Horse->RequestMount();
  };
  // The zones' holders are the headquarters' owners of message 157/6 (slot 9 the sea base).
  SceneHookSet().zoneHolder = [](std::int32_t slot) -> std::uint16_t {
    const Tqe_OrgManager* orgs = OrgManager();
    if (orgs == nullptr || slot < 1 || slot > static_cast<std::int32_t>(orgs->PlaceOwners.size())) return 0;
    return orgs->PlaceOwners[static_cast<std::size_t>(slot - 1)];
  };
  SceneHookSet().ownOrganisation = []() -> std::uint16_t {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Player* player = men != nullptr && men->OwnMan != nullptr ? men->OwnMan->Player() : nullptr;
    return player != nullptr ? player->OrgId : 0;
  };
  hall.battleKind = []() -> int { return BattleState() != nullptr ? BattleState()->BattleKind : 0; };
  hall.siegeMap = []() -> std::int32_t {
    const TGU_Fight* f = BattleState();
    if (f == nullptr) return 0;
    const int kind = f->BattleKind;
    const bool siege = kind == 11 || kind == 13 || kind == 15 || (kind == 12 && f->BattleArg >= 9601 && f->BattleArg <= 9603);
    return siege ? f->BattleArg : 0;
  };
}

void ConnectRoleToBuiltParts() {
  RoleHookSet().openChoiceList = [](std::uint8_t kind, std::string_view data) { OpenChoiceList(kind, data); };
  TheNpcHooks().openChoiceList = [](std::uint8_t kind) { OpenChoiceList(kind, {}); };
  RoleHookSet().autoUseRestoreItems = [] {
    if (Tqe_Role* role = Role()) role->AutoUseRestoreItems();
  };
  RoleHookSet().sendUseForce = [](int kind, std::int32_t targetId) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender())
      stage->MsgSender()->SendUseForce(kind, static_cast<std::uint32_t>(targetId));
  };
  RoleHookSet().characterUnderMouse = []() -> std::optional<std::int32_t> {
    const Tqe_MenuHandler* menu = MenuHandler();
    const auto* man = menu ? dynamic_cast<const Tqe_Man*>(menu->Hit) : nullptr;
    if (!man) return std::nullopt;
    // A fighting man is no target: his id for actions is -1.
    return man->NonFightingId();
  };
  // A fifth-list item's expiry notice: its display kind (1 notice line, 2 chat line) at offset
  // 177 of the item record and its text, up to the first zero byte, at offset 65.
  RoleHookSet().itemExpiry = [](std::uint16_t id) -> std::optional<std::pair<int, Bytes>> {
    const ItemData& record = ItemRecord(id);
    const auto* text = reinterpret_cast<const char*>(record.notRead65);
    const std::size_t length = std::find(text, text + sizeof(record.notRead65), '\0') - text;
    if (length == 0 || (record.notRead177 != 1 && record.notRead177 != 2)) return std::nullopt;
    return std::pair<int, Bytes>{record.notRead177, Bytes(text, length)};
  };
  // A kind-4 system text that carries an amount spoils the food and the fifth list's items.
  Services().ownTakesValues = [](std::int32_t spoiled, std::int32_t) {
    if (Tqe_Role* role = Role(); role != nullptr && spoiled > 0) role->SpoilItems(spoiled);
  };
  CleanupPorts().closeTextInputForm = [] {
    if (TOds_TextInputForm* dialog = TextInputDialog()) dialog->CloseDialog();
  };
  // The message families ask the scene, the map's men and the own role.
  FamilyPorts& families = Ports();
  families.showPointExchangeList = [] { commands::ShowPointExchangeList(); };
  families.finishSceneEffect = [] {
    if (const auto& finish = Services().finishSceneEffect) finish();
  };
  families.sceneEffectRunning = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr && scene->EffectRunning != 0;
  };
  families.canWalkToMan = [](std::int32_t id) {
    const Tqe_ManManager* men = ManManager();
    return men == nullptr || men->CanWalkToMan(id);
  };
  families.continueAutoWork = [](int mode) {
    if (Tqe_Role* role = Role()) role->ContinueAutoWork(mode != 0);
  };
  // The running battle's countdown notice and its special-item flag (the escort robbery that
  // the escort token item then counts for); outside a battle nothing happens.
  families.startBattleCountdown = [](std::uint8_t kind, std::uint32_t seconds) {
    if (TGU_Fight* fight = BattleState(); fight != nullptr && fight->JumpTexts)
      fight->JumpTexts->SetNotice(kind, static_cast<std::int32_t>(std::min<std::uint32_t>(seconds, INT32_MAX)));
  };
  families.setBattleSpecialItemFlag = MarkBattleNoFlee;
}

}  // namespace xv::app
