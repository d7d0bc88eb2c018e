// The small widgets: the yellow hint box, the command menu's cell button (empty cells, the
// three-frame press, the right-button drag), the card and cart buttons' clicks and the cart
// button's caption, and the martial-arts label's colours and rectangle.
#include "screens/small_buttons.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "screen_fixtures.h"
#include "ui/game_clock.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

using namespace xv::literals;

// Hosts the widgets in a plain window at (100, 100). With a border width of 0, a child placed at
// (10, 10) appears at screen (110, 110), which is how the mouse and pixel coordinates in the tests
// are worked out.
class SmallButtonsTest : public ::testing::Test {
 protected:
  SmallButtonsTest() {
    window.SetBounds(100, 100, 300, 200);
    window.SetBorderWidth(0);
    handler->AddWindow(&window);
    handler->SetWindowVisible(&window, true);
  }
  // The handler holds a plain pointer to window, so it has to be removed before the member is
  // destroyed.
  ~SmallButtonsTest() override { handler->RemoveWindow(&window); }

  // Runs one paint pass with the mouse at the given point. The canvas is blanked and Hit reset
  // first, so that pixels and hits read afterwards come from this pass and not from an earlier
  // one.
  void Paint(std::int32_t mx, std::int32_t my) {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) scope.canvas().Pixel(x, y) = 0;
    handler->SetMousePos(mx, my);
    handler->Hit = nullptr;
    handler->PaintWindows();
  }
  std::uint16_t At(std::int32_t x, std::int32_t y) { return scope.canvas().Pixel(x, y); }

  // Declared first so that the toolkit exists before handler and window are built, and outlives
  // them. Each picture is 72 pixels wide, two widths of the 36-pixel buttons that use it.
  test::ScreensScope scope{{{"cell", 72, 36}, {"cart", 72, 36}}};
  Tqe_MenuHandler* handler = MenuHandler();
  Tqe_Form window;
};

TEST_F(SmallButtonsTest, HintBoxIsEightPixelsABytePlusFour) {
  // The mouse is parked in the far corner, outside the window, so no widget is hovered. The box is
  // drawn after the pass, straight onto the canvas, because the pass begins by blanking it.
  Paint(799, 599);
  DrawHintBox(50, 60, "12345678");  // 8 bytes: 68 x 19
  EXPECT_EQ(At(50, 60), 0xFFE0);
  // 8 bytes x 8 + 4 = 68 wide, so the last column is 50 + 67 = 117 and the last row 60 + 18 = 78.
  // The two checks that follow look one pixel beyond each edge.
  EXPECT_EQ(At(50 + 67, 60 + 18), 0xFFE0);
  EXPECT_NE(At(50 + 68, 60), 0xFFE0);
  EXPECT_NE(At(50, 60 + 19), 0xFFE0);
}

TEST_F(SmallButtonsTest, CommandCellsEmptyPressedAndDragged) {
  Tqe_CommandButton& button = window.NewChild<Tqe_CommandButton>();
  button.SetBounds(10, 10, 36, 36);
  button.Enabled = true;
  button.Visible = true;
  button.Column = 2;
  button.Row = 1;
  std::optional<CommandCell> held;
  // The button asks for its content by its own column and row. Changing held between paints is
  // enough to change what the button shows, with no setter called on it.
  button.cell = [&](std::int32_t column, std::int32_t row) {
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 1);
    return held;
  };
  std::vector<std::pair<int, int>> clicks;
  button.OnCellClick = [&](std::int32_t c, std::int32_t r) { clicks.emplace_back(c, r); };
  // An empty cell (none, or no picture) is neither drawn nor hit.
  Paint(120, 120);
  EXPECT_EQ(handler->Hit, nullptr);
  // A picture index of -1 counts as no picture, so this cell has a number and a name and still
  // cannot be hit.
  held = CommandCell{2008, -1, "x"};
  Paint(120, 120);
  EXPECT_EQ(handler->Hit, nullptr);
  held = CommandCell{2008, MenuPicture("cell"), Bytes("打坐"_gbk)};
  Paint(120, 120);
  EXPECT_EQ(handler->Hit, &button);
  // The number comes from the cell: the test never assigns Id itself.
  EXPECT_EQ(button.Id, 2008);
  button.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
  // State is read before each paint, so it is still 1 going into the third and drops to 0 during
  // it. The press is timed in paint passes here, and the clock is not touched.
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(button.State, 1) << frame;
    Paint(120, 120);
  }
  EXPECT_EQ(button.State, 0);
  // The hint: the cell's name in its box at the button.
  button.DrawHint();
  EXPECT_EQ(At(110 + 35, 110), 0xFFE0);  // 4 bytes: 36 wide
  EXPECT_NE(At(110 + 36, 110), 0xFFE0);
  // A right-button drag drops on the widget under the mouse.
  Tqe_Button& target = window.NewChild<Tqe_Button>();
  target.SetBounds(100, 10, 36, 36);
  target.Visible = true;
  target.Picture = MenuPicture("cell");
  Tqe_GrBasic* dropped = nullptr;
  button.OnDrop = [&](Tqe_CommandButton&, Tqe_GrBasic* t) { dropped = t; };
  button.MouseRightDown(0, 0, 0);
  EXPECT_EQ(handler->DragWidget, &button);
  // This pass moves the mouse onto the target, which covers x 200 to 235, and updates the hit
  // before the release. Without it the drop would still see the earlier position.
  Paint(205, 120);
  button.MouseRightUp(0, 0, 0);
  EXPECT_EQ(dropped, &target);
  EXPECT_EQ(button.Dragging, 0);
}

TEST_F(SmallButtonsTest, CardAndCartButtonsReportTheirClicks) {
  Tqe_CardButton& card = window.NewChild<Tqe_CardButton>();
  card.Id = 7;
  card.Enabled = true;
  std::vector<std::pair<int, int>> cards;
  card.OnCardClick = [&](std::int32_t id, std::int32_t x) { cards.emplace_back(id, x); };
  handler->SetMousePos(123, 45);
  // The clock stands still across both presses, so the second arrives while the card is still
  // pressed and is not reported. The x passed on is the handler's mouse position, 123, and not the
  // 0 given to MouseLeftDown.
  FrameClock = 10000;
  card.MouseLeftDown(0, 0, 0);
  card.MouseLeftDown(0, 0, 0);  // still pressed
  EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{7, 123}}));

  TOds_CartButton& cart = window.NewChild<TOds_CartButton>();
  cart.Id = 3;
  cart.Enabled = true;
  cart.SetBounds(200, 20, 36, 36);
  cart.Visible = true;
  cart.Picture = MenuPicture("cart");
  cart.SetCaption("下车"_gbk);
  std::vector<std::string> calls;
  cart.OnCartClick = [&](ShiftState shift, std::int32_t x) {
    calls.push_back("cart " + std::to_string(shift) + " " + std::to_string(x));
  };
  cart.OnClickId = [&](std::int32_t id) { calls.push_back("id " + std::to_string(id)); };
  cart.MouseLeftDown(platform::ssShift, 0, 0);
  // One press fires both callbacks, OnCartClick before OnClickId.
  EXPECT_EQ(calls, (std::vector<std::string>{"cart 1 123", "id 3"}));
  // The pressed look ends after 250 ms; the caption shows 30 pixels below its place on hover.
  FrameClock += 251;
  Paint(300 + 18, 120 + 18);
  EXPECT_EQ(cart.State, 0);
  EXPECT_EQ(handler->Hit, &cart);
  // TextX and TextY count from the parent's origin, not from the button's corner, so the caption's
  // pixel is found from there.
  const WidgetPoint origin = ParentOrigin(cart);
  EXPECT_EQ(At(origin.x + cart.TextX, origin.y + cart.TextY + 30), 0xFFE0);
  Paint(799, 599);
  EXPECT_NE(At(origin.x + cart.TextX, origin.y + cart.TextY + 30), 0xFFE0);
}

TEST_F(SmallButtonsTest, MartialArtsLabelColoursAndRectangle) {
  Tqe_WugonLabel& label = window.NewChild<Tqe_WugonLabel>();
  label.SetBounds(10, 50, 128, 15);
  label.Visible = true;
  label.SetCaption("short");
  std::vector<std::pair<int, int>> clicks;
  label.Id = 4;
  label.OnLabelClick = [&](std::int32_t id, std::int32_t x) { clicks.emplace_back(id, x); };
  label.MouseEnter();
  EXPECT_EQ(label.FontColor, 0xFFFF);
  EXPECT_EQ(label.BackColor, 0xF800);
  EXPECT_EQ(label.Transparent, 0);
  // The mark takes precedence once the mouse leaves: red text on a transparent ground in place of
  // the plain dark colour. Clearing it restores 0x0841 at once, without another mouse event.
  label.SetMarked(true);
  label.MouseLeave();
  EXPECT_EQ(label.FontColor, 0xF800);
  EXPECT_EQ(label.Transparent, 1);
  label.SetMarked(false);
  EXPECT_EQ(label.FontColor, 0x0841);
  // 16 bytes a line: 128 wide; 15 high, 30 when the caption takes two lines.
  const struct {
    std::string_view caption;
    std::int32_t x, y;
    bool hit;
  } points[] = {{"short", 110 + 127, 150 + 14, true},
                {"short", 110 + 128, 150, false},
                {"short", 110, 150 + 15, false},
                {"a caption longer than a line", 110, 150 + 29, true},
                {"a caption longer than a line", 110, 150 + 30, false}};
  for (const auto& p : points) {
    label.SetCaption(p.caption);
    Paint(p.x, p.y);
    EXPECT_EQ(handler->Hit == &label, p.hit) << p.caption << " " << p.x << "," << p.y;
  }
  handler->SetMousePos(140, 155);
  label.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{4, 140}}));
}

}  // namespace
}  // namespace xv
