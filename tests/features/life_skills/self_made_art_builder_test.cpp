// The builder of self-made arts: its place and background by mode, shown as the modal window,
// one at a time, and closed with the modal state released.
#include <gtest/gtest.h>

#include <memory>

#include "features/life_skills/ods_main_wugon.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

class SelfMadeArtBuilderTest : public ::testing::Test {
 protected:
  SelfMadeArtBuilderTest() { CreateUiSystem(std::make_unique<platform::NullCursorDevice>()); }
  ~SelfMadeArtBuilderTest() override {
    CloseSelfMadeArtBuilder();
    MenuHandler()->ProcessQueues();
  }
  ToolkitScope scope;
};

TEST_F(SelfMadeArtBuilderTest, EachModeHasItsPlaceAndBackground) {
  struct Case {
    std::uint8_t mode;
    std::int32_t left, top, width, height;
    const char* background;
  };
  const Case cases[] = {
      {1, 280, 130, 274, 184, "cwugon1"},
      {2, 280, 130, 274, 184, "cwugon1"},
      {3, 280, 110, 295, 326, "cwugon2"},
      {4, 190, 90, 520, 361, "cwugon3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    const TOds_MainWugon& builder = CreateSelfMadeArtBuilder(c.mode, 2);
    EXPECT_EQ(builder.Left, c.left);
    EXPECT_EQ(builder.Top, c.top);
    EXPECT_EQ(builder.Width, c.width);
    EXPECT_EQ(builder.Height, c.height);
    EXPECT_EQ(builder.Picture, MenuPicture(c.background));
    EXPECT_EQ(builder.Argument, 2);
  }
}

TEST_F(SelfMadeArtBuilderTest, ShownModalThenReplacedAndClosed) {
  Tqe_MenuHandler& menus = *MenuHandler();
  TOds_MainWugon& first = CreateSelfMadeArtBuilder(TOds_MainWugon::kCategoryMode, -1);
  first.ShowBuilder();
  EXPECT_TRUE(first.Visible);
  EXPECT_EQ(menus.ModalFlag, 1);
  EXPECT_EQ(menus.ModalWindow, &first);
  EXPECT_EQ(menus.Focus, &first);
  // A new builder replaces the open one, whose modal state ends with it.
  TOds_MainWugon& second = CreateSelfMadeArtBuilder(3, 0);
  EXPECT_EQ(SelfMadeArtBuilder(), &second);
  EXPECT_EQ(menus.ModalFlag, 0);
  second.ShowBuilder();
  CloseSelfMadeArtBuilder();
  EXPECT_EQ(SelfMadeArtBuilder(), nullptr);
  EXPECT_EQ(menus.ModalFlag, 0);
  EXPECT_EQ(menus.ModalWindow, nullptr);
  menus.ProcessQueues();
  CloseSelfMadeArtBuilder();
}

}  // namespace
}  // namespace xv::test
