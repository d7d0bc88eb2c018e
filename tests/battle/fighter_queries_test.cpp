/*
 * Checks how one prepared fighter is drawn under different worn items, how far object pictures
 * shift by kind and level, and which items and cells the battle lookups recognise. The battle code
 * reads its surroundings through ports, replaced here by lambdas over fixture or local variables,
 * so changing a variable changes the next answer. State, control and ports are global, which is
 * why the fixture resets them around a test.
 */
#include <gtest/gtest.h>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"

namespace xv {
namespace {

using namespace xv::literals;

class FighterQueriesTest : public ::testing::Test {
 protected:
  // Fighter 3 is the one drawn later. Its Kind 555 differs from the own id 120, so it starts out
  // as somebody else's figure with picture 321.
  FighterQueriesTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"."}).Kind(19).Build());
    BattlePortSet().ownCharacterId = [] { return 120; };
    BattlePortSet().equipmentSetItems = [this](int) { return worn; };
    Human& h = BattleState()->AllFighters[3];
    h.InUse = 1;
    h.Id = h.Kind = 555;
    h.NpcPicture = 321;
    h.Battleground.Record = 2;
  }
  ~FighterQueriesTest() override {
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  std::array<std::uint16_t, 12> worn{};
  test::RecordingFighterCanvas canvas;
};

TEST_F(FighterQueriesTest, WornItemsReplaceOrHideTheFigure) {
  struct Case {
    std::uint16_t item;
    std::int32_t kind;  // 120 the own character
    std::vector<std::string> drawn;
    std::int32_t figure;
  };
  const std::vector<Case> cases = {
      {0, 555, {"figure"}, 321},
      {4110, 555, {"figure"}, 10686},
      {4126, 555, {"figure"}, 10681},
      {4167, 555, {}, 0},
      {4222, 120, {"figure", "label"}, 321},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    worn[0] = c.item;
    // Id stays 555 while Kind changes, so the last case reaches the own character through Kind
    // alone.
    BattleState()->AllFighters[3].Kind = c.kind;
    BattleCtrl().DrawFighterFigure(100, 200, 2, 0, 7, 3);
    std::vector<std::string> drawn;
    for (const test::CanvasCall& call : canvas.calls) drawn.push_back(call.what);
    EXPECT_EQ(drawn, c.drawn) << c.item;
    if (!c.drawn.empty()) { EXPECT_EQ(canvas.calls[0].a, c.figure) << c.item; }
  }
  // The canvas still holds the last round's calls, because clearing happens at the start of a
  // round; the 4222 case must therefore stay last.
  EXPECT_EQ(canvas.calls[0].effect, 10) << "the own stealthed character";
  EXPECT_EQ(canvas.calls[1].text, "隐身中"_gbk);
}

TEST_F(FighterQueriesTest, ObjectOffsetsByKindAndLevel) {
  struct Case {
    std::int32_t kind;
    std::uint8_t level;
    std::int32_t dx, dy;
  };
  const std::vector<Case> cases = {{44007, 0, 0, 0},  {44007, 6, 0, 0},  {44007, 1, 20, 70}, {41393, 5, 80, 40},
                                   {44005, 2, 40, 50}, {41392, 3, 20, 50}, {44004, 5, 60, 20}, {44008, 3, 0, 0}};
  for (const Case& c : cases) {
    BattlePortSet().objectKindLevel = [&c](std::int32_t) { return c.level; };
    // Starting from 10 and 20 instead of zero shows that the offset is added: kind 44007 at level
    // 1 ends at 30 and 90.
    std::int32_t x = 10, y = 20;
    TGU::ObjectPictureOffset(c.kind, x, y);
    EXPECT_EQ(x, 10 + c.dx) << c.kind << " level " << int(c.level);
    EXPECT_EQ(y, 20 + c.dy) << c.kind << " level " << int(c.level);
  }
}

TEST_F(FighterQueriesTest, ListedItemsAndGuardedCellsByEvent) {
  BattlePortSet().listedItems = [] {
    std::array<std::uint16_t, 90> t{};
    t[45] = 3001;
    return t;
  };
  EXPECT_TRUE(TGU::IsListedItem(0, 3001, 9));
  EXPECT_FALSE(TGU::IsListedItem(0, 0, 0)) << "empty entries match nothing";

  std::uint32_t now = 50000;
  BattlePortSet().frameClockMs = [&now] { return now; };
  GuardedCellLists lists;
  // An entry's first number is matched with v and its second with u, so 4, 7 answers to
  // IsGuardedCell(7, 4).
  lists.lists[0][0] = {4, 7, 1};  // A
  lists.lists[1][3] = {5, 6, 1};  // B
  lists.lists[3][0] = {8, 9, 1};  // D
  lists.mode = 1;
  lists.startMs = 40000;
  BattlePortSet().guardedCells = [&lists] { return lists; };
  struct Case {
    std::int32_t event;
    int u, v;
    bool guarded;
  };
  for (const Case c : {Case{211200, 6, 5, true}, Case{211200, 5, 6, false}, Case{1713300, 6, 5, false},
                       Case{211400, 7, 4, true}, Case{211400, 9, 8, false}, Case{99, 6, 5, false}}) {
    BattleState()->BattleArg = c.event;
    EXPECT_EQ(TGU::IsGuardedCell(c.u, c.v), c.guarded) << c.event << " " << c.u << "," << c.v;
  }
  BattleState()->BattleArg = 211400;
  // 12000 ms after startMs is already too late, while the 10000 ms in the loop still counted.
  // Setting armed lifts that limit.
  now = 52000;
  EXPECT_FALSE(TGU::IsGuardedCell(7, 4)) << "list A counts for twelve whole seconds";
  lists.armed = 1;
  EXPECT_TRUE(TGU::IsGuardedCell(7, 4));
  // Mode 0 brings in list D for event 211400; in mode 1 the same cell was refused.
  lists.mode = 0;
  EXPECT_TRUE(TGU::IsGuardedCell(9, 8));
}

}  // namespace
}  // namespace xv
