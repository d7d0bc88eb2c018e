// The timed area marks and the fixed cell markers of the battle field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

using namespace xv::literals;

// These texts are held as GBK bytes, as the labels are drawn. Four characters make eight bytes,
// the 8 in the label positions expected further down.
constexpr std::string_view kSpecialBomb = "特制炸弹"_gbk;
constexpr std::string_view kPlainBomb = "普通炸弹"_gbk;
constexpr std::string_view kTallyLabel = "『 累计人斩值 』:"_gbk;

// Gives a test a field of 100 by 100 cells, all visible, and a canvas that records calls instead
// of painting. Tests change the battle kind or cells through F(), call one drawing routine and
// count or list the recorded calls.
class FieldMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattleCtrl();
    rows.assign(100, std::string(100, '.'));
    SetBattleState(test::BattleStateBuilder({rows.begin(), rows.end()}).Kind(3).Build());
    for (int r = 0; r < 100; ++r)
      for (int c = 0; c < 100; ++c) F().Cell(r, c).Visible = 1;
  }
  void TearDown() override {
    // The canvas is a member of the fixture, so the global pointer to it has to be dropped before
    // the fixture is destroyed.
    SetFighterCanvas(nullptr);
    TakeBattleState();
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  // Counts the recorded figure calls with this picture code; the comparison adds 1 or 0. Calls
  // pile up until canvas.calls is cleared.
  std::size_t Figures(std::int32_t code) const {
    std::size_t n = 0;
    for (const test::CanvasCall& c : canvas.Of("figure")) n += c.a == code;
    return n;
  }

  std::vector<std::string> rows;
  test::RecordingFighterCanvas canvas;
};

TEST_F(FieldMarks, AreaMarkShapesCoverTheirCrossOrDiamondAboveRowNinety) {
  // Kinds 5 and 7 cover 1 + 4 * 7 = 29 and 1 + 4 * 4 = 17 cells, kind 6 a diamond reaching 8 cells
  // out, 145 in total. From row 81 it ends at row 89 and is complete; from row 85 it would reach
  // row 93. Kind 3 has no shape.
  struct Case {
    std::uint8_t kind;
    int row;
    std::size_t cells;
  };
  // Kind 6 at row 85: rows 90..93 left out (4 of the column, 3 + 2 + 1 of each lower quadrant).
  for (const Case& c : {Case{5, 40, 29}, Case{6, 40, 145}, Case{6, 81, 145}, Case{6, 85, 145 - 4 - 12}, Case{7, 40, 17},
                        Case{3, 40, 0}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.row));
    canvas.calls.clear();
    BattleCtrl().DrawAreaMarkShape(c.kind, c.row, 40);
    EXPECT_EQ(Figures(42007), c.cells);
  }
}

TEST_F(FieldMarks, AnAreaMarkIsDrawnForOneHundredAndOneFramesAndThenDisappears) {
  auto& mark = F().AreaMarks[30][30];
  mark.Kind = 7;
  mark.Active = 1;
  int frames = 0;
  // Runs past the 101 frames on purpose, to show that the mark stays away afterwards. Its age is
  // set back to 0 as well, so a new mark in this cell starts from the beginning.
  for (int i = 0; i < 110; ++i) {
    canvas.calls.clear();
    BattleCtrl().DrawAreaMarks();
    frames += Figures(42007) != 0;
  }
  EXPECT_EQ(frames, 101);
  EXPECT_EQ(mark.Active, 0);
  EXPECT_EQ(mark.Age, 0);
}

TEST_F(FieldMarks, ListedCellsCarryTheirMarkerFiguresAndTheKillTally) {
  TGU& gu = BattleCtrl();
  // A result of 0 means no marker. The neighbouring numbers 89 and 1713401 show that both the cell
  // and the event must match; for kind 19 the own map decides too.
  EXPECT_EQ(gu.CellMarkPicture(20, 73, 0, 90), 41131);
  EXPECT_EQ(gu.CellMarkPicture(20, 73, 0, 89), 0);
  EXPECT_EQ(gu.CellMarkPicture(14, 49, 1713400, 27), 41145);
  EXPECT_EQ(gu.CellMarkPicture(14, 49, 1713401, 27), 0);
  BattlePortSet().ownMapId = [] { return 17129; };
  EXPECT_EQ(gu.CellMarkPicture(19, 73, 0, 72), 10763);
  EXPECT_EQ(gu.CellMarkPicture(19, 76, 0, 38), 0) << "map 17128's cells";
  F().BattleKind = 15;
  // Returns ten times the index asked for, so the label reveals which tally was read: kind 15
  // reads 2, kind 26 reads 3 and kind 13 reads 1.
  BattlePortSet().ownKillTally = [](int which) { return static_cast<std::uint16_t>(which * 10); };
  gu.DrawCellMarks();
  EXPECT_EQ(Figures(41131), 7u) << "row 89, columns 46..82 every six";
  // The tally: kinds 15 and 13 (events 9601..9603) at y 40, kind 26 10 px lower; yellow at x 60.
  const std::string tally(kTallyLabel);
  struct Tally {
    std::uint8_t kind;
    std::int32_t event;
    std::vector<std::string> lines;
  };
  for (const Tally& t : {Tally{15, 0, {tally + "20@60,40"}}, Tally{26, 0, {tally + "30@60,50"}},
                         Tally{13, 9602, {tally + "10@60,40"}}, Tally{13, 9604, {}}, Tally{14, 0, {}}}) {
    F().BattleKind = t.kind;
    F().BattleArg = t.event;
    canvas.calls.clear();
    gu.DrawCellMarks();
    std::vector<std::string> lines;
    for (const test::CanvasCall& c : canvas.Of("label")) {
      lines.push_back(c.text + "@" + std::to_string(c.x) + "," + std::to_string(c.y));
      EXPECT_EQ(c.b, 0xFFE0);
    }
    EXPECT_EQ(lines, t.lines) << int(t.kind) << " " << t.event;
    if (t.kind == 26) {
      EXPECT_EQ(Figures(41131), 0u);
    }
  }
}

TEST_F(FieldMarks, CellPicturesShowTheListedItemCellsAndTheEventCells) {
  std::vector<std::string> drawn;
  BattlePortSet().drawItemIcon = [&drawn](std::uint16_t item, std::int32_t x, std::int32_t y) {
    drawn.push_back(std::to_string(item) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  TGU_Fight& f = F();
  f.ViewX = 100;
  f.ViewY = 50;
  // Places a cell at ten pixels per row and column and gives it an item. With the view at 100,50
  // the item of row 3, column 4 is drawn at x 40 + 100 + 29 = 169 and y 30 + 50 - 6 = 74.
  const auto place = [&f](int row, int col, std::uint16_t item, std::uint16_t camp = 0) {
    FightCell& c = f.Cell(row, col);
    c.BaseX = col * 10;
    c.BaseY = row * 10;
    c.ObjectKind = item;
    c.ObjectExtra = camp;
  };
  // Kinds 5 and 7: the marked cell first, then each listed cell holding an item; a listed cell
  // without an item, off the field or outside the grid draws nothing.
  place(3, 4, 501);
  place(6, 7, 502);
  place(8, 9, 0);
  place(9, 9, 503);
  f.Ground(9, 9).OnField = 0;
  // Marked cells and item entries name the column first, so {4, 3} is the cell placed above as row
  // 3, column 4. Of the entries, {9, 8} has no item, {9, 9} is off the field and {200, 200} lies
  // outside the grid.
  f.MarkedCells[0] = {4, 3};
  f.ItemEntries = {{7, 6, {}}, {9, 8, {}}, {9, 9, {}}, {200, 200, {}}};
  for (const std::uint8_t kind : {5, 7}) {
    f.BattleKind = kind;
    drawn.clear();
    BattleCtrl().DrawCellPictures();
    EXPECT_EQ(drawn, (std::vector<std::string>{"501@169,74", "502@199,104"})) << int(kind);
  }
  // Other kinds with the overlay on: the cells' own items (bombs only of the own camp), and in
  // kind 14 with event 1736603 the active entries of the second event list.
  f.ItemEntries.clear();
  f.BattleKind = 14;
  f.BattleArg = 1736603;
  f.ItemOverlayOn = 1;
  // Sets the own camp to 1: the bomb 58028 of camp 2 stays hidden and 58029 of camp 1 is drawn.
  // Overlay items are not raised, so its y is 10 + 50 = 60.
  f.Side1[0].Camp = 1;
  place(3, 4, 0);
  place(6, 7, 0);
  place(9, 9, 0);
  place(1, 2, 58028, 2);
  place(1, 3, 58029, 1);
  place(2, 2, 0);
  place(2, 5, 0);
  f.ListAddOrRemove(2, 2, 2, 40500, false);  // column 2, row 2
  f.ListAddOrRemove(5, 2, 2, 40501, false);
  // An entry taken out of use still counts in the list but is not drawn, so 40501 does not appear.
  f.List2.Records[1].InUse = 0;
  drawn.clear();
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(drawn, (std::vector<std::string>{"58029@159,60", "40500@149,64"}));
  f.BattleArg = 1736604;
  drawn.clear();
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(drawn, (std::vector<std::string>{"58029@159,60"}));
}

// Battle kind 15 shows the own role's field marks: bombs 4..7 and 9 and buffs 1..9 as their item
// pictures; with Ctrl the named bombs (not kind 4) and the buffs get their names. Kind 13 shows
// its prize items, named with Ctrl.
TEST_F(FieldMarks, BombsBuffsAndPrizesLieOnTheirCellsAndAreNamedWithCtrl) {
  std::vector<std::string> drawn;
  BattlePortSet().drawItemIcon = [&drawn](std::uint16_t item, std::int32_t x, std::int32_t y) {
    drawn.push_back(std::to_string(item) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  BattlePortSet().itemName = [](std::uint16_t item) { return "N" + std::to_string(item); };
  // The pair is a bomb kind and a buff. Cell 2,1 has both and gets two pictures on the same spot.
  // Cell 2,2 gets one: bomb 8 has no picture, and buff 9 uses the picture and name of bomb 9.
  BattlePortSet().ownFieldMarks = [](int row, int col) -> std::pair<std::uint8_t, std::uint8_t> {
    if (row == 1 && col == 1) return {4, 0};
    if (row == 1 && col == 2) return {5, 0};
    if (row == 2 && col == 1) return {9, 3};
    if (row == 2 && col == 2) return {8, 9};
    return {0, 0};
  };
  TGU_Fight& f = F();
  f.BattleKind = 15;
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      f.Cell(r, c).BaseX = 100 * c;
      f.Cell(r, c).BaseY = 10 * r;
    }
  const auto labels = [this] {
    std::vector<std::string> out;
    for (const test::CanvasCall& c : canvas.Of("label")) out.push_back(c.text + "@" + std::to_string(c.x) + "," + std::to_string(c.y));
    return out;
  };
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(drawn, (std::vector<std::string>{"58028@129,5", "58029@229,5", "58027@129,15", "28059@129,15",
                                             "58027@229,15"}));
  EXPECT_TRUE(labels().empty()) << "names only with Ctrl";
  f.CtrlHeld = 1;
  BattleCtrl().DrawCellPictures();
  const std::string special(kSpecialBomb), plain(kPlainBomb);
  // A name is centred by moving it left 4 pixels per byte: eight bytes at base 200 give 200 - 32 +
  // 48 = 216. "N28059" has six bytes and moves 24.
  EXPECT_EQ(labels(), (std::vector<std::string>{special + "@" + std::to_string(200 - 4 * 8 + 48) + ",10",
                                                plain + "@" + std::to_string(100 - 4 * 8 + 48) + ",20",
                                                "N28059@" + std::to_string(100 - 4 * 6 + 48) + ",20",
                                                plain + "@" + std::to_string(200 - 4 * 8 + 48) + ",20"}))
      << "bomb kind 4 has no name";

  // Kind 13: the prize cells on the shown cells, their names with Ctrl.
  drawn.clear();
  canvas.calls.clear();
  f.BattleKind = 13;
  // A prize is column, row, item. The second has no item and the third lies on a cell made
  // invisible below, so only 30001 is drawn. Ctrl is still held from before, hence its name.
  f.PrizeCells[0] = {2, 1, 30001};
  f.PrizeCells[1] = {1, 2, 0};
  f.PrizeCells[2] = {1, 1, 30002};
  f.Cell(1, 1).Visible = 0;
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(drawn, (std::vector<std::string>{"30001@229,5"}));
  EXPECT_EQ(labels(), (std::vector<std::string>{"N30001@" + std::to_string(200 - 4 * 6 + 48) + ",10"}));
}

// A staff character (ids 90..400) holding Ctrl sees no cell decorations of kinds 1, 3 and 9.
TEST_F(FieldMarks, StaffHoldingCtrlSeeNoCellDecorations) {
  TGU_Fight& f = F();
  f.BattleKind = 4;
  // The second number is the decoration kind; 1, 3 and 9 are drawn here whatever the first number
  // is, which makes the three cells expected below.
  f.Cell(3, 3).AreaType = {1, 1};
  f.Cell(3, 4).AreaType = {0, 3};
  f.Cell(3, 5).AreaType = {2, 9};
  f.Cell(3, 6).AreaType = {0, 2};  // drawn in depth order, not here
  struct Case {
    std::int32_t own;
    bool ctrl;
    std::size_t cells;
  };
  // 90 belongs to the staff range and 401 lies just past it. Id 120 without Ctrl sees the
  // decorations like other players, so both conditions are needed.
  for (const Case c : {Case{120, false, 3}, Case{120, true, 0}, Case{401, true, 3}, Case{90, true, 0}}) {
    canvas.calls.clear();
    // The id is copied into the function, because the port keeps it beyond this pass of the loop,
    // where c no longer exists.
    BattlePortSet().ownCharacterId = [id = c.own] { return id; };
    f.CtrlHeld = c.ctrl ? 1 : 0;
    BattleCtrl().DrawFieldDecorations();
    EXPECT_EQ(canvas.Of("cell").size(), c.cells) << c.own << (c.ctrl ? " with Ctrl" : "");
  }
  f.BattleKind = 5;
  f.CtrlHeld = 0;
  canvas.calls.clear();
  BattleCtrl().DrawFieldDecorations();
  EXPECT_TRUE(canvas.Of("cell").empty()) << "only kinds 4 and 9";
}

}  // namespace
}  // namespace xv
