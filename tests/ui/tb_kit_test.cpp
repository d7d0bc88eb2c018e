// The second widget kit: the skinned list box, the drop-down list and combo box, the item grid,
// the clickable label, the path animation and the shared choice dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "support/ui/golden_image.h"
#include "support/common/test_paths.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/scripted_input.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_animation.h"
#include "ui/tb_choose_form.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_image.h"
#include "ui/tb_item_grid.h"
#include "ui/tb_list_box.h"
#include "ui/tb_select_form.h"

namespace xv {
namespace {

using namespace xv::literals;

// A picture strip of two frames (a button's released and pressed looks), each edged.
Bytes KitStrip(std::int32_t w, std::int32_t h, std::uint16_t colour) {
  // Both frames lie side by side in one picture: a 12 by 12 button gives 24 by 12 pixels, and a
  // row is 2 * w long.
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(2 * w * h), colour);
  // Taking x modulo w finds the left and right edge of each frame. The first frame is edged in
  // 0xFFFF and the second in 0xFFE0, so a test picture shows which of the two was drawn.
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < 2 * w; ++x)
      if (y == 0 || y == h - 1 || x % w == 0 || x % w == w - 1)
        pixels[static_cast<std::size_t>(y * 2 * w + x)] = x < w ? 0xFFFF : 0xFFE0;
  return test::MenuPictureEntry(2 * w, h, pixels);
}

// Pairs each picture name with a generated picture. The fixture's scope is built from this list,
// which is how a lookup such as PictureByName("strip") finds its entry.
std::vector<test::MrgEntrySpec> KitPictures() {
  return {{"lote02", test::EdgedMenuPicture(263, 312, 0x2945)},  {"ash013", KitStrip(12, 12, 0x7BEF)},
          {"ash014", KitStrip(12, 12, 0x7BEF)},                  {"ash011", test::EdgedMenuPicture(10, 296, 0x4208)},
          {"tel006", test::EdgedMenuPicture(10, 10, 0xFD20)},     {"zuv001", test::EdgedMenuPicture(140, 199, 0x3186)},
          {"cwugon21", test::EdgedMenuPicture(15, 200, 0x4208)}, {"cwugon22", KitStrip(15, 15, 0x7BEF)},
          {"cwugon23", KitStrip(15, 15, 0x7BEF)},                {"cwugon24", test::EdgedMenuPicture(13, 13, 0xFD20)},
          {"yes003", test::EdgedMenuPicture(150, 32, 0x1082)},   {"ivt005", KitStrip(17, 20, 0x7BEF)},
          {"ash002", test::EdgedMenuPicture(254, 240, 0x52AA)},  {"yes001", KitStrip(48, 20, 0x07E0)},
          {"yes002", KitStrip(48, 20, 0xF800)},                  {"crt007", test::EdgedMenuPicture(2, 24, 0xFFFF)},
          {"strip", KitStrip(20, 20, 0x001F)}};
}

// Shows one picture window at (20, 10) on an 800 by 600 canvas. The tests place the mouse in
// screen coordinates, so sums such as 20 + 250 or 10 + 19 are this origin plus a position inside
// the window. The scope is declared before the window and so outlives it.
class TbKitTest : public ::testing::Test {
 protected:
  TbKitTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    handler = MenuHandler();
    window.Picture = -1;
    window.SetBounds(20, 10, 700, 560);
    handler->AddWindow(&window);
    // Showing goes through the queue, so the window is not visible until the pass on the next line
    // has run.
    handler->QueueShow(&window);
    handler->ProcessQueues();
  }
  // The destructor body runs before the members are destroyed, so the window leaves the manager
  // while it is still alive.
  ~TbKitTest() override { handler->RemoveWindow(&window); }
  void Frame() { test::ScriptedInput::Frame(*handler); }
  // The row texts carry their index, "row 0" up to "row n-1", so a test can tell which rows moved
  // after a deletion.
  TB_ListBox& FilledList(int n) {
    TB_ListBox& list = TB_ListBox::Create(window);
    for (int i = 0; i < n; ++i) list.AddItem("row " + std::to_string(i));
    return list;
  }

  test::ToolkitScope scope{KitPictures(), 800, 600};
  Tqe_MenuHandler* handler = nullptr;
  test::PictureWindow window;
};

// --- the list box ---

TEST_F(TbKitTest, ListBoxLaysOutEighteenRowsAndCutsTexts) {
  TB_ListBox& list = FilledList(18);
  ASSERT_EQ(list.RowCount(), 18);
  EXPECT_EQ(list.RowRects[0], (WidgetRect{10, 10, 236, 26}));
  // Rows are 16 high and start at 10, so row 17 begins at 10 + 16 * 17 = 282.
  EXPECT_EQ(list.RowRects[17], (WidgetRect{10, 282, 236, 298}));
  // Eighteen rows fit: the thumb stays; the nineteenth makes it move.
  list.ScrollDown();
  EXPECT_EQ(list.TopIndex, 0u);
  EXPECT_EQ(list.Thumb->Top, 19);
  list.AddItem("row 18");
  list.ScrollDown();
  EXPECT_EQ(list.TopIndex, 1u);
  // Nineteen rows leave a single scroll step, which takes the thumb over its whole travel, from 19
  // to 283.
  EXPECT_EQ(list.Thumb->Top, 293 - 10);
  list.ScrollUp();
  EXPECT_EQ(list.Thumb->Top, 19);
  // A text of 40 double-byte characters keeps its first 15; a mixed text is cut whole.
  Bytes forty;
  // Each character takes two bytes in this encoding, so the text is 80 bytes long and the limit of
  // 30 bytes keeps 15 characters.
  for (int i = 0; i < 40; ++i) forty += "字"_gbk;
  const std::int32_t at = list.AddItem(forty);
  EXPECT_EQ(at, 19);
  EXPECT_EQ(list.GetItem(at).Text(), forty.substr(0, 30));
  // The single-byte letter shifts the pairs: byte 30 would be the first half of a character, so
  // the cut falls back to 29 bytes, "a" and 14 whole characters.
  list.SetItemText(at, "a" + forty);
  EXPECT_EQ(list.GetItem(at).Text(), "a" + forty.substr(0, 28));
  // Outside the items: zeros and nothing.
  list.SetItemColor(99, 0xF800);
  EXPECT_EQ(list.GetItem(99).Length, 0);
  EXPECT_EQ(list.GetItem(-1).FontColor, 0);
}

TEST_F(TbKitTest, ListBoxTrackPressesStepTwoPagesDownAndOneUp) {
  TB_ListBox& list = FilledList(100);
  struct Case {
    std::uint32_t top;
    bool below;
    std::uint32_t after;
  } cases[] = {{0, true, 36}, {60, true, 96}, {70, true, 82}, {36, false, 18}, {10, false, 0}, {18, false, 0}};
  // A page is 18 rows, so a press below the thumb adds 36 and one above takes away 18, stopping at
  // 0. With 100 rows the last full page starts at 82. 60 + 36 = 96 is still a row and is kept,
  // whereas 70 + 36 = 106 is past the end and becomes 82.
  for (const Case& c : cases) {
    list.SetTopIndex(c.top);
    // The thumb's screen top: window 10, thumb Top in window coordinates.
    const std::int32_t y = c.below ? 10 + list.Thumb->Top + list.Thumb->Height + 2 : 10 + list.Thumb->Top - 2;
    // TrackClick takes no position. It compares the manager's mouse position with the thumb, so
    // the mouse has to be set first, here two pixels outside the thumb.
    handler->SetMousePos(20 + 250, y);
    list.TrackClick();
    EXPECT_EQ(list.TopIndex, c.after) << c.top << (c.below ? " below" : " above");
  }
  // A top past the last page keeps the thumb on its track.
  list.SetTopIndex(96);
  EXPECT_EQ(list.Thumb->Top, 293 - 10);
  // Dragging the thumb half way down shows the middle of the list.
  list.SetTopIndex(0);
  handler->SetMousePos(20 + 250, 10 + 19 + 3);
  list.ThumbGrab();
  // The distance between the mouse and the thumb's top is remembered, so that the thumb does not
  // jump when the drag begins.
  EXPECT_EQ(list.GrabOffset, 3);
  handler->SetMousePos(20 + 250, 10 + 19 + 3 + 132);
  // The thumb follows the mouse during the frame, not when the position is set. 132 is half of its
  // travel of 264.
  Frame();
  EXPECT_EQ(list.Thumb->Top, 19 + 132);
  EXPECT_EQ(list.TopIndex, 41u);  // 82 × 132 / 264
  list.ThumbRelease();
  list.Clear();
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list.Thumb->Top, 19);
}

TEST_F(TbKitTest, ListBoxPressesSelectByModeAndReportRows) {
  TB_ListBox& list = FilledList(5);
  std::vector<std::string> log;
  list.OnItemClick = [&](std::int32_t i) { log.push_back("click " + std::to_string(i)); };
  list.OnItemRightClick = [&](std::int32_t i) { log.push_back("right " + std::to_string(i)); };
  list.OnLeftPress = [&] { log.push_back("left"); };
  list.OnRightPress = [&] { log.push_back("rightpress"); };
  list.OnDblClick = [&] { log.push_back("double"); };
  // The window's top, the first row's top, 16 per row and 4 pixels into the row.
  const auto rowY = [](int row) { return 10 + 10 + 16 * row + 4; };
  const auto selected = [&] {
    std::string s;
    for (int i = 0; i < 5; ++i) s += list.GetItem(i).Selected != 0 ? '1' : '0';
    return s;
  };
  struct Case {
    std::uint8_t mode;
    int row;
    const char* after;
  } cases[] = {{0, 2, "00100"}, {0, 2, "00000"}, {0, 1, "01000"}, {0, 3, "00010"},
               {1, 1, "01010"}, {1, 3, "01000"}, {1, 4, "01001"}};
  // The cases build on each other. In mode 0 a press toggles its row and clears the others, so
  // pressing row 2 twice leaves nothing selected. In mode 1 it toggles that row alone: starting
  // from 00010, row 1 gives 01010, row 3 gives 01000 and row 4 gives 01001.
  for (const Case& c : cases) {
    list.SelectionMode = c.mode;
    list.MouseLeftDown({}, 40, rowY(c.row));
    EXPECT_EQ(selected(), c.after) << int(c.mode) << " row " << c.row;
  }
  EXPECT_EQ(list.LastPressed, 4);
  log.clear();
  // The last press was on row 4, so this double click is reported.
  list.DblClick();
  list.MouseRightDown({}, 40, rowY(0));
  list.MouseLeftDown({}, 40, rowY(7));  // below the last item: no row
  // The press before this one hit no row, so the double click stays silent. That press itself
  // fired OnLeftPress without OnItemClick, and the selection is unchanged.
  list.DblClick();
  EXPECT_EQ(log, (std::vector<std::string>{"double", "right 0", "rightpress", "left"}));
  EXPECT_EQ(selected(), "01001");
  // Deleting moves the later rows, with their colours, up; at or past the count nothing.
  list.SetItemColor(3, 0xF800);
  list.DeleteItem(2);
  EXPECT_EQ(list.Count, 4);
  EXPECT_EQ(list.GetItem(2).Text(), "row 3");
  EXPECT_EQ(list.GetItem(2).FontColor, 0xF800);
  list.DeleteItem(4);
  list.DeleteItem(-1);
  EXPECT_EQ(list.Count, 4);
  // A disabled list takes no press.
  list.Enabled = false;
  log.clear();
  list.MouseLeftDown({}, 40, rowY(0));
  EXPECT_TRUE(log.empty());
}

TEST_F(TbKitTest, ListBoxReportsTheHoveredRowOrNoneInEveryFrame) {
  TB_ListBox& list = FilledList(3);
  list.MoveTo(100, 50);
  // The scroll parts move along with the list at fixed distances: 345 is 100 + 245, and 57 is 50 +
  // 7.
  EXPECT_EQ(list.UpButton->Left, 345);
  EXPECT_EQ(list.Track->Top, 57);
  std::vector<std::int32_t> hovered;
  list.OnItemHover = [&](std::int32_t i) { hovered.push_back(i); };
  handler->SetMousePos(20 + 100 + 40, 10 + 50 + 10 + 16 + 3);  // over row 1
  Frame();
  Frame();
  list.HoverHighlight = 1;
  Frame();
  handler->SetMousePos(5, 5);
  Frame();
  // Each of the four frames reports once. With HoverHighlight off the row is given as -1 although
  // the mouse is over row 1; after it is switched on the row is reported, until the mouse leaves
  // the list.
  EXPECT_EQ(hovered, (std::vector<std::int32_t>{-1, -1, 1, -1}));
}

// --- the drop-down list and the combo box ---

TEST_F(TbKitTest, DropDownListScrollsOnlyPastNineEntries) {
  TB_SelectForm list;
  for (int i = 0; i < 9; ++i) list.AddItem("entry " + std::to_string(i));
  list.ScrollDown();
  EXPECT_EQ(list.FirstVisible, 0);
  EXPECT_EQ(list.Thumb->Top, 15);
  for (int i = 9; i < 20; ++i) list.AddItem("entry " + std::to_string(i));
  // Twenty entries with nine visible allow a first entry of at most 11, so the twelfth step does
  // nothing.
  for (int i = 0; i < 12; ++i) list.ScrollDown();
  EXPECT_EQ(list.FirstVisible, 11);
  EXPECT_EQ(list.Thumb->Top, 172);
  list.ScrollUp();
  EXPECT_EQ(list.Thumb->Top, 15 + 143);  // 10 × 157 / 11, rounded
  // Selection: only the visible page; a press on a row of the window.
  int selections = 0;
  list.OnSelect = [&] { ++selections; };
  // After the step up the page shows entries 10 to 18. Entry 3 is outside it and is refused; entry
  // 12 is accepted.
  list.SelectIndex(3);
  EXPECT_EQ(list.SelectedIndex, -1);
  list.SelectIndex(12);
  EXPECT_EQ(list.SelectedText, "entry 12");
  // The press falls on the third row of the page, which is entry 10 + 2. SelectIndex and the press
  // each fire OnSelect, which makes two selections.
  list.MouseLeftDown({}, list.Left + 20, list.Top + 8 + 20 * 2 + 5);
  EXPECT_EQ(list.SelectedIndex, 12);
  EXPECT_EQ(selections, 2);
  EXPECT_EQ(list.IndexOf("entry 19"), 19);
  EXPECT_EQ(list.IndexOf("Entry 19"), -1);
  EXPECT_EQ(list.ItemText(20), "");
  // This would bring the list to 300 entries; it stops taking them at 256.
  for (int i = 20; i < 300; ++i) list.AddItem("more");
  EXPECT_EQ(list.EntryCount(), 256);
  list.SetListHeight(106);
  // The thumb's lower limit stays 15 above the down button, 106 - 15 = 91.
  EXPECT_EQ(list.ThumbBottomLimit, 91);
  EXPECT_EQ(list.DownButton->Top, 106);
  list.Clear();
  EXPECT_EQ(list.SelectedIndex, -1);
  EXPECT_EQ(list.FirstVisible, 0);
}

TEST_F(TbKitTest, ComboBoxDropsItsListAndTakesThePressedEntry) {
  TB_ComboBox& combo = TB_ComboBox::Create(window);
  combo.Offset(100, 200);
  EXPECT_EQ(combo.Input->Left, 105);
  // The input is placed relative to the window, but the list is a window of its own, so the
  // parent's origin of 20 and 10 is added to its position.
  EXPECT_EQ(combo.List->Left, 100 + 20);
  EXPECT_EQ(combo.List->Top, 32 + 200 + 10);
  for (const char* e : {"one", "two", "three"}) combo.AddItem(e);
  test::ScriptedInput input;
  // The drop button (at the window's 236, 206) opens the list under the input.
  input.Press(20 + 236 + 8, 10 + 206 + 10);
  input.Release(20 + 236 + 8, 10 + 206 + 10);
  input.Run(*handler);
  // Pressing the button queues the list for showing, so it needs another pass before it is
  // visible.
  handler->ProcessQueues();
  ASSERT_EQ(handler->Popup, combo.List.get());
  EXPECT_TRUE(combo.List->Visible);
  // A press on the second row takes its text and closes the list.
  input.Press(120 + 20, 242 + 8 + 20 + 5);
  input.Release(120 + 20, 242 + 8 + 20 + 5);
  input.Run(*handler);
  EXPECT_EQ(combo.GetText(), "two");
  EXPECT_EQ(combo.IndexOf(combo.GetText()), 1);
  EXPECT_FALSE(combo.List->Visible);
  EXPECT_EQ(handler->Popup, nullptr);
  // Hiding the combo box hides its parts and queues the open list for hiding.
  combo.DropDown();
  handler->ProcessQueues();
  // The input is hidden directly, while the list is a registered window whose hiding waits for the
  // next pass.
  combo.SetShown(0);
  handler->ProcessQueues();
  EXPECT_FALSE(combo.Input->Visible);
  EXPECT_FALSE(combo.List->Visible);
}

// --- the item grid and the label ---

TEST_F(TbKitTest, ItemGridShowsItsPageAndTheTooltipAfterTwoSeconds) {
  std::vector<std::string> tips;
  // The hook refers to the local tips, so it is reset at the end of the test, before that vector
  // goes away.
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t x, std::int32_t y, std::int32_t) {
    tips.push_back(std::to_string(id) + "@" + std::to_string(x) + "," + std::to_string(y));
  });
  auto& grid = window.NewChild<TB_ItemGrid>();
  // Five columns and four rows; Cell takes the row first, and the items fill the page row by row.
  grid.SetLayout(5, 4);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) grid.Cell(j, i) = {10 + 40 * i, 10 + 40 * j, 36, 36};
  for (std::uint16_t n = 0; n < 26; ++n) grid.AddItem({static_cast<std::uint16_t>(500 + n), n, 0});
  // TopRow counts from 1, so the page starts at item (2 - 1) * 5 = 5 and its last cell shows 5 + 3
  // * 5 + 4 = 24.
  grid.TopRow = 2;
  // Cell (0, 0) shows item 5, cell (3, 4) item 24; the 26th item is never shown.
  handler->SetMousePos(20 + 15, 10 + 15);
  EXPECT_EQ(grid.HitIndex(), 5);
  handler->SetMousePos(20 + 10 + 160 + 5, 10 + 10 + 120 + 5);
  EXPECT_EQ(grid.HitIndex(), 24);
  grid.TopRow = 3;
  // The page now starts at item 10, so the last cell would be item 29, past the 26 there are.
  EXPECT_EQ(grid.HitIndex(), -1);
  grid.TopRow = 2;
  std::vector<std::int32_t> presses;
  grid.OnLeftDown = [&](std::int32_t i) { presses.push_back(i); };
  handler->SetMousePos(20 + 15, 10 + 15);
  Frame();
  EXPECT_EQ(handler->Hit, &grid);
  // Exactly 2000 ms of rest are not enough. The tooltip appears one millisecond later, and the
  // second frame after that does not repeat it.
  FrameClock += 2000;
  Frame();
  EXPECT_TRUE(tips.empty());
  FrameClock += 1;
  Frame();
  Frame();
  // The position is the cell's corner on the screen: (10, 10) inside the window plus the window's
  // (20, 10).
  EXPECT_EQ(tips, std::vector<std::string>{"505@30,20"});
  // The press uses the cell hovered in the last frame, not the coordinates given, so it reports
  // item 5. The later press, with nothing hovered, reports nothing.
  grid.MouseLeftDown({}, 0, 0);
  // The next cell starts the wait again.
  handler->SetMousePos(20 + 65, 10 + 15);
  Frame();
  FrameClock += 1500;
  Frame();
  EXPECT_EQ(tips.size(), 1u);
  handler->SetMousePos(5, 5);
  Frame();
  EXPECT_EQ(grid.Hovered, -1);
  grid.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(presses, std::vector<std::int32_t>{5});
  // Index 26 equals the count and is ignored; deleting item 0 then moves the rest up by one.
  grid.DeleteItem(26);
  grid.DeleteItem(0);
  EXPECT_EQ(grid.Count(), 25);
  EXPECT_EQ(grid.GetItem(0).ItemId, 501);
  EXPECT_EQ(grid.GetItem(25).ItemId, 0);
  SetItemInfoHook(nullptr);
}

TEST_F(TbKitTest, LabelReportsItsIdOnALeftPress) {
  // Disabling the label makes the second press go unreported, so the id arrives once.
  auto& label = window.NewChild<TB_Label>();
  label.Id = 7;
  std::vector<std::int32_t> ids;
  label.OnClick = [&](std::int32_t id) { ids.push_back(id); };
  label.MouseLeftDown({}, 0, 0);
  label.Enabled = false;
  label.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(ids, std::vector<std::int32_t>{7});
}

// --- the path animation ---

TEST_F(TbKitTest, AnimationWalksItsPathAtItsSpeed) {
  auto& anim = window.NewChild<TB_Animation>();
  std::vector<std::string> log;
  anim.OnPointReached = [&](std::int32_t, std::int32_t p) { log.push_back("point " + std::to_string(p)); };
  anim.OnPathEnd = [&](std::int32_t) { log.push_back("end"); };
  anim.SetX(100);
  anim.SetY(100);
  // The first point is where it stands: skipped at once, without its event.
  anim.SetPath({{100, 100}, {160, 20}, {160, 20}, {60, 20}});
  EXPECT_EQ(anim.PathIndex, 1);
  // The leg from (100, 100) to (160, 20) is 60 across and 80 up, which makes a length of 100.
  EXPECT_EQ(anim.LegLength, 100u);
  EXPECT_EQ(anim.Direction, 1);
  anim.StartMove();
  FrameClock += 5000;
  anim.Step();
  // Half of the leg after 5000 ms, so the starting speed is 10 pixels per second. At 9900 ms one
  // pixel is missing and no event has fired yet.
  EXPECT_EQ(anim.X, 130);
  EXPECT_EQ(anim.Y, 60);
  FrameClock += 4900;
  anim.Step();
  EXPECT_TRUE(log.empty());
  FrameClock += 100;
  anim.Step();
  EXPECT_EQ(log, std::vector<std::string>{"point 1"});
  EXPECT_EQ(anim.X, 160);
  EXPECT_EQ(anim.Y, 20);
  EXPECT_EQ(anim.PathIndex, 3);  // the repeated point is skipped
  // At 50 pixels per second the last leg of 100 pixels takes 2000 ms. Reaching the final point
  // fires its own event first, then the end of the path.
  anim.SetSpeed(50);
  FrameClock += 2000;
  anim.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"point 1", "point 3", "end"}));
  EXPECT_EQ(anim.X, 60);
  EXPECT_EQ(anim.Moving, 0);
}

TEST_F(TbKitTest, AnimationFramesLoopOrStopAtTheEnd) {
  struct Case {
    bool looping, backwards;
    const char* frames;  // the frame position after each of eight intervals
    const char* events;
  } cases[] = {{true, false, "12301230", "LL"}, {false, false, "12333333", "E"}, {true, true, "21032103", "LL"},
               {false, true, "21000000", "E"}};
  // Frame positions run from 0 to 3. A looping animation wraps on the fourth and eighth interval
  // and reports each wrap. A single run stays on its last frame and reports the end once, however
  // many intervals follow. Backwards starts at 3 and mirrors this.
  for (const Case& c : cases) {
    auto& anim = window.NewChild<TB_Animation>();
    std::string events;
    anim.OnLoop = [&](std::int32_t) { events += 'L'; };
    anim.OnAnimEnd = [&](std::int32_t) { events += 'E'; };
    anim.Setup(1, 4, 150, {CachePicDB().PictureByName("strip")});
    anim.Looping = c.looping;
    anim.Backwards = c.backwards;
    anim.RestartAnim();
    if (c.backwards) { EXPECT_EQ(anim.FramePos, 3); }
    std::string frames;
    for (int i = 0; i < 8; ++i) {
      FrameClock += 150;
      anim.Step();  // exactly one interval: not yet
      FrameClock += 1;
      anim.Step();
      frames += static_cast<char>('0' + anim.FramePos);
    }
    EXPECT_EQ(frames, c.frames) << c.looping << c.backwards;
    EXPECT_EQ(events, c.events) << c.looping << c.backwards;
    // The callbacks refer to this pass's events string, so the animation has to be freed before
    // that string goes out of scope.
    window.FreeChild(&anim);
  }
}

// --- the shared choice dialog ---

TEST_F(TbKitTest, ChoiceDialogAnswersWithTheIndexOfTheTypedTextAndGoes) {
  TB_ChooseForm::CreateShared();
  TB_ChooseForm* dialog = TB_ChooseForm::Shared();
  ASSERT_NE(dialog, nullptr);
  // A second call keeps the existing dialog instead of replacing it.
  TB_ChooseForm::CreateShared();
  EXPECT_EQ(TB_ChooseForm::Shared(), dialog);
  std::vector<std::string> answers;
  const auto record = [&](std::uint8_t answer, std::int32_t index) {
    answers.push_back(std::to_string(answer) + ":" + std::to_string(index));
  };
  dialog->ShowChoice("abc", record);
  EXPECT_EQ(dialog->TitleLabel->Caption, Bytes("《abc》"_gbk));
  // The caption is seven bytes long, two for each bracket and three letters, at 8 pixels a byte.
  EXPECT_EQ(dialog->TitleLabel->Width, 56);
  EXPECT_EQ(dialog->TitleLabel->Left, 99);
  EXPECT_EQ(handler->ModalWindow, dialog);
  EXPECT_TRUE(dialog->Visible);
  EXPECT_FALSE(dialog->NameInput->Visible);
  dialog->AddItem("north");
  dialog->AddItem("south");
  // The text matches neither entry, so confirming answers with 1 and the index -1.
  dialog->Combo->SetText("west");
  dialog->Confirm();
  EXPECT_EQ(TB_ChooseForm::Shared(), nullptr);
  EXPECT_EQ(handler->ModalWindow, nullptr);
  // A new question makes a new dialog; the hold chooser selects its first hold.
  TB_ChooseForm::CreateShared();
  // Confirming closed the first dialog, so the pointer must be fetched again; the old one may not
  // be used.
  dialog = TB_ChooseForm::Shared();
  dialog->ShowChoice("", record);
  EXPECT_EQ(dialog->TitleLabel->Caption, "");
  std::vector<std::int32_t> selected;
  dialog->Prepare(1, [&](std::int32_t i) { selected.push_back(i); });
  EXPECT_EQ(dialog->Combo->GetText(), Bytes("材1舱"_gbk));
  // Preparing the dialog already selects the first entry and calls back with index 0, before the
  // user has done anything.
  EXPECT_EQ(selected, std::vector<std::int32_t>{0});
  EXPECT_TRUE(dialog->NameInput->Visible);
  EXPECT_TRUE(dialog->CaptionLabel->Visible);
  EXPECT_FALSE(dialog->NoteLabel->Visible);
  EXPECT_EQ(dialog->YesButton->Top, 179);
  EXPECT_EQ(dialog->TitleLabel->Top, 35);
  EXPECT_FALSE(static_cast<bool>(dialog->Combo->List->Thumb->OnLeftDown));
  dialog->Combo->SetText("材3舱"_gbk);
  // Cancelling also passes on the index of the current text, 2 for the third entry; the answer 0
  // is what tells it apart from a confirmation.
  dialog->Cancel();
  EXPECT_EQ(answers, (std::vector<std::string>{"1:-1", "0:2"}));
  handler->ProcessQueues();
}

// --- the looks ---

std::filesystem::path KitGoldenFolder() { return test::GoldenFolder("ui"); }

TEST_F(TbKitTest, GoldenListBoxComboBoxGridAndAnimation) {
  std::vector<test::FixtureItem> items;
  for (std::uint16_t i = 0; i < 6; ++i) items.push_back({static_cast<std::uint16_t>(301 + i), 1});
  // Stays in scope until after the frame is drawn, so the grid's item icons are available while it
  // paints.
  test::ItemIconScope icons(scope.resources().dir(), items);
  TB_ListBox& list = FilledList(24);
  list.MoveTo(10, 10);
  list.HoverHighlight = 1;
  list.SetItemColor(1, 0xF800);
  list.SetItemText(2, "深红色的长剑 X 12"_gbk);
  // Pressed before the list scrolls, while row 3 is still in the fourth place. After scrolling by
  // two the same place would hold row 5.
  list.MouseLeftDown({}, 20 + 10 + 30, 10 + 10 + 10 + 16 * 3 + 4);  // row 3 selected
  list.SetTopIndex(2);
  TB_ComboBox& combo = TB_ComboBox::Create(window);
  combo.Offset(300, 20);
  for (int i = 0; i < 12; ++i) combo.AddItem("choice " + std::to_string(i));
  combo.SetText("choice 4");
  combo.DropDown();
  // The list has to be shown before it is scrolled and drawn, and showing waits for this pass.
  handler->ProcessQueues();
  combo.List->ScrollDown();
  auto& grid = window.NewChild<TB_ItemGrid>();
  grid.SetLayout(3, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid.Cell(r, c) = {500 + 40 * c, 300 + 40 * r, 36, 36};
  for (const test::FixtureItem& item : items) grid.AddItem({item.id, item.id, 0});
  auto& anim = window.NewChild<TB_Animation>();
  anim.SetBounds(0, 0, 20, 20);
  anim.Setup(1, 2, 150, {CachePicDB().PictureByName("strip")});
  // Reversed order: the strip's second frame, edged in 0xFFE0, comes first.
  anim.SetFrameOrder({1, 0});
  anim.SetX(560);
  anim.SetY(420);
  handler->SetMousePos(20 + 10 + 40, 10 + 10 + 10 + 16 * 4 + 4);  // over the row of item 6
  Frame();
  EXPECT_TRUE(combo.List->Visible);
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), KitGoldenFolder() / "tb_kit_controls.ppm"), "");
}

TEST_F(TbKitTest, GoldenChoiceDialogChoosingAHold) {
  TB_ChooseForm::CreateShared();
  TB_ChooseForm& dialog = *TB_ChooseForm::Shared();
  dialog.ShowChoice("Hall", [](std::uint8_t, std::int32_t) {});
  // A null selection callback is accepted, although preparing selects an entry at once.
  dialog.Prepare(2, nullptr);
  dialog.NoteLabel->SetCaption("note");
  handler->ProcessQueues();
  // Outside the window, which starts at (20, 10), so that none of its widgets is hovered in the
  // picture.
  handler->SetMousePos(5, 5);
  Frame();
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), KitGoldenFolder() / "tb_choice_dialog.ppm"), "");
  TB_ChooseForm::Close();
  // Works off what closing the dialog has left in the queues before the fixture is taken down.
  handler->ProcessQueues();
}

}  // namespace
}  // namespace xv
