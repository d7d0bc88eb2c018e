// The organisation replies 78..92: their notices, the seats they write, the four windows they
// open once, and bodies cut short or carrying bad entries; the merge messages (173/11..15, 17),
// their question and password answers, and the disbanding (133).
#include "messages/org_messages.h"

#include <memory>

#include "client/qe_gameset.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "messages/wedding_messages.h"
#include "platform/cursor.h"
#include "screens/org_forms.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/create_ui_system.h"
#include "ui/qe_editor.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_fixtures.h"
#include "screens/screen_stages.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

// Feeds hand-built message bodies to the organisation reply handlers and compares what they leave
// behind: the notice lines, the organisation table with its seats and ranks, the players'
// organisation ids, the own role and the open windows. Expected lines and tables change only
// through the handlers, so the steps within a test build on each other, and the collected notes
// are taken away between steps to keep each expectation to its own message. The merge tests add
// the dialogs, the UI system and the game options, and follow a question through its prompts to
// the bytes sent. Malformed bodies must throw before they touch any of this state.
constexpr std::uint16_t kOrg = 7;

// Gives each test two known players besides the own character and one organisation without
// members; a test that needs somebody inside it says so with SetOrg or by filling the seats.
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
  // Windows opened by a handler are found through a global lookup and open only once, so one left
  // over would keep the next test's window from opening.
  void TearDown() override {
    DestroyOrgForms();
    FamilyTest::TearDown();
  }
  // Copies the lines before clearing the list, so a second call right after the first gives an
  // empty list. Tests also call it just to throw away lines they don't check.
  std::vector<std::string> TakeNotes() {
    std::vector<std::string> notes = Notes();
    services.Notes.clear();
    return notes;
  }
  // Changes the player table only, not the organisation's seats. The lookup's result is used
  // unchecked, so the id must have been added before.
  static void SetOrg(std::int32_t id, std::uint16_t orgId) {
    PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(id))->OrgId = orgId;
  }
  // Borrowed from the organisation manager, which owns the entry; set anew by each SetUp.
  Tqe_Organization* org = nullptr;
};

TEST_F(OrgMessagesTest, Notices) {
  SetOrg(kOwnId, kOrg);
  SetOrg(1001, kOrg);
  // A start value of 3 shows that the count is not simply carried on: adding to it would give 4 or
  // 5, while the second case's line and the check at the end both want 1.
  OwnRole().Recommendation = 3;
  struct Case {
    // All the replies share this signature, which lets one table mix them.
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
  // The cases run in table order on one fixture without a reset, so the checks after the loop see
  // the sum of their effects. The body size in the failure text tells which case failed.
  for (const Case& c : cases) {
    c.handler(Ctrl(), c.body);
    EXPECT_EQ(TakeNotes(), c.notes) << c.body.size();
  }
  EXPECT_EQ(OwnRole().Recommendation, 1);
  // The 500 is the first, 32-bit field of the money reply. The second is 64 bits wide, and its
  // 12345678901 would not survive being read as 32 bits.
  EXPECT_EQ(OwnRole().Money, 500u);
  // Answer 1 is the one that makes player 1002 a member; answers 0 and 2 came before it in the
  // table and the test itself never placed him.
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1002))->OrgId, kOrg);
}

TEST_F(OrgMessagesTest, FoundingSeatsTheFounderAndCutsTheName) {
  // Not zero, so that the reset by the founding can be seen.
  OwnRole().Recommendation = 9;
  // 21 bytes ending inside a double-byte character: cut to 20 on the boundary.
  const Bytes name = Bytes("a") + Gbk("一二三四五六七八九十");
  // The name is 1 + 10 * 2 = 21 bytes. Byte 20 is the first half of the tenth character, so the
  // cut falls back to "a" and nine whole characters, 1 + 18 = 19 bytes.
  HandleOrgFounded(Ctrl(), BodyWriter().U32(kOwnId).U16(9).Raw(name).Body());
  const Tqe_Organization* founded = OrgManager()->OrgAt(OrgManager()->IndexOfId(9));
  // An assertion that stops the test, because the lines below dereference the pointer.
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
  // Members[0] is seat 1, and a zero is an empty seat. Id 55 only fills a place, so that the empty
  // seats do not lie side by side.
  org->Members = {1001, 0, 55, 1002};
  // 81 grade 5 for a seated member: the seat empties and keeps the grade as its rank.
  HandleGradeChange(Ctrl(), BodyWriter().U32(1002).U8(5).U16(kOrg).Body());
  EXPECT_EQ(org->Members[3], 0);
  EXPECT_EQ(org->Ranks[3], 5);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"乙在帮里的位阶改变"});
  // 81 for a member without a seat: exactly the lowest empty seat.
  HandleGradeChange(Ctrl(), BodyWriter().U32(1002).U8(2).U16(kOrg).Body());
  // Indexes 1 and 3 are both empty by now, the latter since the step before. The lower one must be
  // taken.
  EXPECT_EQ(org->Members[1], 1002);
  EXPECT_EQ(org->Ranks[1], 2);
  TakeNotes();
  // Guards against the member being written into every empty seat: index 3 is free as well and
  // must stay so.
  EXPECT_EQ(std::count(org->Members.begin(), org->Members.end(), 1002), 1);
  EXPECT_EQ(org->MemberRank(1002), 2);
  // An unlisted member's line names the last organisation command's target.
  Scene().PendingPlayerName = Gbk("丙");
  HandleGradeChange(Ctrl(), BodyWriter().U32(4444).U8(3).U16(kOrg).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"丙在帮里的位阶改变"});
  // 80: the new leader's old seat empties, seat 1 takes him.
  org->Members = {1001, 0, 0, 1002};
  // The body names the old leader first, then the new one. Clearing 1002's old seat matters
  // because he would otherwise sit at indexes 0 and 3 at once.
  HandleLeaderHandOver(Ctrl(), BodyWriter().U32(1001).U32(1002).U16(kOrg).Body());
  EXPECT_EQ(org->Members[0], 1002);
  EXPECT_EQ(org->Members[3], 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"「青龙」的甲将帮主的位置让给乙"});
  // Organisation 99 is not in the table, so the message passes without a line and without an
  // error.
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
  // The message carries nothing but the player's id; his seat is index 0, where the succession
  // above put him.
  EXPECT_EQ(org->Members[0], 0);
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1002))->OrgId, 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"乙已经脱离组织"});
}

TEST_F(OrgMessagesTest, ExpulsionOfTheOwnCharacter) {
  SetOrg(kOwnId, kOrg);
  SetOrg(1001, kOrg);
  // The expelling player comes first in the body, the expelled one second. Read the other way
  // round, the own character would keep organisation 7.
  HandleExpulsion(Ctrl(), BodyWriter().U32(1001).U32(kOwnId).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"甲将我逐出组织"});
  EXPECT_EQ(OwnRole().GetOrgId(), 0);
}

TEST_F(OrgMessagesTest, WindowsOpenOnceWithTheirEntries) {
  HandleOrgInvitation(Ctrl(), BodyWriter().U32(1001).Raw(Bytes(2000, 'r')).Body());
  ASSERT_NE(OrgForm<Tqe_AskJoinOrgForm>(), nullptr);
  EXPECT_EQ(platform::GbkToUtf8(OrgForm<Tqe_AskJoinOrgForm>()->Inviter), "甲");
  // The body carries 2000 bytes after the inviter's id, and the form keeps the 1807 of a full
  // record.
  EXPECT_EQ(OrgForm<Tqe_AskJoinOrgForm>()->Record.size(), 1807u);
  // Another inviter while the window is open: the first invitation stays, which the unchanged name
  // below shows.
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
  // Rule 1 comes last in the body, after the numbers 16 and 0, which lie outside 1..15 and are
  // skipped without ending the read. Rules are placed by number, not by their order in the
  // message.
  EXPECT_EQ(rules.Line1[0], "1.ok");
  // The number counts towards the line: "2." and 47 letters make 49 bytes, which leaves one letter
  // and the double-byte character for the second line.
  EXPECT_EQ(rules.Line1[1], "2." + Bytes(47, 'a'));
  EXPECT_EQ(rules.Line2[1], "a" + Gbk("中"));
  // A rule the message does not carry still shows its number.
  EXPECT_EQ(rules.Line1[2], "3.");
  EXPECT_EQ(rules.Line1[14], "15.");

  HandleOnlineMembers(Ctrl(), BodyWriter().Text8("甲").U8(12).Text8("").Body());
  ASSERT_NE(OrgForm<Tqe_OrgManOnLine>(), nullptr);
  // The rows hold text, so the grade byte 12 is kept as its decimal digits.
  EXPECT_EQ(OrgForm<Tqe_OrgManOnLine>()->Rows.at(0)[1], "12");
}

TEST_F(OrgMessagesTest, ShortBodiesChangeNothing) {
  SetOrg(kOwnId, kOrg);
  org->Members = {1001};
  // Each body ends inside or before a field its handler needs: the hand-over has one byte where
  // the organisation id takes two, and rule 2 announces 40 bytes but brings 5. The two window
  // bodies with a bad entry start with readable data, so a window opened before the whole body is
  // read would be noticed.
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
  // The seat and the own organisation were filled at the start so that a handler writing before
  // its last read would leave a trace.
  EXPECT_EQ(org->Members[0], 1001);
  EXPECT_EQ(OwnRole().GetOrgId(), kOrg);
  // The cut founding message named organisation 9, which must not have been added.
  EXPECT_EQ(OrgManager()->IndexOfId(9), -1);
  EXPECT_EQ(OrgForm<Tqe_ViewOrgRankForm>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_OrgRuleForm>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_OrgManOnLine>(), nullptr);
  EXPECT_EQ(OrgForm<Tqe_AskJoinOrgForm>(), nullptr);
}

TEST_F(OrgMessagesTest, RerolledValuesReloadTheNewCharacterScreen) {
  // The recall vote's handler also serves this message: sub-codes 1 and 2 are votes, 3 brings
  // seven values, here 10 to 16.
  const Bytes rerolled("\x03\x0A\x0B\x0C\x0D\x0E\x0F\x10", 8);
  HandleRecallVote(Ctrl(), rerolled);  // no screen: nothing kept
  EXPECT_EQ(Ctrl().NewRoleAttributes, (std::array<std::uint8_t, 7>{}));

  ScreensScope screens;
  BuildNewRoleWindows();
  ASSERT_NE(NewRoleForm(), nullptr);
  // Set by hand, as if a reroll had been asked for, so that the reply has something to clear.
  NewRoleForm()->RerollPending = true;
  HandleRecallVote(Ctrl(), rerolled);
  EXPECT_EQ(Ctrl().NewRoleAttributes, (std::array<std::uint8_t, 7>{10, 11, 12, 13, 14, 15, 16}));
  // The form holds its own copy of the values; the reply has to reach both places.
  EXPECT_EQ(NewRoleForm()->Attributes.Values[0], 10);
  EXPECT_FALSE(NewRoleForm()->RerollPending);

  HandleRecallVote(Ctrl(), Bytes("\x04\x01\x01\x01\x01\x01\x01\x01", 8));  // another sub-code: nothing
  EXPECT_EQ(Ctrl().NewRoleAttributes[0], 10);
  // Five bytes are the sub-code and four of the seven values.
  EXPECT_THROW(HandleRecallVote(Ctrl(), rerolled.substr(0, 5)), RangeError);
  EXPECT_EQ(Ctrl().NewRoleAttributes[0], 10);
  FreeNewRoleWindows();
}

class OrgMergeTest : public OrgMessagesTest {
 protected:
  // The merge question needs the shared dialogs and an option from the game set, neither of which
  // the base fixture brings. The null cursor device lets the UI system run without a real pointer.
  void SetUp() override {
    OrgMessagesTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateGameSet();
  }
  void TearDown() override {
    DestroyGameSet();
    ResetWeddingPorts();
    OrgMessagesTest::TearDown();
  }
  // Sub-code 11, twelve members, the leader's id, then the organisation's name, which has no
  // length and runs to the end of the body.
  static Bytes MergeAsk(std::uint32_t leader) {
    return BodyWriter().U8(11).U16(12).U32(leader).Raw(Gbk("白虎")).Body();
  }
};

TEST_F(OrgMergeTest, TheMergeQuestionAsksForThePasswordAndAnswersWithTheLeader) {
  // Option 73 decides whether the question appears at all. Switched off, the request leaves
  // neither a dialog nor a requester id behind.
  GameSet()->Options[73] = 0;
  HandleOrgMerge(MergeAsk(1001));
  EXPECT_FALSE(OKCancelForm()->Visible);
  EXPECT_EQ(Ctrl().MergeRequesterId, 0);

  GameSet()->Options[73] = 1;
  HandleOrgMerge(MergeAsk(1001));
  EXPECT_EQ(Ctrl().MergeRequesterId, 1001);
  ASSERT_TRUE(OKCancelForm()->Visible);
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption),
            "白虎组织(人数:12人)的帮主甲询问你是否愿意合并组织?(合并后你的组织会消失!!!)");
  OKCancelForm()->Answer(false);
  // Bytes 4f and 06 refuse, followed by the leader's id in little-endian order: 1001 is 0x3E9,
  // hence e9030000.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"4f06e9030000"});

  // Yes asks for the password: typed, it goes out as typed and leaves no copy in the prompt;
  // cancelled, the merge is refused. A leader missing from the player table has no name.
  struct Case {
    bool entered;
    std::string sent;
  };
  // The entered case ends in 707731, the three characters of "pw1" in hex, sent straight after the
  // id without a length.
  for (const Case& c : {Case{true, "4f05e9030000" + std::string("707731")}, Case{false, "4f06e9030000"}}) {
    HandleOrgMerge(MergeAsk(1001));
    OKCancelForm()->Answer(true);
    ASSERT_TRUE(TextInputForm()->Visible);
    EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Caption), "欲合并组织请输入密码");
    // Answer gets the typed text as an argument, so the editor is filled separately; otherwise the
    // check that it ends up empty would prove nothing.
    TextInputForm()->PlainEditor->Text = "pw1";
    TextInputForm()->Answer(c.entered, "pw1");
    EXPECT_EQ(TakeSent(), std::vector<std::string>{c.sent});
    EXPECT_TRUE(TextInputForm()->PlainEditor->Text.empty());
  }
  HandleOrgMerge(MergeAsk(4242));
  EXPECT_NE(platform::GbkToUtf8(OKCancelForm()->Caption).find(")的帮主询问"), std::string::npos);
}

TEST_F(OrgMergeTest, MergeNoticesAMergeDoneAndADisbanding) {
  Tqe_OrgManager& orgs = *OrgManager();
  orgs.OrgAt(orgs.AddOrg(8))->Name = Gbk("白虎");
  SetOrg(kOwnId, 8);
  SetOrg(1001, 8);
  // Player 1002 stands outside both merging organisations and shows that only members of
  // organisation 8 are moved.
  SetOrg(1002, 9);
  // The router hands 173's merge sub-codes to the organisation handlers once they are registered.
  RegisterOrgHandlers();
  // Goes through the diplomacy handler rather than straight to the merge handler, so the routing
  // is covered too.
  const auto diplomacy = [this](const Bytes& body) { HandleOrgDiplomacy(Ctrl(), body); };
  struct Case {
    Bytes body;
    std::string note;
  };
  const Case cases[] = {
      {BodyWriter().U8(12).U16(30).Raw(Gbk("白虎")).Body(), "你的组织与白虎(人数:30人)组织合并"},
      {BodyWriter().U8(13).Body(), "双方组织合并后的人数超过最大上限,合并失败!"},
      {BodyWriter().U8(14).Body(), "对方帮主不在线上,无法合并组织"},
      {BodyWriter().U8(15).Raw(Gbk("白虎")).Body(), "白虎组织拒绝与你们合并"},
      // Organisation 8 merged into 7: its known players move, the others keep theirs.
      {BodyWriter().U8(17).U16(kOrg).U16(8).Body(), "青龙组织合并了白虎组织"},
      // An organisation missing from the table has no name.
      {BodyWriter().U8(17).U16(kOrg).U16(8).Body(), "青龙组织合并了组织"},
  };
  // Order matters for the last two cases, which have the same body: the first removes organisation
  // 8, so the second no longer finds its name.
  for (const Case& c : cases) {
    diplomacy(c.body);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{c.note});
  }
  EXPECT_EQ(orgs.IndexOfId(8), -1);
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1001))->OrgId, kOrg);
  EXPECT_EQ(Own().Player()->OrgId, kOrg);
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1002))->OrgId, 9);

  // 133 for organisation 9, which the table does not hold: its players leave it all the same.
  HandleOrgDisband(Ctrl(), BodyWriter().U32(1002).U16(9).Raw(Gbk("玄武")).Body());
  // The name in the line comes from the message, as the table has no entry to take it from.
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"乙解散了玄武组织"});
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1002))->OrgId, 0);
  // 133 for the own organisation by an unknown player; a negative id changes nothing.
  HandleOrgDisband(Ctrl(), BodyWriter().U32(0xFFFFFFFF).U16(kOrg).Raw(Gbk("青龙")).Body());
  // 0xFFFFFFFF is -1 as a signed id.
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_NE(orgs.IndexOfId(kOrg), -1);
  HandleOrgDisband(Ctrl(), BodyWriter().U32(4242).U16(kOrg).Raw(Gbk("青龙")).Body());
  // Player 4242 is not in the table, so the line starts without a name, yet the disbanding itself
  // takes effect.
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"解散了青龙组织"});
  EXPECT_EQ(orgs.IndexOfId(kOrg), -1);
  // He belonged to organisation 7 only since the merge above.
  EXPECT_EQ(PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(1001))->OrgId, 0);
  EXPECT_THROW(HandleOrgDisband(Ctrl(), Bytes("\x01\x02\x03\x04\x05", 5)), RangeError);
}

}  // namespace
}  // namespace xv::test
