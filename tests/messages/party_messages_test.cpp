// Messages 42..47 and 50: parties and map groups formed, joined, left and dissolved; the team
// invitation and the duel challenge asked, refused or dropped, and the answers' bytes; message
// 50's other sub-codes handed on.
#include "messages/party_messages.h"

#include <algorithm>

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

TEST_F(PartyMessagesTest, APartyFormedAndDissolved) {
  AddPlayer(20001, "队长");
  const Bytes longName = fixture::Gbk("一二三四五六七八九十甲乙");  // 24 bytes
  HandlePartyFormed(Ctrl(), BodyWriter().I32(20001).U16(31).Raw(longName).Body());
  Tqe_PartyManager& parties = *PartyManager();
  const Tqe_Party* party = parties.PartyAt(parties.IndexOfId(31));
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->Name, longName.substr(0, 20));
  EXPECT_EQ(party->LeaderId, 20001);
  EXPECT_EQ(PlayerOfId(20001)->PartyId, 31);
  ASSERT_NE(GroupManager()->GroupOfLeader(20001), nullptr);
  // An unknown leader off the map: a party without a leader and no group.
  HandlePartyFormed(Ctrl(), BodyWriter().I32(20077).U16(32).Raw("x").Body());
  EXPECT_EQ(parties.PartyAt(parties.IndexOfId(32))->LeaderId, 0);
  EXPECT_EQ(GroupManager()->GroupOfLeader(20077), nullptr);

  HandlePartyDissolved(Ctrl(), BodyWriter().I32(20001).Body());
  EXPECT_LT(parties.IndexOfId(31), 0);
  EXPECT_EQ(GroupManager()->GroupOfLeader(20001), nullptr);
  EXPECT_GE(parties.IndexOfId(32), 0);
  EXPECT_THROW(HandlePartyFormed(Ctrl(), BodyWriter().I32(20001).U8(1).Body()), RangeError);
  EXPECT_THROW(HandlePartyDissolved(Ctrl(), "\x01"), RangeError);
}

// A party of the leader 20001 (on the map, with his group) joined by the own character and the
// man 20003, and by the player 20004 who is not on the map.
TEST_F(PartyMessagesTest, MembersJoinExpelledAndLeave) {
  fixture::ManFields f;
  f.name = fixture::Gbk("甲");
  HandleMenEnter(Ctrl(), BodyWriter().I32(20003).U16(1000).Raw(fixture::ManRecordFull(f)).Body());
  AddPlayer(20001, "队长");
  AddPlayer(20003, "甲");
  AddPlayer(20004, "乙");
  AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  const auto joined = [this](std::int32_t joining, std::int32_t inviter) {
    HandlePartyAndLists(Ctrl(), BodyWriter().U8(1).I32(joining).I32(inviter).Body());
  };
  HandlePartyFormed(Ctrl(), BodyWriter().I32(20001).U16(31).Raw("x").Body());
  Tqe_PartyManager& parties = *PartyManager();
  Tqe_Party& party = *parties.PartyAt(parties.IndexOfId(31));
  Tqe_Group& group = *GroupManager()->GroupOfLeader(20001);
  joined(20003, 20001);  // before the own man joins: no notice
  joined(static_cast<std::int32_t>(kOwnId), 20001);
  joined(20003, 20001);  // already a member of the group: the own group is still told
  joined(20004, 20001);  // off the map: the party only
  joined(20005, 20001);  // unknown and off the map: nothing
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你已经加入队伍", "甲 加入你方队伍"}));
  EXPECT_EQ(party.MemberCount, 4);  // the party counts every join it is told of
  EXPECT_EQ(PlayerOfId(20004)->PartyId, 31);
  EXPECT_EQ(group.MemberCount, 2);
  EXPECT_EQ(GroupManager()->OwnGroup, 20001);
  EXPECT_EQ(WorldManOfId(20003)->GroupId, 20001);

  HandleMemberExpelled(Ctrl(), BodyWriter().I32(20003).Body());
  EXPECT_EQ(PlayerOfId(20003)->PartyId, 0);
  EXPECT_EQ(WorldManOfId(20003)->InGroup, 0);
  EXPECT_EQ(group.MemberCount, 1);
  joined(20003, 20001);  // back again
  EXPECT_EQ(group.MemberCount, 2);
  HandleMemberLeft(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).Body());
  EXPECT_EQ(GroupManager()->OwnGroup, 0);
  EXPECT_EQ(Own().Player()->PartyId, 0);
  HandleMemberExpelled(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).Body());
  HandleMemberExpelled(Ctrl(), BodyWriter().I32(20009).Body());  // nobody
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你已经加入队伍", "甲 加入你方队伍", "甲 加入你方队伍", "你已经离开队伍", "你已被踢出队伍"}));

  // Expelling the leader keeps the party but ends his group; the leader leaving ends the party.
  HandleMemberExpelled(Ctrl(), BodyWriter().I32(20001).Body());
  EXPECT_GE(parties.IndexOfId(31), 0);
  EXPECT_EQ(GroupManager()->GroupOfLeader(20001), nullptr);
  EXPECT_EQ(WorldManOfId(20003)->InGroup, 0);
  HandleMemberLeft(Ctrl(), BodyWriter().I32(20001).Body());
  EXPECT_LT(parties.IndexOfId(31), 0);
  EXPECT_EQ(PlayerOfId(20001)->PartyId, 0);
  EXPECT_EQ(PlayerOfId(20003)->PartyId, 0);
  EXPECT_EQ(PlayerOfId(20004)->PartyId, 0);
  EXPECT_THROW(HandleMemberLeft(Ctrl(), "\x21\x4e"), RangeError);
  EXPECT_THROW(HandlePartyAndLists(Ctrl(), BodyWriter().U8(1).I32(20003).U16(1).Body()), RangeError);
}

TEST_F(PartyMessagesTest, TheWorldWideListsOfMarkedPlayers) {
  const auto lists = [this](std::uint8_t sub, const BodyWriter& rest) {
    HandlePartyAndLists(Ctrl(), Bytes(1, static_cast<char>(sub)) + rest.Body());
  };
  Tqe_PlayerManager& players = *PlayerManager();
  lists(4, BodyWriter());  // nothing stored, but the first id is never 0
  EXPECT_EQ(players.TitleHolders, (std::array<std::int32_t, 3>{1, 0, 0}));
  players.TitleHolders = {0, 8, 9};
  lists(4, BodyWriter().I32(20002).I32(0).I32(3).I32(4).U8(1));
  EXPECT_EQ(players.TitleHolders, (std::array<std::int32_t, 3>{20002, 0, 3}));
  lists(10, BodyWriter().I32(0).I32(6));
  EXPECT_EQ(players.FigureList, (std::array<std::int32_t, 4>{1, 6, 0, 0}));

  lists(11, BodyWriter().I32(5).I32(7).I32(9));
  lists(12, BodyWriter().I32(9).I32(5).I32(5).U16(1));
  EXPECT_EQ(players.MarkedC, (std::vector<std::int32_t>{5, 5, 9}));
  lists(12, BodyWriter().I32(5).I32(5).I32(5).I32(5));  // never longer than A
  EXPECT_EQ(players.MarkedC, (std::vector<std::int32_t>{5, 5, 5}));

  // The disguise of the first title holder, who is the known player 20002.
  Tqe_Player& holder = *PlayerOfId(20002);
  holder.Profession = 33;
  lists(8, BodyWriter().U8(1));
  holder.Profession = 70;
  lists(8, BodyWriter().U8(1));
  EXPECT_EQ(players.DisguisedHolder, 20002);
  EXPECT_EQ(players.DisguisedProfession, 33);
  lists(8, BodyWriter().U8(0));
  EXPECT_EQ(holder.Profession, 33);
  EXPECT_EQ(players.DisguisedHolder, 0);

  lists(3, BodyWriter().U16(404));
  EXPECT_EQ(OrgManager()->FirstOrgId, 404);
  lists(6, BodyWriter().U8(1));
  lists(7, BodyWriter().U8(1).U16(32));
  lists(7, BodyWriter().U8(1).U16(13));  // no flagged sect
  Tqe_FactionManager& factions = *FactionManager();
  EXPECT_TRUE(factions.GlobalSectFlag);
  EXPECT_TRUE(factions.SectFlags[8]);
  EXPECT_EQ(std::count(factions.SectFlags.begin(), factions.SectFlags.end(), true), 1);
  lists(6, BodyWriter().U8(3));
  EXPECT_TRUE(factions.GlobalSectFlag);

  BodyWriter seats = BodyWriter().U8(3).U8(10).U8(8);
  for (int i = 1; i <= 8; ++i) seats.I32(i);
  seats.U8(150).I32(20002).U8(11).U8(1).I32(99);  // the master ends the record
  lists(5, seats);
  EXPECT_EQ(factions.TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(10))], (std::array<std::int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(players.SelfMadeMaster, 20002);
  EXPECT_EQ(factions.TitleHolders[static_cast<std::size_t>(Tqe_FactionManager::TitleRowOf(11))][0], 0);

  lists(2, BodyWriter().I32(20002).I32(static_cast<std::int32_t>(kOwnId)));
  lists(2, BodyWriter().I32(20002).I32(5));
  EXPECT_EQ(Notes(), std::vector<std::string>{"挑战者 拒绝加入你的队伍"});
  EXPECT_THROW(lists(2, BodyWriter().I32(20002)), RangeError);
  EXPECT_THROW(HandlePartyAndLists(Ctrl(), ""), RangeError);
}

}  // namespace
}  // namespace xv::test
