// The mover games end to end. In the mover-games scene the woodcutter's talk is answered with
// the event message's kind 3 and its event game (169/100, 169/180 with 5 + 2 = 3 mod 4): the
// bird game 64 starts, drags cage all fifteen birds and the win (0x31 0x7C, the three event
// values, 0x00) reaches the server; the second talk is granted the kind 18 effect with the
// parameter 26 and ten held-and-released cuts win the paper cutting. The drags are planned by
// playing the same games in this process on the same frames and the same fixed generator as a
// scripted client's, so they land on birds wherever the generator sends them.
// Then one run each for games 3, 4, 8 and 26 started by granted talks, pictured mid-play.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "features/minigames/grab_birds.h"
#include "features/minigames/ods_paper.h"
#include "tools/play_session.h"
#include "tools/scripted_generator.h"
#include "ui/game_clock.h"
#include "world/scene/mini_game_host.h"

namespace xv {
namespace {

constexpr int kMoverNpcX = 660, kMoverNpcY = 236;  // his name line
constexpr int kMoverTalk = 600;
constexpr std::uint32_t kPlanClock = 1000000;
constexpr std::int32_t kPlanFrameMs = 20;

std::string InGame(int frames) { return "kind3+" + std::to_string(frames); }

// The bird game's drags, planned on a copy played frame by frame as the client plays it: a game
// starts in frame 0 (its tick and drawing follow at once); the events of frame N are handled
// before that frame's clock is taken.
struct BirdPlan {
  std::string script;
  int endFrame = 0;  // the frame whose tick ends the game
  std::int32_t remaining = 0;
};

BirdPlan PlanBirdDrags() {
  BirdPlan plan;
  std::ostringstream s;
  FrameClock = kPlanClock;
  TBird game(15, 5, 64);
  std::int32_t mx = kMoverNpcX - 74, my = kMoverNpcY - 4;
  game.TickAt(mx, my);
  game.Draw();
  // The game ends itself when its result has shown 3000 ms; up to then each frame is played.
  enum class Step { Seek, Carry } step = Step::Seek;
  for (int frame = 1; frame < 4000; ++frame) {
    const std::uint32_t before = FrameClock;
    std::string events;
    if (step == Step::Seek && game.Remaining > 0 && game.Countdown >= 1 && game.Countdown <= 59) {
      for (std::int32_t i = 0; i < game.Visible; ++i) {
        const TBirdRec& b = game.Birds[static_cast<std::size_t>(i)];
        const std::int32_t x = b.X + 28, y = b.Y + 28;
        // Right of the message window, inside the area.
        if (b.Caught || b.Held || x < 240 || x > 600 || y < 20 || y > 440) continue;
        mx = x;
        my = y;
        FrameClock = before;
        game.MouseDown(platform::MouseButton::mbLeft, 0, x + 74, y + 4);
        s << InGame(frame) << " move " << x + 74 << ' ' << y + 4 << '\n' << InGame(frame) << " down " << x + 74 << ' ' << y + 4 << '\n';
        step = Step::Carry;
        break;
      }
    } else if (step == Step::Carry) {
      const auto& cage = TBird::Cages()[static_cast<std::size_t>(game.Cage - 1)];
      mx = cage.first + 55;
      my = cage.second + 58;
      FrameClock = before;
      game.MouseUp(platform::MouseButton::mbLeft, 0, mx + 74, my + 4);
      s << InGame(frame) << " move " << mx + 74 << ' ' << my + 4 << '\n' << InGame(frame) << " up " << mx + 74 << ' ' << my + 4 << '\n';
      step = Step::Seek;
    }
    FrameClock = before + kPlanFrameMs;
    if (game.Remaining == 0 && game.Countdown >= 0 && FrameClock - game.EndTime > 3000 && plan.endFrame == 0) {
      plan.endFrame = frame;
      break;
    }
    game.TickAt(mx, my);
    game.Draw();
  }
  plan.script = s.str();
  plan.remaining = game.Remaining;
  return plan;
}

// Ten cuts from frame `first` on (each a press held until the blade stands in the band and a
// release), planned on a copy of the paper game that has left its announcement.
std::string PlanPaperCuts(int first) {
  std::ostringstream s;
  FrameClock = kPlanClock;
  TOds_Paper game(1, 26);
  game.Countdown = 30;
  game.Started = true;
  game.CutLock = 1;
  int frame = first;
  for (int cut = 0; cut < 10 && game.SheetsLeft > 0; ++cut) {
    // Presses in turn at two points, so that no two of them make a double click.
    const int kPressX = cut % 2 == 0 ? 400 : 480, kPressY = cut % 2 == 0 ? 300 : 360;
    // The press restarts the blade's clock at its own frame; the blade moves from the next tick.
    FrameClock += kPlanFrameMs;
    game.MouseDown(platform::MouseButton::mbLeft, 0, kPressX, kPressY);
    game.Tick();
    s << frame << " move " << kPressX << ' ' << kPressY << '\n' << frame << " down " << kPressX << ' ' << kPressY << '\n';
    // Held on until the cut (the blade + 7) lies well inside the band.
    for (int held = 0; held < 200; ++held) {
      FrameClock += kPlanFrameMs;
      game.Tick();
      ++frame;
      const std::int32_t c = game.BladeY + 7;
      if (held >= 1 && c >= game.BandTop + 3 && c <= game.BandBottom - 3) break;
    }
    ++frame;
    game.MouseUp(platform::MouseButton::mbLeft, 0, kPressX, kPressY);
    s << frame << " up " << kPressX << ' ' << kPressY << '\n';
    FrameClock += kPlanFrameMs;
    game.Tick();
    frame += 30;
    FrameClock += 30 * kPlanFrameMs;
  }
  EXPECT_EQ(game.SheetsLeft, 0);
  return s.str();
}

TEST(EndToEnd, TheEventBirdGameIsCagedByDragsAndReportsItsWinThenTenCutsWinThePaper) {
  BirdPlan birds;
  std::string cuts;
  int secondTalk = 0;
  {
    ScriptedGenerator generator;
    birds = PlanBirdDrags();
    ASSERT_EQ(birds.remaining, 0);
    ASSERT_GT(birds.endFrame, 0);
    secondTalk = birds.endFrame + 50;
    // The paper game starts a few frames after the talk and announces itself for two seconds.
    cuts = PlanPaperCuts(secondTalk + 300);
  }
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "mover-games"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kMoverTalk, kMoverNpcX, kMoverNpcY);
  s << birds.script;
  s << InGame(secondTalk) << " move " << kMoverNpcX << ' ' << kMoverNpcY << '\n'
    << InGame(secondTalk + 5) << " click " << kMoverNpcX << ' ' << kMoverNpcY << '\n';
  // The cuts count from the bird game's start as well.
  std::istringstream lines(cuts);
  for (std::string frame, rest; lines >> frame && std::getline(lines, rest);) s << InGame(std::stoi(frame)) << rest << '\n';
  const auto started = session.Work() / "birds.txt";
  const auto caught = session.Work() / "caught.txt";
  const auto paper = session.Work() / "paper.txt";
  const int paperEnd = secondTalk + 300 + 600;
  EXPECT_EQ(session.RunClient("sample", s.str(), kMoverTalk + paperEnd + 400, {},
                              InGame(5) + ":" + started.string() + "," + InGame(birds.endFrame - 5) + ":" + caught.string() +
                                  "," + InGame(paperEnd - 200) + ":" + paper.string()),
            0)
      << session.ClientErrors();
  const std::string atStart = ReadAll(started);
  EXPECT_NE(atStart.find("mini-game 64\n"), std::string::npos) << atStart;
  EXPECT_NE(atStart.find("birds remaining 15 visible 5 countdown 63"), std::string::npos) << atStart;
  const std::string beforeEnd = ReadAll(caught);
  EXPECT_NE(beforeEnd.find("birds remaining 0 "), std::string::npos) << beforeEnd;
  const std::string report = session.Report();
  EXPECT_NE(report.find("mover games: the talk starts the event's bird game"), std::string::npos) << report;
  // 0x31 0x7C, the three event values low byte first, 0x00 for the win.
  EXPECT_NE(report.find("message 49/124 (event game result) values 4660 5 2 lost 0"), std::string::npos) << report;
  EXPECT_NE(report.find("mover games: the talk is granted the paper cutting"), std::string::npos) << report;
  const std::string cutting = ReadAll(paper);
  EXPECT_NE(cutting.find("paper sheets 0 "), std::string::npos) << cutting;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// Games 3, 4, 8 and 26 started by the talk's granted effect (kind 26 with 2 and 5, kind 18 with
// 9 and 26), pictured in play: three seconds in, the jumping game while its first trunk still
// carries the figure (left alone, it then runs toward the pointer and falls).
TEST(EndToEnd, TheGrantedTalksStartTheDodgingJumpingEagleAndPaperGames) {
  struct Row {
    std::string_view scene;
    int game;
    const char* golden;
    const char* line;  // the game's own report line
    int frame;
  };
  const Row rows[] = {{"mover-dodge", 3, "mover_dodge.ppm", "dodge countdown ", 150},
                      {"mover-jump", 4, "mover_jump.ppm", "jump countdown 59 life 37\n", 60},
                      {"mover-eagle", 8, "mover_eagle.ppm", "eagle stage 1 lives 10 ", 150},
                      {"mover-paper", 26, "mover_paper.ppm", "paper sheets 10 ", 150}};
  for (const Row& r : rows) {
    const int kMidPlay = r.frame;
    PlaySession session;
    ASSERT_EQ(session.Start({"--scenes", std::string(r.scene)}), "") << r.scene;
    std::ostringstream s;
    s << LoginSteps();
    Click(s, kMoverTalk, kMoverNpcX, kMoverNpcY);
    const auto picture = session.Work() / "mid.ppm";
    const auto scene = session.Work() / "mid.txt";
    EXPECT_EQ(session.RunClient("sample", s.str(), kMoverTalk + kMidPlay + 100, InGame(kMidPlay) + ":" + picture.string(),
                                InGame(kMidPlay) + ":" + scene.string()),
              0)
        << session.ClientErrors();
    const std::string mid = ReadAll(scene);
    EXPECT_NE(mid.find("mini-game " + std::to_string(r.game) + "\n"), std::string::npos) << r.scene << mid;
    EXPECT_NE(mid.find(r.line), std::string::npos) << r.scene << mid;
    EXPECT_EQ(ComparePicture(picture, r.golden), "") << r.scene;
    EXPECT_EQ(session.ErrorLogs(), "") << r.scene;
  }
}

}  // namespace
}  // namespace xv
