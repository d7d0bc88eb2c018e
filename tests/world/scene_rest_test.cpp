// Time-driven recovery on a fake clock: the overnight rest's refill and its one request, the
// recovery action, and the timed cursor actions' durations and ends.
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/stage_services.h"
#include "support/common/temp_dir.h"
#include "support/resources/resource_scope.h"
#include "world/characters/qe_group.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class SceneRestTest : public WorldTest {
 protected:
  SceneRestTest() { buildWorld = false; }
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateSceneCtrl().CreateWorld(kOwnId);
    StageCtrl()->Commute().ClearSendQueues();
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }
  void Pools(std::uint16_t jing, std::int32_t qi, std::uint16_t shen, std::int32_t inner) {
    Tqe_Role& r = OwnRole();
    r.MaxJing = 200;
    r.MaxQi = 3000;
    r.MaxShen = 150;
    r.MaxInnerForce = 100000;
    r.Jing = jing;
    r.Qi = qi;
    r.Shen = shen;
    r.InnerForce = inner;
  }
  ResourceScope scope;
  void TearDown() override {
    RestActive = RestRecovering = 0;
    GameFightSettings = {};
    WorldTest::TearDown();
  }
};

TEST_F(SceneRestTest, TheRestRefillsEveryPoolUpToItsMaximumAndTellsTheServerOnce) {
  Pools(0, 10, 149, 0);
  RestActive = RestRecovering = 1;
  Scene().RestTick = FrameClock;
  const std::uint32_t start = FrameClock;
  struct Step {
    std::uint32_t at;
    std::uint16_t jing;
    std::int32_t qi;
    std::uint16_t shen;
    std::int32_t inner;
  };
  // Each frame adds maximum x elapsed / 15,000 again.
  for (const Step& s : {Step{20, 0, 14, 149, 133}, Step{40, 0, 22, 149, 399}, Step{1500, 20, 322, 150, 10399},
                        Step{15000, 200, 3000, 150, 100000}}) {
    FrameClock = start + s.at;
    Scene().RestRecover();
    EXPECT_EQ(OwnRole().Jing, s.jing) << s.at;
    EXPECT_EQ(OwnRole().Qi, s.qi) << s.at;
    EXPECT_EQ(OwnRole().Shen, s.shen) << s.at;
    EXPECT_EQ(OwnRole().InnerForce, s.inner) << s.at;
  }
  EXPECT_TRUE(Sent().empty());  // 15,000 ms is not more than 15,000
  EXPECT_EQ(RestRecovering, 1);

  // Through the tick: the first frame past 15,000 ms sends 0x57 sub-code 2 once.
  for (int frame = 0; frame < 5; ++frame) {
    FrameClock = start + 15001 + 20 * static_cast<std::uint32_t>(frame);
    Scene().Tick();
  }
  ASSERT_EQ(Sent().size(), 1u);
  const Tqe_MsgSender& sender = *StageCtrl()->MsgSender();
  Bytes expected = FromHex("57 02");
  expected += sender.IntToChars(sender.GetActionSerial());
  EXPECT_EQ(Sent()[0], expected);
  EXPECT_EQ(RestRecovering, 0);
  EXPECT_EQ(RestActive, 1);  // the rest reply ends the rest
}

// A member of another's walking group ends the rest's refill without a word to the server; the
// group's leader, or one in no group, tells it.
TEST_F(SceneRestTest, OnlyALeaderOrOneInNoGroupTellsTheServerTheRestsRefillEnded) {
  Tqe_GroupManager& groups = *GroupManager();
  ASSERT_GE(groups.AddGroup(500, "party"), 0);
  ASSERT_GE(groups.AddGroup(kOwnId, "own"), 0);
  for (const auto& [leader, told] : {std::pair{500, false}, std::pair{static_cast<int>(kOwnId), true}, std::pair{0, true}}) {
    groups.OwnGroup = leader;
    StageCtrl()->Commute().ClearSendQueues();
    RestActive = RestRecovering = 1;
    Scene().RestTick = FrameClock - 15001;
    Scene().RestRecover();
    EXPECT_EQ(RestRecovering, 0) << leader;
    EXPECT_EQ(Sent().size(), told ? 1u : 0u) << leader;
  }
}

TEST_F(SceneRestTest, TimedActionsTakeTheirKindsDurations) {
  struct Case {
    std::int32_t kind;
    bool main, settingOn;
    std::uint32_t duration;
  };
  for (const Case& c : {Case{47, true, false, 180000}, Case{47, false, false, 360000}, Case{47, false, true, 42000},
                        Case{67, true, false, 450000}, Case{67, false, false, 900000}, Case{65, true, false, 600000},
                        Case{65, false, false, 1200000}, Case{65, false, true, 42000}, Case{60, false, false, 15000},
                        Case{48, false, false, 2500}, Case{102, true, false, 10000}, Case{5, false, false, 5000}}) {
    GameFightSettings.spWugonOpen = c.settingOn ? 1 : 0;
    GameFightSettings.spWugonProcessTimeMs = 42000;
    TForm1 form(nullptr, {});
    form.ServerKindFlags[0] = c.main ? 1 : 0;
    SetForm1(&form);
    EXPECT_EQ(Tqe_SceneCtrl::TimedActionDuration(c.kind), c.duration) << c.kind << (c.main ? " main" : " other");
    SetForm1(nullptr);
  }
  Services().itemUseConfirmed = [] { return true; };
  EXPECT_EQ(Tqe_SceneCtrl::TimedActionDuration(65), 120000u);
}

TEST_F(SceneRestTest, MeditationRefillsTowardsTheMaximumAndCutsPoolsAboveIt) {
  Pools(100, 4000, 0, 0);
  const std::uint32_t start = FrameClock;
  FrameClock = start + 1500;  // a tenth of 15,000 ms
  Scene().MeditationRecover(start, 15000);
  EXPECT_EQ(OwnRole().Jing, 120);
  EXPECT_EQ(OwnRole().Qi, 3000);  // above its maximum: cut to it
  EXPECT_EQ(OwnRole().Shen, 15);
  EXPECT_EQ(OwnRole().InnerForce, 10000);
}

}  // namespace
}  // namespace xv::test
