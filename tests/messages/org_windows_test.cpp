// The organisation windows and their answers: the organisation manager's checks of typed names,
// ranks and titles and what they send; the member input window's text and rank pop-up; the rank
// window's seats and buttons; the rules window's lines, pages, edits and the rules it sends; the
// rule editor's lines and drag; the invitation's record and answer; the members window's pages.
#include <memory>

#include "core/gbk_text.h"
#include "family_test_support.h"
#include "messages/org_messages.h"
#include "platform/cursor.h"
#include "screens/org_forms.h"
#include "screens/org_rank_form.h"
#include "screens/qe_edit_org_rule.h"
#include "ui/create_ui_system.h"
#include "ui/ods_memo.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;
using namespace xv::literals;

// Drives the organisation windows and the manager's input callbacks without a real user: callbacks
// are called with the text a prompt would hand over, and windows are opened by feeding the server
// replies to their handlers. The results are read back as notices, as sent messages in hex and as
// the fields of the open forms. The own character starts in seat 1, which the rank and rule
// windows demand for changes; tests that want a refusal give that seat away. Some closed windows
// leave the lookup only when the menu handler works through its queues, so several tests run these
// before looking again.
constexpr std::uint16_t kWinOrg = 7, kWinOtherOrg = 8;

// Writes two lower-case digits per byte, high half first, so 0xE9 becomes "e9". The loop variable
// must be unsigned: a GBK byte above 0x7F in a signed char would be negative and index in front of
// the digit string.
std::string WinHex(std::string_view bytes) {
  std::string hex;
  for (unsigned char c : bytes) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
  return hex;
}
// The three differ in standing: the first belongs to organisation 7 and holds a seat, the second
// belongs to it without a seat, the third belongs to organisation 8.
constexpr std::int32_t kWinMember = 1001, kWinSeatless = 1002, kWinStranger = 1003;

class OrgWindowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    SetOwnProfession(0);
    Own().Player()->Name = Gbk("我");
    AddPlayer(kWinMember, "甲");
    AddPlayer(kWinSeatless, "乙");
    AddPlayer(kWinStranger, "丙");
    Tqe_OrgManager& orgs = *OrgManager();
    org = orgs.OrgAt(orgs.AddOrg(kWinOrg));
    org->Name = Gbk("青龙");
    // Seat 1 makes the own character the first rank, and seat 2 goes to the member.
    org->Members[0] = static_cast<std::int32_t>(kOwnId);
    org->Members[1] = kWinMember;
    for (std::int32_t id : {static_cast<std::int32_t>(kOwnId), kWinMember, kWinSeatless}) SetOrg(id, kWinOrg);
    SetOrg(kWinStranger, kWinOtherOrg);
    OwnRole().SetOrgId(kWinOrg);
    // Drops whatever the preparation has sent, so that a test's first expectation sees only its
    // own messages.
    TakeSent();
  }
  // The forms go before the UI system they were created under, and the base fixture comes last.
  void TearDown() override {
    DestroyOrgForms();
    DestroyOrgRankForm();
    DestroyUiSystem();
    FamilyTest::TearDown();
  }
  static void SetOrg(std::int32_t id, std::uint16_t orgId) {
    PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(id))->OrgId = orgId;
  }
  // Builds the text the member input window answers with: the name's length in bytes, "@#@", then
  // name and value without a gap. The length alone tells where the name ends; one double-byte
  // character and rank 5 start with "2@#@".
  static std::string Text(std::string_view name, std::string_view value) {
    const Bytes n = Gbk(name);
    return std::to_string(n.size()) + "@#@" + n + Gbk(value);
  }
  Tqe_Organization* org = nullptr;
};

// What one answer left: its notices and its messages in hex.
struct OrgAnswerCase {
  // A pointer to member, so that one table can hold different callbacks; true as the first
  // argument stands for OK.
  void (Tqe_OrgManager::*answer)(bool, std::string_view);
  std::string input;
  std::vector<std::string> notes;
  std::vector<std::string> sent;
};

TEST_F(OrgWindowsTest, NameAnswersCheckThePlayerTableAndTheOwnOrganisation) {
  using M = Tqe_OrgManager;
  // A sent message is its command byte and the player's id in little-endian order: 44e9030000 is
  // command 0x44 for player 1001 (0x3E9). Ranks are accepted with spaces around them but as a
  // single digit only, so "25" is refused although both its digits lie in 2..5. A title, in
  // contrast, goes out with its trailing space.
  const OrgAnswerCase cases[] = {
      {&M::OnRecommendName, Gbk("甲"), {}, {"44e9030000"}},
      {&M::OnRecommendName, Gbk("无名"), {"此人目前不在线上"}, {}},
      {&M::OnAbdicateName, Gbk("我"), {"你已经是帮主了"}, {}},
      {&M::OnAbdicateName, Gbk("甲"), {}, {"47e9030000"}},
      {&M::OnRecruitName, Gbk("丙"), {"此人已被招收"}, {}},
      // Rank texts: 2..5 as one digit; off line the name goes with id 0 and is remembered.
      {&M::OnSetRank, Text("甲", "5"), {}, {"48e903000005"}},
      {&M::OnSetRank, Text("甲", " 3 "), {}, {"48e903000003"}},
      {&M::OnSetRank, Text("甲", "6"), {"请输入2~5数字"}, {}},
      {&M::OnSetRank, Text("甲", "1"), {"请输入2~5数字"}, {}},
      {&M::OnSetRank, Text("甲", "25"), {"请输入2~5数字"}, {}},
      {&M::OnSetRank, Text("甲", ""), {"位阶不能空白"}, {}},
      {&M::OnSetRank, Text("", "3"), {"姓名不能空白"}, {}},
      {&M::OnSetRank, Text("我", "3"), {"帮主可以让位，位阶不能改变"}, {}},
      {&M::OnSetRank, Text("丙", "3"), {"此人不是帮内人"}, {}},
      {&M::OnSetRank, Text("丁", "4"), {}, {"480000000004" + WinHex(Gbk("丁"))}},
      // Titles: a name of more than 16 bytes, an empty title, a member without a seat.
      {&M::OnGrantTitle, Text("甲", "护法 "), {}, {"4de9030000" + WinHex(Gbk("护法 "))}},
      {&M::OnGrantTitle, Text("一二三四五六七八九", "护法"), {"不可超过八个字"}, {}},
      {&M::OnGrantTitle, Text("甲", "  "), {"封号不能空白"}, {}},
      {&M::OnGrantTitle, Text("乙", "护法"), {"此人位阶太低，不足封号"}, {}},
      {&M::OnGrantTitle, Text("丁", "护法"), {"此人目前不在线上"}, {}},
      {&M::OnRuleCommand, "ViewRank", {}, {"5102"}},
      {&M::OnRuleCommand, "EditRule", {}, {}},
  };
  for (const OrgAnswerCase& c : cases) {
    (OrgManager()->*c.answer)(true, c.input);
    // Both lists are emptied after each case, so a refused input that still sent something would
    // show up here and not in the next case.
    EXPECT_EQ(TakeNotes(), c.notes) << c.input;
    EXPECT_EQ(TakeSent(), c.sent) << c.input;
  }
  // False is the cancelled prompt: the name is not acted on.
  OrgManager()->OnRecruitName(false, Gbk("甲"));
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(OrgWindowsTest, FoundNamesAndAmounts) {
  Tqe_OrgManager& orgs = *OrgManager();
  // Sixteen bytes are the longest name allowed; the next call has seventeen and is refused.
  orgs.OnFoundName(true, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"45" + WinHex("ABCDEFGHIJKLMNOP")});
  orgs.OnFoundName(true, "ABCDEFGHIJKLMNOPQ");
  // A1 A1 is the full-width space in GBK, so this name of two characters counts as blank.
  orgs.OnFoundName(true, "\xA1\xA1\xA1\xA1");
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"名字不能超过8个字", "组织名字不能空白"}));
  EXPECT_TRUE(TakeSent().empty());
  orgs.OnWithdrawAmount(true, 300);
  orgs.OnDonateAmount(true, 5);
  // After command 0x49 comes 01 for withdrawing or 02 for donating, then the amount as four
  // little-endian bytes: 300 is 0x12C, hence 2c010000.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"49012c010000", "490205000000"}));
  // A slot is chosen, and still an amount of zero sends no bid.
  orgs.BidSlot = 3;
  orgs.OnBidAmount(true, 0);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(OrgWindowsTest, InvitationAnswersByTheInvitersId) {
  BodyWriter record;
  // Each text in the record is a length byte and a field of fixed size filled up with zeros. The
  // organisation's name has 20 bytes: 4 used and 16 of filling.
  record.U8(4).Raw(Gbk("白虎")).Raw(Bytes(16, '\0'));
  // Fifteen seats of 1 + 16 bytes each, the first with a two-byte name and the rest empty.
  for (int seat = 1; seat <= 15; ++seat) record.U8(seat == 1 ? 2 : 0).Raw(seat == 1 ? Gbk("甲") : Bytes()).Raw(Bytes(seat == 1 ? 14 : 16, '\0'));
  // The third figure is larger than 32 bits can hold, so a narrower read would be noticed.
  record.U32(12).U32(34).U64(5'000'000'000);
  for (int rule = 1; rule <= 15; ++rule)
    record.U8(rule == 15 ? 4 : 0).Raw(rule == 15 ? Bytes("last") : Bytes()).Raw(Bytes(rule == 15 ? 96 : 100, '\0'));
  // The parts add up to 21 for the name, 15 * 17 = 255 for the seats, 16 for the figures and 15 *
  // 101 = 1515 for the rules, 1807 in all. A mistake in the layout above stops the test here.
  ASSERT_EQ(record.Body().size(), Tqe_AskJoinOrgForm::kRecordBytes);
  HandleOrgInvitation(Ctrl(), BodyWriter().U32(kWinMember).Raw(record.Body()).Body());
  Tqe_AskJoinOrgForm* form = OrgForm<Tqe_AskJoinOrgForm>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->OrgName(), Gbk("白虎"));
  EXPECT_EQ(form->SeatName(1), Gbk("甲"));
  EXPECT_EQ(form->Figures(), (std::array<std::int64_t, 3>{12, 34, 5'000'000'000}));
  // Going back from the first rule stays on it; the twenty steps forward below are more than the
  // fourteen needed and must stop at 15.
  form->PreviousRule();
  EXPECT_EQ(form->RuleShown, 1);
  for (int k = 0; k < 20; ++k) form->NextRule();
  EXPECT_EQ(form->RuleShown, 15);
  EXPECT_EQ(form->Rule(15), "last");
  EXPECT_NE(MenuHandler()->ModalFlag, 0);
  form->Answer(true);
  // The answer closes the window, so it is looked up again and the old pointer is not used any
  // more.
  EXPECT_EQ(OrgForm<Tqe_AskJoinOrgForm>(), nullptr);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"4f01e9030000"});
  // An inviter who left the table: the window closes, nothing can be answered.
  HandleOrgInvitation(Ctrl(), BodyWriter().U32(4242).Raw(record.Body()).Body());
  OrgForm<Tqe_AskJoinOrgForm>()->Answer(false);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(OrgWindowsTest, RankFormTextsAndPop) {
  Bytes answered;
  bool okSeen = false;
  // The callback writes into the two locals above it, which therefore have to be declared before
  // the form is opened.
  Tqe_OrgRankForm& form = OpenOrgRankForm(Tqe_OrgRankForm::kRankMode, [&](bool ok, const Bytes& text) {
    okSeen = ok;
    answered = text;
  });
  // The rank is a single digit, so the editor takes one character.
  EXPECT_EQ(form.ValueEditor->MaxLength, 1);
  ASSERT_NE(form.DropButton, nullptr);
  // The spaces around the name are typed on purpose: the answer below counts 6 bytes, three
  // characters without them.
  form.NameEditor->SetText(Gbk(" 帮众甲 "));
  form.ShowPop();
  const Tqe_RankPop& pop = *form.Pop;
  // "第四位阶" is row 2: 11 pixels of it pick; lower in the highlighted row picks nothing.
  EXPECT_EQ(pop.RowAt(pop.Left + 20, pop.Top + 8 + 36 + 11), 2);
  EXPECT_EQ(pop.RowAt(pop.Left + 20, pop.Top + 8 + 36 + 14), -1);
  // Two rows of 18 pixels lie above the one clicked. The list starts with rank 2, so row 2 puts
  // "4" into the editor.
  form.Pop->MouseLeftDown(0, pop.Left + 20, pop.Top + 8 + 36 + 5);
  EXPECT_EQ(form.ValueEditor->Text, "4");
  form.OnAssignOk();
  EXPECT_TRUE(okSeen);
  EXPECT_EQ(answered, "6@#@" + Gbk("帮众甲") + "4");
  EXPECT_EQ(OrgRankForm(), &form) << "mode 2 stays after OK";

  Tqe_OrgRankForm& title = OpenOrgRankForm(Tqe_OrgRankForm::kTitleMode, [&](bool ok, const Bytes& text) {
    okSeen = ok;
    answered = text;
  });
  // Only the rank mode offers a list to choose from.
  EXPECT_EQ(title.DropButton, nullptr);
  title.NameEditor->SetText("ABCDEFGHIJKLMNOP");
  title.ValueEditor->SetText("0123456789");
  title.OnTitleOk();
  // Name and title run together here, and the 16 in front is what separates them again.
  EXPECT_EQ(answered, "16@#@ABCDEFGHIJKLMNOP0123456789");
  // The title window, unlike the rank window, closes on OK, and is gone from the lookup once the
  // queues have run.
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(OrgRankForm(), nullptr);
  OpenOrgRankForm(Tqe_OrgRankForm::kRankMode, [&](bool ok, const Bytes& text) {
    okSeen = ok;
    answered = text;
  }).OnCancel();
  EXPECT_FALSE(okSeen);
  // After a cancel the window has left the lookup without the queues being run.
  EXPECT_EQ(OrgRankForm(), nullptr);
}

TEST_F(OrgWindowsTest, RankWindowSeatsAndButtons) {
  BodyWriter body;
  body.U16(1).U64(2).U16(3);
  // Three members share rank 2, which has two seats, and rank 9 has none here. The order in the
  // message decides who of the three gets a seat.
  const std::pair<const char*, std::uint8_t> members[] = {{"甲", 2}, {"乙", 2}, {"丙", 2}, {"丁", 1}, {"戊", 9}};
  for (const auto& [name, rank] : members) body.Text8(name).U8(rank).Text8("衔");
  HandleGradeWindow(Ctrl(), body.Body());
  Tqe_ViewOrgRankForm* form = OrgForm<Tqe_ViewOrgRankForm>();
  ASSERT_NE(form, nullptr);
  // A second 88 while it is open changes nothing.
  HandleGradeWindow(Ctrl(), BodyWriter().U16(9).U64(9).U16(9).Text8("己").U8(1).Text8("").Body());
  EXPECT_EQ(form->ValueA, 1);
  form->PlaceMembers();
  // Centring is done with spaces: (140 - 16) / 2 is 62, and divided by 8 in whole numbers that
  // gives 7 of them.
  const std::string pad(((140 - 16) / 2) / 8, ' ');
  EXPECT_EQ(form->SeatLabels[0]->Caption, pad + Gbk("丁"));
  EXPECT_EQ(form->SeatLabels[1]->Caption, pad + Gbk("甲"));
  EXPECT_EQ(form->SeatLabels[2]->Caption, pad + Gbk("乙"));
  EXPECT_EQ(form->SeatLabels[2]->Hint, Gbk("衔"));
  // The third member of rank 2 and the one of rank 9 must not turn up in any other seat.
  for (std::size_t k = 3; k < 15; ++k) EXPECT_TRUE(form->SeatLabels[k]->Caption.empty()) << k;
  EXPECT_EQ(form->FigureLabels[1]->Left, 615 - 8);
  // The own rank is 1: change-rank hands on to the member input window in mode 2.
  form->ChangeRank();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"240501"});
  ASSERT_NE(OrgRankForm(), nullptr);
  EXPECT_EQ(OrgRankForm()->Mode, Tqe_OrgRankForm::kRankMode);
  // The rank window stays in the lookup until the queues run, so it is checked only after this.
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(OrgForm<Tqe_ViewOrgRankForm>(), nullptr);
  // Another member's change-rank is refused; view-rules asks for the rules without 0x24.
  org->Members[0] = kWinMember;
  HandleGradeWindow(Ctrl(), body.Body());
  OrgForm<Tqe_ViewOrgRankForm>()->ChangeRank();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"第一位阶才能修改"});
  // The refusal sends the same message as the permitted change above; only the notice differs.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"240501"});
  HandleGradeWindow(Ctrl(), body.Body());
  OrgForm<Tqe_ViewOrgRankForm>()->ViewRules();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"5103"});
}

TEST_F(OrgWindowsTest, RankWindowAsksForTheBeastAndTheFeedingLineByTheHallsHeld) {
  struct Case {
    std::int32_t marker;  // 0: the port unset
    std::size_t ownPlace;   // 1..9, 0 for none
    std::vector<std::string> sent;
    bool feeding;
  };
  // What the window asks for depends on both values. Place 9 asks with a604 if the marker is -1 or
  // its port is unset, but not if it is 5. Place 3 with marker 5 asks with 9b21 and shows the
  // feeding line. Without a place nothing is sent.
  const std::vector<Case> cases = {
      {0, 9, {"a604"}, false},
      {-1, 9, {"a604"}, false},
      {5, 9, {}, false},
      {5, 3, {"9b21"}, true},
      {-1, 0, {}, false},
  };
  const Bytes body = BodyWriter().U16(1).U64(2).U16(3).Text8("我").U8(1).Text8("").Body();
  for (const Case& c : cases) {
    Tqe_OrgManager& orgs = *OrgManager();
    // Clears the place of the case before, as the manager lives through the whole loop.
    orgs.PlaceOwners.fill(0);
    // Places count from 1, the array from 0.
    if (c.ownPlace != 0) orgs.PlaceOwners[c.ownPlace - 1] = kWinOrg;
    // Cleared first, so that a case with marker 0 really runs without a port.
    OrgWindowPortSet().holyBeastMarker = nullptr;
    // The callback holds its own copy of the marker and does not refer back to the table of cases.
    if (c.marker != 0) OrgWindowPortSet().holyBeastMarker = [m = c.marker] { return m; };
    HandleGradeWindow(Ctrl(), body);
    const Tqe_ViewOrgRankForm* form = OrgForm<Tqe_ViewOrgRankForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TakeSent(), c.sent) << c.marker << " " << c.ownPlace;
    EXPECT_EQ(form->FeedingShown, c.feeding) << c.marker << " " << c.ownPlace;
    if (c.feeding) {
      // The line shows the stage's value as it stands at each paint.
      ASSERT_TRUE(form->FeedingValue);
      EXPECT_EQ(form->FeedingValue(), c.marker);
      // Exchanging the port while the window is open shows that the value is fetched at each call
      // and not stored when the window opens.
      OrgWindowPortSet().holyBeastMarker = [] { return 1200; };
      EXPECT_EQ(form->FeedingValue(), 1200);
    }
    // An open window would swallow the next case's message.
    DestroyOrgForms();
  }
  // The port set lies outside the fixture, so the last callback would otherwise stay in place for
  // later tests.
  OrgWindowPortSet().holyBeastMarker = nullptr;
}

TEST_F(OrgWindowsTest, RuleLinesSplitOnCharacters) {
  struct Case {
    Bytes text;
    std::size_t first;
  };
  // A first line holds 49 bytes, or 50 if the last character is a double-byte one that begins at
  // byte 49. With 48 letters the Chinese character is kept whole on the first line; with 49 the
  // line is already full and it moves to the second.
  const Case cases[] = {
      {Bytes(49, 'a'), 49},
      {Bytes(50, 'a'), 49},
      {Bytes(48, 'a') + Gbk("中") + "b", 50},
      {Bytes(49, 'a') + Gbk("中"), 49},
  };
  Tqe_OrgRuleForm form;
  for (const Case& c : cases) {
    // Rule 4 is stored at index 3: rules count from 1, the line arrays from 0.
    form.StoreRule(4, c.text);
    EXPECT_EQ(form.Line1[3].size(), c.first) << c.text;
    // Joined again, both lines give the text back, so the split loses and adds nothing.
    EXPECT_EQ(form.Line1[3] + form.Line2[3], c.text) << c.text;
  }
}

TEST_F(OrgWindowsTest, RulesPagesEditsAndTheRulesSent) {
  HandleRuleWindow(Ctrl(), BodyWriter().U8(1).Text8("同心").U8(2).Text8("协力").U8(7).Text8("七").U8(16).Text8("x").Body());
  Tqe_OrgRuleForm* form = OrgForm<Tqe_OrgRuleForm>();
  ASSERT_NE(form, nullptr);
  // Follows from the own character's seat 1.
  EXPECT_TRUE(form->FirstRank);
  EXPECT_EQ(form->Line1[0], "1." + Gbk("同心"));
  EXPECT_EQ(form->Line1[2], "3.");
  EXPECT_EQ(form->Line1[6], "7." + Gbk("七"));
  EXPECT_EQ(form->RuleButtons[2]->Picture, form->AddPicture) << "a bare rule offers to add words";
  // A page moves on by five rules, so the fifteen rules start at 1, 6 and 11; a further step stays
  // on the last page.
  form->NextPage();
  EXPECT_EQ(form->First, 6);
  form->NextPage();
  EXPECT_EQ(form->First, 11);
  form->NextPage();
  EXPECT_EQ(form->First, 11);
  form->PreviousPage();
  form->PreviousPage();
  EXPECT_EQ(form->First, 1);
  // An edit to the same text changes nothing; closing then sends no rules.
  form->EditRule(1);
  ASSERT_NE(form->Editor, nullptr);
  // The editor gets the number apart from the words, so that the number cannot be edited away.
  EXPECT_EQ(form->Editor->Prefix, "1");
  form->Editor->Confirm();
  EXPECT_FALSE(form->Changed);
  form->EditRule(3);
  form->Editor->Memo->SetText(Gbk("按时上线"));
  form->Editor->Confirm();
  EXPECT_TRUE(form->Changed);
  // Confirming puts the number back in front of the new words.
  EXPECT_EQ(form->Line1[2], "3." + Gbk("按时上线"));
  form->CloseRules();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "46");
  // Each rule goes out as its number, the length of its words in bytes and the words, without the
  // "1." shown in the window.
  const std::string head = "460104" + WinHex(Gbk("同心")) + "0204" + WinHex(Gbk("协力")) + "0308";
  EXPECT_EQ(sent[0].substr(0, head.size()), head) << sent[0];
  // The 0400 after rule 3 is rule 4 with length zero: rules without words are sent too.
  EXPECT_NE(sent[0].find("0308" + WinHex(Gbk("按时上线")) + "0400"), std::string::npos) << sent[0];
  EXPECT_EQ(sent[1], "240501");

  // Not the first rank: editing is refused and the window closes.
  org->Members[0] = kWinMember;
  HandleRuleWindow(Ctrl(), BodyWriter().Body());
  // The body was empty, which is valid and opens the window with bare numbers. Seat 1 now belongs
  // to another player, so the edit has to be refused.
  OrgForm<Tqe_OrgRuleForm>()->StartEditing();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"第一位阶才能修改"});
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"240501"});
}

TEST_F(OrgWindowsTest, RuleEditorLinesAndDrag) {
  EXPECT_EQ(Tqe_EditOrgRule::SplitLines(Bytes(29, 'a')), std::vector<Bytes>{Bytes(29, 'a')});
  // The editor's lines hold 29 bytes: 61 is 29 + 29 + 3. A double-byte character that begins at
  // byte 29 stays whole, which makes the line in the next check 30 bytes long.
  EXPECT_EQ(Tqe_EditOrgRule::SplitLines(Bytes(61, 'a')), (std::vector<Bytes>{Bytes(29, 'a'), Bytes(29, 'a'), "aaa"}));
  EXPECT_EQ(Tqe_EditOrgRule::SplitLines(Bytes(28, 'a') + Gbk("中") + "b"),
            (std::vector<Bytes>{Bytes(28, 'a') + Gbk("中"), "b"}));
  Tqe_EditOrgRule editor(0);
  // Gripped 10 pixels inside its corner and pulled to 900, the editor would land at 890; it stops
  // at 780.
  editor.MouseLeftDown(0, editor.Left + 10, editor.Top + 10);
  editor.MouseDrag(0, 900, 300);
  editor.MouseLeftUp(0, 900, 300);
  EXPECT_EQ(editor.Left, 780);
  // The start value differs from both outcomes, so a callback that never runs would be noticed.
  Bytes seen = "none";
  editor.Edit("12." + Bytes(40, 'x'), [&seen](bool ok, const Bytes& text) { seen = ok ? text : "cancelled"; });
  EXPECT_EQ(editor.Prefix, "12");
  editor.Cancel();
  EXPECT_EQ(seen, "cancelled");
}

TEST_F(OrgWindowsTest, MembersPagesAndClicks) {
  // The first row is another member, the second the own character, and the rest only fill the
  // pages.
  const auto members = [](int count) {
    BodyWriter w;
    for (int k = 0; k < count; ++k) w.Text8(k == 0 ? "甲" : k == 1 ? "我" : "某").U8(2).Text8("");
    return w.Body();
  };
  struct Case {
    int count, pages;
    bool next;
  };
  // Nine rows make a page: 19 members need 9 + 9 + 1, while exactly nine must not open a second,
  // empty page.
  for (const Case c : {Case{19, 3, true}, Case{9, 1, false}}) {
    HandleOnlineMembers(Ctrl(), members(c.count));
    Tqe_OrgManOnLine& form = *OrgForm<Tqe_OrgManOnLine>();
    EXPECT_EQ(form.Pages, c.pages);
    EXPECT_FALSE(form.PreviousButton->Visible);
    EXPECT_EQ(form.NextButton->Visible, c.next);
    if (c.count == 19) {
      form.NextPage();
      form.NextPage();
      // Rows count from 0, so the third page begins and ends with row 18.
      EXPECT_EQ(form.First, 18);
      EXPECT_EQ(form.Last, 18);
      EXPECT_TRUE(form.PreviousButton->Visible);
      EXPECT_FALSE(form.NextButton->Visible);
      // Two steps back to the first page, because the clicks below aim at its first two rows.
      form.PreviousPage();
      form.PreviousPage();
    }
    // The own name changes nothing; another member closes the window.
    const std::int32_t x = form.Left + 100, row2 = form.Top + 85 + 40 + 4;
    form.MouseLeftDown(0, x, row2);
    // Checked with an assertion because the next click goes through the same reference, which
    // needs the window to be open still.
    ASSERT_EQ(OrgForm<Tqe_OrgManOnLine>(), &form);
    // Rows are 20 pixels apart, so this click hits the row above, the other member's.
    form.MouseLeftDown(0, x, row2 - 20);
    EXPECT_EQ(OrgForm<Tqe_OrgManOnLine>(), nullptr);
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(OrgWindowsTest, AMemberRowTakesItsLeftAndTopEdgesButNotItsRightAndBottom) {
  HandleOnlineMembers(Ctrl(), BodyWriter().Text8("甲").U8(2).Text8("").Body());
  const Tqe_OrgManOnLine& form = *OrgForm<Tqe_OrgManOnLine>();
  // The upper left corner of row 0. The area that takes clicks is 340 pixels wide and 16 high.
  const std::int32_t left = form.Left + 60, top = form.Top + 105;
  struct Case {
    std::int32_t x, y;
    int row;
  };
  // The last pixels inside are 339 and 15; 340 and 16 are already outside, as is one pixel to the
  // left or above. The 4 pixels left of each 20-pixel step belong to no row.
  for (const Case& c : {Case{left, top, 0}, Case{left + 339, top + 15, 0}, Case{left + 340, top, -1},
                        Case{left, top + 16, -1}, Case{left - 1, top, -1}, Case{left, top - 1, -1}})
    EXPECT_EQ(form.RowAt(c.x, c.y), c.row) << c.x - left << "," << c.y - top;
}

}  // namespace
}  // namespace xv::test
