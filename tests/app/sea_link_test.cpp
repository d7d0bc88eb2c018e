// The sea feature's links as the game fills them: a snowball's thrower turns to its target.
#include <gtest/gtest.h>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_ctrl_boat.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "features/sea/ods_ammu_manager.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "features/sea/ods_boat_manager.h"
#include "features/travel/ods_cart_button.h"
#include "features/travel/ods_cart_manager.h"
#include "world/characters/role/qe_role.h"
#include "core/qe_util.h"
#include "support/client/sent_records.h"
#include "ui/game_clock.h"
#include "ui/input_dispatch.h"
#include "ui/qe_menu_handler.h"
#include "world/world_input.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_windows.h"
#include "features/npc_services/npc_services.h"
#include "world/characters/qe_npc.h"
#include "world/scene/qe_scene.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/role_tool_cursor.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "wired_game.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv::test {

TEST(SeaLink, TheSnowballThrowerTurnsToItsTargetWithItsThrowingAction) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Man& own = *ManManager()->OwnMan;
  ASSERT_TRUE(TheNavalLinks().actToward);
  own.ActionShown = 0;
  own.Direction = 0;
  TheNavalLinks().actToward(own.Id, own.GetX(), own.GetY() + 200);
  EXPECT_EQ(own.ActionShown, 4);
  EXPECT_EQ(own.Direction, Tqe_Man::DirectionTo(own.GetX(), own.GetY(), own.GetX(), own.GetY() + 200));
  EXPECT_NE(own.Direction, 0);
  TheNavalLinks().actToward(own.Id + 12345, 0, 0);  // no such character: nothing
}

TEST(SeaLink, ABlastOnACharacterGivesTheCharacterTableItsEffectVariant) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_ManManager& men = *ManManager();
  const Tqe_Man& own = *men.OwnMan;
  TOds_AmmuManager* ammu = CreateAmmuManager();
  ASSERT_NE(ammu, nullptr);
  men.EffectVariant = 3;
  ASSERT_GE(ammu->AddBlast(1, 11, own.GetX(), own.GetY(), 0, 1), 0);
  EXPECT_EQ(men.EffectVariant, 3) << "a blast on nobody";
  ASSERT_GE(ammu->AddBlast(2, 12, own.GetX() - 30, own.GetY() - 30, own.Id, 1), 0);
  EXPECT_EQ(men.EffectVariant, 1);
  // The variant is what a timed effect started on the man then takes as its kind.
  men.StartYearEffect(men.IndexOfId(own.Id));
  EXPECT_EQ(own.EffectKind, 1);
  ASSERT_GE(ammu->AddBlast(3, 12, own.GetX() - 30, own.GetY() - 30, own.Id + 12345, 2), 0);
  EXPECT_EQ(men.EffectVariant, 1) << "a character not on the map";
  InstallAmmuManager(nullptr);
}

TEST(SeaLink, TheDeckReplacesTheSeaOnlyWhileTheOwnCharacterStandsOnItAndChildrenKeepToTheirParents) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Man& own = *ManManager()->OwnMan;
  ASSERT_TRUE(MapViewLinkSet().drawShipDeck);
  Tqe_MapCtrl& view = *MapView();
  EXPECT_FALSE(MapViewLinkSet().drawShipDeck(view)) << "no ships";
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = own.Id;
  ASSERT_GE(boats.AddShip(own.Id, 1, 100, 100, 1000, 1000, "own"), 0);
  own.BoatId = own.Id;
  boats.AtSea = 1;
  EXPECT_FALSE(MapViewLinkSet().drawShipDeck(view)) << "at sea, not on deck";
  boats.OnDeck = 1;
  EXPECT_TRUE(MapViewLinkSet().drawShipDeck(view));

  // A child placed with its parent on deck stands where the parent stands.
  TOds_ChildManager& children = *ChildManager();
  TOds_ChildMan& child = *children.ChildAt(children.AddChild(own.Id + TOds_ChildMan::kIdOffset));
  own.HasChild = 1;
  ASSERT_TRUE(TheSeaLinks().moveMan);
  TheSeaLinks().moveMan(own.Id, 560, 540, false);
  EXPECT_EQ(std::pair(child.SeaX, child.SeaY), std::pair(560, 540));
  FreeBoatManager();
}

// The scene's camera aboard: with the ship-control window shown it follows the own ship, a
// captain still in port his own point, a man on the deck where he is going; without the window
// the own man. A tile map entered aboard puts the own ship at the own man while it sails and
// turns a crew member's view to the ship.
TEST(SeaLink, TheCameraAboardFollowsTheShipAndATileMapArrivalBringsItAlong) {
  WiredGame game(fixture::RecordStage::World);
  const SceneHooks& hooks = SceneHookSet();
  ASSERT_TRUE(hooks.shipCamera && hooks.arriveAboard);
  Tqe_Man& own = *ManManager()->OwnMan;
  own.PlaceAt(300, 200, 4);
  own.DestX = 310;
  own.DestY = 220;
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = own.Id;
  ASSERT_GE(boats.AddShip(own.Id, 1, 100, 100, 1000, 1100, "own"), 0);
  ASSERT_NE(boats.OwnShip(), nullptr);
  TOds_CtrlBoat& window = CreateCtrlBoat();
  struct Case {
    const char* what;
    bool shown;
    std::int32_t shipOwner;
    std::uint8_t atSea, onDeck;
    std::pair<std::int32_t, std::int32_t> point;
  };
  for (const Case& c : {Case{"no window", false, own.Id, 1, 0, {300, 200}},
                        Case{"captain in port", true, own.Id, 0, 0, {300, 200}},
                        Case{"sailing", true, own.Id, 1, 0, {1000, 1100}},
                        Case{"on the deck", true, own.Id, 1, 1, {310, 220}},
                        Case{"crew in port", true, 9999, 0, 0, {1000, 1100}}}) {
    window.ShowWindow(c.shown);
    boats.OwnShipId = c.shipOwner;
    boats.AtSea = c.atSea;
    boats.OnDeck = c.onDeck;
    std::int32_t x = 300, y = 200;
    EXPECT_TRUE(hooks.shipCamera(x, y)) << c.what;
    EXPECT_EQ(std::pair(x, y), c.point) << c.what;
  }
  boats.OwnShipId = own.Id;
  boats.OnDeck = 0;
  boats.AtSea = 0;
  std::int32_t x = 300, y = 200;
  hooks.arriveAboard(false, x, y);
  EXPECT_EQ(std::pair(boats.OwnShip()->X, boats.OwnShip()->Y), std::pair(1000, 1100)) << "in port the ship stays";
  boats.AtSea = 1;
  hooks.arriveAboard(false, x, y);
  EXPECT_EQ(std::pair(boats.OwnShip()->X, boats.OwnShip()->Y), std::pair(300, 200));
  EXPECT_EQ(std::pair(x, y), std::pair(300, 200)) << "the captain's view stays his";
  boats.OwnShip()->X = 700;
  boats.AtSea = 0;
  hooks.arriveAboard(true, x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(700, 200)) << "a crew member looks at the ship";
  CloseShipWindow();
  FreeBoatManager();
}

// A battle taken while the own ship sails hides the ship controls behind the control bar and
// brings them back after it; a ship battle drops the heading that waits for its answer. The
// battle request reads the own ship's class.
TEST(SeaLink, ABattleAtSeaSwapsTheShipControlsForTheControlBarAndReadsTheOwnShip) {
  WiredGame game(fixture::RecordStage::World);
  const BattlePorts& ports = BattlePortSet();
  Tqe_Man& own = *ManManager()->OwnMan;
  EXPECT_FALSE(ports.shipManagerExists());
  EXPECT_FALSE(ports.shipSailing());
  EXPECT_EQ(ports.ownShipClass(), 0);
  TOds_BoatManager& boats = CreateBoatManager();
  EXPECT_TRUE(ports.shipManagerExists());
  EXPECT_EQ(ports.ownShipClass(), 0) << "no own ship";
  boats.OwnShipId = own.Id;
  ASSERT_GE(boats.AddShip(own.Id, 2, 100, 100, 1000, 1000, "own"), 0);
  EXPECT_EQ(ports.ownShipClass(), 2);
  EXPECT_FALSE(ports.shipSailing()) << "in port";
  EXPECT_FALSE(ToolCursorPortSet().atSea());
  boats.AtSea = 1;
  EXPECT_TRUE(ports.shipSailing());
  EXPECT_TRUE(ToolCursorPortSet().atSea()) << "the work tools reach anywhere at sea";

  TOds_CtrlBoat& window = CreateCtrlBoat();
  Tqe_ControlForm& bar = *ControlForm();
  window.ShowWindow(true);
  bar.SetVisible(false);
  ports.showShipControls(false);
  EXPECT_FALSE(window.Visible);
  EXPECT_TRUE(bar.Visible);
  ports.showShipControls(true);
  EXPECT_TRUE(window.Visible);
  EXPECT_FALSE(bar.Visible);
  window.HeadingPending = true;
  ports.clearBoatSteering();
  EXPECT_FALSE(window.HeadingPending);
  CloseShipWindow();
  FreeBoatManager();
}

// The ship window's whisper target is said in the chat log, as the control bar says its own.
TEST(SeaLink, TheShipWindowsWhisperTargetIsSaidInTheChatLog) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  const std::int32_t own = ManManager()->OwnId;
  const auto name = TheSeaLinks().playerName(own);
  ASSERT_TRUE(name.has_value());
  ChatLog& log = NoteForm()->Log;
  log.Clear();
  TOds_CtrlBoat& window = CreateCtrlBoat();
  window.SetWhisperTarget(own);
  EXPECT_EQ(ControlForm()->WhisperTarget, own);
  ASSERT_FALSE(log.Lines.empty());
  EXPECT_NE(log.Lines.back().find(Bytes("交谈对象设为 "_gbk) + *name), std::string::npos);
  CloseShipWindow();
}

// A name typed into the whisper-target window goes to the dock's bar while it stands, before a
// shown ship window.
TEST(SeaLink, ATypedWhisperTargetGoesToTheDocksBarBeforeTheShipWindow) {
  WiredGame game(fixture::RecordStage::World);
  const auto name = TheSeaLinks().playerName(ManManager()->OwnId);
  ASSERT_TRUE(name.has_value());
  TOds_CtrlBoat& window = CreateCtrlBoat();
  window.ShowWindow(true);
  TOds_BuildStock& dock = CreateBuildStock();
  dock.SetChannel(0);
  Tqe_SelectTalkerForm& form = *SelectTalkerForm();
  form.TakeName(*name);
  form.Confirm();
  EXPECT_EQ(dock.ChannelButton->ChannelIndex, 1) << "the dock's bar took the name";
  dock.CloseBar();
  CloseShipWindow();
}

// The fort's damage digits follow the settings' picture-digit switch ("损益效果 图/字").
TEST(SeaLink, TheFortsDamageDigitsFollowThePictureDigitSwitch) {
  constexpr int kPictureDigitsOption = 90;
  WiredGame game(fixture::RecordStage::World);
  const NavalLinks& naval = TheNavalLinks();
  ASSERT_TRUE(naval.pictureDigits);
  EXPECT_FALSE(naval.pictureDigits()) << "no settings yet";
  Tqe_GameSet& settings = CreateGameSet(game.Hooks().gameSet);
  settings.SetDefaults();
  EXPECT_TRUE(naval.pictureDigits()) << "on by default";
  settings.Options[kPictureDigitsOption] = 0;
  EXPECT_FALSE(naval.pictureDigits());
}

// The headquarters' beast record gives the beast's NPC on map 2885 the look of its stage.
TEST(SeaLink, TheHeadquartersBeastGivesItsNpcTheLookOfItsStage) {
  WiredGame game(fixture::RecordStage::World);
  SceneCtrl()->MapId = 2885;
  Tqe_NPCManager& npcs = *NpcManager();
  Tqe_NPC& beast = *npcs.NpcAt(npcs.AddNPC(1, 56666, "beast"));
  HolyBeast().Stage = 4;
  npcs.Tick();
  EXPECT_EQ(beast.Kind.figure, 44079);
  HolyBeast() = HolyBeastState();
}

// A press on the own ship under the mouse takes the sailor onto its deck inside the sea map: the
// map id stays and no scene change waits for the server; the view switch shows, and its click
// brings him back to the sea around the ship. A ship that goes while under the mouse is
// forgotten by the window manager.
// The NPC's sea search (service 61) starts the rain around the own ship and tells the ship once;
// it does nothing while the rain lasts or aboard the ghost boat.
TEST(SeaLink, TheSeaSearchServiceStartsTheRainAroundTheOwnShipOnce) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Man& own = *ManManager()->OwnMan;
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = own.Id;
  own.BoatId = own.Id;
  boats.AtSea = 1;
  const Bytes search("\x9C\x32\x03", 3);
  for (const auto& [kind, starts] : std::vector<std::pair<std::uint8_t, bool>>{{1, true}, {7, false}}) {
    boats.RemoveShip(own.Id);
    ASSERT_GE(boats.AddShip(own.Id, kind, 100, 100, 5000, 4000, "own"), 0);
    boats.EndRain();
    TakeSent(game.Ctrl().Commute());
    RunNpcService({.param = 61});
    EXPECT_EQ(boats.RainOn, starts ? 1 : 0) << int(kind);
    EXPECT_EQ(TakeSent(game.Ctrl().Commute()), starts ? std::vector<Bytes>{search} : std::vector<Bytes>{}) << int(kind);
    if (!starts) continue;
    EXPECT_EQ(boats.RainRect.left, 4000);
    EXPECT_EQ(boats.RainRect.bottom, 5000);
    RunNpcService({.param = 61});
    EXPECT_TRUE(TakeSent(game.Ctrl().Commute()).empty()) << "the rain is on";
  }
  FreeBoatManager();
}

TEST(SeaLink, ThePressedOwnShipOpensItsDeckAndTheViewSwitchLeavesIt) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Man& own = *ManManager()->OwnMan;
  Tqe_SceneCtrl& scene = *SceneCtrl();
  const std::uint16_t map = scene.MapId;
  TOds_BoatManager& boats = CreateBoatManager();
  boats.OwnShipId = own.Id;
  ASSERT_GE(boats.AddShip(own.Id, 1, 100, 100, 1000, 1100, "own"), 0);
  own.BoatId = own.Id;
  boats.AtSea = 1;
  TOds_CartButton* toggle = VehicleButtonOf(VehicleButton::ViewSwitch);
  TOds_CartButton* leave = VehicleButtonOf(VehicleButton::Leave);
  ASSERT_TRUE(toggle != nullptr && leave != nullptr);
  ASSERT_TRUE(ScenePiecePressHooks().left);
  scene.SceChanging = 0;
  EXPECT_TRUE(ScenePiecePressHooks().left(static_cast<HitObject*>(boats.OwnShip())));
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(boats.OnDeck, 1);
  EXPECT_EQ(scene.MapId, map);
  EXPECT_EQ(scene.SceChanging, 0);
  EXPECT_TRUE(toggle->Visible);
  EXPECT_FALSE(leave->Visible);

  // A click on the deck walks the own man there and tells the ship (156/46 with the point).
  ASSERT_TRUE(TheCharacterHooks().ownOnDeck && TheCharacterHooks().ownOnDeck());
  const Tqe_MapCtrl& view = *MapView();
  own.SeaX = view.OriginX + 404;
  own.SeaY = view.OriginY + 300;
  TakeSent(game.Ctrl().Commute());
  FrameClock += 1000;
  MenuHandler()->Hit = nullptr;
  menu_input::MouseDown(*MenuHandler(), platform::MouseButton::mbLeft, 0, 404, 300);
  menu_input::MouseUp(*MenuHandler(), platform::MouseButton::mbLeft, 0, 404, 300);
  const Bytes walk = Bytes("\x9C\x2E", 2) + PackWord(static_cast<std::uint16_t>(own.SeaX)) +
                     PackWord(static_cast<std::uint16_t>(own.SeaY));
  EXPECT_EQ(TakeSent(game.Ctrl().Commute()), std::vector<Bytes>{walk});

  toggle->OnCartClick({}, 0);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(boats.OnDeck, 0);
  EXPECT_FALSE(toggle->Visible);
  EXPECT_EQ(scene.MapId, map);

  Tqe_MenuHandler& menus = *MenuHandler();
  menus.Hit = static_cast<HitObject*>(boats.OwnShip());
  boats.RemoveShip(own.Id);
  EXPECT_EQ(menus.Hit, nullptr);
  FreeBoatManager();
}

TEST(SeaLink, NearbyChatGoesToThePassengersOnlyWhileTheVehicleIsShownFromInside) {
  WiredGame game(fixture::RecordStage::World);
  TOds_CartManager* carts = CartManager();
  ASSERT_NE(carts, nullptr);
  ASSERT_TRUE(ControlFormServices().cartPassengers);
  const std::uint32_t own = ManManager()->OwnMan->Id;
  // The own character alone in seat 7 of vehicle 512, seen from outside.
  carts->HandleCartReply(Bytes(1, '\x01') + PackWord(512) + Bytes("\x01\x01", 2) + PackDWord(own) + Bytes(1, '\x07'));
  Role()->CartId = 512;
  ASSERT_GE(carts->OwnSlot(), 0);
  EXPECT_FALSE(carts->InsideView);
  EXPECT_EQ(ControlFormServices().cartPassengers(), std::nullopt) << "outside view: the characters on screen hear it";
  carts->InsideView = true;
  EXPECT_EQ(ControlFormServices().cartPassengers(), std::optional<std::vector<std::uint32_t>>(std::vector<std::uint32_t>{}));
  carts->ClearCarts();
}

TEST(SeaLink, TheBoardingFightLeavesItsWholeStartRequestWithTheBattleController) {
  WiredGame game(fixture::RecordStage::World);
  ASSERT_TRUE(TheSeaLinks().storeBattleRequest);
  BattleRequest& request = BattleCtrl().Request;
  request = BattleRequest{};
  request.WarKind = 4;  // what an earlier battle on a tile map left
  TheSeaLinks().storeBattleRequest({1, 1, 1, 8, 0, 1}, 990400, 77);
  EXPECT_EQ(std::tuple(request.RequestKind, request.RequestOption, request.TargetKind, request.WarKind, request.SideMode,
                       request.SideOption, request.FieldNumber, request.Seed),
            std::tuple(1, 1, 1, 8, 0, 1, 990400, 77));
}

}  // namespace xv::test
