// The activity messages of message 50 in a running battle: they reach it only while one runs,
// find its fighters by their records, and the sleep display they set is the battle's own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_wiring.h"
#include "battle/gu_fight.h"
#include "client/server_message_table.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "messages/activity_message.h"
#include "messages/family_ports.h"
#include "messages/notice_message.h"
#include "messages/party_messages.h"
#include "support/battle/battle_kit.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;

// Message bodies are built byte by byte, sent through the dispatcher and judged by their traces:
// note lines, the battle state and a recorded port call. The fixture registers the handlers and
// connects the view, but leaves the battle unset, so a test chooses the moment by calling
// StartBattle. The battle state and the family ports outlive a single test, which is why TearDown
// clears both.
constexpr std::int32_t kMateId = 501;

class ActivityView : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ConnectActivityView();
    RegisterPartyHandlers();
    RegisterActivitySubCodes();
    RegisterNoticeHandlers();
  }
  // The battle goes and the ports are reset before the base fixture takes the world down.
  void TearDown() override {
    SetBattleState(nullptr);
    ResetFamilyPorts();
    WorldTest::TearDown();
  }
  void StartBattle() {
    auto state = test::BattleStateBuilder({"....", "....", "....", "...."})
                     .Fighter(1, 0, static_cast<std::int32_t>(test::kOwnId), 1, 0, 0)
                     .Fighter(1, 1, kMateId, 1, 1, 1)
                     .Build();
    // Sub-code 5 carries just an id, so the name in its note has to come from this record.
    state->Side1[1].ShortName.Assign("Ann");
    state->FighterCount = 50;
    state->Side1Count = 2;
    SetBattleState(std::move(state));
  }
  void Send(const BodyWriter& body) { DispatchToHandler(*StageCtrl(), 50, body.Body()); }
  std::vector<std::string> Notes() const {
    std::vector<std::string> out;
    for (const Bytes& text : services.NoteTexts()) out.emplace_back(text);
    return out;
  }
};

TEST_F(ActivityView, OutsideABattleTheBattleTimeValuesChangeNothing) {
  Send(BodyWriter().U8(6));
  Send(BodyWriter().U8(5).U32(kMateId));
  EXPECT_TRUE(Notes().empty());
}

TEST_F(ActivityView, InABattleTheyReachItsFightersAndItsSleepDisplay) {
  StartBattle();
  Send(BodyWriter().U8(6));
  Send(BodyWriter().U8(5).U32(kMateId));
  EXPECT_EQ(Notes(), (std::vector<std::string>{std::string("门技自动集气(停止)"_gbk), std::string("Ann") + std::string("门派技能结束"_gbk)}));
  Send(BodyWriter().U8(88).U8(1));
  EXPECT_EQ(BattleState()->SleepFlag, 1);
  // The mate's id fills both id fields, so this body does not show which of them picks the
  // fighter.
  Send(BodyWriter().U8(84).U32(kMateId).U32(kMateId).U32(7));
  // ASSERT stops the test here, since the next line would dereference a null battle.
  ASSERT_NE(RunningBattle(), nullptr);
  EXPECT_EQ(RunningBattle()->Side1[1].MarkValue, 7) << "kept for the battle";
  Send(BodyWriter().U8(88).U8(0));
  EXPECT_EQ(BattleState()->SleepFlag, 0);
}

// Message 93's battle countdown (11/1) starts only while a battle runs.
TEST_F(ActivityView, TheBattleCountdownStartsOnlyInABattle) {
  std::vector<std::uint32_t> started;
  // Recording the seconds and ignoring the first argument is enough to count the starts.
  Ports().startBattleCountdown = [&started](std::uint8_t, std::uint32_t seconds) { started.push_back(seconds); };
  const Bytes countdown = BodyWriter().U8(11).U8(1).U8(2).U32(30).Body();
  DispatchToHandler(*StageCtrl(), 93, countdown);
  StartBattle();
  DispatchToHandler(*StageCtrl(), 93, countdown);
  // The same bytes went out twice; a single 30 shows that the one sent before StartBattle was
  // dropped, not kept for later.
  EXPECT_EQ(started, std::vector<std::uint32_t>{30});
}

}  // namespace
}  // namespace xv
