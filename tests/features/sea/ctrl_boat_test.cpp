/*
 * Feeds the ship window with server messages, commands and keys and checks its state and what it
 * sends. HandleShipUpdate takes a body whose first byte picks the message; Command and ShipKeyDown
 * stand for the player. Requests collect in links.sent, notes in links.notes and questions in
 * links.asked, where answerAsked gives the reply. Crew slots, duty codes, supplies and the reload
 * bar are shared between these paths, so tests often set such fields by hand to reach a state
 * without the messages that lead there.
 */
#include "features/sea/ods_ctrl_boat.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/dock_test_links.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/sea_test_links.h"
#include "fixture_writers/ship_records.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

using namespace xv::literals;
namespace body = fixture::ship_body;

TEST(CtrlBoatState, EquipmentSetsMastPowersAndCounts) {
  test::SeaTestLinks links;
  links.Manager(ReadShipItems(fixture::ShipItemFile({{11, "桅", 5, 20, 0}, {12, "桅", 5, 30, 0}, {61, "帆", 5, 7, 0},
                                                     {21, "炮", 5, 4, 0}, {51, "修", 5, 2, 0}})));
  TOds_CtrlBoat& w = links.Aboard(3);
  // Masts in slots 4 and 6, an extra sail in slot 2.
  const Bytes list{'\x04', 11, 10, '\x06', 12, 10, '\x02', 61, 5, '\x07', 21, 20, '\x08', 51, 1};
  // The list is read in threes of slot, item and durability. Slots 4 and 6 fill the first and
  // third mast power with 20 and 30, and the extra sail puts its 7 in the middle without counting
  // as a mast. The battery's 4 and the repair room's 2 make the equipment power of 6; the
  // durabilities 10, 10, 5, 20 and 1 add up to 46. The sail is also left out of the item names.
  w.LoadEquipment(list);
  EXPECT_EQ(w.MastPower, (std::array<std::uint16_t, 3>{20, 7, 30}));
  EXPECT_EQ(w.MastCount, 2);
  EXPECT_EQ(w.BatteryCount, 1);
  EXPECT_EQ(w.RepairRoomCount, 1);
  EXPECT_EQ(w.EquipmentPower, 6);
  EXPECT_EQ(w.MaxDurability, 46);
  EXPECT_EQ(w.EquipmentItems, (std::vector<Bytes>{"11", "12", "21", "51"}));
  EXPECT_EQ(w.BatteryItems, (std::vector<Bytes>{"21"}));
  // Duties are pairs of an id and a code. Masts count from 1, batteries from 10 and repair rooms
  // from 20; by default the captain takes the first of each.
  EXPECT_EQ(w.BuildDefaultDuties(), PackDWord(1001) + Bytes(1, '\x01') + PackDWord(1001) + Bytes(1, '\x0A') +
                                        PackDWord(1001) + Bytes(1, '\x14'));
}

TEST(CtrlBoatState, WindHeadingsAndAngles) {
  EXPECT_EQ(WindSectorOf(350), 0);
  EXPECT_EQ(WindSectorOf(24), 7);
  // 0xFFFF means no wind angle and must not be folded into one of the sectors.
  EXPECT_EQ(WindSectorOf(0xFFFF), kNoWindSector);
  // The wind moves some headings and leaves others: in sector 0, heading 9 becomes 1, but 14
  // stays.
  EXPECT_EQ(TOds_CtrlBoat::AdjustHeadingForWind(0, 9), 1);
  EXPECT_EQ(TOds_CtrlBoat::AdjustHeadingForWind(0, 14), 14);
  EXPECT_EQ(TOds_CtrlBoat::AdjustHeadingForWind(3, 16), 8);
  EXPECT_EQ(TOds_CtrlBoat::AdjustHeadingForWind(8, 3), 3);
  // An index lasts until the next multiple of 22.5 degrees: 337 is still 11, and 338 is 12. The
  // values 0 and 361 both give 13, while 360 has its own result, so a caller must not swap 0 and
  // 360.
  for (const auto& [angle, heading] : {std::pair{360, 16}, {0, 13}, {361, 13}, {90, 1}, {337, 11}, {338, 12}, {68, 16},
                                        {45, 15}})
    EXPECT_EQ(TOds_CtrlBoat::HeadingOfAngle(angle), heading) << angle;
  EXPECT_DOUBLE_EQ(TOds_CtrlBoat::SineOf(90), 1.0);
  EXPECT_DOUBLE_EQ(TOds_CtrlBoat::SineOf(270), -1.0);
  // The comparison allows four units in the last place, which near zero is almost nothing. A plain
  // std::sin of two pi gives about -2.4e-16 and would fail, so the result has to be exactly zero.
  EXPECT_DOUBLE_EQ(TOds_CtrlBoat::SineOf(360), 0.0);
  // Angles above 360 are not wrapped: 400 gives 0, not the sine of 40.
  EXPECT_DOUBLE_EQ(TOds_CtrlBoat::SineOf(400), 0.0);
}

TEST(CtrlBoatState, PowerFromWindMastsAndSailors) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(4);
  w.ComputePower();
  EXPECT_EQ(w.Power, 35);  // no sailors: half of 70
  // Full power needs the sails set, a manned mast and supply 2 in stock; from here on the base of
  // 70 is no longer halved.
  w.SailsFurled = false;
  w.MannedMasts = 1;
  w.Supplies[2] = 10;
  // The mast's 20 is weighted with the sine of the wind angle and added to the base: 70 + 20 at 90
  // degrees, 70 at 0 and 180, and 70 - 20 at 270.
  for (const auto& [angle, power] : {std::pair{90, 90}, {0, 70}, {180, 70}, {270, 50}}) {
    w.WindAngle = static_cast<std::uint16_t>(angle);
    w.MastRecords[0] = {1001, 0, 20};
    w.ComputePower();
    EXPECT_EQ(w.Power, power) << angle;
  }
}

TEST(CtrlBoatState, MastRecordsAreClampedToTheirThreeMasts) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  w.MastPower = {10, 20, 30};
  // Slots 1 to 5 get the duties 2, 3, 1, 2 and 3, so five sailors claim three masts, and slots 6
  // and 7 stay without duty. Counting sailors instead of masts would give 5 below and spill into
  // the fourth record.
  for (int slot = 1; slot <= 7; ++slot) w.Crew(slot) = {1000 + slot, "m", static_cast<std::uint8_t>(slot <= 5 ? 1 + slot % 3 : 0)};
  w.RebuildMasts();
  EXPECT_EQ(w.MannedMasts, 3);
  EXPECT_EQ(w.MastRecords[3].Holder, 0);
  // The three mast powers make 60; the other 50 are the base of this ship kind.
  EXPECT_EQ(w.MaxPower, 60 + 50);
}

TEST(CtrlBoatState, ReloadBarsAndAmmunition) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  w.OwnAtBattery = true;
  // Battery codes start at 10, so code 10 is battery 1. That is why the reload of battery 2 below
  // shows no bar here, and the one of battery 1 does.
  w.OwnBatteryCode = 10;
  w.HandleShipUpdate(body::Reload(2, 3));
  EXPECT_FALSE(w.ReloadBar);
  w.HandleShipUpdate(body::Reload(1, 9));
  ASSERT_TRUE(w.ReloadBar);
  // The 9 in the message is cut to 5, the longest reload the bar accepts.
  EXPECT_EQ(w.ReloadBar->Duration, 5);
  EXPECT_EQ(w.Reloading, 1);
  w.HandleShipUpdate(body::Ammunition({1, 0, 2}));
  // Ammunition counts come in the order of the kinds from 1 on, and the first kind in stock is
  // selected. When its one shot is used, the selection skips the empty kind 2 and goes to 3.
  EXPECT_EQ(w.SelectedAmmunition, 1);
  EXPECT_EQ(w.TotalAmmunition, 3u);
  w.UseAmmunition(1);
  EXPECT_EQ(w.SelectedAmmunition, 3);
  w.UseAmmunition(3);
  w.UseAmmunition(3);
  EXPECT_FALSE(w.HasAmmunition);
  EXPECT_EQ(w.TotalAmmunition, 0u);
  // Neither an empty kind nor the unknown kind 7 may lower the total, which is unsigned and would
  // wrap from 0 to a huge number.
  w.UseAmmunition(3);
  w.UseAmmunition(7);
  EXPECT_EQ(w.TotalAmmunition, 0u);
}

TEST(CtrlBoatState, BoardingAndBadBodies) {
  test::SeaTestLinks links;
  links.players = {{2002, Bytes("乙"_gbk)}};
  TOds_CtrlBoat& w = links.Aboard(1);
  w.HandleShipUpdate(Bytes(1, '\x12') + PackDWord(1001));
  w.HandleShipUpdate(Bytes(1, '\x12') + PackDWord(2002));
  EXPECT_EQ(w.Crew(2).Id, 0);  // at sea nobody boards
  // The flag is the one thing that differs between two equal updates, so it alone decides whether
  // 2002 boards. The captain holds slot 1, and the newcomer gets slot 2.
  BoatManager()->AtSea = 0;
  w.HandleShipUpdate(Bytes(1, '\x12') + PackDWord(2002));
  EXPECT_EQ(w.Crew(2).Id, 2002);
  EXPECT_EQ(links.notes.back(), Bytes("乙已经登上船"_gbk));
  // Three ways to be out of range: a mast number of 6, a supply kind of 9, and an id cut off after
  // its first byte. Each must throw before it reaches an array or reads past the body.
  EXPECT_THROW(w.HandleShipUpdate(Bytes{'\x18', 6, 0, 1}), RangeError);
  EXPECT_THROW(w.HandleShipUpdate(body::Supplies({{9, 1}})), RangeError);
  EXPECT_THROW(w.HandleShipUpdate(Bytes{'\x12', 1}), RangeError);
  // Masts count from 1 in the message and from 0 in the records, and the angle is a word with its
  // low byte first: 90, 0 is 90 degrees.
  w.HandleShipUpdate(Bytes{'\x18', 2, 90, 0});
  EXPECT_EQ(w.MastRecords[1].Angle, 90);
}

// A duty assignment places the captain and his crew; a refused one changes nothing. A crew
// member who leaves frees his duty and slot; the own character's leaving closes the window.
TEST(CtrlBoatState, DutyAssignmentsAndLeavingCrew) {
  test::SeaTestLinks links;
  links.players = {{2002, Bytes("乙"_gbk)}};
  TOds_CtrlBoat& w = links.Aboard(3);
  w.Crew(2) = {2002, Bytes("乙"_gbk), 0};
  const auto own = static_cast<std::uint32_t>(links.own);
  // After the message byte comes a result, 1 for accepted, and then pairs of id and duty code. Ids
  // that are not among the crew, such as 3003, are skipped without stopping the rest.
  w.HandleShipUpdate(Bytes{'\x14', 1} + PackDWord(own) + Bytes(1, '\x01') + PackDWord(2002) + Bytes(1, '\x0A') +
                     PackDWord(3003) + Bytes(1, '\x14'));
  EXPECT_TRUE(w.OwnAtMast);
  EXPECT_EQ(w.OwnMastSlot, 1);
  EXPECT_EQ(w.CaptainMastCode, 1);
  EXPECT_EQ(w.Crew(1).Duty, 1);
  EXPECT_EQ(w.Crew(2).Duty, 10);
  EXPECT_EQ(w.Masts[0].Id, links.own);
  EXPECT_EQ(w.Batteries[0].Id, 2002);
  EXPECT_EQ(w.RepairRooms[0].Id, 0) << "3003 is not aboard";
  // The captain stays in the standby list even while he holds a mast.
  EXPECT_EQ(w.Standby[0].Id, links.own);
  // Result 2 is a refusal. It carries a new duty, 20, for the same sailor, so the two checks after
  // the note prove that the pairs are not applied.
  w.HandleShipUpdate(Bytes{'\x14', 2} + PackDWord(2002) + Bytes(1, '\x14'));
  EXPECT_EQ(links.notes.back(), Bytes("分配工作失败"_gbk));
  EXPECT_EQ(w.Crew(2).Duty, 10);
  EXPECT_EQ(w.Batteries[0].Id, 2002);

  w.HandleShipUpdate(Bytes(1, '\x13') + PackDWord(2002));
  EXPECT_EQ(w.Batteries[0].Id, 0);
  EXPECT_EQ(w.Crew(2).Id, 0);
  EXPECT_EQ(links.notes.back(), Bytes("乙已经离开船"_gbk));
  // The window closes itself in this call, so w must not be used any more; the checks below go
  // through CtrlBoat() and the manager.
  w.HandleShipUpdate(Bytes(1, '\x13') + PackDWord(own));
  EXPECT_EQ(CtrlBoat(), nullptr);
  EXPECT_EQ(links.notes.back(), Bytes("船长请你下船"_gbk));
  EXPECT_EQ(BoatManager()->AtSea, 0);
  EXPECT_EQ(BoatManager()->OwnShipId, 0);
}

TEST(CtrlBoatState, DepartureSuppliesAskOrOpenTheirWindows) {
  test::SeaTestLinks links;
  links.players = {{2002, Bytes("乙"_gbk)}};
  TOds_CtrlBoat& w = links.Aboard(1);
  links.map = 9853;
  // The map decides what the same message does: on 9853 the supply window opens and nothing is
  // asked, while on 9802 a ship of kind 1 gets the question.
  w.HandleShipUpdate(body::Supplies({{1, 30}, {2, 12}}));
  ASSERT_NE(SeaSupplyWindow(), nullptr);
  EXPECT_EQ(SeaSupplyWindow()->Mode, 1);
  EXPECT_EQ(w.ShownFood, 30u);
  EXPECT_TRUE(links.asked.empty());
  links.map = 9802;
  w.HandleShipUpdate(body::Supplies({{2, 15}}));
  ASSERT_EQ(links.asked, std::vector<Bytes>{Bytes("确定要出海吗？"_gbk)});
  EXPECT_EQ(links.askedTag, 927);
  // A refusal is sent as well: the body 2 tells the server that the captain does not want to sail.
  links.answerAsked(false, 927);
  EXPECT_EQ(links.sent.back().sub, kShipSetSail);
  EXPECT_EQ(links.sent.back().body, Bytes(1, '\x02'));
  // A ship of kind 3 takes a crew along, so on the same map the invitation window opens in place
  // of the question, and each acceptance adds a name to it.
  w.ShipKind = 3;
  w.HandleShipUpdate(body::Supplies({}));
  ASSERT_NE(InvitationWindow(), nullptr);
  w.HandleShipUpdate(Bytes(1, '\x10') + PackDWord(2002) + Bytes(1, '\x01'));
  EXPECT_EQ(InvitationWindow()->Boarded, std::vector<Bytes>{Bytes("乙"_gbk)});
  EXPECT_EQ(links.notes.back(), Bytes("乙愿意跟你一起遨游大海"_gbk));
}

TEST(CtrlBoatState, BoardingFightMaps) {
  struct Case {
    int own, other;
    std::uint32_t value;
  };
  // The pair of ship kinds picks the map, whichever side is the own one: 5 against 1 and 2 against
  // 4 give the same value. Kinds 7 and 8 lead to 990400 even against a ship of kind 3, which
  // against kind 6 gives 990000.
  for (const Case& c : {Case{3, 6, 990000}, Case{5, 1, 990100}, Case{2, 4, 990100}, Case{1, 2, 990400}, Case{7, 3, 990400},
                        Case{3, 8, 990400}}) {
    test::SeaTestLinks links;
    // The largest value the seed check below lets through, so a seed that went one higher would
    // fail.
    links.randomValue = 113465535;
    TOds_CtrlBoat& w = links.Aboard(c.own);
    // The other ship has to be known to the manager, because its kind is looked up by id to choose
    // the map.
    BoatManager()->AddShip(2002, c.other, 100, 100, 0, 0, "other");
    w.StartBoardingFight(1001, 2002);
    ASSERT_EQ(links.battles.size(), 1u);
    const auto& b = links.battles[0];
    EXPECT_EQ(b.b, 2002u);
    EXPECT_EQ(b.number, c.value) << c.own << " " << c.other;
    EXPECT_EQ(std::tuple(b.v1, b.v2, b.v3, b.v4, b.v5, b.kind, b.e1, b.e2), std::tuple(1, 1, 1, 8, 0, 1, 0, 0));
    EXPECT_LT(b.seed, 113465536u);
    EXPECT_EQ(links.stored.first, static_cast<std::int32_t>(c.value));
    EXPECT_EQ(links.storedOptions, (std::array<std::uint8_t, 6>{1, 1, 1, 8, 0, 1}));
    // The ship is anchored before anything else is sent.
    EXPECT_EQ(links.sent.front().sub, kShipAnchor);
  }
}

TEST(CtrlBoatCommands, OnlyTheCaptainCommandsButAnyoneRepairs) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  // Giving the own ship another owner's id turns the player into crew: he stays aboard but is no
  // longer its captain.
  BoatManager()->OwnShipId = 5005;
  for (int n : {1, 2, 3, 4, 5, 6, 8}) {
    links.notes.clear();
    w.Command(n);
    EXPECT_EQ(links.notes, std::vector<Bytes>{Bytes("你不是船长，无法使用"_gbk)}) << n;
  }
  links.notes.clear();
  w.Command(7);
  EXPECT_EQ(links.notes, std::vector<Bytes>{Bytes("你担任的工作不是修复师"_gbk)});
  w.OwnAtRepair = true;
  // Repair codes start at 20, so 22 is the third room, which is the 3 at the end of the request.
  // The request goes out only after the question has been answered with yes.
  w.OwnRepairCode = 22;
  w.Command(7);
  ASSERT_EQ(links.asked.size(), 1u);
  EXPECT_EQ(links.askedTag, 3);
  links.answerAsked(true, 3);
  EXPECT_EQ(links.sent.back().sub, kShipRepair);
  EXPECT_EQ(links.sent.back().body, PackDWord(5005) + Bytes(1, '\x03'));
  EXPECT_TRUE(links.sent.size() == 1u);
}

// At sea the duty command opens the duty window with its close button; the aid command leaves
// the chosen ship as the pending value that the aid's supply request carries.
TEST(CtrlBoatCommands, TheDutyCommandOpensTheDutyWindowAndTheAidAsksForTheChosenShip) {
  test::DockTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(3);
  w.LoadEquipment(Bytes{'\x04', 11, 1, '\x07', 21, 1});
  w.Command(5);
  EXPECT_EQ(links.notes.back(), Bytes("没有船员可以分配工作"_gbk));
  EXPECT_EQ(AllotWorkWindow(), nullptr);
  // The captain alone is not enough: the duty window needs another person aboard, so filling slot
  // 2 is what lets the same command succeed.
  w.Crew(2) = {2002, "a", 0};
  w.Command(5);
  ASSERT_NE(AllotWorkWindow(), nullptr);
  EXPECT_EQ(AllotWorkWindow()->Mode, 2);
  EXPECT_EQ(AllotWorkWindow()->AllPositions.size(), 3u);
  EXPECT_EQ(links.modal, AllotWorkWindow());

  TOds_BoatManager& boats = *BoatManager();
  boats.AddShip(2002, 3, 100, 100, 1050, 1000, "other");
  TOds_Boat* other = boats.BoatAt(boats.IndexOfBoat(2002));
  ASSERT_NE(other, nullptr);
  // The pending value keeps the ship type the supply command stored: the aid request sends it.
  links.pending = 3;
  const std::size_t before = links.sent.size();
  // Choosing the own ship is ignored without a request, so nobody can ask himself for aid.
  w.AidTargetChosen(boats.OwnShip());
  EXPECT_EQ(links.sent.size(), before) << "the own ship";
  w.AidTargetChosen(other);
  EXPECT_EQ(links.pending, 3);
  EXPECT_EQ(links.sent.back().sub, kShipAid);
  EXPECT_EQ(links.sent.back().body, PackDWord(2002));
}

TEST(CtrlBoatCommands, AnchorSailsAndRowingToggle) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  w.Command(2);
  EXPECT_EQ(links.notes.back(), Bytes("请先点画面，启动行驶方向"_gbk));
  // The anchor command needs a destination to sail to; any value other than zero will do. The
  // refused call above sent nothing, which is why four packets are expected and not five.
  BoatManager()->OwnShip()->DestX = 5;
  w.Command(2);
  w.Command(2);
  w.Command(3);
  w.Command(6);
  ASSERT_EQ(links.sent.size(), 4u);
  // The two equal commands toggle: the first sends 2 and the second 1.
  EXPECT_EQ(links.sent[0].body, Bytes(1, '\x02'));
  EXPECT_EQ(links.sent[1].body, Bytes(1, '\x01'));
  EXPECT_EQ(links.sent[2].sub, kShipSails);
  EXPECT_EQ(links.sent[2].body, Bytes(1, '\x01'));
  // The hint names what the next use will do: with the sails now set, it offers to furl them.
  EXPECT_EQ(w.Hints[3], Bytes("收帆"_gbk));
  EXPECT_EQ(links.sent[3].sub, kShipRowing);
  EXPECT_EQ(w.Hints[6], Bytes("无水手划"_gbk));
}

TEST(CtrlBoatCommands, SteeringNeedsSetSailsButTheKeysDoNot) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  w.OwnAtMast = true;
  w.TurnLeft();
  EXPECT_EQ(links.notes.back(), Bytes("现在是收帆状态"_gbk));
  std::uint16_t a = 'A';
  // The key just changes the requested heading inside the window, so it works with furled sails.
  // Nothing goes to the server until Enter confirms it.
  EXPECT_TRUE(w.ShipKeyDown(a, true));
  EXPECT_EQ(w.RequestedHeading, 4);
  EXPECT_TRUE(w.HeadingPending);
  w.SailsFurled = false;
  std::uint16_t enter = 13;
  w.ShipKeyDown(enter, false);
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].sub, kShipHeading);
  // Heading 1 is 90 degrees and each further one adds 22.5, so heading 4 is 157.5, sent rounded as
  // 158. The byte before it is the mast, counted from 0.
  EXPECT_EQ(links.sent[0].body, PackDWord(1001) + Bytes(1, '\x00') + PackWord(158));
  EXPECT_EQ(w.HeadingIndex, 4);
  EXPECT_FALSE(w.HeadingPending);
}

TEST(CtrlBoatCommands, ElevationKeysAndAiming) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  w.OwnAtBattery = true;
  w.OwnBatteryCode = 10;
  w.HandleShipUpdate(body::Ammunition({5}));
  // The elevation stays within 15 and 85. Starting one below the top, the first press reaches 85
  // and the second must change nothing; at 15 the down key does the same.
  w.ElevationInput->SetText("84");
  std::uint16_t up = 'W', down = 'S';
  w.ShipKeyDown(up, false);
  w.ShipKeyDown(up, false);
  EXPECT_EQ(w.ElevationInput->Text, "85");
  w.ElevationInput->SetText("15");
  w.ShipKeyDown(down, false);
  EXPECT_EQ(w.ElevationInput->Text, "15");
  // Loading goes out once; while the bar exists, even full, nothing more is loaded.
  std::uint16_t c = 'C';
  w.ShipKeyDown(c, false);
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].body, PackDWord(1001) + Bytes(1, '\x01') + Bytes(1, '\x01'));
  w.HandleShipUpdate(body::Reload(1, 1));
  // Reloading is cleared by hand and the clock moved past the bar's one second, so the existing
  // bar is the one thing left that holds back a second load.
  w.Reloading = 0;
  links.now += 2000;
  w.ShipKeyDown(c, false);
  EXPECT_EQ(links.sent.size(), 1u);
  // Aiming waits for the full bar; "90" becomes "45".
  w.Reloading = 1;
  w.ElevationInput->SetText("90");
  // This puts the clock 500 ms after the bar's start, half of its duration, so the first press
  // must not aim; adding the 1500 again fills it.
  links.now -= 1500;
  std::uint16_t space = 32;
  w.ShipKeyDown(space, false);
  EXPECT_NE(links.cursor, 46);
  links.now += 1500;
  w.ShipKeyDown(space, false);
  EXPECT_EQ(links.cursor, 46);
  EXPECT_EQ(w.ElevationInput->Text, "45");
  EXPECT_FALSE(w.ReloadBar);
  w.FireAimedShot(1200, 900);
  EXPECT_EQ(links.sent.back().sub, kShipFireCannon);
  // The body holds the ship, the battery, the target point, the elevation (0x2D is the 45 set
  // while aiming) and the kind of ammunition.
  EXPECT_EQ(links.sent.back().body, PackDWord(1001) + Bytes(1, '\x01') + PackWord(1200) + PackWord(900) +
                                        Bytes(1, '\x2D') + Bytes(1, '\x01'));
  EXPECT_EQ(w.Reloading, 0);
}

TEST(CtrlBoatCommands, LandingAndBoardingDistances) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1, 1000, 1000);
  // Both points fall in the same cell, (75, 62), so the distance alone separates them: 201 px is
  // too far and 200 is allowed.
  links.seaCells = {{1201 / 16, 1000 / 16}, {1200 / 16, 1000 / 16}};
  w.LandingPointChosen(1201, 1000);
  EXPECT_EQ(links.notes.back(), Bytes("距离太远，无法登陆"_gbk));
  w.LandingPointChosen(1200, 1000);
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].sub, kShipLand);
  EXPECT_EQ(links.sent[0].body, PackWord(1200) + PackWord(1000));
  // The landing that has just succeeded is tried again with its cell blocked, and must send
  // nothing more.
  links.blocked = {{1200 / 16, 1000 / 16}};
  w.LandingPointChosen(1200, 1000);
  EXPECT_EQ(links.sent.size(), 1u);
  TOds_BoatManager& m = *BoatManager();
  // The reach of 100 px is measured on each axis by itself: (1100, 1100) is allowed although it is
  // about 141 px away in a straight line, while 101 on one axis is too far.
  m.AddShip(2002, 2, 100, 100, 1100, 1100, "near");
  m.AddShip(3003, 2, 100, 100, 1101, 1000, "far");
  w.FightTargetChosen(m.BoatAt(m.IndexOfBoat(2002)));
  EXPECT_EQ(links.sent.back().sub, kShipBoard);
  w.FightTargetChosen(m.BoatAt(m.IndexOfBoat(3003)));
  EXPECT_EQ(links.notes.back(), Bytes("船只太远，无法肉搏"_gbk));
  EXPECT_EQ(links.sent.size(), 2u);
}

TEST(CtrlBoatCommands, WhisperTargetByName) {
  test::SeaTestLinks links;
  TOds_CtrlBoat& w = links.Aboard(1);
  // No players are registered in the links, so the name cannot be found and the note repeats it as
  // it was typed.
  w.SetWhisperTargetByName("丙"_gbk);
  EXPECT_EQ(links.notes.back(), Bytes("丙 不在游戏中"_gbk));
}

}  // namespace
}  // namespace xv
