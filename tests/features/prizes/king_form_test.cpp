// The champion contest's sign-up board: who may found or join a team, the requests it sends, the
// password confirmed before it goes and kept nowhere after, and the members' list.
#include "features/prizes/xv_king_form.h"

#include "features/prizes/prize_test_support.h"
#include "messages/contest_standing_rows.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "ui/qe_scroll_button.h"
#include "windows/choice_list_table.h"
#include "world/characters/qe_group.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

// Drives the sign-up board through its methods and through clicks at pixel offsets from its
// corner, then compares the notes and the hex requests that come out. The board's decisions rest
// on shared globals: the table of teams, the own man's party fields and the group manager, so a
// test writes these with SetTeam and SetParty before it acts. A question waits in the shared text
// or confirmation form until Type or Answer replies, and only then does the request go. TakeNotes
// and TakeSent hand over what has gathered since the last call, so each check sees its own step
// alone.
class KingFormTest : public test::PrizeTest {
 protected:
  void SetUp() override {
    test::PrizeTest::SetUp();
    if (Own().Player() == nullptr) AddPlayer(static_cast<std::int32_t>(test::kOwnId), "我");
    Own().Player()->Name = fixture::Gbk("我");
    ChampionTeams() = {};
    // Stands in for the members' list window: kind 20 delivers its raw data to `listed`, which the
    // members' test reads.
    RegisterWindowlessChoiceKind(20, [this](std::string_view data) { listed.emplace_back(data); });
    ShowKingForm(true);
  }
  void TearDown() override {
    TXV_KingForm::Close();
    ChampionTeams() = {};
    // The callback for kind 20 captures this fixture, so it must be dropped before the fixture is
    // destroyed.
    ClearChoiceListKinds();
    test::PrizeTest::TearDown();
  }
  // Team n led by the first name, with the others as members.
  static void SetTeam(int n, std::initializer_list<const char*> utf8Members, bool password = false) {
    ChampionTeam& team = ChampionTeams()[static_cast<std::size_t>(n - 1)];
    // Emptied first, so that members of an earlier, longer team do not stay in the later slots.
    // Team numbers start at 1, the table at 0.
    team = {};
    team.HasPassword = password;
    std::size_t k = 0;
    for (const char* m : utf8Members) team.Members[k++] = fixture::Gbk(m);
  }
  // The own party of `members`, the own man its leader or not.
  void SetParty(int members, bool leader) {
    GroupManager()->AddGroup(static_cast<std::int32_t>(test::kOwnId), "Band");
    GroupManager()->OwnGroup = static_cast<std::int32_t>(test::kOwnId);
    GroupManager()->OwnGroupOf()->MemberCount = members;
    // The party number on the own man and the group manager's entry are set separately. A test
    // that changes only GroupId puts the man in a party without creating a group.
    Own().GroupId = 5;
    Own().IsGroupLeader = leader ? 1 : 0;
  }
  TXV_KingForm& Board() { return *KingForm(); }
  static std::string Prompt() { return Utf8(TextInputForm()->Prompt()); }
  static void Type(std::string_view utf8, bool ok = true) { TextInputForm()->Answer(ok, fixture::Gbk(utf8)); }

  std::vector<std::string> listed;
};

TEST_F(KingFormTest, FoundingIsRefusedInOrder) {
  struct Case {
    const char* what;
    int members;  // 0: no party
    bool leader, leadsATeam, allFull;
    const char* note;  // none: nothing said
  } cases[] = {{"all twenty teams", 4, true, false, true, "队伍已满"},
               {"no party", 0, false, false, false, "你尚未组队无法报名"},
               {"a member, not the leader", 5, false, false, false, nullptr},
               {"three in the party", 3, true, false, false, "人数不对"},
               {"already leading a team", 4, true, true, false, "已报名过.."}};
  for (const Case& c : cases) {
    ChampionTeams() = {};
    if (c.allFull)
      for (int n = 1; n <= 20; ++n) SetTeam(n, {"甲"});
    if (c.leadsATeam) SetTeam(9, {"我"});
    // Party state outlives a case, so it is reset here and the groups are cleared at the loop's
    // end. The case without a party depends on it.
    Own().GroupId = 0;
    if (c.members > 0) SetParty(c.members, c.leader);
    Board().FoundTeam();
    EXPECT_EQ(TakeNotes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.what;
    EXPECT_FALSE(TextInputForm()->TextAnswer) << c.what << ": no prompt";
    EXPECT_TRUE(TakeSent().empty()) << c.what;
    GroupManager()->Clear();
  }
}

TEST_F(KingFormTest, APasswordIsConfirmedSentOnceAndWiped) {
  SetParty(4, true);
  Board().FoundTeam();
  EXPECT_EQ(Prompt(), "请输入密码,(空白将不设定密码)");
  EXPECT_TRUE(TextInputForm()->MaskedEditor->Visible) << "typed masked";
  Type("");
  // An empty password skips the confirming question: the bare request 3166 goes as soon as the
  // text is answered.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3166"});

  Board().FoundTeam();
  Type("ab12");
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "确定将密码设定为: 「ab12」？");
  EXPECT_FALSE(Board().Visible) << "hidden while the question is open";
  EXPECT_TRUE(TakeSent().empty());
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(Board().Visible);
  // The request code 3166 is followed by the password's bytes, 61 62 31 32 for "ab12", with no
  // length or terminator.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"316661623132"});
  EXPECT_TRUE(OKCancelForm()->TextTag().empty());
  EXPECT_TRUE(OKCancelForm()->Caption.empty());
  EXPECT_TRUE(TextInputForm()->MaskedEditor->Text.empty());

  // Declined or cancelled, or too long: nothing goes.
  Board().FoundTeam();
  Type("ab12");
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Board().Visible);
  Board().FoundTeam();
  Type("ab12", false);
  Board().FoundTeam();
  Type("123456789");
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(KingFormTest, JoiningByRowOrLeaderName) {
  SetTeam(3, {"王五", "赵六"});
  SetTeam(7, {"李四"}, true);
  SetTeam(12, {"王五"});
  SetTeam(14, {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"});
  struct Case {
    int team;          // 0: asked by name
    const char* name;  // the leader's name typed
    const char* password;
    const char* note;
    const char* sent;
  } cases[] = {{7, nullptr, "pw", nullptr, "31670770 77"},
               {3, nullptr, nullptr, nullptr, "316703"},
               {14, nullptr, nullptr, "队伍已满", nullptr},
               {4, nullptr, nullptr, nullptr, nullptr},  // no team 4
               {0, "王五", nullptr, nullptr, "31670c"},   // the higher of two teams of the name
               {0, "", nullptr, nullptr, nullptr},        // the last empty slot: nothing
               {0, "无名", nullptr, "无此队伍,请输入正确的队长名称", nullptr}};
  for (const Case& c : cases) {
    if (c.team > 0) {
      // Rows are 21 pixels high and begin 80 below the board's top. Team 7 is pressed at 80 + 21 x
      // 6 + 3 = 209, which holds only while the board is not scrolled.
      Board().MouseLeftDown({}, Board().Left + 100, Board().Top + 80 + 21 * (c.team - 1) + 3);
    } else {
      Board().MouseLeftDown({}, Board().Left + 52 + 114 + 5, Board().Top + 404 + 5);
      EXPECT_EQ(Prompt(), "请输入队长名称");
      Type(c.name);
    }
    if (c.password != nullptr) {
      EXPECT_EQ(Prompt(), "请输入密码");
      Type(c.password);
    }
    std::string sent = c.sent ? c.sent : "";
    std::erase(sent, ' ');
    EXPECT_EQ(TakeNotes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.team;
    EXPECT_EQ(TakeSent(), c.sent ? std::vector<std::string>{sent} : std::vector<std::string>{}) << c.team;
  }
  // With all twenty teams present an empty name finds none.
  for (int n = 1; n <= 20; ++n)
    if (ChampionTeams()[static_cast<std::size_t>(n - 1)].Members[0].empty()) SetTeam(n, {"甲"});
  // Team 0 means asking by the leader's name. Before the loop above, an empty name matched a slot
  // without a leader and stayed silent; now no slot matches, so the note comes.
  Board().JoinTeam(0);
  Type("");
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无此队伍,请输入正确的队长名称"});
  // Listed in a team: every join is refused; in a party, that is said first.
  SetTeam(20, {"甲", "我"});
  // Team 3 has room and no password, so the refusal can only come from the own man's name standing
  // in team 20, though he is not its leader.
  Board().JoinTeam(3);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已报名过.."});
  Own().GroupId = 5;
  Board().JoinTeam(3);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"组队状况下,不能使用此指令"});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(KingFormTest, LeavingAndTheMembersList) {
  Board().LeaveTeam();
  Board().ShowMembers();
  // Leaving and listing without a team give one note between them, not one each.
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"你尚未加入队伍"});
  SetTeam(6, {"队长", "我", "乙"});
  Board().LeaveTeam();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"316806"});
  Board().ShowMembers();
  ASSERT_EQ(listed.size(), 1u);
  // Each name fills 16 bytes in GBK, padded with spaces: the two characters of the leader's name
  // take 4 bytes and 12 spaces. Empty member slots add nothing.
  EXPECT_EQ(Utf8(listed[0]), "队长            我              乙              ");
  // The board is gone only after the menu handler has worked through its queues, so the null check
  // has to follow this call.
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(KingForm(), nullptr) << "the list closes the board";
}

TEST_F(KingFormTest, ScrollingMovesTheRowsAndTheThumb) {
  SetTeam(20, {"末"});
  for (int k = 0; k < 8; ++k) Board().ScrollDown();
  // Twenty teams with fourteen rows shown leave 20 - 14 = 6 as the last first row; the two further
  // steps change nothing.
  EXPECT_EQ(Board().FirstRow, 6);
  Board().PlaceThumb();
  EXPECT_EQ(Board().Thumb->Top, TXV_KingForm::kThumbBottom);
  Board().MouseLeftDown({}, Board().Left + 100, Board().Top + 80 + 21 * 13 + 3);
  // The fourteenth row with six scrolled away is team 13 + 6 + 1 = 20, sent as hex 14.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"316714"});
  Board().Thumb->Top = 42 + 202;  // two thirds of the way
  Board().ThumbDragged();
  // Two thirds of the six possible steps make 4.
  EXPECT_EQ(Board().FirstRow, 4);
}

}  // namespace
}  // namespace xv
