// The puzzle and duel games end to end. In the duel-games scene the woodcutter's talk is answered
// with the event message's kind 3 and its event game (169/100, 169/180 with 5 + 0 = 1 mod 4):
// the drinking contest 62 starts, held-and-released presses fill the player's gauge first and
// the win (0x31 0x7C, the three event values, 0x00) reaches the server; the second talk is
// granted the kind 18 effect with the parameter 20, and held arrow keys play the falling-ball duel
// to its verdict. The presses are planned by playing the same games in this process on the same
// frames and the same fixed generator as a scripted client's, so each release comes when the cup
// is fullest and the duel's verdict falls on a known frame. In the duel-spot scene the talk is
// granted spot the difference (kind 18, parameter 32), won by clicks on the differences of all
// five puzzles, found where the generator placed them. In the duel-puzzles scene the talks are
// granted the acupoint lights (won by clicks on the lit acupoints in their order), the healing game
// (lost by the needle on every patient) and the needle tattoo (its needle grabbed and dragged).
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "features/minigames/drink_wine.h"
#include "features/minigames/find_error.h"
#include "features/minigames/heal_patients.h"
#include "features/minigames/hit_light.h"
#include "features/minigames/magic_ball.h"
#include "fixture_writers/diff_points_file.h"
#include "support/resources/game_archives.h"
#include "test_server/scene_duel_games.h"
#include "tools/play_session.h"
#include "tools/scripted_generator.h"
#include "ui/game_clock.h"
#include "world/scene/mini_game_host.h"

namespace xv {
namespace {

constexpr int kDuelNpcX = 660, kDuelNpcY = 236;  // the woodcutter's name line
constexpr int kDuelTalk = 600;
constexpr std::uint32_t kDuelPlanClock = 1000000;
constexpr std::int32_t kDuelFrameMs = 20;
constexpr int kDrinkPressX = 420, kDrinkPressY = 300;
constexpr std::int32_t kBestDrinkTop = 5;
// The contest shows its result this long before it ends itself.
constexpr std::uint32_t kDuelEndShownMs = 3000;

std::string DuelInGame(int frames) { return "kind3+" + std::to_string(frames); }

struct DrinkPlan {
  std::string script;
  int endFrame = 0;  // the frame whose tick ends the game
  bool playerFull = false;
};

// Each press held until the last pouring step below the brim and let go at once: a quarter of 48
// pixels (past the brim, the spill frames run on from one cup to the next and soon cost wine).
DrinkPlan PlanDrinks() {
  DrinkPlan plan;
  std::ostringstream s;
  FrameClock = kDuelPlanClock;
  TVex_DrinkWine game(kDrinkEventGame);
  game.Tick();
  game.Draw();
  std::uint32_t over = 0;
  for (int frame = 1; frame < 6000; ++frame) {
    const std::uint32_t before = FrameClock;
    if (game.State == 1 && !game.MouseHeld && !game.PlayerDrinking && !game.MouseReleased) {
      game.MouseDown(platform::MouseButton::mbLeft, 0, kDrinkPressX, kDrinkPressY);
      s << DuelInGame(frame) << " move " << kDrinkPressX << ' ' << kDrinkPressY << '\n'
        << DuelInGame(frame) << " down " << kDrinkPressX << ' ' << kDrinkPressY << '\n';
    } else if (game.State == 1 && game.MouseHeld && game.PlayerCup.top <= kBestDrinkTop) {
      game.MouseUp(platform::MouseButton::mbLeft, 0, kDrinkPressX, kDrinkPressY);
      s << DuelInGame(frame) << " up " << kDrinkPressX << ' ' << kDrinkPressY << '\n';
    }
    FrameClock = before + kDuelFrameMs;
    if (game.State == 2 && over == 0) over = game.StateTime;
    if (over != 0 && FrameClock - over > kDuelEndShownMs) {
      plan.endFrame = frame;
      break;
    }
    game.Tick();
    game.Draw();
  }
  plan.playerFull = game.PlayerGauge.top <= TVex_DrinkWine::kGaugeFull && game.NpcGauge.top > TVex_DrinkWine::kGaugeFull;
  plan.script = s.str();
  return plan;
}


// The falling-ball duel as a player holding the arrow keys plays it: each ball held left to the
// first column, then held down until it lands, the keyboard repeating a held key every other frame.
// The computer's balls fall at their own pace, so the player's column tops out first: the verdict
// is the player's loss. Lines are timed from the contest's start, the duel built on `startFrame`.
struct BallPlan {
  std::string script;
  int verdictFrame = 0;  // the frame whose tick tops a board out
  std::uint8_t outcome = 255;
};

BallPlan PlanBallDuel(int startFrame) {
  constexpr std::uint16_t kNoKey = 0, kLeft = 37, kDown = 40;
  constexpr int kRepeatFrames = 2;
  BallPlan plan;
  std::ostringstream s;
  FrameClock = kDuelPlanClock;
  Tny_MagicBall game(0);
  game.ComputerPlays = true;
  game.Tick();
  game.Draw();
  std::uint16_t held = kNoKey;
  int pressed = 0;
  for (int frame = 1; frame < 20000; ++frame) {
    const std::uint32_t before = FrameClock;
    const int at = startFrame + frame;
    std::uint16_t wanted = kNoKey;
    if (game.GameState == 4 && game.SideState[0] == 1) {
      if (game.FallCol[0] > 0 && !game.MoveBlocked(0, game.FallCol[0] - 1)) wanted = kLeft;
      else if (game.FallOffset[0] < game.FallLimit) wanted = kDown;
    }
    if (wanted != held && held != kNoKey) s << DuelInGame(at) << " keyup " << held << '\n';
    if (wanted != kNoKey && (wanted != held || frame - pressed >= kRepeatFrames)) {
      s << DuelInGame(at) << " keydown " << wanted << '\n';
      std::uint16_t key = wanted;
      game.KeyDown(key, platform::ShiftState{});
      pressed = frame;
    }
    held = wanted;
    FrameClock = before + kDuelFrameMs;
    game.Tick();
    game.Draw();
    if (game.GameState == 5) {
      plan.verdictFrame = at;
      plan.outcome = game.Outcome;
      break;
    }
  }
  plan.script = s.str();
  return plan;
}

TEST(EndToEnd, TheEventDrinkingContestIsWonByHeldPressesThenHeldArrowKeysPlayTheFallingBallDuelToItsVerdict) {
  DrinkPlan drinks;
  BallPlan ball;
  // The duel comes two frames after the talk's click: the effect's answer is read on the next one.
  constexpr int kDuelAfterClick = 2;
  // The verdict shows 30 frames before the duel ends itself.
  constexpr int kVerdictShown = 15, kDuelOver = 60;
  {
    ScriptedGenerator generator;
    drinks = PlanDrinks();
    ball = PlanBallDuel(drinks.endFrame + 55 + kDuelAfterClick);
  }
  ASSERT_TRUE(drinks.playerFull);
  ASSERT_GT(drinks.endFrame, 0);
  ASSERT_GT(ball.verdictFrame, 0);
  ASSERT_EQ(ball.outcome, 0) << "the player's board tops out";
  const int secondTalk = drinks.endFrame + 50;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "duel-games"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kDuelTalk, kDuelNpcX, kDuelNpcY);
  s << drinks.script;
  s << DuelInGame(secondTalk) << " move " << kDuelNpcX << ' ' << kDuelNpcY << '\n'
    << DuelInGame(secondTalk + 5) << " click " << kDuelNpcX << ' ' << kDuelNpcY << '\n';
  // The duel counts its frames from the contest's start as well.
  s << ball.script;
  const int boardsFrame = secondTalk + 80, verdictFrame = ball.verdictFrame + kVerdictShown;
  const auto contest = session.Work() / "contest.txt";
  const auto duel = session.Work() / "duel.txt";
  const auto verdict = session.Work() / "verdict.txt";
  const auto after = session.Work() / "after.txt";
  const auto boards = session.Work() / "boards.ppm";
  const auto verdictPicture = session.Work() / "verdict.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kDuelTalk + ball.verdictFrame + kDuelOver + 20,
                              DuelInGame(boardsFrame) + ":" + boards.string() + "," + DuelInGame(verdictFrame) + ":" +
                                  verdictPicture.string(),
                              DuelInGame(5) + ":" + contest.string() + "," + DuelInGame(boardsFrame) + ":" + duel.string() +
                                  "," + DuelInGame(verdictFrame) + ":" + verdict.string() + "," +
                                  DuelInGame(ball.verdictFrame + kDuelOver) + ":" + after.string()),
            0)
      << session.ClientErrors();
  const std::string atStart = ReadAll(contest);
  EXPECT_NE(atStart.find("mini-game 62\n"), std::string::npos) << atStart;
  const std::string report = session.Report();
  EXPECT_NE(report.find("duel games: the talk starts the event's drinking contest"), std::string::npos) << report;
  // 0x31 0x7C, the three event values low byte first, 0x00 for the win.
  EXPECT_NE(report.find("message 49/124 (event game result) values 4660 5 0 lost 0"), std::string::npos) << report;
  const std::size_t granted = report.find("duel games: the talk is granted the falling-ball duel");
  ASSERT_NE(granted, std::string::npos) << report;
  // The duel's start notice (0x8A 0x0F); its end (0x24 5 1) reaches the server once the verdict
  // has shown: a practice game sends no end notice.
  const std::size_t started = report.find("message 138 0F", granted);
  ASSERT_NE(started, std::string::npos) << report;
  EXPECT_NE(report.find("SCENE LOADED 1 value 1", started), std::string::npos) << report;
  const std::string inDuel = ReadAll(duel);
  EXPECT_NE(inDuel.find("mini-game 20\n"), std::string::npos) << inDuel;
  EXPECT_NE(ReadAll(verdict).find("mini-game 20\n"), std::string::npos) << ReadAll(verdict);
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(ComparePicture(boards, "duel_boards.ppm"), "");
  EXPECT_EQ(ComparePicture(verdictPicture, "duel_verdict.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Spot the difference as the client builds it from the sample's points on the same generator: a
// click starts the clock, then each patch of the right copy is clicked in its middle, puzzle after
// puzzle (the next one is drawn on the tick of the last find). Lines are timed from the game's
// start; `found` is the frame of the first puzzle's second find (of three), `won` that of the last.
struct SpotPlan {
  std::string script;
  int found = 0, won = 0;
};

SpotPlan PlanSpotTheDifference() {
  constexpr int kStartClick = 10, kClickStep = 3;
  constexpr int kScreenX = kGameAreaLeft + test::kFindPatchSide / 2, kScreenY = kGameAreaTop + test::kFindPatchSide / 2;
  ScriptedGenerator generator;
  TEbaro_FindError game(ParseDiffPoints(fixture::DiffPointsFile(fixture::SampleDiffPoints())));
  game.Tick();
  SpotPlan plan;
  std::ostringstream s;
  int frame = kStartClick;
  s << "kind3+" << frame << " click 400 300\n";
  for (int puzzle = 0; puzzle < 5; ++puzzle) {
    for (std::size_t slot = 0; slot < game.Differences.size(); ++slot) {
      frame += kClickStep;
      const DiffPoint p = game.PatchPoint(slot);
      s << "kind3+" << frame << " click " << p.X + kScreenX << ' ' << p.Y + kScreenY << '\n';
      if (puzzle == 0 && slot == 1) plan.found = frame;
    }
    // As the last find of the puzzle leaves it.
    --game.Level;
    game.Tick();
  }
  plan.won = frame;
  plan.script = s.str();
  return plan;
}

TEST(EndToEnd, SpotTheDifferenceIsWonByClicksOnEveryDifferenceOfItsFivePuzzles) {
  const SpotPlan spot = PlanSpotTheDifference();
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::duel_games_scene::kSpotName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kDuelTalk, kDuelNpcX, kDuelNpcY);
  s << spot.script;
  // A find shows on the next frame (the puzzle's last one starts the next puzzle there); the win
  // shows three seconds before the game ends itself.
  constexpr int kShown = 1, kOver = 200;
  const auto found = session.Work() / "found.ppm";
  const auto won = session.Work() / "won.txt", after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kDuelTalk + spot.won + kOver + 20,
                              "kind3+" + std::to_string(spot.found + kShown) + ":" + found.string(),
                              "kind3+" + std::to_string(spot.won + kShown) + ":" + won.string() + ",kind3+" +
                                  std::to_string(spot.won + kOver) + ":" + after.string()),
            0)
      << session.ClientErrors();
  const std::string atWin = ReadAll(won);
  EXPECT_NE(atWin.find("mini-game 32\n"), std::string::npos) << atWin;
  EXPECT_NE(atWin.find("\noutcome 1\n"), std::string::npos) << "the puzzles won\n" << atWin;
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  const std::string report = session.Report();
  const std::size_t granted = report.find("duel games: the talk is granted spot the difference");
  ASSERT_NE(granted, std::string::npos) << report;
  const std::size_t started = report.find("message 138 0F", granted);
  ASSERT_NE(started, std::string::npos) << report;
  EXPECT_NE(report.find("SCENE LOADED 1 value 1", started), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(found, "spot_found.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The acupoint lights of game 46 (stages of 3, 5 and 7) as the client plays them on the same
// generator: each lit acupoint clicked in its order once the stage takes clicks, three frames
// apart. Lines are timed from the game's start; `complete` is the frame of the last stage's end.
struct AcupointPlan {
  std::string script;
  int complete = 0;
};

AcupointPlan PlanAcupoints() {
  constexpr int kClickStep = 3, kInside = 5;
  ScriptedGenerator generator;
  FrameClock = kDuelPlanClock;
  THitLight game(0, 1);
  game.Tick();
  game.Draw();
  AcupointPlan plan;
  std::ostringstream s;
  int clicked = -kClickStep;
  for (int frame = 1; frame < 6000 && !game.Failed; ++frame) {
    const std::uint32_t before = FrameClock;
    if (game.InputOn && !game.StageDone && !game.Complete && game.NextIndex < game.Sequence.size() &&
        frame - clicked >= kClickStep) {
      const auto [x, y] = THitLight::Acupoints()[static_cast<std::size_t>(game.Sequence[game.NextIndex])];
      const int sx = x + kGameAreaLeft + kInside, sy = y + kGameAreaTop + kInside;
      s << "kind3+" << frame << " click " << sx << ' ' << sy << '\n';
      game.MouseDown(platform::MouseButton::mbLeft, 0, sx, sy);
      clicked = frame;
    }
    FrameClock = before + kDuelFrameMs;
    game.Tick();
    game.Draw();
    if (game.Complete) {
      plan.complete = frame;
      break;
    }
  }
  plan.script = s.str();
  return plan;
}

TEST(EndToEnd, TheDuelPuzzlesTalksPlayTheAcupointLightsTheHealingGameAndTheNeedleTattooByMouse) {
  const AcupointPlan lights = PlanAcupoints();
  ASSERT_GT(lights.complete, 0);
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::duel_games_scene::kPuzzlesName)}), "");
  // The lights end 4 s after the last stage; the healing game 3 s after its last patient dies.
  const int healing = lights.complete + 260, needle = healing + 260;
  // The healing game's patients (game-area lanes and beds), the needle's grab point at its start.
  const int heal = healing + 7, grabX = 55, grabY = 291;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kDuelTalk, kDuelNpcX, kDuelNpcY);
  s << lights.script;
  s << DuelInGame(healing) << " move " << kDuelNpcX << ' ' << kDuelNpcY << '\n'
    << DuelInGame(healing + 5) << " click " << kDuelNpcX << ' ' << kDuelNpcY << '\n'
    << DuelInGame(heal + 5) << " rclick 400 200\n";
  for (std::size_t bed = 0; bed < TVex_Hos::Beds().size(); ++bed) {
    const auto [x, y] = TVex_Hos::Beds()[bed];
    s << DuelInGame(heal + 10 + 3 * static_cast<int>(bed)) << " click " << x + kGameAreaLeft << ' ' << y + 40 << '\n';
  }
  s << DuelInGame(needle) << " move " << kDuelNpcX << ' ' << kDuelNpcY << '\n'
    << DuelInGame(needle + 5) << " click " << kDuelNpcX << ' ' << kDuelNpcY << '\n'
    << DuelInGame(needle + 20) << " move " << grabX << ' ' << grabY << '\n'
    << DuelInGame(needle + 22) << " down " << grabX << ' ' << grabY << '\n'
    << DuelInGame(needle + 25) << " move " << grabX + 20 << ' ' << grabY << '\n'
    << DuelInGame(needle + 30) << " up " << grabX + 20 << ' ' << grabY << '\n';
  const auto lit = session.Work() / "lit.txt", healed = session.Work() / "healed.txt";
  const auto dragged = session.Work() / "dragged.txt", released = session.Work() / "released.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kDuelTalk + needle + 60, {},
                              DuelInGame(lights.complete + 5) + ":" + lit.string() + "," + DuelInGame(heal + 25) + ":" +
                                  healed.string() + "," + DuelInGame(needle + 27) + ":" + dragged.string() + "," +
                                  DuelInGame(needle + 32) + ":" + released.string()),
            0)
      << session.ClientErrors();
  const std::string atEnd = ReadAll(lit);
  EXPECT_NE(atEnd.find("mini-game 46\n"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("\nacupoints stage 7 hit 7 complete 1\noutcome 7\n"), std::string::npos) << atEnd;
  const std::string afterStabs = ReadAll(healed);
  EXPECT_NE(afterStabs.find("mini-game 16\n"), std::string::npos) << afterStabs;
  EXPECT_NE(afterStabs.find("\nhealing tool 0 alive 0\noutcome 0\n"), std::string::npos) << afterStabs;
  EXPECT_NE(ReadAll(dragged).find("mini-game 9\n"), std::string::npos) << ReadAll(dragged);
  EXPECT_NE(ReadAll(dragged).find("\nneedle at 20 250 dragging 1 lives 5\n"), std::string::npos) << ReadAll(dragged);
  EXPECT_NE(ReadAll(released).find("dragging 0"), std::string::npos) << ReadAll(released);
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"duel games: the talk is granted the acupoint lights", "SCENE LOADED 1 value 1",
                           "duel games: the talk is granted the healing game", "SCENE LOADED 1 value 1",
                           "duel games: the talk is granted the needle tattoo"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << "\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
