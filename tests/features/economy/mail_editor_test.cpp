// Mail writing: the archive file (ten newest letters, the older file name removed, the mask,
// whole records only, a failed write), the editor's sending by kind with its composed text and
// recipients, the confession rules, the friends picker's marks and names, and message 152.
#include "features/economy/mail_editor.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "client/prl_files.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "core/mail_mask.h"
#include "features/economy/mail.h"
#include "features/economy/mail_archive.h"
#include "fixture_writers/post_bodies.h"
#include "messages/family_test_support.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/game_path.h"
#include "resources/script_setting.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "support/common/temp_dir.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/vex_editor.h"
#include "ui/vex_memo.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::int32_t kOwn = 12;

class MailEditorTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateControlForm();
    RegisterMailHandlers();
    files = std::make_unique<platform::GameFiles>(dir.path());
    SetPrlRootForTests(files.get());
    Role()->OwnId = kOwn;
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    DiscardMail();
    DestroyGameSet();
    SetPrlRootForTests(nullptr);
    DestroyControlForm();
    FamilyTest::TearDown();
  }
  std::filesystem::path ArchivePath() const { return dir.path() / "prlfile" / "xv0000000012_mail.lst"; }
  std::vector<ArchivedLetter> Archive() const {
    std::ifstream in(ArchivePath(), std::ios::binary);
    return ParseMailArchive(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  static void Type(TVex_EditMailForm& editor, std::string_view recipient, std::string_view title, std::string_view body) {
    editor.RecipientInput->SetText(recipient);
    editor.TitleInput->SetText(title);
    for (const char c : body) editor.Body->CharInput(c);
  }
  // The sent messages cut before the composed text's date (the last two spaces).
  std::vector<std::string> SentBeforeDate() {
    std::vector<std::string> out;
    for (const Bytes& m : Ctrl().Commute().NormalQueue()) {
      const std::size_t at = m.rfind("  ");
      out.push_back(HexOf(at == Bytes::npos ? m : m.substr(0, at)));
    }
    return out;
  }
  static std::string HexOf(std::string_view b) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const char c : b) {
      out += digits[static_cast<std::uint8_t>(c) >> 4];
      out += digits[static_cast<std::uint8_t>(c) & 15];
    }
    return out;
  }
  static std::string Padded(std::string_view title) { return HexOf(std::string(title) + std::string(30 - title.size(), ' ')); }

  TempDir dir;
  std::unique_ptr<platform::GameFiles> files;
  ToolkitScope toolkit;
};

TEST_F(MailEditorTest, TheMaskIsItsOwnInverse) {
  const Bytes text = Bytes("hello ") + Bytes("你好"_gbk);
  EXPECT_EQ(MaskMailText(MaskMailText(text)), text);
  EXPECT_NE(MaskMailText(text), text);
  EXPECT_EQ(MaskMailText(""), "");
}

TEST_F(MailEditorTest, TheArchiveKeepsTheTenNewestAndDropsTheOlderName) {
  std::filesystem::create_directories(dir.path() / "prlfile");
  std::ofstream(dir.path() / "prlfile" / "xv00000000012_mail.lst") << "old";
  for (int i = 1; i <= 11; ++i) ASSERT_TRUE(ArchiveMail("t" + std::to_string(i), "b" + std::to_string(i)));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prlfile" / "xv00000000012_mail.lst"));
  const std::vector<ArchivedLetter> letters = Archive();
  ASSERT_EQ(letters.size(), 10u);
  EXPECT_EQ(letters.front().title, "t2");
  EXPECT_EQ(letters.back().title, "t11");
  EXPECT_EQ(MaskMailText(letters.back().body), "b11 ");
  EXPECT_EQ(std::filesystem::file_size(ArchivePath()), 2u + 10 * 512);
  // A body of 255 bytes or more is kept as its first 255 bytes (the added space lost).
  ASSERT_TRUE(ArchiveMail("long", std::string(300, 'x')));
  EXPECT_EQ(MaskMailText(Archive().back().body), std::string(255, 'x'));
}

TEST_F(MailEditorTest, ArchiveFilesAreReadUpToTheirWholeRecords) {
  const Bytes three = fixture::MailArchiveFile({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  const struct {
    Bytes file;
    std::size_t letters;
  } cases[] = {
      {three, 3},
      {three.substr(0, three.size() - 1), 2},           // the last record cut short
      {fixture::MailArchiveFile({{"a", "1"}}, 9), 1},   // a count beyond the file
      {fixture::MailArchiveFile({{"a", "1"}, {"b", "2"}}, 0), 0},
      {Bytes(1, '\x05'), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMailArchive(c.file).size(), c.letters) << c.letters;
  std::vector<fixture::ArchiveLetter> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back({"t" + std::to_string(i), "b"});
  const std::vector<ArchivedLetter> newest = ParseMailArchive(fixture::MailArchiveFile(twelve));
  ASSERT_EQ(newest.size(), 10u);
  EXPECT_EQ(newest.front().title, "t2");
}

TEST_F(MailEditorTest, AnArchiveThatCannotBeWrittenStopsTheSending) {
  // A folder where the archive should be: nothing is sent and the editor stays open.
  std::filesystem::create_directories(ArchivePath());
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  Type(editor, "bob", "hi", "body");
  editor.SendMail();
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(Mail().MailEditor, &editor);
}

TEST_F(MailEditorTest, AnOrdinaryLetterIsArchivedComposedAndSent) {
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  EXPECT_EQ(ControlForm()->Bird->MailWindowState, 3);
  Type(editor, "bob", "hi", std::string(26, 'x'));
  editor.SendMail();
  // Title padded to 30 bytes, the body's lines joined, one space; then the date.
  EXPECT_EQ(SentBeforeDate(), (std::vector<std::string>{"37ff0103626f62" + Padded("hi") + HexOf(std::string(26, 'x') + " ")}));
  EXPECT_EQ(Mail().MailEditor, nullptr);
  EXPECT_EQ(ControlForm()->Bird->MailWindowState, 0);
  ASSERT_EQ(Archive().size(), 1u);
  EXPECT_EQ(Archive()[0].title, std::string("hi") + std::string(28, ' '));
  // An empty title and body: "无标题" padded, one space.
  Ctrl().Commute().ClearSendQueues();
  OpenBirdMailEditor().SendMail();
  EXPECT_EQ(SentBeforeDate(), (std::vector<std::string>{"37ff0100" + Padded("无标题"_gbk) + "20"}));
}

TEST_F(MailEditorTest, EachKindSendsItsOwnRequest) {
  const struct {
    std::function<TVex_EditMailForm&()> open;
    std::string head;
  } cases[] = {
      {[]() -> TVex_EditMailForm& { return OpenOrgMailEditor(); }, "55"},
      {[]() -> TVex_EditMailForm& { return OpenSectMailEditor(); }, "a10e"},
      {[]() -> TVex_EditMailForm& { return OpenServiceMailEditor(); }, "c703"},
  };
  for (const auto& c : cases) {
    Ctrl().Commute().ClearSendQueues();
    ControlForm()->Bird->MailWindowState = 1;  // the mail list shown
    TVex_EditMailForm& editor = c.open();
    // The organisation's and the sect's editors take the bird's state; the service letter does not.
    EXPECT_EQ(ControlForm()->Bird->MailWindowState, c.head == "c703" ? 1 : 3) << c.head;
    EXPECT_EQ(editor.RecipientInput->Editable, 0);
    editor.TitleInput->SetText("x");
    editor.SendMail();
    EXPECT_EQ(SentBeforeDate(), (std::vector<std::string>{c.head + Padded("x") + "20"})) << c.head;
    EXPECT_FALSE(Mail().ServiceLetter);
  }
  EXPECT_EQ(platform::GbkToUtf8(OpenSectMailEditor().RecipientInput->Text), "全门派人员");
}

TEST_F(MailEditorTest, ConfessionLettersNeedTheBookAndMoneyUnlessTheyReply) {
  Role()->Money = 99999;
  TVex_EditMailForm& refused = OpenConfessionEditor();
  Type(refused, "amy", "", "");
  refused.SendMail();
  EXPECT_EQ(Notes().back(), "您的条件不符合，请参考月老的刊登告白教学。");
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(Mail().ConfessionEditor, nullptr);
  EXPECT_EQ(Archive().size(), 1u);  // archived before the refusal
  // A reply that the board already holds goes as a plain letter; one it lacks is announced.
  for (const bool onBoard : {true, false}) {
    Ctrl().Commute().ClearSendQueues();
    MailEditorLinkSet().confessionAnswered = [onBoard](std::string_view confessor, std::string_view) { return onBoard && confessor == "amy"; };
    TVex_EditMailForm& reply = OpenConfessionEditor();
    reply.TitleInput->SetText(Bytes("Re:") + Bytes("情人节告白信"_gbk));
    reply.RecipientInput->SetText("amy");
    reply.SendMail();
    const std::vector<std::string> sent = SentBeforeDate();
    ASSERT_EQ(sent.size(), onBoard ? 1u : 2u);
    if (!onBoard) {
      EXPECT_EQ(sent[0], "31aa0202");
    }
    EXPECT_EQ(sent.back().substr(0, 14), "37ff0103616d79");
  }
  MailEditorLinkSet() = {};
}

// With the ordinary and the organisation editors open, a send from either goes as the first kind
// that holds (the organisation's), and it closes every reference; the other editor stays open.
TEST_F(MailEditorTest, TwoOpenEditorsSendAsTheFirstKindAndLeaveNoReference) {
  TVex_EditMailForm& ordinary = OpenBirdMailEditor();
  TVex_EditMailForm& org = OpenOrgMailEditor();
  Type(ordinary, "bob", "x", "");
  ordinary.SendMail();
  EXPECT_EQ(SentBeforeDate(), (std::vector<std::string>{"55" + Padded("x") + "20"}));
  EXPECT_EQ(Mail().MailEditor, nullptr);
  EXPECT_EQ(Mail().OrgMailEditor, nullptr);
  EXPECT_EQ(Mail().Editors.size(), 1u);
  EXPECT_EQ(Mail().Editors[0].get(), &org);
  // Without any reference the left editor sends an ordinary letter.
  Ctrl().Commute().ClearSendQueues();
  Type(org, "", "y", "");
  org.SendMail();
  EXPECT_EQ(SentBeforeDate(), (std::vector<std::string>{"37ff0100" + Padded("y") + "20"}));
  EXPECT_TRUE(Mail().Editors.empty());
}

// The body's thumb: at the top of its range while every line is shown; else placed by the first
// line, and dragged it moves the first line with the caret kept on its line.
TEST_F(MailEditorTest, TheEditorsThumbFollowsTheBody) {
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  editor.Thumb->SetTop(150);
  editor.PlaceThumb();
  EXPECT_EQ(editor.Thumb->Top, 111);
  Type(editor, "bob", "x", std::string(200, 'a'));
  const auto lines = static_cast<std::int32_t>(editor.Body->Lines.size());
  const std::int32_t hidden = lines - editor.Body->VisibleRows;
  ASSERT_GT(hidden, 1);
  EXPECT_EQ(editor.BodyLineCount, lines);
  editor.Body->FirstLine = 0;
  editor.ScrollDown();
  EXPECT_EQ(editor.Body->FirstLine, 1);
  EXPECT_EQ(editor.Thumb->Top, 111 + (233 - 111) / hidden);
  const std::int32_t caretLine = editor.Body->CaretLine();
  editor.Thumb->SetTop(233);
  editor.Thumb->OnMove();
  EXPECT_EQ(editor.Body->FirstLine, hidden);
  EXPECT_EQ(editor.Body->CaretLine(), caretLine);
  editor.ScrollDown();  // at the end already
  EXPECT_EQ(editor.Body->FirstLine, hidden);
}

// Thirteen friends: twelve rows drawn, the down arrow scrolls one row once, the thumb runs
// between 78 and 300.
TEST_F(MailEditorTest, ThirteenFriendsScrollByOneRow) {
  std::vector<Bytes> names;
  for (int i = 0; i < 13; ++i) names.push_back("f" + std::to_string(i));
  CreateGameSet().FriendNames = names;
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  editor.OpenFriendPicker();
  Tmir_FriListForm& picker = *Mail().FriendPicker;
  EXPECT_EQ(picker.DrawnRows, 12);
  picker.ScrollDown();
  EXPECT_EQ(picker.ScrollPos, 1);
  EXPECT_EQ(picker.Thumb->Top, 300);
  picker.ScrollDown();
  EXPECT_EQ(picker.ScrollPos, 1);
  picker.RowClick(picker.Left + 20, picker.Top + 85);  // the first drawn row is friend 1
  EXPECT_EQ(editor.RecipientInput->Text, "f1,");
  picker.ScrollUp();
  EXPECT_EQ(picker.ScrollPos, 0);
  EXPECT_EQ(picker.Thumb->Top, 78);
  picker.Thumb->SetTop(300);
  picker.Thumb->OnMove();
  EXPECT_EQ(picker.ScrollPos, 1);
}

// Every run goes out as it was picked, empty runs too; only what a length or count byte cannot
// hold is cut.
TEST_F(MailEditorTest, PickedNamesAreTheRunsEndedByCommas) {
  const struct {
    std::string text;
    std::vector<Bytes> names;
  } cases[] = {
      {"ann,bob,", {"ann", "bob"}},
      {"ann,bob", {"ann"}},
      {",,ann,,", {"", "", "ann", ""}},
      {std::string(20, 'n') + ",", {std::string(20, 'n')}},
      {std::string(300, 'n') + ",", {std::string(255, 'n')}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PickedNames(c.text), c.names) << c.text;
  std::string many;
  for (int i = 0; i < 300; ++i) many += "a,";
  EXPECT_EQ(PickedNames(many).size(), 255u);
  EXPECT_EQ(RecipientsBlock({"ab", "c"}), Bytes("\x02\x02" "ab\x01" "c"));
  EXPECT_EQ(RecipientsBlock({"", "c"}), Bytes("\x02\x00\x01" "c", 4));
}

TEST_F(MailEditorTest, TheFriendsPickerMarksAndPicksNames) {
  CreateGameSet().FriendNames = {"ann", "bob", "an"};
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  editor.OpenFriendPicker();
  ASSERT_NE(Mail().FriendPicker, nullptr);
  Tmir_FriListForm& picker = *Mail().FriendPicker;
  EXPECT_EQ(picker.DrawnRows, 3);
  EXPECT_EQ(MenuHandler()->ModalWindow, &picker);
  EXPECT_EQ(editor.PickSense, 1);
  EXPECT_EQ(editor.RecipientInput->Editable, 0);
  const auto click = [&](int row) { picker.RowClick(picker.Left + 20, picker.Top + 85 + 21 * row); };
  click(0);
  click(1);
  EXPECT_EQ(editor.RecipientInput->Text, "ann,bob,");
  click(0);  // unmarked: taken out
  EXPECT_EQ(editor.RecipientInput->Text, "bob,");
  click(0);
  click(2);
  // "an" is removed as its own entry, never out of "ann".
  click(2);
  EXPECT_EQ(editor.RecipientInput->Text, "bob,ann,");
  picker.RowClick(picker.Left + 20, picker.Top + 10);  // beside the rows
  picker.CloseFriends();
  EXPECT_EQ(Mail().FriendPicker, nullptr);
  EXPECT_EQ(editor.RecipientInput->Editable, 0);  // still holding names
  // The second opening turns the sense round: a first click takes a picked name out.
  editor.OpenFriendPicker();
  EXPECT_EQ(editor.PickSense, 0);
  Mail().FriendPicker->RowClick(Mail().FriendPicker->Left + 20, Mail().FriendPicker->Top + 85 + 21);
  EXPECT_EQ(editor.RecipientInput->Text, "ann,");
  Mail().FriendPicker->CloseFriends();
  editor.SendMail();
  EXPECT_EQ(SentBeforeDate()[0].substr(0, 14), "37ff0103616e6e");
  // RemoveName on whole entries only.
  EXPECT_EQ(Tmir_FriListForm::RemoveName("ann,an,", "an"), "ann,");
  EXPECT_EQ(Tmir_FriListForm::RemoveName("ann,", "an"), "ann,");
  EXPECT_EQ(Tmir_FriListForm::RemoveName("", "an"), "");
}

// Friends' names are GBK as the friend list holds them; picked, they go out unchanged, also in
// the simplified script.
TEST_F(MailEditorTest, PickedChineseNamesGoOutAsTheFriendListHoldsThem) {
  ASSERT_TRUE(IsSimplifiedMode(false));
  CreateGameSet().FriendNames = {Bytes("张无忌"_gbk), Bytes("无名"_gbk)};
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  editor.OpenFriendPicker();
  Tmir_FriListForm& picker = *Mail().FriendPicker;
  picker.RowClick(picker.Left + 20, picker.Top + 85);
  picker.RowClick(picker.Left + 20, picker.Top + 85 + 21);
  EXPECT_EQ(editor.RecipientInput->Text, Bytes("张无忌,无名,"_gbk));
  picker.CloseFriends();
  editor.SendMail();
  EXPECT_EQ(SentBeforeDate()[0].substr(0, 30), "37ff0206" + HexOf("张无忌"_gbk) + "04" + HexOf("无名"_gbk));
}

TEST_F(MailEditorTest, TheArchiveWindowListsTheLettersAndARowFillsTheBody) {
  ASSERT_TRUE(ArchiveMail("first", "one"));
  ASSERT_TRUE(ArchiveMail("second", "two"));
  TVex_EditMailForm& editor = OpenBirdMailEditor();
  LoadMailArchive(editor);
  ASSERT_NE(Mail().ArchiveWindow, nullptr);
  Tmir_MailListForm& window = *Mail().ArchiveWindow;
  EXPECT_EQ(editor.ArchiveOpen, 1);
  EXPECT_EQ(editor.ArchiveTitles, (std::vector<Bytes>{"first", "second"}));
  EXPECT_EQ(window.RowTotal, 12);
  EXPECT_EQ(window.LastIndex, 1);
  window.RowClick(window.Left + 12, window.Top + 75 + 20);
  EXPECT_EQ(editor.BodyText(), "two");  // the archived line end dropped again
  window.CloseArchive();
  EXPECT_EQ(editor.ArchiveOpen, 0);
  EXPECT_EQ(Mail().ArchiveWindow, nullptr);
}

// With two editors open the archive serves the one whose button was pressed (opened for the
// other, it would be modal over an editor whose flag is 0: drawn by nothing, closed by nothing).
// An editor left without a reference opens none and keeps none, so later editors still open it.
TEST_F(MailEditorTest, TheArchiveWindowServesTheEditorWhoseButtonOpenedIt) {
  ASSERT_TRUE(ArchiveMail("first", "one"));
  TVex_EditMailForm& ordinary = OpenBirdMailEditor();
  TVex_EditMailForm& org = OpenOrgMailEditor();
  LoadMailArchive(org);
  ASSERT_NE(Mail().ArchiveWindow, nullptr);
  Tmir_MailListForm& window = *Mail().ArchiveWindow;
  EXPECT_EQ(window.Owner(), &org);
  EXPECT_EQ(window.LastIndex, 0);
  EXPECT_EQ(MenuHandler()->ModalWindow, &window);
  window.RowClick(window.Left + 12, window.Top + 75);
  EXPECT_EQ(org.BodyText(), "one");
  EXPECT_EQ(ordinary.BodyText(), "");
  window.CloseArchive();
  EXPECT_EQ(org.ArchiveOpen, 0);
  org.CloseEditor();  // every reference goes, the ordinary editor stays open
  ASSERT_EQ(Mail().MailEditor, nullptr);
  LoadMailArchive(ordinary);
  EXPECT_EQ(Mail().ArchiveWindow, nullptr);
  EXPECT_EQ(ordinary.ArchiveOpen, 0);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  TVex_EditMailForm& fresh = OpenBirdMailEditor();
  LoadMailArchive(fresh);
  ASSERT_NE(Mail().ArchiveWindow, nullptr);
  EXPECT_EQ(Mail().ArchiveWindow->Owner(), &fresh);
  EXPECT_EQ(fresh.ArchiveOpen, 1);
}

TEST_F(MailEditorTest, OrganisationMailOffersRefusalsAndResults) {
  DispatchToHandler(Ctrl(), 152, Bytes("\x01\x64\x00\x00\x00", 5));
  ASSERT_NE(Mail().OrgMailEditor, nullptr);
  EXPECT_EQ(platform::GbkToUtf8(Mail().OrgMailEditor->RecipientInput->Text), "全组织人员");
  EXPECT_EQ(Notes().back(), "寄信给全组织人员，共需花费：100");
  EXPECT_EQ(ControlForm()->Bird->MailWindowState, 3);
  DispatchToHandler(Ctrl(), 152, Bytes("\x02\x64\x00\x00\x00", 5));
  EXPECT_EQ(Notes().back(), "组织里的钱不够，需花费：100");
  EXPECT_EQ(ControlForm()->Bird->MailWindowState, 0);
  DispatchToHandler(Ctrl(), 152, Bytes("\x03\x07\x00\x00\x00", 5));
  EXPECT_EQ(Notes().back(), "已经成功寄给7人");
}

}  // namespace
}  // namespace xv::test
