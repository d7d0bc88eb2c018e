// The timed area marks and the fixed cell markers of the battle field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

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
    SetFighterCanvas(nullptr);
    TakeBattleState();
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  std::size_t Figures(std::int32_t code) const {
    std::size_t n = 0;
    for (const test::CanvasCall& c : canvas.Of("figure")) n += c.a == code;
    return n;
  }

  std::vector<std::string> rows;
  test::RecordingFighterCanvas canvas;
};

TEST_F(FieldMarks, AreaMarkShapesCoverTheirCrossOrDiamondAboveRowNinety) {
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
  EXPECT_EQ(gu.CellMarkPicture(20, 73, 0, 90), 41131);
  EXPECT_EQ(gu.CellMarkPicture(20, 73, 0, 89), 0);
  EXPECT_EQ(gu.CellMarkPicture(14, 49, 1713400, 27), 41145);
  EXPECT_EQ(gu.CellMarkPicture(14, 49, 1713401, 27), 0);
  BattlePortSet().ownMapId = [] { return 17129; };
  EXPECT_EQ(gu.CellMarkPicture(19, 73, 0, 72), 10763);
  EXPECT_EQ(gu.CellMarkPicture(19, 76, 0, 38), 0) << "map 17128's cells";
  F().BattleKind = 15;
  BattlePortSet().ownKillTally = [](int which) { return static_cast<std::uint16_t>(which * 10); };
  gu.DrawCellMarks();
  EXPECT_EQ(Figures(41131), 7u) << "row 89, columns 46..82 every six";
  F().BattleKind = 26;
  canvas.calls.clear();
  gu.DrawCellMarks();
  EXPECT_EQ(Figures(41131), 0u);
}

TEST_F(FieldMarks, CellPicturesShowTheListedItemCellsAndTheEventCells) {
  std::vector<std::string> drawn;
  BattlePortSet().drawItemIcon = [&drawn](std::uint16_t item, std::int32_t x, std::int32_t y) {
    drawn.push_back(std::to_string(item) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  TGU_Fight& f = F();
  f.ViewX = 100;
  f.ViewY = 50;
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
  f.List2.Records[1].InUse = 0;
  drawn.clear();
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(drawn, (std::vector<std::string>{"58029@159,60", "40500@149,64"}));
  f.BattleArg = 1736604;
  drawn.clear();
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(drawn, (std::vector<std::string>{"58029@159,60"}));
}

}  // namespace
}  // namespace xv
