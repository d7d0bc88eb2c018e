// The ports of the own character and of the battle entry that the game wiring fills with the
// parts already built.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "client/msg_sender.h"
#include "client/prl_files.h"
#include "platform/game_path.h"
#include "resources/qe_plain_pic.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/resume_activity.h"
#include "client/server_message_table.h"
#include "messages/family_common.h"
#include "messages/horse_shark_message.h"
#include "messages/misc_feature_message.h"
#include "messages/service_message.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/placed_objects/scene_overlays.h"
#include "features/rooms/vex_com_choose.h"
#include "features/rooms/vex_work.h"
#include "features/travel/ods_cart_manager.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/ny_pet.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "features/housing/hall_draw.h"
#include "windows/ods_npc_talk.h"
#include "windows/option_dialogs.h"
#include "windows/rov_show_map.h"
#include "features/economy/back_handle.h"
#include "features/economy/escort.h"
#include "features/economy/mir_important_mes.h"
#include "features/economy/orb_map_form.h"
#include "features/housing/hall_editor.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "features/life_skills/ods_main_wugon.h"
#include "messages/life_skill_zone.h"
#include "messages/wedding_messages.h"
#include "world/mir_high_level_skill.h"
#include "features/weddings/ods_invitations.h"
#include "world/characters/role/role_tool_cursor.h"
#include "features/stalls/stall_objects.h"
#include "features/stalls/stall_windows.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"
#include "features/housing/housing_world.h"
#include "fixture_writers/housing_records.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "battle/gu.h"
#include "battle/gu_menu.h"
#include "battle/gu_fight.h"
#include "battle/k_time.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/family_ports.h"
#include "screens/command_menu_tables.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "world/martial/effect_player.h"
#include "screens/qe_note_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "screens/qe_sys_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/input_dispatch.h"
#include "ui/vex_editor.h"
#include "ui/window_registry.h"
#include "ui/shared_windows.h"
#include "features/commands/command_world.h"
#include "features/economy/mail.h"
#include "features/economy/mail_editor.h"
#include "features/economy/player_trade.h"
#include "features/event_windows/rov_pop5.h"
#include "features/rooms/vex_com_choose.h"
#include "features/shop/vex_store_form.h"
#include "windows/server_list.h"
#include "windows/item_use.h"
#include "windows/item_use_direct.h"
#include "windows/item_use_services.h"
#include "windows/item_use_study.h"
#include "windows/hot_key_use.h"
#include "windows/ods_study_wugon.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_treasure.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/npc_services/npc_services.h"
#include "screens/control_bar_widgets.h"
#include "ui/item_info_port.h"
#include "world/characters/qe_player.h"
#include "core/item_link.h"
#include "core/qe_util.h"
#include "windows/qe_item_form.h"
#include "windows/qe_info_form.h"
#include "windows/qe_info_form2.h"
#include "windows/qe_wugon_form.h"
#include "support/client/sent_records.h"
#include "windows/ny_mercenary_form.h"
#include "world/characters/qe_car.h"
#include "windows/qe_sys_form.h"
#include "messages/mini_game_ports.h"
#include "windows/vex_map_form.h"
#include "wired_game.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_horse.h"
#include "world/tilemap/vex_com.h"
#include "world/martial/skill_move_timing.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/characters/qe_npc.h"
#include "ui/game_hot_keys.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/martial/lf_kf_manager.h"
#include "features/commands/command_world.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/event_windows/role_play_choice.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/holy_beast_rows.h"
#include "messages/stage_operations.h"
#include "ui/window_registry.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

// The own map change (message 8) to a map, at (300, 200) facing 2.
void ChangeOwnMap(std::uint16_t map) {
  const Bytes body{static_cast<char>(map & 0xFF), static_cast<char>(map >> 8), '\x2c', '\x01', '\xc8', '\x00', '\x02'};
  StageCtrl()->DispatchServerMessage(8, body);
}

// Entering the stall market takes the own stall down: the open flag, the alchemy furnace with
// the cursor's kind and target mode; another map leaves them.
// The world's set-up makes the refreshable storage; a battle's start closes it when it is open.
TEST(GameWiring, TheWorldMakesTheRefreshableStorageAndABattleClosesIt) {
  WiredGame game(fixture::RecordStage::World);
  TLF_BackHandle* storage = ExistingBackHandle();
  ASSERT_NE(storage, nullptr);
  storage->Open();
  ASSERT_EQ(MenuHandler()->ModalWindow, storage->Window.get());
  BattleCtrl().CloseWindowsForBattle();
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(storage->Window->Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

// The battle menus are made with the battle pictures at each surface initialisation and freed
// after them at each finalisation, so a menu open when the surfaces go is closed when they return.
TEST(GameWiring, TheBattleMenusLiveWithTheDrawingSurface) {
  WiredGame game(fixture::RecordStage::Login);
  FormHooks& hooks = game.Hooks();
  hooks.createSurfaceObjects(SurfaceBudgets{});
  ASSERT_NE(GuMenu(), nullptr);
  ASSERT_NE(GuHandle(), nullptr);
  GuMenu()->Talk.Shown = 1;
  hooks.freeSurfaceObjects();
  EXPECT_EQ(GuMenu(), nullptr);
  EXPECT_EQ(GuHandle(), nullptr);
  hooks.createSurfaceObjects(SurfaceBudgets{});
  ASSERT_NE(GuMenu(), nullptr);
  EXPECT_EQ(GuMenu()->Talk.Shown, 0);
  hooks.freeSurfaceObjects();
}

// The server's combined-art message (182/7, kind 2, won) opens the builder's fourth mode with
// both sides' ids, which its reference choice then sends to the other side.
TEST(GameWiring, TheCombinedArtBuilderTakesBothSidesIdsFromTheServer) {
  WiredGame game(fixture::RecordStage::World);
  const std::uint32_t own = game.Ctrl().OwnId, partner = 0x01020304;
  Bytes body = Bytes("\x07\x02\x01", 3) + PackDWord(own) + PackDWord(partner);
  game.Ctrl().HandleReceivedRecord(182, body);
  TOds_MainWugon* builder = SelfMadeArtBuilder();
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->Mode, 4);
  EXPECT_EQ(builder->Argument, 1);
  EXPECT_EQ(builder->SideIds, (std::array<std::uint32_t, 2>{own, partner}));
  CloseSelfMadeArtBuilder();
}

// The region map follows the positions the server reports (149): a shorter report leaves no mark
// of the positions it no longer holds.
TEST(GameWiring, TheRegionMapDropsTheMarksOfPositionsNoLongerReported) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(MapForm(), nullptr);
  TOrb_MapForm& region = EnsureOrbMapForm();
  region.OwnRegion = 1;
  const auto report = [](int positions) {
    Bytes body;
    for (int i = 0; i < positions; ++i) body += Bytes("\x32\x05\x00\x00\x00\x00", 6);  // map 1330, (0, 0)
    StageCtrl()->HandleReceivedRecord(149, body);
  };
  report(3);
  EXPECT_EQ(region.ReportedMarks[2], (RegionPoint{1322, 258}));
  report(1);
  EXPECT_EQ(region.ReportedMarks[0], (RegionPoint{1322, 258}));
  EXPECT_EQ(region.ReportedMarks[2], (RegionPoint{0, 0}));
}

// The inventory button waits while an escort consignment holds the command menu's inventory flag.
TEST(GameWiring, TheInventoryButtonWaitsForAConsignmentToEnd) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(InventoryPortSet().escortJobRuns);
  EXPECT_FALSE(InventoryPortSet().escortJobRuns());
  RunEscortService(4);
  EXPECT_TRUE(InventoryPortSet().escortJobRuns());
  CloseEscort();
  EXPECT_FALSE(InventoryPortSet().escortJobRuns());
}

TEST(GameWiring, EnteringTheStallMarketClosesTheFurnaceAndTheOwnStall) {
  WiredGame game(fixture::RecordStage::World);
  const std::uint16_t plainMap = ManManager()->OwnMan->MapId;
  ASSERT_NE(plainMap, 66);
  for (const auto& [map, closes] : {std::pair<std::uint16_t, bool>{plainMap, false}, {66, true}}) {
    SCOPED_TRACE(map);
    EnsureGoldStoveForm().ShowModal();
    ControlForm()->OwnStallOpen = 1;
    GameCursor()->SetKind(5);
    GameCursor()->SetTargetMode(true);
    ChangeOwnMap(map);
    EXPECT_EQ(GoldStoveForm() == nullptr, closes);
    EXPECT_EQ(ControlForm()->OwnStallOpen, closes ? 0 : 1);
    EXPECT_EQ(GameCursor()->Kind == 0 && !GameCursor()->TargetMode, closes);
  }
  CloseGoldStoveForm();
}

// A work running when the map changes stops on the client only: its kind and timer are cleared,
// no end request goes to the server.
TEST(GameWiring, AMapChangeStopsTheRunningWorkWithoutAnEndRequest) {
  WiredGame game(fixture::RecordStage::World);
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  ASSERT_NE(skills, nullptr);
  skills->WorkKind = 1;
  skills->WorkTarget = 42;
  skills->WorkState = 0;
  SceneCtrl()->TimedActionOn = 1;
  SceneCtrl()->TimedActionTick = 1234;
  TakeSent(game.Ctrl().Commute());
  ChangeOwnMap(ManManager()->OwnMan->MapId);
  for (const Bytes& record : TakeSent(game.Ctrl().Commute())) EXPECT_NE(record.substr(0, 2), Bytes("\xA0\x04", 2));
  EXPECT_EQ(skills->WorkKind, 0);
  EXPECT_EQ(skills->WorkState, 1);
  EXPECT_EQ(SceneCtrl()->TimedActionOn, 0);
  EXPECT_EQ(SceneCtrl()->TimedActionTick, 0u);
}

// The sect contests' sign-up flag that opens the contest battles and NPCs is the faction table's
// tournament flag, which the list message 47 sub-code 6 sets (1) and clears (2).
TEST(GameWiring, TheSectContestsFollowTheFactionTablesTournamentFlag) {
  WiredGame game(fixture::RecordStage::World);
  const SceneEffectPorts& ports = SceneEffectPortSet();
  ASSERT_TRUE(ports.contestSignUp);
  for (const auto& [state, running] : {std::pair<char, bool>{1, true}, {3, true}, {2, false}, {0, false}}) {
    StageCtrl()->DispatchServerMessage(47, Bytes{'\x06', state});
    EXPECT_EQ(ports.contestSignUp(), running) << int{state};
  }
}

// The headquarters owners of the points reply (157/6) are the organisation table's place owners.
TEST(GameWiring, TheHeadquartersOwnersReachTheGuildPlaces) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_OrgManager& orgs = *OrgManager();
  orgs.PlaceOwners.fill(7);
  StageCtrl()->DispatchServerMessage(157, Bytes("\x06\x02\x0b\x00\x0c\x00", 6));
  EXPECT_EQ(orgs.PlaceOwners, (std::array<std::uint16_t, 9>{11, 12, 7, 7, 7, 7, 7, 7, 7}));
}

TEST(GameWiring, TheOwnMapChangeMakesTheBattlegroundScreenAndFreesItOffTheBattlegrounds) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(ManManager()->OwnMan, nullptr);
  const std::uint16_t plainMap = ManManager()->OwnMan->MapId;
  ResetBattlefieldData();
  HeroEntry(4).AttackReach = 6;
  Tmir_ImportantMes* ticker = ImportantMes();
  Tqe_ChannelPop* channels = ChannelPopWindow();
  ASSERT_NE(ticker, nullptr);
  ASSERT_NE(channels, nullptr);
  ChangeOwnMap(17011);
  MenuHandler()->ProcessQueues();
  Trov_Warkind_19_Form* panel = BattlegroundPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Visible);
  EXPECT_FALSE(ticker->Visible) << "the announcements wait off the battlegrounds";
  EXPECT_EQ(channels->Left, 510) << "the channel list opens beside the screen's chat line";
  BattlefieldPlayerRecord(3).PlayerId = 77;
  panel->CommandMode = 1;

  // Another battleground map keeps the screen and the roster as they are.
  ChangeOwnMap(17128);
  EXPECT_EQ(BattlegroundPanel(), panel);
  EXPECT_EQ(panel->CommandMode, 1);
  EXPECT_EQ(FindBattlefieldPlayer(77), 3);

  // Off the battlegrounds the roster is cleared and the screen freed; the hero table stays.
  ChangeOwnMap(plainMap);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(BattlegroundPanel(), nullptr);
  EXPECT_EQ(FindBattlefieldPlayer(77), 0);
  EXPECT_TRUE(ticker->Visible);
  EXPECT_EQ(channels->Left, 160);
  EXPECT_EQ(HeroEntry(4).AttackReach, 6);
  ChangeOwnMap(plainMap);
  EXPECT_EQ(BattlegroundPanel(), nullptr) << "leaving again without a screen";
  ResetBattlefieldData();
}

TEST(GameWiring, TheHealingForceIsSentAndTheBattleEntryClosesTheTextDialog) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(game.Ctrl().MsgSender(), nullptr);
  game.Ctrl().Commute().ClearSendQueues();
  ASSERT_TRUE(RoleHookSet().sendUseForce);
  RoleHookSet().sendUseForce(7, 5005);
  const auto& sent = game.Ctrl().Commute().NormalQueue();
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& message = sent.front();
  ASSERT_EQ(message.size(), 10u);  // code, kind, serial, target
  EXPECT_EQ(message[1], 7);
  EXPECT_EQ(Bytes(message.substr(6)), Bytes("\x8D\x13\0\0", 4));
  EXPECT_TRUE(RoleHookSet().autoUseRestoreItems);
  // The healing force's target: the character under the mouse, none over anything else.
  ASSERT_TRUE(RoleHookSet().characterUnderMouse);
  ASSERT_NE(ManManager()->OwnMan, nullptr);
  MenuHandler()->Hit = ManManager()->OwnMan;
  EXPECT_EQ(RoleHookSet().characterUnderMouse(), std::optional<std::int32_t>(ManManager()->OwnMan->Id));
  ManManager()->OwnMan->StatusKind = 2;
  EXPECT_EQ(RoleHookSet().characterUnderMouse(), std::optional<std::int32_t>(-1)) << "a fighting man is no target";
  ManManager()->OwnMan->StatusKind = 0;
  MenuHandler()->Hit = nullptr;
  EXPECT_EQ(RoleHookSet().characterUnderMouse(), std::nullopt);

  ASSERT_NE(OpenTextInputDialog(0), nullptr);
  ASSERT_TRUE(CleanupPorts().closeTextInputForm);
  CleanupPorts().closeTextInputForm();
  EXPECT_EQ(TextInputDialog(), nullptr);
  CleanupPorts().closeTextInputForm();  // none open: nothing to do
}

// The martial-arts window lives with the world stage and is rebuilt from the own character by
// the battle entry and by the server's art-slot answer; its choices leave through the builder.
TEST(GameWiring, TheMartialArtsWindowFollowsTheBattleEntryAndTheArtSlots) {
  WiredGame game(fixture::RecordStage::World);
  // The sample character's fist and sword arts, each of one group.
  SetKFManager(std::make_unique<TLF_KFManager>(
      ParseKFNames(KFNameFileBytes({{1027, "fist"}, {1206, "sword"}})), std::vector<KFLearnRecord>{},
      *ParseKFAttributes(KFAttrFileBytes({{.art = 1027, .categories = {12, 0, 0}}, {.art = 1206, .categories = {3, 0, 0}}}))));
  Tqe_WugonForm* form = WugonForm();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->Visible);
  ASSERT_TRUE(BattlePortSet().refreshArtsWindow);
  BattlePortSet().refreshArtsWindow();
  ASSERT_EQ(form->TabCount, 2);
  EXPECT_EQ(form->EquippedPositions[1], 1);  // the fist art in slot 11
  // Ctrl+F(n + 1) in battle takes entry n of the wielded weapon's group as the window lists it.
  const BattlePorts& battle = BattlePortSet();
  ASSERT_TRUE(battle.wugonHotKey);
  EXPECT_EQ(battle.wugonHotKey(form->TabGroups[0], 0), 1206) << "the sword group";
  EXPECT_EQ(battle.wugonHotKey(form->TabGroups[1], 0), 1027) << "the bare-hand group";
  EXPECT_EQ(battle.wugonHotKey(form->TabGroups[1], 1), 0) << "no second art";
  EXPECT_EQ(battle.wugonHotKey(16, 0), 0);
  game.Ctrl().Commute().ClearSendQueues();
  form->OnTabClick(0);
  form->OnArtClick(0);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{Bytes("\x61\x02\xB6\x04", 4)});
  game.Ctrl().DispatchServerMessage(110, Bytes("\x0B\x00\x00", 3));  // slot 11 emptied
  EXPECT_EQ(form->EquippedPositions[1], 0);
}

// A double click on the own mercenary opens the mercenary window on it and asks for the stored
// list; without a following mercenary the player is told so and nothing is asked.
TEST(GameWiring, TheOwnMercenaryOpensTheMercenaryWindowOnItAndAsksForTheList) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role& role = *Role();
  Tqe_Car follower(*ManManager()->OwnMan, 43001);
  game.Ctrl().Commute().ClearSendQueues();
  follower.OpenMercenaryWindow();
  EXPECT_TRUE(TakeSent(game.Ctrl().Commute()).empty());
  role.Mercenaries.Slots[1] = {.Name = Bytes("Guard"), .Id = 43002, .Level = 12, .Exp = 340, .Qi = 50, .MaxQi = 80, .Mode = 2, .InUse = 1};
  role.Mercenaries.CurrentSlot = 2;
  follower.OpenMercenaryWindow();
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{Bytes("\x97\x1A", 2)});
  const Tny_MercenaryForm* form = MercenaryForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(form->Mode, 0);
  ASSERT_EQ(form->Entries.size(), 1u);
  EXPECT_EQ(form->Entries[0].Id, 43002);
  EXPECT_EQ(form->Entries[0].Level, 12);
  EXPECT_EQ(form->Entries[0].Mode, 2);
}

TEST(GameWiring, TheInventoryReachesTheChatInputTheOwnRideAndTheCommandMenu) {
  WiredGame game(fixture::RecordStage::World);
  const InventoryPorts& ports = InventoryPortSet();
  ASSERT_TRUE(ports.chatTakesItemLink && ports.insertChatLink && ports.riding && ports.hideOtherOwnWindows);
  Tqe_ControlForm* bar = ControlForm();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->ChatInput, nullptr);
  EXPECT_TRUE(ports.chatTakesItemLink());
  ports.insertChatLink(std::string_view("\0\x11\x2B\x05\x00\x03", 6));
  EXPECT_EQ(bar->ChatInput->LinkCount, 1);
  bar->EventRemaining = 3;
  ASSERT_TRUE(ItemUsePortSet().eventCounter);
  EXPECT_EQ(ItemUsePortSet().eventCounter(), 3);
  bar->EventRemaining = 0;
  ASSERT_NE(ManManager()->OwnMan, nullptr);
  ManManager()->OwnMan->Riding = 1;
  EXPECT_TRUE(ports.riding());
  ManManager()->OwnMan->Riding = 0;
  EXPECT_FALSE(ports.riding());
  // The own child follows while it is on no errand: the inventory keeps items from changing hands.
  ASSERT_TRUE(ports.childFollows);
  EXPECT_FALSE(ports.childFollows());
  TOds_ChildManager& children = *ChildManager();
  TOds_ChildMan* child = children.ChildAt(children.AddChild(ManManager()->OwnMan->Id + 30000000));
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(children.OwnChild, child);
  EXPECT_TRUE(ports.childFollows());
  child->Activity = 4;
  EXPECT_FALSE(ports.childFollows()) << "at work";
  // On the home maps of the 21xxx and 22xxx series children and pets are drawn small.
  ASSERT_TRUE(TheChildHooks().smallFigures && ThePetHooks().smallFigures);
  const std::uint16_t map = SceneCtrl()->MapId;
  for (const auto& [on, small] : {std::pair<std::uint16_t, bool>{20999, false}, {21000, true}, {22999, true}, {23000, false}}) {
    SceneCtrl()->MapId = on;
    EXPECT_EQ(TheChildHooks().smallFigures(), small) << on;
    EXPECT_EQ(ThePetHooks().smallFigures(), small) << on;
  }
  SceneCtrl()->MapId = map;
  Tqe_CommandForm& menu = CommandForm();
  MenuHandler()->HideQueue.clear();
  ports.hideOtherOwnWindows();
  // Every other window of the system buttons goes, in the buttons' order.
  EXPECT_EQ(MenuHandler()->HideQueue,
            (std::vector<Tqe_GrBasic*>{WugonForm(), InfoForm(), InfoForm2(), &menu, SysForm()}));
  MenuHandler()->HideQueue.clear();
}

// The option dialog's "讯息开关" (83) switches the message window's system lines, its "武功光影"
// (71) the martial arts' effect pictures; both are on by default.
TEST(GameWiring, TheMessageAndArtEffectSwitchesOfTheOptionDialogReachTheirReaders) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(NoteFormServices().systemMessagesOn && EffectPlayerLinkSet().effectsShown);
  EXPECT_TRUE(NoteFormServices().systemMessagesOn()) << "without settings: on";
  if (GameSet() == nullptr) CreateGameSet();
  GameSet()->SetDefaults();
  EXPECT_TRUE(NoteFormServices().systemMessagesOn());
  EXPECT_TRUE(EffectPlayerLinkSet().effectsShown());
  GameSet()->Options[83] = 0;
  EXPECT_FALSE(NoteFormServices().systemMessagesOn());
  EXPECT_TRUE(EffectPlayerLinkSet().effectsShown());
  GameSet()->Options[71] = 0;
  EXPECT_FALSE(EffectPlayerLinkSet().effectsShown());
  DestroyGameSet();
}

// The settings written at shutdown are the own character's, and they keep the system buttons'
// collapsed column for the next start.
TEST(GameWiring, TheSettingsKeepTheOwnCharactersCollapsedSystemButtons) {
  WiredGame game(fixture::RecordStage::World);
  FormHooks& hooks = game.Hooks();
  ASSERT_TRUE(hooks.frame.ownCharacterId);
  const std::optional<std::int32_t> own = hooks.frame.ownCharacterId();
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(*own, static_cast<std::int32_t>(WiredSampleCharacter().id));
  ASSERT_NE(SystemButton(5), nullptr);
  ASSERT_NE(SysForm(), nullptr);
  EXPECT_TRUE(SystemButton(5)->Visible);
  EXPECT_FALSE(SysForm()->Visible);

  platform::GameFiles files(game.Folder().path());
  SetPrlRootForTests(&files);
  DestroyGameSet();
  CreateGameSet(hooks.gameSet);
  ToggleSystemButtons();
  ASSERT_TRUE(GameSet()->SaveSettings(*own));
  ToggleSystemButtons();
  EXPECT_EQ(SystemButtonsCollapsedByte(), 0);
  DestroyGameSet();
  FrameClock += 1000;
  CreateGameSet(hooks.gameSet).LoadSettings(*own);
  for (int n = 0; n < Tqe_SysButton::kButtons; ++n) {
    EXPECT_EQ(SystemButton(n)->Collapsed, 1);
    EXPECT_EQ(SystemButton(n)->ToggleTick, FrameClock);
  }
  SetPrlRootForTests(nullptr);

  // The battle presses a button through the wiring; its leaving queues them shown.
  BattlePortSet().clickSystemButton(4);
  MenuHandler()->ProcessQueues();
  EXPECT_TRUE(SysForm()->Visible);
  BattlePortSet().showSystemButtons();
  EXPECT_EQ(MenuHandler()->ShowQueue.size(), 6u);
}

// Every cell of the command menu, the debug cells too, leads to an action in the wired game, but
// the emote the menu keeps without one (4023): no cell's press ends in the log alone.
TEST(GameWiring, EveryCommandMenuCellHasItsAction) {
  WiredGame game(fixture::RecordStage::World);
  std::vector<std::int32_t> missing;
  for (int tab = 1; tab <= kCommandTabs; ++tab) {
    for (int index = 0; index < CommandTabOf(tab).debugCells; ++index) {
      const std::optional<std::int32_t> command = TranslateMenuNumber(CommandDragNumberOf(tab, index, true));
      if (!command) continue;
      const std::int32_t number = *command == 1324 ? 3003 : *command;
      if (FindCommandAction(number) == nullptr) missing.push_back(number);
    }
  }
  EXPECT_EQ(missing, (std::vector<std::int32_t>{4023}));
}

// The world entered again after a server transfer makes neither the maze map nor the
// important-message ticker: the maze map of the world left is gone, its ticker stays on.
TEST(GameWiring, TheWorldEnteredAgainAfterATransferKeepsItsTicker) {
  WiredGame game(fixture::RecordStage::World);
  Tmir_ImportantMes* ticker = ImportantMes();
  ASSERT_NE(ticker, nullptr);
  ASSERT_NE(MazeMap(), nullptr);
  game.Ctrl().Commute().TransferMode = true;
  game.Ctrl().NextStage = kStageWorld;
  game.Ctrl().LeaveStage();
  EXPECT_EQ(game.Ctrl().Stage(), kStageWorld);
  EXPECT_EQ(ImportantMes(), ticker);
  EXPECT_GE(MenuHandler()->Windows.IndexOf(ticker), 0);
  EXPECT_EQ(MazeMap(), nullptr);
  game.Ctrl().Commute().TransferMode = false;
}

// The top-up money button opens the dialog with the focus on its first picture button; a second
// click while the dialog is shown leaves it as the player has it.
TEST(GameWiring, TheTopUpMoneyButtonLeavesAShownDialogAlone) {
  WiredGame game(fixture::RecordStage::World);
  OpenMoneyButtonWindow(1);
  Tqe_GrBasic* dialog = WindowInstance(RegisteredWindow::MonthCard);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Visible);
  Tqe_GrBasic* first = MenuHandler()->Focus;
  EXPECT_NE(first, nullptr);
  MenuHandler()->SetFocusControl(dialog);
  OpenMoneyButtonWindow(1);
  EXPECT_EQ(MenuHandler()->Focus, dialog) << "the shown dialog keeps the focus it had";
  dialog->SetVisible(false);
  OpenMoneyButtonWindow(1);
  EXPECT_TRUE(dialog->Visible);
  EXPECT_EQ(MenuHandler()->Focus, first);
}

// Every code that the dispatch table hands to a handler finds one in the wired game: none is
// dropped for want of it.
TEST(GameWiring, EveryCodeTheDispatcherHandsOnHasItsHandler) {
  WiredGame game(fixture::RecordStage::Login);
  std::vector<int> missing;
  for (int code = 0; code < 256; ++code) {
    const HandlerForm form = RouteOf(static_cast<std::uint8_t>(code)).form;
    const bool handed = form == HandlerForm::Body || form == HandlerForm::CodeAndBody;
    if (handed && !HasServerMessageHandler(static_cast<std::uint8_t>(code))) missing.push_back(code);
  }
  EXPECT_EQ(missing, std::vector<int>{});
}

// The families 185, 190 and 172 route by their sub-code: in the wired game each sub-code a
// handler takes has its row, and the sub-codes the families ignore have none.
TEST(GameWiring, TheServiceStatusAndPlayerInfoFamiliesRouteExactlyTheirHandlersSubCodes) {
  WiredGame game(fixture::RecordStage::Login);
  const auto rows = [](const SubCodeRouter& router) {
    std::vector<int> held;
    for (int sub = 0; sub < 256; ++sub)
      if (router.Has(static_cast<std::uint8_t>(sub))) held.push_back(sub);
    return held;
  };
  const auto span = [](std::vector<int> list, int first, int last) {
    for (int sub = first; sub <= last; ++sub) list.push_back(sub);
    return list;
  };
  // 185: carts 0..11, mentorship 12..28 and 30, the states 29, recall and effects 31..33 and 48,
  // the strongbox and porter 34..40, the scene event pack 41..44, 45..47 the family's own.
  EXPECT_EQ(rows(ServiceRouter185()), span({}, 0, 48));
  // 190: the copy book, lists, guns, affection, slot prize and search 1..5, 9..17, 19 and 51;
  // 18, 20..29, 50 and 52 the own character's states; 0, 6..8 and 30..49 ignored.
  EXPECT_EQ(rows(MiscFeatureRouter()), span(span(span({}, 1, 5), 9, 29), 50, 52));
  // 172: 1 the game master's player record; horses, the pet shark, its race and arena, the
  // trade values, the featured items and the handed item 2..40 and 50..53.
  EXPECT_EQ(rows(HorseSharkRouter()), span(span({}, 1, 40), 50, 53));
}

// A click on the ground walks the own man only while he can move and waits for no answer: each
// state that stops him says so once and leaves his way as it was.
TEST(GameWiring, AGroundClickIsRefusedWhileTheOwnCharacterCannotMove) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  Tqe_NoteForm* notes = NoteForm();
  Tqe_MenuHandler* handler = MenuHandler();
  ASSERT_TRUE(notes != nullptr && handler != nullptr && ManManager()->OwnMan != nullptr && MapView() != nullptr);
  Tqe_Role& role = *Role();
  Tqe_Man& own = *ManManager()->OwnMan;
  MapView()->OriginX = 0;
  MapView()->OriginY = 0;
  own.SetX(400);  // the click's point lies in his own route cell: he steps straight to it
  own.SetY(300);
  struct Case {
    std::size_t status;  // 28: the waiting-for-answer flag instead
    std::string_view notice;
  };
  constexpr std::string_view kParalysed = "麻痹中......"_gbk, kSealed = "封穴中......"_gbk,
                             kFainted = "昏迷中......"_gbk, kWaiting = "稍待对方回应"_gbk;
  for (const Case c : {Case{3, kParalysed}, Case{6, kSealed}, Case{9, kFainted}, Case{28, kWaiting}, Case{0, {}}}) {
    role.Status = {};
    role.Messages.WaitingForAnswer = c.status == 28 ? 1 : 0;
    if (c.status != 0 && c.status < role.Status.size()) role.Status[c.status] = 1;
    own.DestX = own.GetX();
    own.DestY = own.GetY();
    notes->Notice.Queue.clear();
    FrameClock += 1000;  // past the click guard
    handler->Hit = nullptr;
    menu_input::MouseDown(*handler, platform::MouseButton::mbLeft, 0, 404, 300);
    menu_input::MouseUp(*handler, platform::MouseButton::mbLeft, 0, 404, 300);
    std::vector<Bytes> shown;
    for (const auto& n : notes->Notice.Queue) shown.push_back(n.text);
    if (c.notice.empty()) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(own.DestX, 404) << "free to walk";
    } else {
      EXPECT_EQ(shown, std::vector<Bytes>{Bytes(c.notice)}) << c.status;
      EXPECT_EQ(own.DestX, own.GetX()) << c.status;
    }
  }
  role.Messages.WaitingForAnswer = 0;
}

// The game cursor reaches the world through the wiring: its notices on the notice line, the
// scene's timed action and the effect that waited for the click, the map view's origin and the
// own man, the messages and the item window of its timed actions, the chat input.
TEST(GameWiring, TheCursorReachesTheNoticeLineTheSceneTheOwnManAndTheMessages) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor* cursor = GameCursor();
  Tqe_SceneCtrl* scene = SceneCtrl();
  Tqe_NoteForm* notes = NoteForm();
  ASSERT_TRUE(cursor != nullptr && scene != nullptr && notes != nullptr && MapView() != nullptr);
  ASSERT_NE(ManManager()->OwnMan, nullptr);
  auto notices = [&] {
    std::vector<Bytes> out;
    for (const auto& n : notes->Notice.Queue) out.push_back(n.text);
    notes->Notice.Queue.clear();
    return out;
  };
  notices();

  // A refused target use: its notice, the scene's timed action over and its waiting effect done.
  cursor->LoadTargetCursor(2, 30, "cursor\\cur50_02.ani");
  EXPECT_EQ(scene->TimedActionOn, 1);
  EXPECT_EQ(scene->TimedActionTick, FrameClock);
  scene->AddEffect(EventActor{.ObjectSlot = 3});
  scene->EffectRunning = 1;
  cursor->RefuseTargetUse(2);
  EXPECT_EQ(notices(), std::vector<Bytes>{Bytes("条件不符，使用失败"_gbk)});
  EXPECT_EQ(scene->TimedActionOn, 0);
  EXPECT_EQ(scene->EffectRunning, 0);
  EXPECT_TRUE(scene->EffectQueue.empty());
  EXPECT_FALSE(cursor->TargetMode);

  // The campfire (kind 52) is tended within 100 pixels of the own man, measured on the map.
  MapView()->OriginX = 1000;
  MapView()->OriginY = 2000;
  ManManager()->OwnMan->SetX(1100);
  ManManager()->OwnMan->SetY(2100);
  struct Press {
    std::int32_t x, y;
    bool tooFar;
  };
  for (const Press p : {Press{160, 180, false}, Press{161, 181, true}}) {
    cursor->SetKind(52);
    cursor->FireArmedAction(0, platform::ShiftState{}, p.x, p.y);
    EXPECT_EQ(notices().size(), p.tooFar ? 1u : 0u) << p.x;
  }

  // The timed actions' ends: their messages through the builder, the item window hidden.
  struct TimeUp {
    std::int32_t kind;
    Bytes message;
  };
  for (const TimeUp& t : {TimeUp{40, Bytes("\x94\x0B")}, TimeUp{66, Bytes("\x94\x05")}, TimeUp{47, Bytes("\x98\x06")}}) {
    game.Ctrl().Commute().ClearSendQueues();
    cursor->SetKind(t.kind);
    cursor->ActionTimeUp();
    EXPECT_EQ(game.Ctrl().Commute().NormalQueue(), std::deque<Bytes>{t.message}) << t.kind;
  }
  MenuHandler()->HideQueue.clear();
  cursor->SetKind(15);
  cursor->ActionTimeUp();
  EXPECT_EQ(MenuHandler()->HideQueue, std::vector<Tqe_GrBasic*>{InventoryForm()});
  MenuHandler()->HideQueue.clear();

  // A timed mode gives the shown control bar's chat input the keys.
  Tqe_ControlForm* bar = ControlForm();
  ASSERT_NE(bar, nullptr);
  bar->Visible = true;
  MenuHandler()->ReleaseFocus();
  cursor->StartTimedMode(1000, nullptr);
  EXPECT_EQ(MenuHandler()->Focus, bar->ChatInput);
}

// Records the dressed figures and figures the battle's ports put on the frame.
class FigureRecorder final : public FighterCanvas {
 public:
  struct Dressed {
    std::int32_t profession;
    std::array<std::uint16_t, 3> looks;
    std::int32_t pose, direction, frame, x, y, effect;
  };
  void Label(std::int32_t, std::int32_t, std::int32_t, std::string_view, std::int32_t) override {}
  void Gauge(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Cell(TMyImage*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
            std::int32_t, std::int32_t) override {}
  void Figure(std::int32_t code, std::int32_t, std::int32_t, std::int32_t, std::int32_t x, std::int32_t y, std::int32_t,
              bool) override {
    figures.push_back({code, x, y});
  }
  void DressedFigure(std::int32_t profession, const std::array<std::uint16_t, 3>& looks, std::int32_t pose,
                     std::int32_t direction, std::int32_t frame, std::int32_t x, std::int32_t y,
                     std::int32_t effect) override {
    dressed.push_back({profession, looks, pose, direction, frame, x, y, effect});
  }
  void NumberCell(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}

  std::vector<std::array<std::int32_t, 3>> figures;
  std::vector<Dressed> dressed;
};

// A zone battle's layout goes onto the hall, whose objects the fortress battles then read and
// damage.
TEST(GameWiring, TheFortressBattlesReadTheZoneHallsLayout) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_NE(HallMap(), nullptr);
  ASSERT_TRUE(SceneHookSet().layOutHallFloor);
  SceneHookSet().layOutHallFloor(9603, {{1, 10, 20}});
  const BattlePorts& ports = BattlePortSet();
  const std::vector<HallObjectRecord> objects = ports.hallObjects();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].Kind, 45001);
  EXPECT_EQ(objects[0].Code, 1);
  // The hall's cell (x, y) is the battle's row x, column y.
  EXPECT_EQ(objects[0].Row, 10);
  EXPECT_EQ(objects[0].Col, 20);
  const HallObjectRecord& guardian = objects[1];
  EXPECT_EQ(guardian.Kind, 44005);
  EXPECT_EQ(guardian.Rows, 3);
  EXPECT_EQ(guardian.Cols, 2);
  EXPECT_EQ(ports.listObjectsAt(31, 63), std::vector<int>{1});
  EXPECT_TRUE(ports.listObjectsAt(63, 31).empty());
  ports.setObjectState(1, 2);
  EXPECT_EQ(ports.hallObjects()[1].State, 2);
  EXPECT_EQ(HallMap()->Buildings.CurrentFloor(), 6);
}

// A hall battle lists the hall's standing pieces among its fighters, each sorted by its own
// battle cell (the hall's cell (x, y) is the battle's row x, column y).
// A hall battle of kind 5 on the zone hall 9603 with one weapon rack (part 36) at (40, 30); every
// component is one 96 x 40 picture of one colour.
const TGU_Fight& StartHallBattle(WiredGame& game, std::uint16_t ink) {
  test::PalettePicture block;
  block.width = 96;
  block.height = 40;
  block.palette = {0, ink};
  block.packedRows = test::PackPaletteRows(std::vector<std::uint8_t>(96 * 40, 1), 96, 40);
  game.Folder().Write("pic/KComMrg.Mrg",
                      test::BuildMrgArchive({{TKVex_CachePic::PictureName(1000), test::PalettePictureEntry(block)}}));
  TVex_KDraw& hall = *HallMap();
  std::vector<fixture::ComponentRow> rows(163);
  for (auto& row : rows) row.pieces = {{1000, 0, 0, 1}};
  hall.Parts.ReadPictureTable(fixture::PictureTableFile({{1000, 0, 1, 20}}));
  hall.Parts.ReadComponentFile(fixture::ComponentFile(rows));
  SceneHookSet().layOutHallFloor(9603, {{36, 40, 30}});
  auto state = std::make_unique<TGU_Fight>();
  state->BattleKind = 5;
  state->BattleArg = 9603;
  state->FieldWidth = 6000;
  state->FieldHeight = 2000;
  state->LayOutCells();
  const TGU_Fight& f = *state;
  SetBattleState(std::move(state));
  return f;
}

TEST(GameWiring, AHallBattleListsTheHallsPiecesOnTheirCells) {
  WiredGame game(fixture::RecordStage::World);
  const TGU_Fight& f = StartHallBattle(game, 0xF800);
  TVex_KDraw& hall = *HallMap();
  const BattlePorts& ports = BattlePortSet();
  const std::vector<HallComponent> list = ports.hallComponents();
  ASSERT_EQ(static_cast<int>(list.size()), hall.Layer(1).Count());
  bool rack = false;
  for (int i = 0; i < hall.Layer(1).Count(); ++i) {
    const DrawingItem& e = hall.Layer(1).At(i);
    const HallComponent& c = list[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.Record, e.Owner) << i;
    EXPECT_EQ(c.X, f.Cell(e.Col, e.Row).BaseX) << i;
    EXPECT_EQ(c.Y, f.Cell(e.Col, e.Row).BaseY) << i;
    if (hall.Buildings.At(0, e.Owner).Part == 36) rack = rack || (e.Col == 40 && e.Row == 30);
    // Drawing every piece and the overhead ones goes through the hall's drawer without a fault.
    ports.drawHallComponent(i, f.Cell(e.Col, e.Row).ScreenX, f.Cell(e.Col, e.Row).ScreenY + 20, 0, 0);
  }
  EXPECT_TRUE(rack);
  ports.drawHallOverhead();
  TakeBattleState();
}

// A hall battle's piece takes the battle's look of its object: a tint by its colour, every second
// pixel by its colour frame or colour 10.
TEST(GameWiring, AHallBattlesPiecesTakeTheirObjectsColours) {
  WiredGame game(fixture::RecordStage::World);
  constexpr std::uint16_t kInk = 0x0841;
  StartHallBattle(game, kInk);
  TVex_KDraw& hall = *HallMap();
  SceneCtrl()->SceneKind = kSceneBattle;
  int piece = -1;
  for (int i = 0; i < hall.Layer(1).Count() && piece < 0; ++i)
    if (hall.Buildings.At(0, hall.Layer(1).At(i).Owner).Part == 36) piece = i;
  ASSERT_GE(piece, 0);
  // The scene surface the hall draws on.
  Tqe_PlainPic surface;
  surface.SetSize(800, 600);
  Tqe_PlainPic* screen = &surface;
  const auto previousScreen = SceneMapHookSet().screen;
  SceneMapHookSet().screen = [screen] { return screen; };
  // Two neighbouring pixels inside the piece after drawing it with (colour frame, colour).
  const auto drawn = [&](std::uint8_t frame, std::uint8_t colour) {
    std::fill(screen->Pixels(), screen->Pixels() + screen->Width() * screen->Height(), 0);
    BattlePortSet().drawHallComponent(piece, 300, 300, frame, colour);
    std::int32_t x = 0, y = 0;
    EXPECT_TRUE(hall.Cache().LastDrawn(x, y));
    x += 40;
    y += 20;
    EXPECT_TRUE(screen->Contains(x + 1, y));
    return std::pair{screen->Pixel(x, y), screen->Pixel(x + 1, y)};
  };
  EXPECT_EQ(drawn(0, 0), std::pair(kInk, kInk));
  const auto red = drawn(0, 8), other = drawn(0, 6);
  EXPECT_EQ(red.first, red.second);
  EXPECT_NE(red.first, kInk) << "tinted";
  EXPECT_NE(other.first, kInk);
  EXPECT_NE(other.first, red.first);
  // See-through: every second pixel, by the frame or by colour 10; frame 1 keeps the tint.
  for (const auto& [frame, colour, ink] :
       {std::tuple{1, 0, kInk}, std::tuple{0, 10, kInk}, std::tuple{1, 8, red.first}}) {
    const auto p = drawn(static_cast<std::uint8_t>(frame), static_cast<std::uint8_t>(colour));
    EXPECT_TRUE((p.first == 0) != (p.second == 0)) << frame << "/" << colour;
    EXPECT_EQ(std::max(p.first, p.second), ink) << frame << "/" << colour;
  }
  EXPECT_EQ(drawn(1, 10), std::pair(std::uint16_t{0}, std::uint16_t{0})) << "beyond the drawer's modes";
  SceneMapHookSet().screen = previousScreen;
  SceneCtrl()->SceneKind = 0;
  TakeBattleState();
}

// The zone map's buildings of a hall battle are its traps: listed by object number, their cells
// by the hall's footprint (row x, column y), their state told to the hall.
TEST(GameWiring, AHallBattlesBuildingsAreItsTraps) {
  WiredGame game(fixture::RecordStage::World);
  std::vector<fixture::ComponentRow> rows(163);
  for (auto& row : rows) row.pieces = {{1000, 0, 0, 1}};
  HallMap()->Parts.ReadPictureTable(fixture::PictureTableFile({{1000, 0, 1, 20}}));
  HallMap()->Parts.ReadComponentFile(fixture::ComponentFile(rows));
  SceneHookSet().layOutHallFloor(9603, {{36, 40, 30}, {79, 41, 31}});
  const BattlePorts& ports = BattlePortSet();
  const std::vector<std::int32_t> buildings = ports.zoneBuildings();
  ASSERT_EQ(buildings, std::vector<std::int32_t>{1});
  EXPECT_TRUE(ports.isBuildingCell(1, 41, 31));
  EXPECT_FALSE(ports.isBuildingCell(1, 31, 41));
  EXPECT_FALSE(ports.isBuildingCell(0, 41, 31));
  ports.setZoneShakeFrame(0, 3);
  ports.drawZoneBuilding(0, 0, 0);  // no battle: nothing drawn
  ports.setBuildingState(1, 2);
  EXPECT_EQ(HallMap()->Buildings.At(0, 1).State, 2);
}

TEST(GameWiring, TheBattlePanelsReachTheTablesAndTheFigureDrawing) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  ASSERT_TRUE(ports.talker && ports.itemName && ports.drawFigure && ports.drawDressedFigure && ports.eventText &&
              ports.drawMenuPicture && ports.artName && ports.drawItemIcon && ports.drawFigurePreview);
  // The item icon and the figure preview draw nothing for an item or a figure no set has.
  ports.drawItemIcon(65000, 10, 10);
  const std::array<std::int32_t, 3> dress{1, 2, 3};
  ports.drawFigurePreview(65000, nullptr, 60, 570);
  ports.drawFigurePreview(65000, &dress, 60, 570);

  // The talk's speaker comes from the NPC table; a speaker not in it has no record.
  ResetNpcTables();
  NpcRecord& npc = NpcTable[1];
  npc.id = 4100;
  npc.name.Assign("Old Li");
  npc.portrait = 12;
  npc.figure = 830;
  NpcCount = 1;
  const std::optional<BattleTalker> talker = ports.talker(4100);
  ASSERT_TRUE(talker);
  EXPECT_EQ(talker->name, "Old Li");
  EXPECT_EQ(talker->portrait, 12);
  EXPECT_EQ(talker->figure, 830);
  EXPECT_FALSE(ports.talker(4101));
  ResetNpcTables();

  // The command bar's items are named from the item table; an unknown item stays blank.
  ResetItemTables();
  ItemTable[1].name.Assign("Iron Sword");
  ItemCount = 1;
  ItemIndexMap[2301] = 1;
  EXPECT_EQ(ports.itemName(2301), "Iron Sword");
  EXPECT_EQ(ports.itemName(2302), "");
  ResetItemTables();

  // Figures reach the frame's fighter canvas: the robe mark goes back as the map keeps it, and
  // the shadow pass is the shadow effect.
  FigureRecorder canvas;
  SetFighterCanvas(&canvas);
  ports.drawFigure(830, 40, 50);
  BattleFigureDraw draw;
  draw.picture = 3;
  draw.dress = {-2, 17, 18};
  draw.x = 100;
  draw.y = 210;
  draw.frame = 5;
  draw.facing = 6;
  draw.style = 4;
  draw.effect = 7;
  ports.drawDressedFigure(draw);
  draw.shadow = true;
  ports.drawDressedFigure(draw);
  SetFighterCanvas(nullptr);
  ASSERT_EQ(canvas.figures.size(), 1u);
  EXPECT_EQ(canvas.figures[0], (std::array<std::int32_t, 3>{830, 40, 50}));
  ASSERT_EQ(canvas.dressed.size(), 2u);
  const FigureRecorder::Dressed& body = canvas.dressed[0];
  EXPECT_EQ(body.profession, 3);
  EXPECT_EQ(body.looks, (std::array<std::uint16_t, 3>{0xFFFE, 17, 18}));
  EXPECT_EQ(DressOf(BattleLook{3, body.looks}), draw.dress) << "the dress comes back from the looks unchanged";
  const std::array<std::int32_t, 5> placed{body.pose, body.direction, body.frame, body.x, body.y};
  EXPECT_EQ(placed, (std::array<std::int32_t, 5>{4, 6, 5, 100, 210}));
  EXPECT_EQ(body.effect, 7);
  EXPECT_EQ(canvas.dressed[1].effect, 4);
}

TEST(GameWiring, TheCommandBarReadsArtCostsAndTheOwnKillListAndSpoils) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  ASSERT_TRUE(ports.artCost && ports.ownKillRecords && ports.ownBootyMoney);
  // An art's cost is the 16-bit value at offset 64 of its attribute record; an art without a
  // record costs nothing.
  KFAttrRecord inner;
  inner.Raw[0] = 0x23;  // 1059
  inner.Raw[1] = 0x04;
  inner.Raw[64] = 0x2C;  // 300
  inner.Raw[65] = 0x01;
  SetKFManager(std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                               std::vector<KFAttrRecord>{KFAttrRecord{}, inner}));
  EXPECT_EQ(ports.artCost(1059), 300);
  EXPECT_EQ(ports.artCost(1060), 0);
  SetKFManager(nullptr);
  EXPECT_EQ(ports.artCost(1059), 0);

  Tqe_Role& role = *Role();
  role.KillList[0] = {501, 3, "Wang"};
  role.KillList[2] = {502, 7, "Zhao"};
  role.SpoilsMoney = 1200;
  const auto records = ports.ownKillRecords();
  ASSERT_EQ(records.size(), Tqe_Role::kKillListEntries);
  EXPECT_EQ(records[0], (std::pair<std::uint16_t, std::string>{3, "Wang"}));
  EXPECT_EQ(records[1].second, "");  // an empty entry, which the panel leaves out
  EXPECT_EQ(records[2], (std::pair<std::uint16_t, std::string>{7, "Zhao"}));
  EXPECT_EQ(ports.ownBootyMoney(), 1200);
}

// The builder names the flowers' receiver by an on-line player's id (none: a notice and nothing
// sent), and an item command sets the own character's work-tool kind before it is sent.
TEST(GameWiring, TheBuilderFindsOnLinePlayersAndSetsTheOwnToolKind) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_MsgSender* sender = game.Ctrl().MsgSender();
  ASSERT_NE(sender, nullptr);
  TakeSent(game.Ctrl().Commute());
  constexpr std::int32_t kReceiver = 0x01020304;
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(kReceiver))->SetName("Lin");
  sender->SendFlowers(9, "Nobody");
  EXPECT_TRUE(TakeSent(game.Ctrl().Commute()).empty());
  sender->SendFlowers(9, "Lin");
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()),
            std::vector<Bytes>{Bytes("\x80\x09\x00\x00\x00\xC8\x04\x03\x02\x01", 10)});

  Role()->Tool.ToolSkill = 0;
  sender->SendItemCmd95(45010, 3, 1);
  EXPECT_EQ(Role()->Tool.ToolSkill, 1);
  EXPECT_EQ(Role()->Tool.ToolSkillItem, 45010);
}

// The battle reads the own character's points, status words and pills from its role, and the
// sect and names of a character on the map from its player record.
TEST(GameWiring, TheBattleReadsTheOwnRoleAndThePlayersSectAndNames) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  Tqe_Role& role = *Role();
  role.LearningPoints = 35;
  role.Experience = 0xFFFFFFF0u;  // unsigned: no sign on the way to the battle's 64-bit value
  role.Equipment[3].ItemId = 26029;
  EXPECT_EQ(ports.ownLearnPoints(), 35);
  EXPECT_EQ(ports.ownCombatExp(), 0xFFFFFFF0LL);
  EXPECT_TRUE(ports.ownFleeItemWorn());
  role.Equipment[3].ItemId = 0;
  EXPECT_FALSE(ports.ownFleeItemWorn());

  // Status words the battle mirrors are the ones it reads back; a counter outside the words
  // changes nothing and reads 0.
  ports.mirrorOwnStatus(5, -7);
  EXPECT_EQ(role.Status[5], -7);
  EXPECT_EQ(ports.ownRoleStatus(5), -7);
  ports.mirrorOwnStatus(static_cast<int>(role.Status.size()), 9);
  EXPECT_EQ(ports.ownRoleStatus(static_cast<int>(role.Status.size())), 0);
  EXPECT_EQ(ports.ownRoleStatus(-1), 0);
  role.Status[17] = 4;
  ports.clearOwnBattleStatus();
  EXPECT_EQ(role.Status[5], 0);
  EXPECT_EQ(role.Status[17], 4);  // the one word a battle leaves

  // A pill's timer starts once; the practice pills arm their automatic use, the first has none.
  EXPECT_TRUE(ports.startOwnPill(1, 7200));
  EXPECT_EQ(role.Pills.Practice.LimitSeconds, 7200u);
  EXPECT_FALSE(ports.startOwnPill(1, 7200));
  EXPECT_FALSE(ports.startOwnPill(3, 10));
  EXPECT_FALSE(ports.armOwnAutoPill(0));
  EXPECT_TRUE(ports.armOwnAutoPill(2));
  EXPECT_EQ(role.Pills.AutoInnerPractice, 1);

  Tqe_Man* own = ManManager()->OwnMan;
  ASSERT_NE(own, nullptr);
  Tqe_Player* player = own->Player();
  ASSERT_NE(player, nullptr);
  player->FactionId = 23;
  player->FactionName = "Faction";
  player->OrgName = "Org";
  EXPECT_EQ(ports.ownSect(), 23);
  EXPECT_EQ(ports.characterSect(own->Id), 23);
  EXPECT_EQ(ports.characterFactionName(own->Id), "Faction");
  EXPECT_EQ(ports.characterOrgName(own->Id), "Org");
  // Nobody on the map: no sect and no names.
  EXPECT_EQ(ports.characterSect(own->Id + 777), 0);
  EXPECT_EQ(ports.characterOrgName(own->Id + 777), "");

  // The battle talk hides the control bar and shows it again; a kind-14 exit keeps its text.
  Tqe_ControlForm* bar = ControlForm();
  ASSERT_TRUE(bar != nullptr && bar->ChatInput != nullptr);
  bar->SetVisible(true);
  ports.hideControlBar();
  EXPECT_FALSE(bar->Visible);
  ports.showControlBar();
  EXPECT_TRUE(bar->Visible);
  ports.setControlBarText("exit");
  EXPECT_EQ(ports.controlBarText(), "exit");

  // An arena battle that starts while the own challenge waits presses the question's Cancel.
  game.Ctrl().Families.DuelWaiting = true;
  ASSERT_TRUE(ports.challengeWaiting());
  ports.answerWaitingChallenge();
  EXPECT_FALSE(ports.challengeWaiting());
}

// Entering a battle ends the own man's movement show, gets him off his mount and, for a sect
// contest, takes the other sects' arts off his slots; leaving it empties the effect slots. The
// battles test their fighters' items against the listed-items table.
TEST(GameWiring, TheBattleEntryEndsTheOwnShowAndRideAndTheLeavingClearsTheEffectSlots) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  Tqe_Man& own = *ManManager()->OwnMan;
  TakeSent(game.Ctrl().Commute());

  own.Riding = 0;
  ports.dismountForBattle();
  EXPECT_TRUE(TakeSent(game.Ctrl().Commute()).empty()) << "on foot: nothing to get off";
  own.Riding = 1;
  ports.dismountForBattle();
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{Bytes("\x9F\x02\x02", 3)});

  own.MoveSkill.Active = true;
  ports.endOwnArtEffect();
  EXPECT_FALSE(own.MoveSkill.Active);
  ports.endOwnArtEffect();  // no show: nothing

  Tqe_Role& role = *Role();
  role.SetFactionId(19);
  role.EquippedArts = {};
  role.EquippedArts[0] = 1901;
  role.EquippedArts[4] = 1201;
  ports.clearOtherSectArts();
  EXPECT_EQ(role.EquippedArts[0], 1901);
  EXPECT_EQ(role.EquippedArts[4], 0);

  BattleCtrl().EffectSlots[4].Kind = 3;
  ports.clearEffectSlots();
  EXPECT_EQ(BattleCtrl().EffectSlots[4].Kind, 0);

  EXPECT_TRUE(TGU::IsListedItem(0, 12847, 0)) << "the last place of the third row";
  EXPECT_TRUE(TGU::IsListedItem(18137, 0, 0));
  EXPECT_FALSE(TGU::IsListedItem(0, 0, 0)) << "the empty places match nothing";
  EXPECT_FALSE(TGU::IsListedItem(12022, 1, 2));

  // In the battle: the player's firearm is loaded while its shot timer runs; the slowing shoes of
  // kind 13 give back the move value of the player's troop type.
  bool loaded = true;
  EXPECT_FALSE(ports.ownFirearm(loaded)) << "no battle";
  EXPECT_FALSE(ports.specialCommandAvailable(30)) << "no battle";
  SetBattleState(std::make_unique<TGU_Fight>());
  TGU_Fight& f = *BattleState();
  EXPECT_FALSE(ports.ownFirearm(loaded)) << "no firearm";
  f.GunStates1[0] = std::make_unique<KTime>();
  f.GunStates1[0]->Idle = true;
  ASSERT_TRUE(ports.ownFirearm(loaded));
  EXPECT_FALSE(loaded);
  f.GunStates1[0]->Idle = false;
  ASSERT_TRUE(ports.ownFirearm(loaded));
  EXPECT_TRUE(loaded);

  SceneCtrl()->HeroRoleFighters[3] = {own.Id, 3, 0, 0};
  f.Side1[0].Kind = own.Id;
  f.Side1[0].MovePoints = 1;
  ports.restoreOwnMovePoints();
  EXPECT_EQ(f.Side1[0].MovePoints, EminentFights[3].speed);
  f.Side1[0].Kind = own.Id + 1;  // not in the troop table: the value stays
  f.Side1[0].MovePoints = 1;
  ports.restoreOwnMovePoints();
  EXPECT_EQ(f.Side1[0].MovePoints, 1);

  // A charm no longer held leaves the hot key the cursor carries as an empty record; without a
  // carried key nothing changes.
  Tqe_Cursor& cursor = *GameCursor();
  role.HotKeys[2].ItemId = 58031;
  role.HotKeys[2].Value = 7;
  cursor.HotKeySlot = kNoHotKeySlot;
  ports.clearCursorHotKey(58031);
  EXPECT_EQ(role.HotKeys[2].ItemId, 58031);
  cursor.HotKeySlot = 2;
  ports.clearCursorHotKey(58031);
  EXPECT_EQ(role.HotKeys[2].ItemId, 0);
  EXPECT_EQ(role.HotKeys[2].Value, 0);
  cursor.HotKeySlot = kNoHotKeySlot;
  TakeBattleState();
}

// The NPC services name the own master, test the equipped inner-power art, and ask to sail home
// once until the ship's answer clears the control window's guard.
TEST(GameWiring, TheNpcServicesReadTheOwnMasterTheInnerArtAndTheShipsReturnGuard) {
  WiredGame game(fixture::RecordStage::World);
  const NpcServicePorts& ports = NpcServicePortSet();
  Tqe_Role& role = *Role();
  role.MasterLine = 1234;
  EXPECT_EQ(ports.masterNpcId(), 1234);
  role.EquippedArts = {};
  role.EquippedArts[5] = 2202;
  EXPECT_EQ(ports.selectedInnerArt(), 2202);
  // Service 203 refuses below a prestige of 2: prestige is attribute 61 as the server sets it.
  for (const std::uint32_t fame : {0u, 1u, 2u, 4000000000u}) {
    role.SetAttribute(61, fame);
    EXPECT_EQ(ports.prestige(), static_cast<std::int32_t>(std::min<std::uint32_t>(fame, 0x7FFFFFFF))) << fame;
  }
  // Service 223 sends back the request a fourth-event NPC left in the control bar.
  EXPECT_EQ(ports.storedRequest(), Bytes());
  ControlForm()->StoredRequest = Bytes("\x31\xBA\xDB\xD6\x02\x01\x04\x03", 8);
  EXPECT_EQ(ports.storedRequest(), Bytes("\x31\xBA\xDB\xD6\x02\x01\x04\x03", 8));

  EXPECT_TRUE(ports.raiseShipRequest()) << "no ship window: nothing holds the request back";
  TOds_CtrlBoat& window = CreateCtrlBoat();
  window.ReturnGuard = 0;
  EXPECT_TRUE(ports.raiseShipRequest());
  EXPECT_FALSE(ports.raiseShipRequest()) << "asked already";
  window.ReturnGuard = 0;  // the ship's answer
  EXPECT_TRUE(ports.raiseShipRequest());
  CloseShipWindow();
}

// The siege keeper's view of the siege times opens by the world entry's organisation-battle
// schedule flag: below 1 the keeper answers that it is not open yet.
TEST(GameWiring, TheKeepersSiegeViewFollowsTheWorldEntrysScheduleFlag) {
  WiredGame game(fixture::RecordStage::World);
  const NpcTalkLinks& links = NpcTalkLinkSet();
  ASSERT_TRUE(links.siegeViewOpen);
  for (const auto& [flag, open] : {std::pair<std::uint8_t, bool>{0, false}, {1, true}, {2, true}}) {
    Role()->EntryValues.OrgBattleScheduleFlag = flag;
    EXPECT_EQ(links.siegeViewOpen(), open) << int{flag};
  }
}

// The bonus panel's battle adjustment follows the own fighter's group formation: none without a
// battle, inactive until the formation is established, its second byte as the level.
TEST(GameWiring, TheBattleArtEffectIsTheOwnFightersEstablishedGroupFormation) {
  WiredGame game(fixture::RecordStage::World);
  const auto& effect = BattleArtEffectHook();
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect().active) << "no battle";
  SetBattleState(std::make_unique<TGU_Fight>());
  auto& own = BattleState()->Side1[0];
  own.GroupFormation = 412701;
  own.GroupFormationState = {3, 4, 0};
  EXPECT_FALSE(effect().active) << "not established";
  own.GroupFormationState = {9, 4, 1};
  const BattleArtEffect established = effect();
  EXPECT_TRUE(established.active);
  EXPECT_EQ(established.id, 412701);
  EXPECT_EQ(established.level, 4);
  TakeBattleState();
}

// The hot-key bar reads the battle's viewer mode (a spectator uses nothing) and the safe-area rule;
// a battle item used on the kill-tally maps leaves every saved page.
TEST(GameWiring, TheHotKeysReadTheViewerModeAndClearAnItemFromTheSavedPages) {
  WiredGame game(fixture::RecordStage::World);
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  EXPECT_EQ(ports.battleSecondKind(), 0) << "no battle";
  EXPECT_FALSE(ports.mapSkillLevelMet()) << "no battle";
  SetBattleState(std::make_unique<TGU_Fight>());
  BattleState()->SelfRole = 6;
  EXPECT_EQ(ports.battleSecondKind(), 6);
  TakeBattleState();

  ports.clearItemFromSavedPages(28252);  // no settings: nothing
  Tqe_GameSet& settings = CreateGameSet(game.Hooks().gameSet);
  settings.HotKeyPages[0][1].ItemId = 28252;
  settings.HotKeyPages[49][7].ItemId = 28252;
  settings.HotKeyPages[3][2].ItemId = 28253;
  Role()->HotKeys[1].ItemId = 28252;
  ports.clearItemFromSavedPages(28252);
  EXPECT_EQ(settings.HotKeyPages[0][1].ItemId, 0);
  EXPECT_EQ(settings.HotKeyPages[49][7].ItemId, 0);
  EXPECT_EQ(settings.HotKeyPages[3][2].ItemId, 28253) << "another item stays";
  EXPECT_EQ(Role()->HotKeys[1].ItemId, 28252) << "the shown page is the role's own";

  // Working is refused in a party; a firework item starts one at the pointer and the show.
  const ItemUsePorts& use = ItemUsePortSet();
  Role()->SetPartyId(0);
  EXPECT_FALSE(use.partyWorkBlocked());
  Role()->SetPartyId(12);
  EXPECT_TRUE(use.partyWorkBlocked());
  Tqe_MapCtrl& view = *MapView();
  view.Fireworks = {};
  view.ShowOn = 0;
  view.ShowCount = 0;
  use.fireworkAtPointer();
  use.flashMapView();
  EXPECT_EQ(view.Fireworks[0].Kind, 2);
  EXPECT_EQ(view.ShowOn, 1);
  EXPECT_EQ(view.ShowCount, 70);
}

// The message window reads the bar's expand toggle, the two minute reminders' states, the own
// walking group as the duel's party and the merchants' figures on the map.
TEST(GameWiring, TheMessageWindowReadsTheBarTheRemindersTheOwnPartyAndTheMerchants) {
  WiredGame game(fixture::RecordStage::World);
  const NoteFormHooks& hooks = NoteFormServices();
  Tqe_ControlForm& bar = *ControlForm();
  bar.SmallPanel = 0;
  EXPECT_FALSE(hooks.controlBarExpanded());
  bar.ToggleExpand();
  EXPECT_TRUE(hooks.controlBarExpanded());
  bar.ToggleExpand();

  Tqe_CommandForm& menu = CommandForm();
  menu.QuickSpending = 1;
  EXPECT_TRUE(hooks.quickPointSpending());
  menu.QuickSpending = 0;
  EXPECT_FALSE(hooks.quickPointSpending());
  ASSERT_NE(HighLevelSkill(), nullptr);
  HighLevelSkill()->DoublingKind = 0;
  EXPECT_EQ(hooks.doubleProficiency(), 0);
  HighLevelSkill()->DoublingKind = 3;
  EXPECT_EQ(hooks.doubleProficiency(), 3);
  HighLevelSkill()->DoublingKind = 0;

  Tqe_Man& own = *ManManager()->OwnMan;
  Tqe_GroupManager& groups = *GroupManager();
  EXPECT_FALSE(hooks.ownParty().has_value());
  Tqe_Group& group = *groups.GroupAt(groups.AddGroup(own.Id + 5, "team"));
  group.AddMember(own.Id);
  groups.OwnGroup = own.Id + 5;
  const std::optional<NotePopParty> party = hooks.ownParty();
  ASSERT_TRUE(party.has_value());
  EXPECT_EQ(party->leaderId, own.Id + 5);
  EXPECT_EQ(party->memberCount, group.MemberCount);
  groups.OwnGroup = 0;

  struct Case {
    std::uint8_t look;
    bool merchant;
  };
  for (const Case c : {Case{10, false}, Case{11, true}, Case{18, true}, Case{19, false}, Case{137, false},
                       Case{138, true}, Case{145, true}, Case{146, false}}) {
    own.SetAppearance(c.look);
    EXPECT_EQ(hooks.isMerchantOnMap(own.Id), c.merchant) << int(c.look);
  }
  EXPECT_FALSE(hooks.isMerchantOnMap(own.Id + 999)) << "not on the map";
}

// A man who leaves the map takes his child with him; the own man on foot has no cart riders.
TEST(GameWiring, ALeavingManTakesHisChildAndTheOwnManOnFootHasNoCartRiders) {
  WiredGame game(fixture::RecordStage::World);
  const CharacterHooks& hooks = TheCharacterHooks();
  TOds_ChildManager& children = *ChildManager();
  const std::int32_t childId = 4321 + TOds_ChildMan::kIdOffset;
  children.AddChild(childId);
  ASSERT_NE(children.ChildOfId(childId), nullptr);
  hooks.removeChild(childId);
  EXPECT_EQ(children.ChildOfId(childId), nullptr);
  hooks.removeChild(childId);  // gone already: nothing
  EXPECT_FALSE(hooks.ownCartRiders().has_value());
  EXPECT_FALSE(MapFormPortSet().vehiclePosition().has_value()) << "on foot the map marks the man";
  EXPECT_FALSE(MiniGamePortSet().vehicleOf(ManManager()->OwnMan->Id).has_value());
  EXPECT_FALSE(MiniGamePortSet().vehicleOf(-5).has_value()) << "nobody";
}

// The resume after a re-login: the remembered automatic work goes back to the own character, and
// a remembered hot-key item goes back onto a key only while the character holds it ready.
TEST(GameWiring, TheResumeRestoresTheAutomaticWorkAndTheHeldHotKeyItems) {
  WiredGame game(fixture::RecordStage::World);
  const StageServices& services = Services();
  Tqe_Role& role = *Role();
  services.restoreAutoWork(AutoWorkBlock{3, 410, 220, 7, 99, 2, 45203, 12});
  EXPECT_EQ(role.AutoWorkKind, 3);
  EXPECT_EQ(role.Tool.WorkX, 410);
  EXPECT_EQ(role.Tool.WorkY, 220);
  EXPECT_EQ(role.Tool.WorkArea, 7);
  EXPECT_EQ(role.Tool.WorkAreaValue, 99);
  EXPECT_EQ(role.AutoRestoreMode, 2);
  EXPECT_EQ(role.Tool.ToolId, 45203u);
  EXPECT_EQ(role.Tool.ToolValue, 12);

  CreateGameSet(game.Hooks().gameSet);
  role.HotKeys = {};
  role.ItemList(3).Entries[5] = RoleItemEntry{28252, 4, 1, 1, StateByte(ItemState::UsePending)};
  EXPECT_FALSE(services.putItemOnHotKeys(28252, 4, 1)) << "not ready";
  EXPECT_FALSE(services.putItemOnHotKeys(28252, 5, 1)) << "another value";
  role.ItemList(3).Entries[5].State = 0;
  EXPECT_TRUE(services.putItemOnHotKeys(28252, 4, 1));
  EXPECT_EQ(role.HotKeys[0].ItemId, 28252);
  EXPECT_EQ(role.HotKeys[0].EntryIndex, 5);
}

// When the connection breaks, the resume decision reads each running activity from its owner:
// the self-practice window, the own work with the own man's action state and ship, the cursor,
// the advanced skills' practice, porter, servant, furnace run and owl, and the command menu.
TEST(GameWiring, TheResumeDecisionReadsEachActivityFromItsOwner) {
  WiredGame game(fixture::RecordStage::World);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool result;
    std::uint8_t type, flags;
    std::uint32_t value, parameter;
    std::uint8_t kind, timed;
  };
  const auto working = [](std::uint8_t state) {
    Role()->WorkStep = 5;
    ManManager()->OwnMan->MotionState = state;
  };
  const auto practising = [](std::uint8_t mode, std::uint16_t book, std::uint8_t lifeSkill, std::uint8_t upperTier) {
    Tmir_HighLevelSkill& skill = *HighLevelSkill();
    skill.PracticeTick = 5;
    skill.PracticeMode = mode;
    skill.PracticeBook = book;
    skill.PracticeLifeSkill = lifeSkill;
    skill.UpperTier = upperTier;
  };
  const Case cases[] = {
      {"nothing runs", [] {}, false, 0, 0, 0, 0, 0, 0},
      {"automatic self-practice",
       [] {
         TOds_DrillWugon& drill = CreateDrillWindow();
         drill.AutoReplenish = 1;
         drill.Stopped = 0;
       },
       true, 1, 0, 0, 0, 0, 0},
      {"a stopped self-practice", [] { CreateDrillWindow().AutoReplenish = 1; }, false, 0, 0, 0, 0, 0, 0},
      {"mining at the own man's state 3", [&] { working(3); }, true, 3, 0, 0, 0, 0, 0},
      {"the high bits of the motion state are not the action", [&] { working(0x40 | 6); }, true, 5, 0, 0, 0, 0, 0},
      {"a state of no activity", [&] { working(2); }, false, 0, 0, 0, 0, 0, 0},
      {"the cursor's work kind, timed mode and item",
       [] {
         ManManager()->OwnMan->MotionState = 5;
         Tqe_Cursor& cursor = *GameCursor();
         cursor.Carrying = true;
         cursor.WorkKind = 2;
         cursor.TimedMode = true;
         cursor.ItemIndex = 777;
       },
       true, 2, 0, 777, 0, 2, 1},
      {"a life-skill book practice",
       [&] {
         practising(2, 0, 4, 1);
         Role()->SelfPractice.Replenish = 1;
       },
       true, 8, 0x10, 4, 1, 2, 0},
      {"a proficiency book practice", [&] { practising(2, 63300, 0, 0); }, true, 8, 0, 63300, 0, 2, 0},
      {"an advanced book practice with the porter and the servant",
       [&] {
         practising(0, 0, 0, 0);
         HighLevelSkill()->PorterMode = 2;
         HighLevelSkill()->ServantHired = 1;
       },
       true, 6, 0x02 | 0x04, 0, 0, 0, 0},
      {"a furnace run",
       [] {
         HighLevelSkill()->SynthesisCount = 3;
         HighLevelSkill()->SynthesisKey = 91234;
       },
       true, 7, 0, 91234, 3, 0, 0},
      {"the owl out on its errand",
       [] {
         Role()->Events.OwlOut = 1;
         HighLevelSkill()->OwlErrand = 2;
       },
       true, 0, 0x08, 0, 0, 0, 0},
  };
  bool fresh = true;
  for (const Case& c : cases) {
    if (!fresh) game.Reset();
    fresh = false;
    c.arrange();
    const ResumeActivityRecord& r = game.Ctrl().ResumeActivity;
    EXPECT_EQ(Services().findActivityToResume(), c.result) << c.what;
    EXPECT_EQ(r.Type, c.type) << c.what;
    EXPECT_EQ(r.Flags, c.flags) << c.what;
    EXPECT_EQ(r.Value, c.value) << c.what;
    EXPECT_EQ(r.Parameter, c.parameter) << c.what;
    EXPECT_EQ(r.ActivityKind, c.kind) << c.what;
    EXPECT_EQ(r.TimedMode, c.timed) << c.what;
  }

  // A ship work remembers that the ship is the own character's; the advanced book practice keeps
  // the command menu's book, the porter's items that hold one and the owl's errand.
  game.Reset();
  working(4);
  Role()->ShipId = Role()->OwnId;
  ASSERT_TRUE(Services().findActivityToResume());
  EXPECT_EQ(game.Ctrl().ResumeActivity.Type, 4);
  EXPECT_EQ(game.Ctrl().ResumeActivity.OwnShip, 1);
  game.Reset();
  working(4);
  Role()->ShipId = Role()->OwnId + 1;
  ASSERT_TRUE(Services().findActivityToResume());
  EXPECT_EQ(game.Ctrl().ResumeActivity.OwnShip, 0) << "aboard another's ship";

  game.Reset();
  Tmir_HighLevelSkill& skill = *HighLevelSkill();
  skill.PracticeTick = 5;
  CommandForm().RememberedItemId = 58700;
  skill.PorterMode = 1;
  skill.PorterItems = {{{28001, 3, 1}, {0, 9, 9}, {28003, 5, 2}}};
  Role()->Events.OwlOut = 1;
  skill.OwlErrand = 3;
  ASSERT_TRUE(Services().findActivityToResume());
  const ResumeActivityRecord& r = game.Ctrl().ResumeActivity;
  EXPECT_EQ(r.Type, 6);
  EXPECT_EQ(r.ItemId, 58700);
  EXPECT_EQ(r.Flags, 0x01 | 0x08);
  EXPECT_EQ(r.Records[0].ItemId, 28001);
  EXPECT_EQ(r.Records[1].ItemId, 0) << "an entry without an item is not copied";
  EXPECT_EQ(r.Records[2].SubValue, 2);
  EXPECT_EQ(r.PetValue, 3);

  // The replenishing of a running practice becomes the automatic practice taken up again.
  game.Reset();
  TOds_DrillWugon& drill = CreateDrillWindow();
  drill.Stopped = 0;
  Role()->SelfPractice.Replenish = 1;
  ASSERT_TRUE(Services().findActivityToResume());
  EXPECT_EQ(game.Ctrl().ResumeActivity.Type, 1);
  EXPECT_EQ(game.Ctrl().ResumeActivity.Practice, 1);
  EXPECT_EQ(game.Ctrl().ResumeActivity.Flags, 0x10);
  EXPECT_EQ(drill.AutoReplenish, 1);
  EXPECT_EQ(game.Ctrl().Practice.Replenish, 1) << "remembered for the practice after the re-login";
}

// A connection that breaks while the own man mines keeps the login, and the next map entry after
// the re-login takes the work up again, once.
TEST(GameWiring, ABrokenConnectionWhileMiningKeepsTheLoginAndTheNextMapEntryResumesTheWork) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_StageCtrl& ctrl = game.Ctrl();
  CreateGameSet(game.Hooks().gameSet).Options[kOptionAutoReconnect] = 1;
  ctrl.RememberedAccount = "sample";
  Role()->WorkStep = 5;
  ManManager()->OwnMan->MotionState = 3;
  ctrl.OnConnectionClosed();
  EXPECT_TRUE(ctrl.ResumeInProgress);
  EXPECT_EQ(ctrl.RememberedAccount, "sample") << "kept for the re-login";
  EXPECT_EQ(ctrl.ResumeActivity.Type, 3);

  Role()->WorkStep = 0;
  SceneCtrl()->SceChanging = 1;
  ctrl.HandleSceneReady("");
  EXPECT_EQ(Role()->WorkStep, 2) << "the work taken up again";
  EXPECT_EQ(ctrl.ResumeActivity.Type, 0);
  Role()->WorkStep = 0;
  SceneCtrl()->SceChanging = 1;
  ctrl.HandleSceneReady("");
  EXPECT_EQ(Role()->WorkStep, 0) << "once";
}

// A map change onto a battleground that takes the whole screen hides the character sheets, the
// menus and the inventory and stops what the character was busy with; the other battlegrounds
// and the plain maps leave them.
TEST(GameWiring, AFullScreenBattlegroundHidesTheOwnWindowsAndStopsTheActivities) {
  WiredGame game(fixture::RecordStage::World);
  const std::uint16_t plainMap = ManManager()->OwnMan->MapId;
  const struct {
    std::uint16_t map;
    bool hides;
  } cases[] = {{17011, true}, {17050, true}, {17090, true}, {17001, false}, {17091, false}, {17128, false}};
  const Bytes stallStop("\xA0\x19", 2);
  for (const auto& c : cases) {
    ChangeOwnMap(plainMap);
    Tqe_InfoForm& sheet = *InfoForm();
    const std::array<Tqe_GrBasic*, 5> windows = {&sheet, InfoForm2(), &CommandForm(), SysForm(), InventoryForm()};
    for (Tqe_GrBasic* window : windows) {
      ASSERT_NE(window, nullptr) << c.map;
      window->SetVisible(true);
    }
    sheet.Page = 3;
    CreateDrillWindow().Stopped = 0;
    Role()->AutoWorkMode = 1;
    TakeSent(game.Ctrl().Commute());

    ChangeOwnMap(c.map);
    for (std::size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->Visible, !c.hides) << c.map << " window " << i;
    EXPECT_EQ(sheet.Page, c.hides ? 0 : 3) << c.map;
    EXPECT_EQ(DrillWindow() == nullptr, c.hides) << c.map << ": the self-practice window closes";
    EXPECT_EQ(Role()->AutoWorkMode, c.hides ? 0 : 1) << c.map;
    const std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), stallStop), c.hides ? 1 : 0) << c.map << ": the stall stops";
  }
  ChangeOwnMap(plainMap);
}

// The own character's rules read the inventory window's selected item and switch its layout; the
// scene's conditions read the own arts, the movement show and the ship's sailed distance.
TEST(GameWiring, TheOwnRulesReachTheInventoryAndTheEventConditionsTheArtsAndTheShip) {
  WiredGame game(fixture::RecordStage::World);
  const RoleHooks& hooks = RoleHookSet();
  Tqe_ItemForm& inventory = *InventoryForm();
  inventory.ItemId = 0;
  EXPECT_FALSE(hooks.inventorySelectedItem().has_value());
  inventory.ItemId = 12020;
  inventory.ItemValue = 3;
  inventory.ItemSubValue = 9;
  const std::optional<ItemKey> selected = hooks.inventorySelectedItem();
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->id, 12020);
  EXPECT_EQ(selected->value, 3);
  EXPECT_EQ(selected->sub, 9);
  hooks.setInventoryLayout(1, "Nfrm004");
  EXPECT_EQ(inventory.Layout, 1);
  EXPECT_EQ(inventory.TabRowTop, 126);
  hooks.setInventoryLayout(7, "frm004");  // no such layout: nothing
  EXPECT_EQ(inventory.Layout, 1);

  const EventPackPorts& events = EventPackPortSet();
  Tqe_Role& role = *Role();
  role.MartialArts = {};
  EXPECT_FALSE(events.stateEntriesFull());
  for (std::size_t i = 0; i < role.MartialArts.size(); ++i) role.MartialArts[i].Id = static_cast<std::uint16_t>(1000 + i);
  EXPECT_TRUE(events.stateEntriesFull());
  struct Case {
    std::uint16_t art, level;
    bool reward;
  };
  for (const Case c : {Case{5500, 300, true}, Case{5506, 400, false}, Case{5529, 299, false}, Case{5521, 300, true}}) {
    role.MartialArts[0] = {};
    role.MartialArts[0].Id = c.art;
    role.MartialArts[0].Level = c.level;
    EXPECT_EQ(events.hasRewardStateEntry(), c.reward) << c.art << "/" << c.level;
  }
  // The flag row of condition 31/15 is the scene switches of 169/98: all eighteen, not seventeen.
  Bytes switches("\x62", 1);
  for (char n = 1; n <= 18; ++n) switches += n;
  StageCtrl()->DispatchServerMessage(169, switches);
  EXPECT_TRUE(events.controlBarFlagsSet());
  StageCtrl()->DispatchServerMessage(169, switches.substr(0, 18));
  EXPECT_FALSE(events.controlBarFlagsSet());
  Tqe_Man& own = *ManManager()->OwnMan;
  own.MoveSkill.Active = true;
  EXPECT_TRUE(events.ownMovementArt());
  own.MoveSkill.Active = false;
  EXPECT_FALSE(events.ownMovementArt());

  EXPECT_FALSE(events.shipEncounterGate().has_value()) << "no ship";
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = own.Id;
  ASSERT_GE(boats.AddShip(own.Id, 1, 100, 100, 1000, 1000, "own"), 0);
  boats.AtSea = 1;
  boats.SailedDistance = 799;
  ASSERT_TRUE(events.shipEncounterGate().has_value());
  EXPECT_FALSE(*events.shipEncounterGate());
  boats.SailedDistance = 800;
  EXPECT_TRUE(*events.shipEncounterGate());
  EXPECT_EQ(boats.SailedDistance, 0) << "the counter starts again";
  FreeBoatManager();
}

// On the sea map 9857 a character the server places takes his boat along; elsewhere the boat stays.
TEST(GameWiring, APlacedCharacterTakesHisBoatAlongOnMap9857) {
  WiredGame game(fixture::RecordStage::World);
  const std::int32_t captain = static_cast<std::int32_t>(ManManager()->OwnMan->Id);
  TOds_BoatManager& boats = CreateBoatManager();
  ASSERT_GE(boats.AddShip(captain, 1, 100, 100, 500, 600, "ship"), 0);
  TOds_Boat& boat = *boats.BoatAt(boats.IndexOfBoat(captain));
  const auto place = [&](std::uint16_t map, std::uint16_t x, std::uint16_t y) {
    SceneCtrl()->MapId = map;
    Bytes body;
    for (int i = 0; i < 4; ++i) body += static_cast<char>((captain >> (8 * i)) & 0xFF);
    body += static_cast<char>(x & 0xFF);
    body += static_cast<char>(x >> 8);
    body += static_cast<char>(y & 0xFF);
    body += static_cast<char>(y >> 8);
    body += '\x02';
    StageCtrl()->DispatchServerMessage(7, body);
  };
  place(9856, 700, 800);
  EXPECT_EQ(boat.X, 500);
  place(9857, 700, 800);
  EXPECT_EQ(boat.X, 700);
  EXPECT_EQ(boat.Y, 800);
  EXPECT_EQ(boat.ExactX, 700);
  EXPECT_EQ(boat.ExactY, 800);
  FreeBoatManager();
}

// Another region stables the horse; a rider gets off it first.
TEST(GameWiring, AnotherRegionStablesTheHorseAndARiderGetsOffFirst) {
  WiredGame game(fixture::RecordStage::World);
  const auto& stable = SceneEffectPortSet().stableHorse;
  TakeSent(game.Ctrl().Commute());
  stable(false);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{Bytes("\x9F\x04", 2)});
  stable(true);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), (std::vector<Bytes>{Bytes("\x9F\x02\x02", 3), Bytes("\x9F\x04", 2)}));
}

// A battle skill item: its force cost is checked in the battle, and the one used becomes the
// battle's clay figure.
TEST(GameWiring, ABattleSkillItemChecksItsForceAndBecomesTheClayFigure) {
  WiredGame game(fixture::RecordStage::World);
  const StudyItemPorts& study = StudyItemPortSet();
  EXPECT_FALSE(study.forceCostRefusal(58603).has_value()) << "no battle";
  SetBattleState(std::make_unique<TGU_Fight>());
  BattleCtrl().BattleKind = 10;
  const std::optional<Bytes> why = study.forceCostRefusal(58603);
  ASSERT_TRUE(why.has_value());
  EXPECT_EQ(*why, Bytes("门派比武,无法使用"_gbk));
  study.setClayFigure(58604);
  EXPECT_EQ(BattleState()->PuppetItem, 58604);
  BattleCtrl().BattleKind = 0;
  TakeBattleState();
}

// The work at sea and the automatic work, and the expel window's member list that comes back
// once as the choice list.
TEST(GameWiring, TheWorkAtSeaAndTheExpelListReachTheirReaders) {
  WiredGame game(fixture::RecordStage::World);
  const WorkLinks& work = WorkLinkSet();
  EXPECT_FALSE(work.aboardShip());
  CreateBoatManager().AtSea = 1;
  EXPECT_TRUE(work.aboardShip());
  FreeBoatManager();
  Role()->AutoWorkKind = 0;
  GameCursor()->ActivityMode = 0;
  EXPECT_FALSE(work.autoWorkRunning());
  GameCursor()->ActivityMode = 2;
  EXPECT_TRUE(work.autoWorkRunning());
  GameCursor()->ActivityMode = 0;
  Role()->AutoWorkKind = 2;
  EXPECT_TRUE(work.autoWorkRunning());
  Role()->AutoWorkKind = 0;

  const WeddingPorts& wedding = WeddingPortSet();
  SceneCtrl()->ExpelListRequested = 1;
  EXPECT_TRUE(wedding.choiceListWaiting());
  wedding.endChoiceListWait();
  EXPECT_FALSE(wedding.choiceListWaiting());
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// A broken automatic-work tool: a spare of its id in the third list takes its value and
// sub-value and the work starts again (0xA0 4, action 1); without a spare the work stands idle.
// The battle's fog is made, found and freed through the battle's ports.
TEST(GameWiring, AnItemOnTheBattleFieldFitsWhileTheLoadStaysWithinTheCapacity) {
  WiredGame game(fixture::RecordStage::World);
  const auto& fits = BattlePortSet().ownCanCarry;
  Tqe_Role& role = *Role();
  constexpr std::uint16_t item = 20002;
  constexpr int weight = 30;
  ResetItemTables();
  ItemTable[1].weight = weight;
  ItemCount = 1;
  ItemIndexMap[item] = 1;
  role.Strength = 0;
  role.Constitution = 0;
  role.LoadBase = 0;
  const int room = role.MaxLoad() - role.CurrentLoad();
  // Exactly full still fits; one more is too much.
  role.LoadBase = static_cast<std::uint16_t>(role.LoadBase + weight - room);
  EXPECT_TRUE(fits(item));
  --role.LoadBase;
  EXPECT_FALSE(fits(item));
  ResetItemTables();
}

TEST(GameWiring, TheMercenaryOrderGoesToTheLastCarriedMercenary) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  auto& slots = Role()->Mercenaries.Slots;
  EXPECT_EQ(ports.ownMercenaryCount(), 0);
  ports.setMercenaryOrder(3);  // none carried: nothing to order
  for (const auto& slot : slots) EXPECT_EQ(slot.Mode, 0);

  // A hole between carried slots: the count skips it and the order passes over the empty
  // last slot to the last one in use.
  slots[0].InUse = 1;
  slots[2].InUse = 1;
  slots[3].Mode = 9;
  EXPECT_EQ(ports.ownMercenaryCount(), 2);
  ports.setMercenaryOrder(5);
  EXPECT_EQ(slots[2].Mode, 5);
  EXPECT_EQ(slots[0].Mode, 0);
  EXPECT_EQ(slots[3].Mode, 9);
}

TEST(GameWiring, TheRoleBattlesFindTheirFightersTroopsInTheScenesTablesUntilTheBattleEnds) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_SceneCtrl& scene = *SceneCtrl();
  scene.HeroRolePicks[0] = {41, 9};  // entry 0 is not part of the numbered table
  scene.HeroRolePicks[10] = {42, 0x107};
  scene.HeroRoleFighters[0] = {43, 5, 1, 2};
  scene.HeroRoleFighters[80] = {44, 0x216, 3, 4};
  const auto& troop = BattlePortSet().troopEntry;
  struct Case {
    std::uint8_t kind;
    std::int32_t id;
    std::optional<std::pair<int, int>> typeAndGrade;
  };
  const Case cases[] = {
      {11, 42, std::pair{7, 0}},  {13, 44, std::pair{0x16, 4}}, {11, 41, std::nullopt},
      {13, 43, std::nullopt},     {13, 42, std::nullopt},       {11, 44, std::nullopt},
      {14, 42, std::nullopt},     {11, 0, std::nullopt},  // free entries hold id 0
  };
  for (const Case& c : cases) {
    const auto entry = troop(c.kind, c.id);
    ASSERT_EQ(entry.has_value(), c.typeAndGrade.has_value()) << int(c.kind) << "/" << c.id;
    if (entry) {
      EXPECT_EQ((std::pair<int, int>{entry->type, entry->grade}), *c.typeAndGrade) << int(c.kind) << "/" << c.id;
    }
  }

  BattlePortSet().clearSceneBattleTables();
  EXPECT_FALSE(troop(11, 42).has_value());
  EXPECT_FALSE(troop(13, 44).has_value());
  EXPECT_EQ(scene.HeroRolePicks[0].CharacterId, 0);
  EXPECT_EQ(scene.HeroRoleFighters[0].CharacterId, 0);
}

TEST(GameWiring, ABrokenWorkToolGoesOnWithItsSpareAndTheBattleFogFollowsItsPorts) {
  WiredGame game(fixture::RecordStage::World);
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  ASSERT_NE(skills, nullptr);
  Tqe_Role& role = *Role();
  RoleItemList& tools = role.ItemList(3);
  tools.Entries[0] = {45251, 9, 2, 1, 0, 0};
  tools.Length = 1;
  role.Tool.ToolId = 45251;
  role.Tool.ToolValue = 5;
  role.Tool.ToolSubValue = 1;
  skills->WorkKind = 1;
  skills->WorkTarget = 42;
  skills->WorkState = 0;
  TakeSent(game.Ctrl().Commute());
  // Tool 45251 of value 5 worn from 1 to 0: broken.
  const Bytes broken("\xC3\xB0\x05\x00\x01\x00", 6);
  game.Ctrl().DispatchServerMessage(105, broken);
  std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
  ASSERT_FALSE(sent.empty());
  // Action 1, kind 1, target 42, tool 45251 with the spare's value 9 and sub-value 2.
  EXPECT_EQ(sent.back().substr(0, 2), Bytes("\xA0\x04", 2));
  EXPECT_EQ(sent.back().substr(6, 9), Bytes("\x01\x01\x2A\x00\xC3\xB0\x09\x00\x02", 9));
  EXPECT_EQ(GameCursor()->Kind, 63);
  EXPECT_EQ(SceneCtrl()->TimedActionOn, 1);
  // No spare of the ore pick: the work stands idle with the plain cursor.
  role.Tool.ToolId = 45204;
  game.Ctrl().DispatchServerMessage(105, Bytes("\x94\xB0\x05\x00\x01\x00", 6));
  sent = TakeSent(game.Ctrl().Commute());
  for (const Bytes& record : sent) EXPECT_NE(record.substr(0, 2), Bytes("\xA0\x04", 2));
  EXPECT_EQ(skills->WorkState, 1);
  EXPECT_EQ(GameCursor()->Kind, 0);

  // The worker list of an own work area (189/9) fills its four worker places.
  TOds_ItemNpcManager& placed = EnsureItemNpcManager();
  const ItemNpc& area = *placed.ItemNpcAt(placed.AddItemNpc(42, kWorkAreaKind, 600, 600, 1, 1));
  game.Ctrl().DispatchServerMessage(189, Bytes("\x09\x2A\x00\x11\x27\x00\x00\x12\x27\x00\x00", 11));
  EXPECT_EQ(area.Workers, (std::array<std::uint32_t, 4>{10001, 10002, 0, 0}));
  FreeItemNpcManager();
  // A practice step (189/8) that leaves energy 39 stops the automatic work; 40 lets it run.
  for (const auto& [energy, state] : {std::pair{40, 0}, std::pair{39, 1}}) {
    skills->WorkState = 0;
    game.Ctrl().DispatchServerMessage(189, Bytes("\x08\x01\x01\x05\x00\x00\x00\x00", 8) + Bytes(1, static_cast<char>(energy)) + Bytes(1, '\0'));
    EXPECT_EQ(skills->WorkState, state) << energy;
  }

  BattlePorts& ports = BattlePortSet();
  ASSERT_TRUE(ports.fogExists && ports.createFog && ports.freeFog && ports.drawFog);
  EXPECT_FALSE(ports.fogExists());
  ports.createFog();
  EXPECT_TRUE(ports.fogExists());
  ports.drawFog(0, 0);
  ports.freeFog();
  EXPECT_FALSE(ports.fogExists());
}

// The wish lanterns of map 2808 live until the world goes: a later world starts without them
// and without the day's wish of the one before.
TEST(GameWiring, TheWishLanternsGoWithTheWorld) {
  WiredGame game(fixture::RecordStage::World);
  ResetLanterns(std::string_view("\x01", 1));
  ASSERT_NE(WishLights(), nullptr);
  WishLights()->WishedToday = 1;
  ASSERT_NE(SceneCtrl(), nullptr);
  SceneCtrl()->DestroyWorld();
  EXPECT_EQ(WishLights(), nullptr);
}

// The recorded-arts book (190/1) opens the study window in its book mode; the item uses' and the
// force command's ports read the own character and man.
TEST(GameWiring, TheRecordedArtsBookAndTheStudyPortsReadTheOwnCharacter) {
  WiredGame game(fixture::RecordStage::World);
  StageCtrl()->DispatchServerMessage(190, Bytes("\x01\x03\x04", 3));
  const TOds_StudyWugon* study = StudyWindow();
  ASSERT_NE(study, nullptr);
  EXPECT_EQ(study->Mode, 2);
  EXPECT_EQ(study->ArtIds, std::vector<std::int32_t>{1027});
  Tqe_Role& role = *Role();
  role.EquippedArts[5] = 1002;
  ASSERT_TRUE(CommandWorldPortSet().chosenInnerForce);
  EXPECT_EQ(CommandWorldPortSet().chosenInnerForce(), 1002);
  role.LifetimeNpcSect = 1;
  EXPECT_TRUE(StudyItemPortSet().lifetimeSectMember());
  Tqe_Man& own = *ManManager()->OwnMan;
  own.GroupId = 5;
  own.IsGroupLeader = 1;
  EXPECT_FALSE(ServiceItemPortSet().partyMemberNotLeader());
  own.IsGroupLeader = 0;
  EXPECT_TRUE(ServiceItemPortSet().partyMemberNotLeader());
  EXPECT_FALSE(ServiceItemPortSet().ownShipCaptain());
  // A practice book opens only while none of the six lowest status marks of the own figure is
  // set; the two upper marks do not count.
  for (const auto& [marks, opens] : {std::pair{0x00, true}, std::pair{0x01, false}, std::pair{0x08, false},
                                     std::pair{0x20, false}, std::pair{0x40, true}, std::pair{0x80, true}}) {
    role.Status = {};
    role.LearningPoints = 65000;
    role.ReadingLevel = 500;
    role.Experience = 100000000;
    role.CartId = 0;
    role.Jing = role.MaxJing = 1000;
    role.Shen = role.MaxShen = 1000;
    own.MarkFlags = static_cast<std::uint8_t>(marks);
    EXPECT_EQ(Tqe_ItemForm::CheckPractice(0), opens) << marks;
  }
}

// The force practice's basic inner force is the own character's basic skill 5, learnt while its
// level or proficiency is set; the item use and the hot keys both see the own man captain only
// of a ship that is his own.
TEST(GameWiring, TheForcePracticeAndTheShipItemsReadTheOwnSkillAndShip) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role& role = *Role();
  struct Skill {
    std::uint16_t level;
    std::int32_t proficiency;
    bool learnt;
  };
  ASSERT_TRUE(CommandWorldPortSet().hasBasicInnerForce);
  for (const Skill& c : {Skill{0, 0, false}, Skill{1, 0, true}, Skill{0, 7, true}, Skill{120, 500, true}}) {
    role.BasicSkills[5] = {c.level, c.proficiency};
    role.BasicSkills[4] = {99, 99};
    EXPECT_EQ(CommandWorldPortSet().hasBasicInnerForce(), c.learnt) << c.level << " " << c.proficiency;
  }

  const bool made = BoatManager() == nullptr;
  TOds_BoatManager& boats = made ? CreateBoatManager() : *BoatManager();
  const std::int32_t own = ManManager()->OwnId;
  ASSERT_NE(own, 0);
  struct Ship {
    std::int32_t captain;  // 0: no ship aboard
    bool captainIsOwn;
  };
  ASSERT_TRUE(HotKeyUsePortSet().ownShipCaptain);
  for (const Ship& c : {Ship{0, false}, Ship{own + 1, false}, Ship{own, true}}) {
    boats.OwnShipId = c.captain;
    if (c.captain != 0) boats.AddShip(c.captain, 1, 100, 100, 0, 0, "ship");
    EXPECT_EQ(ServiceItemPortSet().ownShipCaptain(), c.captainIsOwn) << c.captain;
    EXPECT_EQ(HotKeyUsePortSet().ownShipCaptain(), c.captainIsOwn) << c.captain;
  }
  if (made) FreeBoatManager();
}

// Message 51's online time (75 s a unit) is the hot keys' on-line counter: art 3972's practice
// asks for 1500 hours of it (72000 units) before its other requirements.
TEST(GameWiring, TheOnlineTimeOfMessage51ReachesTheHighArtsOnlineCheck) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role& role = *Role();
  role.Composure = 20;
  role.Agility = 25;
  role.BasicSkills[5] = {100, 0};
  role.Experience = 4000000;
  role.Seasoning = 27000;
  TOds_DrillWugon drill;
  ASSERT_TRUE(HotKeyUsePortSet().onlineCounter);
  struct Case {
    std::uint32_t units;
    bool practises;
  };
  for (const Case& c : {Case{0, false}, Case{71999, false}, Case{72000, true}}) {
    StageCtrl()->DispatchServerMessage(51, PackDWord(0) + PackDWord(c.units));
    EXPECT_EQ(HotKeyUsePortSet().onlineCounter(), c.units);
    EXPECT_EQ(drill.MeetsClassRequirements(2, 3972), c.practises) << c.units;
  }
}

// The event message's switch 183 (1 on, 2 off) is the treasure map's offering event.
TEST(GameWiring, TheOfferingSwitchOfTheEventMessageReachesTheTreasureMap) {
  WiredGame game(fixture::RecordStage::World);
  const auto& offering = TreasureLinkSet().offeringEvent;
  ASSERT_TRUE(offering);
  EXPECT_FALSE(offering());
  StageCtrl()->DispatchServerMessage(169, Bytes("\xB7\x01", 2));
  EXPECT_TRUE(offering());
  StageCtrl()->DispatchServerMessage(169, Bytes("\xB7\x03", 2));  // other values leave it
  EXPECT_TRUE(offering());
  StageCtrl()->DispatchServerMessage(169, Bytes("\xB7\x02", 2));
  EXPECT_FALSE(offering());
}

// The dig request names the item whose use led to the map: id, value and sub-value as the command
// menu remembers them.
TEST(GameWiring, TheTreasureDigNamesTheRememberedItemWithItsSubValue) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = 58101;
  menu.RememberedItemValue = 7;
  menu.RememberedSubValue = 3;
  ASSERT_TRUE(TreasureLinkSet().currentItem);
  const ItemKey item = TreasureLinkSet().currentItem();
  EXPECT_EQ(item.id, 58101);
  EXPECT_EQ(item.value, 7);
  EXPECT_EQ(item.sub, 3);
}

// A hovered chat link opens the item tooltip with the link's item, value and quality, no price.
TEST(GameWiring, AChatLinkShowsItsItemsTooltip) {
  WiredGame game(fixture::RecordStage::World);
  std::vector<std::array<std::int32_t, 6>> shown;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                      std::int32_t price) { shown.push_back({id, value, sub, x, y, price}); });
  ASSERT_TRUE(NoteFormServices().showLinkInfo);
  NoteFormServices().showLinkInfo(ItemLinkRecord{12020, 7, 3}, 150, 420);
  SetItemInfoHook(nullptr);
  EXPECT_EQ(shown, (std::vector<std::array<std::int32_t, 6>>{{12020, 7, 3, 150, 420, -1}}));
}

// The scene's event conditions count the own character's carried pets and ask whether it heads
// its faction (whatever the seat); the bag-full notice is written once; the own man's steps add
// to the walked distance that gates the encounters.
TEST(GameWiring, TheEventConditionsReadTheOwnPetsAndFactionAndTheWalkCountsForEncounters) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role& role = *Role();
  role.Pets.Records[0].Kind = 52008;
  role.Pets.Records[0].InUse = 1;
  role.Pets.Records[2].Kind = 52003;
  role.Pets.Records[2].InUse = 1;
  role.Pets.Records[3].Kind = 52003;  // left at home
  role.Pets.CurrentSlot = 1;
  const EventPackPorts& events = EventPackPortSet();
  ASSERT_TRUE(events.curPetKind && events.petCount && events.petCountOfKind && events.isHeadOfFaction);
  EXPECT_EQ(events.curPetKind(), 52008);
  EXPECT_EQ(events.petCount(), 2);
  EXPECT_EQ(events.petCountOfKind(52003), 1);
  EXPECT_EQ(events.petCountOfKind(52001), 0);

  const std::int32_t own = ManManager()->OwnId;
  FactionManager()->SetFaction(own, 12, "faction");
  for (const std::int32_t seat : {1, 7}) EXPECT_TRUE(events.isHeadOfFaction(12, static_cast<std::uint32_t>(own), seat));
  EXPECT_FALSE(events.isHeadOfFaction(12, static_cast<std::uint32_t>(own + 1), 1));
  EXPECT_FALSE(events.isHeadOfFaction(13, static_cast<std::uint32_t>(own), 1));

  static constexpr std::string_view bagFull = "身上物品已满"_gbk;
  ASSERT_TRUE(events.noticeShown && events.addNoteLine);
  EXPECT_FALSE(events.noticeShown(bagFull));
  events.addNoteLine(bagFull);
  EXPECT_TRUE(events.noticeShown(bagFull));
  EXPECT_FALSE(events.noticeShown(bagFull.substr(0, 8)));

  role.WalkedDistance = 40.0f;
  ASSERT_TRUE(TheCharacterHooks().addOwnWalkedDistance);
  TheCharacterHooks().addOwnWalkedDistance(12.5f);
  EXPECT_FLOAT_EQ(role.WalkedDistance, 52.5f);
  // Hall and home maps ask the floor whether two men meet.
  ASSERT_TRUE(TheCharacterHooks().gridWalkBetween);
}

// While the connection is handed to another server a man's name carries his home server; the
// boat tools wait while the own ship moves.
TEST(GameWiring, TheHandOverNamesTheHomeServerAndAMovingShipHoldsTheBoatToolsBack) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Man& own = *ManManager()->OwnMan;
  own.HomeServer = "north";
  const Bytes plain = own.GetDisplayName();
  StageCtrl()->Commute().TransferMode = true;
  EXPECT_EQ(own.GetDisplayName(), "north " + plain);
  // Abroad the home server's name is cut to its short form.
  own.HomeServer = "northern";
  EXPECT_EQ(own.GetDisplayName(), "northe " + plain);
  StageCtrl()->Commute().TransferMode = false;
  EXPECT_EQ(own.GetDisplayName(), plain);
  // The server's restricted mode (169/195) reaches the item rules.
  EXPECT_FALSE(ItemUsePortSet().restrictedMode());
  StageCtrl()->Commute().ModeFlag = 1;
  EXPECT_TRUE(ItemUsePortSet().restrictedMode());
  StageCtrl()->Commute().ModeFlag = 0;

  const bool made = BoatManager() == nullptr;
  TOds_BoatManager& boats = made ? CreateBoatManager() : *BoatManager();
  ASSERT_TRUE(ItemUsePortSet().boatMoving);
  EXPECT_FALSE(ItemUsePortSet().boatMoving());  // no ship
  boats.OwnShipId = 77;
  boats.AddShip(77, 1, 100, 100, 0, 0, "ship");
  ASSERT_NE(boats.OwnShip(), nullptr);
  EXPECT_FALSE(ItemUsePortSet().boatMoving());
  boats.OwnShip()->Vx = 3;
  EXPECT_TRUE(ItemUsePortSet().boatMoving());
  if (made) FreeBoatManager();
}

// A tool action names the cursor's work action (kind 4: the target alone), and the action that
// ends the work (3) clears it.
TEST(GameWiring, AToolActionNamesTheCursorsWorkActionAndItsEndClearsIt) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor* cursor = GameCursor();
  ASSERT_NE(cursor, nullptr);
  cursor->WorkKind = 4;
  cursor->WorkSub = 9;
  TakeSent(game.Ctrl().Commute());
  Role()->SendToolAction(1);
  std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 15u);
  EXPECT_EQ(sent[0].substr(6, 4), Bytes("\x01\x04\x09\x00", 4));  // code, kind, target
  EXPECT_EQ(cursor->WorkKind, 4);
  Role()->SendToolAction(3);
  sent = TakeSent(game.Ctrl().Commute());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(6, 4), Bytes("\x03\x04\x09\x00", 4));
  EXPECT_EQ(cursor->WorkKind, 0);
  EXPECT_EQ(cursor->WorkSub, 0);
}

// A double click on a chat line makes its sender the control bar's whisper partner; while the
// shipbuilding dock's bar stands, a name typed into the whisper-target input goes to it, and it
// sets the control bar's partner too.
TEST(GameWiring, TheWhisperTargetReachesTheControlBarFromTheMessageWindowAndTheDockBar) {
  WiredGame game(fixture::RecordStage::World);
  constexpr std::int32_t kPartner = 4321;
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(kPartner))->SetName("Lin");
  Tqe_ControlForm* bar = ControlForm();
  ASSERT_NE(bar, nullptr);
  bar->SetVisible(true);
  ASSERT_TRUE(NoteFormServices().setWhisperTarget);
  NoteFormServices().setWhisperTarget(kPartner + 1);  // not on line: nothing
  EXPECT_EQ(bar->WhisperTarget, 0);
  NoteFormServices().setWhisperTarget(kPartner);
  EXPECT_EQ(bar->WhisperTarget, kPartner);

  bar->WhisperTarget = 0;
  bar->SetVisible(false);  // the dock hides the control bar
  TOds_BuildStock& dock = CreateBuildStock();
  Tqe_SelectTalkerForm* input = SelectTalkerForm();
  ASSERT_NE(input, nullptr);
  input->TakeName("Lin");
  input->Confirm();
  EXPECT_EQ(bar->WhisperTarget, kPartner);
  dock.CloseBar();
  bar->WhisperTarget = 0;
  input->TakeName("Lin");
  input->Confirm();  // no dock, the control bar hidden: no taker
  EXPECT_EQ(bar->WhisperTarget, 0);
}

// With the control bar hidden, a picked partner goes to the battleground screen only while it is
// shown.
TEST(GameWiring, TheBattlegroundScreenTakesTheWhisperTargetOnlyWhileShown) {
  WiredGame game(fixture::RecordStage::World);
  constexpr std::int32_t kPartner = 4321;
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(kPartner))->SetName("Lin");
  Tqe_ControlForm* bar = ControlForm();
  ASSERT_NE(bar, nullptr);
  bar->SetVisible(false);
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  for (const bool shown : {false, true}) {
    panel.SetVisible(shown);
    panel.WhisperTarget = 0;
    NoteFormServices().setWhisperTarget(kPartner);
    EXPECT_EQ(panel.WhisperTarget, shown ? kPartner : 0) << shown;
  }
  EXPECT_EQ(bar->WhisperTarget, 0);
  FreeBattlegroundPanel();
}

// A trade's start is dropped while the shop or the recipe window exists, and goes through again
// once they are gone.
TEST(GameWiring, ATradeStartsOnlyWithTheShopAndTheRecipeWindowGone) {
  WiredGame game(fixture::RecordStage::World);
  if (Tqe_GameSet* settings = GameSet()) settings->Options[kTradeSwitchOption] = 1;
  const std::uint32_t own = game.Ctrl().OwnId;
  Bytes start;
  for (const std::uint32_t id : {own, own + 1})
    for (int shift = 0; shift < 32; shift += 8) start += static_cast<char>((id >> shift) & 0xFF);
  const auto tradeStarts = [&] {
    StageCtrl()->DispatchServerMessage(31, start);
    const bool started = PlayerTrade() != nullptr;
    TLF_PlayerTradeHandle::EndTrade();
    return started;
  };
  OpenStoreForm();
  EXPECT_FALSE(tradeStarts());
  CloseStoreForm();
  OpenComChooseForm2();
  EXPECT_FALSE(tradeStarts());
  CloseComChooseForm2();
  EXPECT_TRUE(tradeStarts());
}

// A crew member taken aboard from the land: the window manager's pop-up forgotten, the view on
// the landing point, the ship's id on the own man and the tile-map scene.
TEST(GameWiring, BoardingFromTheLandPutsTheViewOnTheLandingPoint) {
  WiredGame game(fixture::RecordStage::World);
  SceneCtrl()->SceneKind = 1;
  MenuHandler()->SetPopup(OKCancelForm());
  ASSERT_TRUE(TheSeaLinks().boardFromLand);
  TheSeaLinks().boardFromLand(0, 1000, 800, 2002);
  EXPECT_EQ(MenuHandler()->Popup, nullptr);
  ASSERT_NE(MapView(), nullptr);
  EXPECT_EQ(MapView()->OriginX, 597);
  EXPECT_EQ(MapView()->OriginY, 554);
  EXPECT_EQ(ManManager()->OwnMan->BoatId, 2002);
  EXPECT_EQ(SceneCtrl()->SceneKind, 0);
}

// The sect window's yes to mailing the whole sect opens the sect-mail editor: its recipient
// fixed to the whole sect, the subject focused, the mail button in sect-mail mode, and its letter
// goes out as the sect's mail.
TEST(GameWiring, MailingTheWholeSectOpensTheSectMailEditor) {
  WiredGame game(fixture::RecordStage::World);
  game.Ctrl().OnMailAllSectAnswer(false);
  EXPECT_EQ(Mail().SectMailEditor, nullptr);
  game.Ctrl().OnMailAllSectAnswer(true);
  TVex_EditMailForm* editor = Mail().SectMailEditor;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->RecipientInput->Text, Bytes("全门派人员"_gbk));
  EXPECT_FALSE(editor->RecipientInput->Enabled);
  EXPECT_EQ(MenuHandler()->Focus, static_cast<Tqe_GrBasic*>(editor->TitleInput));
  EXPECT_EQ(MailButtonState(), 3);
  TakeSent(game.Ctrl().Commute());
  editor->TitleInput->SetText("x");
  editor->SendMail();
  const std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), Bytes("\xA1\x0E", 2));
}

// A siege entry's battle request holds the scene's own until the wait runs out, unless the battle
// has begun; the friends' whisper list reads the settings' friends.
TEST(GameWiring, ASiegeEntryMarksTheScenesBattleRequestAndTheWhisperListReadsTheFriends) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(OptionPopPortSet().markBattleRequested && SceneHookSet().battleRunning);
  Tqe_SceneCtrl* scene = SceneCtrl();
  ASSERT_NE(scene, nullptr);
  FrameClock += 777;
  OptionPopPortSet().markBattleRequested();
  EXPECT_EQ(scene->FightRequested, 1);
  EXPECT_EQ(scene->FightRequestTime, FrameClock);
  EXPECT_FALSE(SceneHookSet().battleRunning());

  if (GameSet() == nullptr) CreateGameSet();
  GameSet()->FriendNames = {Bytes("Lin"), Bytes("Wu")};
  ASSERT_TRUE(ServerListHooks().friendNames);
  EXPECT_EQ(ServerListHooks().friendNames(), GameSet()->FriendNames);
}

// A failed threat (127) against a fighting NPC kept by the threaten pick starts the battle with
// it, its index as the extra value; a plain NPC's failed threat starts nothing.
TEST(GameWiring, AFailedThreatAgainstAFightingNpcStartsTheBattleWithIt) {
  WiredGame game(fixture::RecordStage::World);
  struct Case {
    std::int32_t npc;
    bool battle;
  };
  for (const Case c : {Case{12345, true}, Case{9999, false}}) {
    SCOPED_TRACE(c.npc);
    CommandForm().SetPendingValue(PendingFeature::Threaten, c.npc);
    CommandForm().SetPendingValue2(PendingFeature::Threaten, 3);
    TakeSent(game.Ctrl().Commute());
    StageCtrl()->DispatchServerMessage(127, Bytes(1, '\0'));
    const std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
    if (!c.battle) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_GE(sent[0].size(), 21u);
    EXPECT_EQ(sent[0][0], '\x30');
    EXPECT_EQ(sent[0].substr(19, 2), Bytes("\x03\x00", 2));
  }
}

// The own man's timed effect is renewed while the own character holds item 40333 ready (or on
// the hot keys), and ends once it does not.
TEST(GameWiring, TheOwnMansTimedEffectLastsWhileItem40333IsHeld) {
  WiredGame game(fixture::RecordStage::World);
  const auto index = static_cast<std::uint16_t>(++ItemCount);
  ItemTable[index].id = 40333;
  ItemTable[index].kind = 20;  // the third list's
  FillItemIndexMap();
  Tqe_Man& own = *ManManager()->OwnMan;
  Tqe_Role& role = *Role();
  ASSERT_TRUE(role.AddItem({40333, 0, 0}, ItemState::Ready));
  own.SetTimedEffect(4);
  FrameClock += own.TimedEffectPeriod + 1;
  own.FrameUpdate();
  EXPECT_EQ(own.TimedEffectKind, 3) << "renewed";
  EXPECT_EQ(own.TimedEffectTime, FrameClock);
  role.ChangeItemCount(40333, -1, 0);
  FrameClock += own.TimedEffectPeriod + 1;
  own.FrameUpdate();
  EXPECT_EQ(own.TimedEffectKind, 0);
  ItemTable[index] = {};
  --ItemCount;
  FillItemIndexMap();
}

// GM command 19 of a senior master flips the NPC table's switch that hides the NPCs
// 41000..41999, and every NPC's rules decide again; the junior masters' flip leaves it.
TEST(GameWiring, TheSeniorGmDisplayFlipHidesAndShowsTheGmNpcs) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_NPCManager& npcs = *NpcManager();
  Tqe_NPC& gm = *npcs.NpcAt(npcs.AddNPC(1, 41500, "gm"));
  gm.ApplyVisibilityRules();
  ASSERT_EQ(gm.Visible, 1);
  HotKeyWorld& world = *GetHotKeyWorld();
  const bool lowered = Tqe_Man::LoweredNames();
  world.FlipGmDisplay(false);
  EXPECT_EQ(gm.Visible, 1);
  world.FlipGmDisplay(true);
  EXPECT_EQ(gm.Visible, 0);
  world.FlipGmDisplay(true);
  EXPECT_EQ(gm.Visible, 1);
  // Each flip also turns the lowered names over: the next test finds them as they were.
  Tqe_Man::LoweredNames() = lowered;
}

// A portal reads the porter, the pet beside the own man, a following mercenary and the boat out,
// and cancels the porter on maps without porters; the picture scene reads the event stages.
TEST(GameWiring, TheScenesPortalsReadTheFollowersAndTheEventStages) {
  WiredGame game(fixture::RecordStage::World);
  const SceneEffectPorts& ports = SceneEffectPortSet();
  ASSERT_TRUE(ports.porterHired && ports.cancelPorter && ports.petCarried && ports.mercenaryFollows && ports.boatOut);
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  ASSERT_NE(skills, nullptr);
  skills->PorterMode = 1;
  skills->PorterClock = 5000;
  EXPECT_TRUE(ports.porterHired());
  TakeSent(game.Ctrl().Commute());
  ports.cancelPorter();
  EXPECT_FALSE(ports.porterHired());
  EXPECT_EQ(skills->PorterClock, 0u);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{Bytes("\x9E\x26", 2)});

  EXPECT_FALSE(ports.petCarried());
  ManManager()->OwnMan->GivePet(52001, "Bao");
  EXPECT_TRUE(ports.petCarried());
  EXPECT_FALSE(ports.mercenaryFollows());
  EXPECT_FALSE(ports.boatOut());
  CreateBoatManager();
  EXPECT_TRUE(ports.boatOut());
  FreeBoatManager();

  const SceneMapHooks& map = SceneMapHookSet();
  ASSERT_TRUE(map.eventStageSet && map.clearEventStages);
  ControlForm()->EventMarks[4] = 1;
  EXPECT_TRUE(map.eventStageSet(5));
  EXPECT_FALSE(map.eventStageSet(4));
  EXPECT_FALSE(map.eventStageSet(23));
  map.clearEventStages();
  EXPECT_FALSE(map.eventStageSet(5));
}

// The hall building's start (180/5) makes the construction window the system buttons give way to;
// 157/6 names the halls' owners; a life-skill practice result reads the cursor's mode.
TEST(GameWiring, TheHallWindowTheHallOwnersAndTheCursorModeReachTheirReaders) {
  WiredGame game(fixture::RecordStage::World);
  const auto& hallTool = SysButtonWindowSet().hallToolWindowExists;
  ASSERT_TRUE(hallTool);
  EXPECT_FALSE(hallTool());
  StageCtrl()->DispatchServerMessage(180, Bytes("\x05\x01", 2));
  EXPECT_TRUE(hallTool());
  ResetHallEditor();
  EXPECT_FALSE(hallTool());

  Tqe_OrgManager* orgs = OrgManager();
  ASSERT_NE(orgs, nullptr);
  orgs->PlaceOwners.fill(9);
  StageCtrl()->DispatchServerMessage(157, Bytes("\x06\x02\x05\x00\x07\x00", 6));
  EXPECT_EQ(orgs->PlaceOwners[0], 5);
  EXPECT_EQ(orgs->PlaceOwners[1], 7);
  EXPECT_EQ(orgs->PlaceOwners[2], 9);

  const auto& cursorBusy = LifeSkillZonePortSet().cursorBusy;
  ASSERT_TRUE(cursorBusy);
  GameCursor()->SetKind(0);
  EXPECT_FALSE(cursorBusy());
  GameCursor()->SetKind(22);
  EXPECT_TRUE(cursorBusy());
  GameCursor()->SetKind(0);
}

// A joint-practice invitation (181/1) leaves its player as the inviter the window manager
// compares with the yes/no window's tag.
TEST(GameWiring, AJointPracticeInvitationNamesTheInviterToTheWindowManager) {
  WiredGame game(fixture::RecordStage::World);
  const WindowManagerHooks& hooks = MenuHandlerHooks();
  ASSERT_TRUE(hooks.jointPracticeInviter && hooks.isGameRoomWindow);
  EXPECT_EQ(hooks.jointPracticeInviter(), 0);
  constexpr std::int32_t kPartner = 4321;
  PlayerManager()->PlayerAt(PlayerManager()->AddPlayer(kPartner))->SetName("Lin");
  StageCtrl()->DispatchServerMessage(181, Bytes("\x01\xE1\x10\x00\x00", 5));
  EXPECT_EQ(hooks.jointPracticeInviter(), kPartner);
  EXPECT_FALSE(hooks.isGameRoomWindow(nullptr));
  EXPECT_FALSE(hooks.isGameRoomWindow(OKCancelForm()));
}

// The study window's timed mode is the rule flag of 50/11, its pending request waits for 184/171's
// tick, and closing it ends the learn-from-master mode.
TEST(GameWiring, TheStudyWindowReadsTheTimedModeTheStartTickAndTheMastersTeaching) {
  WiredGame game(fixture::RecordStage::World);
  const StudyWindowPorts& study = StudyWindowPortSet();
  ASSERT_TRUE(study.timedStudyServerMode && study.studyStartTick && study.clearStudyStartTick &&
              study.quickModeDivisor && study.clearMasterTeaching);
  EXPECT_FALSE(study.timedStudyServerMode());
  StageCtrl()->DispatchServerMessage(50, Bytes("\x0B", 1));
  EXPECT_TRUE(study.timedStudyServerMode());
  EXPECT_EQ(study.studyStartTick(), 0u);
  StageCtrl()->DispatchServerMessage(184, Bytes("\xAB", 1));
  EXPECT_EQ(study.studyStartTick(), FrameClock);
  study.clearStudyStartTick();
  EXPECT_EQ(study.studyStartTick(), 0u);
  CommandForm().StepInterval = 2500;
  EXPECT_EQ(study.quickModeDivisor(), 2500);
  CommandForm().LearnFromMasterMode = true;
  study.clearMasterTeaching();
  EXPECT_FALSE(CommandForm().LearnFromMasterMode);
}

// The invitations command (8014): without an invitation card in the third item list (where the
// booking puts them) no window opens; with one the send window does.
TEST(GameWiring, TheInvitationCommandOpensTheSendWindowOnlyWithACard) {
  WiredGame game(fixture::RecordStage::World);
  const CommandAction* action = FindCommandAction(8014);
  ASSERT_NE(action, nullptr);
  (*action)(CommandForm());
  EXPECT_EQ(SendInvitationWindow(), nullptr);
  RoleItemList& cards = Role()->ItemList(3);
  cards.Entries[0].ItemId = 40386;
  cards.Length = 1;
  (*action)(CommandForm());
  EXPECT_NE(SendInvitationWindow(), nullptr);
}

// Commands 8022 and 8023 ask for the point exchange list and the mall catalogue only until
// message 93 (9 1, 9 2) has brought them.
TEST(GameWiring, ThePointExchangeAndMallCommandsAskOnlyUntilTheirListsArrived) {
  WiredGame game(fixture::RecordStage::World);
  const auto run = [](std::int32_t command) {
    const CommandAction* action = FindCommandAction(command);
    ASSERT_NE(action, nullptr) << command;
    (*action)(CommandForm());
  };
  TakeSent(game.Ctrl().Commute());
  run(8022);
  run(8023);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), (std::vector<Bytes>{Bytes("\xC1\x06\x01", 3), Bytes("\xC1\x06\x02", 3)}));
  StageCtrl()->DispatchServerMessage(93, Bytes("\x09\x01\x00\x00", 4));
  StageCtrl()->DispatchServerMessage(93, Bytes("\x09\x02\x00\x00", 4));
  ASSERT_TRUE(Role()->SyncInfo.PointExchangeReceived() && Role()->SyncInfo.MallCatalogueReceived());
  TakeSent(game.Ctrl().Commute());
  run(8022);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{});
  run(8023);  // the mall shows the catalogue it has
  EXPECT_NE(WindowInstance(RegisteredWindow::ItemMall), nullptr);
  for (const Bytes& message : TakeSent(game.Ctrl().Commute())) EXPECT_NE(message.substr(0, 1), Bytes("\xC1", 1));
}

// Accepting a team invitation ends a lesson: the study window goes without its own close request.
TEST(GameWiring, JoiningATeamClosesTheStudyWindow) {
  WiredGame game(fixture::RecordStage::World);
  StageCtrl()->DispatchServerMessage(190, Bytes("\x01\x03\x04", 3));
  ASSERT_NE(StudyWindow(), nullptr);
  TakeSent(game.Ctrl().Commute());
  CommandForm().AnswerTeamRequest(true, 4321);
  EXPECT_EQ(StudyWindow(), nullptr);
  const std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().substr(0, 1), Bytes("\x2D", 1));
  CommandForm().AnswerTeamRequest(true, 4321);  // no window: the answer alone
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()).size(), 1u);
}

// What the world's owners answer for the talisman making, the merchant's
// servant, a farming child and the battleground's item tooltip.
TEST(GameWiring, TheTalismanServantChildPlotAndBattlegroundTipReachTheirOwners) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_SceneCtrl& scene = *SceneCtrl();
  scene.TimedActionOn = 0;
  ASSERT_TRUE(CommandWorldPortSet().beginTalismanMaking);
  CommandWorldPortSet().beginTalismanMaking(FrameClock + 7);
  EXPECT_EQ(scene.TimedActionOn, 1);
  EXPECT_EQ(scene.TimedActionTick, FrameClock + 7);

  const CommandWorldPorts& world = CommandWorldPortSet();
  ASSERT_TRUE(world.servantFlag && world.setServantFlag);
  world.setServantFlag(1);
  EXPECT_EQ(HighLevelSkill()->ServantHired, 1);
  EXPECT_EQ(world.servantFlag(), 1);
  world.setServantFlag(0);
  EXPECT_EQ(HighLevelSkill()->ServantHired, 0);

  TVex_Work* areas = WorkAreas();
  ASSERT_NE(areas, nullptr);
  const ChildHooks& child = TheChildHooks();
  ASSERT_TRUE(child.sowPlot && child.setPlotStage && child.startPlotGrowth);
  child.sowPlot(88001, 3, 500);
  child.setPlotStage(3, 4);
  EXPECT_EQ(areas->Plot(3)->Owner, 88001);
  EXPECT_EQ(areas->Plot(3)->Seed, 500);
  EXPECT_EQ(areas->Plot(3)->Stage, 4);
  child.sowPlot(88001, 99, 500);  // no such plot: nothing

  std::vector<std::array<std::int32_t, 6>> shown;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                      std::int32_t price) { shown.push_back({id, value, sub, x, y, price}); });
  const BattlegroundPorts& ground = BattlegroundPortSet();
  ASSERT_TRUE(ground.itemTipVisible && ground.showItemTip);
  EXPECT_FALSE(ground.itemTipVisible());
  ground.showItemTip(31005, 3, 740, 310);
  SetItemInfoHook(nullptr);
  EXPECT_EQ(shown, (std::vector<std::array<std::int32_t, 6>>{{31005, 3, 0, 740, 310, -1}}));
}

// The own state that the control bar, the crafting window, the direct item uses and the settings'
// listed items read: state names, jail maps, on-line hours (48 units an hour), the attribute
// weapons (the first three records), the ancient weapons against the making limit (records 1..20),
// the holy-beast places, the work-tool kind and the waist pouch.
TEST(GameWiring, TheOwnStateReachesTheControlBarCraftingDirectUsesAndSettings) {
  WiredGame game(fixture::RecordStage::World);
  const ControlFormHooks& bar = ControlFormServices();
  ASSERT_TRUE(bar.stateName && bar.isJailMap);
  EXPECT_EQ(bar.stateName(5), Bytes("中毒"_gbk));
  EXPECT_EQ(bar.stateName(99), Bytes());
  EXPECT_TRUE(bar.isJailMap(1802));
  EXPECT_FALSE(bar.isJailMap(2000));

  const DirectUsePorts& direct = DirectUsePortSet();
  ASSERT_TRUE(direct.hasOnlineTime && direct.jianghuExperience && direct.attributeWeaponValue);
  for (const auto& [units, enough] : {std::pair{71999u, false}, std::pair{72000u, true}}) {
    StageCtrl()->DispatchServerMessage(51, PackDWord(0) + PackDWord(units));
    EXPECT_EQ(direct.hasOnlineTime(1500), enough) << units;
  }
  Role()->Seasoning = 123456;
  EXPECT_EQ(direct.jianghuExperience(), 123456);
  auto& weapons = StageCtrl()->AttributeWeapons;
  weapons = {};
  weapons[2][0] = '\x34';
  weapons[2][1] = '\x12';
  weapons[3][0] = '\x78';
  EXPECT_TRUE(direct.attributeWeaponValue(0x1234));
  EXPECT_FALSE(direct.attributeWeaponValue(0x0078));  // the fourth record is not read
  EXPECT_FALSE(direct.attributeWeaponValue(0));       // empty records name no weapon

  const CraftLinks& craft = CraftLinkSet();
  ASSERT_TRUE(craft.usedEntries && craft.placedObject && craft.setWorkToolKind);
  auto& ancient = StageCtrl()->AncientWeapons;
  ancient = {};
  ancient[0][6] = 1;
  ancient[19][7] = 1;
  ancient[20][6] = 1;  // another character's record
  EXPECT_EQ(craft.usedEntries(), 2);
  ControlForm()->EventCounters[5] = 9;
  EXPECT_EQ(craft.placedObject(5), 9);
  EXPECT_EQ(craft.placedObject(24), 0);
  // The beast products are made against the level of the headquarters' last beast record (194/4).
  StageCtrl()->DispatchServerMessage(194, Bytes("\x04\x03", 2) + PackDWord(10) + PackDWord(0));
  ASSERT_TRUE(craft.holyBeastLevel);
  EXPECT_EQ(craft.holyBeastLevel(), 3);
  craft.setWorkToolKind(103);
  EXPECT_EQ(Role()->Tool.ToolSkill, 103);

  ASSERT_EQ(GameSet(), nullptr);  // made with the game's settings hooks, as the main window does
  Tqe_GameSet& settings = CreateGameSet(game.Hooks().gameSet);
  Role()->Pouch = {};
  EXPECT_FALSE(settings.IsListedItem(false, 40943));
  Role()->Pouch[2].ItemId = 31005;
  EXPECT_TRUE(settings.IsListedItem(false, 40943));
}

// The referral prompt of 148: an answer that names no player takes the prompt it hid out of the
// hide queue and asks again; a player's id is sent and lets it close.
TEST(GameWiring, TheReferralPromptStaysOpenUntilItNamesAPlayer) {
  WiredGame game(fixture::RecordStage::World);
  game.Ctrl().DispatchServerMessage(148, PackDWord(7) + Bytes("\x01", 1));
  Tqe_TextInputForm* prompt = TextInputForm();
  ASSERT_NE(prompt, nullptr);
  MenuHandler()->ProcessQueues();
  ASSERT_TRUE(prompt->Visible);
  TakeSent(game.Ctrl().Commute());
  for (const char* answer : {"", "0", "12x", "12345678901"}) {
    prompt->Answer(true, answer);
    MenuHandler()->ProcessQueues();
    EXPECT_TRUE(prompt->Visible) << answer;
    EXPECT_TRUE(prompt->PlainEditor->Focused) << answer;  // the typing goes on in the prompt
    EXPECT_TRUE(TakeSent(game.Ctrl().Commute()).empty()) << answer;
  }
  prompt->Answer(true, "42");
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(prompt->Visible);
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()).size(), 1u);
}

// A tool click on a placed item-NPC (a work area, a stall, a campfire) is left to that object.
TEST(GameWiring, TheToolCursorKnowsAPlacedItemNpcUnderTheMouse) {
  WiredGame game(fixture::RecordStage::World);
  const auto& hovered = ToolCursorPortSet().hoveredItemNpc;
  ASSERT_TRUE(hovered);
  ItemNpc placed;
  const std::pair<HitObject*, bool> cases[] = {{&placed, true}, {ManManager()->OwnMan, false}, {nullptr, false}};
  for (const auto& [hit, expected] : cases) {
    MenuHandler()->Hit = hit;
    EXPECT_EQ(hovered(), expected) << (hit == nullptr ? "nothing" : hit == &placed ? "item-NPC" : "own man");
  }
  MenuHandler()->Hit = nullptr;
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// The NPC services open the event windows' own windows, not their stand-ins; the guardian press
// and the feeding-unit command reach the zone's services and its beast.
TEST(GameWiring, TheEventNpcsOpenTheEventWindows) {
  WiredGame game(fixture::RecordStage::World);
  for (const RegisteredWindow which : {RegisteredWindow::EminentSelectNpc, RegisteredWindow::FamousSelectNpc,
                                       RegisteredWindow::FamousBuyItem, RegisteredWindow::QuizScore})
    EXPECT_TRUE(WindowKindRegistered(which)) << static_cast<int>(which);
  EXPECT_NE(dynamic_cast<TEminentFight_SelectNpc*>(EnsureWindow(RegisteredWindow::EminentSelectNpc)), nullptr);
  EXPECT_NE(dynamic_cast<Trov_FamousSelNpc*>(EnsureWindow(RegisteredWindow::FamousSelectNpc)), nullptr);
  EXPECT_NE(dynamic_cast<Trov_Famous_BuyItem*>(EnsureWindow(RegisteredWindow::FamousBuyItem)), nullptr);
  HolyBeastOfZone(3).Stage = 1;
  EXPECT_TRUE(CommandWorldPortSet().hallUpgraded(3));
  EXPECT_FALSE(CommandWorldPortSet().hallUpgraded(4));
  // The guardians 93, 94, 95, 97, 96, 160, 161, 162 are the beasts of zones 1..8: a guardian's
  // status and stage, and the zone goods of its recipes, are its zone's beast kind and level.
  HolyBeastOfZone(4).Stage = 2;
  HolyBeastOfZone(4).Level = 3;
  HolyBeastOfZone(8).Stage = 1;
  using Pair = std::pair<int, int>;
  EXPECT_EQ(HallBattleLinkSet().guardianStatus(97), (Pair{2, 3}));
  EXPECT_EQ(HallBattleLinkSet().guardianStatus(162), (Pair{1, 0}));
  EXPECT_EQ(HallBattleLinkSet().guardianStatus(96), (Pair{0, 0}));
  EXPECT_EQ(HallBattleLinkSet().guardianStatus(42), (Pair{0, 0}));
  EXPECT_EQ(CraftLinkSet().zoneEntry(4), (std::pair<std::uint8_t, std::uint8_t>{2, 3}));
  EXPECT_EQ(CraftLinkSet().zoneEntry(9), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
  ResetHolyBeasts();
  // The quiz's flag and its open question window hold the items and the commands.
  ASSERT_TRUE(CommandMenuPortSet().checkState);
  EXPECT_FALSE(ItemUsePortSet().quizFlag());
  Role()->EventMapFlag = 1;
  EXPECT_TRUE(ItemUsePortSet().quizFlag());
  EXPECT_EQ(CommandMenuPortSet().checkState().quizFlag, 1);
  EXPECT_FALSE(CommandMenuPortSet().checkState().quizWindow);
  EnsureWindow(RegisteredWindow::QuizQuestion);
  EXPECT_TRUE(CommandMenuPortSet().checkState().quizWindow);
  FreeClosedWindow(TakeWindowInstance(RegisteredWindow::QuizQuestion));
  Role()->EventMapFlag = 0;
}

// The look-up of players near lists the other characters in view by their player entries, in
// the view's order (never the own character); a point item waits while the cursor holds an action; a placed work area
// takes the cells a portable stall needs.
TEST(GameWiring, TheNearbyNamesTheBusyCursorAndTheWorkAreaCells) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_ManManager& men = *ManManager();
  Tqe_PlayerManager& players = *PlayerManager();
  Tqe_MapCtrl& view = *MapView();
  std::array<Tqe_Man*, 3> others{};
  for (std::int32_t i = 0; i < 3; ++i) others[static_cast<std::size_t>(i)] = men.ManAt(men.AddMan(900001 + i));
  const std::array<const char*, 3> names = {"Lin", "Bo", "Mei"};
  for (std::int32_t i = 0; i < 3; ++i) {
    const int at = players.IndexOfId(900001 + i);
    players.PlayerAt(at >= 0 ? at : players.AddPlayer(900001 + i))->SetName(names[static_cast<std::size_t>(i)]);
  }
  view.DrawCount = 0;
  view.AddDrawItem(men.OwnMan, DrawKind::Man, 0, 0, 0);
  for (std::int32_t i = 0; i < 3; ++i)  // deeper in the view the later the man was added
    view.AddDrawItem(others[static_cast<std::size_t>(i)], DrawKind::Man, 0, 0, 30 - 10 * i);
  ASSERT_TRUE(LookUpDialogSources().nearbyPlayerNames);
  EXPECT_EQ(LookUpDialogSources().nearbyPlayerNames(), (std::vector<Bytes>{"Mei", "Bo", "Lin"})) << "the view's order";

  ASSERT_TRUE(StudyItemPortSet().cursorOrSceneBusy);
  GameCursor()->SetKind(0);
  EXPECT_FALSE(StudyItemPortSet().cursorOrSceneBusy());
  GameCursor()->SetKind(22);
  EXPECT_TRUE(StudyItemPortSet().cursorOrSceneBusy());
  GameCursor()->SetKind(0);

  const StallLinks& stall = StallLinkSet();
  ASSERT_TRUE(stall.itemNpcCell);
  EXPECT_FALSE(stall.itemNpcCell(10, 10));
  TOds_ItemNpcManager& placed = EnsureItemNpcManager();
  placed.AddItemNpc(5, kWorkAreaKind, 10 * 16 + 96 - 80, 10 * 16 + 220 - 208, 0, 1);  // a tree: one anchor
  EXPECT_TRUE(stall.itemNpcCell(10, 10));
  EXPECT_TRUE(stall.itemNpcCell(14, 11));
  EXPECT_FALSE(stall.itemNpcCell(15, 10));
  FreeItemNpcManager();
}

// The running battle takes the countdown notice and the special-item flag of the notices;
// without a battle they change nothing.
TEST(GameWiring, TheBattleTakesTheCountdownNoticeAndTheSpecialItemFlag) {
  WiredGame game(fixture::RecordStage::World);
  const FamilyPorts& ports = Ports();
  ASSERT_TRUE(ports.startBattleCountdown && ports.setBattleSpecialItemFlag);
  ports.startBattleCountdown(1, 30);  // no battle: nothing
  ports.setBattleSpecialItemFlag();
  SetBattleState(std::make_unique<TGU_Fight>());
  TGU_Fight& f = *BattleState();
  f.Create();
  ASSERT_TRUE(f.JumpTexts);
  ports.startBattleCountdown(1, 30);
  EXPECT_TRUE(f.JumpTexts->Active);
  EXPECT_EQ(f.JumpTexts->NoticeKind, 1);
  EXPECT_EQ(f.JumpTexts->Seconds, 30);
  ports.startBattleCountdown(2, 0xFFFFFFFFu);
  EXPECT_EQ(f.JumpTexts->Seconds, INT32_MAX) << "a count past the notice's range is held at its top";
  EXPECT_EQ(f.EscortRobbery, 0);
  ports.setBattleSpecialItemFlag();
  EXPECT_EQ(f.EscortRobbery, 1);
  TakeBattleState();
}

// Back from a battle the own man's horse comes to be mounted again; a man without one is left.
TEST(GameWiring, TheOwnHorseComesToBeMountedAfterABattle) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(SceneHookSet().remountHorse);
  Tqe_Man& own = *ManManager()->OwnMan;
  SceneHookSet().remountHorse();  // no horse: nothing
  own.AttachHorse(1);
  ASSERT_NE(own.Horse, nullptr);
  own.Riding = 0;
  own.InGroup = 0;
  own.Horse->State = Tqe_Horse::Standing;
  SceneHookSet().remountHorse();
  EXPECT_EQ(own.Horse->State, Tqe_Horse::Coming);
}

// The tile map's child-work hit takes the work kind the child manager holds from the chosen row.
TEST(GameWiring, TheChildWorkHitTakesTheChildManagersWorkKind) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(TileMapLinkSet().childWorkKind);
  ChildManager()->WorkKind = 3;
  EXPECT_EQ(TileMapLinkSet().childWorkKind(), 3);
}

// A combat-skill item asks whether the weapon in hand fits it: the bare-hand forms fit empty
// hands, the blade forms do not.
TEST(GameWiring, ACombatSkillItemAsksWhetherTheWeaponInHandFits) {
  WiredGame game(fixture::RecordStage::World);
  const auto& fits = MartialBattleLinks().weaponFitsSkill;
  ASSERT_TRUE(fits);
  for (auto& slot : Role()->Equipment) slot.ItemId = 0;
  EXPECT_TRUE(fits(58603));
  EXPECT_FALSE(fits(58612));
  EXPECT_FALSE(fits(58600)) << "not a combat-skill item";
}

// The ship hall's holder leaving the deck for the ship map sends the sea-zone command 4.
TEST(GameWiring, TheShipHallsHolderLeavingTheDeckSendsTheSeaZoneCommand) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(SceneEffectPortSet().seaZoneCommand);
  game.Ctrl().Commute().ClearSendQueues();
  SceneEffectPortSet().seaZoneCommand();
  const auto& sent = game.Ctrl().Commute().NormalQueue();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Bytes(sent.front()), Bytes("\xA6\x04", 2));
}

// Without a settings file a new character talks on 轻声细语: the settings' channel is the control
// bar's, caption and all; a saved file's channel comes back onto the bar.
TEST(GameWiring, TheSettingsChannelIsTheControlBarsChannel) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_ControlForm* bar = ControlForm();
  ASSERT_TRUE(bar != nullptr && bar->ChannelButton != nullptr);
  const std::int64_t own = WiredSampleCharacter().id;
  platform::GameFiles files(game.Folder().path());
  SetPrlRootForTests(&files);
  DestroyGameSet();
  CreateGameSet(game.Hooks().gameSet).LoadSettings(own);
  EXPECT_EQ(bar->Channel(), 2);
  EXPECT_EQ(bar->ChannelButton->Caption, Bytes("轻声细语"_gbk));

  bar->SetChannel(0);
  ASSERT_TRUE(GameSet()->SaveSettings(own));
  bar->SetChannel(4);
  DestroyGameSet();
  CreateGameSet(game.Hooks().gameSet).LoadSettings(own);
  EXPECT_EQ(bar->Channel(), 0);
  EXPECT_EQ(bar->ChannelButton->Caption, Bytes("千里传音"_gbk));
  SetPrlRootForTests(nullptr);
}

// The battle entry (209) keeps the special-battle flag on the own character for kinds 5, 15 and
// 19 and off for the others; kind 11 never counts it, whatever the flag. Leaving a battle clears
// the scene's battle request and stamps the window manager's click guard.
TEST(GameWiring, TheSpecialBattleFlagFollowsTheBattleKindAndTheLeavingStampsTheClickGuard) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  ASSERT_TRUE(ports.setSpecialBattle && ports.specialBattleOn && ports.clearSceneBattleByte);
  struct Case {
    std::uint8_t kind;
    bool flag, on;
  };
  for (const Case c : {Case{5, true, true}, Case{15, true, true}, Case{19, true, true}, Case{4, false, false},
                       Case{11, false, false}}) {
    Bytes entry(24, '\0');
    entry[9] = static_cast<char>(c.kind);
    StageCtrl()->DispatchServerMessage(209, entry);
    ASSERT_NE(BattleState(), nullptr) << int(c.kind);
    EXPECT_EQ(Role()->ArtRules.SpecialBattleFlag != 0, c.flag) << int(c.kind);
    EXPECT_EQ(ports.specialBattleOn(), c.on) << int(c.kind);
    BattleCtrl().BattleKind = 11;
    ports.setSpecialBattle(true);
    EXPECT_FALSE(ports.specialBattleOn()) << "kind 11 keeps it off";
    ports.setSpecialBattle(false);

    SceneCtrl()->FightRequested = 1;
    MenuHandler()->ClickGuardTick = 0;
    FrameClock += 20;
    BattleCtrl().LeaveBattle();
    EXPECT_EQ(SceneCtrl()->FightRequested, 0);
    EXPECT_EQ(MenuHandler()->ClickGuardTick, FrameClock);
    EXPECT_FALSE(ports.specialBattleOn()) << "no battle";
  }
}

// The zones' holders are the headquarters' owners of 157/6, slot 9 the sea base; slot 0 and the
// slots past the table have none. A hall map the own organisation does not hold ends the visit.
TEST(GameWiring, TheZoneHoldersAreTheHeadquartersOwners) {
  WiredGame game(fixture::RecordStage::World);
  const auto& holder = SceneHookSet().zoneHolder;
  ASSERT_TRUE(holder);
  StageCtrl()->DispatchServerMessage(157, Bytes("\x06\x09\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00\x08\x00\x09\x01", 20));
  for (std::int32_t slot = 0; slot <= 10; ++slot) {
    const std::uint16_t expected = slot == 9 ? 0x109 : slot >= 1 && slot <= 8 ? slot : 0;
    EXPECT_EQ(holder(slot), expected) << slot;
  }
}

// A ridden cart halted at its map's edge shows cursor 55 in target mode for 15 s; the scene's
// timed action then ends it.
TEST(GameWiring, TheCartsEdgeCursorHoldsForFifteenSeconds) {
  WiredGame game(fixture::RecordStage::World);
  const auto& edge = CartWorld().edgeCursor;
  ASSERT_TRUE(edge);
  Tqe_Cursor& cursor = *GameCursor();
  Tqe_SceneCtrl& scene = *SceneCtrl();
  edge();
  EXPECT_EQ(cursor.Kind, 55);
  EXPECT_TRUE(cursor.TargetMode);
  EXPECT_EQ(scene.TimedActionOn, 1);
  EXPECT_EQ(scene.TimedActionTick, FrameClock);
  FrameClock += 15000;
  scene.TimedActionStep();
  EXPECT_TRUE(cursor.TargetMode) << "the full 15 s";
  FrameClock += 20;
  scene.TimedActionStep();
  EXPECT_FALSE(cursor.TargetMode);
  EXPECT_EQ(scene.TimedActionOn, 0);
}

// The advanced skills answer the hot-key tool checks (the second life-skill records, the fishing
// entry's level), the restore result (the chosen row; past the list's room nothing), an
// interruption (a running or waiting work loop goes idle) and the status line (the skill a result
// raised, for ten seconds).
TEST(GameWiring, TheAdvancedSkillsAnswerTheToolChecksTheRestoreAndTheStatusLine) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role& role = *Role();
  Tmir_HighLevelSkill& skills = *HighLevelSkill();
  const HotKeyUsePorts& keys = HotKeyUsePortSet();
  ASSERT_TRUE(keys.secondLifeSkillLevel && keys.advancedFishingLevel);
  role.Sheet.ThirdTierSkills[4].Level = 7;
  EXPECT_EQ(keys.secondLifeSkillLevel(4), 7);
  EXPECT_EQ(keys.secondLifeSkillLevel(11), 0);
  role.Sheet.AdvancedSkills = {};
  EXPECT_EQ(keys.advancedFishingLevel(), 0);
  role.Sheet.AdvancedSkills[2] = {0, 10, 42, 900};
  EXPECT_EQ(keys.advancedFishingLevel(), 42);

  const auto& restoring = LifeSkillZonePortSet().restoringItem;
  ASSERT_TRUE(restoring);
  skills.RestoreList = {{11001, 3, 1, 2, 10, "x"}};
  skills.ChosenRestore = 0;
  EXPECT_EQ(restoring(), (ItemKey{11001, 3, 2}));
  skills.ChosenRestore = 7;
  EXPECT_EQ(restoring(), ItemKey{});
  skills.ChosenRestore = 501;
  EXPECT_EQ(restoring(), std::nullopt);

  const auto& stop = Ports().stopLifeSkillLoop;
  ASSERT_TRUE(stop);
  for (const auto& [before, after] : {std::pair{0, 1}, std::pair{2, 1}, std::pair{3, 3}, std::pair{1, 1}}) {
    skills.SetWorkState(static_cast<std::uint8_t>(before));
    stop();
    EXPECT_EQ(skills.WorkState, after) << before;
  }

  const auto& status = NoteFormServices().workStatus;
  ASSERT_TRUE(status);
  skills.ResultEntry = 0;
  EXPECT_EQ(status(), std::nullopt);
  skills.ResultEntry = 3;
  skills.ResultTick = FrameClock;
  FrameClock += 9999;
  const std::optional<WorkStatus> shown = status();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->level, Bytes("42"));
  EXPECT_EQ(shown->value, Bytes("4%"));
  FrameClock += 1;
  EXPECT_EQ(status(), std::nullopt);
  EXPECT_EQ(skills.ResultEntry, 0);
}

// The friend channel reaches the marked friends of the settings who are on line; the battleground
// roster names a sender's hero class and has a free item place or not; the self-made art's
// weapon class is the self-challenge's; the staff's target prompt is the shared text prompt.
TEST(GameWiring, FriendsHeroesTheSelfChallengeAndTheTargetPromptReachTheirOwners) {
  WiredGame game(fixture::RecordStage::World);
  if (GameSet() == nullptr) CreateGameSet();
  GameSet()->FriendNames = {Bytes("Lin"), Bytes("Wu"), Bytes("Yu")};
  GameSet()->FriendMarks = {Bytes("“"_gbk), Bytes(""), Bytes("“"_gbk)};
  const auto online = Services().onlinePlayerId;
  Services().onlinePlayerId = [](std::string_view name) -> std::optional<std::uint32_t> {
    if (name == "Lin") return 0x01020304u;
    return std::nullopt;
  };
  TakeSent(game.Ctrl().Commute());
  game.Ctrl().MsgSender()->SendFriendChat("hi");
  Services().onlinePlayerId = online;
  const std::vector<Bytes> sent = TakeSent(game.Ctrl().Commute());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(Bytes("\x01\x04\x03\x02\x01", 5)), Bytes::npos) << "one friend, Lin's id";

  ResetBattlefieldData();
  const auto own = static_cast<std::int32_t>(Role()->OwnId);
  BattlefieldPlayer& record = BattlefieldPlayerRecord(2);
  record.PlayerId = own;
  record.Hero = 5;
  ASSERT_TRUE(Services().heroClassName && BattlePortSet().battlegroundPlaceFree);
  EXPECT_EQ(Services().heroClassName(static_cast<std::uint32_t>(own)), Bytes(HeroNames(5)));
  EXPECT_EQ(Services().heroClassName(static_cast<std::uint32_t>(own) + 1), std::nullopt);
  EXPECT_TRUE(BattlePortSet().battlegroundPlaceFree());
  for (BattlefieldItem& item : record.Items) item.Id = 4001;
  EXPECT_FALSE(BattlePortSet().battlegroundPlaceFree());
  ResetBattlefieldData();

  CommandForm().SelfChallengeSet = 14;
  ASSERT_TRUE(RoleHookSet().selfMadeArtWeaponClass);
  EXPECT_EQ(RoleHookSet().selfMadeArtWeaponClass(), 14);

  const BattlePorts& battle = BattlePortSet();
  ASSERT_TRUE(battle.openTextPrompt && battle.promptText && battle.setPromptText);
  battle.openTextPrompt("输入目标者ID"_gbk);
  ASSERT_NE(TextInputForm(), nullptr);
  EXPECT_TRUE(TextInputForm()->Visible);
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("输入目标者ID"_gbk));
  battle.setPromptText("#512");
  EXPECT_EQ(battle.promptText(), "#512");
  TextInputForm()->Cancel();
}

// Every window kind that the NPC services, the command menu and the screens open through the
// registry has its own maker in the wired game; only the kinds whose features keep the instance
// there themselves have none, and nothing opens them through the registry.
TEST(GameWiring, EveryRegistryWindowThatIsOpenedHasItsMaker) {
  WiredGame game(fixture::RecordStage::World);
  using W = RegisteredWindow;
  const std::array kept{W::GameRoom, W::GameRoomMenu, W::Barbecue, W::ReadWish, W::EditWish, W::TreasureBox};
  for (auto i = static_cast<std::size_t>(W::StudyArts); i < static_cast<std::size_t>(W::kCount); ++i) {
    const auto which = static_cast<W>(i);
    const bool keptByFeature = std::find(kept.begin(), kept.end(), which) != kept.end();
    EXPECT_NE(WindowKindRegistered(which), keptByFeature) << "registry window " << i;
  }
}

// The portable services and the stalls opened from the bag close the inventory once their
// window shows; a refusal leaves it open. The stalls then go on with the category step.
TEST(GameWiring, ThePortableServiceAndStallItemsCloseTheInventoryOnceTheirWindowShows) {
  WiredGame game(fixture::RecordStage::World);
  struct Case {
    std::uint16_t id;
    bool battle;
    std::uint16_t tradeLevel;
    bool hides;
    UseOutcome outcome;
  } const cases[] = {
      {48012, false, 0, true, UseOutcome::Done},     {48012, true, 0, false, UseOutcome::Done},
      {58518, false, 0, true, UseOutcome::Done},     {58518, true, 0, false, UseOutcome::Done},
      {58519, false, 0, true, UseOutcome::Done},     {58257, false, 0, false, UseOutcome::Done},
      {58257, false, 3, true, UseOutcome::Category}, {37148, false, 0, true, UseOutcome::Category},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " battle " << c.battle << " trade " << c.tradeLevel);
    const bool battle = c.battle;
    SetBattleExistsHook([battle] { return battle; });
    Role()->StallSetting1 = c.tradeLevel;
    MenuHandler()->HideQueue.clear();
    const ItemUseRow* row = FindItemUseRow(c.id);
    ASSERT_NE(row, nullptr);
    const ItemUse use{3, 0, c.id, 0, 0, 0, InventoryForm(), c.id};
    EXPECT_EQ(row->run(use), c.outcome);
    const auto& hidden = MenuHandler()->HideQueue;
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), InventoryForm()), c.hides ? 1 : 0);
  }
  SetBattleExistsHook(nullptr);
  MenuHandler()->HideQueue.clear();
}

// Switching automatic reconnection on: the password prompt, then the warning list over the option
// dialog; the warning's OK closes it and gives the option dialog its modal state back.
TEST(GameWiring, TheReconnectionWarningsOkReturnsToTheOptionDialog) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  OpenSpecialForm();
  Tqe_SpecialForm* options = SpecialForm();
  ASSERT_NE(options, nullptr);
  options->Toggle(21);
  ASSERT_NE(TextInputForm(), nullptr);
  TextInputForm()->Answer(true, "pw123456");
  TOds_Form& warning = *OdsForm();
  ASSERT_TRUE(warning.Shown);
  EXPECT_EQ(warning.Header1, Bytes("！警告！"_gbk));
  EXPECT_EQ(MenuHandler()->ModalWindow, &warning);
  ASSERT_TRUE(warning.OkButton->OnClick);
  warning.OkButton->OnClick();
  EXPECT_FALSE(warning.Shown);
  EXPECT_EQ(MenuHandler()->ModalWindow, options);
}

}  // namespace
}  // namespace xv::test
