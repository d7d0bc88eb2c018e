// The organisation replies 78..92: their notices, the seats they write, the four windows they
// open once, and bodies cut short or carrying bad entries.
#include "messages/org_messages.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "screens/org_forms.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_fixtures.h"
#include "screens/screen_stages.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

constexpr std::uint16_t kOrg = 7;

class OrgMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    SetOwnProfession(0);
    Own().Player()->Name = Gbk("我");
    AddPlayer(1001, "甲");
    AddPlayer(1002, "乙");
    Tqe_OrgManager& orgs = *OrgManager();
    org = orgs.OrgAt(orgs.AddOrg(kOrg));
    org->Name = Gbk("青龙");
  }
  void TearDown() override {
    DestroyOrgForms();
    FamilyTest::TearDown();
  }
  std::vector<std::string> TakeNotes() {
    std::vector<std::string> notes = Notes();
    services.Notes.clear();
    return notes;
  }
  static void SetOrg(std::int32_t id, std::uint16_t orgId) {
    PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(id))->OrgId = orgId;
  }
  Tqe_Organization* org = nullptr;
};

TEST_F(OrgMessagesTest, Notices) {
  SetOrg(kOwnId, kOrg);
  SetOrg(1001, kOrg);
  OwnRole().Recommendation = 3;
  struct Case {
    void (*handler)(Tqe_StageCtrl&, std::string_view);
    Bytes body;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      // Both ids the own character: only the recommender's line.
      {HandleRecommendation, BodyWriter().U32(kOwnId).U32(kOwnId).Body(), {"推举成功"}},
      {HandleRecommendation, BodyWriter().U32(1001).U32(kOwnId).Body(), {"有人推举你，目前举荐值是1"}},
      {HandleRecommendation, BodyWriter().U32(1001).U32(1002).Body(), {}},
      {HandleMoneyLeft, BodyWriter().U32(500).U64(12'345'678'901).Body(), {"目前尚余：500 组织尚余：12345678901"}},
      {HandleTitleGranted, BodyWriter().U32(1001).U32(1002).Raw(Gbk("护法")).Body(), {"甲赠与乙'护法'封号"}},
      {HandleJoinAnswer, BodyWriter().U32(1002).U8(0).U16(kOrg).Body(), {"乙拒绝加入组织"}},
      {HandleJoinAnswer, BodyWriter().U32(1002).U8(2).U16(kOrg).Body(), {}},
      {HandleJoinAnswer, BodyWriter().U32(1002).U8(1).U16(kOrg).Body(), {"乙同意加入组织"}},
      {HandleRecallVote, BodyWriter().U8(1).Body(), {"我投下罢免票"}},
      {HandleRecallVote, BodyWriter().U8(2).Body(), {"我撤销罢免"}},
      // A peer's zero bytes never reach the log line.
      {HandleTitleGranted, BodyWriter().U32(1001).U32(1002).Raw(Bytes("\0\x01", 2)).Body(), {"甲赠与乙'\x01'封号"}},
  };
  for (const Case& c : cases) {
    c.handler(Ctrl(), c.body);
    EXPECT_EQ(TakeNotes(), c.notes) << c.body.size();
  }
  EXPECT_EQ(OwnRole().Recommendation, 1);
  EXPECT_EQ(OwnRole().Money, 500u);
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1002))->OrgId, kOrg);
}

TEST_F(OrgMessagesTest, FoundingSeatsTheFounderAndCutsTheName) {
  OwnRole().Recommendation = 9;
  // 21 bytes ending inside a double-byte character: cut to 20 on the boundary.
  const Bytes name = Bytes("a") + Gbk("一二三四五六七八九十");
  HandleOrgFounded(Ctrl(), BodyWriter().U32(kOwnId).U16(9).Raw(name).Body());
  const Tqe_Organization* founded = OrgManager()->OrgAt(OrgManager()->IndexOfId(9));
  ASSERT_NE(founded, nullptr);
  EXPECT_EQ(founded->Name, name.substr(0, 19));
  EXPECT_EQ(founded->Members[0], static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(OwnRole().GetOrgId(), 9);
  EXPECT_EQ(OwnRole().Recommendation, 0);
  EXPECT_EQ(OrgManager()->OwnMemberRank(), 1);
  ASSERT_EQ(Notes().size(), 1u);
}

TEST_F(OrgMessagesTest, SeatsFollowTheGradeReplies) {
  SetOrg(kOwnId, kOrg);
  org->Members = {1001, 0, 55, 1002};
  // 81 grade 5 for a seated member: the seat empties and keeps the grade as its rank.
  HandleGradeChange(Ctrl(), BodyWriter().U32(1002).U8(5).U16(kOrg).Body());
  EXPECT_EQ(org->Members[3], 0);
  EXPECT_EQ(org->Ranks[3], 5);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"乙在帮里的位阶改变"});
  // 81 for a member without a seat: exactly the lowest empty seat.
  HandleGradeChange(Ctrl(), BodyWriter().U32(1002).U8(2).U16(kOrg).Body());
  EXPECT_EQ(org->Members[1], 1002);
  EXPECT_EQ(org->Ranks[1], 2);
  TakeNotes();
  EXPECT_EQ(std::count(org->Members.begin(), org->Members.end(), 1002), 1);
  EXPECT_EQ(org->MemberRank(1002), 2);
  // An unlisted member's line names the last organisation command's target.
  Scene().PendingPlayerName = Gbk("丙");
  HandleGradeChange(Ctrl(), BodyWriter().U32(4444).U8(3).U16(kOrg).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"丙在帮里的位阶改变"});
  // 80: the new leader's old seat empties, seat 1 takes him.
  org->Members = {1001, 0, 0, 1002};
  HandleLeaderHandOver(Ctrl(), BodyWriter().U32(1001).U32(1002).U16(kOrg).Body());
  EXPECT_EQ(org->Members[0], 1002);
  EXPECT_EQ(org->Members[3], 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"「青龙」的甲将帮主的位置让给乙"});
  HandleLeaderHandOver(Ctrl(), BodyWriter().U32(1001).U32(1002).U16(99).Body());
  EXPECT_TRUE(TakeNotes().empty());
  // 91: the successor's seat empties, the recalled leader's seat becomes his with grade 1.
  org->Members = {1001, 0, 1002};
  HandleRecallSuccession(Ctrl(), BodyWriter().U32(1001).U32(1002).U16(kOrg).Body());
  EXPECT_EQ(org->Members[0], 1002);
  EXPECT_EQ(org->Members[2], 0);
  EXPECT_EQ(org->Ranks[0], 1);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"甲的帮主位置被罢免，由乙来继任"});
  // 87: his seats empty, he leaves.
  SetOrg(1002, kOrg);
  HandleMemberLeftOrg(Ctrl(), BodyWriter().U32(1002).Body());
  EXPECT_EQ(org->Members[0], 0);
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1002))->OrgId, 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"乙已经脱离组织"});
}

TEST_F(OrgMessagesTest, ExpulsionOfTheOwnCharacter) {
  SetOrg(kOwnId, kOrg);
  SetOrg(1001, kOrg);
  HandleExpulsion(Ctrl(), BodyWriter().U32(1001).U32(kOwnId).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"甲将我逐出组织"});
  EXPECT_EQ(OwnRole().GetOrgId(), 0);
}

TEST_F(OrgMessagesTest, WindowsOpenOnceWithTheirEntries) {
  HandleOrgInvitation(Ctrl(), BodyWriter().U32(1001).Raw(Bytes(2000, 'r')).Body());
  ASSERT_NE(OrgForm<Tqe_AskJoinOrgForm>(), nullptr);
  EXPECT_EQ(platform::GbkToUtf8(OrgForm<Tqe_AskJoinOrgForm>()->Inviter), "甲");
  EXPECT_EQ(OrgForm<Tqe_AskJoinOrgForm>()->Record.size(), 1807u);
  HandleOrgInvitation(Ctrl(), BodyWriter().U32(1002).Raw(Bytes(1807, 'x')).Body());
  EXPECT_EQ(platform::GbkToUtf8(OrgForm<Tqe_AskJoinOrgForm>()->Inviter), "甲");

  BodyWriter grades;
  grades.U16(1).U64(2).U16(3);
  for (int k = 0; k < 16; ++k) grades.Text8("名").U8(static_cast<std::uint8_t>(k)).Text8("衔");
  HandleGradeWindow(Ctrl(), grades.Body());
  ASSERT_NE(OrgForm<Tqe_ViewOrgRankForm>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_ViewOrgRankForm>()->Seats.size(), 15u);  // the 16th entry is dropped
  EXPECT_EQ(OrgForm<Tqe_ViewOrgRankForm>()->ValueB, 2);

  // Rule 2 is "2." and 50 bytes: the first line takes 49 bytes, the rest opens the second.
  const Bytes rule2 = Bytes(48, 'a') + Gbk("中");
  HandleRuleWindow(Ctrl(), BodyWriter().U8(2).U8(50).Raw(rule2).U8(16).Text8("x").U8(0).Text8("y").U8(1).Text8("ok").Body());
  ASSERT_NE(OrgForm<Tqe_OrgRuleForm>(), nullptr);
  const Tqe_OrgRuleForm& rules = *OrgForm<Tqe_OrgRuleForm>();
  EXPECT_EQ(rules.Line1[0], "1.ok");
  EXPECT_EQ(rules.Line1[1], "2." + Bytes(47, 'a'));
  EXPECT_EQ(rules.Line2[1], "a" + Gbk("中"));
  EXPECT_EQ(rules.Line1[2], "3.");
  EXPECT_EQ(rules.Line1[14], "15.");

  HandleOnlineMembers(Ctrl(), BodyWriter().Text8("甲").U8(12).Text8("").Body());
  ASSERT_NE(OrgForm<Tqe_OrgManOnLine>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_OrgManOnLine>()->Rows.at(0)[1], "12");
}

TEST_F(OrgMessagesTest, ShortBodiesChangeNothing) {
  SetOrg(kOwnId, kOrg);
  org->Members = {1001};
  const std::pair<void (*)(Tqe_StageCtrl&, std::string_view), Bytes> cases[] = {
      {HandleRecommendation, BodyWriter().U32(kOwnId).Body()},
      {HandleOrgFounded, BodyWriter().U32(kOwnId).U8(9).Body()},
      {HandleLeaderHandOver, BodyWriter().U32(1001).U32(1002).U8(kOrg).Body()},
      {HandleGradeChange, BodyWriter().U32(1001).U8(5).U8(kOrg).Body()},
      {HandleMoneyLeft, BodyWriter().U32(1).U32(0).Body()},
      {HandleTitleGranted, BodyWriter().U32(1).Body()},
      {HandleOrgInvitation, BodyWriter().U16(1).Body()},
      {HandleJoinAnswer, BodyWriter().U32(1002).U8(1).Body()},
      {HandleExpulsion, BodyWriter().U32(1001).U16(0).Body()},
      {HandleMemberLeftOrg, BodyWriter().U16(1).Body()},
      {HandleGradeWindow, BodyWriter().U16(1).U64(2).U16(3).Text8("名").U8(1).U8(9).Body()},
      {HandleRuleWindow, BodyWriter().U8(1).Text8("ok").U8(2).U8(40).Raw("short").Body()},
      {HandleRecallSuccession, BodyWriter().U32(1001).U32(1002).Body()},
      {HandleOnlineMembers, BodyWriter().Text8("甲").U8(1).Body()},
  };
  for (const auto& [handler, body] : cases) EXPECT_THROW(handler(Ctrl(), body), RangeError) << body.size();
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(org->Members[0], 1001);
  EXPECT_EQ(OwnRole().GetOrgId(), kOrg);
  EXPECT_EQ(OrgManager()->IndexOfId(9), -1);
  EXPECT_EQ(OrgForm<Tqe_ViewOrgRankForm>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_OrgRuleForm>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_OrgManOnLine>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_AskJoinOrgForm>(), nullptr);
}

TEST_F(OrgMessagesTest, RerolledValuesReloadTheNewCharacterScreen) {
  const Bytes rerolled("\x03\x0A\x0B\x0C\x0D\x0E\x0F\x10", 8);
  HandleRecallVote(Ctrl(), rerolled);  // no screen: nothing kept
  EXPECT_EQ(Ctrl().NewRoleAttributes, (std::array<std::uint8_t, 7>{}));

  ScreensScope screens;
  BuildNewRoleWindows();
  ASSERT_NE(NewRoleForm(), nullptr);
  NewRoleForm()->RerollPending = true;
  HandleRecallVote(Ctrl(), rerolled);
  EXPECT_EQ(Ctrl().NewRoleAttributes, (std::array<std::uint8_t, 7>{10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(NewRoleForm()->Attributes.Values[0], 10);
  EXPECT_FALSE(NewRoleForm()->RerollPending);

  HandleRecallVote(Ctrl(), Bytes("\x04\x01\x01\x01\x01\x01\x01\x01", 8));  // another sub-code: nothing
  EXPECT_EQ(Ctrl().NewRoleAttributes[0], 10);
  EXPECT_THROW(HandleRecallVote(Ctrl(), rerolled.substr(0, 5)), RangeError);
  EXPECT_EQ(Ctrl().NewRoleAttributes[0], 10);
  FreeNewRoleWindows();
}

}  // namespace
}  // namespace xv::test
