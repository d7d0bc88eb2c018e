/*
 * Drives the note form, a resizable chat log with a scrolling notice line, as one window under the
 * menu handler, and checks it through its fields, canvas pixels and recorded callbacks. Added chat
 * lines land in Log, and a paint pass draws them and looks for a link under the mouse. Whisper
 * targets, popups and friend names go out through NoteFormServices, which the tests fill with
 * lambdas. The form, services, hooks and item tables outlive a single test, so the fixture sets
 * them up and clears them around it.
 */
#include "screens/qe_note_form.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "screen_fixtures.h"
#include "screens/screen_hooks.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/widget_stream.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSwordItem = 501;

class NoteFormTest : public ::testing::Test {
 protected:
  NoteFormTest() {
    ResetItemTables();
    ItemTable[1].name.Assign("AXE");
    ItemTable[1].id = kSwordItem;
    ItemCount = 1;
    // A link carries the item id; this map leads from 501 to table row 1, whose name is the text a
    // link shows in the log.
    ItemIndexMap[kSwordItem] = 1;
    note = &CreateNoteForm();
    handler->AddWindow(note);
    handler->SetWindowVisible(note, true);
    ConnectNoteFormServices();
  }
  // This body runs before the members are destroyed, so the form goes while the toolkit in scope
  // still exists. Services and hooks are emptied because the tests' lambdas capture locals by
  // reference, and those are gone by now.
  ~NoteFormTest() override {
    DestroyNoteForm();
    NoteFormServices() = {};
    ScreensHooks() = {};
    ResetItemTables();
  }
  std::uint16_t At(int x, int y) { return scope.canvas().Pixel(x, y); }

  // Must stay ahead of handler: members are built in declaration order, and scope creates the UI
  // system that MenuHandler() is then asked for.
  test::ScreensScope scope{{{"scr004", 10, 296}, {"add015", 280, 368}}};
  Tqe_MenuHandler* handler = MenuHandler();
  Tqe_NoteForm* note = nullptr;
};

TEST_F(NoteFormTest, LayoutAndModes) {
  EXPECT_EQ(note->Height, 368);
  EXPECT_EQ(note->Log.VisibleRows, 20);
  EXPECT_EQ(note->Log.Columns, 31);
  EXPECT_EQ(note->ScrollDownButton->Top, 336);
  // The form's top at 64 plus a 32-pixel head. Rows are 16 pixels apart, so 20 of them span y 96
  // to 415, and index 20 is already past the end.
  EXPECT_EQ(note->RowTop(0), 64 + 32);
  EXPECT_EQ(note->RowTop(20), -1);
  note->CycleMode();
  EXPECT_EQ(note->DisplayMode, 2);
  EXPECT_TRUE(note->Framed);
  note->CycleMode();
  EXPECT_EQ(note->DisplayMode, 3);
  EXPECT_FALSE(note->Framed);
  note->CycleMode();
  EXPECT_EQ(note->DisplayMode, 1);
  ScreensHooks().sceneMode = [] { return 2; };  // in battle the framed mode is skipped
  note->CycleMode();
  EXPECT_EQ(note->DisplayMode, 3);
  EXPECT_FALSE(note->Framed);
}

TEST_F(NoteFormTest, ResizingByTheEdges) {
  note->MouseLeftDown({}, 100, 64 + 3);  // the top strip
  EXPECT_TRUE(note->Resizing);
  note->MouseDrag({}, 100, 74);
  EXPECT_EQ(note->Height, 368);
  EXPECT_EQ(note->Top, 74);
  // The lower edge now stays at 74 + 368 = 442, so the height is 442 minus the mouse's y: 342
  // leaves 100, the smallest height accepted.
  note->MouseDrag({}, 100, 342);
  EXPECT_EQ(note->Height, 100);
  EXPECT_EQ(note->Log.VisibleRows, 3);
  EXPECT_EQ(note->Thumb->MaxPos, 54);
  note->MouseDrag({}, 100, 343);  // outside 74..342: ignored
  EXPECT_EQ(note->Height, 100);
  note->MouseLeftUp({}, 0, 0);
  EXPECT_FALSE(note->Resizing);
  // 200 lies inside the accepted range, so the unchanged height shows that the release ended the
  // resize.
  note->MouseDrag({}, 100, 200);
  EXPECT_EQ(note->Height, 100);

  WidgetStream saved;
  note->SaveToStream(saved);
  Tqe_NoteForm other;
  WidgetStream reading(saved.Data());
  other.LoadFromStream(reading);
  EXPECT_EQ(other.Height, 100);
}

TEST_F(NoteFormTest, SystemLinesTakeNoRowWhileTheSwitchIsOffAndModeThreeDrawsOnlyThem) {
  bool systemOn = false;
  NoteFormServices().systemMessagesOn = [&] { return systemOn; };
  // The second argument is the line's kind, the last its sender. Kind 12 obeys the switch; kind 10
  // is shown even while it is off.
  note->AddChatLine("hidden", 12, 0, -1);
  note->AddChatLine("ALERT", 10, 0, -1);
  note->AddChatLine("chat", 1, 0, 5);
  handler->PaintWindows();
  const int row0 = 64 + 32;
  EXPECT_EQ(At(20, row0), 0xF800);  // the kind-10 line moved up into row 0
  systemOn = true;
  note->DisplayMode = 3;
  // Red pixels from the first pass would otherwise remain in row 0 and could satisfy the next
  // check by themselves.
  for (int y = 0; y < 600; ++y) for (int x = 0; x < 800; ++x) scope.canvas().Pixel(x, y) = 0;
  handler->PaintWindows();
  EXPECT_EQ(At(20, row0), 0xF800);       // kind 12 in row 0
  EXPECT_EQ(At(20, row0 + 16), 0xF800);  // kind 10 in row 1
  for (int x = 20; x < 60; ++x) EXPECT_EQ(At(x, row0 + 32 + 7), 0) << x;  // the chat line stays empty
}

TEST_F(NoteFormTest, HoveringALinkShowsItsInformationOnce) {
  std::vector<ItemLinkRecord> shown;
  NoteFormServices().showLinkInfo = [&](const ItemLinkRecord& link, int, int) { shown.push_back(link); };
  note->AddChatLine(Bytes("see ") + Bytes(1, '\0') + ItemLinkRecordBytes({kSwordItem, 3, 4}), 1, 0, 7);
  EXPECT_EQ(note->Log.Lines[0], Bytes("see ") + Bytes("【AXE】"_gbk));
  note->MouseEnter();
  // Text starts at x 20 with 8 pixels a byte. "see " fills 32 of them, so the link begins at x 52
  // and the mouse at 62 is inside it.
  handler->SetMousePos(20 + 4 * 8 + 10, 64 + 32 + 5);
  handler->PaintWindows();  // finds the link
  handler->PaintWindows();  // shows it
  handler->PaintWindows();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (ItemLinkRecord{kSwordItem, 3, 4}));
  EXPECT_EQ(handler->Hit, note);  // a hovered link makes the unframed window a hit
  handler->SetMousePos(250, 300);
  handler->PaintWindows();
  EXPECT_FALSE(note->LinkHovered);
  EXPECT_TRUE(note->PopupArmed);
}

TEST_F(NoteFormTest, DoubleClickAndRightPressUseTheLineSender) {
  std::vector<std::int32_t> targets;
  std::vector<std::int32_t> popups;
  NoteFormServices().setWhisperTarget = [&](std::int32_t id) { targets.push_back(id); };
  NoteFormServices().openLinePopup = [&](int, int y, std::int32_t sender, int) {
    popups.push_back(sender);
    // The popup opens 20 pixels above the press.
    EXPECT_EQ(y, 64 + 32 + 16 + 2 - 20);
  };
  note->AddChatLine("from five", 1, 0, 5);
  note->AddChatLine("rumour", 9, 0, 6);
  handler->SetMousePos(40, 64 + 32 + 2);
  note->DblClick();
  handler->SetMousePos(40, 64 + 32 + 16 + 2);
  note->DblClick();  // kind 9 keeps no sender
  EXPECT_EQ(targets, (std::vector<std::int32_t>{5}));
  note->MouseRightDown({}, 40, 64 + 32 + 16 + 2);
  EXPECT_EQ(popups, (std::vector<std::int32_t>{-1}));
  EXPECT_TRUE(note->LinePopupOpen);
  NoteFormServices().crossServer = [] { return true; };
  handler->SetMousePos(40, 64 + 32 + 2);
  note->DblClick();
  EXPECT_EQ(targets.size(), 1u);
}

TEST_F(NoteFormTest, ScrollButtonsMoveTheThumb) {
  for (int i = 0; i < 40; ++i) note->AddChatLine(std::to_string(i), 1, 0, -1);
  EXPECT_EQ(note->Log.FirstVisible, 20);
  EXPECT_EQ(note->Thumb->Top, 322);
  note->ScrollUpButton->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(note->Log.FirstVisible, 19);
  EXPECT_EQ(note->Thumb->Top, 36 + 286 * 19 / 20);
  note->Thumb->Top = 36;
  note->ThumbDragged();
  EXPECT_EQ(note->Log.FirstVisible, 0);
  note->ClearButton->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(note->Log.LineCount(), 0);
  EXPECT_EQ(note->Thumb->Top, 36);
  EXPECT_EQ(note->Notice.Queue.back().text, Bytes("荧幕对话清除"_gbk));
}

TEST_F(NoteFormTest, NoticesDrawnOverEveryWindowAndFriendNotices) {
  note->AddNoteLine("HELLO", 1);
  note->Notice.Position = 31;  // the text has scrolled to the left end
  handler->PaintWindows();
  EXPECT_EQ(At(20, 64 + 10), 0xF800);  // colour 1: yellow on red, opaque cells

  // Ids 1234 and 200 both resolve to the friend PAL, so the silence for 200 comes from its id and
  // not from a failed name lookup.
  NoteFormServices().onlinePlayerName = [](std::int32_t id) -> std::optional<Bytes> {
    if (id == 1234 || id == 200) return Bytes("PAL");
    return std::nullopt;
  };
  NoteFormServices().isFriendName = [](std::string_view name) { return name == "PAL"; };
  note->Notice.Clear();
  note->NotifyFriendOnline(200, 1);   // a staff id: nothing
  note->NotifyFriendOnline(999, 1);   // not on line
  note->NotifyFriendOnline(1234, 0);
  ASSERT_EQ(note->Notice.Queue.size(), 1u);
  EXPECT_EQ(note->Notice.Queue[0].text, Bytes("好友："_gbk) + "PAL" + Bytes("  下线罗！"_gbk));
}

TEST(NoteFormRules, StatusLineFigures) {
  EXPECT_EQ(WorkPercentText(125, 1), "50%");
  EXPECT_EQ(WorkSkillIndex(63182), 5);
  // This value lies between two that give 5 and 10, so the recognised values are not one unbroken
  // run.
  EXPECT_EQ(WorkSkillIndex(63182 + 75), 0);
  EXPECT_EQ(WorkSkillIndex(63182 + 110 + 105), 10);
  EXPECT_EQ(WorkSkillIndex(63181), 0);
}

}  // namespace
}  // namespace xv
