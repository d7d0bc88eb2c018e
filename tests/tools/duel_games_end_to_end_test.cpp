// The puzzle and duel games end to end. In the duel-games scene the woodcutter's talk is answered
// with the event message's kind 3 and its event game (169/100, 169/180 with 5 + 0 = 1 mod 4):
// the drinking contest 62 starts, held-and-released presses fill the player's gauge first and
// the win (0x31 0x7C, the three event values, 0x00) reaches the server; the second talk is
// granted the kind 18 effect with the parameter 20 and the arrow keys steer the falling ball.
// The presses are planned by playing the same contest in this process on the same frames and
// the same fixed generator as a scripted client's, so each release comes when the cup is fullest.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "features/minigames/drink_wine.h"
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

TEST(EndToEnd, TheEventDrinkingContestIsWonByHeldPressesThenTheTalkStartsTheFallingBallDuel) {
  DrinkPlan drinks;
  {
    ScriptedGenerator generator;
    drinks = PlanDrinks();
  }
  ASSERT_TRUE(drinks.playerFull);
  ASSERT_GT(drinks.endFrame, 0);
  const int secondTalk = drinks.endFrame + 50;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "duel-games"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kDuelTalk, kDuelNpcX, kDuelNpcY);
  s << drinks.script;
  s << DuelInGame(secondTalk) << " move " << kDuelNpcX << ' ' << kDuelNpcY << '\n'
    << DuelInGame(secondTalk + 5) << " click " << kDuelNpcX << ' ' << kDuelNpcY << '\n';
  // The duel counts its frames from the contest's start as well: two steps left, one push down.
  const int ball = secondTalk + 60;
  s << DuelInGame(ball) << " key 37\n" << DuelInGame(ball + 2) << " key 37\n" << DuelInGame(ball + 4) << " key 40\n";
  const auto contest = session.Work() / "contest.txt";
  const auto duel = session.Work() / "duel.txt";
  const auto boards = session.Work() / "boards.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kDuelTalk + ball + 200, DuelInGame(ball + 20) + ":" + boards.string(),
                              DuelInGame(5) + ":" + contest.string() + "," + DuelInGame(ball + 20) + ":" + duel.string()),
            0)
      << session.ClientErrors();
  const std::string atStart = ReadAll(contest);
  EXPECT_NE(atStart.find("mini-game 62\n"), std::string::npos) << atStart;
  const std::string report = session.Report();
  EXPECT_NE(report.find("duel games: the talk starts the event's drinking contest"), std::string::npos) << report;
  // 0x31 0x7C, the three event values low byte first, 0x00 for the win.
  EXPECT_NE(report.find("message 49 7C341205000000" "00"), std::string::npos) << report;
  EXPECT_NE(report.find("duel games: the talk is granted the falling-ball duel"), std::string::npos) << report;
  const std::string inDuel = ReadAll(duel);
  EXPECT_NE(inDuel.find("mini-game 20\n"), std::string::npos) << inDuel;
  EXPECT_EQ(ComparePicture(boards, "duel_boards.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
