// The event message's field marks (169/25-27) and special battle modes (169/37, 38, 55, 57-60,
// 70, 75).
#include "battle/event_battle_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "support/battle/battle_kit.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;

// The mate is added to the character manager and holds a fighter slot, while the stranger gets
// neither. The cases about unknown players rest on that difference.
constexpr std::int32_t kRoleMate = 501, kRoleStranger = 777;
constexpr std::uint16_t kMarkFlagItem = 40941;

// Sets up a battle of kind 15 with the own character and the mate on side 1 and one unit on side
// 2, then sends message bodies through a router that holds the handlers under test. Tests that
// need another kind or no battle change the state themselves.
class EventBattleModes : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterEventBattleModes(router);
    ManManager()->AddMan(kRoleMate);
    std::vector<std::string_view> rows(12, "............");
    auto state = test::BattleStateBuilder(rows)
                     .Fighter(1, 0, test::kOwnId, 1, 2, 3)
                     .Fighter(1, 1, kRoleMate, 1, 4, 5)
                     .Fighter(2, 0, 100000000, 2, 9, 8)
                     .Kind(15, 3)
                     .Build();
    state->FighterCount = 2;
    state->Side1Count = 2;
    // Fills the merged fighter list that AllFightersIndexOf searches; the tally test finds the
    // mate there and reads his shown count from it.
    state->MergeSides();
    // Ownership moves to the global battle state here, so the local pointer is empty afterwards
    // and tests reach the battle through F().
    SetBattleState(std::move(state));
  }
  void TearDown() override {
    // Battle state and ports are global and would otherwise carry over into the next test.
    SetBattleState(nullptr);
    ResetBattlePorts();
    WorldTest::TearDown();
  }
  void Run(std::uint8_t sub, const BodyWriter& body) { router.Route(*StageCtrl(), sub, body.Body()); }
  // Dereferences the current battle, so it must not be used after a test has called
  // SetBattleState(nullptr).
  TGU_Fight& F() { return *BattleState(); }
  // A cell of the own character's field-game table, which is separate from the battle grid and is
  // indexed row first, 0 to 150 each way.
  Tqe_Role::FieldGameCell& Own(int row, int col) {
    return OwnRole().FieldGameCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }
  // Takes x before y and swaps them for the row-first grid: Item(30, 40) reads Cell(40, 30). Own()
  // above takes the row first, so the two helpers must not be mixed up.
  std::uint16_t Item(int x, int y) { return F().Cell(y, x).ObjectKind; }

  SubCodeRouter router;
};

// ---- 169/25-27: the flag marks and carriers ----

TEST_F(EventBattleModes, MarkedCellsReplaceTheOldMarksInsideTheSquareAndTheSecondSetsTheFlag) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> cells;
    std::uint8_t overlay;  // the cell-items flag afterwards (it starts 0)
  };
  const Case cases[] = {
      {"one record marks its cell, the flag stays", {{7, 9}}, 0},
      {"two records set the flag", {{7, 9}, {200, 3}}, 1},
      {"no records only clear", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case at 0, since the flag left by the two-record case would hide whether the
    // next message sets it.
    F().ItemOverlayOn = 0;
    F().Cell(1, 1).ObjectKind = kMarkFlagItem;      // inside 0..150: cleared
    F().Cell(1, 1).ObjectExtra = 2;
    F().Cell(160, 160).ObjectKind = kMarkFlagItem;  // outside: kept
    F().Cell(2, 2).ObjectKind = 58027;      // another item: kept
    BodyWriter body;
    for (auto [x, y] : c.cells) body.U16(x).U16(y);
    Run(25, body);
    EXPECT_EQ(Item(1, 1), 0);
    EXPECT_EQ(F().Cell(1, 1).ObjectExtra, 0);
    EXPECT_EQ(Item(160, 160), kMarkFlagItem);
    EXPECT_EQ(Item(2, 2), 58027);
    EXPECT_EQ(F().ItemOverlayOn, c.overlay);
    const auto& list = StageCtrl()->Families.MarkedCells;
    for (std::size_t k = 0; k < c.cells.size(); ++k) {
      const auto [x, y] = c.cells[k];
      EXPECT_EQ(Item(x, y), kMarkFlagItem);
      // The spare bytes hold the row and then the column, the reverse of the message order: the
      // record {200, 3} stores {3, 200}.
      EXPECT_EQ(F().Cell(y, x).ObjectSpare, (std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x)}));
      EXPECT_EQ(list[k + 1].Item, kMarkFlagItem);
      EXPECT_EQ(list[k + 1].X, x);
      EXPECT_EQ(list[k + 1].Y, y);
    }
    // Entries begin at index 1 and an Item of 0 ends the list. The case without records follows
    // one that filled entries 1 and 2, so its check of entry 1 shows that the old list is cut off.
    EXPECT_EQ(list[c.cells.size() + 1].Item, 0);
    // The mark at column 200 lies outside the square that the next message clears, so it has to be
    // wiped by hand.
    for (auto [x, y] : c.cells) F().Cell(y, x) = {};
  }
}

// Three bodies fail for different reasons: a thirteenth record, a coordinate of 251, and a record
// cut after its x. The marks on the grid must be the same after all of them.
TEST_F(EventBattleModes, ABadMarkListEndsTheMessageBeforeTheGridChanges) {
  F().Cell(1, 1).ObjectKind = kMarkFlagItem;
  BodyWriter thirteen;
  for (int k = 0; k < 13; ++k) thirteen.U16(static_cast<std::uint16_t>(10 + k)).U16(4);
  EXPECT_THROW(Run(25, thirteen), RangeError);
  EXPECT_THROW(Run(25, BodyWriter().U16(5).U16(251)), RangeError);
  EXPECT_THROW(Run(25, BodyWriter().U16(5).U16(6).U16(7)), RangeError);
  EXPECT_EQ(Item(1, 1), kMarkFlagItem);
  EXPECT_EQ(Item(10, 4), 0);
  EXPECT_EQ(Item(5, 6), 0);

  // The list is filled while the records are read, the grid only once the whole body has passed.
  // The cut message therefore leaves its first record (5, 6) in the list although that cell stays
  // empty.
  EXPECT_EQ(StageCtrl()->Families.MarkedCells[1].X, 5);  // the list up to the cut record

  SetBattleState(nullptr);
  Run(25, BodyWriter().U16(8).U16(9));  // no battle: nothing, not even the list
  EXPECT_EQ(StageCtrl()->Families.MarkedCells[1].X, 5);
}

TEST_F(EventBattleModes, OneCellMarksAndFlagCarriers) {
  // The leading byte picks the action: 1 marks the cell and 0 clears it. One mark is enough to
  // raise the flag here, unlike a list with one record in sub-code 25.
  Run(26, BodyWriter().U8(1).U16(30).U16(40));
  EXPECT_EQ(Item(30, 40), kMarkFlagItem);
  EXPECT_EQ(F().ItemOverlayOn, 1);
  // Planted so that the clearing message has something to remove besides the item.
  F().Cell(40, 30).ObjectExtra = 2;
  Run(26, BodyWriter().U8(2).U16(30).U16(40));  // another mode: nothing
  EXPECT_EQ(Item(30, 40), kMarkFlagItem);
  Run(26, BodyWriter().U8(0).U16(30).U16(40));
  EXPECT_EQ(Item(30, 40), 0);
  EXPECT_EQ(F().Cell(40, 30).ObjectExtra, 0);
  EXPECT_THROW(Run(26, BodyWriter().U8(1).U16(251).U16(0)), RangeError);

  // The byte after each id is a 1-based place: 2 puts 1111 at index 1, and 1 puts 3333 at index 0.
  // The record with 3 fits neither place and is skipped without an error.
  Run(27, BodyWriter().U32(1111).U8(2).U32(2222).U8(3).U32(3333).U8(1));
  EXPECT_EQ(F().FlagCarriers, (std::array<std::int32_t, 2>{3333, 1111}));
  // Records take effect as they are read, so 4444 is stored before the negative id throws, and
  // index 1 keeps 1111.
  EXPECT_THROW(Run(27, BodyWriter().U32(4444).U8(1).I32(-1).U8(2)), RangeError);
  EXPECT_EQ(F().FlagCarriers, (std::array<std::int32_t, 2>{4444, 1111}));
}

// ---- the field game of battle kind 15 ----

TEST_F(EventBattleModes, FieldItemsReplaceTheTableAndTheStateAndBadCellsKeepWhatWasWritten) {
  Own(3, 4) = {5, 6};
  OwnRole().FieldGameState = 8;
  // An empty body is a valid message: the table and the state are wiped before any record is read.
  Run(58, BodyWriter());
  EXPECT_EQ(Own(3, 4).Mark, 0);
  EXPECT_EQ(Own(3, 4).Item, 0);
  EXPECT_EQ(OwnRole().FieldGameState, 0);

  // Index 150 is the last valid row and column. The first record is written, then row 151 throws,
  // and the item 9 already stored stays.
  EXPECT_THROW(Run(58, BodyWriter().U8(150).U8(150).U8(9).U8(151).U8(0).U8(3)), RangeError);
  EXPECT_EQ(Own(150, 150).Item, 9);
  const auto& marks = BattlePortSet().ownFieldMarks;
  ASSERT_TRUE(marks);
  EXPECT_EQ(marks(150, 150), (std::pair<std::uint8_t, std::uint8_t>{0, 9}));
  // The port answers an empty pair for a cell beyond the table instead of throwing.
  EXPECT_EQ(marks(151, 0), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));

  // With a mark next to the item 9, the following message has to clear both halves of the cell.
  Own(150, 150).Mark = 4;
  Run(60, BodyWriter().U8(150).U8(150));
  EXPECT_EQ(marks(150, 150), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
}

TEST_F(EventBattleModes, MarkedOrFilledCellsBlockTheWalkUntilABattleStartWipesThem) {
  // One cell is blocked by an item alone and the next by a mark alone, as either is enough. The
  // tally 12 and the state 3 are set to show later what the wipe leaves.
  Run(58, BodyWriter().U8(3).U8(4).U8(2));
  Own(5, 6).Mark = 7;
  Run(59, BodyWriter().U16(12));
  Run(70, BodyWriter().U8(3));
  const auto& blocked = BattlePortSet().ownEventCellSet;
  ASSERT_TRUE(blocked);
  struct Case {
    int row, col;
    bool blocked;
  };
  // Beyond the table (the battle grid is larger) nothing is blocked.
  for (const Case c : {Case{3, 4, true}, Case{5, 6, true}, Case{4, 3, false}, Case{0, 0, false}, Case{151, 4, false},
                       Case{3, 200, false}, Case{-1, 0, false}})
    EXPECT_EQ(blocked(c.row, c.col), c.blocked) << c.row << "," << c.col;

  // Wipes the cells and nothing else; the tally and the timed state outlive it.
  BattlePortSet().clearOwnEventCells();
  EXPECT_FALSE(blocked(3, 4));
  EXPECT_FALSE(blocked(5, 6));
  EXPECT_EQ(OwnRole().FieldGameTally, 12);
  EXPECT_EQ(OwnRole().FieldGameState, 3);
}

TEST_F(EventBattleModes, AShownMarkGoesToTheBattleCellEvenWhenEmptyAndClearsTheOwnCell) {
  Own(5, 6) = {7, 3};
  // The body gives row, then column. The mark 7 becomes the shown kind, its age starts at 0, and
  // the own cell loses its item too.
  Run(57, BodyWriter().U8(5).U8(6));
  const auto& shown = F().AreaMarks[5][6];
  EXPECT_EQ(shown.Kind, 7);
  EXPECT_EQ(shown.Active, 1);
  EXPECT_EQ(shown.Age, 0);
  EXPECT_EQ(Own(5, 6).Item, 0);

  Run(57, BodyWriter().U8(8).U8(9));  // no mark: an empty one is shown
  EXPECT_EQ(F().AreaMarks[8][9].Kind, 0);
  EXPECT_EQ(F().AreaMarks[8][9].Active, 1);

  SetBattleState(nullptr);
  Own(1, 2) = {6, 6};
  // Works without a battle because the own table belongs to the character; the range check on the
  // row also still applies.
  Run(57, BodyWriter().U8(1).U8(2));  // outside battles only the own cell
  EXPECT_EQ(Own(1, 2).Mark, 0);
  EXPECT_THROW(Run(57, BodyWriter().U8(151).U8(2)), RangeError);
}

TEST_F(EventBattleModes, AKnownPlayersMarkMakesHisFighterCastAtTheCell) {
  Run(55, BodyWriter().U32(kRoleMate).U8(12).U8(34).U8(5));
  EXPECT_EQ(Own(12, 34).Mark, 5);
  const Human& mate = F().Side1[1];
  EXPECT_EQ(mate.Performing, 3);
  EXPECT_EQ(mate.ActionStage, 0);
  EXPECT_EQ(mate.CastFlag, 1);
  EXPECT_EQ(mate.ArtId, 112901);
  EXPECT_EQ(mate.CastCount, 10);
  // The action cell is where the mate stands, (4, 5) from the setup, while the click cell is the
  // target. The message sends row 12 before column 34, so X is 34 and Y is 12.
  EXPECT_EQ(mate.ActionCellX, 4);
  EXPECT_EQ(mate.ActionCellY, 5);
  EXPECT_EQ(mate.ClickCellX, 34);
  EXPECT_EQ(mate.ClickCellY, 12);

  Run(55, BodyWriter().U32(kRoleStranger).U8(1).U8(1).U8(6));  // unknown: the mark only
  EXPECT_EQ(Own(1, 1).Mark, 6);
  EXPECT_EQ(F().Side1[0].Performing, 0);
  EXPECT_THROW(Run(55, BodyWriter().I32(-5).U8(1).U8(1).U8(6)), RangeError);
  EXPECT_THROW(Run(55, BodyWriter().U32(kRoleMate).U8(1).U8(200).U8(6)), RangeError);
}

TEST_F(EventBattleModes, TheTimedStateSetsTheRangeTheBannerAndRunsOutAfterNinetySeconds) {
  struct Case {
    std::uint8_t state;
    std::uint8_t kept, range, bannerKind;  // bannerKind 0: no banner
  };
  // State 8 is the one that gives range 7; the others here give 4. States 10 and 12 show banners 1
  // and 3, nine less than the state. State 13 is out of range and is stored as 0.
  const Case cases[] = {{8, 8, 7, 0}, {1, 1, 4, 0}, {10, 10, 4, 1}, {12, 12, 4, 3}, {13, 0, 4, 0}, {0, 0, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    F().HallEffectActive = 0;
    F().HallEffectType = 0;
    // A counter of 50 shows that a new banner restarts at 0, and the 9 move points below match
    // neither possible range, so a missing write is noticed.
    F().HallEffectCounter = 50;
    F().Side1[0].MovePoints = 9;
    Run(70, BodyWriter().U8(c.state));
    EXPECT_EQ(OwnRole().FieldGameState, c.kept);
    EXPECT_EQ(OwnRole().FieldGameStateTime, c.kept ? FrameClock : 0u);
    EXPECT_EQ(F().Side1[0].MovePoints, c.range);
    EXPECT_EQ(F().HallEffectActive, c.bannerKind != 0 ? 1 : 0);
    EXPECT_EQ(F().HallEffectType, c.bannerKind);
    if (c.bannerKind != 0) { EXPECT_EQ(F().HallEffectCounter, 0); }
  }

  Run(70, BodyWriter().U8(8));
  const auto& expired = BattlePortSet().ownSlowStateExpired;
  ASSERT_TRUE(expired);
  // The limit is inclusive: at 89999 the state still holds, and one more makes 90000 and ends it.
  // Asking has a side effect, because the call that answers true also clears the state, so the
  // next one answers false.
  FrameClock += 89999;
  EXPECT_FALSE(expired());
  FrameClock += 1;
  EXPECT_TRUE(expired());
  EXPECT_EQ(OwnRole().FieldGameState, 0);
  EXPECT_FALSE(expired());

  SetBattleState(nullptr);
  Run(70, BodyWriter().U8(11));  // outside battles the state only
  EXPECT_EQ(OwnRole().FieldGameState, 11);
}

// ---- battle kind 13: roles and kill tallies ----

TEST_F(EventBattleModes, RolesKeepTheirEntryMapTheHighRolesAndDropThe81stCharacter) {
  auto& roles = Scene().HeroRoleFighters;
  // Entries are filled from index 1. Roles 41 and 42 are stored 19 lower, as 22 and 23, while 5 is
  // kept as sent.
  Run(37, BodyWriter().U32(900).U8(5).U8(1).U8(2).U32(901).U8(41).U8(0).U8(0).U32(902).U8(42).U8(0).U8(0));
  EXPECT_EQ(roles[1].CharacterId, 900);
  EXPECT_EQ(roles[1].HeroRole, 5);
  EXPECT_EQ(roles[1].Value1, 1);
  EXPECT_EQ(roles[1].Value2, 2);
  EXPECT_EQ(roles[2].HeroRole, 22);
  EXPECT_EQ(roles[3].HeroRole, 23);

  Run(37, BodyWriter().U32(900).U8(7).U8(3).U8(4));  // listed: same entry, new role
  EXPECT_EQ(roles[1].HeroRole, 7);
  EXPECT_EQ(roles[4].CharacterId, 0);

  BodyWriter fill;
  // These 77 ids join the three already listed and fill the entries up to 80, the last one. A
  // further new id is then dropped without an error.
  for (int id = 1000; id < 1077; ++id) fill.U32(static_cast<std::uint32_t>(id)).U8(1).U8(0).U8(0);
  Run(37, fill);
  EXPECT_EQ(roles[80].CharacterId, 1076);
  Run(37, BodyWriter().U32(2000).U8(1).U8(0).U8(0));  // the 81st: dropped
  EXPECT_EQ(std::count_if(roles.begin(), roles.end(), [](const auto& e) { return e.CharacterId == 2000; }), 0);
  EXPECT_EQ(roles[0].CharacterId, 0);
  EXPECT_THROW(Run(37, BodyWriter().U32(900).U8(1).U8(0)), RangeError);
  EXPECT_THROW(Run(37, BodyWriter().I32(-3).U8(1).U8(0).U8(0)), RangeError);
}

TEST_F(EventBattleModes, TalliesNeedTheOwnCharacterListedAndRoleBattlesShowThemOverTheFighter) {
  Run(38, BodyWriter().U16(12));
  EXPECT_EQ(OwnRole().RoleBattleTally, 0);  // not listed yet
  Run(37, BodyWriter().U32(test::kOwnId).U8(3).U8(0).U8(0));
  Run(38, BodyWriter().U16(12));
  EXPECT_EQ(OwnRole().RoleBattleTally, 12);
  // Unlike sub-code 38, this tally does not need the own character to be listed; the walk test
  // above sends it with no list at all.
  Run(59, BodyWriter().U16(40));
  EXPECT_EQ(OwnRole().FieldGameTally, 40);
  const auto& tally = BattlePortSet().ownKillTally;
  ASSERT_TRUE(tally);
  // The argument selects the tally: 1 for the role battle, 2 for the field game, and 3 has none
  // and answers 0.
  EXPECT_EQ(tally(1), 12);
  EXPECT_EQ(tally(2), 40);
  EXPECT_EQ(tally(3), 0);

  const int mate = F().AllFightersIndexOf(kRoleMate);
  ASSERT_GE(mate, 0);
  Run(37, BodyWriter().U32(kRoleMate).U8(4).U8(0).U8(0));  // kind 15: no shown count
  EXPECT_EQ(F().AllFighters[static_cast<std::size_t>(mate)].KillsLeft, 0);
  // The battle kind is looked at when sub-code 37 arrives, so the message has to be sent again
  // after the change before the count appears.
  F().BattleKind = 13;
  Run(37, BodyWriter().U32(kRoleMate).U8(4).U8(0).U8(0));
  EXPECT_EQ(F().AllFighters[static_cast<std::size_t>(mate)].KillsLeft, 12);
}

// ---- 169/75: the leader's art ----

TEST_F(EventBattleModes, TheLeaderCastsTheArtOfTheBattleNumberAtItsOwnCell) {
  // The order matters: number 9 sets no art of its own and is checked against the one left by
  // number 8.
  const std::pair<std::int32_t, std::int32_t> arts[] = {{1, 383701}, {2, 383601}, {3, 383501}, {4, 383801},
                                                        {5, 383401}, {6, 424801}, {7, 424901}, {8, 425001},
                                                        {9, 425001}};  // 9 keeps the art it has
  Human& leader = F().Side2[0];
  for (auto [number, art] : arts) {
    SCOPED_TRACE(number);
    F().BattleArg = number;
    // Cleared in each round so that the checks below see fresh writes and not those of the
    // previous number.
    leader.Performing = 0;
    leader.CastCount = 0;
    // The id names a known player, yet the fighter that casts is the first one of side 2. It aims
    // at its own cell, so action and click cell are both (9, 8).
    Run(75, BodyWriter().U32(kRoleMate).U8(2));
    EXPECT_EQ(leader.ArtId, art);
    EXPECT_EQ(leader.Performing, 3);
    EXPECT_EQ(leader.CastFlag, 1);
    EXPECT_EQ(leader.CastCount, 1);
    EXPECT_EQ(leader.ActionCellX, 9);
    EXPECT_EQ(leader.ActionCellY, 8);
    EXPECT_EQ(leader.ClickCellX, 9);
    EXPECT_EQ(leader.ClickCellY, 8);
  }
  // The loop leaves Performing at 3; it is set back to 0 so that the ignored messages can be seen
  // to start nothing.
  leader.Performing = 0;
  Run(75, BodyWriter().U32(kRoleMate).U8(1));       // another mode
  Run(75, BodyWriter().U32(kRoleStranger).U8(2));   // an unknown player
  EXPECT_EQ(leader.Performing, 0);
  EXPECT_THROW(Run(75, BodyWriter().I32(-1).U8(2)), RangeError);
  SetBattleState(nullptr);
  Run(75, BodyWriter().U32(kRoleMate).U8(2));  // no battle: nothing
}

}  // namespace
}  // namespace xv
