/*
 * Checks how a battle frame is put in order and drawn. BuildDrawList writes the field objects
 * first and the fighters after them, DepthOrder sorts indexes into that list by Y, and
 * DrawDepthSorted draws from back to front. Many tests skip the building step, write DrawList[0]
 * by hand and call DrawFighter or DrawListedObject with that list index. The battle state and
 * controller are global, so the fixture renews them for each test, while drawing is read back from
 * a recording canvas. Fighters exist twice, in a side record and in the merged AllFighters, and
 * several tests depend on which copy is read or written.
 */
#include "battle/depth_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"
#include "support/battle/recording_fighter_canvas.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/status_show.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kDepthSleepText = "『ZZZzzz…』"_gbk;
constexpr std::string_view kDepthStealthText = "隐身中"_gbk;

// Uses std::stable_sort as the yardstick. The fixed seed makes a failure repeatable, and order and
// scratch are reused between calls on purpose, so a result may not depend on what an earlier list
// left in them.
TEST(DepthOrder, EqualsStableSortOverRandomLists) {
  std::mt19937 rng(44);
  std::vector<std::int32_t> order, scratch;
  struct Case {
    std::size_t size;
    // With 300 entries and a spread of 4 there are just nine possible values, so at least 34
    // entries share one Y and the order among equals is really put to the test.
    std::int32_t ySpread;  // small spreads make many equal y
  };
  // Covers the empty list, a single entry and a full list. The spread of 1 << 20 gives keys beyond
  // 16 bits, negative ones included.
  for (const Case c : {Case{0, 1}, Case{1, 5}, Case{2, 1}, Case{7, 3}, Case{300, 4}, Case{1000, 50000},
                       Case{kDrawListSlots, 20}, Case{kDrawListSlots, 1 << 20}}) {
    for (int round = 0; round < 5; ++round) {
      std::vector<DrawListEntry> entries(c.size);
      std::uniform_int_distribution<std::int32_t> y(-c.ySpread, c.ySpread);
      for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {0, y(rng), static_cast<std::int32_t>(i)};
      DepthOrder(entries, order, scratch);
      std::vector<std::int32_t> expected(c.size);
      // The result is a permutation of list positions, not of entries; the list itself is not
      // rearranged.
      for (std::size_t i = 0; i < c.size; ++i) expected[i] = static_cast<std::int32_t>(i);
      std::stable_sort(expected.begin(), expected.end(), [&entries](std::int32_t a, std::int32_t b) {
        return entries[static_cast<std::size_t>(a)].Y < entries[static_cast<std::size_t>(b)].Y;
      });
      ASSERT_EQ(order, expected) << c.size << " entries, spread " << c.ySpread;
    }
  }
}

// Runs the drawing code on a small global battle state with a clock that the tests move by hand,
// so anything that depends on time gives the same result on each run.
class DepthListTest : public ::testing::Test {
 protected:
  DepthListTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"....", "....", "....", "...."}).Build());
    // Reads the member at each call, so a test sets the time by assigning clock. The hook holds
    // this fixture, which is why the destructor resets the ports.
    BattlePortSet().frameClockMs = [this] { return clock; };
  }
  ~DepthListTest() override {
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }
  // Merged fighter i at field pixel (x, y); the state's fighter count covers it.
  static void PutFighter(int i, std::int32_t x, std::int32_t y) {
    Human& h = F().Side1[static_cast<std::size_t>(i)];
    h.InUse = 1;
    h.Id = 0;  // no body: the entries alone are checked
    h.PixelX = x;
    h.PixelY = y;
    h.Side = 1;
    // A copy, not a link: later changes to the side record do not reach the merged one, so tests
    // that need both in step write to both.
    F().AllFighters[static_cast<std::size_t>(i)] = h;
    // Takes the larger value, so placing fighter 0 again does not drop fighter 1 from the count.
    F().FighterCount = static_cast<std::uint8_t>(std::max<int>(F().FighterCount, i + 1));
    F().Side1Count = F().FighterCount;
  }
  std::vector<std::int32_t> ListedIds() const {
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < F().DrawListLength; ++i) ids.push_back(F().DrawList[static_cast<std::size_t>(i)].Id);
    return ids;
  }

  std::uint32_t clock = 1000;
};

// Both object sources are filled for each row, so the number of listed objects shows which source
// the battle kind picks: scene objects, hall components or neither.
TEST_F(DepthListTest, ObjectsComeFirstAndFightersStandOnTheirFootLineByKind) {
  struct Case {
    std::uint8_t kind;
    std::int32_t event;
    std::size_t halls;
    std::int32_t objects;     // object entries before the fighters
    std::int32_t footOffset;  // added to the fighter's y
  };
  // Kinds 1 and 14 list the two scene objects; kinds 5, 11 and 12 list as many entries as there
  // are halls. Kind 13 lists none although three halls are offered. The foot line is 90 in the
  // hall rows, 100 in kind 4 and 143 in the others.
  const std::vector<Case> cases = {
      {1, 0, 0, 2, 143},    {14, 0, 0, 2, 143}, {2, 0, 0, 0, 143},  {5, 0, 3, 3, 90},
      {11, 0, 1, 1, 90},    {12, 9602, 2, 2, 90}, {13, 136, 3, 0, 143}, {4, 0, 0, 0, 100},
  };
  for (const Case& c : cases) {
    F().BattleKind = c.kind;
    F().BattleArg = c.event;
    F().ViewX = 5;
    F().ViewY = 7;
    Gu().VisibleObjects = {{11, 300}, {12, 50}};
    Gu().VisibleCount = 2;
    BattlePortSet().hallComponents = [&c] { return std::vector<HallComponent>(c.halls, HallComponent{10, 20, 0}); };
    PutFighter(0, 100, 200);
    PutFighter(1, 40, 60);
    Gu().BuildDrawList();
    // Also the index at which the fighters begin, which the checks below rely on.
    EXPECT_EQ(F().ListedObjectCount, c.objects) << int(c.kind);
    ASSERT_EQ(F().DrawListLength, c.objects + 2) << int(c.kind);
    for (std::int32_t i = 0; i < c.objects; ++i)
      EXPECT_EQ(F().DrawList[static_cast<std::size_t>(i)].Id, kDrawListObjectBase + i) << int(c.kind);
    // For fighters the Id is the index into AllFighters, not a character id. X is 100 plus the
    // view's 5; Y is 200 plus the view's 7 plus the foot offset, so 350 in kind 1.
    const DrawListEntry first = F().DrawList[static_cast<std::size_t>(c.objects)];
    EXPECT_EQ(first.Id, 0);
    EXPECT_EQ(first.X, 105);
    EXPECT_EQ(first.Y, 207 + c.footOffset) << int(c.kind);
    // Fighter 1 stands higher up (60 against 200) yet comes second: building keeps fighter order,
    // and sorting happens when the list is drawn.
    EXPECT_EQ(F().DrawList[static_cast<std::size_t>(c.objects + 1)].Id, 1);
  }
}

TEST_F(DepthListTest, SceneObjectsTakeTheirDepthKeyAndAnOverlongListEnds) {
  F().BattleKind = 1;
  F().ViewY = 7;
  F().MapOffsetY = 3;
  Gu().VisibleObjects = {{11, 300}, {12, 50}};
  Gu().VisibleCount = 2;
  PutFighter(0, 0, 0);
  Gu().BuildDrawList();
  // The object's own key of 300 plus ViewY 7 plus MapOffsetY 3; the second object gives 50 + 10 =
  // 60 in the same way.
  EXPECT_EQ(F().DrawList[0].Y, 310);
  EXPECT_EQ(F().DrawList[1].Y, 60);

  // Forty objects more than the list has room for. The length must stop at kDrawListSlots, since
  // writing on would run past the array.
  Gu().VisibleObjects.assign(kDrawListSlots + 40, TPTarray{1, 5});
  Gu().VisibleCount = kDrawListSlots + 40;
  Gu().BuildDrawList();
  EXPECT_EQ(F().DrawListLength, kDrawListSlots);
  EXPECT_EQ(F().DrawList[kDrawListSlots - 1].Id, kDrawListObjectBase + kDrawListSlots - 1)
      << "the fighter entry that no longer fits is not written";
}

TEST_F(DepthListTest, FightersAreDrawnBackToFrontWithEqualYInListOrder) {
  test::RecordingFighterCanvas canvas;
  F().BattleKind = 2;
  // Returns the id as the body kind, so each recorded picture tells which fighter it belongs to.
  BattlePortSet().fighterLook = [](std::int32_t id) { return BattleLook{static_cast<std::uint8_t>(id), {}}; };
  // Fighter 4 at y 50 is furthest back, then fighter 2 at 100. Fighters 1 and 3 share 300 and keep
  // their list order, which gives 4, 2, 1, 3.
  const std::vector<std::pair<std::int32_t, std::int32_t>> feet = {{0, 300}, {200, 100}, {400, 300}, {600, 50}};
  for (std::size_t i = 0; i < feet.size(); ++i) {
    PutFighter(static_cast<int>(i), feet[i].first, feet[i].second);
    F().AllFighters[i].Id = static_cast<std::int32_t>(i + 1);  // characters: drawn dressed, body kind = id
    F().Side1[i].Id = F().AllFighters[i].Id;
  }
  Gu().BuildDrawList();
  Gu().DrawDepthSorted();
  std::vector<std::int32_t> drawn;
  for (const test::CanvasCall& c : canvas.Of("dressed")) drawn.push_back(c.a);
  EXPECT_EQ(drawn, (std::vector<std::int32_t>{4, 2, 1, 3}));
}

// The step depends on the clock value being divisible by 3, not on the number of draws.
TEST_F(DepthListTest, EventCellFramesStepOnEveryThirdTickAndWrapAfter41) {
  F().BattleKind = 14;
  F().BattleArg = 1739900;
  FightCell& cell = F().Cell(2, 1);
  cell.Visible = 1;
  cell.ScreenX = 300;
  cell.ScreenY = 200;
  F().List1.Records[0] = {1, 40, 1, 2};
  F().List1.Count = 1;
  Gu().BuildDrawList();
  ASSERT_EQ(F().ListedObjectCount, 1);
  // The entry lies 24 below the cell's ScreenY of 200.
  EXPECT_EQ(F().DrawList[0].Y, 224);
  std::vector<std::int32_t> frames;
  // Starting from 40, tick 3000 steps to 41 and 3001 leaves it. Tick 3003 would give 42 and wraps
  // to 0, 3004 leaves it again and 3006 steps to 1.
  for (std::uint32_t tick : {3000u, 3001u, 3003u, 3004u, 3006u}) {
    clock = tick;
    Gu().DrawDepthSorted();
    frames.push_back(F().List1.Records[0].Value);
  }
  EXPECT_EQ(frames, (std::vector<std::int32_t>{41, 41, 0, 0, 1}));
}

TEST_F(DepthListTest, StaffHoldingCtrlSeeNoObjects) {
  F().BattleKind = 4;
  F().CtrlHeld = 1;
  // An Id of kDrawListObjectBase plus n stands for object n; smaller Ids are fighters.
  F().DrawList[0] = {10, 10, kDrawListObjectBase};
  test::RecordingFighterCanvas canvas;
  Gu().DrawListedObject(0);
  EXPECT_EQ(canvas.calls.size(), 1u) << "a decoration of set 0 draws the tall picture";
  // Staff characters are the ids 90..400; no list of ids is asked.
  for (const std::int32_t id : {89, 90, 400, 401}) {
    canvas.calls.clear();
    BattlePortSet().ownCharacterId = [id] { return id; };
    Gu().DrawListedObject(0);
    EXPECT_EQ(canvas.calls.empty(), id == 90 || id == 400) << id;
  }
}

// A giant is spared the usual off-screen test, and once its GiantFlag is set it fades out. The
// fade is read from the merged record, but the countdown is written to the side record.
TEST_F(DepthListTest, GiantMonstersAreDrawnOffScreenAndFadeUntilTen) {
  test::RecordingFighterCanvas canvas;
  Human& giant = F().Side2[0];
  giant.InUse = 1;
  giant.Id = 100000000 + 50001;
  giant.Kind = 50001;
  giant.Side = 2;
  giant.PixelX = 5000;  // far off screen
  F().Side2Count = 1;
  // Copied after the fields are set, since drawing starts from the merged record.
  F().AllFighters[0] = giant;
  F().FighterCount = 1;
  F().DrawList[0] = {0, 0, 0};
  Gu().DrawFighter(0);
  ASSERT_EQ(canvas.Of("cell").size(), 1u) << "a giant off screen is still drawn";
  EXPECT_EQ(canvas.Of("cell")[0].b, 0) << "in its colour while it stays";
  struct Case {
    std::uint8_t fade;
    bool drawn;
  };
  for (const Case c : {Case{11, true}, Case{10, false}, Case{0, false}}) {
    canvas.calls.clear();
    F().AllFighters[0].GiantFlag = 1;
    F().AllFighters[0].FadeLevel = c.fade;
    // Deliberately different from the merged value, to tell the two apart. With 11 in the merged
    // copy the picture has alpha 111 and this value drops by 5 to 35; with 10 or 0 nothing is
    // drawn and it stays 40.
    F().Side2[0].FadeLevel = 40;
    F().Side2[0].Performing = 4;
    Gu().DrawFighter(0);
    EXPECT_EQ(F().Side2[0].Performing, 0) << "a fading giant stops acting";
    EXPECT_EQ(canvas.Of("cell").size(), c.drawn ? 1u : 0u) << int(c.fade);
    if (c.drawn) { EXPECT_EQ(canvas.Of("cell")[0].b, 100 + c.fade) << "drawn with its fade as alpha"; }
    EXPECT_EQ(F().Side2[0].FadeLevel, c.drawn ? 35 : 40);
  }
}

// PutFighter leaves the id at 0, so no body is drawn and the recorded cells come from the status
// pictures alone.
TEST_F(DepthListTest, StatusPicturesAndTheMarkOverAFighter) {
  test::RecordingFighterCanvas canvas;
  PutFighter(0, 100, 100);
  Human& h = F().AllFighters[0];
  struct Case {
    std::uint8_t status1, status2, mode, giant;
    std::vector<std::int32_t> columns;  // the cells drawn, in order
  };
  // The first status appears once in mode 0, twice in mode 7 and not at all in mode 8. The second
  // status appears once, unless GiantFlag is set.
  const std::vector<Case> cases = {{3, 0, 7, 0, {3, 3}}, {3, 0, 8, 0, {}}, {3, 0, 0, 0, {3}},
                                   {0, 5, 0, 0, {5}},    {0, 5, 0, 1, {}}};
  for (const Case& c : cases) {
    canvas.calls.clear();
    h.StatusShown = {c.status1, c.status2};
    h.StatusMode = c.mode;
    h.GiantFlag = c.giant;
    F().DrawList[0] = {0, 0, 0};
    Gu().DrawFighter(0);
    std::vector<std::int32_t> columns;
    for (const test::CanvasCall& call : canvas.Of("cell")) columns.push_back(call.a);
    EXPECT_EQ(columns, c.columns) << int(c.status1) << " " << int(c.status2) << " mode " << int(c.mode);
  }
}


// The value is raised and never lowered: 10 becomes 40, while 60 stays. It needs both the player's
// own id and a second status other than 0, and the result goes to the side record although the
// status is read from the merged one.
TEST_F(DepthListTest, TheSecondStatusPictureOfThePlayerRaisesItsValueToTheOwnCharacters) {
  test::RecordingFighterCanvas canvas;
  BattlePortSet().ownCharacterId = [] { return 500; };
  BattlePortSet().ownStatus2Value = [] { return 40; };
  struct Case {
    std::int32_t id;
    std::uint8_t status2;
    std::int32_t before, after;
  };
  for (const Case c : {Case{500, 5, 10, 40}, Case{500, 5, 60, 60}, Case{500, 0, 10, 10}, Case{501, 5, 10, 10}}) {
    PutFighter(0, 100, 100);
    Human& h = F().AllFighters[0];
    h.Id = c.id;
    h.StatusShown = {0, c.status2};
    F().Side1[0].Status2Value = c.before;
    F().DrawList[0] = {0, 0, 0};
    Gu().DrawFighter(0);
    EXPECT_EQ(F().Side1[0].Status2Value, c.after) << c.id << " " << int(c.status2) << " from " << c.before;
  }
}

// Some status numbers start a flash and others do not: 18 and 62 do in the first field, 20 does
// not; 73 does in the inner field, 44 does not.
TEST_F(DepthListTest, StatusFlashesOverACharacterReadAndClearItsSideRecord) {
  TLF_KFManager catalogue({}, {}, {});
  EnsurePureShow(catalogue);
  struct Case {
    std::uint8_t s1, s3;
    bool shown;
  };
  for (const Case c : {Case{18, 0, true}, Case{20, 0, false}, Case{62, 0, true}, Case{0, 73, true}, Case{0, 44, false}}) {
    // The rows share character 500, so an entry left by one row would make the next look listed.
    catalogue.PureShowList = {};
    PutFighter(0, 100, 100);
    F().Side1[0].Id = F().AllFighters[0].Id = 500;
    // Set after PutFighter has made its copy, so these values stand in the side record alone.
    F().Side1[0].ShowStatus = {c.s1, 5};
    F().Side1[0].InnerShowStatus = c.s3;
    F().DrawList[0] = {0, 0, 0};
    Gu().DrawFighter(0);
    EXPECT_EQ(PureShow()->IsListed(500), c.shown) << int(c.s1) << " " << int(c.s3);
  }
  // At its last step the flash ends: the entry is freed and the side record's bytes cleared.
  catalogue.PureShowList = {};
  // The inner status is still 44 from the last row, which starts no flash, so what follows comes
  // from status 18 alone.
  F().Side1[0].ShowStatus = {18, 5};
  Gu().DrawFighter(0);
  // Puts the flash at its last step, so the next draw ends it without playing through the earlier
  // ones.
  catalogue.PureShowList[0].Counter = 17;
  Gu().DrawFighter(0);
  EXPECT_FALSE(PureShow()->IsListed(500));
  EXPECT_EQ(F().Side1[0].ShowStatus, (std::array<std::uint8_t, 2>{0, 0}));
  // The merged copy has to be cleared along with the side record, or the two would disagree until
  // the next merge.
  EXPECT_EQ(F().AllFighters[0].ShowStatus, F().Side1[0].ShowStatus);
  // The show works on the entries of the local catalogue, so it is freed while the catalogue still
  // exists.
  TROV_PureShow::FreeShow();
}


// The score battle's panel goes with the player's own fighter: camp 1 reads score A as ours
// (yellow, y 20) and score B as theirs (red, y 40); another camp swaps the scores, not the lines.
TEST_F(DepthListTest, TheScorePanelOfTheScoreBattleSwapsItsScoresByTheOwnCamp) {
  constexpr std::string_view kOurScore = "我方分数:"_gbk;
  constexpr std::string_view kTheirScore = "敌方分数:"_gbk;
  test::RecordingFighterCanvas canvas;
  BattlePortSet().ownCharacterId = [] { return 500; };
  Gu().ScoreA = 12;
  Gu().ScoreB = 7;
  struct Case {
    std::uint8_t battleKind, camp;
    std::int32_t kind;
    std::int32_t ours, theirs;  // -1: no panel
  };
  // The third row differs just in Kind 501, which is not the player's id, and the fourth in the
  // battle kind; either one is enough to leave the panel out.
  const std::vector<Case> cases = {{11, 1, 500, 12, 7}, {11, 2, 500, 7, 12}, {11, 1, 501, -1, -1}, {5, 1, 500, -1, -1}};
  for (const Case& c : cases) {
    canvas.calls.clear();
    PutFighter(0, 100, 100);
    F().BattleKind = c.battleKind;
    F().Side1[0].Camp = F().AllFighters[0].Camp = c.camp;
    F().AllFighters[0].Kind = c.kind;
    F().DrawList[0] = {0, 0, 0};
    Gu().DrawFighter(0);
    std::vector<std::string> texts;
    if (c.ours >= 0) {
      texts.push_back(std::string(kOurScore) + std::to_string(c.ours));
      texts.push_back(std::string(kTheirScore) + std::to_string(c.theirs));
    }
    EXPECT_EQ(canvas.Texts(), texts) << int(c.battleKind) << " camp " << int(c.camp) << " kind " << c.kind;
    const auto labels = canvas.Of("label");
    // Rows without a panel have no labels to look at. If a panel row lacks one, the text
    // comparison above has already reported it.
    if (labels.size() != 2) continue;
    EXPECT_EQ(labels[0].x, 60);
    EXPECT_EQ(labels[0].y, 20);
    EXPECT_EQ(labels[0].b, 0xFFE0);
    EXPECT_EQ(labels[1].y, 40);
    EXPECT_EQ(labels[1].b, 0xF800);
  }
}

// A fighter's picture timers step once more than 100 ms have passed: counter A while flag A is
// set (above 30 it goes back to 20), counters B and C while flag B is (B above 28 and C above 21
// go back to 0).
TEST_F(DepthListTest, ThePictureTimersStepAfterMoreThan100Ms) {
  struct Case {
    std::uint32_t since;
    std::uint8_t flagA, flagB;
    std::uint16_t a, b, c;
    std::uint16_t aAfter, bAfter, cAfter;
  };
  // A counter is raised first and compared afterwards: A goes from 30 to 31, which is above its
  // limit, and lands on 20; B from 28 and C from 21 land on 0.
  const std::vector<Case> cases = {
      {100, 1, 1, 5, 5, 5, 5, 5, 5},  // not yet
      {101, 1, 1, 5, 5, 5, 6, 6, 6},
      {101, 1, 1, 30, 28, 21, 20, 0, 0},  // past their ends
      {101, 0, 1, 5, 5, 5, 5, 6, 6},
      {101, 1, 0, 5, 5, 5, 6, 5, 5},
  };
  for (const Case& c : cases) {
    PutFighter(0, 100, 100);
    F().DrawList[0] = {0, 0, 0};
    TGU_Fight::FighterPictureTimer& pt = F().PictureTimers[0];
    pt = {};
    // Stamped before the clock moves on, so the time passed is exactly c.since. 100 ms is still
    // too early, 101 is enough.
    pt.LastStepMs = clock;
    pt.FlagA = c.flagA;
    pt.FlagB = c.flagB;
    pt.A = c.a;
    pt.B = c.b;
    pt.C = c.c;
    clock += c.since;
    Gu().DrawFighter(0);
    EXPECT_EQ(pt.A, c.aAfter) << c.since << " " << c.a;
    EXPECT_EQ(pt.B, c.bAfter) << c.since << " " << c.b;
    EXPECT_EQ(pt.C, c.cAfter) << c.since << " " << c.c;
    // The stamp moves just when a step was due. If it moved on each draw, frames closer together
    // than 100 ms would keep the timers from ever stepping.
    EXPECT_EQ(pt.LastStepMs, c.since > 100 ? clock : clock - c.since);
  }
}

TEST_F(DepthListTest, TheOwnTimedItemsAreCheckedOnlyWhileTheOwnFighterIsDrawn) {
  int checks = 0;
  BattlePortSet().checkOwnTimedItems = [&checks] { ++checks; };
  BattlePortSet().ownCharacterId = [] { return 500; };
  struct Case {
    std::int32_t id, x;
    int checks;
  };
  // The third row is the player's own fighter far off screen: it is not drawn, so its items are
  // not checked either.
  for (const Case c : {Case{500, 100, 1}, Case{501, 100, 0}, Case{500, 5000, 0}}) {
    checks = 0;
    PutFighter(0, c.x, 100);
    F().Side1[0].Id = F().AllFighters[0].Id = c.id;
    F().DrawList[0] = {0, 0, 0};
    Gu().DrawFighter(0);
    EXPECT_EQ(checks, c.checks) << c.id << " at x " << c.x;
  }
  // The hook refers to the local counter, so it is removed before that goes out of scope.
  BattlePortSet().checkOwnTimedItems = nullptr;
  BattlePortSet().ownCharacterId = nullptr;
}

TEST_F(DepthListTest, AJumpingCharacterIsLabelledTheOwnWithItsLightBodyArt) {
  test::RecordingFighterCanvas canvas;
  BattlePortSet().fighterLook = [](std::int32_t id) { return BattleLook{static_cast<std::uint8_t>(id), {}}; };
  BattlePortSet().ownCharacterId = [] { return 500; };
  BattlePortSet().ownLightSkillArt = [] { return 1005; };
  // Gives a name for art 1005 alone, so the expected label proves that the art came from
  // ownLightSkillArt.
  BattlePortSet().artName = [](std::int32_t art) { return art == 1005 ? std::string("Cloud Step") : std::string(); };
  PutFighter(0, 100, 100);
  Human& h = F().AllFighters[0];
  h.LightnessOn = 1;
  h.JumpHeight = 30;
  for (const std::int32_t id : {500, 501}) {
    canvas.calls.clear();
    // Id and Kind change together, turning the same jumping fighter from the player into another
    // character, who gets the general jump text instead of an art name.
    h.Id = h.Kind = id;
    Gu().DrawFighterBody(0, 0, 200, 300, 0, 0);
    ASSERT_EQ(canvas.Of("dressed").size(), 2u);
    ASSERT_EQ(canvas.Of("label").size(), 1u);
    // The label rises with the jump: 30 for the height and 60 above that, so 210 for a fighter at
    // y 300.
    EXPECT_EQ(canvas.Of("label")[0].y, 300 - 30 - 60);
    EXPECT_EQ(canvas.Of("label")[0].text, id == 500 ? std::string("Cloud Step") : std::string("轻功跳跃"_gbk)) << id;
  }
}

// Calls DrawFighterBody directly, so neither the draw list nor the screen position decides whether
// something appears. The recorded calls are compared in order, which also fixes whether a label
// comes before or after its figure.
TEST_F(DepthListTest, ComputerFighterBodiesByKindSleepStealthAndTheHidingFlag) {
  test::RecordingFighterCanvas canvas;
  struct Case {
    std::int32_t kind;
    std::uint8_t battleKind;
    std::int32_t event;
    std::uint8_t sleep, hideFlag, stealth, seeStealth, hidden;
    std::vector<std::string> drawn;  // what was drawn, in order
  };
  const std::string sleepText(kDepthSleepText), stealthText(kDepthStealthText);
  // The hiding flag removes the figure of 44010 but not its sleep text, removes 41000 entirely,
  // makes 42102 small and leaves 40100 alone. Stealth hides 38779 except in kind 14 with event
  // 1739900. Seeing stealth brings 40100 back with a label, but not 63030. Hidden draws nothing.
  const std::vector<Case> cases = {
      {44010, 3, 0, 1, 0, 0, 0, 0, {"label " + sleepText, "figure"}},
      {44010, 3, 0, 0, 0, 0, 0, 0, {"figure"}},
      {44010, 3, 0, 1, 1, 0, 0, 0, {"label " + sleepText}},
      {41000, 3, 0, 0, 1, 0, 0, 0, {}},
      {42102, 3, 0, 0, 1, 0, 0, 0, {"figure-small"}},
      {40100, 3, 0, 0, 1, 0, 0, 0, {"figure"}},
      {38779, 14, 1739900, 0, 0, 1, 0, 0, {"figure"}},
      {38779, 3, 0, 0, 0, 1, 0, 0, {}},
      {40100, 3, 0, 0, 0, 1, 1, 0, {"figure", "label " + stealthText}},
      {63030, 3, 0, 0, 0, 1, 1, 0, {}},
      {40100, 3, 0, 0, 0, 0, 0, 1, {}},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    Human& h = F().AllFighters[0];
    // Clears what the previous row left, such as Stealth or Hidden, before the new values go in.
    h = Human{};
    h.InUse = 1;
    h.Id = 100000000 + c.kind;
    h.Kind = c.kind;
    h.Stealth = {c.stealth, 0};
    h.Hidden = c.hidden;
    F().BattleKind = c.battleKind;
    F().BattleArg = c.event;
    F().SleepFlag = c.sleep;
    F().SnakeFlag = c.hideFlag;
    F().SeeStealth = c.seeStealth;
    Gu().DrawFighterBody(1, 0, 300, 400, 5, 2);
    std::vector<std::string> drawn;
    for (const test::CanvasCall& call : canvas.calls) drawn.push_back(call.what == "label" ? "label " + call.text : call.what);
    EXPECT_EQ(drawn, c.drawn) << c.kind << " kind " << int(c.battleKind);
    // Picks the rows that begin with the sleep text; there the first call is the label, at 300 -
    // 80 = 220.
    if (!c.drawn.empty() && c.drawn[0] != "figure" && c.sleep) {
      EXPECT_EQ(canvas.calls[0].x, 220) << "the sleep text stands 80 left and 250 up";
    }
  }
}

// The player's stand-in (a bound unit of kind 38179 owned by side-1 fighter 0) and a unit of kind
// 38520 show in their owner's look; a unit of another owner keeps its own figure.
TEST_F(DepthListTest, BoundUnitsShowInTheirOwnersLook) {
  // The remainder tells the looks apart: the owner 77 gives 77, while the units' own ids would
  // give 179 and 120.
  BattlePortSet().fighterLook = [](std::int32_t id) { return BattleLook{static_cast<std::uint8_t>(id % 200), {}}; };
  struct Case {
    std::int32_t kind, ownerId;
    std::string drawn;
  };
  // The second row passes OwnerId 0 instead of the owner's 77 and still expects the owner's look,
  // so kind 38520 does not need a matching OwnerId. Kind 38179 does: with 78 it falls back to its
  // own figure.
  for (const Case& c : {Case{38179, 77, "dressed"}, Case{38520, 0, "dressed"}, Case{38179, 78, "figure"}}) {
    test::RecordingFighterCanvas canvas;
    Human& owner = F().Side1[0];
    owner = Human{};
    owner.InUse = 1;
    owner.Id = owner.Kind = 77;
    owner.Side = 1;
    owner.Hidden = 1;  // the stand-in takes its place
    F().AllFighters[0] = owner;
    Human& unit = F().Side2[0];
    unit = Human{};
    unit.InUse = 1;
    unit.Id = 100000000 + c.kind;
    unit.Kind = c.kind;
    unit.OwnerId = c.ownerId;
    unit.ObjectIndex = 0;
    unit.Side = 2;
    unit.PixelX = 100;
    unit.PixelY = 100;
    F().AllFighters[1] = unit;
    F().Side1Count = 1;
    F().Side2Count = 1;
    F().FighterCount = 2;
    // Points at merged fighter 1, the unit; the owner at index 0 is not in this list entry.
    F().DrawList[0] = {0, 0, 1};
    Gu().DrawFighter(0);
    std::vector<std::string> drawn;
    for (const test::CanvasCall& call : canvas.calls)
      if (call.what == "dressed" || call.what == "figure") drawn.push_back(call.what);
    ASSERT_EQ(drawn, std::vector<std::string>{c.drawn}) << c.kind << " of " << c.ownerId;
    if (c.drawn == "dressed") {
      EXPECT_EQ(canvas.Of("dressed")[0].a, 77 % 200) << "the owner's look";
      // The position is the unit's, 130 to the right of its PixelX of 100, while the look is the
      // owner's. The owner's own position does not enter into it.
      EXPECT_EQ(canvas.Of("dressed")[0].x, 100 + 130);
    }
  }
}

}  // namespace
}  // namespace xv
