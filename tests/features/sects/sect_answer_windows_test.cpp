// The windows of the sect's answers: the duties window of 191/7 (its seat rules, OK's 32-byte
// body, the status mode), the skill points of 191/20 and of a founding, and the notes of 191/27
// with their editor and the changed notes sent on close; against the real window manager and the
// shared dialogs, what they send read from the send queue.
#include <gtest/gtest.h>

#include "core/qe_util.h"
#include "fixture_writers/sect_bodies.h"
#include "features/sects/ods_my_faction_form.h"
#include "features/sects/sect_duties.h"
#include "features/sects/sect_notes.h"
#include "features/sects/sect_points.h"
#include "features/sects/sect_windows.h"
#include "messages/family_test_support.h"
#include "messages/sect_child_message.h"
#include "platform/cursor.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_memo.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::Gbk;

constexpr std::uint16_t kAnswerSect = 120;
// In sent bodies these ids appear as four bytes, lowest first: 501 is f5010000 and 504 is
// f8010000.
constexpr std::int32_t kElder = 501, kSister = 502, kJunior = 503, kStranger = 504;

// Feeds answers of message 191 through the real handlers and checks the windows they open. A test
// usually calls JoinSect, then Dispatch, then acts on the window and reads what went out with
// TakeSent. The five players are added to the world because a name must belong to somebody on line
// to be accepted. TearDown closes the name dialog before the windows and runs the queues last,
// ahead of the base class.
class SectAnswerWindowTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    SectAndChildRouter().Clear();
    RegisterSectAndChildHandlers();
    RegisterSectWindows();
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    AddPlayer(kElder, "大师兄");
    AddPlayer(kSister, "二师姐");
    AddPlayer(kJunior, "小师弟");
    AddPlayer(kStranger, "路人");
  }
  void TearDown() override {
    if (TOds_TextInputForm* dialog = TextInputDialog()) dialog->CloseDialog();
    DestroySectDutyWindow();
    DestroySectFeatureWindow();
    DestroySectNotesWindow();
    DestroySectWindow();
    SectAndChildRouter().Clear();
    MenuHandler()->ProcessQueues();
    FamilyTest::TearDown();
  }
  // Empties the queue after copying it, so a call returns only what was sent since the one before.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  // The own role belongs to the sect in both cases; only the head's id differs, being either the
  // player's own or the elder's.
  void JoinSect(bool head) {
    FactionManager()->SetFaction(head ? static_cast<std::int32_t>(kOwnId) : kElder, kAnswerSect, Gbk("青云"));
    OwnRole().SetFactionId(kAnswerSect);
  }
  // Puts the code byte in front of the body, as the handler expects it. A failed ASSERT leaves
  // only this helper and the test goes on, so callers check the window themselves.
  void Dispatch(std::uint8_t code, std::string_view body) {
    ASSERT_EQ(DispatchToHandler(Ctrl(), 191, Bytes(1, static_cast<char>(code)) + Bytes(body)), DispatchOutcome::Handled);
  }
  // Opens the duties in mode 1, which needs both the head and sect page 1. It uses EXPECT because
  // gtest's ASSERT macros can't be used in a function that returns a value.
  TOds_MyFactionMember& HeadDuties() {
    JoinSect(true);
    CommandForm().SectPage = 1;
    Dispatch(7, fixture::SectStatusBody(fixture::SampleSectStatus()));
    EXPECT_NE(SectDutyWindow(), nullptr);
    return *SectDutyWindow();
  }

  test::ToolkitScope scope;
};

TEST_F(SectAnswerWindowTest, TheHeadFromTheHeadsPageGetsTheDutiesAndOthersTheStatus) {
  // Mode 1 needs both conditions: the head on page 3 and a plain member on page 1 each get the
  // status mode 2.
  struct Case {
    const char* what;
    bool head;
    std::uint8_t page;
    std::uint8_t mode;
  } const cases[] = {{"head, head's page", true, 1, 1}, {"head, members' page", true, 3, 2}, {"member", false, 1, 2}};
  for (const Case& c : cases) {
    JoinSect(c.head);
    CommandForm().SectPage = c.page;
    Dispatch(7, fixture::SectStatusBody(fixture::SampleSectStatus()));
    ASSERT_NE(SectDutyWindow(), nullptr) << c.what;
    EXPECT_EQ(SectDutyWindow()->Mode, c.mode) << c.what;
    DestroySectDutyWindow();
  }
  TOds_MyFactionMember& duties = HeadDuties();
  EXPECT_EQ(duties.SeatLines.size(), 8u);
  // The line is 28 bytes wide in GBK: 8 for the title, 4 spaces, and the name padded to 16. An
  // empty seat is 28 spaces, so the columns keep their width.
  EXPECT_EQ(duties.SeatLines[0], Gbk("位阶封号    大师兄          "));
  EXPECT_EQ(duties.SeatLines[1], Bytes(28, ' '));
  EXPECT_EQ(duties.NameLines[2], Gbk("小师弟          (见习生)"));
  EXPECT_EQ(duties.PaymentDayText.find(Gbk("年")), Bytes::npos) << "mode 1 shows the payment day without its year";
  EXPECT_EQ(duties.SignTexts[0], "");
  EXPECT_EQ(duties.SignTexts[2], "+");
  // A second answer while the window is open is ignored; a status body cut inside the members
  // keeps the whole ones.
  fixture::SectStatus other = fixture::SampleSectStatus();
  other.name = "别派";
  Dispatch(7, fixture::SectStatusBody(other));
  EXPECT_EQ(SectDutyWindow()->SectName(), Gbk("青云"));
  DestroySectDutyWindow();
  const Bytes cut = fixture::SectStatusBody(fixture::SampleSectStatus());
  // The sample has three members, and taking 10 bytes off the end cuts into the third, so two
  // remain.
  Dispatch(7, cut.substr(0, cut.size() - 10));
  EXPECT_EQ(SectDutyWindow()->Members.size(), 2u);
  DestroySectDutyWindow();
  Dispatch(7, cut.substr(0, 60));
  ASSERT_NE(SectDutyWindow(), nullptr) << "a body shorter than the record opens the window with an empty one";
  EXPECT_TRUE(SectDutyWindow()->Members.empty());
}

TEST_F(SectAnswerWindowTest, TheSeatRulesRefuseInOrderAndOkSendsTheEightIds) {
  TOds_MyFactionMember& duties = HeadDuties();
  // The elder starts with three seats, one in each of the first three pairs. This sets up both the
  // partner rule at seat 1 and the limit of three at seat 7.
  duties.SeatIds = {kElder, 0, kElder, 0, kElder, 0, 0, 0};
  struct Case {
    const char* what;
    int seat;
    const char* name;
    const char* note;  // nullptr: accepted
    std::int32_t id;
  } const cases[] = {
      {"not on line", 7, "无名", "此人不在线上", 0},
      {"partner seat", 1, "大师兄", "同一指令不能同一个人", 0},
      {"a fourth seat", 7, "大师兄", "一人最多只能有三项指令", 0},
      {"apprentice", 7, "小师弟", "不能设定见习生", 0},
      {"a typed name off the lists", 6, "路人", nullptr, kStranger},
      {"blank clears", 0, "", nullptr, 0},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    duties.SelectedSeat = c.seat;
    // Refused names must leave the seat as it was, so the refusals don't affect later cases. The
    // two accepted ones do change what ConfirmDuties sends below.
    const std::int32_t before = duties.SeatIds[static_cast<std::size_t>(c.seat)];
    duties.AssignSeat(true, Gbk(c.name));
    if (c.note != nullptr) {
      EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << c.what;
      EXPECT_EQ(duties.SeatIds[static_cast<std::size_t>(c.seat)], before) << c.what;
    } else {
      EXPECT_TRUE(Notes().empty()) << c.what;
      EXPECT_EQ(duties.SeatIds[static_cast<std::size_t>(c.seat)], c.id) << c.what;
      EXPECT_EQ(duties.SeatHolder(c.seat), Gbk(c.name)) << c.what;
    }
  }
  duties.ConfirmDuties();
  // Eight ids of four bytes follow a1 07. Seat 0 was cleared by the blank name, seats 2 and 4
  // still hold the elder, and seat 6 has the stranger.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a107" "00000000" "00000000" "f5010000" "00000000" "f5010000" "00000000" "f8010000" "00000000"});
  EXPECT_EQ(Notes().back(), "权责分配设定完成");
  // The table keeps the seats in pairs, so seat 6 is the first of pair 3.
  EXPECT_EQ(FactionManager()->FactionAt(FactionManager()->IndexOfId(kAnswerSect))->Seats[3][0], kStranger)
      << "the faction table takes the seats";
  // Confirming only asks for the close; the window is gone once the queues have run.
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(SectDutyWindow(), nullptr);
}

TEST_F(SectAnswerWindowTest, APressOnASeatAsksANameAndAPressOnANameSetsTheWhisperTarget) {
  TOds_MyFactionMember& duties = HeadDuties();
  duties.MouseLeftDown({}, duties.Left + 200, duties.Top + 195);
  ASSERT_NE(TextInputDialog(), nullptr);
  // The apprentice is left out of the suggestions, in line with the rule that refuses him a seat.
  EXPECT_EQ(TextInputDialog()->LookUpList, (std::vector<Bytes>{Gbk("大师兄"), Gbk("二师姐")})) << "full members only";
  EXPECT_EQ(TextInputDialog()->Editor->Text, Gbk("大师兄")) << "the holder is put into the editor";
  TextInputDialog()->Editor->SetText(Gbk("二师姐"));
  TextInputDialog()->Confirm();
  EXPECT_EQ(duties.SeatIds[0], kSister);
  duties.MouseLeftDown({}, duties.Left + 400, duties.Top + 215);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(SectDutyWindow(), nullptr) << "picking a whisper target closes the window";
}

TEST_F(SectAnswerWindowTest, InTheStatusModeHeadingsArePassedOver) {
  JoinSect(false);
  Dispatch(7, fixture::SectStatusBody(fixture::SampleSectStatus()));
  TOds_MyFactionMember& status = *SectDutyWindow();
  ASSERT_EQ(status.Mode, 2);
  EXPECT_EQ(status.NameLines.size(), 1u + 8u + 1u + 3u);
  EXPECT_NE(status.PaymentDayText.find(Gbk("年")), Bytes::npos) << "mode 2 shows the year";
  for (const std::int32_t line : {0, 9}) {
    status.MouseLeftDown({}, status.Left + 400, status.Top + 90 + 20 * line);
    EXPECT_TRUE(Notes().empty()) << line;
    EXPECT_NE(SectDutyWindow(), nullptr) << line;
  }
  status.MouseLeftDown({}, status.Left + 400, status.Top + 90 + 20 * 2);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此人不在线上"}) << "an empty seat names nobody";
  status.MouseLeftDown({}, status.Left + 400, status.Top + 90 + 20 * 11);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(SectDutyWindow(), nullptr) << "a member on line becomes the whisper target";
}

TEST_F(SectAnswerWindowTest, SkillPointsAreSpentOneAtATimeAndNeverBelowTheStoredValue) {
  // Two points to spend, followed by the ten stored values. Arts are numbered from 1, so art 3 is
  // Values[2].
  Dispatch(20, fixture::SectFeatures(2, {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30}));
  ASSERT_NE(SectFeatureWindow(), nullptr);
  TOds_MyFactionFeature& w = *SectFeatureWindow();
  EXPECT_TRUE(w.RaiseShown(1));
  EXPECT_FALSE(w.LowerShown(1));
  w.LowerArt(1);
  EXPECT_EQ(w.Values[0], -50) << "never below the received value, also a negative one";
  // Spends both points on art 3, taking it from 0 to 2. Lowering it twice further down returns
  // both points and brings back the stored colour.
  for (int i = 0; i < 2; ++i) w.RaiseArt(3);
  EXPECT_EQ(w.Points, 0);
  EXPECT_EQ(w.Colours[2], TOds_MyFactionFeature::kRaisedInk);
  for (int art = 1; art <= 10; ++art) EXPECT_FALSE(w.RaiseShown(art)) << "the last point hides every plus";
  EXPECT_TRUE(w.LowerShown(3));
  w.LowerArt(3);
  for (int art = 1; art <= 10; ++art) EXPECT_TRUE(w.RaiseShown(art)) << "lowering shows them again";
  w.LowerArt(3);
  EXPECT_EQ(w.Colours[2], TOds_MyFactionFeature::kStoredInk);
  EXPECT_FALSE(w.LowerShown(3));
  EXPECT_EQ(w.Points, 2);
  w.RaiseArt(10);
  w.ConfirmPoints();
  // After a1 14 come the one point left and ten signed 16-bit values, lowest byte first. -50 is
  // ceff, -30 is e2ff, and the raised last art is -29, e3ff.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a114" "01" "ceff" "ceff" "0000" "0000" "0000" "0000" "0000" "e2ff" "e2ff" "e3ff"});
}

TEST_F(SectAnswerWindowTest, AFoundingStartsFromTheTypesValuesAndShortOrStrangeBodiesAreHandled) {
  struct Case {
    std::uint8_t type;
    // The starting values depend on the type: 7 lowers both the first and the seventh art, 12 only
    // the first of these two, and 13 neither. The points are 10 in all three cases.
    std::int16_t first, seventh;
  } const cases[] = {{7, -50, -30}, {12, -50, 0}, {13, 0, 0}};
  for (const Case& c : cases) {
    OpenSectFeatureWindow().Fill(c.type, {});
    TOds_MyFactionFeature& w = *SectFeatureWindow();
    EXPECT_EQ(w.Points, 10) << int(c.type);
    EXPECT_EQ(w.Values[0], c.first) << int(c.type);
    EXPECT_EQ(w.Values[6], c.seventh) << int(c.type);
    DestroySectFeatureWindow();
  }
  Dispatch(20, fixture::SectFeatures(0, {}));
  ASSERT_NE(SectFeatureWindow(), nullptr);
  for (int art = 1; art <= 10; ++art) EXPECT_FALSE(SectFeatureWindow()->RaiseShown(art)) << "no points, no plus";
  DestroySectFeatureWindow();
  // A whole body is 21 bytes, one for the points and two for each of the ten arts, so 20 is the
  // longest that is refused.
  Dispatch(20, fixture::SectFeatures(3, {}).substr(0, 20));
  EXPECT_EQ(SectFeatureWindow(), nullptr) << "a body under 21 bytes opens nothing";
  // The founding's body is the founder's id, the sect's id, the type byte 0 and the name. A window
  // left behind here would keep the next answer from opening its own.
  Dispatch(1, PackDWord(static_cast<std::uint32_t>(kOwnId)) + PackWord(kAnswerSect) + Bytes(1, '\0') + Gbk("青云"));
  EXPECT_EQ(SectFeatureWindow(), nullptr) << "a founding of type 0 leaves no window behind";
  Dispatch(20, fixture::SectFeatures(3, {}));
  EXPECT_NE(SectFeatureWindow(), nullptr) << "so the next answer opens it";
}

TEST_F(SectAnswerWindowTest, NotesShowEmptySlotsAndCloseSendsOnlyTheChanges) {
  JoinSect(true);
  Dispatch(27, "");
  ASSERT_NE(SectNotesWindow(), nullptr);
  // An empty body still gives all 15 slots, each with the placeholder title.
  EXPECT_EQ(SectNotesWindow()->Titles, std::vector<Bytes>(15, Gbk("新记事")));
  SectNotesWindow()->CloseWindow();
  EXPECT_TRUE(TakeSent().empty()) << "nothing changed, nothing sent";
  MenuHandler()->ProcessQueues();

  const std::string longText(40, 'a');
  Dispatch(27, fixture::SectNotesBody({{"开派", "大家好"}, {"   ", "x"}, {"练功", longText}}));
  TOds_MyFactionRecord& notes = *SectNotesWindow();
  EXPECT_TRUE(notes.Editable);
  EXPECT_EQ(notes.Titles[0], Gbk("开派"));
  EXPECT_EQ(notes.Titles[1], Gbk("新记事")) << "a blank title is an empty slot";
  // Choosing note 3 by its title row shows its text in lines of 31 bytes.
  notes.MouseLeftDown({}, notes.Left + 370, notes.Top + 112 + 40);
  EXPECT_EQ(notes.Selected, 2);
  EXPECT_EQ(notes.ShownLines, (std::vector<Bytes>{Bytes(31, 'a'), Bytes(9, 'a')}));
  // The head edits it: the editor's text is cut to 100 bytes.
  notes.MouseLeftDown({}, notes.Left + 370, notes.Top + 360);
  ASSERT_NE(notes.Editor, nullptr);
  EXPECT_EQ(notes.Editor->Memo->Lines.size(), 2u);
  // The memo holds the current line's text apart from its list of lines, so all three fields are
  // set to agree. Together the lines make 120 bytes, of which the last 20 are dropped.
  notes.Editor->Memo->Lines = {Bytes(60, 'b'), Bytes(60, 'c')};
  notes.Editor->Memo->LineText = Bytes(60, 'c');
  notes.Editor->Memo->CurrentLine = 1;
  notes.Editor->Confirm();
  EXPECT_EQ(notes.Contents[2], Bytes(60, 'b') + Bytes(40, 'c'));
  // Note 1 is deleted, note 2 named: "新记事" as a title is refused.
  notes.Selected = 0;
  notes.DeleteConfirmed(true);
  notes.Selected = 1;
  notes.TitleEntered(true, Gbk("新记事"));
  EXPECT_EQ(notes.Titles[1], Gbk("新记事"));
  notes.CloseWindow();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // A note goes out as its number from 1, a length byte and its bytes. Here the length is 0x10, a
  // title of 16 spaces without any text.
  std::string deleted = "0110";
  for (int i = 0; i < 16; ++i) deleted += "20";
  // The length 0x74 is 116: a title padded to 16 bytes and the 100 bytes of text. The lambda
  // writes the title's GBK bytes as hex, high digit first, to match the form in which sent bodies
  // are read.
  const std::string third = "0374" + [] {
    std::string h;
    for (unsigned char ch : Gbk("练功")) {
      static const char* digits = "0123456789abcdef";
      h += digits[ch >> 4];
      h += digits[ch & 15];
    }
    return h;
  }();
  EXPECT_EQ(sent[0].substr(0, 4), "a119");
  EXPECT_EQ(sent[0].substr(4, deleted.size()), deleted) << "the deleted note goes out with a blank title";
  EXPECT_EQ(sent[0].substr(4 + deleted.size(), third.size()), third) << "the edited note with its number and length";
  // Two hex digits stand for a byte. Nothing else fits in this size, so note 2, whose new title
  // was refused, was not sent.
  EXPECT_EQ(sent[0].size(), 4 + deleted.size() + 4 + 2 * 116u);
}

// A break that would fall inside a double-byte character moves one byte further: 30 letters and a
// character give a line of 32 at width 31. A rest just one byte over the width also stays whole,
// so 32 letters are one line while 33 break into 31 and 2.
TEST_F(SectAnswerWindowTest, NoteLinesKeepDoubleByteCharactersWhole) {
  struct Case {
    std::size_t width;
    Bytes text;
    std::vector<std::size_t> lengths;
  } const cases[] = {
      {31, Bytes(32, 'a'), {32}},
      {31, Bytes(33, 'a'), {31, 2}},
      {31, Bytes(30, 'a') + Gbk("好好"), {32, 2}},
      {29, Bytes(28, 'a') + Gbk("好") + Bytes(5, 'b'), {30, 5}},
      {29, Bytes(100, 'x'), {29, 29, 29, 13}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> lengths;
    for (const Bytes& line : SplitNoteLines(c.text, c.width)) lengths.push_back(line.size());
    EXPECT_EQ(lengths, c.lengths) << c.text.size() << " in " << c.width;
  }
}

TEST_F(SectAnswerWindowTest, TheEditorIsDraggedAndParkedOnTheScreen) {
  JoinSect(true);
  Dispatch(27, fixture::SectNotesBody({{"开派", "大家好"}}));
  TOds_MyFactionRecord& notes = *SectNotesWindow();
  notes.OpenEditor();
  TOds_EditMemo& editor = *notes.Editor;
  // The press fixes the point at which the editor is held, so it has to come before the drags.
  editor.MouseLeftDown({}, 390, 210);
  editor.MouseDrag({}, 5, 5);
  EXPECT_EQ(editor.Left, 0);
  EXPECT_EQ(editor.Top, 0);
  // The pointer goes far to the lower right, yet the editor stops at 780, 580, just as the drag to
  // the upper left ended at 0, 0. The place is read after the release, so the test holds whether
  // the drag or the release sets the limit.
  editor.MouseDrag({}, 900, 700);
  editor.MouseLeftUp({}, 900, 700);
  EXPECT_EQ(editor.Left, 780);
  EXPECT_EQ(editor.Top, 580);
}

}  // namespace
}  // namespace xv::test
