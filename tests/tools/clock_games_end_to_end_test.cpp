// The clock games end to end: in the clock-games scene the woodcutter's talk is granted the kind
// 18 effect with the parameter 60; the catching game 60 is played by a press on the ground band
// and the arrow keys until its misses end it, and its count reaches the server (0x98 163). In
// the clock-toad scene the fire toad's field is pictured after the man's first steps. In the
// clock-catch scene three talks start the catching game's variants 47, 48 and 52 in turn, each
// played by presses and arrow keys to its end. The steps are planned by playing the same games
// in this process on the same frames and the same fixed generator as the scripted client's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "features/minigames/catch_man.h"
#include "platform/clock.h"
#include "test_server/scene_clock_games.h"
#include "tools/play_session.h"
#include "tools/scripted_generator.h"
#include "ui/game_clock.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/weather_manager.h"

namespace xv {
namespace {

TEST(ClockGamesEndToEnd, TheGrantedFireToadWalksByTheArrowKeys) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::clock_games_scene::kToadName)}), "");
  constexpr int kNpcX = 660, kNpcY = 236;
  constexpr int kTalk = 600, kPicture = kTalk + 60, kRun = kPicture + 20;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kNpcX, kNpcY);
  s << kTalk + 30 << " key 38\n";  // walking up the free ground of column 8
  const auto picture = session.Work() / "toad.ppm";
  const auto scene = session.Work() / "toad.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPicture) + ":" + picture.string(),
                              std::to_string(kPicture) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(scene).find("mini-game 15\n"), std::string::npos) << ReadAll(scene);
  EXPECT_NE(session.Report().find("clock games: the talk is granted the fire toad"), std::string::npos) << session.Report();
  EXPECT_EQ(ComparePicture(picture, "fire_toad_field.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The catching variants as a scripted client plays them on the same frames and the same fixed
// generator. The catcher (40 x 60) and the things (30 x 30) are the sample's pictures. A game
// after the first starts some frames after its talk, however busy the machine: its steps are
// planned from a start taken `kStartSlack` frames after the click, and a plan is taken only when
// it comes out the same with the steps up to that many frames late in the game.
namespace clock_catch {

constexpr int kStartSlack = 60, kSlackStep = 10;
constexpr std::uint32_t kPlanClock = 1000000, kFrameMs = 20;
constexpr int kGroundY = 420, kLeftKey = 37, kRightKey = 39, kKeysToAnEnd = 8;

struct CatchOutcome {
  int endFrame = 0;  // the frame whose drawing ended the game
  int dropped = 0, caught = 0, misses = 0;
  bool operator==(const CatchOutcome&) const = default;
};

// By the game's frame: a press on the ground band at x (x > 0) or the arrow key -x.
using CatchSteps = std::multimap<int, int>;

std::mt19937& Engine() {
  static std::mt19937 engine(1u);
  return engine;
}

// Plays `game` from the engine's state with `steps` each `late` frames later; `firstCatch` is the
// frame of the first catch (0 when none).
CatchOutcome PlayCatch(int game, const CatchSteps& steps, int late, int& firstCatch) {
  const std::uint8_t variant = game == 47 ? 1 : game == 48 ? 2 : game == 52 ? 3 : 4;
  FrameClock = kPlanClock;
  TLF_CatchManHandle play(variant);
  play.CatcherW = 40;
  play.CatcherH = 60;
  play.PersonW = play.PersonH = 30;
  play.TargetX = play.CatcherW + 300;
  firstCatch = 0;
  play.Draw();
  CatchOutcome out;
  for (int frame = 1; frame < 3000 && !play.Ended; ++frame) {
    const auto [from, to] = steps.equal_range(frame - late);
    for (auto it = from; it != to; ++it) {
      std::uint16_t key = static_cast<std::uint16_t>(-it->second);
      if (it->second < 0) play.KeyDown(key, {});
      else play.MouseDown(platform::MouseButton::mbLeft, {}, it->second, kGroundY);
    }
    FrameClock += kFrameMs;
    play.Draw();
    if (firstCatch == 0 && play.Caught > 0) firstCatch = frame;
    out.endFrame = frame;
  }
  out.dropped = play.Spawned;
  out.caught = play.Caught;
  out.misses = play.Misses;
  FreeWeatherManager();
  return out;
}

struct CatchPlan {
  CatchSteps steps;
  CatchOutcome outcome;
  int latestEnd = 0;  // the last frame the game may end on, from the planned start
  bool found = false;
  int caughtAt = 0;  // the frame of the first catch, on time
};

// Tries `steps` at every lateness up to `slack`; the plan when all come out alike with `caught`.
CatchPlan TryCatchSteps(int game, const CatchSteps& steps, int slack, int caught, const std::mt19937& before) {
  CatchPlan plan{steps, {}, 0, true};
  for (int late = slack; late >= 0; late -= kSlackStep) {
    Engine() = before;
    int caughtAt = 0;
    const CatchOutcome outcome = PlayCatch(game, steps, late, caughtAt);
    if (late == slack) plan.outcome = outcome;
    plan.found = plan.found && outcome == plan.outcome && outcome.caught == caught;
    plan.latestEnd = std::max(plan.latestEnd, outcome.endFrame - late);
  }
  return plan;
}

// `catchFirst`: a press under the first thing's drop point and, once it is caught, the arrow keys
// to one end of the ground, where nothing falls; otherwise the arrow keys alone. The engine is
// left as the game leaves it.
CatchPlan PlanCatch(int game, bool catchFirst, int slack) {
  const std::mt19937 before = Engine();
  int caughtAt = 0;
  CatchSteps press;
  if (catchFirst) {
    std::mt19937 peek = before;
    const int kind = static_cast<int>(std::uniform_int_distribution<std::uint32_t>(0, 4)(peek)) + 1;
    press.emplace(1, 100 * kind + 15);
    PlayCatch(game, press, 0, caughtAt);
    if (caughtAt == 0) return {};
  }
  for (const int key : {kRightKey, kLeftKey})
    for (int wait = 1; wait <= 121; wait += 10) {
      CatchSteps steps = press;
      for (int k = 0; k < kKeysToAnEnd; ++k) steps.emplace(caughtAt + wait + k, -key);
      CatchPlan plan = TryCatchSteps(game, steps, slack, catchFirst ? 1 : 0, before);
      plan.caughtAt = caughtAt;
      if (plan.found) return plan;  // the engine as the last try, on time, left it
    }
  return {};
}

// The planning's frame clock and wall clock step together, as a scripted client's do, and its
// generator starts as the client's.
struct CatchPlanning {
  CatchPlanning() {
    // The games' stopwatches read the wall clock.
    platform::SetWallClockFromElapsedForTests([] { return std::uint64_t{FrameClock - kPlanClock}; });
    Engine() = std::mt19937(1u);
    SetMiniGameRandomSource([](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(Engine()); });
  }
  ~CatchPlanning() { platform::ResetClocksForTests(); }
  CatchPlanning(const CatchPlanning&) = delete;
  CatchPlanning& operator=(const CatchPlanning&) = delete;
  ScriptedGenerator generator;
};

// The steps of a plan as script lines from `start` frames after the first game's start.
void WriteCatchSteps(std::ostream& s, const CatchSteps& steps, int start) {
  for (const auto& [frame, x] : steps) {
    const std::string at = "kind3+" + std::to_string(start + frame);
    if (x < 0)
      s << at << " key " << -x << '\n';
    else
      s << at << " move " << x << ' ' << kGroundY << '\n'
        << at << " down " << x << ' ' << kGroundY << '\n'
        << "kind3+" << start + frame + 3 << " up " << x << ' ' << kGroundY << '\n';
  }
}

}  // namespace clock_catch

// Game 60 from the woodcutter's first talk: a press under the first thing catches it, the arrow
// keys then take the catcher away, and the misses end the game; "共接到" and the count are shown
// and the count reaches the server (0x98 163).
TEST(ClockGamesEndToEnd, TheGrantedCatchingGameIsPlayedByKeysAndPressesAndReportsItsCount) {
  using namespace clock_catch;
  CatchPlan plan;
  {
    CatchPlanning planning;
    plan = PlanCatch(60, true, 0);
  }
  ASSERT_TRUE(plan.found);
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::clock_games_scene::kName)}), "");
  constexpr int kNpcX = 660, kNpcY = 236;  // the woodcutter's name line
  constexpr int kTalk = 600;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kNpcX, kNpcY);
  WriteCatchSteps(s, plan.steps, 0);
  const auto scene = session.Work() / "playing.txt";
  const auto counted = session.Work() / "counted.ppm";
  const std::string shown = "kind3+" + std::to_string(plan.outcome.endFrame - 10);
  EXPECT_EQ(session.RunClient("sample", s.str(), kTalk + 300 + plan.outcome.endFrame, shown + ":" + counted.string(),
                              shown + ":" + scene.string()),
            0)
      << session.ClientErrors();
  const std::string playing = ReadAll(scene);
  EXPECT_NE(playing.find("mini-game 60\n"), std::string::npos) << playing;
  EXPECT_NE(playing.find("catch variant 4 dropped " + std::to_string(plan.outcome.dropped) + " caught 1 misses " +
                         std::to_string(plan.outcome.misses) + " finished\n"),
            std::string::npos)
      << playing;
  const std::string report = session.Report();
  const std::size_t at = report.find("clock games: the talk is granted the catching game 60");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152/163 (catch score)", at), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(counted, "catch_game60_counted.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(ClockGamesEndToEnd, TheCatchingVariantsArePlayedByPressesAndKeysToTheirEnds) {
  using namespace clock_catch;
  struct Turn {
    int game;
    bool catchFirst;
    CatchPlan plan;
    int start = 0;  // counted from the first game's start
  } turns[] = {{47, true, {}}, {48, true, {}}, {52, false, {}}};
  {
    CatchPlanning planning;
    int next = 0;
    for (Turn& t : turns) {
      t.start = next;
      t.plan = PlanCatch(t.game, t.catchFirst, t.start == 0 ? 0 : kStartSlack);
      next = t.start + t.plan.latestEnd + 50 + 5 + kStartSlack;
    }
  }
  for (const Turn& t : turns) ASSERT_TRUE(t.plan.found) << t.game;
  // Game 47 ends at its first miss, after one catch; 48 after a catch and three misses or more
  // (those already falling count on up to four); 52 after three misses.
  EXPECT_EQ(turns[0].plan.outcome.misses, 1);
  EXPECT_GE(turns[1].plan.outcome.misses, 3);
  EXPECT_GE(turns[2].plan.outcome.misses, 3);

  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::clock_games_scene::kCatchName)}), "");
  constexpr int kNpcX = 660, kNpcY = 236;  // the woodcutter's name line
  constexpr int kTalk = 600;
  const auto inGame = [](int frame) { return "kind3+" + std::to_string(frame); };
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kNpcX, kNpcY);
  std::string saves;
  std::vector<std::filesystem::path> reports;
  for (const Turn& t : turns) {
    if (t.start > 0) {
      const int talk = t.start - 5 - kStartSlack;
      s << inGame(talk) << " move " << kNpcX << ' ' << kNpcY << '\n' << inGame(talk + 5) << " click " << kNpcX << ' ' << kNpcY << '\n';
    }
    WriteCatchSteps(s, t.plan.steps, t.start);
    // Shown at the end, whenever the game started.
    reports.push_back(session.Work() / ("catch" + std::to_string(t.game) + ".txt"));
    saves += inGame(t.start + t.plan.outcome.endFrame - 10 - (t.start == 0 ? 0 : kStartSlack)) + ":" +
             reports.back().string() + ",";
  }
  const auto ended = session.Work() / "ended.txt";
  const auto counted = session.Work() / "counted.ppm";
  const int last = turns[2].start + turns[2].plan.latestEnd;
  saves += inGame(last + 20) + ":" + ended.string();
  const auto caught = session.Work() / "caught.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kTalk + 300 + last,
                              inGame(turns[0].plan.caughtAt + 4) + ":" + caught.string() + "," +
                                  inGame(turns[0].plan.outcome.endFrame - 10) + ":" + counted.string(),
                              saves),
            0)
      << session.ClientErrors();
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const std::string report = ReadAll(reports[i]);
    const CatchOutcome& o = turns[i].plan.outcome;
    EXPECT_NE(report.find("mini-game " + std::to_string(turns[i].game) + "\n"), std::string::npos) << report;
    const std::string shown = "catch variant " + std::to_string(i + 1) + " dropped " + std::to_string(o.dropped) + " caught " +
                              std::to_string(o.caught) + " misses " + std::to_string(o.misses) + " finished\n";
    EXPECT_NE(report.find(shown), std::string::npos) << shown << report;
  }
  EXPECT_EQ(ReadAll(ended).find("mini-game"), std::string::npos) << ReadAll(ended);
  // Only game 47 reports its count (0x98 163), before the second talk.
  const std::string log = session.Report();
  const std::size_t first = log.find("clock catch: the talk is granted the catching game 47");
  const std::size_t second = log.find("clock catch: the talk is granted the catching game 48");
  const std::size_t third = log.find("clock catch: the talk is granted the catching game 52");
  ASSERT_NE(first, std::string::npos) << log;
  ASSERT_NE(second, std::string::npos) << log;
  ASSERT_NE(third, std::string::npos) << log;
  const std::size_t count = log.find("message 152/163 (catch score)", first);
  EXPECT_LT(count, second) << log;
  EXPECT_EQ(log.find("message 152/163 (catch score)", count + 1), std::string::npos) << log;
  // Game 47's catch (the caught thing, "sbubble", over the catcher), then its end: "共接到1个" and
  // one missed, the catcher gone to one end.
  EXPECT_EQ(ComparePicture(caught, "catch_caught.ppm"), "");
  EXPECT_EQ(ComparePicture(counted, "catch_counted.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
