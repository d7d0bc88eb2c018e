// The sect window's rights checks, founding checks and answers, the merge check of 191/7, and the
// rules window's lines, pages and punishment checks, against the real window manager and the
// shared dialogs; what they send is read from the send queue.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/qe_util.h"
#include "fixture_writers/sect_bodies.h"
#include "features/sects/ods_faction_rule.h"
#include "features/sects/ods_my_faction_form.h"
#include "features/sects/sect_requests.h"
#include "features/sects/sect_windows.h"
#include "messages/family_test_support.h"
#include "messages/sect_child_message.h"
#include "platform/cursor.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_editor.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

constexpr std::uint16_t kSect = 120;
constexpr std::int32_t kJailMap = 98;

// Tests drive the windows by command number or hand a server answer to the router, then look at
// two outputs: the notes shown to the player and the queued messages, written as hex strings.
// State lives on between the rows of a case table, so the loops clear the notes, the queue and the
// window themselves.
class SectWindowTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // Clearing before registering leaves the router with nothing but the handlers registered
    // below.
    SectAndChildRouter().Clear();
    RegisterSectAndChildHandlers();
    RegisterSectWindows();
    // JoinSect writes through PlayerOfId(kOwnId), so the own player must exist before a test calls
    // it.
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  }
  void TearDown() override {
    // Both windows go before the manager works off its queues, and the base fixture is taken down
    // last.
    DestroySectWindow();
    DestroyFactionRule();
    SectAndChildRouter().Clear();
    MenuHandler()->ProcessQueues();
    FamilyTest::TearDown();
  }
  // Reading also empties the queue, so each call returns what was sent since the call before. Some
  // tests call it just to drop leftovers.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  // The own character in sect kSect, its head or not.
  void JoinSect(bool head) {
    // A plain member gets id 1 as head, which differs from the own id. Sect membership is held in
    // three places, the manager, the own role and the own player, and all three must agree.
    FactionManager()->SetFaction(head ? static_cast<std::int32_t>(kOwnId) : 1, kSect, fixture::Gbk("青云"));
    OwnRole().SetFactionId(kSect);
    PlayerOfId(static_cast<std::int32_t>(kOwnId))->FactionId = kSect;
  }
  // Every founding check met.
  void MeetFoundingChecks() {
    Tqe_Role& r = OwnRole();
    // 24000 units for 500 hours makes 48 units an hour, or 75 seconds each; 23999 is therefore
    // still 499 whole hours.
    Ctrl().HunterValue = 24000;  // 500 hours
    r.Fame = 3000;
    r.Seasoning = 3000;
    r.Experience = 8'000'000;
    for (std::size_t skill : {5u, 12u, 13u}) r.BasicSkills[skill].Level = 80;
    r.MartialArts[0] = {0, 1, 0, 10001};
    r.Money = 5'000'000;
    for (std::size_t i = 0; i < 10; ++i) r.Apprentices[i] = {static_cast<std::int32_t>(50000 + i), "x"};
    r.ApprenticeSupport = 150;
  }
  // The reference is good only until a command closes the window. Tests that look at it after
  // RunCommand ask SectWindow() again, which may be null by then.
  TOds_MyFactionForm& Window() {
    OpenSectWindow();
    return *SectWindow();
  }

  test::ToolkitScope scope;
};

TEST_F(SectWindowTest, TheRightsChecksRunInOrder) {
  struct Case {
    const char* what;
    bool inSect, head, trainee, jail;
    std::int32_t command;
    const char* note;  // nullptr: the command ran
  };
  // Rows are chosen so that the order of the checks shows. The head passes the rank check for 102,
  // so the jail alone stops him there, while 104 still goes through from the same map.
  const Case cases[] = {
      {"head in jail may hand over", true, true, false, true, 104, nullptr},
      {"head in jail may not do more", true, true, false, true, 102, "在狱中无法执行指令"},
      {"member in jail", true, false, false, true, 301, "在狱中无法执行指令"},
      {"no own sect", false, false, false, false, 301, "你不是任何自创门派的弟子"},
      {"member on the head page", true, false, false, false, 102, "你不是掌门人"},
      {"member without the duty", true, false, false, false, 203, "无权使用此指令"},
      {"trainee nominates", true, false, true, false, 306, "见习生无法使用此指令"},
      {"member asks the rules", true, false, false, false, 302, nullptr},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    TakeSent();
    // The manager keeps kSect from the rows before; setting the own role's sect id to 0 is enough
    // to count as having no own sect.
    if (c.inSect) JoinSect(c.head);
    else OwnRole().SetFactionId(0);
    FactionManager()->OwnTrainee = c.trainee ? 1 : 0;
    Own().SetMapId(c.jail ? kJailMap : 1);
    // If the map stopped counting as a jail, the jail rows would fail for a misleading reason;
    // this stops the test first.
    ASSERT_EQ(Tqe_CommandForm::IsJailMap(kJailMap), true);
    Window().RunCommand(c.command);
    // A refusal gives exactly one note and sends nothing; a command that runs gives no note and
    // sends one message.
    if (c.note != nullptr) {
      EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << c.what;
      EXPECT_TRUE(TakeSent().empty()) << c.what;
    } else {
      EXPECT_TRUE(Notes().empty()) << c.what;
      EXPECT_EQ(TakeSent().size(), 1u) << c.what;
    }
    DestroySectWindow();
  }
}

TEST_F(SectWindowTest, FoundingNeedsFiveHundredHoursAndOneHundredFiftySupport) {
  struct Case {
    const char* what;
    std::int32_t onlineTime;
    std::uint8_t support;
    const char* note;
  };
  // Each refused row is one unit below a single limit, 23999 of 24000 or 149 of 150, with
  // everything else met.
  const Case cases[] = {{"499 hours", 23999, 150, "你在线时间还不够喔！"},
                        {"500 hours, 149 support", 24000, 149, "徒弟支持度不足"},
                        {"everything met", 24000, 150, nullptr}};
  for (const Case& c : cases) {
    services.Notes.clear();
    TakeSent();
    OwnRole().SetFactionId(0);
    // All the checks are met first and the row's two values written over them afterwards; the
    // other order would wipe out the row.
    MeetFoundingChecks();
    Ctrl().HunterValue = c.onlineTime;
    OwnRole().ApprenticeSupport = c.support;
    Window().RunCommand(101);
    if (c.note != nullptr) {
      EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << c.what;
      EXPECT_TRUE(TakeSent().empty()) << c.what;
      DestroySectWindow();
      continue;
    }
    // The bytes are message 161 (a1) and sub-code 31 (1f), with no further body.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"a11f"}) << c.what;
    EXPECT_EQ(SectWindow(), nullptr) << "the window closes";
    TOds_OKCancelForm* timed = OdsOKCancelForm();
    ASSERT_NE(timed, nullptr);
    // With both buttons hidden, the countdown is what ends this dialog, so the test calls Cancel
    // in its place.
    EXPECT_TRUE(timed->ShowCountdown);
    EXPECT_FALSE(timed->OKButton->Visible);
    EXPECT_FALSE(timed->CancelButton->Visible);
    timed->Cancel();  // the time ran out
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"a121"}) << "sub-code 33 when the time is over";
  }
}

TEST_F(SectWindowTest, ADonationAboveTheMoneyIsRefusedAndTheWindowClosesEitherWay) {
  JoinSect(false);
  OwnRole().Money = 100;
  Window().RunCommand(303);
  ASSERT_NE(SectWindow(), nullptr);
  EXPECT_FALSE(SectWindow()->Visible);
  // The answer is given directly instead of through the dialog. 101 is one more than the 100
  // owned; the call below gives exactly 100, which is allowed.
  SectWindow()->DonateAnswered(true, 101);
  EXPECT_EQ(Notes(), std::vector<std::string>{"金钱不足"});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(SectWindow(), nullptr);
  Window().DonateAnswered(true, 100);
  // After message 161 and sub-code 16 comes the amount as four bytes, low byte first: 64000000 is
  // 100.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a11064000000"});
}

TEST_F(SectWindowTest, AWindowLeftHiddenByTheNominationIsShownAgain) {
  JoinSect(false);
  // JoinSect(false) made id 1 the head; the sect is left without one before the nomination command
  // runs.
  FactionManager()->ClearHead(kSect);
  ASSERT_NE(OpenTextInputDialog(0), nullptr);  // another prompt is open
  Window().RunCommand(306);
  ASSERT_NE(SectWindow(), nullptr);
  EXPECT_FALSE(SectWindow()->Visible);
  // Opening while the hidden window still exists must show it again, otherwise the player could
  // not get back to it.
  OpenSectWindow();
  EXPECT_TRUE(SectWindow()->Visible);
  TextInputDialog()->CloseDialog();
}

TEST_F(SectWindowTest, TheMergeCheckSendsTheMergeAtHalfTheMembers) {
  struct Case {
    std::uint16_t members, votes, state;
    std::vector<std::string> sent;
    const char* note;
  };
  // Half is enough: 5 of 10 passes and 4 of 10 does not. With 0 members, 0 votes would equal half,
  // yet it is refused. State 0 is reported ahead of the votes, even at 9 of 10.
  const Case cases[] = {{10, 5, 1, {"9e3d"}, "并派审核中..."},
                        {10, 4, 1, {}, "同意票未达半数 无法并派"},
                        {0, 0, 1, {}, "同意票未达半数 无法并派"},
                        {10, 9, 0, {}, "无并派状态"}};
  JoinSect(true);
  for (const Case& c : cases) {
    services.Notes.clear();
    Window().RunCommand(113);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"a109"});
    const Bytes record = fixture::SectRecord(c.members, c.votes, c.state);
    // The body of message 191 starts with its sub-code, here 7, and the sect record follows.
    ASSERT_EQ(DispatchToHandler(Ctrl(), 191, Bytes(1, '\x07') + record), DispatchOutcome::Handled);
    EXPECT_EQ(TakeSent(), c.sent) << c.members << "/" << c.votes;
    EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << c.members << "/" << c.votes;
    // The window manager's queues are worked off before the test looks whether the window is gone.
    MenuHandler()->ProcessQueues();
    if (c.state != 0) {
      EXPECT_EQ(SectWindow(), nullptr) << "the window closes after a merge under way";
      continue;
    }
    ASSERT_NE(SectWindow(), nullptr) << "the window stays without a merge";
    // Fifty bytes end before byte 65, the low byte of the member count. That byte must still read
    // 10, so a failed read may not overwrite the stored record.
    EXPECT_THROW(SectWindow()->TakeMergePoll(record.substr(0, 50)), RangeError);
    EXPECT_EQ(SectWindow()->SectRecord[65], c.members & 0xFF) << "a cut record keeps the one before";
    DestroySectWindow();
  }
}

TEST_F(SectWindowTest, TheRulesWindowOpensForTheHeadInModeOne) {
  JoinSect(true);
  Bytes block(TOds_FactionRule::kBlockBytes, '\0');
  ASSERT_EQ(DispatchToHandler(Ctrl(), 191, Bytes(1, '\x06') + block), DispatchOutcome::Handled);
  ASSERT_NE(FactionRuleWindow(), nullptr);
  EXPECT_EQ(FactionRuleWindow()->Mode, 1);
  JoinSect(false);
  // A block of just 10 bytes is still handled, and the answer switches the window from mode 1 to
  // mode 2 now that the own character is not the head.
  ASSERT_EQ(DispatchToHandler(Ctrl(), 191, Bytes(1, '\x06') + block.substr(0, 10)), DispatchOutcome::Handled);
  EXPECT_EQ(FactionRuleWindow()->Mode, 2);
}

// --- the rules window ---

Bytes RuleLine(std::string_view text) {
  Bytes line(TOds_FactionRule::kRuleLineBytes, '\0');
  // A line is a length byte, the text, then zeros up to the fixed size: "a" becomes 01 61 00 and
  // so on. The text must fit in the bytes after the length, or the lines joined behind it would
  // shift.
  line[0] = static_cast<char>(text.size());
  line.replace(1, text.size(), text);
  return line;
}

TEST_F(SectWindowTest, RuleLinesSplitOnACharacterBoundaryAndKeepEveryByte) {
  std::string wideUtf8;
  for (int i = 0; i < 50; ++i) wideUtf8 += "门";
  const Bytes wide = fixture::Gbk(wideUtf8);
  const Bytes narrow(100, 'a');
  Bytes block = RuleLine(wide) + RuleLine(narrow);
  block.resize(TOds_FactionRule::kBlockBytes, '\0');
  TOds_FactionRule& rules = OpenFactionRule(1, block);
  EXPECT_EQ(rules.RuleHalves[0][0], "1." + wide.substr(0, 50));
  EXPECT_EQ(rules.RuleHalves[0][1], wide.substr(50));
  EXPECT_EQ(rules.RuleHalves[1][0], "2." + narrow.substr(0, 49));
  EXPECT_EQ(rules.RuleHalves[1][1], narrow.substr(49)) << "the hundredth byte is kept";
  rules.ShowRulesPage();
  EXPECT_EQ(rules.ChangedRuleLines(), "") << "unchanged lines are not sent back";
  rules.RuleLineEdited(true, "2.new");
  // A changed line is sent as its number, its length and its text without the "2." prefix: 2, 3,
  // "new". The escape \x03 ends where it does because n is no hex digit; a text starting with a to
  // f would be swallowed by it.
  EXPECT_EQ(rules.ChangedRuleLines(), Bytes("\x02\x03new"));
  rules.SaveChanges();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a10202036e6577"});
}

TEST_F(SectWindowTest, TheEditButtonsShowWhichLinesHoldText) {
  // Four lines are given and the fifth is zero padding. Spaces alone count as empty, like a length
  // of 0.
  Bytes block = RuleLine("a") + RuleLine("") + RuleLine("  ") + RuleLine("rule");
  block.resize(TOds_FactionRule::kBlockBytes, '\0');
  TOds_FactionRule& rules = OpenFactionRule(1, block);
  rules.LinePicture = 1;  // no picture cache here: two distinct numbers stand for the two looks
  rules.EmptyLinePicture = 2;
  rules.ShowRulesPage();
  MenuHandler()->PaintWindows();
  std::vector<bool> holdText;
  for (Tqe_Button* button : rules.EditButtons) holdText.push_back(button->Picture == rules.LinePicture);
  EXPECT_EQ(holdText, (std::vector<bool>{true, false, false, true, false})) << "a single character is text";
}

TEST_F(SectWindowTest, AMemberPagesThroughTheRulesToThePunishments) {
  TOds_FactionRule& rules = OpenFactionRule(2, {});
  std::vector<int> firsts;
  for (int i = 0; i < 3; ++i) {
    rules.PageDown();
    firsts.push_back(rules.FirstLine);
  }
  // Pages advance by five lines, to 6 and then 11. The third press leads to the punishments,
  // marked by FirstLine 12 and PunishPage 1, and paging up returns to 11.
  EXPECT_EQ(firsts, (std::vector<int>{6, 11, 12}));
  EXPECT_EQ(rules.PunishPage, 1);
  rules.PageUp();
  EXPECT_EQ(rules.FirstLine, 11);
  EXPECT_EQ(rules.PunishPage, 0);
}

TEST_F(SectWindowTest, ThePunishmentChecksAndTheirSends) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 5> ticked;
    const char* from1;
    const char* to1;
    const char* from5;
    const char* to5;
    const char* note;
  };
  const Case cases[] = {
      {"PK to 300", {1, 0, 0, 0, 0}, "0", "300", "0", "0", "PK值不能大于250"},
      {"good/evil -1200", {0, 0, 0, 0, 1}, "0", "0", "-1200", "10", "善恶值范围在-1000与1000之间"},
      {"good/evil -50 to -60", {0, 0, 0, 0, 1}, "0", "0", "-50", "-60", "左边的范围数值不能大于或等于右边数值"},
      {"good/evil not a number", {0, 0, 0, 0, 1}, "0", "0", "-1x", "10", "善恶数值不对"},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    TOds_FactionRule& rules = OpenFactionRule(1, {});
    rules.ShowPunishPage();
    rules.Ticked = c.ticked;
    // Every line gets a kind, so that the refusal comes from the ranges and not from a missing
    // kind.
    rules.Kinds = {2, 2, 2, 2, 2};
    rules.RangeEditors[0]->SetText(c.from1);
    rules.RangeEditors[1]->SetText(c.to1);
    rules.GoodEvilEditors[0]->SetText(c.from5);
    rules.GoodEvilEditors[1]->SetText(c.to5);
    rules.SaveChanges();
    EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << c.what;
    EXPECT_TRUE(TakeSent().empty()) << c.what;
  }
  TOds_FactionRule& rules = OpenFactionRule(1, {});
  rules.ShowPunishPage();
  rules.ChooseKindFor(1);
  EXPECT_EQ(Notes().back(), "请先勾选此处罚");
  rules.Ticked = {0, 1, 0, 0, 0};
  rules.CurrentLine = 2;
  rules.KindChosen(2);
  // The chosen kind is stored only with an accepted duration: after 121 Kinds[1] is still 0, and
  // 30 then completes the choice.
  rules.DurationAnswered(true, 121);
  EXPECT_EQ(rules.Kinds[1], 0) << "more than 120 minutes changes nothing";
  rules.DurationAnswered(true, 30);
  rules.SaveChanges();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"a10401", "a10403", "a10404", "a10405", "a10302010000000000000000031e"}));
  EXPECT_EQ(Notes().back(), "设定处罚成功");
}

TEST_F(SectWindowTest, RequestsCutNamesAndTitlesOnACharacter) {
  sect::SendWarning(fixture::Gbk("一二三四五六七八九"));
  sect::SendMemberTitle(7, fixture::Gbk("甲乙丙丁戊"));
  sect::SendFoundSect("abcdefghij");
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  // Sizes are doubled because each byte is two hex digits. Nine characters are 18 bytes, cut to
  // 16; the title's 10 bytes are cut to 8 behind a four-byte member id.
  EXPECT_EQ(sent[0].size(), (2 + 16) * 2u);
  EXPECT_EQ(sent[1].size(), (2 + 4 + 8) * 2u);
  EXPECT_EQ(sent[2], "a1016162636465666768");
}

}  // namespace
}  // namespace xv::test
