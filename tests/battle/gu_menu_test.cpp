// The battle menus: the widget kit's strict hit tests, keys, fitting, list bands, combo and
// scroll bar; the talk menu's opening, hold on presses and timed close; the inert test and
// picture-viewer menus.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/gu_menu.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "resources/qe_plain_pic.h"
#include "support/ui/menu_archive_writer.h"
#include "core/npc_table.h"
#include "platform/cursor.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

class GuMenuTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateGuMenus();
    SetMenuClockForTests([this] { return now; });
  }
  void TearDown() override {
    SetMenuClockForTests(nullptr);
    DestroyGuMenus();
    WorldTest::TearDown();
  }
  TGU_Handle& In() { return *GuHandle(); }
  TGU_Menu& Menu() { return *GuMenu(); }
  void At(int x, int y) {
    In().MouseX = x;
    In().MouseY = y;
  }

  std::uint64_t now = 10000;
  test::ToolkitScope scope;
};

TEST_F(GuMenuTest, HitTestsAreStrictAndKeysAreStoredAsTheKitReadsThem) {
  TGU_Button b(5, "");
  b.SetBounds(10, 20, 0, 0, 30, 10);
  b.Show();
  for (const auto& [x, y, hit] : {std::tuple{10, 25, false}, {40, 25, false}, {20, 20, false}, {20, 30, false}, {11, 21, true}}) {
    At(x, y);
    EXPECT_EQ(b.Click(), hit) << x << "," << y;
  }
  In().KeyDown(103);
  EXPECT_EQ(In().Key, '7');
  // A move to the stored place reaches nothing; a new one is stored after the menus saw it.
  In().MouseMove(11, 21);
  EXPECT_EQ(In().MouseX, 11);
  In().MouseMove(50, 60);
  EXPECT_EQ(In().MouseY, 60);
}

TEST_F(GuMenuTest, EditBoxTakesSeventeenCapitalsDigitsAndSpaces) {
  TGU_EditBox e;
  e.SetBounds(0, 0, 0, 0, 156, 30);
  e.Visible = 1;
  e.Focus();
  for (std::uint16_t key : {std::uint16_t{'A'}, std::uint16_t{188}, std::uint16_t{13}, std::uint16_t{37}}) {
    In().Key = key;
    e.KeyPress();
  }
  EXPECT_EQ(e.Text, "A");
  for (int i = 0; i < 20; ++i) {
    In().Key = '1';
    e.KeyPress();
  }
  EXPECT_EQ(e.Text.size(), 17u);
  EXPECT_EQ(e.TextWidth, 136);
  e.Text.clear();
  In().Key = 8;
  e.KeyPress();
  EXPECT_TRUE(e.Text.empty());
}

TEST_F(GuMenuTest, ListRowsFitTheWidthAndTheirBandStartsFiveAbove) {
  TGU_ListBox list;
  list.SetBounds(255, 310, 0, 0, 300, 100);
  list.RowHeight = 20;
  list.Count = 2;
  list.Items[0] = Bytes(24, 'a');
  list.Items[1] = Bytes(40, 'b');
  list.FitItems();
  EXPECT_EQ(list.Items[0], Bytes(24, 'a') + Bytes(12, ' '));
  EXPECT_EQ(list.Items[1], Bytes(36, 'b'));
  for (const auto& [y, row] : {std::pair{305, -1}, {306, 0}, {324, 0}, {325, -1}, {326, 1}}) {
    At(300, y);
    EXPECT_EQ(list.RowAtMouse(), row) << y;
  }
}

TEST_F(GuMenuTest, ComboListClosesOnAnyPressAndKeepsItsChoiceOffTheRows) {
  TTest& test = Menu().Test;
  TGU_ComboBox& combo = test.ComboBoxes[0];
  combo.Visible = 1;
  At(combo.Arrow.X + 5, combo.Arrow.Y + 5);
  combo.MouseDown();
  EXPECT_EQ(combo.ListOpen, 1);
  EXPECT_EQ(combo.Consumed, 0);
  At(combo.ListBack.X + 20, combo.ListBack.Y + 10 + 2 * 20);
  combo.MouseDown();
  EXPECT_EQ(combo.Selected, 2);
  combo.OpenList();
  At(combo.ListBack.X + 20, combo.ListBack.Y + 190);
  combo.MouseDown();
  EXPECT_EQ(combo.Selected, 2);
  EXPECT_EQ(combo.ListOpen, 0);
  EXPECT_EQ(combo.Consumed, 1);
  // The thumb stays on its track by arrows and by dragging.
  TGU_ScrollBar& bar = test.ScrollBar;
  bar.Visible = 1;
  At(bar.UpButton.X + 5, bar.UpButton.Y + 5);
  bar.MouseDown();
  EXPECT_EQ(bar.Thumb.Y, 164);
  bar.MouseUp();
  At(bar.Thumb.X + 3, bar.Thumb.Y + 3);
  bar.MouseDown();
  bar.MouseMove();
  At(bar.Thumb.X + 3, 500);
  bar.MouseMove();
  EXPECT_EQ(bar.Thumb.Y, 322);
}

TEST_F(GuMenuTest, TheTalkMenuOpensOnlyForItsNpcOnItsMapAndClosesAfterARow) {
  TTalk& talk = Menu().Talk;
  Scene().MapId = 1000;
  talk.Open(46004);
  EXPECT_EQ(talk.Shown, 0);
  Scene().MapId = 2000;
  talk.Open(46003);
  EXPECT_EQ(talk.Shown, 0);
  talk.Open(46004);
  EXPECT_EQ(talk.Shown, 1);
  EXPECT_EQ(Menu().Shown, 1);
  EXPECT_EQ(MenuHandler()->ModalFlag, 1);
  EXPECT_EQ(talk.ListBox.Items[0].size(), 41u);
  // A press outside the menu changes nothing; a press on a row starts the close.
  In().MouseDown(50, 50, 0);
  EXPECT_EQ(talk.Closing, 0);
  In().MouseDown(320, 337 + 18, 0);
  EXPECT_EQ(talk.Closing, 1);
  now += 150;
  Menu().Draw();
  EXPECT_EQ(talk.Shown, 1);
  now += 1;
  Menu().Draw();
  EXPECT_EQ(talk.Shown, 0);
  EXPECT_EQ(Menu().Shown, 0);
  EXPECT_EQ(MenuHandler()->ModalFlag, 0);
}

// The talk menu's face picture is drawn keyed, as every picture of the battle menus: its key
// colour leaves what lies under it.
class GuMenuFaceTest : public test::WorldTest {
 protected:
  static std::vector<test::MrgEntrySpec> Faces() {
    std::vector<std::uint16_t> pixels(16, 0xF800);
    pixels[0] = 0;  // the top-left pixel is the key colour
    return {{"s5", test::MenuPictureEntry(4, 4, pixels)}};
  }
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateGuMenus();
    NpcCount = 1;
    NpcTable[1].id = 46004;
    NpcTable[1].portrait = 5;
  }
  void TearDown() override {
    ResetNpcTables();
    DestroyGuMenus();
    WorldTest::TearDown();
  }
  test::ToolkitScope scope{Faces()};
};

TEST_F(GuMenuFaceTest, TheFaceIsDrawnKeyed) {
  Scene().MapId = 2000;
  TTalk& talk = GuMenu()->Talk;
  talk.Open(46004);
  ASSERT_EQ(talk.Shown, 1);
  Tqe_PlainPic& canvas = scope.canvas();
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Pixel(x, y) = 0x1234;
  GuMenu()->Draw();
  EXPECT_EQ(canvas.Pixel(talk.X + 50, talk.Y + 58), 0x1234) << "the key colour is not drawn";
  EXPECT_EQ(canvas.Pixel(talk.X + 51, talk.Y + 58), 0xF800);
}

TEST_F(GuMenuTest, TheTestAndViewerMenusStayInert) {
  At(300, 300);
  for (int i = 0; i < 3; ++i) {
    In().MouseDown(300 + i, 200, 0);
    In().MouseUp(300, 200, 0);
    In().KeyDown(13);
    Menu().Draw();
  }
  EXPECT_EQ(Menu().Test.Shown, 0);
  EXPECT_EQ(Menu().Test.Closing, 0);
  EXPECT_EQ(Menu().Look.Closing, 0);
  EXPECT_EQ(Menu().Look.Counter, 0);
  EXPECT_EQ(MenuHandler()->ModalFlag, 0);
}

// Its requests, were it shown: the fixed one marks the scene's start request, the coded ones
// do not; an unknown code sends nothing. Both close the menu.
TEST_F(GuMenuTest, TheTestMenusRequestsMarkTheSceneOnlyForTheFixedBattle) {
  StageCtrl()->EnterStage(kStageLogin);  // the message builder
  // Staff ids (71..400, like the fixture's) may start no battle of their own.
  StageCtrl()->OwnId = 10001;
  Tqe_Commute& comm = StageCtrl()->Commute();
  const auto head = [](std::uint8_t fourth, std::uint32_t value) {
    Bytes b("\x30\0\0\0\0\x01\x01\x00", 8);
    b += static_cast<char>(fourth);
    b += "\x01\x03";
    for (int i = 0; i < 4; ++i) b += static_cast<char>(value >> (8 * i) & 0xFF);
    return b;
  };
  struct Case {
    const char* code;  // nullptr: the fixed request
    Bytes head;
    std::uint8_t marked;
  };
  const Case cases[] = {{"1", head(1, 264500), 0}, {"3", head(1, 2100000), 0}, {"x", {}, 0}, {nullptr, head(9, 11002), 1}};
  TTest& menu = Menu().Test;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code != nullptr ? c.code : "fixed");
    menu.Closing = 0;
    if (c.code != nullptr) {
      menu.EditBoxes[0].Text = c.code;
      menu.SendCodedTestBattle();
    } else {
      menu.SendTestBattle();
    }
    const std::vector<Bytes> sent = test::TakeSent(comm);
    if (c.head.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].size(), 27u);
      EXPECT_EQ(sent[0].substr(0, c.head.size()), c.head);
    }
    EXPECT_EQ(Scene().StartRequested, c.marked);
    EXPECT_EQ(menu.Closing, 1);
  }
}

}  // namespace
}  // namespace xv
