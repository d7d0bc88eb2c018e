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

}  // namespace
}  // namespace xv
