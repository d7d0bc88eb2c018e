/*
 * Paints whole windows into an off-screen canvas and compares the result with stored golden
 * pictures, then checks the golden image coding itself. The window tests first open a toolkit
 * scope with their pictures, then create the UI system and build the windows. Windows are added
 * and queued for showing, and ProcessQueues runs before the mouse is placed and a frame is
 * painted. Along with the picture, each window test checks what the handler found under the mouse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "support/common/test_paths.h"
#include "platform/cursor.h"
#include "support/ui/golden_image.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/scroll_list_box.h"

namespace xv {
namespace {

std::filesystem::path GoldenFolder() { return test::GoldenFolder("ui"); }

// A picture of soft colour bands with a black (transparent) hole in its middle.
Bytes BandedPicture(std::int32_t w, std::int32_t h, int shift) {
  std::vector<std::uint16_t> pixels;
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      // Strict bounds on both sides: a 140x90 picture has its hole at columns 47 to 92 and rows 31
      // to 59.
      const bool hole = x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3;
      const int r = (x * 31 / w + shift) & 31, g = (y * 63 / h) & 63, b = ((x + y) / 4 + shift) & 31;
      // 0x0821 sets the lowest bit of red, green and blue, so a band pixel is never 0, the value
      // kept for the hole. Without it the pixel at 0,0 with shift 0 would be 0 too.
      pixels.push_back(hole ? 0 : static_cast<std::uint16_t>(r << 11 | g << 5 | b | 0x0821));
    }
  }
  return test::MenuPictureEntry(w, h, pixels);
}

TEST(GoldenWindows, TwoTestWindowsWithTheirPicturesCaptionsAndAHint) {
  test::ToolkitScope scope({{"win1", BandedPicture(120, 80, 0)}, {"win2", BandedPicture(140, 90, 9)}},
                           256, 192);
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_MenuHandler& handler = *MenuHandler();
  auto first = std::make_unique<test::PictureWindow>();
  first->SetBounds(8, 8, 120, 80);
  first->SetBorderWidth(4);
  first->TitleHeight = 12;
  first->Picture = CachePicDB().PictureByName("win1");
  first->SetCaption("Window one");
  first->SetFontColor(0xFFFF);
  first->SetBackColor(0x0010);
  auto second = std::make_unique<test::PictureWindow>();
  second->SetBounds(60, 40, 140, 90);
  second->SetBorderWidth(6);
  second->Picture = CachePicDB().PictureByName("win2");
  second->Transparent = 1;  // the hole shows the first window through
  second->SetCaption("Two");
  second->SetFontColor(0xFFE0);
  second->SetShowHint(true);
  second->SetHint("a hint");
  handler.AddWindow(first.get());
  handler.AddWindow(second.get());
  handler.QueueShow(first.get());
  handler.QueueShow(second.get());
  handler.ProcessQueues();
  // The clock is set before the mouse is placed and moved on by 500 before painting; the hint is
  // then expected exactly once.
  FrameClock = 10000;
  // The first window ends at 128,88, so this point lies over the second window alone.
  handler.SetMousePos(150, 100);
  FrameClock = 10500;
  handler.PaintWindows();
  EXPECT_EQ(second->hintsDrawn, 1);
  EXPECT_EQ(handler.Hit, second.get());
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), GoldenFolder() / "two_windows.ppm"), "");
  // The second picture is drawn keyed: the first window shows through its black hole.
  EXPECT_NE(scope.canvas().Pixel(110, 75), 0);
}

TEST(GoldenWindows, ItemGridWindowWithTabsScrollBarsAndAList) {
  test::ToolkitScope scope(test::ListControlPictures(), 600, 320);
  std::vector<test::FixtureItem> items;
  for (std::uint16_t i = 0; i < 14; ++i) items.push_back({static_cast<std::uint16_t>(101 + i), 1});
  test::ItemIconScope icons(scope.resources().dir(), items);
  test::FakeGridItems source;
  // Only item 105, the fifth, gets a nonzero last field, so one cell differs from the rest.
  for (const test::FixtureItem& item : items) source.own[0].push_back({item.id, 1, 0, item.id == 105 ? std::uint8_t{18} : std::uint8_t{0}});
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_MenuHandler& handler = *MenuHandler();
  test::GridWindow window;
  window.SetBounds(10, 10, 580, 300);
  window.SetBorderWidth(4);
  window.TitleHeight = 12;
  window.SetCaption("Item grid");
  window.SetFontColor(0xFFFF);
  window.SetBackColor(0x0010);
  TOds_Grid& grid = window.AddGrid(10, 40);
  grid.SetPicture("grid");
  grid.Setup(0, 0, 0, 0);
  TScrollListBox& list = TScrollListBox::Create(window);
  list.SetBounds(300, 20, 180, 114);
  for (const char* row : {"Sword", "Shield", "[[[FontColor=Yellow]]]Lantern", "Rope", "Map", "Bell", "Key"})
    list.AddItem(row);
  list.ItemIndex = 2;
  Tqe_ScrollBar& bar = CreateGameScrollBar(window, 500, 20);
  bar.SetParams(0, 10, 4);
  handler.AddWindow(&window);
  handler.QueueShow(&window);
  handler.ProcessQueues();
  grid.SwitchPage();
  // Window 10, border 4, grid 10, inset 4, one 40-pixel cell and 18 into the next give x = 86.
  // Down the screen, 16 is the border plus the 12-pixel title, giving y = 88.
  handler.SetMousePos(10 + 4 + 10 + 4 + 40 + 18, 10 + 16 + 40 + 4 + 18);  // over the second cell
  test::ScriptedInput::Frame(handler);
  // Pressed after the first frame because a pressed arrow shows for one frame only; an earlier
  // press would be gone from the compared picture. It also moves the position from 4 to 5.
  bar.MouseLeftDown({}, 10 + 4 + 500 + 10, 10 + 16 + 20 + 160);  // the down arrow flashes this frame
  test::ScriptedInput::Frame(handler);
  EXPECT_EQ(handler.Hit, grid.CellAt(1, 0));
  EXPECT_EQ(bar.ScrollPos, 5);
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), GoldenFolder() / "item_grid_window.ppm"), "");
  // The window lives on the stack, so the handler must let go of its pointer before the test
  // returns.
  handler.RemoveWindow(&window);
}

TEST(GoldenWindows, ImagesRoundTripWithoutLoss) {
  Tqe_PlainPic pic;
  pic.SetSize(3, 2);
  // Black, white and each channel alone at its maximum, then 0x1234 (red 2, green 17, blue 20) for
  // values between the limits.
  const std::uint16_t values[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x1234};
  for (int i = 0; i < 6; ++i) pic.Pixel(i % 3, i / 3) = values[i];
  std::int32_t w = 0, h = 0;
  std::vector<std::uint16_t> back;
  ASSERT_TRUE(test::DecodeGoldenPpm(test::EncodeGoldenPpm(pic), w, h, back));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(back, std::vector<std::uint16_t>(std::begin(values), std::end(values)));
  // A 3x2 picture needs 18 bytes of pixels and only 5 follow the header, so decoding must fail.
  EXPECT_FALSE(test::DecodeGoldenPpm("P6\n3 2\n255\nshort", w, h, back));
}

}  // namespace
}  // namespace xv
