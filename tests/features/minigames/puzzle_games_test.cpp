// The healing game, spot the difference, the falling-ball duel, the needle tattoo, the drinking
// contest and the acupoint lights on a stepped frame clock with a scripted
// generator: the pouring steps and the computer's stops, spills and empty drinks, the tie, the
// event game's 0x31 0x7C, the patients' tools, angels and outcome, and the lights' stages, misses and ignored clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/minigames/carve_bee.h"
#include "features/minigames/drink_wine.h"
#include "features/minigames/find_error.h"
#include "features/minigames/heal_patients.h"
#include "features/minigames/hit_light.h"
#include "features/minigames/magic_ball.h"
#include "features/minigames/mini_game_world.h"
#include "features/minigames/minigame_registry.h"
#include "fixture_writers/diff_points_file.h"
#include "resources/glyph_tables.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "support/resources/game_archives.h"
#include "support/ui/test_glyphs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

using platform::MouseButton;

// The games run through Scene() on a clock that moves only when a test moves it, and draws come
// from a fixed source, so positions and times can be stated exactly. The base SetUp has to run
// first, because the lines after it change the world it builds.
class PuzzleGamesTest : public MiniGameWorldTest {
 protected:
  void SetUp() override {
    MiniGameWorldTest::SetUp();
    RegisterMiniGames();
    // An empty callback gives the port something to call without any effect on the test.
    MiniGameHostPortSet().warResult = [](std::int32_t, std::int32_t) {};
    // Every draw takes the first choice: the acupoints come in index order, the computer stops at 241.
    SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
    // No test expects -1 here, so a 0 or 1 read later must have been written by the game.
    MiniGameResult = -1;
    StageCtrl()->Commute().ClearSendQueues();
  }
  // The tick may end the game and leave none running, so the draw is asked for only when one is
  // still there. The clock moves first, which makes the tick see the full step.
  void Frame(std::uint32_t ms = 20) {
    FrameClock += ms;
    Scene().MiniGameTick();
    if (RunningMiniGame() != nullptr) Scene().MiniGameDraw();
  }
  void Press() { Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 400, 300); }
  void Release() { Scene().MiniGameMouseUp(MouseButton::mbLeft, 0, 400, 300); }
  // The contest counts as started once 2001 ms have passed and State is 1. The checks are the
  // non-fatal kind because a function that returns a reference cannot use ASSERT. The reference is
  // good only while this game is the running one.
  TVex_DrinkWine& StartContest(std::int32_t number) {
    Scene().StartMiniGame(number);
    Frame(2001);
    auto* game = dynamic_cast<TVex_DrinkWine*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    EXPECT_EQ(game->State, 1);
    return *game;
  }
  // The running game is looked up again on each call, so it must be an acupoint game that has not
  // ended yet.
  THitLight& Lights() { return *dynamic_cast<THitLight*>(RunningMiniGame()); }
  // A click and the 100 ms to the next: a hand's pace, slower than a hit light's first frame.
  void ClickArea(std::int32_t x, std::int32_t y) {
    Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, x + kGameAreaLeft, y + kGameAreaTop);
    Frame(100);
  }
  // Acupoint positions are relative to the game area; 5 pixels further right and down lies inside
  // the spot, and ClickArea adds the area's offset.
  void ClickAcupoint(std::int32_t index) {
    const auto& p = THitLight::Acupoints()[static_cast<std::size_t>(index)];
    ClickArea(p.first + 5, p.second + 5);
  }
  // The stage's lights shown one per second until the clicks count.
  void ShowStage() {
    // One frame more than there are lights: three lights need four frames of 1001 ms before clicks
    // count. A failed ASSERT leaves only this helper, and the calling test goes on.
    for (int i = 0; i <= Lights().LightCount; ++i) Frame(1001);
    ASSERT_TRUE(Lights().InputOn);
  }
};

// --- drinking contest ---

TEST_F(PuzzleGamesTest, PouringAcceleratesEveryThirdStep) {
  // The first two calls leave the cup as it is, then come three steps of 4, three of 8 and steps
  // of 12: 290, 290, 286, 282, 278, 270 and so on. Speed and step count live with the caller and
  // must be kept between calls. Nothing stops at the brim here, so the second row ends at -7.
  struct Row {
    std::int32_t empty;
    std::vector<std::int32_t> tops;
  };
  for (const Row& r : {Row{290, {290, 290, 286, 282, 278, 270, 262, 254, 242, 230}},
                       Row{53, {53, 53, 49, 45, 41, 33, 25, 17, 5, -7}}}) {
    PixelRect cup{0, r.empty, 10, r.empty};
    std::int8_t speed = 0, steps = 0;
    std::vector<std::int32_t> tops;
    for (std::size_t i = 0; i < r.tops.size(); ++i) {
      TVex_DrinkWine::PourStep(cup, speed, steps);
      tops.push_back(cup.top);
    }
    EXPECT_EQ(tops, r.tops) << r.empty;
  }
}

TEST_F(PuzzleGamesTest, TheComputerDrinksAtItsStopAndGainsAQuarter) {
  struct Row {
    std::uint16_t target;
    std::int32_t drink, gain;
  };
  // With an empty cup at 290 the possible stops are tops 262, 254, 242 and 230, and the top has to
  // be below the target: 263 stops at 262 after 28 pixels, while 262 needs the next step and 36
  // pixels. The gauge rises by a quarter of the drink, 28 giving 7 and 60 giving 15.
  for (const Row& r : {Row{263, 28, 7}, Row{255, 36, 9}, Row{262, 36, 9}, Row{243, 48, 12}, Row{254, 48, 12},
                       Row{241, 60, 15}, Row{242, 60, 15}}) {
    TVex_DrinkWine& game = StartContest(1);
    // The target is set by hand after the start, because the fixed draw would give 241 in every
    // row.
    game.NpcTarget = r.target;
    // Each 151 ms frame is one pouring step, and the caps on both loops keep a computer that never
    // drinks, or never finishes, from hanging the test.
    for (int i = 0; i < 20 && !game.NpcDrinking; ++i) Frame(151);
    ASSERT_TRUE(game.NpcDrinking) << r.target;
    EXPECT_EQ(TVex_DrinkWine::kNpcCupEmpty - game.NpcCup.top, r.drink) << r.target;
    for (int i = 0; i < 10 && game.NpcDrinking; ++i) Frame(101);
    EXPECT_EQ(TVex_DrinkWine::kGaugeEmpty - game.NpcGauge.top, r.gain) << r.target;
    EXPECT_EQ(game.NpcCup.top, TVex_DrinkWine::kNpcCupEmpty);
    // After the drink a new target has been drawn, and it must lie in the range the rows above
    // cover.
    EXPECT_GE(game.NpcTarget, 241);
    EXPECT_LE(game.NpcTarget, 263);
  }
}

TEST_F(PuzzleGamesTest, ThePlayerPoursWhileHoldingAndDrinksOnRelease) {
  struct Row {
    const char* name;
    int steps;       // pouring steps held
    int spillFrames;  // frames of 101 ms held past the brim
    std::int32_t topAtRelease, gain;
  };
  // The cup is empty at 53 and follows the pouring steps: nine steps give 5, so 48 pixels are
  // drunk and the gauge gains 12. The tenth gives -7 and a gain of 15 if released at once. A
  // finished spill leaves the top at 29, which is 24 pixels and a gain of 6.
  const std::vector<Row> rows = {
      {"best drink at the last step before the brim", 9, 0, 5, 12},
      {"released during the spill drinks the overfull cup", 10, 1, -7, 15},
      {"a finished spill keeps 24 pixels", 10, 3, 29, 6},
  };
  for (const Row& r : rows) {
    TVex_DrinkWine& game = StartContest(1);
    game.NpcTarget = 0;  // the computer keeps pouring and never drinks
    Press();
    for (int i = 0; i < r.steps; ++i) Frame(151);
    for (int i = 0; i < r.spillFrames; ++i) Frame(101);
    EXPECT_EQ(game.PlayerCup.top, r.topAtRelease) << r.name;
    Release();
    // The release is noted first and the drinking begins in a later frame, so the loop has to wait
    // for both flags; looking at PlayerDrinking alone could end it before the drink starts.
    for (int i = 0; i < 10 && (game.MouseReleased || game.PlayerDrinking); ++i) Frame(101);
    EXPECT_EQ(TVex_DrinkWine::kGaugeEmpty - game.PlayerGauge.top, r.gain) << r.name;
    EXPECT_EQ(game.PlayerCup.top, TVex_DrinkWine::kPlayerCupEmpty) << r.name;
  }
}

TEST_F(PuzzleGamesTest, AnEmptyDrinkLastsHalfASecondAndAddsNothing) {
  TVex_DrinkWine& game = StartContest(1);
  Press();
  Release();
  Frame();
  ASSERT_TRUE(game.PlayerDrinking);
  // Counted from the frame in which drinking began, 480 ms is still inside the half second and the
  // 40 ms after it go past the end.
  Frame(480);
  EXPECT_TRUE(game.PlayerDrinking);
  Frame(40);
  EXPECT_FALSE(game.PlayerDrinking);
  EXPECT_EQ(game.PlayerGauge.top, TVex_DrinkWine::kGaugeEmpty);
}

TEST_F(PuzzleGamesTest, AFullGaugeEndsTheContestAndOnlyTheEventGameReports) {
  struct Row {
    const char* name;
    std::int32_t number;
    std::uint8_t eventKind;
    std::int32_t npcGauge, playerGauge;
    std::int32_t result;
    std::vector<std::string> sent;
  };
  // A smaller top means a fuller gauge, and 7 already counts as full while 100 does not. With both
  // at 7 the computer wins, which turns the result to 0 and the last byte of the message to 01.
  const std::vector<Row> rows = {
      {"event game won", 62, 3, 100, 5, 1, {"31 7C 34 12 05 00 07 00 00"}},
      {"a tie goes to the computer", 62, 3, 7, 7, 0, {"31 7C 34 12 05 00 07 00 01"}},
      {"event game outside the event", 62, 0, 100, 7, 1, {}},
      {"game 1 never sends", 1, 3, 100, 7, 1, {}},
  };
  for (const Row& r : rows) {
    // The queues are emptied for each row, so a message of the row before cannot be taken for this
    // one's.
    StageCtrl()->Commute().ClearSendQueues();
    ControlForm()->EventKind = r.eventKind;
    // The values go out as 16-bit words, low byte first: 0x1234 becomes 34 12, and 0x10005 loses
    // its upper half and becomes 05 00.
    ControlForm()->EventState.MiniGameValues = {0x1234, 0x10005, 7};
    TVex_DrinkWine& game = StartContest(r.number);
    game.NpcGauge.top = r.npcGauge;
    game.PlayerGauge.top = r.playerGauge;
    Frame();
    EXPECT_EQ(game.State, 2) << r.name;
    // The first frame ends the contest; the result is read after a second one. The game then stays
    // up for about 3 seconds, so 2900 ms keep it and another 101 ms remove it.
    Frame();
    EXPECT_EQ(MiniGameResult, r.result) << r.name;
    Frame(2900);
    ASSERT_NE(RunningMiniGame(), nullptr) << r.name;
    Frame(101);
    EXPECT_EQ(RunningMiniGame(), nullptr) << r.name;
    EXPECT_EQ(SentWith(0x31, 0x7C), r.sent) << r.name;
  }
}

TEST_F(PuzzleGamesTest, TheContestsTextIsDrawnLargeAndOutlined) {
  // Pattern glyphs for the ASCII characters; the three Chinese glyphs before the '?' stay blank.
  WritePatternGlyphs(scope.dir().path());
  SetChineseType(0);
  SetScriptMode(0);
  CreateChinese(GlyphCacheConfigFor(2));
  TVex_DrinkWine& game = StartContest(1);
  // Only the player's gauge is full, which selects the text whose pixels are checked below.
  game.NpcGauge.top = 100;
  game.PlayerGauge.top = 5;
  Frame();
  EXPECT_EQ(game.State, 2);
  // "我输了???" at (104, 44): an outlined half glyph steps 13, so the first '?' (a frame from its
  // third row) stands at 104 + 6 x 13, its outline one column right and one row down.
  const std::int32_t x = 104 + 6 * 13, y = 44 + 2;
  // The text pixel is at (182, 46) and its outline at (183, 47). Three Chinese glyphs take six
  // half cells of 13, hence the 78 pixels before the first '?'.
  EXPECT_EQ(ScreenPic().Pixel(x, y), 0xFFE0);
  EXPECT_EQ(ScreenPic().Pixel(x + 1, y + 1), OutlineColourOf(0xFFE0));
  // The glyph cache and files were opened by this test alone, so it closes them itself before the
  // fixture goes away.
  DestroyChinese();
  FreeGlyphFiles();
}

// --- acupoint lights ---

TEST_F(PuzzleGamesTest, EveryStagePassedWinsTheGame) {
  // The stage list holds the number of lights of each stage. Games 2 and 46 report the light count
  // of their last stage, 11 and 7, while game 18 reports 1.
  struct Row {
    std::int32_t number;
    std::vector<std::uint16_t> stages;
    std::int32_t result;
  };
  // Game 18 without the level items plays one stage of three.
  for (const Row& r : {Row{2, {3, 5, 7, 9, 11}, 11}, Row{46, {3, 5, 7}, 7}, Row{18, {3}, 1}}) {
    Scene().StartMiniGame(r.number);
    for (std::size_t s = 0; s < r.stages.size(); ++s) {
      ASSERT_EQ(Lights().LightCount, r.stages[s]) << r.number;
      ShowStage();
      // A copy, because each click also runs a frame and the list belongs to the game; the clicks
      // and the comparison with HitList need the order as it was shown.
      const std::vector<std::int32_t> sequence = Lights().Sequence;
      for (const std::int32_t light : sequence) ClickAcupoint(light);
      ASSERT_EQ(Lights().HitList, sequence) << r.number << " stage " << s;
      // After the last stage there is no next text to wait for, and the win is checked outside the
      // loop.
      if (s + 1 == r.stages.size()) break;
      Frame(2501);  // the next stage's text runs out
      Frame();
      ASSERT_TRUE(Lights().StageDone);
      Frame(1001);
    }
    Frame();
    EXPECT_TRUE(Lights().Complete) << r.number;
    EXPECT_EQ(MiniGameResult, r.result) << r.number;
    Frame(4001);
    EXPECT_EQ(RunningMiniGame(), nullptr) << r.number;
  }
}

TEST_F(PuzzleGamesTest, AWrongAcupointFailsWithTheLastStagePassed) {
  struct Row {
    std::int32_t number;
    int passedStages;
    std::int32_t result;
  };
  // Game 2 failing at once still reports the one stage it counts as passed.
  for (const Row& r : {Row{2, 0, 1}, Row{2, 2, 5}, Row{18, 0, 0}}) {
    Scene().StartMiniGame(r.number);
    for (int s = 0; s < r.passedStages; ++s) {
      ShowStage();
      const std::vector<std::int32_t> sequence = Lights().Sequence;
      for (const std::int32_t light : sequence) ClickAcupoint(light);
      Frame(2501);
      Frame();
      Frame(1001);
    }
    ShowStage();
    // A right click comes first, so the failure can only come from the second one. The fixed draw
    // lights acupoints in index order, and with at most seven lights here number 19 is never part
    // of the sequence.
    ClickAcupoint(Lights().Sequence[0]);
    ClickAcupoint(19);
    EXPECT_TRUE(Lights().Failed) << r.number;
    EXPECT_EQ(Lights().SparkX, 455);
    EXPECT_EQ(Lights().SparkY, 193);
    EXPECT_EQ(MiniGameResult, r.result) << r.number;
    // The failed game stays on the screen for 3900 ms after the click's own frame and is gone 101
    // ms later.
    Frame(3900);
    ASSERT_NE(RunningMiniGame(), nullptr);
    Frame(101);
    EXPECT_EQ(RunningMiniGame(), nullptr);
  }
}

// The game holds one pending click, and ClickX 0 means there is none. That is how the test tells a
// click that was dropped or used up from one still waiting, and a click at the area's column 0
// cannot be told from no click.
TEST_F(PuzzleGamesTest, ClicksThatCannotBeJudgedCostNothing) {
  Scene().StartMiniGame(2);
  const std::vector<std::int32_t> sequence = Lights().Sequence;  // 0, 1, 2
  Frame(1001);
  ClickAcupoint(sequence[0]);  // still showing
  EXPECT_TRUE(Lights().HitList.empty());
  ShowStage();
  EXPECT_EQ(Lights().ClickX, 0);  // the early click was dropped when the clicks began to count
  ClickArea(5, 5);  // beside every acupoint: stays pending, never a miss
  EXPECT_FALSE(Lights().Failed);
  EXPECT_EQ(Lights().ClickX, 5);
  ClickArea(0, 43);  // the area's left column reads as no click
  EXPECT_FALSE(Lights().Failed);
  // The click takes the place of the pending one left beside the acupoints, and it counts as a
  // normal hit.
  ClickAcupoint(sequence[0]);
  ClickAcupoint(sequence[0]);  // already hit: cleared, not a miss
  EXPECT_FALSE(Lights().Failed);
  EXPECT_EQ(Lights().ClickX, 0);
  ClickAcupoint(sequence[1]);
  EXPECT_EQ(Lights().HitList, (std::vector<std::int32_t>{sequence[0], sequence[1]}));
}

TEST_F(PuzzleGamesTest, ALightKeepsItsFrameIntoTheNextStage) {
  Scene().StartMiniGame(2);
  ShowStage();
  // The loop walks a temporary copy, because the frames run by the clicks could change the game's
  // own list under the loop.
  for (const std::int32_t light : std::vector<std::int32_t>(Lights().Sequence)) ClickAcupoint(light);
  Frame(2501);
  Frame();
  const std::uint16_t kept = Lights().Lights[0].Frame;
  Frame(1001);
  ASSERT_EQ(Lights().LightCount, 5);
  ASSERT_EQ(Lights().Sequence[0], 0);  // light 0 again
  EXPECT_EQ(Lights().Lights[0].Frame, kept);
  Frame(1001);
  Frame();  // shown: its lighting goes on from the kept frame
  // A light's frame goes up by one and stops at 6, so the expected value is capped for a light
  // that had already reached its last frame.
  EXPECT_EQ(Lights().Lights[0].Frame, std::min<std::uint16_t>(kept + 1, 6));
}

// --- healing ---

TEST_F(PuzzleGamesTest, TheToolOnAPatientHealsOrKills) {
  struct Row {
    const char* name;
    bool needle;
    std::int32_t health, after;
  };
  // The rows test the edges of healing: the jar adds 30 up to 200, so 170 and 179 both end at 200.
  // From 180 on a patient is left alone, and 0 counts as dead and cannot be raised.
  const std::vector<Row> rows = {
      {"the needle kills", true, 150, 0},        {"the jar heals 30", false, 100, 130},
      {"170 stops at 200", false, 170, 200},     {"179 is still healed", false, 179, 200},
      {"180 is not healed", false, 180, 180},    {"the dead stay dead", false, 0, 0},
  };
  for (const Row& r : rows) {
    // The game of the row before is still running at this point, and the new start must hand out
    // the jar again, as the check of Tool shows.
    Scene().StartMiniGame(16);
    auto& game = *dynamic_cast<TVex_Hos*>(RunningMiniGame());
    if (r.needle) Scene().MiniGameMouseDown(MouseButton::mbRight, 0, 0, 0);
    EXPECT_EQ(game.Tool, r.needle ? TVex_Hos::kNeedle : TVex_Hos::kJar);
    game.Patients[0].Health = r.health;
    // The neighbour gets the same health, so a tool that reached past its bed would show in the
    // second check.
    game.Patients[1].Health = r.health;
    Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 44 + 70, 231 + 20);
    EXPECT_EQ(game.Patients[0].Health, r.after) << r.name;
    EXPECT_EQ(game.Patients[1].Health, r.health) << r.name;  // another bed
  }
}

TEST_F(PuzzleGamesTest, TheNeedleDrivesAwayEveryAngelUnderIt) {
  Scene().StartMiniGame(16);
  auto& game = *dynamic_cast<TVex_Hos*>(RunningMiniGame());
  // Angels 0 and 1 share the lane of the first bed at heights 100 and 120, and angel 2 is in the
  // lane of the fourth at 140. Only the lane keeps it out of the needle's reach.
  for (std::size_t j : {0u, 1u, 2u}) {
    game.Angels[j].State = 0;
    game.Angels[j].X = TVex_Hos::Beds()[j == 2 ? 3 : 0].first;
    game.Angels[j].Y = 100 + 20 * static_cast<std::int32_t>(j);
  }
  // The states were set directly, so the counter must be set to match; the needle takes one off it
  // for each angel it drives away, 3 becoming 1.
  game.ActiveAngels = 3;
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 44 + 80, 150);  // the jar: nothing
  EXPECT_EQ(game.ActiveAngels, 3);
  Scene().MiniGameMouseDown(MouseButton::mbRight, 0, 0, 0);
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 44 + 80, 150);
  EXPECT_EQ(game.Angels[0].State, 2);
  EXPECT_EQ(game.Angels[1].State, 2);
  EXPECT_EQ(game.Angels[2].State, 0);  // another lane
  EXPECT_EQ(game.ActiveAngels, 1);
}

TEST_F(PuzzleGamesTest, AnAngelTakesItsPatientAndItsLaneStaysClosed) {
  Scene().StartMiniGame(16);
  auto& game = *dynamic_cast<TVex_Hos*>(RunningMiniGame());
  // With every angel bound to lane 1, a spawn has nowhere else to go, so the count staying at 0
  // later proves that a dead patient closes the lane.
  for (THosAngel& a : game.Angels) a.Lane = 1;  // every spawn is tried on lane 1
  THosAngel& angel = game.Angels[5];
  angel.State = 0;
  angel.Y = 210;
  game.ActiveAngels = 1;  // no spawn while it comes down
  Frame();
  Frame(40);  // 214: not yet
  EXPECT_GT(game.Patients[1].Health, 0);
  Frame(20);
  EXPECT_EQ(game.Patients[1].Health, 0);
  EXPECT_EQ(game.ActiveAngels, 0);
  // Twenty frames give the game many chances to spawn, and all have to be refused while the only
  // lane on offer belongs to a dead patient.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(game.ActiveAngels, 0);
  EXPECT_EQ(game.Patients[1].Health, 0);
  game.Angels[0].Lane = 2;  // a living patient's lane opens to the first draw
  Frame();
  EXPECT_EQ(game.ActiveAngels, 1);
}

TEST_F(PuzzleGamesTest, TheMinuteDecidesAndTheCursorComesBack) {
  struct Row {
    const char* name;
    std::uint32_t lastDeath;  // 0: one patient lives on
    std::int32_t result;
  };
  for (const Row& r : {Row{"the last patient dies at 58 s", 58000, 0}, Row{"one alive after the minute", 0, 1}}) {
    Scene().StartMiniGame(16);
    EXPECT_EQ(GameCursor()->ShownSlot(), -1) << r.name;
    auto& game = *dynamic_cast<TVex_Hos*>(RunningMiniGame());
    Frame();
    if (r.lastDeath != 0) {
      // No one is treated, so the patients lose their health on their own and the last is gone
      // after 58 seconds, before the minute is over.
      Frame(r.lastDeath);
      Frame();  // the step after the last death decides
    } else {
      // A health of 1000 is far above what the jar can reach and lets this one patient outlast the
      // minute, when all would otherwise be dead.
      game.Patients[2].Health = 1000;
      Frame(60001);
    }
    EXPECT_TRUE(game.Over) << r.name;
    EXPECT_EQ(game.Lost, r.result == 0) << r.name;
    EXPECT_EQ(MiniGameResult, r.result) << r.name;
    EXPECT_EQ(GameCursor()->ShownSlot(), 0) << r.name;
    // The game stays up for about 3 seconds after the decision, and the result must not change
    // when it leaves.
    Frame(2990);
    ASSERT_NE(RunningMiniGame(), nullptr) << r.name;
    Frame(20);
    EXPECT_EQ(RunningMiniGame(), nullptr) << r.name;
    EXPECT_EQ(MiniGameResult, r.result) << r.name;
  }
}

TEST_F(PuzzleGamesTest, ACutShortHealingGameShowsTheCursorAgain) {
  Scene().StartMiniGame(16);
  ASSERT_EQ(GameCursor()->ShownSlot(), -1);
  // Aborting skips the normal end of the game, so the hidden cursor (slot -1) has to be brought
  // back on this way out too.
  Scene().AbortMiniGame();
  EXPECT_EQ(GameCursor()->ShownSlot(), 0);
}

// --- spot the difference ---

TEST_F(PuzzleGamesTest, ThePatchFileGivesOnlyWholePicturesInsideTheRightCopy) {
  using fixture::DiffPointsFile;
  using fixture::SampleDiffPoints;
  auto outside = SampleDiffPoints();
  outside[2 * 20 + 7] = {345, 100};  // picture 3, left of the right copy
  outside[4 * 20 + 19] = {400, 402};  // picture 5, below it
  auto firstInFile = SampleDiffPoints();
  firstInFile[0] = {0, 0};  // the first picture's records are not read
  struct Row {
    const char* name;
    Bytes file;
    std::vector<std::size_t> playable;
  };
  // A picture has 20 points of 8 bytes. The cut file is 523 bytes long: three whole pictures take
  // 480, and the fourth has five points and a piece of a sixth, so it is dropped. One bad point
  // drops its whole picture, and the pictures after it stay playable.
  const std::vector<Row> rows = {
      {"empty", {}, {0}},
      {"whole", DiffPointsFile(SampleDiffPoints()), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"cut inside picture 4", DiffPointsFile(SampleDiffPoints()).substr(0, (3 * 20 + 5) * 8 + 3), {0, 1, 2}},
      {"points outside", DiffPointsFile(outside), {0, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"first picture built in", DiffPointsFile(firstInFile), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Row& r : rows) {
    const DiffPointTable table = ParseDiffPoints(r.file);
    std::vector<std::size_t> playable;
    for (std::size_t p = 0; p < kFindPictures; ++p)
      if (table.playable[p]) playable.push_back(p);
    EXPECT_EQ(playable, r.playable) << r.name;
    // Both values belong to the built-in first picture and must be the same for every file, even
    // the empty one and the one whose first point is 0, 0.
    EXPECT_EQ(table.points[0].X, 467) << r.name;
    EXPECT_EQ(table.points[19].Y, 392) << r.name;
  }
}

// Builds on the fixed world but replaces the generator and adds the game's two data files, which
// must be in place before Start. Clicks are given in screen coordinates, while the patches are
// stored relative to the game area.
class FindDifferenceTest : public PuzzleGamesTest {
 protected:
  void SetUp() override {
    PuzzleGamesTest::SetUp();
    scope.dir().Write("pic/OdsGame4.mrg", BoardGameArchive());
    scope.dir().Write("dat/DiffPoints.dat", fixture::DiffPointsFile(fixture::SampleDiffPoints()));
    // A spread of draws, so that pictures and differences do not simply come in order.
    SetMiniGameRandomSource([](std::uint32_t n) {
      // The state is static, so the sequence runs on from one test to the next. A test here must
      // hold for any picture and any order of differences, and cannot count on a particular draw.
      static std::uint32_t state = 12345;
      state = state * 1103515245u + 12345u;
      // The upper half is used because the low bits of such a generator repeat after a short
      // cycle.
      return (state >> 16) % n;
    });
  }
  TEbaro_FindError& Start() {
    Scene().StartMiniGame(32);
    Frame();
    return *dynamic_cast<TEbaro_FindError*>(RunningMiniGame());
  }
  void ClickScreen(std::int32_t x, std::int32_t y) {
    Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, x, y);
    Frame();
  }
  // The patch point is the patch's top left corner inside the game area, so the area's offset and
  // half a side are added to hit its middle.
  void ClickPatch(TEbaro_FindError& game, std::size_t slot) {
    const DiffPoint p = game.PatchPoint(slot);
    ClickScreen(p.X + kGameAreaLeft + kFindPatchSide / 2, p.Y + kGameAreaTop + kFindPatchSide / 2);
  }
  // A point of the right copy on no patch.
  void Miss() { ClickScreen(414 + 2, 55 + 2); }
  // The size is read anew on every pass. The last find can bring up the next, larger puzzle, and
  // the loop then goes on into its slots; clicking those again later is harmless, as a found
  // difference costs nothing.
  void Solve(TEbaro_FindError& game) {
    for (std::size_t i = 0; i < game.Differences.size(); ++i) ClickPatch(game, i);
  }
};

TEST_F(FindDifferenceTest, TheClockRunsFromTheFirstClick) {
  TEbaro_FindError& game = Start();
  Frame(5000);
  EXPECT_EQ(game.State, 0);
  EXPECT_EQ(game.SecondsLeft, 99);
  ClickScreen(10, 10);  // anywhere
  EXPECT_EQ(game.State, 1);
  EXPECT_EQ(game.LastLife, 4);  // the starting click is no miss
  // The click's own frame took 20 ms, so this makes 1980 ms and one whole second off 99. The next
  // 97000 ms make 98980 and leave 1, and 40 more pass 99 seconds and end the game.
  Frame(1960);  // 1980 ms since the click
  EXPECT_EQ(game.SecondsLeft, 98);
  Frame(97000);
  EXPECT_EQ(game.SecondsLeft, 1);
  EXPECT_EQ(game.State, 1);
  Frame(40);
  EXPECT_EQ(game.State, 4);
  // State 4 is the lost game; its result is read after one more frame, and the game leaves about 3
  // seconds after the clock ran out.
  Frame();
  EXPECT_EQ(MiniGameResult, 0);
  Frame(2980);
  ASSERT_NE(RunningMiniGame(), nullptr);
  Frame(40);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(FindDifferenceTest, FivePuzzlesOnFiveDifferentPicturesWin) {
  TEbaro_FindError& game = Start();
  ClickScreen(10, 10);
  std::vector<std::uint8_t> pictures;
  for (std::size_t size : {3u, 5u, 7u, 9u, 11u}) {
    ASSERT_EQ(game.Differences.size(), size);
    // Sorting a copy puts equal entries side by side, so adjacent_find reports any difference
    // drawn twice and the game's own order stays as it is.
    std::vector<std::uint8_t> sorted = game.Differences;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << size;
    pictures.push_back(game.PictureNo);
    Solve(game);
  }
  EXPECT_EQ(game.State, 3);
  // All five lives are left, so not one of the clicks on the patches was judged a miss.
  EXPECT_EQ(game.LastLife, 4);
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(std::adjacent_find(pictures.begin(), pictures.end()), pictures.end());
  EXPECT_EQ(MiniGameResult, 1);
}

// LastLife and LastMiss are indexes of the last entry, so 4 means five lives and -1 means no
// marks. Solving a puzzle clears the marks but gives no life back: two misses before it and three
// after it make the fifth.
TEST_F(FindDifferenceTest, TheFifthMissLosesEvenInALaterPuzzle) {
  TEbaro_FindError& game = Start();
  ClickScreen(10, 10);
  Miss();
  Miss();
  ClickScreen(128 + 5, 55 + 5);  // the left copy costs nothing
  EXPECT_EQ(game.LastLife, 2);
  EXPECT_EQ(game.LastMiss, 1);
  Solve(game);
  EXPECT_EQ(game.LastMiss, -1);  // the marks belong to their puzzle
  Miss();
  Miss();
  EXPECT_EQ(game.State, 1);
  Miss();
  EXPECT_EQ(game.State, 2);
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(FindDifferenceTest, AFoundDifferenceIsMarkedAndLosesItsIcon) {
  TEbaro_FindError& game = Start();
  ClickScreen(10, 10);
  const DiffPoint p = game.PatchPoint(1);
  ClickPatch(game, 1);
  ClickPatch(game, 1);  // found already: a hit that changes nothing
  // Three differences less one found leaves 1 as the index of the last open icon.
  EXPECT_EQ(game.LastOpen, 1);
  EXPECT_EQ(game.LastLife, 4);
  EXPECT_EQ(game.FoundOrder[0], game.Differences[1]);
  // The 20 x 20 ring centred on the 16 x 16 patch, the icons of the two open differences only.
  EXPECT_EQ(ScreenPic().Pixel(p.X + kGameAreaLeft - 2, p.Y + kGameAreaTop - 2), kFoundRingColour);
  EXPECT_EQ(ScreenPic().Pixel(p.X + kGameAreaLeft + 8, p.Y + kGameAreaTop + 8), FindPatchColour(game.PictureNo, game.Differences[1]));
  // Icons stand 40 pixels apart from 180 on: the second is still drawn and the third is gone.
  EXPECT_EQ(ScreenPic().Pixel(180 + 40 + 5, 17), 0x07FF);
  EXPECT_NE(ScreenPic().Pixel(180 + 80 + 5, 17), 0x07FF);
}

TEST_F(FindDifferenceTest, ThreeTokensPointAtOpenDifferencesThenTheColumnIsGone) {
  TEbaro_FindError& game = Start();
  ClickScreen(10, 10);
  ClickPatch(game, 0);
  for (int token = 0; token < 3; ++token) {
    ClickScreen(88 + 5, 319 + 5);
    // Three tokens are the indexes 2, 1 and 0, so the index after each use runs 1, 0, -1.
    EXPECT_EQ(game.LastHint, 1 - token);
    bool onOpen = false;
    // Slot 0 has been found, so only the others may be pointed at. The hint is stored as the
    // patch's middle less 10 in each direction.
    for (std::size_t i = 1; i < game.Differences.size(); ++i) {
      const DiffPoint p = game.PatchPoint(i);
      onOpen |= game.HintPoint == std::make_pair(p.X + kFindPatchSide / 2 - 10, p.Y + kFindPatchSide / 2 - 10);
    }
    EXPECT_TRUE(onOpen) << token;
  }
  // With no token left the same spot is an ordinary click, and as it lies outside the right copy
  // it costs no life.
  ClickScreen(88 + 5, 319 + 5);
  EXPECT_EQ(game.LastHint, -1);
  EXPECT_EQ(game.LastLife, 4);
}

// --- falling-ball duel ---

class MagicBallTest : public PuzzleGamesTest {
 protected:
  using Cells = std::vector<std::pair<int, int>>;
  // Fills cells directly, without landing or any clearing, so a board can hold a full group until
  // the test itself starts the check.
  static void Put(Tny_MagicBall& game, int side, const Cells& cells, std::uint8_t colour) {
    for (const auto& [r, c] : cells) {
      Tny_Ball& b = game.Cell(side, r, c);
      b.Colour = colour;
      b.Occupied = b.Visible = true;
      b.CellState = 1;
    }
  }
  static bool Empty(Tny_MagicBall& game, int side, int r, int c) { return !game.Cell(side, r, c).Occupied; }
  // Ticks the game object itself, because these tests build their own game and do not run it
  // through the scene.
  void Step(Tny_MagicBall& game, std::uint32_t ms) {
    FrameClock += ms;
    game.Tick();
  }
};

TEST_F(MagicBallTest, GroupsOfFourOrMoreClearAndScoreByTheirCount) {
  struct Row {
    const char* name;
    Cells cells;  // of colour 1, the last one the landing ball
    bool cleared;
    std::int32_t score;
  };
  // Four balls give 300, a square of four counts as five and gives 500, and six give 6 x 1.5 = 9.
  // Three are kept and only change to state 3.
  const std::vector<Row> rows = {
      {"a vertical four", {{14, 0}, {13, 0}, {12, 0}, {11, 0}}, true, 300},
      {"a horizontal four", {{14, 0}, {14, 1}, {14, 2}, {14, 3}}, true, 300},
      {"three stay and blink", {{14, 0}, {13, 0}, {12, 0}}, false, 0},
      {"a square counts five", {{14, 0}, {14, 1}, {13, 1}, {13, 0}}, true, 500},
      {"six", {{14, 0}, {14, 1}, {14, 2}, {14, 3}, {14, 4}, {14, 5}}, true, 9},
  };
  for (const Row& r : rows) {
    Tny_MagicBall game(0);
    Put(game, 0, r.cells, 1);
    Put(game, 0, {{14, 6}}, Tny_MagicBall::kStone);  // stones never join
    // Finds the highest ball of the group in column 0, so the extra ball can rest right on it: row
    // 10 for the vertical four, row 13 for a horizontal one.
    int top = 14;
    for (const auto& [cr, cc] : r.cells)
      if (cc == 0) top = std::min(top, cr);
    Put(game, 0, {{top - 1, 0}}, 2);  // on the group: falls when its column clears
    const auto [lr, lc] = r.cells.back();
    // The search starts from the landing ball, which is why the rows list it last.
    EXPECT_EQ(game.ClearGroup(lr, lc, 0), r.cleared) << r.name;
    EXPECT_EQ(game.Score[0], r.score) << r.name;
    for (const auto& [cr, cc] : r.cells) {
      if (r.cleared) {
        // Column 0 is left out because the ball that stood on the group has fallen into it.
        EXPECT_TRUE(cc == 0 || Empty(game, 0, cr, cc)) << r.name;
      } else {
        EXPECT_EQ(game.Cell(0, cr, cc).CellState, 3) << r.name;
      }
    }
    if (r.cleared) {
      EXPECT_EQ(game.Cell(0, 14, 0).Colour, 2) << r.name;  // the ball above fell to the bottom
    }
    EXPECT_EQ(game.Cell(0, 14, 6).Colour, Tny_MagicBall::kStone) << r.name;
  }
}

TEST_F(MagicBallTest, BigGroupsPushStonesIntoTheOtherBoardInChunksOfEight) {
  struct Row {
    int count;
    std::vector<int> stonesByColumn;
  };
  // Stones fill the other board's columns from the left, eight to a row: six balls send one to
  // each of columns 0 to 5, and ten send a full row and two more to columns 0 and 1.
  for (const Row& r : {Row{6, {1, 1, 1, 1, 1, 1, 0, 0}}, Row{10, {2, 2, 1, 1, 1, 1, 1, 1}}}) {
    Tny_MagicBall game(0);
    Cells cells;
    for (int c = 0; c < std::min(r.count, 8); ++c) cells.push_back({14, c});
    // With ten balls k is 8 and 9, giving rows 13 and 12 of column 0. A square there would be
    // counted as a larger group.
    for (int k = 8; k < r.count; ++k) cells.push_back({14 - (k - 7), 0});  // up column 0: no square
    Put(game, 0, cells, 3);
    Put(game, 1, {{14, 0}}, 5);
    const auto [lr, lc] = cells.back();
    EXPECT_TRUE(game.ClearGroup(lr, lc, 0));
    EXPECT_EQ(game.Score[0], static_cast<std::int32_t>(r.count * 1.5)) << r.count;
    for (int c = 0; c < 8; ++c) {
      int stones = 0;
      for (int row = 0; row < 15; ++row) stones += game.Cell(1, row, c).Colour == Tny_MagicBall::kStone ? 1 : 0;
      EXPECT_EQ(stones, r.stonesByColumn[static_cast<std::size_t>(c)]) << r.count << " column " << c;
    }
    // The ball at row 14 is raised by as many rows as stones came in below it: to row 13 for one
    // and row 12 for two.
    EXPECT_EQ(game.Cell(1, 14 - r.stonesByColumn[0], 0).Colour, 5) << r.count;  // lifted, not lost
  }
}

TEST_F(MagicBallTest, AChainClears300MsAfterTheClearBefore) {
  Tny_MagicBall game(0);
  Put(game, 0, {{14, 0}, {14, 1}, {14, 2}}, 1);
  // The four balls of colour 2 already touch, but nothing has landed on them, so they stay until
  // the row below clears. They then drop to rows 14 and 13, still joined, and form the second
  // group of the chain.
  Put(game, 0, {{13, 0}, {13, 1}, {13, 2}, {12, 0}}, 2);
  game.FallCol[0] = 3;
  // The ball is set at its lowest place in column 3, so the next tick lands it beside the three of
  // colour 1 and completes their row.
  game.FallOffset[0] = game.FallLimit;
  game.FallingBall[0].Colour = 1;
  game.FallCol[1] = 0;
  Step(game, 20);
  ASSERT_EQ(game.SideState[0], 2);
  EXPECT_EQ(game.Score[0], 300);
  // 280 ms after the first clear the chain still waits, and at 320 ms it clears and adds another
  // 300. One more wait without a group ends the chain.
  Step(game, 280);
  EXPECT_EQ(game.Score[0], 300);
  Step(game, 40);
  EXPECT_EQ(game.Score[0], 600);
  EXPECT_TRUE(Empty(game, 0, 14, 0));
  Step(game, 301);
  EXPECT_EQ(game.SideState[0], 3);
}

TEST_F(MagicBallTest, TheBoardsRiseAfter120SecondsAndNotBefore) {
  Tny_MagicBall game(0);
  Put(game, 0, {{14, 2}}, 4);
  // Seconds are counted whole, so 120999 ms is still 120 and the boards stay. One more millisecond
  // makes it 121, and both boards get a full row of stones.
  FrameClock += 120999;
  game.Draw();
  game.Tick();
  EXPECT_EQ(game.ElapsedSec, 120u);
  EXPECT_NE(game.Cell(0, 14, 0).Colour, Tny_MagicBall::kStone);
  FrameClock += 1;
  game.Draw();
  game.Tick();
  for (int side = 0; side < 2; ++side)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(game.Cell(side, 14, c).Colour, Tny_MagicBall::kStone) << side << c;
  // The ball from row 14 is lifted by the new row, not replaced by it.
  EXPECT_EQ(game.Cell(0, 13, 2).Colour, 4);
}

TEST_F(MagicBallTest, ATopRowBallEndsTheGameAndTheScoresBreakATie) {
  struct Row {
    const char* name;
    bool player, computer;
    std::int32_t playerScore, computerScore;
    std::uint8_t outcome;
    std::int32_t result;  // 0 counts as won
  };
  // Outcome says whose board is topped: 0 the player's, 1 the computer's, 2 both. Only for both do
  // the scores decide, and equal scores count for the player.
  const std::vector<Row> rows = {
      {"the player's board topped", true, false, 0, 0, 0, 1},
      {"the computer's board topped", false, true, 0, 0, 1, 0},
      {"both, equal scores", true, true, 7, 7, 2, 0},
      {"both, the computer ahead", true, true, 7, 8, 2, 1},
  };
  for (const Row& r : rows) {
    Tny_MagicBall game(0);
    if (r.player) Put(game, 0, {{0, 4}}, 1);
    if (r.computer) Put(game, 1, {{0, 4}}, 1);
    game.Score = {r.playerScore, r.computerScore};
    EXPECT_EQ(game.Result(), -1);
    // Landing on the player's side looks at both top rows, so the computer's full board ends the
    // game here too.
    game.LandBalls(0);
    EXPECT_EQ(game.GameState, 5) << r.name;
    EXPECT_EQ(game.Outcome, r.outcome) << r.name;
    EXPECT_EQ(game.FinalResult().magicOutcome, r.result) << r.name;
  }
}

TEST_F(MagicBallTest, TheEndHidesTheFallingBallsSetsItsSoundOnceAndLeaves31TicksLater) {
  Scene().StartMiniGame(20);
  auto* game = dynamic_cast<Tny_MagicBall*>(RunningMiniGame());
  ASSERT_NE(game, nullptr);
  Put(*game, 1, {{0, 4}}, 1);
  Frame();  // the player's landing step finds the computer's top row taken
  EXPECT_EQ(game->GameState, 5);
  EXPECT_EQ(game->Outcome, 1);
  EXPECT_FALSE(game->FallingBall[0].Visible || game->FallingBall[1].Visible);
  EXPECT_EQ(game->PendingSound, "sg17");
  EXPECT_EQ(game->SoundRepeats, 0);
  EXPECT_FALSE(game->EndSoundDue);
  // Emptied by hand, so that a sound set a second time in the ticks that follow would be seen.
  game->PendingSound.clear();
  // The end is counted in ticks, not in time: the first frame was tick 1, this loop brings the
  // count to 31 over 30 seconds of clock, and the next frame removes the game.
  for (int tick = 2; tick <= 31; ++tick) Frame(1000);
  ASSERT_EQ(RunningMiniGame(), game);
  EXPECT_TRUE(game->PendingSound.empty());  // set once only
  EXPECT_EQ(game->ElapsedSec, 0u);          // the clock stopped with the end
  EXPECT_EQ(game->EndCount, 31);
  Frame();
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(MagicBallTest, KeysSteerWithinTheBoardAndPushDownToTheLimit) {
  Tny_MagicBall game(0);
  const auto press = [&](std::uint16_t key) { game.KeyDown(key, 0); };
  game.FallCol[0] = 0;
  // Key 37 moves left, 39 right and 40 pushes down; at the outer columns a sideways key leaves the
  // ball where it is.
  press(37);
  EXPECT_EQ(game.FallCol[0], 0);
  game.FallCol[0] = 7;
  press(39);
  EXPECT_EQ(game.FallCol[0], 7);
  Put(game, 0, {{5, 6}}, 2);
  // One pixel decides: at offset 101 the neighbour in row 5 blocks the move left, and at 100 the
  // ball still passes over it.
  game.FallOffset[0] = 101;  // already beside the ball of row 5
  press(37);
  EXPECT_EQ(game.FallCol[0], 7);
  game.FallOffset[0] = 100;
  press(37);
  EXPECT_EQ(game.FallCol[0], 6);
  game.FallOffset[0] = 340;
  press(40);
  EXPECT_EQ(game.FallOffset[0], 350);
  press(40);
  EXPECT_EQ(game.FallOffset[0], 350);
  // Only a push that moves the ball scores, so the second one at the limit of 350 adds nothing.
  EXPECT_EQ(game.Score[0], 1);
}

TEST_F(MagicBallTest, TheComputerSteersToItsTargetAndPushesOnlyThere) {
  Tny_MagicBall game(0);
  game.ComputerPlays = true;
  game.FallCol[1] = 2;
  // A sideways move needs more than 500 ms, so each turn goes one column, 2 to 1 to 0, and the
  // target is found again each time.
  for (int expected : {1, 0}) {
    FrameClock += 501;
    game.ComputerMove();
    EXPECT_EQ(game.FallCol[1], expected);  // an empty board: toward the leftmost cell of row 14
    EXPECT_EQ(game.AiTarget, 0);
  }
  EXPECT_EQ(game.FallOffset[1], 9);  // pushed once it stands in its target column, not on the way
  EXPECT_EQ(game.Score[1], 1);
  // A push needs more than 100 ms since the last: at exactly 100 the offset stays at 9, and one
  // millisecond later it becomes 18 and scores again.
  FrameClock += 100;
  game.ComputerMove();
  EXPECT_EQ(game.FallOffset[1], 9);
  FrameClock += 1;
  game.ComputerMove();
  EXPECT_EQ(game.FallOffset[1], 18);
  EXPECT_EQ(game.Score[1], 2);

  Tny_MagicBall other(0);
  other.FallingBall[1].Colour = 3;
  Put(other, 1, {{14, 5}}, 3);
  FrameClock += 501;
  other.ComputerMove();
  EXPECT_EQ(other.AiTarget, 4);  // beside its own colour
  EXPECT_EQ(other.FallCol[1], 4);
}

// --- needle tattoo ---

class CarveBeeTest : public PuzzleGamesTest {
 protected:
  Tny_CarveBee& Start(std::int32_t number = 9) {
    Scene().StartMiniGame(number);
    return *dynamic_cast<Tny_CarveBee*>(RunningMiniGame());
  }
  void MouseTo(std::int32_t x, std::int32_t y) {
    MenuHandler()->MouseX = x;
    MenuHandler()->MouseY = y;
  }
  // The needle put at a point and the tick that judges it.
  void NeedleAt(Tny_CarveBee& game, std::int32_t x, std::int32_t y) {
    CarveNeedle->MoveTo(x, y);
    FrameClock += 20;
    game.Tick();
  }
};

TEST_F(CarveBeeTest, TheNeedleIsGrabbedAtItsMiddleAndFollowsOnlyWhileHeld) {
  Tny_CarveBee& game = Start();
  ASSERT_TRUE(CarveNeedle);
  EXPECT_EQ(CarveNeedle->X, 0);
  EXPECT_EQ(CarveNeedle->Y, 250);
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 40, 290);  // beside the grab square
  EXPECT_FALSE(game.Dragging);
  Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 53, 290);
  ASSERT_TRUE(game.Dragging);
  // The grab offset is the needle's position less the mouse's: 0 - 53 and 250 - 40 - 250, that is
  // -53 and -40. With the mouse at (63, 291) it puts the needle at (10, 251), so the needle does
  // not jump when grabbed.
  EXPECT_EQ(game.GrabDX, -53);
  EXPECT_EQ(game.GrabDY, -40);
  MouseTo(63, 291);
  Frame();
  EXPECT_EQ(CarveNeedle->X, 10);
  EXPECT_EQ(CarveNeedle->Y, 251);
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kOnPath);
  EXPECT_EQ(GameCursor()->Kind, 5);  // over the grab square
  Scene().MiniGameMouseUp(MouseButton::mbLeft, 0, 63, 291);
  MouseTo(70, 300);
  Frame();
  EXPECT_EQ(CarveNeedle->X, 10);
  EXPECT_EQ(GameCursor()->Kind, 0);
}

TEST_F(CarveBeeTest, CheckpointsInAnyOrderWinAndArmTheEnd) {
  Tny_CarveBee& game = Start();
  // A checkpoint's top left corner already counts as inside it. The last of the six brings
  // success, and the draw after it marks the game finished, from where about 3 seconds run until
  // it leaves.
  for (std::size_t i : {5u, 2u, 0u, 4u, 1u, 3u}) {
    const PixelRect& r = Tny_CarveBee::Checkpoints()[i].rect;
    NeedleAt(game, r.left, r.top);
    game.Draw();
  }
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kSucceeded);
  EXPECT_EQ(game.FinalResult().needleLetter, 'X');
  EXPECT_TRUE(game.Finished);
  Frame(2990);
  ASSERT_NE(RunningMiniGame(), nullptr);
  Frame(40);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(CarveBeeTest, AFaultCostsALifeAndRestartsAtTheHighestCheckpoint) {
  Tny_CarveBee& game = Start();
  const auto& cp = Tny_CarveBee::Checkpoints();
  // Checkpoint 1 is reached before 0, so a restart at 1 shows that the highest index counts and
  // not the latest visit.
  NeedleAt(game, cp[1].rect.left, cp[1].rect.top);
  NeedleAt(game, cp[0].rect.left, cp[0].rect.top);
  NeedleAt(game, 300, 20);  // off the path
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kOffPath);
  for (int f = 0; f < 51; ++f) game.Draw();
  EXPECT_EQ(game.Lives, 5);
  game.Draw();  // the 52nd frame of the first fault
  EXPECT_EQ(game.Lives, 4);
  EXPECT_EQ(CarveNeedle->X, cp[1].restartX);
  EXPECT_EQ(CarveNeedle->Y, cp[1].restartY);
  // One life left: the next fault fails at once.
  game.Lives = 1;
  // With the last life at stake there is no wait of 52 frames: a single draw takes it and fails
  // the game.
  NeedleAt(game, 300, 20);
  game.Draw();
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kFailed);
  EXPECT_EQ(game.Lives, 0);
  EXPECT_TRUE(game.Finished);
  EXPECT_NE(game.FinalResult().needleLetter, 'X');
}

TEST_F(CarveBeeTest, AStabReadsAsOffThePathUntilTheRestart) {
  using namespace xv::literals;
  Tny_CarveBee& game = Start();
  game.Draw();
  // The box is set after the draw and surrounds the needle's starting point, so the next tick
  // finds the needle inside it.
  game.BeeBoxes[1] = {-5, 245, 5, 255};
  NeedleAt(game, 0, 250);
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kStabbed);
  EXPECT_EQ(game.HitText, std::string("刺到蜜蜂"_gbk));
  NeedleAt(game, 0, 250);
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kOffPath);  // on the path, but stabbed
  EXPECT_TRUE(game.Hit);
}

TEST_F(CarveBeeTest, TimeUpFailsAndTheCreatureGameReusesTheRunningOne) {
  Tny_CarveBee& game = Start(9);
  // Starting game 19 while game 9 is running keeps the same object and only switches it to
  // InsectMode, so the reference taken before stays good.
  Scene().StartMiniGame(19);
  EXPECT_EQ(RunningMiniGame(), &game);
  EXPECT_TRUE(game.InsectMode);
  // The time limit is five minutes, 300000 ms. The tick sets the time-up state, and the draw after
  // it marks the game finished.
  FrameClock += 300001;
  game.Tick();
  EXPECT_EQ(game.SecondsLeft, 0u);
  EXPECT_EQ(game.TattooState, Tny_CarveBee::kTimeUp);
  game.Draw();
  EXPECT_TRUE(game.Finished);
  EXPECT_NE(game.FinalResult().needleLetter, 'X');
}

TEST_F(CarveBeeTest, EachAcupointNameWrapsAt14PerByteSoItsTwoLargeGlyphsShareALine) {
  using namespace xv::literals;
  const std::array<std::string_view, 6> names{"委中"_gbk, "列缺"_gbk, "合谷"_gbk, "箕门"_gbk, "冲门"_gbk, "血海"_gbk};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(AcupointNames[static_cast<int>(i)], names[i]);
    // A name of two Chinese characters is 4 bytes in GBK, so the width is 4 x 14 = 56, and the two
    // glyphs need only 48 of it.
    EXPECT_EQ(Tny_CarveBee::AcupointWrap(names[i]), 56);  // two 24-wide large glyphs fit in it
  }
}

TEST_F(CarveBeeTest, TheHiddenKeyRaisesLivesTo15OnlyBehindTheSwitch) {
  Tny_CarveBee& game = Start();
  const platform::ShiftState all = platform::ssShift | platform::ssAlt | platform::ssCtrl;
  std::uint16_t insert = 45;
  // Without the host's permission the key combination does nothing, and the five starting lives
  // stay.
  Scene().MiniGameKeyDown(insert, all);
  EXPECT_EQ(game.Lives, 5);
  MiniGameHostPortSet().needleCounterKeyAllowed = [] { return true; };
  for (int i = 0; i < 12; ++i) {
    // The variable is set again for each press, so a handler that changes the key it was given
    // cannot spoil the next one. Twelve presses are enough to run into the limit of 15.
    insert = 45;
    Scene().MiniGameKeyDown(insert, all);
  }
  EXPECT_EQ(game.Lives, 15);
}

}  // namespace
}  // namespace xv::test
