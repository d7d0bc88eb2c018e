// The wish windows: reading a lantern's wish until a click closes it, and writing one for the
// granted lantern (0x9E 0x3E with the slot and the lines joined; an empty wish is refused).
#include "features/economy/wish_windows.h"

#include <memory>

#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_memo.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "ui/qe_scroll_button.h"
#include "screens/qe_text_input_form.h"
#include "platform/code_page.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

class WishWindowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    WishWindowPortSet().wishText = [](std::uint8_t lantern) { return Bytes("wish of ") + std::to_string(lantern); };
    WishWindowPortSet().grantedSlot = [] { return std::uint8_t{11}; };
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    WishWindowPortSet() = {};
    ClearRegisteredWindows();
    FamilyTest::TearDown();
  }
  ToolkitScope toolkit;
};

TEST_F(WishWindowsTest, AReadWishIsModalUntilAClickAnywhereOnItClosesIt) {
  ReadWish(7);
  Tmir_ReadWishMsg* window = ReadWishWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Lantern, 7);
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, window);
  ReadWish(9);  // the same window shows another lantern
  EXPECT_EQ(ReadWishWindow(), window);
  EXPECT_EQ(window->Lantern, 9);
  window->MouseLeftDown({}, 300, 200);
  EXPECT_EQ(ReadWishWindow(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

TEST_F(WishWindowsTest, AWrittenWishGoesOutWithTheGrantedSlotAndItsLinesJoined) {
  WriteWish();
  Tmir_EditWishMsg* window = EditWishWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, window);
  window->SendClick();
  EXPECT_EQ(Notes(), std::vector<std::string>{"你还没许愿啊"});
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(EditWishWindow(), window) << "an empty wish keeps the window";
  window->Text->Lines = {"peace ", "and joy"};
  window->SendClick();
  ASSERT_EQ(Sent().size(), 1u);
  // 0x9E 0x3E, slot 11, "peace and joy".
  EXPECT_EQ(Sent()[0], "9e3e0b706561636520616e64206a6f79");
  EXPECT_EQ(EditWishWindow(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

// 188/79..81: the box opens once with its kinds; a store or a withdrawal tells what moved and
// closes it, so the next 79 opens it again.
TEST_F(WishWindowsTest, TheTreasureBoxOpensOnceAndClosesOnTheAnswer) {
  NameItem(10006, 42, "茶叶");
  EXPECT_THROW(OpenTreasureBox(fixture::BodyWriter().U16(10006).U8(2).U16(10006).Body()), RangeError);
  EXPECT_EQ(JewelBoxWindow(), nullptr);
  fixture::BodyWriter many;
  for (int k = 0; k < 31; ++k) many.U16(static_cast<std::uint16_t>(10006 + k)).U8(1);
  OpenTreasureBox(many.Body());
  Tmir_JewelBox* box = JewelBoxWindow();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->EntryCount, static_cast<std::int32_t>(Tmir_JewelBox::kKinds));
  EXPECT_EQ(MenuHandler()->ModalWindow, box);
  OpenTreasureBox(fixture::BodyWriter().U16(10006).U8(9).Body());
  EXPECT_EQ(box->Entries[0].Count, 1) << "ignored while open";
  ShowTreasureStored(fixture::BodyWriter().U16(10006).U8(3).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"已成功放置3颗茶叶"});
  EXPECT_EQ(JewelBoxWindow(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  OpenTreasureBox({});
  ASSERT_NE(JewelBoxWindow(), nullptr);
  ShowTreasureTaken(fixture::BodyWriter().U16(10006).U8(1).Body());
  EXPECT_EQ(Notes().back(), "已成功提领1颗茶叶");
  EXPECT_EQ(JewelBoxWindow(), nullptr);
}

// Storing: a held kind asks for the pieces missing to five, a full pile or a full box only tells
// so; the answer is checked against the carried pieces. Taking out: the number against the pile,
// the load against the whole pile's weight.
TEST_F(WishWindowsTest, TheTreasureBoxStoresAndTakesOutAfterItsChecks) {
  NameItem(10006, 42, "茶叶");
  NameItem(10007, 43, "铁锭");
  ItemTable[43].weight = 50;
  Tqe_Role& role = *Role();
  for (int k = 0; k < 2; ++k) role.AddItem({10006, 0, 0}, ItemState::Ready);
  role.Strength = 10;
  role.Constitution = 0;  // a load of 50
  role.Load = 0;
  OpenTreasureBox(fixture::BodyWriter().U16(10006).U8(4).U16(10007).U8(2).Body());
  Tmir_JewelBox& box = *JewelBoxWindow();
  Ctrl().Commute().ClearSendQueues();
  const auto answer = [](bool ok, std::string_view typed) { TextInputForm()->Answer(ok, typed); };

  box.StoreByRightClick(10006);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "您将存入茶叶  请输入数量 1..1");
  answer(true, "3");
  EXPECT_EQ(Notes().back(), "输入数量不符") << "more than carried";
  box.StoreByRightClick(10006);
  answer(false, "1");
  box.StoreByRightClick(10006);
  answer(true, "2");
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e41162702"}) << "carried pieces count, not the prompt's range";
  Ctrl().Commute().ClearSendQueues();
  box.Entries[0].Count = 5;
  box.StoreByRightClick(10006);
  EXPECT_EQ(Notes().back(), "已超过存放上限");
  for (std::size_t k = 2; k < Tmir_JewelBox::kKinds; ++k) box.Entries[k].ItemId = static_cast<std::uint16_t>(20000 + k);
  box.StoreByRightClick(10008);
  EXPECT_EQ(Notes().back(), "聚宝盒空间已满");

  // Rows at (Left + 110, Top + 292 + 21 i): the second row is the heavy pile.
  box.MouseLeftDown({}, box.Left + 120, box.Top + 292 + 21 + 5);
  answer(true, "3");
  EXPECT_EQ(Notes().back(), "输入数量不符");
  box.MouseLeftDown({}, box.Left + 120, box.Top + 292 + 21 + 5);
  answer(true, "1");
  EXPECT_EQ(Notes().back(), "负重不足") << "one piece fits, the pile of two does not";
  role.Strength = 20;
  box.MouseLeftDown({}, box.Left + 120, box.Top + 292 + 21 + 5);
  answer(true, "1");
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e42172701"});
  Ctrl().Commute().ClearSendQueues();
  box.MouseLeftDown({}, box.Left + 120, box.Top + 292 + 42 + 5);
  EXPECT_TRUE(Sent().empty()) << "no third row";
}

TEST_F(WishWindowsTest, TheTreasureBoxScrollsOverItsRowsPastTheSixth) {
  struct Case {
    int entries;
    int lastFirstRow;
  };
  for (const Case c : {Case{0, 0}, Case{6, 0}, Case{9, 3}}) {
    SCOPED_TRACE(c.entries);
    fixture::BodyWriter body;
    for (int k = 0; k < c.entries; ++k) body.U16(static_cast<std::uint16_t>(10006 + k)).U8(1);
    OpenTreasureBox(body.Body());
    Tmir_JewelBox& box = *JewelBoxWindow();
    EXPECT_EQ(box.VisibleRows, std::min(c.entries, 6));
    EXPECT_EQ(box.Thumb->Top, 278);
    for (int k = 0; k < 5; ++k) box.ScrollDown();
    EXPECT_EQ(box.FirstRow, c.lastFirstRow);
    // Nothing to scroll leaves the thumb where it was made.
    EXPECT_EQ(box.Thumb->Top, c.lastFirstRow == 0 ? 278 : 412);
    box.ScrollUp();
    EXPECT_EQ(box.FirstRow, std::max(c.lastFirstRow - 1, 0));
    // A thumb dragged half-way: the row follows only when there is something to scroll.
    box.Thumb->Top = 346;
    box.ThumbDragged();
    EXPECT_EQ(box.FirstRow, c.entries > 6 ? 1 : std::max(c.lastFirstRow - 1, 0));
    box.PlaceThumb();
    EXPECT_EQ(box.Thumb->Top, c.entries > 6 ? 280 + 132 * 1 / 3 : 280);
    CloseTreasureBox();
    MenuHandler()->ProcessQueues();
  }
}

}  // namespace
}  // namespace xv::test
