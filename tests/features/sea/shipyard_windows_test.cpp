/*
 * Drives the harbour's windows as a player would, by choosing rows, stepping amounts and answering
 * prompts, and checks what they send and tell. Menus reach the game through ShipyardMenus() and
 * the other windows through the sea links; the fixture leads both into one DockTestLinks, so one
 * list shows every message in order. Prompts don't wait: the window leaves a callback that the
 * test calls later as the answer. Many steps close their window, so tests look it up again instead
 * of keeping a reference.
 */
#include "features/sea/ods_shipyard_windows.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "features/sea/dock_test_links.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/ods_build_ship.h"
#include "features/sea/ods_sea_supply.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/dock_bodies.h"
#include "ui/ods_scroll_bar.h"
#include "ui/window_registry.h"
#include "windows/ods_main_sel_form.h"

namespace xv {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
namespace body = fixture::ship_body;

class ShipyardTest : public ::testing::Test {
 protected:
  // The ports write to the same links object the other windows use. askText only stores the
  // callback; nothing is sent until a test calls links.textAnswer.
  ShipyardTest() {
    ShipyardMenuPorts& p = ShipyardMenus();
    p.sendShip = [this](int sub, std::string_view b) { links.sent.push_back({sub, Bytes(b)}); };
    p.note = [this](std::string_view text) { links.notes.emplace_back(text); };
    p.money = [this] { return links.money; };
    p.fishingLevel = [this] { return links.skills[10]; };
    p.askText = [this](std::string_view prompt, std::function<void(bool, const Bytes&)> answer) {
      links.prompts.emplace_back(prompt);
      links.textAnswer = std::move(answer);
    };
  }
  // The menu goes first, while its ports still work. The ports are then replaced by empty ones,
  // since their lambdas point into this fixture.
  ~ShipyardTest() override {
    DestroyMainSelForm();
    ShipyardMenus() = ShipyardMenuPorts{};
  }
  std::vector<int> Subs() { return links.SentSubs(); }

  test::DockTestLinks links;
};

TEST_F(ShipyardTest, TheShipListChecksMoneyGhostShipsAndConsignments) {
  // Each record is a type, a name and a flag for a ship waiting for repair. Type 7 is the ghost
  // ship, and rows are counted from 1.
  const Bytes rebuild = BodyWriter().U8(3).Text8("a").U8(0).U8(7).Text8("g").U8(0).U8(2).Text8("w").U8(1).Body();
  struct Case {
    std::uint32_t money;
    int row;
    std::string_view note;
    std::vector<int> sent;
  };
  const Case cases[] = {
      {10000, 1, {}, {10}}, {9999, 1, "改造费要一万元，身上钱不够"_gbk, {}},
      {99999, 2, "幽灵船不能改造"_gbk, {}}, {99999, 3, "待修复，修理好才能改造"_gbk, {}}};
  for (const Case& c : cases) {
    links.money = c.money;
    links.sent.clear();
    links.notes.clear();
    ASSERT_TRUE(CreateRebuildShipWindow().FillAndShow(1, rebuild));
    EXPECT_EQ(RebuildShipWindow()->Title, Bytes("请选择要"_gbk) + Bytes("改造"_gbk) + Bytes("的船只"_gbk));
    RebuildShipWindow()->ChooseRow(c.row);
    EXPECT_EQ(Subs(), c.sent) << c.row;
    EXPECT_EQ(links.notes.empty() ? Bytes() : links.notes.back(), Bytes(c.note));
    EXPECT_EQ(RebuildShipWindow(), nullptr);
  }
  // Still set by the first case, the only one that was accepted; the refusals didn't touch it.
  EXPECT_EQ(links.pending, 1001);
  ASSERT_NE(BuildShip(), nullptr);
  // Consignment: types 4 and above refused with the list left open; prices 0..12,000,000.
  const Bytes consign = BodyWriter().U8(1).U8(3).Text8("t").U32(5).U8(2).U8(4).Text8("d").U32(5).Body();
  ASSERT_TRUE(CreateRebuildShipWindow().FillAndShow(7, consign));
  RebuildShipWindow()->ChooseRow(2);
  EXPECT_EQ(links.notes.back(), Bytes("此等级的船不能寄卖"_gbk));
  ASSERT_NE(RebuildShipWindow(), nullptr);
  for (const auto& [price, sent] : {std::pair{0, true}, {12000000, true}, {12000001, false}, {-1, false}}) {
    links.sent.clear();
    // Each answer to the price closes the list, so it is filled again before the next price.
    if (!RebuildShipWindow()) { ASSERT_TRUE(CreateRebuildShipWindow().FillAndShow(7, consign)); }
    RebuildShipWindow()->ChooseRow(1);
    links.numberAnswer(true, price);
    EXPECT_EQ(links.sent.size(), sent ? 1u : 0u) << price;
    if (sent) {
      // The row, then the price as the four bytes it has in memory, which is the message's order
      // on a little-endian machine.
      EXPECT_EQ(links.sent[0].body, Bytes(1, '\x01') + Bytes(reinterpret_cast<const char*>(&price), 4));
    }
    if (!sent) { EXPECT_EQ(links.notes.back(), Bytes("金额不正确"_gbk)); }
    EXPECT_EQ(RebuildShipWindow(), nullptr);
  }
  // A negative value shows no list.
  EXPECT_FALSE(CreateRebuildShipWindow().FillAndShow(4, BodyWriter().U8(1).U8(3).Text8("t").I32(-5).Body()));
}

TEST_F(ShipyardTest, TheHarbourMenuRefusesABuyerWithoutMoneyOrFishingAndStaysOpen) {
  struct Case {
    std::uint32_t money;
    std::uint8_t fishing;
    std::string_view note;
  };
  // Money is looked at before skill: 199999 fails in spite of fishing 50. At 200000 the skill
  // decides, 4 being too low and 5 enough.
  for (const Case& c : {Case{199999, 50, "钱不够"_gbk}, Case{200000, 4, "捕鱼技能不足"_gbk}, Case{200000, 5, {}}}) {
    links.money = c.money;
    links.skills[10] = c.fishing;
    links.notes.clear();
    links.prompts.clear();
    TOds_MainSelForm& menu = CreateMainSelForm(2, 3);
    ASSERT_TRUE(menu.FillAndShow({}));
    menu.ChooseRow(1);
    EXPECT_EQ(links.notes.empty() ? Bytes() : links.notes.back(), Bytes(c.note));
    EXPECT_EQ(links.prompts.size(), c.note.empty() ? 1u : 0u);
    // The menu stays in all three cases, even while the name is being asked; only the name's
    // answer sends and closes it.
    EXPECT_EQ(MainSelForm(), &menu);
  }
  links.textAnswer(true, "Sea");
  EXPECT_EQ(links.sent.back().sub, 51);
  EXPECT_EQ(MainSelForm(), nullptr);
}

TEST_F(ShipyardTest, TheMarketListScrollsAndBuysTheRowItsIdNames) {
  Bytes records;
  for (int i = 0; i < 17; ++i)
    records += body::MarketRecord(static_cast<std::uint8_t>(i + 1), 2, 1000 * i, "ship" + std::to_string(i));
  TOds_MainSelForm& market = CreateMainSelForm(3, 1);
  ASSERT_TRUE(market.FillAndShow(records));
  EXPECT_EQ(market.ScrollBar->VisibleRows, 16);
  // With 17 ships and 16 visible rows the list can move by exactly one. The point picked next then
  // lies on row 1, whose id is 2 because the ids start at 1.
  market.ScrollBar->ScrollDown();
  const int row = market.RowAt(market.Left + 40, market.Top + 100);
  EXPECT_EQ(row, 1);
  market.ChooseRow(row);
  EXPECT_EQ(links.sent.back().sub, 68);
  EXPECT_EQ(links.sent.back().body, Bytes(1, '\x02'));
  EXPECT_EQ(market.AskedShipName, "ship1");
  // Rows added and removed by id keep their own name lengths for the purchase.
  market.AddMarketRow(body::MarketRecord(40, 1, 7, "longer name"));
  market.RemoveMarketRow(Bytes(1, '\x01'));
  // After adding id 40 and removing id 1 the new ship is the last row. Selecting it shows that
  // names and ids moved together.
  market.SelectedRow = static_cast<std::int32_t>(market.RowTexts.size()) - 1;
  market.OnBoughtShipName(true, "new");
  EXPECT_EQ(links.sent.back().sub, 67);
  // 0x28 is id 40 and 0x0B the 11 letters of the old name. The length is needed to tell where the
  // old name ends and the new one begins.
  EXPECT_EQ(links.sent.back().body, Bytes("\x28\x0B", 2) + "longer name" + "new");
  // A blank name asks nothing; one whose first 16 bytes are blanks is still a name, cut to 16.
  const std::size_t sent = links.sent.size();
  market.OnBoughtShipName(true, "   ");
  EXPECT_EQ(links.sent.size(), sent);
  market.OnBoughtShipName(true, Bytes(16, ' ') + "late");
  ASSERT_EQ(links.sent.size(), sent + 1);
  EXPECT_EQ(links.sent.back().body, Bytes("\x28\x0B", 2) + "longer name" + Bytes(16, ' '));
  market.CloseMenu();
  EXPECT_EQ(links.sent.back().sub, 69);
}

TEST_F(ShipyardTest, TheNewShipPaneOfTypeOne) {
  TOds_DoNewBoat& w = CreateNewBoatWindow();
  w.FillAndShow();
  std::vector<std::tuple<Bytes, int, int>> texts;
  for (const auto& t : w.PaneTexts(1)) texts.emplace_back(t.text, t.x, t.y);
  EXPECT_EQ(texts, (std::vector<std::tuple<Bytes, int, int>>{
                       {Bytes("金钱："_gbk), 185, 183}, {"5" + Bytes("万"_gbk), 233, 183}, {Bytes("木材："_gbk), 185, 203},
                       {"item44155 10", 233, 203}, {Bytes("捕鱼："_gbk), 335, 92}, {"20 " + Bytes("级"_gbk), 383, 92},
                       {Bytes("船耐久度："_gbk), 335, 112}, {"20", 415, 112}, {Bytes("限乘人数："_gbk), 335, 132},
                       {"1" + Bytes("人"_gbk), 415, 132}}));
  // Money and wood are exactly what type 1 asks for, so only the skill, 19 against 20, can refuse.
  links.money = 50000;
  links.bag[44155] = 10;
  links.skills[10] = 19;
  EXPECT_FALSE(w.CheckRequirements(1));
  EXPECT_EQ(links.notes.back(), Bytes("捕鱼技能等级不足"_gbk));
  links.skills[10] = 20;
  EXPECT_TRUE(w.CheckRequirements(1));
  w.ChosenType = 1;
  // The answer sends the type and the name, then leaves the request pending with the building
  // window open.
  w.OnShipName(true, "Gull");
  EXPECT_EQ(links.sent.back().sub, 1);
  EXPECT_EQ(links.sent.back().body, "\x01Gull");
  EXPECT_EQ(links.pending, 1);
  EXPECT_NE(BuildShip(), nullptr);
}

TEST_F(ShipyardTest, HarbourSupplyClampsWarnsOnceAndStepsDown) {
  links.money = 1000000;
  TOds_SeaSupply& w = CreateSeaSupplyWindow(2);
  // Each entry is a row, its limit and the amount already aboard. The leading sub byte is cut off
  // because the window takes only the body after it.
  w.FillAndShow(body::HarbourSupply({{1, 300, 100}, {2, 50, 20}, {3, 100, 0}}).substr(1));
  w.SetBox(1, 290);
  w.StepUp(1);
  EXPECT_EQ(w.BoxText(1), "300");
  EXPECT_EQ(links.Notes(), std::vector<Bytes>{Bytes("粮食"_gbk) + Bytes("已超载，上限是"_gbk) + "300"});
  w.StepUp(1);
  // A second step at the limit warns no more. Notes() hands over what came since its last call, so
  // the first warning is no longer in it.
  EXPECT_TRUE(links.Notes().empty());
  struct Step {
    int from, to;
  };
  // 100 is already aboard and can't be given back, so 100 stays. 130 drops by ten to 120, but ten
  // less than 105 would fall below it, so that drops by one.
  for (const Step s : {Step{105, 104}, Step{100, 100}, Step{130, 120}}) {
    w.SetBox(1, s.from);
    w.StepDown(1);
    EXPECT_EQ(w.BoxText(1), std::to_string(s.to)) << s.from;
  }
  // Only the grown rows go to the server, as row and u16 amount.
  w.SetBox(2, 25);
  w.Confirm();
  EXPECT_EQ(links.sent.back().sub, 26);
  // What is sent is the growth, not the total: row 1 went from 100 to 120, hence 0x14, and row 2
  // from 20 to 25, hence 5. Row 3 didn't change and is missing.
  EXPECT_EQ(links.sent.back().body, Bytes("\x01\x14\x00\x02\x05\x00", 6));
  EXPECT_EQ(SeaSupplyWindow(), nullptr);
}

TEST_F(ShipyardTest, DepartureSupplyRefusesTooFewSailorsAndTellsTheServer) {
  TOds_CtrlBoat& ship = links.Aboard(1);
  // Eight sailors against a minimum of ten. Confirming then gives up the departure: it tells the
  // reason, sends sub 18 with 2 and closes.
  ship.Supplies[2] = 8;
  links.money = 1000000;
  TOds_SeaSupply& w = CreateSeaSupplyWindow(1);
  w.FillAndShow(BodyWriter().U8(1).U16(0).U8(2).U16(8).Body());
  w.Confirm();
  EXPECT_EQ(links.Notes().back(), Bytes("水手数不足(或水手室不够)，最小需要"_gbk) + "10");
  EXPECT_EQ(links.sent.back().sub, 18);
  EXPECT_EQ(links.sent.back().body, Bytes(1, '\x02'));
  EXPECT_EQ(SeaSupplyWindow(), nullptr);
  // A ghost ship takes no ammunition; the aid pop-up's time line.
  ship.ShipKind = 7;
  TOds_SeaSupply& ghost = CreateSeaSupplyWindow(4);
  ghost.FillAndShow({});
  ghost.StepUp(3);
  EXPECT_EQ(links.Notes().back(), Bytes("幽灵船不能补给弹药"_gbk));
  EXPECT_EQ(ghost.BoxText(3), "0");
  // Month and day come in counted from 0 and are shown one higher, so 10 and 10 read as 11 and 11.
  // The hour 6 becomes its name, and the quarter is shown as it is.
  EXPECT_EQ(TOds_WorkerPop::TimeLine(10, 10, 6, 2),
            Bytes("时辰："_gbk) + "11" + Bytes("月"_gbk) + " 11" + Bytes("日"_gbk) + " " + Bytes("午"_gbk) + Bytes("时"_gbk) + " 2" +
                Bytes("刻"_gbk));
}

// The crew pop-up lists the holders of a duty in two columns, lights the line under the mouse
// and whispers to its holder on a click; the ship page's captain line whispers to another captain.
TEST_F(ShipyardTest, TheCrewPopUpListsAndWhispersToTheHoldersOfADuty) {
  TOds_CtrlBoat& ship = links.Aboard(3);
  // The first standby place is the left column's first line and the fifth is the right column's,
  // at the same height. The point at 240,20 therefore hits only the second man.
  ship.Standby[0] = {2002, "a", 0};
  ship.Standby[4] = {2005, "e", 0};
  links.players = {{2002, "a"}, {2005, "e"}};
  std::vector<std::int32_t> targets;
  TheSeaLinks().setWhisperTarget = [&](std::int32_t id) { targets.push_back(id); };
  TOds_WorkerPop pop;
  pop.Mode = 4;
  pop.Visible = true;
  const std::int32_t mx = pop.Left + 240, my = pop.Top + 20;
  EXPECT_EQ(test::TextsPaintedAt(pop, mx, my),
            (std::vector<test::DrawnText>{{Bytes("待命一:"_gbk) + "a", pop.Left + 25, pop.Top + 15, 0, 0xFFFF},
                                          {Bytes("待命五:"_gbk) + "e", pop.Left + 230, pop.Top + 15, 0xFFFF, 31}}));
  pop.MouseLeftDown({}, mx, my);
  pop.MouseLeftDown({}, pop.Left + 30, pop.Top + 40);  // no holder on the left column's second line
  EXPECT_EQ(targets, std::vector<std::int32_t>{2005});
  // The ship page: the own captain's line whispers to nobody, another captain's to him.
  pop.Mode = 5;
  TOds_BoatManager& boats = *BoatManager();
  pop.MouseLeftDown({}, pop.Left + 30, pop.Top + 20);
  EXPECT_EQ(targets.size(), 1u);
  // The ship now belongs to 2002, so the same click finds another captain. Before, the captain was
  // the own man and no target was set.
  boats.OwnShipId = 2002;
  pop.MouseLeftDown({}, pop.Left + 30, pop.Top + 20);
  EXPECT_EQ(targets, (std::vector<std::int32_t>{2005, 2002}));
}

TEST_F(ShipyardTest, AidBeyondTheOtherShipsRoomIsRefused) {
  TOds_CtrlBoat& ship = links.Aboard(3);
  ship.Supplies[1] = 200;
  TOds_SeaSupply& w = CreateSeaSupplyWindow(3);
  // The other ship holds 80 of 100 and has room for 20. Offering 50 is not cut down to 20 but set
  // to 0, and the own stock shows its full 200 again.
  w.FillAndShow(BodyWriter().U8(1).U16(100).U16(80).Body());
  w.SetBox(1, 50);
  w.ClampRow(1);
  EXPECT_EQ(w.BoxText(1), "0");
  EXPECT_EQ(w.OwnRemaining[1], 200);
  EXPECT_EQ(links.Notes().back(), Bytes("援助"_gbk) + Bytes("粮食"_gbk) + Bytes("，已超载对方能容纳的最大量"_gbk));
}

TEST_F(ShipyardTest, DutiesArePositionsOfTheEquipmentAndTheCaptainTakesWhatIsLeft) {
  TOds_CtrlBoat& ship = links.Aboard(4);
  // The ship's parts decide which duties exist: the six here give six positions, and standby is
  // added as the last entry.
  ship.LoadEquipment(Bytes{'\x04', 11, 1, '\x05', 12, 1, '\x07', 21, 1, '\x08', 22, 1, '\x0E', 23, 1, '\x0F', 51, 1});
  ship.Roster[1] = {2002, "a", 0};
  ship.Roster[2] = {2003, "b", 0};
  TOds_AllotWork& w = CreateAllotWorkWindow(1);
  w.Fill();
  EXPECT_EQ(w.AllPositions, (std::vector<Bytes>{PositionOfDuty(1), PositionOfDuty(2), PositionOfDuty(10), PositionOfDuty(11),
                                                PositionOfDuty(12), PositionOfDuty(20), Bytes("待命"_gbk)}));
  EXPECT_EQ(PositionOfDuty(11), Bytes("第"_gbk) + Bytes("二"_gbk) + Bytes("炮舱"_gbk));
  for (std::uint8_t code : {11, 20, 3}) EXPECT_EQ(DutyCodeOfPosition(PositionOfDuty(code)), code);
  // Both on standby: only the captain's three duties are sent.
  w.Confirm();
  EXPECT_EQ(links.sent.back().sub, 15);
  // Five bytes per duty: the man's id, low byte first, and the duty code. 0x03E9 is the captain,
  // 1001, with duties 1, 10 and 20.
  EXPECT_EQ(links.sent.back().body, Bytes("\xE9\x03\x00\x00\x01\xE9\x03\x00\x00\x0A\xE9\x03\x00\x00\x14", 15));
  // Refusing to sail sends sub 18 with 2, the same message as a departure given up for lack of
  // sailors.
  links.answerAsked(false, 0);
  EXPECT_EQ(links.sent.back().sub, 18);
  EXPECT_EQ(links.sent.back().body, Bytes(1, '\x02'));
  // A chosen position leaves the list for the others; standby stays.
  TOds_AllotWork& again = CreateAllotWorkWindow(2);
  again.Fill();
  // Rows count from 1 with the captain first, so row 2 is Roster[1], man 2002. Entry 3 of the
  // list, counted from 0, is duty 11.
  again.OpenPositionList(2);
  again.ChoosePosition(3);
  EXPECT_EQ(again.CrewPositions[2], PositionOfDuty(11));
  EXPECT_EQ(std::count(again.FreePositions.begin(), again.FreePositions.end(), PositionOfDuty(11)), 0);
  EXPECT_EQ(again.FreePositions.back(), Bytes("待命"_gbk));
  again.Confirm();
  // 0x07D2 is 2002, and 0x0B the duty chosen for him.
  EXPECT_EQ(links.sent.back().body.substr(0, 5), Bytes("\xD2\x07\x00\x00\x0B", 5));
  EXPECT_EQ(AllotWorkWindow(), nullptr);
}

TEST_F(ShipyardTest, InvitationsAskBeforeSailingAloneAndKeepKindEightAlone) {
  links.Aboard(3);
  TOds_InvitManGetOnShip& w = CreateInvitationWindow();
  w.Open();
  EXPECT_EQ(w.Seats, 3);
  // Nobody has boarded, so the window asks before sailing alone. Answering no gives the voyage up
  // and closes the window.
  w.YesClicked();
  EXPECT_EQ(links.asked.back(), Bytes("确定要出海吗？"_gbk));
  links.answerAsked(false, 927);
  EXPECT_EQ(links.sent.back().sub, 18);
  EXPECT_EQ(links.sent.back().body, Bytes(1, '\x02'));
  EXPECT_EQ(InvitationWindow(), nullptr);
  // A merchant refused by an ordinary captain; a kind-8 ship cannot pick anyone.
  TOds_InvitManGetOnShip& again = CreateInvitationWindow();
  again.Open();
  links.picked = PickedMan{2002, false, false, false, false, false, 12};
  again.PlayerChosen();
  EXPECT_EQ(links.Notes().back(), Bytes("不能邀请商人"_gbk));
  // Only the profession changes: the same man is refused with 12 and invited with 1.
  links.picked->Profession = 1;
  again.PlayerChosen();
  EXPECT_EQ(links.sent.back().sub, 13);
  CtrlBoat()->ShipKind = 8;
  // Cleared so that the click alone could set it. The point is on the pick line, which on a kind-8
  // ship must not start choosing a player.
  links.armed = nullptr;
  again.MouseLeftDown({}, again.Left + 30, again.Top + 60);
  EXPECT_FALSE(links.armed);
}

// Under the mouse the pick line and a boarded name are white on blue; other names blue.
TEST_F(ShipyardTest, TheInvitationWindowLightsWhatTheMouseIsOnWhiteOnBlue) {
  links.Aboard(3);
  TOds_InvitManGetOnShip& w = CreateInvitationWindow();
  w.Open();
  w.Boarded = {"ann", "bob"};
  // Keeps just the two names and the pick line, so other texts the window paints don't matter to
  // the comparison.
  const auto shown = [&](std::int32_t x, std::int32_t y) {
    std::vector<test::DrawnText> names;
    for (const test::DrawnText& l : test::TextsPaintedAt(w, x, y))
      if (l.text == "ann" || l.text == "bob" || l.text == Bytes("点选玩家"_gbk)) names.push_back(l);
    return names;
  };
  const std::int32_t L = w.Left, T = w.Top;
  // Names are 25 pixels apart, at 80 and 105, so a mouse at 110 is on the second. The last two
  // numbers are the colour behind the text and the text's own; 31 is blue and 0xFFFF white in
  // 5-6-5 pixels.
  EXPECT_EQ(shown(L + 50, T + 110), (std::vector<test::DrawnText>{{"ann", L + 45, T + 80, 0, 31},
                                                                   {"bob", L + 45, T + 105, 31, 0xFFFF},
                                                                   {Bytes("点选玩家"_gbk), L + 25, T + 55, 0, 21}}));
  EXPECT_EQ(shown(L + 30, T + 60), (std::vector<test::DrawnText>{{"ann", L + 45, T + 80, 0, 31},
                                                                  {"bob", L + 45, T + 105, 0, 31},
                                                                  {Bytes("点选玩家"_gbk), L + 25, T + 55, 31, 0xFFFF}}));
}

}  // namespace
}  // namespace xv
