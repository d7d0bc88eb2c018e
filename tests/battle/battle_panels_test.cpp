/*
 * Draws the battle's panels and layers into an 800 x 600 picture in memory and checks pixels, list
 * positions or the calls made to the ports. Small generated pictures with known colours take the
 * place of the game's art, so a pixel tells which picture and which column was drawn. The
 * controller holds the loaded pictures and the global state holds the field, and both are set up
 * again for each test. The scene layer tests at the end need no pictures and only record calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/common/test_paths.h"
#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/k_time.h"
#include "resources/qe_plain_pic.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/ui/golden_image.h"

namespace xv {
namespace {

// A w x h picture whose 96-pixel columns carry the colours 100 + column (a striped "Chip2"), or
// one colour throughout.
Bytes PanelsPicture(std::int32_t w, std::int32_t h, bool striped, std::uint16_t colour) {
  // Pixels hold palette indexes, not colours. In a striped picture column 0 gets index 1 and
  // colour 99 + 1 = 100, column 4 gets index 5 and colour 104. Indexes 1 to 19 are filled, which
  // covers the ten columns of a 960-pixel picture; index 0 stays 0.
  test::PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette.assign(256, 0);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h));
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(striped ? 1 + x / 96 : 1);
  for (int i = 1; i < 20; ++i) p.palette[static_cast<std::size_t>(i)] = striped ? static_cast<std::uint16_t>(99 + i) : colour;
  p.packedRows = test::PackPaletteRows(pixels, w, h);
  return test::PalettePictureEntry(p);
}

// Differs from the stripe colours and from the five marker colours, so a pixel of the walking
// range cannot be mistaken for another mark.
constexpr std::uint16_t kWalkColour = 0x07E0;

class BattlePanelsTest : public ::testing::Test {
 protected:
  // The order matters: the archive must be on disk before the pictures are loaded, and the
  // controller is reset before loading so that it starts without old ones. The state and the
  // drawing target follow.
  BattlePanelsTest() {
    std::vector<test::MrgEntrySpec> entries = {{"Chip2", PanelsPicture(960, 83, true, 0)},
                                               {"Chip2g", PanelsPicture(96, 33, false, kWalkColour)}};
    for (int k = 1; k <= 5; ++k)
      entries.push_back({"nBArt" + std::to_string(k), PanelsPicture(96, 33, false, static_cast<std::uint16_t>(0x100 * k))});
    res.dir().Write("FightPic/FightPic.mrg", test::BuildMrgArchive(entries));
    ResetBattleCtrl();
    Gu().LoadBattlePictures();
    auto state = test::BattleStateBuilder({".....", ".....", ".....", ".....", "....."}).Build();
    test::LayOutTestCells(*state, 800, -400);
    SetBattleState(std::move(state));
    target.SetSize(800, 600);
    TMyImage::SetTarget(&target);
    BattlePortSet().ownCharacterId = [] { return 120; };
  }
  ~BattlePanelsTest() override {
    // The target is a member that dies after this body, so the shared pointer to it is removed
    // first. The callbacks are dropped for the same reason, as tests let them refer to local
    // variables.
    TMyImage::SetTarget(nullptr);
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }
  // The colour at the middle of cell (x, y) after the cell layer.
  std::uint16_t Middle(int x, int y) {
    // Cell takes the row first, while this helper takes x first. The screen point is written by
    // the drawing itself, so this is meaningful only after DrawCellMarks. 48 and 16 are the middle
    // of a 96 x 33 picture.
    const FightCell& c = F().Cell(y, x);
    return target.Pixel(c.ScreenX + 48, c.ScreenY + 16);
  }

  test::ResourceScope res;
  Tqe_PlainPic target;
};

// Each case marks one cell and reads the colour at its middle, where the picture drawn last wins.
// 100 + n stands for column n of the striped picture, and 0x100 x n for the marker picture nBArt
// n. CampOccupancy is indexed by camp, so its entry 0 stays unused in these cases.
TEST_F(BattlePanelsTest, CellMarksShowTheRangesOfTheCommandAndTheCampMarkers) {
  struct Case {
    const char* what;
    int x, y;
    std::uint8_t walk, target, area;
    std::uint8_t action;
    std::array<std::int32_t, 5> camps;
    std::uint16_t expected;
  };
  const std::vector<Case> cases = {
      {"walking range", 0, 0, 1, 0, 0, 0, {}, kWalkColour},
      {"area of an attack: the attack mark, no walking mark", 4, 0, 1, 0, 1, 2, {}, 100 + 7},
      {"target mark", 0, 4, 0, 1, 0, 0, {}, 100 + 4},
      {"camp 4 mixed hides the others", 4, 4, 0, 0, 0, 0, {0, 1, 1, 0, 2}, 0x500},
      {"camps 3 and 1: camp 1 drawn last", 2, 2, 0, 0, 0, 0, {0, 1, 0, 1, 0}, 0x100},
      {"nothing", 2, 2, 0, 0, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::fill_n(target.Pixels(), 800 * 600, std::uint16_t{0});
    // Clearing whole cells wipes the marks of the case before, but also their positions. That is
    // why the layout has to be repeated right after.
    for (int y = 0; y <= F().GridMax; ++y)
      for (int x = 0; x <= F().GridMax; ++x) F().Cell(y, x) = FightCell{};
    test::LayOutTestCells(F(), 800, -400);
    FightCell& cell = F().Cell(c.y, c.x);
    cell.WalkMark = c.walk;
    cell.TargetMark = c.target;
    cell.AreaMark = c.area;
    cell.CampOccupancy = c.camps;
    F().Current.ActionCode = c.action;
    Gu().ChipPicture->DrawCellMarks();
    EXPECT_EQ(Middle(c.x, c.y), c.expected);
  }
}

// The golden frame of the cell layer: the walking range of two steps around the middle cell,
// an attack's target cell and camp markers in one corner, the grid held with Ctrl.
TEST_F(BattlePanelsTest, GoldenCellMarksWithAWalkingRange) {
  // The condition makes a diamond of 13 cells around (2, 2): the middle, 4 cells one step away and
  // 8 cells two steps away.
  for (int y = 0; y <= 4; ++y)
    for (int x = 0; x <= 4; ++x) F().Cell(y, x).WalkMark = std::abs(x - 2) + std::abs(y - 2) <= 2 ? 1 : 0;
  F().Cell(0, 4).TargetMark = 1;
  F().Cell(4, 4).CampOccupancy = {0, 1, 0, 0, 0};
  F().CtrlHeld = 1;
  Gu().ChipPicture->DrawCellMarks();
  EXPECT_EQ(test::CompareWithGolden(target, test::GoldenFolder("battle") / "battle_cell_marks.ppm"), "");
}

TEST_F(BattlePanelsTest, EveryFieldCellGetsItsScreenPointAndAFieldOfOneCellIsVisited) {
  // The view offset is added to each cell's base point even when nothing is drawn. The area mark
  // on (3, 1) gives that cell something to draw, so an empty target shows that the visibility test
  // held it back.
  F().ViewX = 5000;  // everything off screen
  F().ViewY = -7;
  F().Cell(3, 1).AreaMark = 1;
  Gu().ChipPicture->DrawCellMarks();
  const FightCell& c = F().Cell(3, 1);
  EXPECT_EQ(c.ScreenX, c.BaseX + 5000);
  EXPECT_EQ(c.ScreenY, c.BaseY - 7);
  EXPECT_EQ(c.Visible, 0);
  for (int i = 0; i < 800 * 600; ++i) ASSERT_EQ(target.Pixels()[i], 0) << "nothing drawn off screen";

  SetBattleState(test::BattleStateBuilder({"."}).Build());
  test::LayOutTestCells(F(), 800, -400);
  F().CtrlHeld = 1;
  // The value -1 cannot be mistaken for a result, so seeing the base point afterwards proves that
  // the single cell was visited although GridMax is 0.
  F().Cell(0, 0).ScreenX = -1;
  Gu().ChipPicture->DrawCellMarks();
  EXPECT_EQ(F().Cell(0, 0).ScreenX, F().Cell(0, 0).BaseX);
  EXPECT_EQ(F().Cell(1, 1).ScreenX, 0) << "beyond GridMax 0 nothing is visited";
}

TEST_F(BattlePanelsTest, SpecialPlacesOfTheBattlegroundMaps) {
  BattlePortSet().ownMapId = [] { return 17001; };
  F().BattleKind = kBattlegroundKind;
  // The field was built with 5 x 5 cells, so the limit is raised and the cells are put on the
  // field by hand to reach the place at (43, 19).
  F().GridMax = 70;
  for (int y = 0; y <= 70; ++y)
    for (int x = 0; x <= 70; ++x) F().Ground(y, x).OnField = 1;
  // Cell (43, 19) on screen, (70, 19) too.
  for (const auto& [x, y] : {std::pair{43, 19}, std::pair{70, 19}}) {
    // The two cells get clearly separate screen positions, 100 and 400. The first must show the
    // mark and the second, on the same row, must stay empty.
    F().Cell(y, x).BaseX = x == 43 ? 100 : 400;
    F().Cell(y, x).BaseY = 300;
  }
  Gu().ChipPicture->DrawCellMarks();
  EXPECT_EQ(target.Pixel(100 + 47, 316), 100 + 4) << "teleport mark, one pixel to the left";
  EXPECT_EQ(target.Pixel(400 + 48, 316), 0);
}

TEST_F(BattlePanelsTest, TheCommandListStaysOnThePlayArea) {
  std::vector<std::int32_t> named;
  BattlePortSet().artName = [&](std::int32_t art) {
    named.push_back(art);
    return std::string(16, 'a');
  };
  struct Case {
    std::int32_t x, y;
    std::int32_t listX, listY;
  };
  // ListX and ListY are offsets from the button. A button at x 700 moves its list 150 to the left,
  // while 630 still leaves enough room. Downwards the limit is exact: 260 fits and 261 moves the
  // list up by 200.
  for (const Case& c : {Case{700, 100, -150, 0}, Case{630, 100, 0, 0}, Case{100, 261, 0, -200}, Case{100, 260, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    TableStructure& b = F().CommandButtons[3];
    b.X = c.x;
    b.Y = c.y;
    b.Count = 2;
    // Entries count from 1, so a Count of 2 means Arts[1] and Arts[2]. The names asked for below
    // confirm that range and its order.
    b.Arts[1].ArtId = 11;
    b.Arts[2].ArtId = 12;
    F().Current.Open = 1;
    F().Current.ListDepth = 2;
    F().Current.SelectedCommand = 3;
    named.clear();
    Gu().TablePicture->DrawCommandList();
    EXPECT_EQ(F().Current.ListX, c.listX);
    EXPECT_EQ(F().Current.ListY, c.listY);
    EXPECT_EQ(named, (std::vector<std::int32_t>{11, 12}));
  }
  // Depth 1, continuous mode or a repeat: no list.
  named.clear();
  F().Current.ListDepth = 1;
  Gu().TablePicture->DrawCommandList();
  EXPECT_TRUE(named.empty());
}

// The row under the mouse is highlighted while the pointer only hovers: the list takes it from
// the same hit test as the click that picks it.
TEST_F(BattlePanelsTest, TheHoveredListEntryIsTheOneAClickWouldChoose) {
  TableStructure& b = F().CommandButtons[3];
  b.X = 100;
  b.Y = 100;
  b.Count = 3;
  F().Current.Open = 1;
  F().Current.ListDepth = 2;
  F().Current.SelectedCommand = 3;
  F().Current.ActionCode = 3;
  struct Case {
    std::int32_t x, y;
    std::uint8_t entry;
  };
  // With the button at (100, 100) the results fit rows of 20 pixels that start at y 120: 121 is in
  // row 1, 141 in row 2 and 170 in row 3, while 181 is past the third. x 115 lies left of the rows
  // and y 90 above them.
  for (const Case& c : {Case{150, 121, 1}, Case{150, 141, 2}, Case{249, 170, 3}, Case{150, 181, 0},
                        Case{115, 141, 0}, Case{150, 90, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    F().MouseX = c.x;
    F().MouseY = c.y;
    // 9 is no entry of this list, so a result of 0 shows that the drawing cleared the old choice
    // and did not just leave it alone.
    F().Current.SelectedEntry = 9;
    Gu().TablePicture->DrawCommandList();
    EXPECT_EQ(F().Current.SelectedEntry, c.entry);
  }
}

TEST_F(BattlePanelsTest, PanelsReopenTheBarWhenThePlayerMayActAgain) {
  BattlePortSet().selfReady = [] { return true; };
  // With the player ready, an ended action opens the bar at its first level. The end flag and the
  // held Ctrl key are both used up by this.
  F().ActionEnded = 1;
  F().CtrlHeld = 1;
  Gu().TablePicture->DrawCommandPanels();
  EXPECT_EQ(F().Current.Open, 1);
  EXPECT_EQ(F().Current.ListDepth, 1);
  EXPECT_EQ(F().ActionEnded, 0);
  EXPECT_EQ(F().CtrlHeld, 0);
  // The special-battle switch without leave to act: nothing, not even the reopening.
  BattlePortSet().specialBattleOn = [] { return true; };
  // The end flag is raised again, and finding it still 1 afterwards shows that the call returned
  // before it reached the reopening.
  F().ActionEnded = 1;
  Gu().TablePicture->DrawCommandPanels();
  EXPECT_EQ(F().ActionEnded, 1);
}

TEST_F(BattlePanelsTest, TheOutcomePromptCountsDownAndTheRewardPanelShowsWhereItShould) {
  test::FakeClock clock;
  // The counters show what cannot be read from the state: asking for learn points means that the
  // reward panel was drawn, and the outcome port is called only when a new check is due.
  int rechecks = 0, learnAsked = 0;
  BattlePortSet().checkOutcome = [&] { ++rechecks; };
  BattlePortSet().ownLearnPoints = [&] {
    ++learnAsked;
    return std::uint16_t{50};
  };
  F().StepTimers[0] = std::make_unique<TGTime>();
  F().MouseX = 400;
  F().MouseY = 10;  // over the top line: the prompt box shows
  struct Case {
    const char* what;
    std::uint16_t outcome;
    std::uint8_t kind, countdown;
    std::uint64_t elapsed;
    bool check, reward, prompt;
  };
  // The elapsed times lie on both sides of a limit. Outcome 111 asks for a new check at 15,500 ms
  // but not at 14,000, and 122 shows nothing at 900 ms but does at 2,000. Outcome 122 in kind 17
  // differs from the case before it in the kind alone, so only the kind can remove the panel.
  const std::vector<Case> cases = {
      {"111 past its 15 seconds", 111, 0, 0, 15500, true, false, true},
      {"111 inside them", 111, 0, 0, 14000, false, false, true},
      {"122: reward panel", 122, 0, 0, 2000, false, true, true},
      {"122 in kind 17: prompt without panel", 122, 17, 0, 2000, false, false, true},
      {"122 within the first second", 122, 0, 0, 900, false, false, false},
      {"6 with a countdown: no leave prompt", 6, 0, 1, 2000, false, false, false},
      {"kind 14: nothing", 101, 14, 0, 2000, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F().OutcomeCode = c.outcome;
    F().BattleKind = c.kind;
    F().EndCountdown = c.countdown;
    F().OutcomeCheckNow = 0;
    // The timer is set back instead of moving the clock, so each case has its own age whatever the
    // order of the cases.
    F().StepTimers[0]->StartTime = clock.Now() - c.elapsed;
    // The width serves as a trace of the prompt: it is set to 0 here and is 226 after the prompt
    // box was drawn.
    Gu().LeavePromptPicture->FrameWidth = 0;
    rechecks = learnAsked = 0;
    Gu().ChipPicture->DrawStatusTexts();
    EXPECT_EQ(F().OutcomeCheckNow, c.check ? 1 : 0);
    EXPECT_EQ(rechecks, c.check ? 1 : 0);
    EXPECT_EQ(learnAsked > 0, c.reward);
    EXPECT_EQ(Gu().LeavePromptPicture->FrameWidth == 226, c.prompt);
  }
}

// The mock tournament's notice shows (here: its prompt box under the mouse) for a second after
// each message, then it is cleared.
TEST_F(BattlePanelsTest, TheMockTournamentNoticeShowsForASecondAfterEachMessage) {
  test::FakeClock clock;
  F().MouseX = 400;
  F().MouseY = 10;
  F().JumpTexts = std::make_unique<TJumpTimeText>();
  struct Case {
    std::uint64_t elapsed;
    bool shown;
  };
  for (const Case c : {Case{500, true}, Case{1000, true}, Case{1001, false}}) {
    // The notice is set anew for each case because drawing may have cleared it. The start time is
    // changed only afterwards, so the age the drawing sees is the chosen one: 1,000 ms still
    // shows, 1,001 does not.
    F().JumpTexts->SetNotice(1, 30);
    F().JumpTexts->Clock->StartTime = clock.Now() - c.elapsed;
    Gu().LeavePromptPicture->FrameWidth = 0;
    Gu().ChipPicture->DrawStatusTexts();
    EXPECT_EQ(Gu().LeavePromptPicture->FrameWidth == 226, c.shown) << c.elapsed;
    EXPECT_EQ(F().JumpTexts->Active, c.shown) << "a notice past its second is cleared";
  }
}

TEST_F(BattlePanelsTest, ServerValuesAsPictureIndexesOutOfRangeDrawNothing) {
  // These fields come from the server and are used to pick pictures, so they may hold any number
  // their type allows. 22 - 200 gives -178, and 2000000 is far above a picture index. The test
  // passes when both drawings return without a crash or an exception.
  Human& self = F().Side1[0];
  self.SpecialArt = 1;
  self.SpecialMode = 0;
  self.SpecialCount = 200;  // 22 - 200 lies below the array
  self.SpecialPicture = 250;
  Gu().ChipPicture->DrawStatusTexts();
  self.SpecialArt = 2000000;
  self.SpecialMode = 1;
  Gu().ChipPicture->DrawStatusTexts();
  SUCCEED();
}

TEST_F(BattlePanelsTest, TheTalkNamesItsSpeakerAndShowsOnlyInScriptedKinds) {
  std::vector<std::string> pictures;
  BattlePorts& p = BattlePortSet();
  p.drawMenuPicture = [&](std::string_view name, std::int32_t, std::int32_t) { pictures.emplace_back(name); };
  p.drawOwnFace = [&](std::int32_t, std::int32_t) { pictures.emplace_back("face"); };
  p.talker = [](std::uint16_t speaker) -> std::optional<BattleTalker> {
    if (speaker == 7) return BattleTalker{7, "abcdefghijkl", 33, 0};
    return std::nullopt;
  };
  F().TalkLines[2] = TalkLine{7, 900};
  F().TalkLines[3] = TalkLine{99, 901};
  F().TalkIndex = 2;
  Gu().TalkActive = 1;
  F().BattleKind = 5;
  Gu().TalkPicture->DrawTalk();
  EXPECT_TRUE(pictures.empty()) << "kind 5 shows no talk";
  F().BattleKind = 6;
  Gu().TalkPicture->DrawTalk();
  EXPECT_EQ(pictures, (std::vector<std::string>{"TalkWin1", "f33"}));
  pictures.clear();
  F().TalkIndex = 3;
  Gu().TalkPicture->DrawTalk();
  EXPECT_EQ(pictures, (std::vector<std::string>{"TalkWin1", "face"})) << "no NPC entry: the own face";
  pictures.clear();
  // An index far past the prepared lines must end the drawing before the window itself, so not
  // even "TalkWin1" is recorded.
  F().TalkIndex = 200;
  Gu().TalkPicture->DrawTalk();
  EXPECT_TRUE(pictures.empty());
}

class SceneLayersTest : public ::testing::Test {
 protected:
  // The callbacks write into this object's lists through its pointer, so the destructor resets the
  // ports before the lists go away. isBuildingCell answers yes for any cell, which leaves the edge
  // of the field as the only limit in the cell test.
  SceneLayersTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"....", "....", "....", "...."}).Kind(5).Build());
    BattlePorts& p = BattlePortSet();
    p.zoneBuildings = [] { return std::vector<std::int32_t>{7, 9}; };
    p.drawZoneBuilding = [this](int i, std::int32_t, std::int32_t) { calls.push_back("building " + std::to_string(i)); };
    p.setBuildingState = [this](std::int32_t b, std::uint8_t s) {
      calls.push_back("state " + std::to_string(b) + "=" + std::to_string(s));
    };
    p.isBuildingCell = [](std::int32_t, int, int) { return true; };
    p.drawZoneCell = [this](int y, int x, std::int32_t, std::int32_t) {
      cells.push_back(std::to_string(y) + "," + std::to_string(x));
    };
  }
  ~SceneLayersTest() override {
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  std::vector<std::string> calls, cells;
};

TEST_F(SceneLayersTest, BuildingsShakeTwentyOneFramesAndFallOnlyWithoutHitPoints) {
  FieldObject& standing = F().FieldObjects[7];
  FieldObject& falling = F().FieldObjects[9];
  standing.Shake = falling.Shake = 2;
  standing.Hp = 10;
  falling.Hp = 0;
  // Thirty frames are more than the shaking lasts, so the count of 21 shows that it ends by
  // itself. Buildings are drawn by their place in the zone's list, where 0 is object 7, but their
  // state is set by object number, hence "state 9=2".
  for (int i = 0; i < 30; ++i) BattleCtrl().DrawShakingBuildings();
  EXPECT_EQ(standing.Shake, 0);
  EXPECT_EQ(standing.State, 0);
  EXPECT_EQ(falling.State, 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "building 0"), 21);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "state 9=2"), 1);
  calls.clear();
  F().BattleKind = 11;
  // The shake is started again, as the first run ended it. An empty record then comes from the
  // battle kind and not from a building at rest.
  standing.Shake = 2;
  BattleCtrl().DrawShakingBuildings();
  EXPECT_TRUE(calls.empty()) << "kind 11 has no shaking buildings";
}

TEST_F(SceneLayersTest, ObjectCellsStayInsideTheField) {
  F().FieldObjects[3].AnchorCol = 1;
  F().FieldObjects[3].AnchorRow = 1;
  // From the anchor (1, 1) the cells visited begin at (0, 0) and end at (3, 3), which is the whole
  // 4 x 4 field of 16 cells.
  BattleCtrl().DrawObjectCells(3);
  EXPECT_EQ(cells.front(), "0,0");
  EXPECT_EQ(cells.back(), "3,3") << "stops at GridMax";
  EXPECT_EQ(cells.size(), 16u);
  cells.clear();
  // An index beyond the object array draws nothing and raises no error here, unlike
  // ApplyObjectDamage, which throws for the same number.
  BattleCtrl().DrawObjectCells(1501);
  EXPECT_TRUE(cells.empty());
}

}  // namespace
}  // namespace xv
