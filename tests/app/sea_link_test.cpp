// The sea feature's links as the game fills them: a snowball's thrower turns to its target.
#include <gtest/gtest.h>

#include "battle/battle_ports.h"
#include "core/gbk_text.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_ctrl_boat.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "features/sea/ods_ammu_manager.h"
#include "client/qe_gameset.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_windows.h"
#include "world/characters/qe_npc.h"
#include "world/scene/qe_scene.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/role/role_tool_cursor.h"
#include "world/characters/world_population.h"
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

}  // namespace xv::test
