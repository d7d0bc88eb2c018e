// The sea-zone layout editor, its building and depot windows, the holy beast's bar and the
// feeding reward, and the water gates' ship mask.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/sea/naval_links.h"
#include "features/sea/sea_test_links.h"
#include "features/sea/sea_zone_windows.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/fort_records.h"
#include "screens/qe_command_form.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
namespace fort = fixture::fort_body;

// The editor with the sea links' fakes: a terrain chosen per test (all sea or all land), the
// view's origin moved by the editor, the sent requests, message boxes, drawn figures and the mask.
class SeaZoneEditTest : public ::testing::Test {
 protected:
  // The members exist before this body runs, so these assignments land on top of whatever the
  // links fixture set up. The naval links are reset first, so a test begins without callbacks an
  // earlier one installed. Each lambda captures this and must not be called once the fixture is
  // gone.
  SeaZoneEditTest() {
    ResetNavalLinks();
    NavalLinks& n = TheNavalLinks();
    n.sendSeaZone = [this](int sub, std::string_view body) { sent.push_back({sub, Bytes(body)}); };
    n.messageBox = [this](std::string_view text) { boxes.emplace_back(text); };
    n.leaveSeaZoneEditor = [this] { ++left; };
    SeaLinks& l = TheSeaLinks();
    // One answer serves every cell, so a test can't mix water and land. It flips the sea field
    // between calls instead.
    l.isBlocked16 = [this](std::int32_t, std::int32_t) { return sea; };
    // The editor hands over a distance, not a position. Adding it to links.origin lets the
    // scrolling test read where the view ended.
    l.moveView = [this](std::int32_t dx, std::int32_t dy) {
      links.origin.first += dx;
      links.origin.second += dy;
    };
    l.drawFigure = [this](std::uint32_t figure, std::int32_t x, std::int32_t y, std::uint8_t, std::uint8_t, std::uint8_t,
                          std::uint8_t effect, const void*) { drawn.push_back({figure, x, y, effect}); };
    // The set holds closed cells only: a missing pair is an open cell, and closing a cell twice
    // leaves one entry.
    l.setShipMaskBit = [this](std::int32_t c, std::int32_t r, bool closed) {
      if (closed)
        mask.insert({c, r});
      else
        mask.erase({c, r});
    };
    // The command form is shared between tests, and the depot test leaves its records in it.
    // Without this a later editor would start beside stale facility data.
    CommandForm().SeaZoneData.clear();
  }
  // The windows go while the callbacks still work; the naval links are reset after them because
  // their lambdas point into this object.
  ~SeaZoneEditTest() override {
    FreeSeaZoneWindows();
    ResetNavalLinks();
  }
  // The editor and its building window with `count` of every facility in stock.
  TPMW_SeaZoneEdit& Editor(std::uint16_t count = 5, const Bytes& objects = {}) {
    // Stored objects go in before the stock is loaded. Ids 49053 to 49057 fill rows 0 to 4 of the
    // building window, which is how StockOf finds them. A non-empty object list is passed as the
    // message's raw bytes.
    TPMW_SeaZoneEdit& e = CreateSeaZoneEditor();
    if (!objects.empty()) e.LoadElements(objects);
    CreateSeaBuildWindow().LoadStock(fort::Stock({{49053, count}, {49054, count}, {49055, count}, {49056, count}, {49057, count}}));
    return e;
  }
  // Sets the two fields that a click on a stock row would set, without touching the window's
  // selected row. A successful placement clears both, so each new placement needs its own call; a
  // refusal keeps them.
  void Arm(TPMW_SeaZoneEdit& e, std::uint8_t kind) {
    e.Kind = kind;
    e.Armed = true;
  }
  // Needs the building window to exist: it is null after a confirm or FreeSeaZoneWindows, and this
  // would then read through a null pointer.
  std::int32_t StockOf(int row) const { return SeaBuildWindow()->Stock[static_cast<std::size_t>(row)]; }

  struct Drawn {
    std::uint32_t figure;
    std::int32_t x, y;
    std::uint8_t effect;
  };
  test::SeaTestLinks links;
  bool sea = true;  // true: every sub-cell is water (blocked for walkers, open to ships)
  std::vector<test::SentShip> sent;
  std::vector<Bytes> boxes;
  std::vector<Drawn> drawn;
  std::set<std::pair<int, int>> mask;
  int left = 0;
};

// Ties the static tables together without opening an editor: kind to picture, picture to
// footprint, kind to rectangle, and kind to stored code and back.
TEST(SeaZoneTables, FootprintsMatchTheirRectanglesAndDamageStages) {
  struct Case {
    std::uint8_t kind;
    int cells;
  };
  for (const Case c : {Case{2, 9}, {3, 9}, {5, 41}, {4, 138}, {6, 545}}) {
    SCOPED_TRACE(int(c.kind));
    const std::uint16_t figure = TPMW_SeaZoneEdit::PictureOfKind(c.kind);
    const TPMW_SBMatrixDef m = TPMW_SeaZoneEdit::BuildFootprint(figure);
    // Only cells marked 1 belong to the footprint. The rectangle's sides divided by 16 must give
    // its columns and rows, since one sub-cell is 16 pixels wide and high.
    EXPECT_EQ(std::count(m.Cells.begin(), m.Cells.end(), 1), c.cells);
    const SeaZoneRect r = TPMW_SeaZoneEdit::FacilityRect(3200, 3200, c.kind);
    EXPECT_EQ((r.Right - r.Left) / 16, m.Columns);
    EXPECT_EQ((r.Bottom - r.Top) / 16, m.Rows);
    // The one-byte kind used while placing and the code kept in records must convert both ways, as
    // kind 2 is stored with code 50. A mismatch would turn a saved facility into another on
    // loading.
    EXPECT_EQ(TPMW_SeaZoneEdit::KindOfCode(TPMW_SeaZoneEdit::CodeOfKind(c.kind)), c.kind);
  }
  // The arguments are the value and then the code. The limit belongs to the damaged side: a gate,
  // code 20, at 5001 still has its first picture, while 5000 gives the next. A code that is not
  // known, such as 70, gives picture 0.
  EXPECT_EQ(TPMW_SeaZoneEdit::PictureOfCode(5001, 20), 41195);
  EXPECT_EQ(TPMW_SeaZoneEdit::PictureOfCode(5000, 20), 41197);
  EXPECT_EQ(TPMW_SeaZoneEdit::PictureOfCode(1000, 20), 41199);
  EXPECT_EQ(TPMW_SeaZoneEdit::PictureOfCode(2501, 30), 41201);
  EXPECT_EQ(TPMW_SeaZoneEdit::PictureOfCode(500, 30), 41203);
  EXPECT_EQ(TPMW_SeaZoneEdit::PictureOfCode(1, 70), 0);
}

// The buildable area includes both its ends: x 400 and 11280 and y 200 and 7200 are accepted, one
// pixel further is refused. Leaving the area and entering a safe region give the same text.
TEST_F(SeaZoneEditTest, AreaAndSafeAreasRefuseWithTheirEdges) {
  struct Case {
    std::int32_t x, y;
    bool placed;
  };
  const Case cases[] = {
      {400, 200, true},     {399, 200, false},  {400, 199, false},   {11280, 7200, true},  {11281, 7200, false},
      {6200, 4400, false},  {6400, 4600, true},  // a safe rectangle's left/top edge inside, right/bottom outside
      {7399, 4499, false},  {5008, 5300, false}, // the left edge of safe polygon A
      {5648, 5600, true},   {4480, 5700, false}, // its right edge outside; polygon B's left edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // A fresh editor per case keeps the element count at 0 or 1 and the stock at 5 before the
    // attempt; otherwise earlier placements would add up.
    FreeSeaZoneWindows();
    links.notes.clear();
    TPMW_SeaZoneEdit& e = Editor();
    Arm(e, 3);
    e.TryPlaceAt(c.x, c.y);
    EXPECT_EQ(e.Elements.size(), c.placed ? 1u : 0u);
    EXPECT_EQ(links.notes, c.placed ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes("安全区域无法布置"_gbk)});
    // An item is taken only when the facility is really placed, so a refusal leaves all 5.
    EXPECT_EQ(StockOf(4), c.placed ? 4 : 5);
  }
}

TEST_F(SeaZoneEditTest, TerrainAndFootprintsDecideAPlacement) {
  // TryPlaceAt takes a point in the view and adds the origin, so 200,200 means 3200,3200 on the
  // map. With an origin of zero that point would lie left of the buildable area and be refused
  // before the terrain counts.
  links.origin = {3000, 3000};
  TPMW_SeaZoneEdit& e = Editor();
  Arm(e, 2);
  sea = false;
  e.TryPlaceAt(200, 200);
  EXPECT_EQ(links.notes.back(), Bytes("该设施只能建设于海洋"_gbk));
  // The reason is back at 0 once its text has been shown, so it can't colour the next attempt.
  EXPECT_EQ(e.RefusalReason, 0);
  // A fort on land; a battery whose rectangle only overlaps the fort's empty rows stands beside
  // it, one whose footprint meets the fort's is refused with either text.
  Arm(e, 4);
  e.TryPlaceAt(200, 200);
  ASSERT_EQ(e.Elements.size(), 1u);
  // Placing ends the build mode completely: a second click must not put down another facility
  // without a new choice.
  EXPECT_FALSE(e.Armed);
  EXPECT_EQ(e.Kind, 0);
  // The random value picks between two wordings of one refusal, so both are forced here. The
  // refusal also drops the held mouse press.
  for (const int random : {0, 1}) {
    links.randomValue = random;
    Arm(e, 5);
    e.WorldPress = true;
    // The fort stands at 200,200. A point at 136 is 64 pixels, or 4 sub-cells, above it and the
    // footprints still meet; at 88 the distance is 7 sub-cells and they no longer do.
    e.TryPlaceAt(200, 136);
    EXPECT_EQ(links.notes.back(), Bytes(random == 0 ? "这个地方太小了"_gbk : "别逆天! 尺寸不合啦!"_gbk));
    EXPECT_FALSE(e.WorldPress);
  }
  // No Arm is needed here, because the refusals above left kind 5 armed. After this call it is
  // disarmed.
  e.TryPlaceAt(200, 88);
  ASSERT_EQ(e.Elements.size(), 2u);
  // Each of the two facilities took one item from its own row.
  EXPECT_EQ(StockOf(1), 4);
  EXPECT_EQ(StockOf(0), 4);
  sea = true;
  Arm(e, 5);
  e.TryPlaceAt(600, 200);
  EXPECT_EQ(links.notes.back(), Bytes("该设施只能建设于陆地"_gbk));
  // The ghost shows whether it fits: half-transparent, else the warning tint.
  e.SetMousePos(600, 200);
  e.DrawCursor();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].effect, 1);
  sea = false;
  e.DrawCursor();
  EXPECT_EQ(drawn.back().effect, 10);
  // The ghost is drawn with the picture of a new facility. For comparison, code 30 at a value of
  // 2501 already shows 41201.
  EXPECT_EQ(drawn.back().figure, 41200u);
}

TEST_F(SeaZoneEditTest, TheThousandthFacilityIsTheLast) {
  // All 999 records share one spot. Loading takes the list as it stands and makes no overlap
  // check, which placing by hand would.
  std::vector<fort::Facility> many(999, {50, 9000, 7000, 100});
  TPMW_SeaZoneEdit& e = Editor(5, fort::Records(many));
  ASSERT_EQ(e.Elements.size(), 999u);
  Arm(e, 2);
  e.TryPlaceAt(1000, 1000);
  EXPECT_EQ(e.Elements.size(), 1000u);
  Arm(e, 2);
  // This point is free water and the kind is armed again, so the only thing left to refuse it is
  // the full list.
  e.TryPlaceAt(2000, 1000);
  EXPECT_EQ(links.notes.back(), Bytes("防守设施已达上限"_gbk));
  // A list beyond 1000 loads its first 1000.
  FreeSeaZoneWindows();
  // Growing from 999 to 1001 appends two value-initialised records. The first of them still loads
  // as number 1000 and only the last is dropped.
  many.resize(1001);
  EXPECT_EQ(Editor(5, fort::Records(many)).Elements.size(), 1000u);
}

// The list is sorted by Y and then by X, whatever the order of placing. Drawing follows it, so a
// facility further down the map is painted over one above it.
TEST_F(SeaZoneEditTest, ListKeepsBottomThenRightOrderAndDrawsInIt) {
  TPMW_SeaZoneEdit& e = Editor();
  for (const auto& [x, y] : {std::pair{3000, 3000}, std::pair{2000, 3000}, std::pair{2500, 2000}, std::pair{1000, 4000}}) {
    Arm(e, 3);
    e.TryPlaceAt(x, y);
  }
  ASSERT_EQ(e.Elements.size(), 4u);
  std::vector<std::pair<int, int>> order;
  for (const TPMW_SZ_Element& el : e.Elements) order.emplace_back(el.X, el.Y);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2500, 2000}, {2000, 3000}, {3000, 3000}, {1000, 4000}}));
  links.origin = {100, 50};
  e.DrawElements();
  ASSERT_EQ(drawn.size(), 4u);
  // Map position minus view origin: 2000 - 100 gives 1900, and 3000 - 50 gives 2950.
  EXPECT_EQ(drawn[1].x, 1900);
  EXPECT_EQ(drawn[1].y, 2950);
}

TEST_F(SeaZoneEditTest, DemolishingRefundsOnlyUndamagedAndNeverAGateByClick) {
  // The mine is at 100, the value a new one gets, so it counts as undamaged; the second facility
  // is down to 40. Mode 1 is demolishing.
  TPMW_SeaZoneEdit& e = Editor(5, fort::Records({{50, 1000, 1000, 100}, {60, 2000, 1000, 40}, {20, 5344, 5584, 10000}}));
  e.Mode = 1;
  struct Case {
    std::int32_t mouseX, mouseY;
    int row, stockAfter;
    std::size_t left;
  };
  // Row 3 goes from 5 to 6 for the undamaged mine. Row 4 stays at 5, since the damaged one is
  // removed without giving an item back.
  for (const Case c : {Case{1000, 1000, 3, 6, 2}, {2000, 1000, 4, 5, 1}}) {
    e.SetMousePos(c.mouseX, c.mouseY);
    e.DrawCursor();
    EXPECT_EQ(drawn.back().effect, 1);
    e.WorldPress = true;
    e.MouseDown(c.mouseX, c.mouseY);
    EXPECT_EQ(StockOf(c.row), c.stockAfter);
    EXPECT_EQ(e.Elements.size(), c.left);
  }
  EXPECT_TRUE(e.Changed);
  e.SetMousePos(5344, 5584);
  e.DrawCursor();
  // Picked is an index into the list. With the other two gone the gate is the only entry, at 0, so
  // it is found under the mouse and yet not removed.
  EXPECT_EQ(e.Picked, 0);
  e.MouseDown(5344, 5584);
  EXPECT_EQ(boxes, std::vector<Bytes>{Bytes("水闸门仅能新增与修复"_gbk)});
  EXPECT_EQ(e.Elements.size(), 1u);
  // The freed cells take a new mine.
  e.Mode = 0;
  Arm(e, 2);
  e.TryPlaceAt(1000, 1000);
  EXPECT_EQ(e.Elements.size(), 2u);
}

// One yes does one thing: add a missing gate, else repair a damaged one, else say that nothing is
// needed. The stock shows it, as two additions take it from 3 to 1 and the third yes costs
// nothing.
TEST_F(SeaZoneEditTest, GateAnswersAddThenRepair) {
  TPMW_SeaZoneEdit& e = Editor(3);
  SeaBuildWindow()->Selected = 2;
  e.OnGateAnswer(true);
  ASSERT_EQ(e.Elements.size(), 1u);
  // The gate at x 4816 comes first; FindGate knows it as gate 1. The second yes adds gate 0.
  // FindGate returns the list index, or -1 when that gate is absent.
  EXPECT_EQ(e.Elements[0].X, 4816);
  EXPECT_EQ(SeaBuildWindow()->Selected, -1);
  e.OnGateAnswer(true);
  ASSERT_EQ(e.Elements.size(), 2u);
  EXPECT_NE(e.FindGate(0), -1);
  e.OnGateAnswer(true);
  EXPECT_EQ(links.notes.back(), Bytes("不需新增或修复水闸门"_gbk));
  EXPECT_EQ(StockOf(2), 1);
  e.OnGateAnswer(false);
  EXPECT_EQ(e.Elements.size(), 2u);
  // A damaged gate 2 is replaced at full value, without a refund.
  FreeSeaZoneWindows();
  // Gate 0 is whole and gate 1 stands at 3000 of 10000. The repair keeps two elements and uses one
  // item, 3 to 2.
  TPMW_SeaZoneEdit& d = Editor(3, fort::Records({{20, 5344, 5584, 10000}, {20, 4816, 5966, 3000}}));
  d.OnGateAnswer(true);
  ASSERT_EQ(d.Elements.size(), 2u);
  EXPECT_EQ(d.Elements[static_cast<std::size_t>(d.FindGate(1))].Value, 10000);
  EXPECT_EQ(StockOf(2), 2);
  EXPECT_EQ(d.Mode, 0);
  EXPECT_FALSE(d.Armed);
}

// Confirming without a change sends sub 3 with an empty body; after a change it sends sub 1 with
// all facility records followed by the stock. Both ways close the two windows.
TEST_F(SeaZoneEditTest, ConfirmSendsTheLayoutOrTheUnchangedEnd) {
  TPMW_SeaZoneEdit& e = Editor(2);
  SeaBuildWindow()->ConfirmClick();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sub, 3);
  EXPECT_TRUE(sent[0].body.empty());
  EXPECT_EQ(SeaZoneEditor(), nullptr);
  EXPECT_EQ(left, 1);
  // The confirm freed the first editor, so the reference e dangles from here on and only the new
  // one may be used.
  TPMW_SeaZoneEdit& again = Editor(2);
  (void)e;
  Arm(again, 2);
  again.TryPlaceAt(1000, 1000);
  SeaBuildWindow()->ConfirmClick();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].sub, 1);
  // The placed mine took one item of 49056, so that count is sent as 1 while the others stay at 2.
  EXPECT_EQ(sent[1].body, fort::Records({{50, 1000, 1000, 100}}) +
                              fort::Stock({{49053, 2}, {49054, 2}, {49055, 2}, {49056, 1}, {49057, 2}}));
  EXPECT_EQ(SeaBuildWindow(), nullptr);
}

// A full step to the side is 96 pixels, as the last check shows. Near an end the step is shortened
// to what is left: from 11950 the view moves 66 to 12016, and from 8980 it moves 11 down to 8991.
// At the end itself it stays put.
TEST_F(SeaZoneEditTest, ScrollingStopsAtTheMapsEnds) {
  TPMW_SeaZoneEdit& e = Editor();
  links.origin = {11950, 20};
  e.ScrollRight();
  e.ScrollUp();
  EXPECT_EQ(links.origin, (std::pair<std::int32_t, std::int32_t>{12016, 0}));
  links.origin = {50, 8980};
  e.ScrollLeft();
  e.ScrollDown();
  EXPECT_EQ(links.origin, (std::pair<std::int32_t, std::int32_t>{0, 8991}));
  e.ScrollDown();
  e.ScrollRight();
  EXPECT_EQ(links.origin, (std::pair<std::int32_t, std::int32_t>{96, 8991}));
}

TEST_F(SeaZoneEditTest, BuildingWindowChoosesModesAndStock) {
  TPMW_SeaZoneEdit& e = Editor();
  TSea_Build& w = *SeaBuildWindow();
  // Any order, a repeated id keeps its last count, unknown ids skipped.
  w.LoadStock(fort::Stock({{49057, 7}, {49053, 1}, {12, 9}, {49054, 0}, {49057, 8}}));
  EXPECT_EQ(w.Stock[4], 8);
  EXPECT_EQ(w.Stock[0], 1);
  EXPECT_EQ(w.Stock[1], 0);
  // Rows are 25 pixels high, and this picks a point 50 below the window's top for row 0.
  const auto rowPoint = [&w](int row) { return std::pair{w.Left + 50, w.Top + 50 + 25 * row}; };
  auto [bx, by] = rowPoint(1);
  w.MouseLeftDown({}, bx, by);
  EXPECT_EQ(links.notes.back(), Bytes("装置不足"_gbk));
  EXPECT_FALSE(e.Armed);
  EXPECT_TRUE(w.Visible);
  auto [mx, my] = rowPoint(4);
  w.MouseLeftDown({}, mx, my);
  EXPECT_EQ(e.Kind, 3);
  EXPECT_TRUE(e.Armed);
  // The window hides while a facility is being placed and returns after the placement. Row 4 stays
  // selected meanwhile, which is what the background click relies on.
  EXPECT_FALSE(w.Visible);
  e.TryPlaceAt(1000, 1000);
  EXPECT_EQ(w.Stock[4], 7);
  EXPECT_TRUE(w.Visible);
  // A click on the background chooses the kept row again.
  w.MouseLeftDown({}, w.Left + 5, w.Top + 5);
  EXPECT_TRUE(e.Armed);
  w.MouseRightDown({}, 0, 0);
  EXPECT_FALSE(e.Armed);
  EXPECT_EQ(w.Selected, -1);
  // The gate row asks; in demolish mode the rows do nothing.
  auto [gx, gy] = rowPoint(2);
  w.MouseLeftDown({}, gx, gy);
  EXPECT_EQ(links.asked, std::vector<Bytes>{Bytes("要新增或修复水闸门吗"_gbk)});
  links.answerAsked(true, 0);
  // The mine placed above plus the gate added by this answer.
  EXPECT_EQ(e.Elements.size(), 2u);
  w.DemolishModeClick();
  w.MouseLeftDown({}, mx, my);
  EXPECT_FALSE(e.Armed);
  EXPECT_EQ(w.Selected, -1);
}

TEST_F(SeaZoneEditTest, DepotRowsPadTotalAndRemaining) {
  // The placed facilities come from the list the command form keeps, the remaining ones from the
  // message. A code that is not known, here 77, is left out.
  CommandForm().SeaZoneData = fort::Records({{30, 1, 1, 5000}, {30, 2, 2, 5000}, {30, 3, 3, 5000}, {77, 1, 1, 1}});
  TPMW_InquireDepotForm& d = CreateInquireDepotForm();
  d.LoadRemaining(fort::Stock({{49053, 2}, {49056, 4}}));
  // Widths are in bytes, and a text longer than n would make the subtraction wrap. The first name
  // has four GBK characters, 8 bytes, and so gets 12 blanks.
  const auto pad = [](std::string s, std::size_t n) { return s.append(n - s.size(), ' '); };
  // Total is placed plus remaining: 3 placed and 2 in stock give 5 and 2. Row 1 has neither, so it
  // holds its bare name without padding.
  EXPECT_EQ(d.Rows[0], pad(std::string("炮塔碉堡"_gbk), 20) + pad("5", 14) + pad("2", 14));
  EXPECT_EQ(d.Rows[3], pad(std::string("大水雷"_gbk), 20) + pad("4", 14) + pad("4", 14));
  EXPECT_EQ(d.Rows[1], Bytes("炮台"_gbk));
  EXPECT_TRUE(d.Rows[10].empty());
}

TEST(HolyBeast, BarLengthsAndLayouts) {
  struct Case {
    std::uint8_t level;
    std::uint32_t value;
    int bar;
  };
  // The length is value * 230 / 7500 at level 2, so 3750 gives 115 and 7500 the full 230. A value
  // too large for its level, like 8400, and levels 0 and 5 give 0 instead of a bar running past
  // its frame.
  for (const Case c : {Case{2, 3750, 115}, {2, 7500, 230}, {2, 8400, 0}, {0, 0, 0}, {5, 100, 0}, {3, 0xFFFFFFFF, 0}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.value));
    EXPECT_EQ(TPMW_FeedStBeast::BarLength(c.level, c.value), c.bar);
  }
  TPMW_FeedStBeast& beast = CreateFeedStBeastForm();
  beast.UpdateBeast(BodyWriter().U8(4).U32(1000).U32(7).Body());
  EXPECT_EQ(beast.Left, 180);
  EXPECT_EQ(beast.Top, 70);
  EXPECT_EQ(HolyBeast().Stage, 4);
  EXPECT_EQ(HolyBeast().Value, 7);
  // The feed button moves with the stage: the same point is inside it at stage 4 and outside at
  // stage 5.
  EXPECT_TRUE(beast.FeedButtonRect().Contains(180 + 405, 70 + 253));
  EXPECT_FALSE(beast.FeedButtonRect().Contains(180 + 335, 70 + 215));
  beast.UpdateBeast(BodyWriter().U8(5).U32(1000).U32(7).Body());
  EXPECT_FALSE(beast.FeedButtonRect().Contains(180 + 405, 70 + 253));
  // This test runs without the fixture, so it has to free the window itself.
  FreeSeaZoneWindows();
}

// Three outcomes besides sending: over 10000 tells the limit, empties the input and stays open;
// zero does nothing and keeps its text; anything that is not a usable number, including one with
// too many digits, tells so and closes.
TEST_F(SeaZoneEditTest, RewardValuesAreCheckedBeforeSending) {
  struct Case {
    const char* input;
    std::string_view note;  // empty for none
    bool sent, open;
  };
  const Case cases[] = {{"10000", {}, true, false}, {"10001", "喂养单位值不可大于 1 万"_gbk, false, true},
                        {"00", {}, false, true},    {"1a", "别闹了！"_gbk, false, false},
                        {"", "别闹了！"_gbk, false, false},  {"999999999999", "别闹了！"_gbk, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    sent.clear();
    links.notes.clear();
    TPMW_RewardFeedForm& form = CreateRewardFeedForm();
    form.Input->SetText(c.input);
    form.Submit();
    EXPECT_EQ(links.notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent[0].body, BodyWriter().U32(10000).Body());
    }
    // Submit may free the form, so the state is read through RewardFeedForm() and not through the
    // reference.
    EXPECT_EQ(RewardFeedForm() != nullptr, c.open);
    if (RewardFeedForm()) {
      // Compares two truths: the input is emptied for 10001 and must still hold its text in the
      // other case that stays open, "00".
      EXPECT_EQ(std::string(c.input) == "10001", RewardFeedForm()->Input->Text.empty());
    }
    CloseRewardFeedForm();
  }
}

TEST_F(SeaZoneEditTest, FeedingOffersItsItemsAndChecksTheAmount) {
  ResetItemTables();
  struct Item {
    std::uint16_t id;
    std::int32_t attribute;
    bool feedable;
  };
  // Item 59050 is accepted although its attribute is 1, so its id decides. The 40000s are judged
  // by their first effect: 8001 and 8004 are food, 8005 is not.
  const Item items[] = {{59050, 1, true}, {40001, 8004, true}, {40002, 8005, false}, {40003, 8001, true}, {59097, 0, false}};
  std::uint16_t index = 0;
  for (const Item& i : items) {
    // Counting starts at 1, leaving entry 0 of the table unused.
    ++index;
    ItemTable[index].id = i.id;
    ItemTable[index].effects[0].attribute = i.attribute;
    ItemIndexMap[i.id] = index;
  }
  ItemCount = index;
  for (const Item& i : items) EXPECT_EQ(TPMW_FeedStBeastForm::IsFeedable(i.id), i.feedable) << i.id;
  // The tables are global, so the made-up items are removed before they can reach other tests.
  ResetItemTables();
  TPMW_FeedStBeastForm& form = CreateFeedingForm();
  form.Held = 3;
  form.Chosen = 40001;
  // Three are held, so 0 and 4 lie just outside 1 to 3. The form is hidden first to show that a
  // wrong amount brings it back.
  for (const std::int32_t bad : {0, 4}) {
    form.SetVisible(false);
    form.AmountEntered(true, bad);
    EXPECT_EQ(links.notes.back(), Bytes("请输入正确数量"_gbk));
    EXPECT_TRUE(form.Visible) << bad;
  }
  EXPECT_TRUE(sent.empty());
  form.AmountEntered(true, 3);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sub, 5);
  EXPECT_EQ(sent[0].body, BodyWriter().U16(40001).U16(3).Body());
  EXPECT_EQ(FeedingForm(), nullptr);
}

TEST_F(SeaZoneEditTest, GateStatesRewriteTheirBlock) {
  // A gate's block is 12 columns by 11 rows. Counting only inside it keeps the other gate and the
  // outside cell out of the result.
  const auto inBlock = [this](int left, int top) {
    int n = 0;
    for (const auto& [c, r] : mask) n += c >= left && c < left + 12 && r >= top && r < top + 11;
    return n;
  };
  // A leftover inside gate 1's block: the new state has to overwrite the whole block, not just add
  // closed cells.
  mask.insert({105, 109});
  mask.insert({100, 100});  // outside every block: never touched
  SetWaterGateBlocking(1, kWaterGate1X, kWaterGate1Y);
  EXPECT_EQ(inBlock(105, 109), 53);
  EXPECT_EQ(WaterGateState(1), 1);
  // The count the scene report tells reads the mask back through the zone's 48-pixel cells.
  TheSeaLinks().isSeaCell = [this](std::int32_t x, std::int32_t y) { return mask.count({x / 48, y / 48}) != 0; };
  EXPECT_EQ(ClosedGateCells(1), 53);
  // There is no gate 3, and it counts as having no closed cells.
  EXPECT_EQ(ClosedGateCells(3), 0);
  SetWaterGateBlocking(0, kWaterGate1X, kWaterGate1Y);
  EXPECT_EQ(inBlock(105, 109), 21);
  EXPECT_TRUE(mask.count({106, 110}));  // state 0's row 1 column 1
  SetWaterGateBlocking(2, kWaterGate2X, kWaterGate2Y);
  EXPECT_EQ(inBlock(94, 117), 41);
  const auto before = mask;
  // One pixel off the gate's position matches no gate, so the mask must stay as it was.
  SetWaterGateBlocking(1, kWaterGate1X, kWaterGate1Y + 1);
  EXPECT_EQ(mask, before);
  EXPECT_TRUE(mask.count({100, 100}));
}

}  // namespace
}  // namespace xv
