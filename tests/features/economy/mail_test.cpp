// Mail: the mailbox list (62) and mail texts (70) against the mail records, the windows and the
// mail button's states; the list window's delete and reply; the reading window's name edges; the
// new-mail notice (63) and the consigned-goods lines of message 73.
#include "features/economy/mail.h"
#include "features/economy/mail_editor.h"

#include <memory>

#include "core/gbk_text.h"
#include "fixture_writers/mail_bodies.h"
#include "messages/family_common.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "resources/script_setting.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/vex_editor.h"
#include "ui/vex_list_box.h"
#include "ui/vex_memo.h"

namespace xv::test {
namespace {

using namespace xv::literals;

Bytes Title(std::string_view utf8) { return fixture::Gbk(utf8); }

class MailTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateControlForm();
    RegisterMailHandlers();
  }
  void TearDown() override {
    DiscardMail();
    DestroyControlForm();
    FamilyTest::TearDown();
  }
  Tqe_BirdButton& Bird() { return *ControlForm()->Bird; }
  void Dispatch(std::uint8_t code, const Bytes& body) { DispatchToHandler(Ctrl(), code, body); }
  std::vector<fixture::MailHeader> Headers(int n) {
    std::vector<fixture::MailHeader> out;
    for (int i = 0; i < n; ++i)
      out.push_back({"s" + std::to_string(i), static_cast<std::uint8_t>(i % 2), "t" + std::to_string(i)});
    return out;
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const Bytes& row : Mail().MailListWindow->ListBox->Items) out.push_back(platform::GbkToUtf8(row));
    return out;
  }

  ToolkitScope toolkit;
};

TEST_F(MailTest, TheListOpensWithItsCountsAndTheButtonState) {
  Bird().AllRead = 1;
  Dispatch(62, fixture::MailListBody({{Bytes("甲"_gbk), 0, Title("你好")}, {Bytes("乙"_gbk), 1, Title("再见")}, {Bytes("丙"_gbk), 0, Title("")}}));
  ASSERT_NE(Mail().MailListWindow, nullptr);
  EXPECT_EQ(Bird().MailWindowState, 1);
  EXPECT_EQ(Bird().AllRead, 0);
  TVex_ListMailForm& list = *Mail().MailListWindow;
  EXPECT_EQ(platform::GbkToUtf8(list.TotalLabel->Caption), "3");
  EXPECT_EQ(platform::GbkToUtf8(list.UnreadLabel->Caption), "2");
  ASSERT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Rows()[1].rfind(" 已读 再见", 0), 0u) << Rows()[1];
  // The two unread ones deleted: nothing unread is left.
  list.ListBox->Marks[0] = "1";
  list.ListBox->Marks[2] = "1";
  list.DeleteChecked();
  EXPECT_EQ(Bird().AllRead, 1);
  EXPECT_EQ(platform::GbkToUtf8(list.TotalLabel->Caption), "1");
  EXPECT_EQ(platform::GbkToUtf8(list.UnreadLabel->Caption), "0");
  // An empty list: total 0, unread 0.
  Dispatch(62, {});
  EXPECT_EQ(platform::GbkToUtf8(list.TotalLabel->Caption), "0");
  EXPECT_EQ(Bird().AllRead, 1);
}

TEST_F(MailTest, TheListWhileAMailOrTheEditorIsOpenOpensNoWindow) {
  for (std::uint8_t state : {2, 3}) {
    DiscardMail();
    Bird().MailWindowState = state;
    Bird().AllRead = 1;
    Dispatch(62, fixture::MailListBody(Headers(2)));
    EXPECT_EQ(Mail().MailListWindow, nullptr) << int{state};
    ASSERT_NE(Mail().ListMail, nullptr);
    EXPECT_EQ(Mail().ListMail->Count, 2);
    // An unread header clears the all-read mark even without a window.
    EXPECT_EQ(Bird().AllRead, 0);
    EXPECT_EQ(Bird().MailWindowState, state);
  }
  // An open list follows the replaced mails (its indexes would name other mails otherwise).
  Bird().MailWindowState = 0;
  Dispatch(62, fixture::MailListBody(Headers(2)));
  Bird().MailWindowState = 2;
  Dispatch(62, fixture::MailListBody(Headers(4)));
  EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(MailTest, CutHeadersAndMailsKeepWhatTheyHave) {
  TVex_Mail mails;
  // A header cut inside its title: still appended, the body ends.
  Bytes body = fixture::MailListBody(Headers(2));
  body.resize(body.size() - 10);
  Bytes rest = body;
  while (!rest.empty()) mails.AddMailHeader(rest);
  ASSERT_EQ(mails.Count, 2);
  EXPECT_EQ(mails.Titles[1], Bytes("t1") + Bytes(18, '\0'));
  // A header cut before its read flag counts as unread.
  rest = Bytes("\x02" "ab", 3);
  mails.AddMailHeader(rest);
  EXPECT_EQ(mails.ReadFlags.back(), 0);
  // A mail of L = 30 has an empty body; one with L < 30 still takes its title; one whose L lies
  // past the end is not appended.
  mails.ClearMails();
  Bytes texts = fixture::MailTextBody({{"a", "t0", ""}, {"b", "t1", "hello"}});
  Bytes shortL = Bytes("\x01" "c" "\x05", 3) + Bytes(30, 'x');
  rest = texts + shortL + fixture::MailTextBody({{"d", "t3", "x"}}) + Bytes("\x05" "abc", 4);
  int appended = 0;
  while (!rest.empty() && mails.AddMailText(rest)) ++appended;
  EXPECT_EQ(appended, 4);
  EXPECT_EQ(mails.Bodies[0], "");
  EXPECT_EQ(mails.Bodies[1], "hello");
  EXPECT_EQ(mails.Bodies[2], "");
  EXPECT_EQ(mails.Senders[3], "d");
  EXPECT_EQ(mails.Bodies[3], "x");
}

TEST_F(MailTest, AMailTextOpensTheReaderAndARepeatFollowsTheNewMail) {
  Dispatch(70, {});
  EXPECT_EQ(Mail().MailReadWindow, nullptr);
  Dispatch(70, fixture::MailTextBody({{Bytes(" 甲"_gbk), Title("问候"), Bytes(30, 'a') + " "}}));
  ASSERT_NE(Mail().MailReadWindow, nullptr);
  TVex_ReadMailForm& reader = *Mail().MailReadWindow;
  EXPECT_EQ(Bird().MailWindowState, 2);
  // The leading space shows as a line feed.
  EXPECT_EQ(reader.SenderLabel->Caption, Bytes("\x0A") + Bytes("甲"_gbk));
  EXPECT_EQ(reader.Body->LineCount, 2);
  Dispatch(70, fixture::MailTextBody({{Bytes("乙"_gbk), Title("第二"), "bye "}}));
  EXPECT_EQ(Mail().MailReadWindow.get(), &reader);
  EXPECT_EQ(platform::GbkToUtf8(reader.TitleLabel->Caption.substr(0, 4)), "第二");
  EXPECT_EQ(reader.SenderLabel->Caption, Bytes("\x0A") + Bytes("甲"_gbk));
  EXPECT_EQ(reader.Body->Lines, std::vector<Bytes>{"bye "});
  // A length byte past the end stops the message: no window change.
  Dispatch(70, Bytes("\x01" "z", 2));
  EXPECT_EQ(Mail().ReadMail->Count, 0);
}

TEST_F(MailTest, DeletingMarkedRowsSendsTheirIndexesAndKeepsTheOthersInOrder) {
  Dispatch(62, fixture::MailListBody(Headers(5)));
  TVex_ListMailForm& list = *Mail().MailListWindow;
  list.DeleteChecked();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"42"}));
  EXPECT_EQ(Mail().ListMail->Count, 5);
  Ctrl().Commute().ClearSendQueues();
  list.ListBox->Marks[1] = "1";
  list.ListBox->Marks[3] = "1";
  list.DeleteChecked();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"420103"}));
  EXPECT_EQ(Mail().ListMail->Senders, (std::vector<Bytes>{"s0", "s2", "s4"}));
  EXPECT_EQ(Mail().ListMail->ReadFlags, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(list.ListBox->Marks, (std::vector<Bytes>{"0", "0", "0"}));
  EXPECT_EQ(platform::GbkToUtf8(list.UnreadLabel->Caption), "3");
  // A click on row 2's text asks for mail 2.
  Ctrl().Commute().ClearSendQueues();
  list.ListBox->MouseLeftDown({}, 380, 186 + 2 * 15 + 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3a02"}));
}

TEST_F(MailTest, RepliesTakeTheSenderAndATitleOfAtMostThirtyBytes) {
  EXPECT_EQ(ReplyTitle("Re:" + std::string(27, 'x')), "Re:Re:" + std::string(24, 'x'));
  EXPECT_EQ(ReplyTitle("hi"), "Re:hi");
  Dispatch(62, fixture::MailListBody({{Bytes("客服中心"_gbk), 0, "help"}, {"b", 1, "x"}}));
  TVex_ListMailForm& list = *Mail().MailListWindow;
  list.ReplySelected();
  EXPECT_EQ(Mail().MailEditor, nullptr);
  list.ListBox->ItemIndex = 7;
  list.ReplySelected();
  EXPECT_EQ(Mail().MailEditor, nullptr);
  list.ListBox->ItemIndex = 0;
  list.ReplySelected();
  ASSERT_NE(Mail().MailEditor, nullptr);
  EXPECT_EQ(Mail().MailEditor->RecipientInput->Text, Bytes("客服中心"_gbk));
  EXPECT_EQ(Mail().MailEditor->TitleInput->Text.substr(0, 7), "Re:help");
  EXPECT_EQ(MenuHandler()->Focus, Mail().MailEditor->RecipientInput);  // a reply from the list starts there
  EXPECT_TRUE(Mail().ServiceLetter);
  // The customer-service mark ends with the editor.
  Mail().MailEditor->CloseEditor();
  EXPECT_FALSE(Mail().ServiceLetter);
}

TEST_F(MailTest, TheReaderRepliesWithTheOrdinaryOrTheConfessionEditor) {
  Dispatch(70, fixture::MailTextBody({{"amy", Title("hello"), "body "}}));
  Mail().MailReadWindow->Reply();
  ASSERT_NE(Mail().MailEditor, nullptr);
  EXPECT_EQ(Mail().MailEditor->RecipientInput->Text, "amy");
  EXPECT_EQ(Mail().MailEditor->TitleInput->Text.substr(0, 8), "Re:hello");
  EXPECT_EQ(Mail().MailReadWindow, nullptr);
  EXPECT_FALSE(Mail().ServiceLetter);
  Mail().MailEditor->CloseEditor();
  // A customer-service sender's mail is answered as a customer-service letter.
  Dispatch(70, fixture::MailTextBody({{Bytes("客服中心"_gbk) + "7", Title("hello"), "body "}}));
  Mail().MailReadWindow->Reply();
  EXPECT_TRUE(Mail().ServiceLetter);
  Mail().MailEditor->CloseEditor();
  // A confession letter asks for the board and answers in the confession editor, both inputs fixed.
  Ctrl().Commute().ClearSendQueues();
  Dispatch(70, fixture::MailTextBody({{"bob", Title("情人节告白信"), "love "}}));
  Ctrl().CheerList = {Bytes(28, '\x01')};  // the confession name list goes with the new ask
  Mail().MailReadWindow->Reply();
  EXPECT_TRUE(Ctrl().CheerList.empty());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31aa01"}));
  ASSERT_NE(Mail().ConfessionEditor, nullptr);
  EXPECT_EQ(Mail().MailEditor, nullptr);
  EXPECT_EQ(Mail().ConfessionEditor->RecipientInput->Text, "bob");
  EXPECT_EQ(Mail().ConfessionEditor->RecipientInput->Editable, 0);
  EXPECT_EQ(Mail().ConfessionEditor->TitleInput->Text.substr(0, 15), Bytes("Re:") + Bytes("情人节告白信"_gbk));
  EXPECT_EQ(Mail().ConfessionEditor->TitleInput->Editable, 0);
}

// Names and titles come in GBK and go into the confession editor as they came, also in the
// simplified script (a BIG5-to-GB conversion would turn them into other characters).
TEST_F(MailTest, AConfessionReplyTakesTheChineseSenderAndTitleAsTheyCame) {
  ASSERT_TRUE(IsSimplifiedMode(false));
  Dispatch(70, fixture::MailTextBody({{Bytes("张无忌"_gbk), Title("情人节告白信"), "love "}}));
  Mail().MailReadWindow->Reply();
  ASSERT_NE(Mail().ConfessionEditor, nullptr);
  EXPECT_EQ(Mail().ConfessionEditor->RecipientInput->Text, Bytes("张无忌"_gbk));
  EXPECT_EQ(Mail().ConfessionEditor->TitleInput->Text.substr(0, 15), Bytes("Re:") + Bytes("情人节告白信"_gbk));
}

// The reading window's body scrolls by its arrows and thumb as the editor's does; while every
// line is shown the thumb stays where it is.
TEST_F(MailTest, TheReadersThumbFollowsTheBodyAndMovesIt) {
  Dispatch(70, fixture::MailTextBody({{"amy", Title("hi"), std::string(200, 'a')}}));
  TVex_ReadMailForm& reader = *Mail().MailReadWindow;
  const auto lines = static_cast<std::int32_t>(reader.Body->Lines.size());
  const std::int32_t hidden = lines - reader.Body->VisibleRows;
  ASSERT_GT(hidden, 0);
  EXPECT_EQ(reader.BodyLineCount, lines);
  reader.ScrollDown();
  EXPECT_EQ(reader.Body->FirstLine, 1);
  EXPECT_EQ(reader.Thumb->Top, 111 + (233 - 111) / hidden);
  reader.Thumb->SetTop(233);
  reader.Thumb->OnMove();
  EXPECT_EQ(reader.Body->FirstLine, hidden);
  reader.ScrollUp();
  EXPECT_EQ(reader.Thumb->Top, 111 + (hidden - 1) * (233 - 111) / hidden);
  // A short mail: the thumb is left where it was.
  Dispatch(70, fixture::MailTextBody({{"amy", Title("hi"), "short "}}));
  const std::int32_t top = reader.Thumb->Top;
  reader.ScrollDown();
  EXPECT_EQ(reader.Thumb->Top, top);
}

TEST_F(MailTest, NameEdgesShowBlankLookingCharacters) {
  const struct {
    Bytes name, shown;
  } cases[] = {
      {" ab", "\x0A" "ab"},
      {"ab ", "ab\x0A"},
      {"a b", "a b"},
      {"ab\xA1\x40", "ab\xA1\xB7"},
      {"\xA1\x40" "ab", "\xA1\xB7" "ab"},
      {"a\xA1\x40" "b", "a\xA1\x40" "b"},
      {"ab\xD6", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TVex_ReadMailForm::MarkNameEdges(c.name), c.shown) << c.name;
}

TEST_F(MailTest, TheNoticeTellsTheSenderAndMarksMailWaiting) {
  const struct {
    std::uint32_t sender;
    std::uint8_t flag;
    std::vector<std::string> notes;
    std::uint8_t waiting;
  } cases[] = {
      {100000007, 1, {"客服中心 GM7寄信给你"}, 1},
      {100000000, 1, {"系统寄信给你"}, 1},
      {0, 0, {}, 0},
      {0, 1, {}, 1},
      {5555, 255, {"丁想寄信给你，但信箱已满"}, 0},
      {9999, 255, {}, 0},
  };
  AddPlayer(5555, "丁");
  for (const auto& c : cases) {
    services.Notes.clear();
    Bird().MailWaiting = 0;
    Dispatch(63, fixture::MailNoticeBody(c.sender, c.flag));
    EXPECT_EQ(Notes(), c.notes) << c.sender;
    EXPECT_EQ(Bird().MailWaiting, c.waiting) << c.sender;
  }
  Dispatch(63, fixture::MailNoticeBody(0, 250));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2415"}));
}

TEST_F(MailTest, ConsignedGoodsLinesPadTheNameAndCutTheSender) {
  EXPECT_EQ(ConsignedGoodsLine(std::string(24, 'n'), "abcdefghij"), std::string(24, 'n') + " abcdefghij");
  EXPECT_EQ(ConsignedGoodsLine("tea", "abcdefghijk"), "tea" + std::string(22, ' ') + "abcdefghij..");
  EXPECT_EQ(ConsignedGoodsLine(std::string(26, 'n'), "a"), std::string(26, 'n') + "a");
}

}  // namespace
}  // namespace xv::test
