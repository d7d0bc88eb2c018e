// The zodiac choice: the guess sent for the picked row (0 without one, the scrolled rows' signs),
// a press off the rows keeping the pick, and the close 250 ms after OK; the drawing band's roll,
// reveal and close with its option on and off.
#include "features/economy/orb_zodiac.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "messages/family_test_support.h"
#include "client/qe_gameset.h"
#include "platform/cursor.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/weather_manager.h"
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

// The band rolls 3000 ms, shows the sign 3000 ms more and hides; without its option it draws
// nothing and frees the weather, but the reveal's notice and the prize's still come.
TEST_F(OrbZodiacTest, TheBandRevealsTheSignAfterThreeSecondsAndHidesThreeSecondsLater) {
  constexpr std::uint16_t kPrize = TOrb_BallForm::kPrizeItem;
  NameItem(kPrize, 40, "红包");
  CreateGameSet();
  struct Case {
    bool option, prizeMark;
    std::vector<std::string> notes;
  };
  const Case cases[] = {{true, false, {}},
                        {true, true, {"恭喜获得红包"}},
                        {false, false, {"元宵生肖猜猜乐:【金『鸡』报喜】！"}},
                        {false, true, {"元宵生肖猜猜乐:【金『鸡』报喜】！", "恭喜获得红包"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << " prize " << c.prizeMark);
    GameSet()->Options[TOrb_BallForm::kBandOption] = c.option ? 1 : 0;
    Role()->Events.OwnFlags = c.prizeMark ? 1 : 0;
    FrameClock = 1000;
    // The scene's own snow goes on beside the band's pieces.
    CreateWeatherManager().SetWeather(1, 2);
    TOrb_BallForm& band = ShowZodiacDraw(10);
    MenuHandler()->ProcessQueues();
    ASSERT_TRUE(band.Visible);
    ASSERT_NE(BallWeatherManager(), nullptr);
    EXPECT_EQ(BallWeatherManager()->Kind(), 10);
    EXPECT_EQ(WeatherManager()->Kind(), 1);
    const auto paintAt = [&](std::uint32_t tick) {
      FrameClock = tick;
      Tqe_MenuHandler& handler = *MenuHandler();
      handler.Hit = nullptr;
      band.PaintAndHitTest(handler);
      EXPECT_EQ(handler.Hit, nullptr) << "the band never takes the hit";
      MenuHandler()->ProcessQueues();
    };
    paintAt(4000);
    EXPECT_EQ(band.ResultPicture, -1) << "still rolling at 3000 ms";
    EXPECT_TRUE(TakeNotes().empty());
    EXPECT_EQ(BallWeatherManager() != nullptr, c.option);
    paintAt(4001);
    if (c.option) {
      const auto& pieces = BallWeatherManager()->Elements();
      EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](const TB_WeatherElement& e) { return e.Active != 0; }),
                static_cast<std::ptrdiff_t>(TB_WeatherManager::kBurstGroup))
          << "group 1 burst";
    }
    EXPECT_EQ(band.ResultPicture, band.SignPictures[10]);
    EXPECT_EQ(band.BallPicture, band.SignPictures[0]);
    EXPECT_EQ(TakeNotes(), c.notes);
    EXPECT_EQ(Role()->Events.OwnFlags, 0) << "the prize mark is used up";
    paintAt(7001);
    EXPECT_TRUE(band.Visible);
    paintAt(7002);
    EXPECT_FALSE(band.Visible);
    EXPECT_EQ(BallWeatherManager(), nullptr);
    ASSERT_NE(WeatherManager(), nullptr) << "the scene's snow stays";
    EXPECT_EQ(WeatherManager()->Kind(), 1);
    FreeWeatherManager();
  }
  FreeZodiacBand();
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(ZodiacBand(), nullptr);
  DestroyGameSet();
}

}  // namespace
}  // namespace xv::test
