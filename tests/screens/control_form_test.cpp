// The control bar: its texts, gauges and golden pictures, its toggles and quick pages, its
// pop-ups, and the chat input's rules.
#include "screens/qe_control_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "platform/code_page.h"
#include "core/qe_util.h"
#include "resources/qe_cache_pic_db.h"
#include "screen_fixtures.h"
#include "screens/qe_command_form.h"
#include "support/client/recording_stage_services.h"
#include "support/ui/golden_image.h"
#include "client/qe_stage.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "ui/picture_names.h"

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
    handler->Hit = nullptr;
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

// The bar's pictures are looked up once per picture cache; a new cache that numbers the same
// pictures otherwise is asked again, so the bar still paints the pictures of its names.
TEST_F(ControlFormTest, ANewPictureCacheIsAskedForThePicturesAgain) {
  bar->PlaceName = "野外"_gbk;
  Paint();
  ASSERT_EQ(test::CompareWithGolden(scope.canvas(), test::ScreensGoldenFolder() / "control_bar.ppm"), "");
  const std::int32_t firstNumber = MenuPicture("yu010");
  // The status panel, drawn from these pictures alone (the buttons made with the bar keep the
  // numbers they were given).
  constexpr std::int32_t kPanelTop = 460, kPanelRight = 160;
  // Three more pictures ahead of the bar's move every number.
  std::vector<test::MrgEntrySpec> shifted = test::BandPictures(BarPictures());
  for (const char* name : {"aa003", "aa002", "aa001"})
    shifted.insert(shifted.begin(), test::MrgEntrySpec{name, test::BandPicture(4, 4, 99)});
  scope.toolkit().resources().dir().Write("pic/menu.mrg", test::BuildMrgArchive(shifted));
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  CachePicDB().SetSurfaceBudget(MenuSurfaceBudgetFor(2).bytes, false);
  ASSERT_NE(MenuPicture("yu010"), firstNumber);
  std::vector<std::uint16_t> before;
  for (std::int32_t y = kPanelTop; y < 600; ++y)
    for (std::int32_t x = 0; x < kPanelRight; ++x) before.push_back(scope.canvas().Pixel(x, y));
  Paint();
  int changed = 0;
  for (std::int32_t y = kPanelTop, i = 0; y < 600; ++y)
    for (std::int32_t x = 0; x < kPanelRight; ++x) changed += before[static_cast<std::size_t>(i++)] != scope.canvas().Pixel(x, y);
  EXPECT_EQ(changed, 0);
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
  // The character window's two state texts follow the states, one blank between them.
  own->stateText2 = "B";
  EXPECT_EQ(bar->StatusText(), Bytes("S3 S27 B"_gbk) + Bytes("怀孕中"_gbk));
  own->stateText1 = "A";
  EXPECT_EQ(bar->StatusText(), Bytes("S3 S27 A B"_gbk) + Bytes("怀孕中"_gbk));
  own->states = {};
  own->pregnant = false;
  own->stateText1.clear();
  EXPECT_EQ(bar->StatusText(), Bytes("B"));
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

// The town event's towns: each kind's interior maps, with the gaps between their ranges.
TEST_F(ControlFormTest, TheEventTownIsTheEventKindsOwnTown) {
  const struct {
    std::uint8_t kind;
    std::int32_t map;
    bool expected;
  } cases[] = {{2, 1300, true},  {2, 1306, true},  {2, 1307, false}, {2, 1309, true},  {2, 1317, true},  {2, 1318, false},
               {3, 2800, true},  {3, 2805, true},  {3, 2806, false}, {3, 2822, true},  {3, 2829, true},  {3, 2830, false},
               {1, 3300, true},  {1, 3305, true},  {1, 3306, false}, {1, 3307, true},  {1, 3308, false}, {1, 3317, true},
               {1, 3318, false}, {1, 3320, true},  {1, 3321, true},  {1, 3322, false}, {4, 8100, true},  {4, 8107, true},
               {4, 8108, false}, {4, 8115, true},  {4, 8117, true},  {4, 8118, false}, {4, 8120, true},  {4, 8124, true},
               {4, 8125, false}, {1, 1300, false}, {3, 8100, false}, {2, 5000, false}};
  for (const auto& c : cases) {
    bar->EventKind = c.kind;
    own->mapId = c.map;
    EXPECT_EQ(bar->IsInEventTown(), c.expected) << int(c.kind) << " " << c.map;
  }
}

// The debug view of a debug viewer shows the map and the scene's name while the rows show; the
// date's hover above the second log also names the input method.
TEST_F(ControlFormTest, DebugViewAndTheInputMethodBesideTheDate) {
  std::optional<std::pair<std::int32_t, Bytes>> debug;
  ControlFormServices().debugView = [&debug] { return debug; };
  Paint();
  EXPECT_EQ(Count(192, 600 - 90, 260, 600 - 90 + 15, 0xF800), 0);
  debug = std::pair<std::int32_t, Bytes>(1305, Bytes("g1305"));
  Paint();
  EXPECT_GT(Count(192, 600 - 90, 260, 600 - 90 + 15, 0xF800), 50);
  EXPECT_GT(Count(192, 600 - 70, 260, 600 - 70 + 15, 0xF800), 50);
  bar->ToggleShortcutRows();
  Paint();
  EXPECT_EQ(Count(192, 600 - 90, 260, 600 - 90 + 15, 0xF800), 0);
  bar->ToggleShortcutRows();
  // The second log at 300 with the bar's clock above it: the hover over its date.
  ControlFormServices().secondLogTop = [] { return std::optional<std::int32_t>(300); };
  TForm1 form(nullptr, {});
  form.ImeName = "AB";
  SetForm1(&form);
  Paint(700, 300 - 35);
  EXPECT_GT(Count(765, 300 - 42, 800, 300 - 42 + 15, 0xFFFF), 0);
  Paint(700, 10);
  EXPECT_EQ(Count(765, 300 - 42, 800, 300 - 42 + 15, 0xFFFF), 0);
  SetForm1(nullptr);
}

TEST_F(ControlFormTest, TogglesMoveTheirButtons) {
  bar->ToggleExpand();
  EXPECT_EQ(bar->SmallPanel, 1);
  EXPECT_EQ(bar->ExpandButton->Top, -58);
  bar->ToggleExpand();
  EXPECT_EQ(bar->ExpandButton->Top, -166);
  // Without a second log the toggles stand over the clock panel from the start and in every
  // state (their built-in place above the log would leave them in the air).
  EXPECT_EQ(bar->NoteForm2Button->ScreenRect().top, 600 - 57);
  EXPECT_EQ(bar->BirdToggleButton->ScreenRect().top, 600 - 52);
  for (std::uint8_t expected : {1, 2, 0}) {
    bar->CycleNoteForm2();
    EXPECT_EQ(bar->SecondLogState, expected);
    EXPECT_EQ(bar->NoteForm2Button->ScreenRect().top, 600 - 57);
    EXPECT_EQ(bar->BirdToggleButton->ScreenRect().top, 600 - 52);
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


// The settings' hot-key pages as the character state keeps them: the current page, the pages
// holding an entry, and every save and load in order.
struct FakeHotKeyPages {
  std::uint16_t page = 1;
  std::set<int> filled;
  std::vector<std::string> log;
  void Install() {
    ControlFormHooks& h = ControlFormServices();
    h.hotKeyPage = [this] { return page; };
    h.setHotKeyPage = [this](std::uint16_t p) { page = p; };
    h.hotKeyPageFilled = [this](int p) { return filled.count(p) > 0; };
    h.saveHotKeyPage = [this] { log.push_back("save " + std::to_string(page)); };
    h.loadHotKeyPage = [this] { log.push_back("load " + std::to_string(page)); };
  }
};

TEST_F(ControlFormTest, HotKeyPagesWrapAndSearchForFilledPages) {
  FakeHotKeyPages pages;
  pages.Install();
  enum Turn { kPrev, kNext, kFirst, kLast };
  const struct {
    std::uint16_t from;
    Turn turn;
    std::set<int> filled;
    std::uint16_t to;
  } cases[] = {{50, kNext, {}, 1},      {1, kPrev, {}, 50},      {7, kNext, {}, 8},         {7, kPrev, {}, 6},
               {1, kFirst, {4, 9}, 4},  {1, kFirst, {}, 1},      {7, kFirst, {4, 9}, 1},    {50, kLast, {4, 9}, 9},
               {50, kLast, {}, 1},      {7, kLast, {4}, 50},     {1, kFirst, {1, 3}, 1},    {50, kLast, {50}, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " turn " + std::to_string(c.turn));
    pages.page = c.from;
    pages.filled = c.filled;
    pages.log.clear();
    GameCursor()->HotKeySlot = 3;
    switch (c.turn) {
      case kPrev: bar->PreviousShortcutPage(); break;
      case kNext: bar->NextShortcutPage(); break;
      case kFirst: bar->FirstShortcutPage(); break;
      case kLast: bar->LastShortcutPage(); break;
    }
    EXPECT_EQ(pages.page, c.to);
    // The row goes back to the page it came from before the new page is loaded.
    EXPECT_EQ(pages.log, (std::vector<std::string>{"save " + std::to_string(c.from), "load " + std::to_string(c.to)}));
    EXPECT_EQ(GameCursor()->HotKeySlot, kNoHotKeySlot);
  }
  // Only the first (1) and the last (2) used page are searched for; any other kind gives page 1.
  pages.filled = {4, 9};
  EXPECT_EQ(bar->FindUsedShortcutPage(1), 4);
  EXPECT_EQ(bar->FindUsedShortcutPage(2), 9);
  EXPECT_EQ(bar->FindUsedShortcutPage(3), 1);
  EXPECT_EQ(bar->FindUsedShortcutPage(0), 1);
}

TEST_F(ControlFormTest, CtrlKeysTurnTheHotKeyAndQuickPages) {
  FakeHotKeyPages pages;
  pages.Install();
  pages.page = 5;
  GameSet()->QuickBarPageNumber = 5;
  constexpr ShiftState kCtrl = platform::ssCtrl;
  const struct {
    std::uint16_t key;
    ShiftState shift;
    bool taken;
    std::uint16_t hotKeyPage, quickPage;
  } keys[] = {{37, kCtrl, true, 4, 5}, {39, kCtrl, true, 5, 5},  {38, kCtrl, true, 5, 4}, {40, kCtrl, true, 5, 5},
              {33, kCtrl, true, 1, 5}, {34, kCtrl, true, 50, 5}, {37, 0, false, 50, 5},   {65, kCtrl, false, 50, 5}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(bar->PageKey(k.key, k.shift), k.taken);
    EXPECT_EQ(pages.page, k.hotKeyPage);
    EXPECT_EQ(GameSet()->QuickBarPageNumber, k.quickPage);
  }
  bar->Visible = false;
  EXPECT_FALSE(bar->PageKey(37, kCtrl));
  bar->Visible = true;
  // The row shows the current page in two digits.
  pages.page = 7;
  Paint();
  const std::int32_t shownSeven = Count(166, 550, 182, 565, 0xFFFF);
  pages.page = 1;
  Paint();
  EXPECT_NE(Count(166, 550, 182, 565, 0xFFFF), shownSeven);
}

TEST_F(ControlFormTest, QuickPagesStopAtTheirEndsAndCommandsFillTheFirstFreeSlot) {
  Tqe_GameSet& set = *GameSet();
  set.QuickBarPageNumber = 1;
  bar->PreviousQuickPage();
  EXPECT_EQ(set.QuickBarPageNumber, 1);
  set.QuickBarPageNumber = 9;
  bar->NextQuickPage();
  EXPECT_EQ(set.QuickBarPageNumber, 9);
  // Pages 1 and 2 full, one free slot on page 3: the bar moves on to it.
  for (auto& page : set.QuickBarPages) page.fill(1000);
  set.QuickBarPages[2][5] = -1;
  set.QuickBarPageNumber = 1;
  bar->LoadQuickButtons();
  bar->AddQuickCommand(2008);
  EXPECT_EQ(set.QuickBarPageNumber, 3);
  EXPECT_EQ(set.QuickBarPages[2][5], 2008);
  EXPECT_EQ(bar->QuickButtons[5]->Command, 2008);
  // All full: nothing stored, the bar ends on page 9.
  bar->AddQuickCommand(2009);
  EXPECT_EQ(set.QuickBarPageNumber, 9);
  for (const auto& page : set.QuickBarPages)
    EXPECT_EQ(std::count(page.begin(), page.end(), std::int16_t{2009}), 0);
}

TEST_F(ControlFormTest, QuickButtonsDraggedOntoEachOtherSwapOrMove) {
  Tqe_GameSet& set = *GameSet();
  set.QuickBarPageNumber = 2;
  set.QuickBarPages[1] = {1000, 2008, -1, -1, -1, -1, -1, -1};
  bar->LoadQuickButtons();
  auto& q = bar->QuickButtons;
  const auto slots = [&] { return set.QuickBarPages[1]; };
  // Onto an empty button: the command moves.
  q[0]->Empty = 0;
  q[1]->Empty = 0;
  bar->DropQuickButton(*q[0], q[2]);
  EXPECT_EQ(q[2]->Command, 1000);
  EXPECT_EQ(q[0]->Command, -1);
  EXPECT_EQ(q[0]->Empty, 1);
  EXPECT_EQ(slots()[2], 1000);
  EXPECT_EQ(slots()[0], -1);
  // Onto a filled one: both exchange, on the buttons and in the page.
  bar->DropQuickButton(*q[1], q[2]);
  EXPECT_EQ(q[1]->Command, 1000);
  EXPECT_EQ(q[2]->Command, 2008);
  EXPECT_EQ(slots()[1], 1000);
  EXPECT_EQ(slots()[2], 2008);
  // Onto another widget nothing; onto nothing the button empties.
  bar->DropQuickButton(*q[1], bar->ChatInput);
  EXPECT_EQ(q[1]->Command, 1000);
  bar->DropQuickButton(*q[1], nullptr);
  EXPECT_EQ(q[1]->Command, -1);
  EXPECT_EQ(q[1]->Picture, -1);
  EXPECT_EQ(slots()[1], -1);

  // A whole drag with the right button: press on button 2, release over button 4.
  Paint(190 + 42 * 2 + 5, 600 - 102 + 5);
  q[2]->MouseRightDown(0, 5, 5);
  EXPECT_EQ(handler->DragWidget, q[2]);
  Paint(190 + 42 * 4 + 5, 600 - 102 + 5);
  q[2]->MouseRightUp(0, 5, 5);
  EXPECT_EQ(handler->DragWidget, nullptr);
  EXPECT_EQ(q[4]->Command, 2008);
  EXPECT_EQ(slots()[4], 2008);
  // An empty button cannot be dragged.
  q[2]->MouseRightDown(0, 5, 5);
  EXPECT_EQ(q[2]->Dragging, 0);
}

// The channel button steps through its names: 0..7 (with the debug switch 0..8), 0..6 while an
// edition switch 1..3 of the main window is set (the normal client), 0..2 on a room server. The
// control bar's button offers the debug name when the switch is on as it is made.
TEST_F(ControlFormTest, ChannelButtonCyclesItsNamesByEditionAndServer) {
  struct Case {
    bool room, debug;
    std::array<std::uint8_t, 4> editions;
    int last;
  };
  const Case cases[] = {{false, false, {0, 0, 0, 0}, 7}, {false, true, {0, 0, 0, 0}, 8},
                        {false, false, {1, 1, 0, 0}, 6}, {false, false, {0, 0, 1, 0}, 6},
                        {false, false, {0, 0, 0, 1}, 7}, {true, false, {1, 1, 0, 0}, 2}};
  TForm1 main(nullptr, {});
  SetForm1(&main);
  for (const Case& c : cases) {
    main.VariantSwitch = c.editions;
    Tqe_DlgButton button(c.room, c.debug);
    int highest = 0;
    for (int click = 0; click < 12; ++click) {
      button.MouseLeftDown({}, 0, 0);
      highest = std::max(highest, button.ChannelIndex);
    }
    EXPECT_EQ(highest, c.last) << c.room << c.debug << int(c.editions[0]) << int(c.editions[2]);
  }
  SetForm1(nullptr);
  handler->RemoveWindow(bar);
  DestroyControlForm();
  DebugFlag = 1;
  bar = &CreateControlForm();
  handler->AddWindow(bar);
  DebugFlag = 0;
  EXPECT_EQ(bar->ChannelButton->Names.size(), 9u);
}

// The hint names the command of tabs 1..5 and of the 8000s (tab 6); other thousands have none.
TEST_F(ControlFormTest, QuickButtonHintNamesTheCommandOfItsGroup) {
  struct Case {
    std::int32_t command;
    std::int32_t width;  // 0: no hint
  };
  const Case cases[] = {{1000, 68}, {8005, 8 * 16 + 4}, {6005, 0}, {7005, 0}, {9005, 0}};
  for (const Case& c : cases) {
    Tqe_TagButton button;
    button.SetBounds(100, 100, 36, 36);
    button.Command = c.command;
    button.Empty = 0;
    Paint();
    button.DrawHint();
    if (c.width == 0) {
      EXPECT_EQ(Count(100, 100, 300, 119, 0xFFE0), 0) << c.command;
      continue;
    }
    EXPECT_EQ(scope.canvas().Pixel(100 + c.width - 1, 100), 0xFFE0) << c.command;
    EXPECT_NE(scope.canvas().Pixel(100 + c.width, 100), 0xFFE0) << c.command;
  }
}

TEST_F(ControlFormTest, HotKeyCellDrops) {
  ControlFormHooks& h = ControlFormServices();
  std::vector<std::string> calls;
  ControlHotKeyEntry entry{40001, 7, 2, 0};
  bool sharkMenu = false;
  Tqe_Button inventoryCell, npcWidget;
  h.sharkRaceMenuShown = [&] { return sharkMenu; };
  h.swapHotKeySlots = [&](int a, int b) { calls.push_back("swap " + std::to_string(a) + " " + std::to_string(b)); };
  h.clearHotKeySlot = [&](int s) { calls.push_back("clear " + std::to_string(s)); };
  h.hotKeyEntry = [&](int) { return std::optional<ControlHotKeyEntry>(entry); };
  h.itemNpcOf = [&](const Tqe_GrBasic& w) { return &w == &npcWidget ? std::optional<std::int32_t>(77) : std::nullopt; };
  h.isInventoryCell = [&](const Tqe_GrBasic& w) { return &w == &inventoryCell; };
  h.isItemListKind4 = [](std::uint8_t category) { return category == 4; };
  h.roastItem = [&](std::int32_t npc, std::uint16_t item, std::uint8_t first, std::uint16_t value) {
    calls.push_back("roast " + std::to_string(npc) + " " + std::to_string(item) + " " + std::to_string(first) + " " +
                    std::to_string(value));
  };
  Tqe_GrBasic* other = bar->ChatInput;
  const struct {
    const char* what;
    Tqe_GrBasic* target;
    std::uint8_t category;
    bool shark;
    std::vector<std::string> calls;
    bool inactive;
  } cases[] = {
      {"onto another cell", bar->HotKeyCells[3], 0, false, {"swap 1 3"}, true},
      {"outside every window", nullptr, 0, false, {"clear 1"}, true},
      {"onto an inventory cell", &inventoryCell, 0, false, {"clear 1"}, true},
      {"onto an item-NPC, fourth list", &npcWidget, 4, false, {"roast 77 40001 2 7", "clear 1"}, true},
      {"onto an item-NPC, other list", &npcWidget, 3, false, {}, true},
      {"onto another widget", other, 0, false, {}, false},
      {"while the arena menu is shown", nullptr, 0, true, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    entry.category = c.category;
    sharkMenu = c.shark;
    Tqe_Image& cell = *bar->HotKeyCells[1];
    cell.Inactive = false;
    cell.Picture = 40001;
    bar->HotKeyCells[3]->Inactive = true;
    bar->HotKeyCells[3]->Picture = -1;
    bar->DropHotKeyCell(cell, c.target);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(cell.Inactive, c.inactive);
  }
  // The swap also exchanged the cells' pictures and inactive flags.
  calls.clear();
  sharkMenu = false;
  bar->HotKeyCells[1]->Inactive = false;
  bar->HotKeyCells[1]->Picture = 40001;
  bar->DropHotKeyCell(*bar->HotKeyCells[1], bar->HotKeyCells[3]);
  EXPECT_EQ(bar->HotKeyCells[3]->Picture, 40001);
  EXPECT_FALSE(bar->HotKeyCells[3]->Inactive);
  EXPECT_TRUE(bar->HotKeyCells[1]->Inactive);
}

// The bird on an injected clock: a frame every 120 ms (more than 120 passed), landed at 12 and
// clickable only then; departure stops at 7; the mail list loops 6..9.
TEST_F(ControlFormTest, BirdFramesAndClicks) {
  test::RecordingStageServices services;
  Tqe_BirdButton& bird = *bar->Bird;
  int mailRequests = 0, editors = 0;
  bird.requestMail = [&] { ++mailRequests; };
  bird.openMailEditor = [&] { ++editors; };
  const std::int32_t hitX = 690, hitY = 525 + 5;
  FrameClock = 100000;
  bird.LastStep = FrameClock;
  bird.SetMailWaiting(true);
  EXPECT_EQ(bird.AnimState, 1);
  for (int f = 1; f <= 14; ++f) {
    FrameClock += 120;
    Paint(hitX, hitY);
    EXPECT_EQ(bird.Frame, std::min(f - 1, 12)) << "120 ms is not yet a step";
    FrameClock += 1;
    Paint(hitX, hitY);
    EXPECT_EQ(bird.Frame, std::min(f, 12));
    EXPECT_EQ(handler->Hit == &bird, f >= 12) << f;
  }
  // Landed: a click fetches the waiting mail; without mail it opens the editor once.
  ChatMaySpeak = ChatPublicChannelOn = true;
  bird.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(mailRequests, 1);
  bird.MailWaiting = 0;
  bird.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(bird.MailWindowState, 3);
  bird.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(editors, 1);
  // A muted player is told so, mail or not.
  bird.MailWindowState = 0;
  bird.MailWaiting = 1;
  ChatPublicChannelOn = false;
  bird.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(mailRequests, 1);
  ASSERT_EQ(services.Notes.size(), 1u);
  EXPECT_EQ(services.Notes[0].first, Bytes("您已经被禁言了"_gbk));
  ChatMaySpeak = ChatPublicChannelOn = false;
  // The mail list loops the frames 6..9.
  bird.MailWindowState = 1;
  bird.Frame = 9;
  FrameClock += 121;
  Paint();
  EXPECT_EQ(bird.Frame, 6);
  // Departure ends at frame 7 and is never hit.
  bird.MailWindowState = 0;
  bar->ToggleBirdPicture();
  EXPECT_EQ(bird.AnimState, 2);
  for (int f = 0; f < 10; ++f) {
    FrameClock += 121;
    Paint(hitX, hitY);
    EXPECT_NE(handler->Hit, &bird);
  }
  EXPECT_EQ(bird.Frame, 7);
}

TEST_F(ControlFormTest, ChannelPopRowsAndHits) {
  Tqe_ChannelPop pop;
  bool transfer = false;
  std::int32_t map = 1000;
  pop.roomList = [&] { return transfer && (map < 17334 || map > 17336); };
  std::vector<std::int32_t> chosen;
  pop.onChoose = [&](std::int32_t row) { chosen.push_back(row); };
  const std::int32_t l = pop.Left, t = pop.Top;
  const struct {
    bool transfer;
    std::int32_t map, x, y, row;
  } clicks[] = {
      {false, 1000, l + 12, t + 14, 0},       {false, 1000, l + 11, t + 14, -1},     {false, 1000, l + 75, t + 14, 0},
      {false, 1000, l + 76, t + 14, -1},      {false, 1000, l + 12, t + 14 + 17, 0}, {false, 1000, l + 12, t + 32, 1},
      {false, 1000, l + 12, t + 14 + 18 * 7, 7}, {false, 1000, l + 12, t + 14 + 18 * 8, -1},
      {true, 1000, l + 12, t + 114, 0},       {true, 1000, l + 12, t + 114 + 36, 2}, {true, 1000, l + 12, t + 14, -1},
      {true, 17335, l + 12, t + 14 + 18 * 7, 7}, {true, 17337, l + 12, t + 14, -1},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(std::to_string(c.x - l) + "," + std::to_string(c.y - t) + " map " + std::to_string(c.map));
    transfer = c.transfer;
    map = c.map;
    chosen.clear();
    handler->SetMousePos(c.x, c.y);
    pop.MouseLeftDown(0, 0, 0);
    EXPECT_EQ(chosen, c.row < 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.row});
  }
  // A row is highlighted only in its 16 pixels, though a click 17 pixels down still takes it.
  transfer = false;
  EXPECT_EQ(pop.RowAt(l + 12, t + 14 + 16, 16), -1);
  EXPECT_EQ(pop.RowAt(l + 12, t + 14 + 15, 16), 0);
}

TEST(ControlBarTalkers, TenPartnersFirstNameKeptOldestDropped) {
  Tqe_TalkerPop pop;
  for (int id = 1; id <= 10; ++id) pop.AddTalker(id, "p" + std::to_string(id));
  pop.AddTalker(3, "renamed");
  EXPECT_EQ(pop.Count, 10u);
  EXPECT_EQ(pop.Names[2], "p3");
  pop.AddTalker(11, "p11");
  EXPECT_EQ(pop.Count, 10u);
  EXPECT_EQ(pop.Ids.front(), 2);
  EXPECT_EQ(pop.Names.back(), "p11");
  // Shown names keep whole double-byte characters.
  const struct {
    std::string_view name;
    std::size_t limit;
    std::string_view shown;
  } cuts[] = {{"abcdefghij甲"_gbk, 11, "abcdefghij"},
              {"abcdefghijk甲"_gbk, 11, "abcdefghijk"},
              {"甲乙丙丁戊己"_gbk, 11, "甲乙丙丁戊"_gbk},
              {"abc", 11, "abc"}};
  for (const auto& c : cuts) EXPECT_EQ(CutOnCharacter(c.name, c.limit), Bytes(c.shown));
}

TEST_F(ControlFormTest, WhisperTargetWindowHandsTheNameToTheFirstTaker) {
  Tqe_SelectTalkerForm form;
  std::vector<std::string> taken;
  form.NameInput->SetText("Bob");
  form.Confirm();  // no window takes it: nothing happens
  form.takers.emplace_back([&](std::string_view) { return false; });
  form.takers.emplace_back([&](std::string_view name) { taken.push_back("second " + Bytes(name)); return true; });
  form.takers.emplace_back([&](std::string_view name) { taken.push_back("third " + Bytes(name)); return true; });
  form.Confirm();
  EXPECT_EQ(taken, std::vector<std::string>{"second Bob"});
  form.TakeName("Ann");
  EXPECT_EQ(form.NameInput->Text, "Ann");
  form.ResetInput();
  EXPECT_TRUE(form.NameInput->Text.empty());
  EXPECT_EQ(handler->Focus, form.NameInput);
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// A hot-key cell shows its slot's item: inactive (nothing drawn, no drag) while the slot is
// empty; the tooltip once after more than 400 ms of rest; a right press uses the slot.
TEST_F(ControlFormTest, HotKeyCellsShowTheirSlotsTooltipsAndUses) {
  std::optional<ControlHotKeyEntry> entry;
  std::vector<int> used;
  std::vector<std::uint16_t> tips;
  ControlFormServices().hotKeyEntry = [&](int slot) { return slot == 2 ? entry : std::nullopt; };
  ControlFormServices().useHotKeySlot = [&](int slot) { used.push_back(slot); };
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t) {
    tips.push_back(id);
  });
  Tqe_ShortCutImage& cell = *bar->HotKeyCells[2];
  Paint();
  EXPECT_TRUE(cell.Inactive);
  entry = ControlHotKeyEntry{40001, 1, 1, 20};
  FrameClock = 1000;
  cell.MouseEnter();
  FrameClock = 1400;
  Paint();
  EXPECT_FALSE(cell.Inactive);
  EXPECT_EQ(cell.Picture, 40001);
  EXPECT_TRUE(tips.empty());
  FrameClock = 1401;
  Paint();
  Paint();
  EXPECT_EQ(tips, std::vector<std::uint16_t>{40001});
  cell.MouseLeave();
  EXPECT_EQ(cell.HoverFlag, 0);
  cell.MouseRightDown(0, 0, 0);
  EXPECT_EQ(used, std::vector<int>{2});
  SetItemInfoHook(nullptr);
}

// A double click on a hot-key cell asks how many references of its item to take off the pages;
// the answer is cut to what the hot keys hold, and the arena maps ask nothing.
TEST_F(ControlFormTest, AHotKeyCellsDoubleClickAsksHowManyToTakeOffThePages) {
  RegisterSharedDialogs();
  ControlFormServices().hotKeyEntry = [](int slot) -> std::optional<ControlHotKeyEntry> {
    if (slot != 4) return std::nullopt;
    return ControlHotKeyEntry{40001, 7, 2, 20};
  };
  std::vector<std::pair<std::uint16_t, int>> removed;
  std::vector<std::uint16_t> selected;
  ControlFormServices().hotKeyItemCount = [](std::uint16_t, std::uint16_t, std::uint8_t, bool exact) { return exact ? 1 : 3; };
  ControlFormServices().removeFromHotKeyPages = [&](std::uint16_t id, int count) { removed.emplace_back(id, count); };
  ControlFormServices().selectInventoryItem = [&](std::uint16_t id, std::uint16_t, std::uint8_t) { selected.push_back(id); };
  Tqe_TextInputForm& prompt = *TextInputForm();
  struct Case {
    std::int32_t map;
    bool ok;
    const char* typed;
    std::vector<std::pair<std::uint16_t, int>> removed;
  };
  const Case cases[] = {
      {1750, true, "2", {}},            // no prompt on the arena maps
      {2000, true, "9", {{40001, 3}}},  // cut to the three on the hot keys
      {2000, true, "2", {{40001, 2}}},
      {2000, true, "0", {}},
      {2000, false, "2", {}},
  };
  for (const Case& c : cases) {
    own->mapId = c.map;
    removed.clear();
    prompt.Answer(false, "");
    bar->HotKeyCells[4]->DblClick();
    if (c.map == 1750) {
      EXPECT_FALSE(prompt.Visible) << c.typed;
      continue;
    }
    EXPECT_EQ(prompt.Prompt(), Bytes("请输入要放置「」的物品到装备栏的数量"_gbk) + "(1..3)");
    prompt.Answer(c.ok, c.typed);
    EXPECT_EQ(removed, c.removed) << c.typed;
  }
  EXPECT_EQ(selected.size(), 4u);
  handler->ProcessQueues();
  bar->HotKeyCells[3]->DblClick();  // an empty cell
  EXPECT_FALSE(prompt.Visible);
}

// The event texts of the running battle, kind by kind, with the values their handlers keep.
TEST_F(ControlFormTest, EventTextsOfEveryBattleKind) {
  Tqe_StageCtrl& ctrl = CreateStageCtrl({});
  std::optional<ControlBarBattle> battle;
  ControlFormServices().runningBattle = [&battle] { return battle; };
  const auto shown = [this] {
    std::vector<std::string> out;
    for (const ControlBarText& t : bar->EventTexts()) {
      char head[40];
      std::snprintf(head, sizeof head, "%d,%d %s %04X ", t.x, t.y, t.large ? "L" : "S", t.colour);
      out.push_back(head + platform::GbkToUtf8(t.text));
    }
    return out;
  };
  // Outside a battle nothing is shown.
  EXPECT_TRUE(shown().empty());

  ControlBarBattle b;
  b.kills = 17;
  b.escaped = 4;
  b.villagersKilled = 2;
  b.torches = 9;
  b.campScores = {30, -1, 5};
  b.contestKills = 12;
  b.bestKills[0] = {platform::Utf8ToGbk("甲"), 40};
  b.bestKills[2] = {platform::Utf8ToGbk("丙"), 7};
  ctrl.Families.Kills.OwnScore = 3;
  ctrl.Families.Kills.Players[1] = {platform::Utf8ToGbk("乙"), 6};
  ctrl.Families.Kills.Schools[0] = {25, 8};
  ctrl.Families.Participants[1] = {101, platform::Utf8ToGbk("一"), 50};
  ctrl.Families.Participants[3] = {103, platform::Utf8ToGbk("三"), 20};
  ctrl.Families.Participants[4] = {7, platform::Utf8ToGbk("我"), 11};
  bar->BarArts[0] = {3001, 5, 1234, platform::Utf8ToGbk("拳法")};
  bar->BarArts[2] = {3002, 1, 0, platform::Utf8ToGbk("刀法")};
  const std::string school = platform::GbkToUtf8(SchoolName(25));
  ASSERT_FALSE(school.empty());
  const std::string trees = std::to_string(bar->BirdToggleButton->Top + 550);
  struct Case {
    std::uint8_t kind;
    std::int32_t event;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {5, 9606, {"700,14 S FFE0 人斩值:12", "600,214 S FFE0 1. 甲: 40", "600,242 S FFE0 3. 丙: 7"}},
      {5, 9614, {}},
      {14, 251301, {"580,14 S F800 击杀数量:17"}},
      {14, 1713400, {"260,14 S FFE0 成功护送:4位村民逃离", "580,14 S FFE0 「被杀死村民数量」:2"}},
      {14, 1736404, {"700,14 S FFE0 歼敌数:17"}},
      {14, 1736603, {"634,14 S FFE0 目前捡取火把:9/30"}},
      {23, 0, {"120,14 S FFE0 《阵营一》:30", "350,14 S FC00 《阵营二》:-1", "580,14 S 07FF 《阵营三》:5"}},
      {31, 0, {"120,14 S FFE0 《阵营一》:30", "350,14 S FC00 《阵营二》:-1", "580,14 S 07FF 《阵营三》:5"}},
      {25, 0, {"700,14 S FFE0 人斩值:3", "650,228 S FFE0 2. 乙: 6", "650,364 S FFE0 1. " + school + ": 8"}},
      {26, 0, {"10,6 S FFE0 拳法", "156,6 S FFE0 等级:5", "246,6 S FFE0 熟练度:1234", "10,22 S FFE0 刀法",
               "156,22 S FFE0 等级:1", "246,22 S FFE0 熟练度:0"}},
      {28, 1739300, {"10,5 S FFE0 第1名:一(50)", "10,21 S FFE0 第2名:从缺", "10,37 S FFE0 第3名:三(20)",
                     "10,53 S FFE0 自 己:11"}},
      {28, 1739700, {}},
      {29, 0, {"596," + trees + " L FC00 剩余圣诞树:9"}},
  };
  for (const Case& c : cases) {
    b.kind = c.kind;
    b.event = c.event;
    battle = b;
    EXPECT_EQ(shown(), c.expected) << int(c.kind) << " " << c.event;
  }

  // The boss's skill of event 1713300 shows for its seconds, then is cleared.
  b.kind = 14;
  b.event = 1713300;
  battle = b;
  ControlBarEventState& s = bar->EventState;
  s.Announcement = platform::Utf8ToGbk("「荒冢 牙施展『血走』」");
  s.AnnouncementState = 2;
  s.AnnouncementTime = FrameClock;
  FrameClock += 1999;
  EXPECT_EQ(shown(), std::vector<std::string>{"255,14 L FC00 「荒冢 牙施展『血走』」"});
  FrameClock += 1;
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(s.Announcement.empty());
  EXPECT_EQ(s.AnnouncementTime, 0u);
  DestroyStageCtrl();
}

// The event NPC's battle: the NPC's kind decides the side it fights for and the battle NPC.
TEST_F(ControlFormTest, AnEventNpcStartsItsBattleOnlyForItsSide) {
  Tqe_StageCtrl& ctrl = CreateStageCtrl({});
  ctrl.EnterStage(kStageLogin);
  std::int32_t coin = 1;
  ControlFormServices().random = [&coin](std::int32_t n) { return n == 2 ? coin : 4321; };
  struct Case {
    std::uint16_t kind;
    std::uint8_t side;
    std::int32_t coin;
    std::int32_t battleNpc;  // 0: nothing sent
  };
  const Case cases[] = {{60030, 2, 0, 0},     {60030, 1, 0, 18001}, {60028, 2, 1, 18003}, {60033, 2, 1, 18012},
                        {60039, 1, 0, 18005}, {60050, 2, 1, 18018}, {60063, 1, 1, 18017}, {60064, 1, 0, 0}};
  for (const Case& c : cases) {
    bar->EventSide = c.side;
    coin = c.coin;
    bar->StartEventNpcBattle(c.kind, 0x0102, 5, 0x0304);
    const std::vector<Bytes> sent = test::TakeSent(ctrl.Commute());
    if (c.battleNpc == 0) {
      EXPECT_TRUE(sent.empty()) << c.kind;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.kind;
    const Bytes& m = sent[0];
    ASSERT_GE(m.size(), 23u);
    EXPECT_EQ(m.substr(0, 11), Bytes("\x30\0\0\0\0\x01\x01", 7) + static_cast<char>(c.kind & 0xFF) + "\x03" +
                                   static_cast<char>(c.kind >> 8) + "\x05")
        << c.kind;
    EXPECT_EQ(DWordOf(m.substr(11, 4)), static_cast<std::uint32_t>(c.battleNpc)) << c.kind;
    EXPECT_EQ(DWordOf(m.substr(15, 4)), 4321u);
    EXPECT_EQ(m.substr(19, 4), Bytes("\x02\x01\x04\x03", 4));
  }
  DestroyStageCtrl();
}

}  // namespace
}  // namespace xv
