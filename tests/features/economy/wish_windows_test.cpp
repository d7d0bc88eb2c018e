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
  EXPECT_EQ(box->Contents.size(), Tmir_JewelBox::kKinds);
  EXPECT_EQ(MenuHandler()->ModalWindow, box);
  OpenTreasureBox(fixture::BodyWriter().U16(10006).U8(9).Body());
  EXPECT_EQ(box->Contents[0].Count, 1) << "ignored while open";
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

}  // namespace
}  // namespace xv::test
