// The zodiac choice: the guess sent for the picked row (0 without one, the scrolled rows' signs),
// a press off the rows keeping the pick, and the close 250 ms after OK.
#include "features/economy/orb_zodiac.h"

#include <gtest/gtest.h>

#include <memory>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/orb_widgets.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

class OrbZodiacTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Ctrl().Commute().ClearSendQueues();
    FrameClock = 1000;
  }
  void TearDown() override {
    ClearRegisteredWindows();
    FamilyTest::TearDown();
  }
  // A press at row `row` of the shown ones (the row under the mouse is found while painting).
  static void PressRow(TOrb_SelBallForm& choice, std::int32_t shownRow) {
    const std::int32_t x = choice.Left + 80, y = choice.Top + 85 + 30 * shownRow + 10;
    choice.HoveredRow = choice.RowAt(x, y);
    choice.MouseLeftDown({}, x, y);
  }
  ToolkitScope toolkit;
};

TEST_F(OrbZodiacTest, OkSendsThePickedSignAndTheChoiceClosesAQuarterSecondLater) {
  struct Case {
    std::int32_t scroll, shownRow;  // shownRow -1: no press
    const char* sent;
  };
  for (const Case c : {Case{0, -1, "31c00100"}, Case{0, 2, "31c00103"}, Case{4, 0, "31c00105"}, Case{4, 7, "31c0010c"}}) {
    SCOPED_TRACE(c.sent);
    TOrb_SelBallForm& choice = OpenZodiacChoice();
    choice.ScrollBar->SetPosition(c.scroll);
    if (c.shownRow >= 0) PressRow(choice, c.shownRow);
    // A press below the rows keeps the pick.
    choice.HoveredRow = choice.RowAt(choice.Left + 80, choice.Top + 340);
    choice.MouseLeftDown({}, choice.Left + 80, choice.Top + 340);
    choice.ChooseClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent});
    Ctrl().Commute().ClearSendQueues();
    EXPECT_TRUE(choice.CloseRequested);
    FrameClock += TOrb_CloseForm::kCloseDelayMs + 1;
    choice.CloseCallback();
    MenuHandler()->ProcessQueues();
    EXPECT_EQ(ZodiacChoice(), nullptr);
    EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  }
}

}  // namespace
}  // namespace xv::test
