// Messages 46 and 50: the team invitation and the duel challenge asked, refused or dropped, and
// the answers' bytes; message 50's other sub-codes handed on.
#include "messages/party_messages.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "fixture_writers/character_records.h"
#include "messages/activity_message.h"
#include "messages/character_messages.h"
#include "messages/family_common.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

class PartyMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    fixture::ManFields f;
    f.x = 120;
    f.y = 90;
    f.name = fixture::Gbk("队长");
    HandleMenEnter(Ctrl(), BodyWriter().I32(20001).U16(1000).Raw(fixture::ManRecordFull(f)).Body());
    AddPlayer(20002, "挑战者");
  }
  void Invite(std::int32_t id) { HandleTeamInvitation(Ctrl(), BodyWriter().I32(id).Body()); }
  void Challenge(const BodyWriter& body) { HandleDuelAndActivity(Ctrl(), body.Body()); }
};

TEST_F(PartyMessagesTest, AnInvitationFromAGroupLeaderIsAskedAtARandomPlace) {
  Invite(20001);  // no group yet: no question
  EXPECT_TRUE(ports.Questions.empty());
  GroupManager()->AddGroup(20001, fixture::Gbk("青龙"));
  ports.RandomDraws = {349, 7};
  Invite(20001);
  ASSERT_EQ(ports.Questions.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "青龙小队队长队长 想邀你加入队伍，接受吗？");
  EXPECT_EQ(ports.Questions[0].tag, 20001);
  EXPECT_EQ(ports.Questions[0].left, 150 + 349);
  EXPECT_EQ(ports.Questions[0].top, 100 + 7);
  ports.Answer(true);
  ports.Answer(false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2d01214e0000", "2d00214e0000"}));
}

TEST_F(PartyMessagesTest, InvitationsThatAreRefusedOrDropped) {
  GroupManager()->AddGroup(20001, fixture::Gbk("青龙"));
  ports.BusyWindow = true;
  Invite(20001);
  EXPECT_EQ(Notes(), std::vector<std::string>{"队长邀你加入队伍失败"});
  ports.BusyWindow = false;
  ports.EffectRunning = true;
  Invite(20001);
  EXPECT_EQ(Notes().size(), 2u);
  ports.EffectRunning = false;
  Invite(20009);  // his man is not on the map
  ports.Walkable[20001] = false;
  Invite(20001);  // out of reach: refused at once
  SetOwnProfession(15);
  Invite(20001);  // a merchant out of reach is refused too
  ports.Walkable.clear();
  Invite(20001);  // a merchant is never asked
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2d00214e0000", "2d00214e0000"}));
  EXPECT_THROW(HandleTeamInvitation(Ctrl(), "\x21\x4e"), RangeError);
}

TEST_F(PartyMessagesTest, ADuelChallengeIsAskedAndAnswered) {
  Challenge(BodyWriter().U8(1).I32(20002));  // sub-code 1 asks nothing
  Challenge(BodyWriter().U8(0).I32(20003));  // unknown challenger
  EXPECT_TRUE(ports.Questions.empty());
  Challenge(BodyWriter().U8(2).I32(20002));
  ASSERT_EQ(ports.Questions.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "挑战者想向你挑战，接战否？");
  EXPECT_EQ(ports.Questions[0].tag, 20002);
  ports.Answer(true);
  ports.Answer(false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3101224e0000", "3102224e0000"}));
  Challenge(BodyWriter().U8(0).U8(1));  // too short for an id: read as 0, nobody
  EXPECT_THROW(Challenge(BodyWriter().U8(0).U8(1).U8(2)), RangeError);
  Own().MotionState = kMotionBusyA;
  Challenge(BodyWriter().U8(0).I32(20002));
  EXPECT_EQ(ports.Questions.size(), 1u);
  EXPECT_THROW(Challenge(BodyWriter()), RangeError);
}

TEST_F(PartyMessagesTest, OtherSubCodesGoToTheActivitiesOrTheBattle) {
  ActivityRouter().Clear();
  int routed = 0;
  ActivityRouter().Register(40, [&routed](Tqe_StageCtrl&, std::string_view body) {
    ++routed;
    EXPECT_EQ(body, "xy");
  });
  Challenge(BodyWriter().U8(40).Raw("xy"));
  EXPECT_EQ(routed, 1);
  Challenge(BodyWriter().U8(11));  // always, also outside a battle
  EXPECT_EQ(Ctrl().Families.RuleFlag, 1);
  Challenge(BodyWriter().U8(3).U8(9));  // outside a battle: nothing
  ports.Battle.emplace();
  Challenge(BodyWriter().U8(3).U8(9));
  EXPECT_EQ(ports.Battle->OwnGauge, 9);
  EXPECT_TRUE(ports.Questions.empty());
  ActivityRouter().Clear();
}

}  // namespace
}  // namespace xv::test
