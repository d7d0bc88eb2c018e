// The control bar: its texts, gauges and golden pictures, its toggles and quick pages, its
// pop-ups, and the chat input's rules.
#include "screens/qe_control_form.h"

#include <gtest/gtest.h>

#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "screen_fixtures.h"
#include "screens/qe_command_form.h"
#include "support/ui/golden_image.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

const std::vector<test::PictureSpec>& BarPictures() {
  static const std::vector<test::PictureSpec> pictures = {
      {"yu001", 638, 22}, {"yu002", 384, 31}, {"yu003", 384, 86}, {"yu008", 252, 66}, {"yu009", 162, 108},
      {"yu010", 162, 66}, {"yu022", 146, 21}, {"yu023", 37, 24},  {"yu014", 136, 15}, {"yu015", 136, 15},
      {"yu016", 136, 15}, {"yu017", 136, 15}, {"yu048", 136, 15}, {"yu018", 31, 18},  {"yu019", 31, 18},
      {"yu020", 31, 18},  {"yu021", 31, 18},  {"yu041", 17, 17},  {"yu042", 17, 17},  {"yu043", 17, 17},
      {"yu044", 17, 17},  {"yu045", 17, 17},  {"yu046", 17, 17},  {"yu047", 17, 17},  {"yu011", 38, 19},
      {"yu004", 42, 31},  {"yu007", 38, 19},  {"yu006", 38, 18},  {"yu026", 36, 18},  {"yu024", 34, 18},
      {"yu025", 34, 18},  {"yu027", 26, 11},  {"yu028", 26, 11},  {"add016", 90, 170}, {"ivt006", 106, 200},
      {"yu029", 264, 158}};
  return pictures;
}

ControlBarOwn SampleOwn() {
  ControlBarOwn o;
  o.jing = 50, o.maxJing = 100;
  o.qi = 300, o.maxQi = 200;  // above the maximum: full
  o.shen = 10, o.maxShen = 0;  // no maximum: empty
  o.innerForce = 1, o.maxInnerForce = 4;
  o.x = 7, o.y = 1234;
  o.mapId = 1000;
  o.name = "Hero";
  o.water = 10;
  return o;
}

class ControlFormTest : public ::testing::Test {
 protected:
  ControlFormTest() {
    ControlFormServices() = {};
    ControlFormServices().own = [this] { return own; };
    ControlFormServices().gameDate = [] { return ControlBarDate{3, 2, 4, 6, 2}; };
    ControlFormServices().localTime = [] { return platform::LocalDateTime{2026, 6, 1, 9, 5}; };
    CreateGameSet();
    bar = &CreateControlForm();
    handler->AddWindow(bar);
    handler->SetWindowVisible(bar, true);
  }
  ~ControlFormTest() override {
    handler->RemoveWindow(bar);
    DestroyControlForm();
    DestroyGameSet();
    ControlFormServices() = {};
  }
  // Pixels of `colour` in the rectangle (right and bottom outside).
  int Count(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint16_t colour) {
    int n = 0;
    for (std::int32_t y = y0; y < y1; ++y)
      for (std::int32_t x = x0; x < x1; ++x) n += scope.canvas().Pixel(x, y) == colour;
    return n;
  }
  void Paint(std::int32_t mx = 799, std::int32_t my = 0) {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) scope.canvas().Pixel(x, y) = 0;
    handler->SetMousePos(mx, my);
    handler->PaintWindows();
  }

  test::ScreensScope scope{BarPictures()};
  Tqe_MenuHandler* handler = MenuHandler();
  std::optional<ControlBarOwn> own = SampleOwn();
  Tqe_ControlForm* bar = nullptr;
};

TEST(ControlFormTexts, PositionDateAndGaugeFill) {
  EXPECT_EQ(ControlPositionText(7, 1234), "    7, 1234");
  EXPECT_EQ(ControlPositionText(12345, 0), "12345,    0");
  EXPECT_EQ(ControlDateText({0, 2, 4, 6, 2}), Bytes(" 3月  5日 午时 2刻"_gbk));
  EXPECT_EQ(ControlDateText({0, 11, 29, 11, 0}), Bytes("12月 30日 亥时 0刻"_gbk));
  const struct {
    std::int64_t value, maximum;
    std::int32_t fill;
  } gauges[] = {{5, 0, 0}, {5, -3, 0}, {300, 200, 136}, {200, 200, 136}, {0, 0, 0}, {50, 100, 68}, {1, 1000, 0},
                {-5, 100, 0}};
  for (const auto& g : gauges) EXPECT_EQ(GaugeFill(g.value, g.maximum, 136), g.fill) << g.value << "/" << g.maximum;
}

TEST_F(ControlFormTest, GoldenBarWithRowsShownAndHidden) {
  bar->PlaceName = "野外"_gbk;
  Paint();
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), test::ScreensGoldenFolder() / "control_bar.ppm"), "");
  // Hidden rows: position, place and date 86 pixels lower; the quick buttons and cells gone.
  bar->ToggleShortcutRows();
  Paint();
  EXPECT_FALSE(bar->QuickButtons[0]->Visible);
  EXPECT_FALSE(bar->HotKeyCells[7]->Visible);
  EXPECT_EQ(bar->RowsButton->Top, -53);
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), test::ScreensGoldenFolder() / "control_bar_rows_hidden.ppm"), "");
  bar->ToggleShortcutRows();
  EXPECT_TRUE(bar->QuickButtons[0]->Visible);
  EXPECT_EQ(bar->RowsButton->Top, -139);
}

// Ctrl shows every label at once; without it only the hovered gauge's label shows.
TEST_F(ControlFormTest, GaugeLabelsOnHoverOrWithCtrl) {
  constexpr std::pair<int, std::uint16_t> kLabels[] = {{-97, 0x0540}, {-74, 0xA800}, {-51, 0xAD60}, {-28, 0x0015}};
  // The mouse on the first gauge: its label 15 pixels above the mouse, no other label.
  Paint(20, 600 - 97 + 5);
  EXPECT_GT(Count(20, 600 - 97 + 5 - 15, 100, 600 - 97 + 5, 0x0540), 50);
  for (int k = 1; k < 4; ++k)
    EXPECT_EQ(Count(13, 600 + kLabels[k].first, 149, 600 + kLabels[k].first + 15, kLabels[k].second), 0) << k;
  bar->NumbersShown = true;
  Paint();
  for (const auto& [y, colour] : kLabels) EXPECT_GT(Count(13, 600 + y, 149, 600 + y + 15, colour), 50) << y;
}

TEST_F(ControlFormTest, StatusTextAndEventFourMaps) {
  ControlFormServices().stateName = [](int s) { return Bytes("S" + std::to_string(s)); };
  EXPECT_EQ(bar->StatusText(), Bytes("无"_gbk));
  EXPECT_FALSE(bar->HasStatus());
  own->states[3] = 1;
  own->states[27] = -2;
  own->pregnant = true;
  EXPECT_TRUE(bar->HasStatus());
  EXPECT_EQ(bar->StatusText(), Bytes("S3 S27 "_gbk) + Bytes("怀孕中"_gbk));
  const struct {
    std::uint8_t kind;
    std::int32_t map;
    bool expected;
  } cases[] = {{4, 3301, true}, {4, 3305, true}, {4, 3306, false}, {4, 3307, true}, {4, 3308, false}, {3, 3301, false}};
  for (const auto& c : cases) {
    bar->EventKind = c.kind;
    own->mapId = c.map;
    EXPECT_EQ(bar->IsEventFourMap(), c.expected) << int(c.kind) << " " << c.map;
  }
}

TEST_F(ControlFormTest, TogglesMoveTheirButtons) {
  bar->ToggleExpand();
  EXPECT_EQ(bar->SmallPanel, 1);
  EXPECT_EQ(bar->ExpandButton->Top, -58);
  bar->ToggleExpand();
  EXPECT_EQ(bar->ExpandButton->Top, -166);
  // Without a second log the toggles stay beside the bar in every state.
  for (std::uint8_t expected : {1, 2, 0}) {
    bar->CycleNoteForm2();
    EXPECT_EQ(bar->SecondLogState, expected);
  }
  ControlFormServices().secondLogTop = [] { return std::optional<std::int32_t>(300); };
  bar->CycleNoteForm2();
  bar->CycleNoteForm2();
  bar->CycleNoteForm2();
  EXPECT_EQ(bar->SecondLogState, 0);
  EXPECT_EQ(bar->NoteForm2Button->ScreenRect().top, 300 - 57);
  EXPECT_EQ(bar->BirdToggleButton->ScreenRect().top, 300 - 52);
  // The bird: none -> arrival -> departure -> arrival, each from frame 0.
  bar->ToggleBirdPicture();
  EXPECT_EQ(bar->Bird->AnimState, 1);
  bar->Bird->Frame = 5;
  bar->ToggleBirdPicture();
  EXPECT_EQ(bar->Bird->AnimState, 2);
  EXPECT_EQ(bar->Bird->Frame, 0);
  bar->ToggleBirdPicture();
  EXPECT_EQ(bar->Bird->AnimState, 1);
}

}  // namespace
}  // namespace xv
