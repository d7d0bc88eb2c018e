// The pill timers' check while the own character is drawn: expiry, the training caves and the
// automatic use's switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "world/characters/role/qe_role.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// Times are fractions of a day, so one second is 1/86400. Near 46000 a double resolves well under
// a microsecond, and each timer here lies at least one second from its limit, so rounding cannot
// tip a result.
constexpr double kNow = 46000.0;  // a date-time in days
constexpr double kSecond = 1.0 / 86400.0;

// Builds a running timer with its limit in seconds; StartedAgo(1201, 1200) is one second past its
// end at kNow.
RolePillTimer StartedAgo(double seconds, std::uint32_t limit) { return {kNow - seconds * kSecond, limit, 1}; }

TEST(RolePillTimers, TimersEndWithTheirNoticesInsideAndOutsideTheCaves) {
  struct Case {
    const char* what;
    std::int32_t map;
    // Initialized in order: AntiEvil, Practice, InnerPractice, then the two automatic-use
    // switches, AutoPractice first.
    RolePillState pills;
    // Compared as a whole, so the order of the notices counts too.
    std::vector<std::string> notices;
    bool practiceRuns, innerRuns, antiEvilRuns;
    std::uint8_t autoPractice;
  };
  const RolePillTimer expired = StartedAgo(7300, 7200), running = StartedAgo(100, 7200);
  // The map numbers pin both ends of the cave range: 13000 and 13185 count as caves, 12999 and
  // 13186 do not. Outside, a pill past its limit gives only the expiry notice, and a switch that
  // is on is turned off with its own notice even when its pill is not running, as the inner pill
  // shows.
  const std::vector<Case> cases = {
      {"all running in a cave", 13000, {StartedAgo(10, 1200), running, running, 1, 0}, {}, true, true, true, 1},
      {"the last cave keeps them", 13185, {{}, running, {}, 1, 0}, {}, true, false, false, 1},
      {"anger pill over", 13000, {StartedAgo(1201, 1200), {}, {}, 0, 0}, {std::string("「煞气不减丹」药效已过"_gbk)},
       false, false, false, 0},
      {"training pills over in a cave", 13100, {{}, expired, expired, 0, 0},
       {std::string("「练功丹」药效已过"_gbk), std::string("「内力练功丹」药效已过"_gbk)}, false, false, false, 0},
      {"leaving the caves stops the automatic use and the running pill", 12999, {{}, running, {}, 1, 1},
       {std::string("停止,自动使用「练功丹」"_gbk), std::string("离开练功山洞，「练功丹」药效结束"_gbk),
        std::string("停止,自动使用「内力练功丹」"_gbk)},
       false, false, false, 0},
      {"an expired pill outside the caves is over, not left", 13186, {{}, expired, {}, 0, 0},
       {std::string("「练功丹」药效已过"_gbk)}, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqe_Role role;
    role.Pills = c.pills;
    const std::vector<Bytes> notices = role.CheckPillTimers(c.map, kNow);
    EXPECT_EQ(std::vector<std::string>(notices.begin(), notices.end()), c.notices);
    EXPECT_EQ(role.Pills.Practice.Running != 0, c.practiceRuns);
    EXPECT_EQ(role.Pills.InnerPractice.Running != 0, c.innerRuns);
    EXPECT_EQ(role.Pills.AntiEvil.Running != 0, c.antiEvilRuns);
    EXPECT_EQ(role.Pills.AutoPractice, c.autoPractice);
    // A second check in the same frame says nothing more.
    EXPECT_TRUE(role.CheckPillTimers(c.map, kNow).empty());
  }
}

class RolePillTimersWorld : public WorldTest {};

TEST_F(RolePillTimersWorld, TheBoostsEndIsToldToTheServerOnce) {
  OwnRole().Messages.Boost = StartedAgo(299, 300);
  OwnRole().CheckPillTimers(13000, kNow);
  EXPECT_TRUE(StageCtrl()->Commute().NormalQueue().empty()) << "still running";
  // Starting 301 seconds ago against a limit of 300 puts the boost just past its end, where 299
  // kept it running.
  OwnRole().Messages.Boost = StartedAgo(301, 300);
  OwnRole().CheckPillTimers(13000, kNow);
  // The first check clears Running, so this second one must queue nothing and the size stays 1.
  OwnRole().CheckPillTimers(13000, kNow);
  const auto& queue = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0], std::string("\x31\x07", 2));
  EXPECT_EQ(OwnRole().Messages.Boost.Running, 0);
}

}  // namespace
}  // namespace xv::test
