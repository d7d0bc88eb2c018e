#include "features/sea/ods_build_ship.h"

#include <gtest/gtest.h>

#include <map>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/sea/dock_test_links.h"
#include "features/sea/dock_wiring.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_do_ship_item.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/dock_bodies.h"
#include "fixture_writers/ship_records.h"
#include "ui/input_dispatch.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
namespace body = fixture::ship_body;

class DockTest : public ::testing::Test {
 protected:
  DockTest() {
    links.own = 1001;
    InstallBuildShip(std::make_unique<TOds_BuildShip>(std::vector<ShipItemRecord>{
        test::Part(11, 1), test::Part(20, 6), test::Part(21, 6), test::Part(25, 6), test::Part(31, 2),
        test::Part(51, 3), test::Part(61, 1), test::Part(91, 4)}));
  }
  TOds_BuildShip& Dock() { return *BuildShip(); }
  // The own character enters his dock of the type with the fittings given.
  void Enter(std::uint8_t type, const Bytes& fittings = {}) {
    if (BuildShip() == nullptr) InstallBuildShip(std::make_unique<TOds_BuildShip>(std::vector<ShipItemRecord>{}));
    links.pending = links.own;
    Dock().HandleMessage(body::DockEnter(1, type, "飞龙", fittings));
  }
  std::vector<std::pair<int, int>> StoreEntries() {
    std::vector<std::pair<int, int>> entries;
    for (int c = 1; c <= kStoreCategories; ++c)
      for (int i = 1; i <= kCategoryParts; ++i)
        if (Dock().Store(c, i).Id != 0) entries.emplace_back(c * 100 + i, Dock().Store(c, i).Id * 100 + Dock().Store(c, i).Durability);
    return entries;
  }

  test::DockTestLinks links;
};

TEST_F(DockTest, TheStoreSortsItsPartsAsTextsAndGroupsThemByTens) {
  Enter(3);
  Dock().HandleMessage(body::DockStore({{31, 7}, {25, 10}, {21, 5}, {20, 5}, {20, 10}, {5, 9}}));
  // 20#10 before 20#5 (text order); part 5 would open category 0 and is left out.
  EXPECT_EQ(StoreEntries(), (std::vector<std::pair<int, int>>{{101, 2010}, {102, 2005}, {103, 2105}, {104, 2510}, {201, 3107}}));
  EXPECT_TRUE(Dock().HasRoom);
  // Fifty records fill the store: the build dialog is refused.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> full;
  for (int i = 0; i < 50; ++i) full.emplace_back(static_cast<std::uint8_t>(20 + i % 5), static_cast<std::uint8_t>(i));
  Enter(3);
  Dock().HandleMessage(body::DockStore(full));
  EXPECT_FALSE(Dock().HasRoom);
  links.Notes();
  Dock().OpenBuildDialog();
  EXPECT_EQ(links.Notes(), std::vector<Bytes>{Bytes("仓库已满，无法建造"_gbk)});
  EXPECT_EQ(DoShipItem(), nullptr);
}

TEST_F(DockTest, EnteringLaysOutTheHullAndShowsTheDock) {
  struct Case {
    std::uint8_t type;
    std::vector<int> present;  // rows and fixed places
  };
  const Case cases[] = {
      {1, {5, 9, 10, 13, 14, 15, 16, 17}},
      {6, {1, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}},
  };
  for (const Case& c : cases) {
    Enter(c.type, Bytes{'\x05', 11, 40});
    std::vector<int> present;
    for (int s = 1; s <= kDockSlots; ++s)
      if (Dock().Slot(s).Present) present.push_back(s);
    EXPECT_EQ(present, c.present) << int(c.type);
    EXPECT_EQ(Dock().Slot(kCaptainCabin).Id, 99);
    EXPECT_EQ(Dock().Slot(kCaptainCabin).PictureName, "B070");
    EXPECT_EQ(Dock().Slot(5).Id, 11);
    EXPECT_EQ(Dock().Slot(5).Durability, 40);
    EXPECT_EQ(Dock().Slot(5).PictureName, "B011");
  }
  EXPECT_EQ(Dock().CaptainId, 1001);
  EXPECT_EQ(links.pending, 1001);  // taken only by the first entry, while no captain was set
  EXPECT_EQ(links.sceneKind, 5);
  EXPECT_FALSE(links.controlBar);
  ASSERT_NE(BuildStock(), nullptr);
  // Type 1 has no lower row: its buttons stay hidden; the upper row cannot scroll (slot 18 absent).
  Enter(1);
  EXPECT_FALSE(BuildStock()->LowerLeft->Visible);
  EXPECT_FALSE(BuildStock()->LowerRight->Visible);
  BuildStock()->ScrollUpperRowRight();
  EXPECT_EQ(Dock().FirstUpper, 13);
  EXPECT_FALSE(BuildStock()->UpperRight->Visible);
  // A slot outside 1..42 ends the message at that record.
  EXPECT_THROW(Dock().HandleMessage(body::DockEnter(1, 2, "x", Bytes{'\x04', 31, 9, '\x2B', 31, 9})), RangeError);
  EXPECT_EQ(Dock().Slot(4).Id, 31);
}

TEST_F(DockTest, AnInstallIntoAFilledSlotHoldsTheOldPartUntilTheServerConfirms) {
  Enter(3, Bytes{'\x01', 11, 30});
  Dock().HandleMessage(body::DockStore({{61, 9}}));
  Dock().InstallFromStore(1, 1);
  ASSERT_EQ(links.sent.size(), 1u);
  EXPECT_EQ(links.sent[0].sub, 6);
  EXPECT_EQ(links.sent[0].body, Bytes("\x01\x01\x3D\x09", 4));
  EXPECT_TRUE(Dock().Holding);
  EXPECT_EQ(StoreEntries(), (std::vector<std::pair<int, int>>{{101, 6109}}));
  Dock().HandleMessage(BodyWriter().U8(11).U8(1).U8(61).U8(9).Body());
  EXPECT_EQ(Dock().Slot(1).Id, 61);
  EXPECT_FALSE(Dock().Holding);
  EXPECT_EQ(StoreEntries(), (std::vector<std::pair<int, int>>{{101, 1130}}));
  // A part of another kind: refused, nothing sent; a confirmation of a part the store lacks
  // changes nothing.
  links.sent.clear();
  Dock().HandleMessage(body::DockStore({{31, 4}}));
  Dock().Selection = 2;
  Dock().InstallFromStore(2, 1);
  EXPECT_EQ(links.Notes().back(), Bytes("装错位置"_gbk));
  EXPECT_TRUE(links.sent.empty());
  EXPECT_EQ(Dock().Selection, 0);
  Dock().HandleMessage(BodyWriter().U8(11).U8(2).U8(77).U8(1).Body());
  EXPECT_EQ(Dock().Slot(2).Id, 0);
}

TEST_F(DockTest, ADiscardRefundsOnlyBelowSixMillion) {
  struct Case {
    std::uint32_t money, refund, after;
  };
  for (const Case& c : {Case{5999000, 999, 5999999}, Case{5999000, 1000, 5999000}, Case{0xFFFFFF00u, 0x200, 0xFFFFFF00u}}) {
    Enter(3, Bytes{'\x01', 11, 30});
    Dock().HandleMessage(body::DockStore({{21, 5}}));
    links.money = c.money;
    Dock().HandleMessage(BodyWriter().U8(10).U32(c.refund).U8(0).U8(21).U8(5).Body());
    EXPECT_EQ(links.money, c.after);
    EXPECT_TRUE(StoreEntries().empty());
    EXPECT_EQ(links.Notes().back(), Bytes("船长已成功丢弃"_gbk) + "part21");
  }
  Dock().HandleMessage(BodyWriter().U8(10).U32(0).U8(1).U8(11).U8(30).Body());
  EXPECT_EQ(Dock().Slot(1).Id, 0);
  EXPECT_EQ(Dock().Slot(1).Present, 1);
}

TEST_F(DockTest, AHireOfferIsAskedOnlyForAKnownPlayer) {
  Dock().HandleMessage(BodyWriter().U8(2).U32(2002).U8(21).U32(300).U8(4).U8(9).Body());
  EXPECT_TRUE(links.asked.empty());
  EXPECT_EQ(Dock().CaptainId, kNoCaptain);
  links.players = {{2002, "hirer"}};
  Dock().HandleMessage(BodyWriter().U8(2).U32(2002).U8(21).U32(300).U8(4).U8(9).Body());
  ASSERT_EQ(links.asked.size(), 1u);
  EXPECT_EQ(links.asked[0], Bytes("hirer") + Bytes("愿意出价 "_gbk) + "300" + Bytes("元"_gbk) + Bytes("聘雇你帮他制造"_gbk) +
                                "part21" + Bytes("，你是否答应？"_gbk));
  EXPECT_EQ(Dock().CaptainId, 2002);
  links.answerAsked(true, 21);
  EXPECT_EQ(links.sent.back().body, Bytes("\xD2\x07\x00\x00\x04\x01\x09", 7));
  EXPECT_EQ(Dock().CaptainId, 2002);
}

// A refused or unmet hire forgets the hirer; the hirer hears the refusals of players he knows.
TEST_F(DockTest, AHireRefusedOrUnmetForgetsTheHirerAndTheHirerHearsWhy) {
  InstallBuildShip(std::make_unique<TOds_BuildShip>(std::vector<ShipItemRecord>{[] {
    ShipItemRecord r = test::Part(21, 6);
    r.Materials[0] = {44001, 2};
    return r;
  }()}));
  links.players = {{2002, "hirer"}, {2003, "helper"}};
  struct Case {
    bool yes;
    int held;
    std::uint8_t answer;
    std::int32_t captain;
  };
  for (const Case& c : {Case{true, 1, 3, kNoCaptain}, Case{false, 2, 2, kNoCaptain}, Case{true, 2, 1, 2002}}) {
    links.bag[44001] = c.held;
    Dock().CaptainId = kNoCaptain;
    Dock().HandleMessage(BodyWriter().U8(2).U32(2002).U8(21).U32(300).U8(4).U8(9).Body());
    links.answerAsked(c.yes, 21);
    EXPECT_EQ(links.sent.back().sub, 3);
    EXPECT_EQ(links.sent.back().body, Bytes("\xD2\x07\x00\x00\x04", 5) + Bytes(1, static_cast<char>(c.answer)) + "\x09") << int(c.answer);
    EXPECT_EQ(Dock().CaptainId, c.captain) << int(c.answer);
  }
  links.Notes();
  for (const std::uint8_t answer : {2, 3, 1}) Dock().HandleMessage(BodyWriter().U8(3).U8(answer).U32(2003).Body());
  Dock().HandleMessage(BodyWriter().U8(3).U8(2).U32(2004).Body());  // not a known player
  EXPECT_EQ(links.Notes(), (std::vector<Bytes>{Bytes("helper") + Bytes("不答应"_gbk), Bytes("helper") + Bytes("条件不足"_gbk)}));
}

// The new hull is paid for only when the money covers its price, with its timber from the bag.
TEST_F(DockTest, TheNewHullIsPaidOnlyWhenTheMoneyCoversItsPrice) {
  struct Case {
    std::int32_t type;
    std::uint32_t money, after;
    std::map<std::uint16_t, int> bag, left;
  };
  const std::vector<Case> cases{
      {1, 50000, 0, {{44155, 12}}, {{44155, 2}}},
      {3, 149999, 149999, {{44153, 20}, {44152, 10}, {44019, 20}}, {{44153, 20}, {44152, 10}, {44019, 20}}},
      {6, 900000, 100000, {{44151, 41}, {44169, 20}, {44016, 30}}, {{44151, 1}, {44169, 0}, {44016, 0}}},
      {7, 1000000, 1000000, {{44151, 40}}, {{44151, 40}}},
  };
  for (const Case& c : cases) {
    links.money = c.money;
    links.bag = c.bag;
    links.pending = c.type;
    Dock().HandleMessage(BodyWriter().U8(1).U8(1).Body());
    EXPECT_EQ(Dock().CaptainId, links.own);
    EXPECT_EQ(Dock().ShipType, c.type);
    EXPECT_EQ(links.pending.value_or(0), 0) << c.type;
    EXPECT_EQ(links.money, c.after) << c.type;
    EXPECT_EQ(links.bag, c.left) << c.type;
  }
  Dock().CaptainId = kNoCaptain;
  Dock().HandleMessage(BodyWriter().U8(1).U8(2).Body());  // another byte is not for the dock
  EXPECT_EQ(Dock().CaptainId, kNoCaptain);
}

// A hired builder pays his materials when his part is done and leaves the dock, which stays for
// the next offer; leaving his place leaves it too, without paying.
TEST_F(DockTest, AHiredBuilderPaysHisMaterialsWhenDoneAndLeavesTheDock) {
  InstallBuildShip(std::make_unique<TOds_BuildShip>(std::vector<ShipItemRecord>{[] {
    ShipItemRecord r = test::Part(21, 6);
    r.Materials[0] = {44001, 2};
    return r;
  }()}));
  for (const std::uint8_t sub : {9, 8}) {
    links.sceneKind = 1;
    links.pending = 2002;
    Dock().CaptainId = kNoCaptain;
    Dock().HandleMessage(body::DockEnter(1, 3, "飞龙", {}));
    ASSERT_EQ(Dock().CaptainId, 2002);
    Dock().HandleMessage(BodyWriter().U8(7).U32(1001).U8(3).U8(21).Body());
    ASSERT_NE(BuildStock(), nullptr);
    links.bag[44001] = 5;
    BodyWriter done = BodyWriter().U8(sub).U32(1001).U8(3);
    if (sub == 9) done.U8(40);
    Dock().HandleMessage(done.Body());
    EXPECT_EQ(links.bag[44001], sub == 9 ? 3 : 5) << int(sub);
    EXPECT_TRUE(StoreEntries().empty()) << int(sub);
    EXPECT_EQ(Dock().Place(3).Id, 0);
    EXPECT_EQ(BuildStock(), nullptr);
    EXPECT_EQ(links.sceneKind, 1);
    EXPECT_TRUE(links.controlBar);
    EXPECT_NE(BuildShip(), nullptr);
  }
}

// The bar's painting with the mouse over a store column, a fitting place, the discard area and
// a key hint: the tips' lines step by 20 and a part without load or power leaves a gap.
TEST_F(DockTest, TheBarTipsAStoreColumnAFittingPlaceTheDiscardAreaAndTheKeys) {
  InstallBuildShip(std::make_unique<TOds_BuildShip>(std::vector<ShipItemRecord>{
      [] {
        ShipItemRecord r = test::Part(21, 6);
        r.Amount = 3;
        r.Power = -2;
        return r;
      }(),
      test::Part(42, 6)}));
  Enter(3, Bytes{'\x0E', 42, 8});
  Dock().HandleMessage(body::DockStore({{21, 5}}));
  // Only the lines after the bar's own texts (ship type, name and builders) are the tips.
  const auto tipsAt = [&](std::int32_t x, std::int32_t y) {
    std::vector<test::DrawnText> tips;
    for (const test::DrawnText& l : test::TextsPaintedAt(*BuildStock(), x, y))
      if (l.y != 342 && l.y != 19) tips.push_back(l);
    return tips;
  };
  const std::uint16_t white = 65535, hint = 2113;
  Dock().SelectedColumn = 1;
  EXPECT_EQ(tipsAt(90, 540), (std::vector<test::DrawnText>{{"part21", 105, 500, 0, white},
                                                {Bytes("耐久度："_gbk) + "5", 105, 520, 0, white},
                                                {Bytes("置入量："_gbk) + "3", 105, 540, 0, white},
                                                {Bytes("影响动力："_gbk) + "-2", 105, 560, 0, white},
                                                {Bytes("射程：中程"_gbk), 105, 580, 0, white},
                                                {"1", 105, 600, 0, white}}));
  // Upper row place 14 shows slot 14 (part 42: neither load nor power).
  EXPECT_EQ(tipsAt(250, 380), (std::vector<test::DrawnText>{{"part42", 265, 340, 0, white},
                                                 {Bytes("耐久度："_gbk) + "8", 265, 360, 0, white},
                                                 {Bytes("防御："_gbk) + Bytes("火鸟弹"_gbk), 265, 400, 0, white}}));
  EXPECT_EQ(tipsAt(170, 380), (std::vector<test::DrawnText>{{Bytes("舰长室"_gbk), 185, 340, 0, white}}));
  EXPECT_EQ(tipsAt(720, 550), (std::vector<test::DrawnText>{{Bytes("丢弃"_gbk), 748, 564, 0, hint}}));
  EXPECT_EQ(tipsAt(65, 480 + 75), (std::vector<test::DrawnText>{{Bytes("快键 按「↑」"_gbk), 80, 555, 0, hint}}));
  EXPECT_EQ(tipsAt(660, 480 + 104), (std::vector<test::DrawnText>{{Bytes("快键 按「→」"_gbk), 675, 584, 0, hint}}));
  // While a part is held no tip is shown.
  Dock().Selection = 1;
  EXPECT_TRUE(tipsAt(90, 540).empty());
}

TEST_F(DockTest, BuildersAnimateAndGroupsOneAndSixKeepTheirFigure) {
  Enter(3);
  links.now = 50000;
  Dock().HandleMessage(BodyWriter().U8(7).U32(1001).U8(1).U8(61).Body());
  Dock().HandleMessage(BodyWriter().U8(7).U32(1001).U8(2).U8(21).Body());
  EXPECT_EQ(Dock().CaptainPlace, 2);
  ASSERT_NE(BuildStock()->TimeBars[1], nullptr);
  Dock().Tick();
  EXPECT_EQ(Dock().PartStage[1], 1);
  for (int step = 0; step < 2; ++step) {
    links.now += 10001;
    Dock().Tick();
  }
  EXPECT_EQ(Dock().PartStage[1], 3);
  EXPECT_EQ(Dock().FigureNames[1], "P004");
  EXPECT_EQ(Dock().FigureNames[2], "P002");
  // A place outside 1..4 ends the message.
  EXPECT_THROW(Dock().HandleMessage(BodyWriter().U8(5).U8(5).U32(1).U8(11).Body()), RangeError);
  // The captain's builder finished: the part goes into the store and the place empties.
  Dock().HandleMessage(BodyWriter().U8(9).U32(1001).U8(2).U8(44).Body());
  EXPECT_EQ(StoreEntries(), (std::vector<std::pair<int, int>>{{101, 2144}}));
  EXPECT_EQ(Dock().Place(2).Id, 0);
  EXPECT_EQ(BuildStock()->TimeBars[2], nullptr);
}

TEST_F(DockTest, TheMouseSelectsInstallsUnloadsAndDiscards) {
  Enter(3, Bytes{'\x0E', 21, 8});
  Dock().HandleMessage(body::DockStore({{25, 6}}));
  // Fitting places 7 and 8 and the cabin never select.
  for (const auto& [x, y] : {std::pair{30, 120}, std::pair{620, 120}, std::pair{170, 380}}) {
    Dock().MouseDown(x, y);
    EXPECT_EQ(Dock().Selection, 0);
  }
  // Store column 1 dragged onto the upper row's second place (slot 14, filled).
  Dock().MouseDown(90, 540);
  EXPECT_EQ(Dock().Selection, 1);
  Dock().MouseUp(250, 380);
  EXPECT_EQ(links.sent.back().sub, 6);
  EXPECT_EQ(links.sent.back().body, Bytes("\x01\x0E\x19\x06", 4));
  // An absent slot only clears the selection; the discard area sends request 5.
  Dock().MouseDown(90, 540);
  Dock().MouseUp(340, 90);
  EXPECT_EQ(Dock().Selection, 0);
  Dock().MouseDown(90, 540);
  Dock().MouseUp(720, 550);
  EXPECT_EQ(links.sent.back().sub, 5);
  EXPECT_EQ(links.sent.back().body, Bytes("\x01\x00\x19\x06", 4));
  // Upper row scrolled: place 13 shows slot 14; a release there installs into it.
  BuildStock()->ScrollUpperRowRight();
  EXPECT_EQ(Dock().FirstUpper, 14);
  Dock().MouseDown(90, 540);
  Dock().MouseUp(170, 380);
  EXPECT_EQ(links.sent.back().body, Bytes("\x01\x0E\x19\x06", 4));
  Dock().HandleMessage(body::Installed(14, 25, 6));
  EXPECT_EQ(Dock().Slot(14).Id, 25);
  EXPECT_EQ(StoreEntries(), (std::vector<std::pair<int, int>>{{101, 2108}}));
  // A fitted part dropped on a store column is unloaded.
  BuildStock()->ScrollUpperRowLeft();
  Dock().MouseDown(250, 380);
  EXPECT_EQ(Dock().Selection, 114);
  Dock().MouseUp(90, 540);
  EXPECT_EQ(links.sent.back().sub, 20);
  // Someone who is not the captain changes nothing.
  Dock().CaptainId = 7;
  links.Notes();
  Dock().MouseDown(90, 540);
  EXPECT_EQ(links.Notes(), std::vector<Bytes>{Bytes("你不是船长，无法使用"_gbk)});
}

// The window manager hands the ship interior every release, whichever button: a right release
// while a part is held ends the drag as a left one would.
TEST_F(DockTest, EveryReleaseInTheShipInteriorReachesTheDock) {
  struct ShipInterior : InputWorld {
    std::optional<int> SceneKind() override { return kSceneShipInterior; }
  } world;
  SetInputWorld(&world);
  RegisterDockSceneInput();
  Enter(3, Bytes{'\x0E', 21, 8});
  Dock().HandleMessage(body::DockStore({{25, 6}}));
  Tqe_MenuHandler m;
  Dock().MouseDown(90, 540);
  EXPECT_EQ(Dock().Selection, 1);
  menu_input::MouseUp(m, MouseButton::mbRight, 0, 720, 550);
  EXPECT_EQ(Dock().Selection, 0);
  ASSERT_FALSE(links.sent.empty());
  EXPECT_EQ(links.sent.back().sub, 5);
  ClearSceneInputs();
  SetInputWorld(nullptr);
}

TEST_F(DockTest, TheChannelButtonCyclesAndTheSmallHullKeepsItsLowerRowHidden) {
  for (const bool debug : {false, true}) {
    links.debug = debug;
    Enter(1);
    TOds_DlgButton& button = *BuildStock()->ChannelButton;
    button.SetChannelIndex(0);
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
      button.MouseLeftDown({}, 0, 0);
      seen.push_back(button.ChannelIndex);
    }
    EXPECT_EQ(seen, debug ? (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}) : (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1, 2}));
    EXPECT_FALSE(BuildStock()->LowerLeft->Visible);
    Dock().CloseDock();
  }
}

TEST_F(DockTest, ThePartListPagesByThirteenAndHiresWithoutChecks) {
  std::vector<ShipItemRecord> items{test::Part(0, 1), test::Part(66, 1), test::Part(12, 1, 0)};
  for (int k = 0; k < 14; ++k) items.push_back(test::Part(static_cast<std::uint8_t>(20 + k), 6));
  items[3].Materials[0] = {44001, 2};
  InstallBuildShip(std::make_unique<TOds_BuildShip>(items));
  Enter(3);
  Dock().OpenBuildDialog();
  TOds_DoShipItem& w = *DoShipItem();
  EXPECT_EQ(w.LastIndex, 13);
  w.PageDown();
  EXPECT_EQ(w.FirstRow, 13);
  w.PageDown();
  EXPECT_EQ(w.FirstRow, 13);
  w.PageUp();
  EXPECT_EQ(w.FirstRow, 0);
  w.Selected = 0;
  // Building oneself needs the materials; a hire does not, but needs somebody near.
  links.Notes();
  w.BuildMyself();
  EXPECT_EQ(links.Notes(), std::vector<Bytes>{Bytes("item44001") + Bytes("原料不够"_gbk)});
  w.AskHiredBuilder();
  EXPECT_EQ(links.Notes(), std::vector<Bytes>{Bytes("码头附近无人可邀请"_gbk)});
  links.nearby = {2002};
  links.players = {{2002, "helper"}};
  w.AskHiredBuilder();
  links.textAnswer(true, "helper");
  links.numberAnswer(true, 0);
  EXPECT_EQ(links.sent.back().sub, 2);
  EXPECT_EQ(links.sent.back().body, Bytes("\xD2\x07\x00\x00\x01\x14\x00\x00\x00\x00", 10));
  EXPECT_EQ(DoShipItem(), nullptr);
  EXPECT_FALSE(Dock().BuildDialogOpen);
  // The captain already builds: building oneself sends nothing.
  Dock().CaptainPlace = 2;
  Dock().OpenBuildDialog();
  DoShipItem()->Selected = 1;
  links.sent.clear();
  DoShipItem()->BuildMyself();
  EXPECT_TRUE(links.sent.empty());
}

TEST_F(DockTest, ClosingFreesTheDockAndShowsTheControlBar) {
  Enter(2);
  Dock().HandleMessage(BodyWriter().U8(13).U8(1).Body());
  EXPECT_EQ(BuildShip(), nullptr);
  EXPECT_EQ(BuildStock(), nullptr);
  EXPECT_EQ(links.sceneKind, 1);
  EXPECT_TRUE(links.controlBar);
  EXPECT_EQ(links.Notes().back(), Bytes("恭喜你建造「"_gbk) + Bytes("飞龙"_gbk) + Bytes("」号，大功告成"_gbk));
}

// Leaving the dock (the own builder gone, sub-code 8) and closing it (sub-code 13) bring back the
// scene kind it was entered from: from a tile map the world comes back as a tile map, which
// draws its ground and takes walks again.
TEST_F(DockTest, LeavingOrClosingBringsBackTheSceneKindItWasEnteredFrom) {
  const Bytes leave = BodyWriter().U8(8).U32(1001).U8(1).Body(), close = BodyWriter().U8(13).U8(1).Body();
  for (const std::uint8_t from : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{8}})
    for (const Bytes* out : {&leave, &close}) {
      links.sceneKind = from;
      Enter(2);
      ASSERT_EQ(links.sceneKind, 5);
      Enter(2);  // entered again from inside: still the kind before the first entry
      Dock().HandleMessage(*out);
      EXPECT_EQ(links.sceneKind, from) << int(from) << (out == &leave ? " leave" : " close");
      EXPECT_TRUE(links.controlBar);
    }
}

}  // namespace
}  // namespace xv
