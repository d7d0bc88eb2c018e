// The board games' plain objects: button presses fired from the paint pass by mode, the message
// box's lines, buttons and answers, the blinking label and the countdown's overrun and reload.
#include "ui/tb_sgame_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/gbk_text.h"
#include "resources/qe_mem8bit.h"
#include "resources/screen_pictures.h"
#include "support/ui/fake_paint.h"
#include "ui/game_clock.h"
#include "ui/qe_gr_basic.h"

namespace xv {
namespace {

using namespace xv::literals;

class SGameKitTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameClock = 100000; }
  void TearDown() override {
    FreeSGameMsgForm();
    FrameClock = 0;
  }
  test::FakePaint paint;
};

TEST_F(SGameKitTest, ButtonPressesFireByModeFromThePaintPass) {
  struct Case {
    std::uint8_t mode;
    bool mouseOver;
    // Frame after the press, clicks at once, frame and clicks once 251 ms have passed.
    int pressedFrame, clicksAtOnce, frameAfter, clicksAfter;
  };
  const Case cases[] = {
      {0, true, 0, 1, 0, 1},   // at once, never another frame
      {1, true, 1, 0, 0, 1},
      {2, true, 2, 0, 0, 1},   // lit (0) under the mouse
      {2, false, 2, 0, 1, 1},  // 1 away from it
  };
  for (const Case& c : cases) {
    TB_SGameBtn button(nullptr, "none");
    button.SetBounds(10, 20, 30, 40);
    button.Mode = c.mode;
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    paint.x = c.mouseOver ? 15 : 500;
    paint.y = 25;
    button.PaintAndHitTest(paint);
    button.MouseDown();
    EXPECT_EQ(std::tuple(int(button.Frame), clicks), std::tuple(c.pressedFrame, c.clicksAtOnce)) << int(c.mode);
    FrameClock += 250;
    button.PaintAndHitTest(paint);
    EXPECT_EQ(clicks, c.clicksAtOnce) << "not before 250 ms have passed";
    FrameClock += 1;
    button.PaintAndHitTest(paint);
    EXPECT_EQ(std::tuple(int(button.Frame), clicks), std::tuple(c.frameAfter, c.clicksAfter)) << int(c.mode);
    EXPECT_EQ(paint.hit == &button, c.mouseOver);
    paint.hit = nullptr;
  }
}

// The pass that fires a press's click also draws the button, in the frame the click left it.
TEST_F(SGameKitTest, TheClickingPassDrawsTheButtonToo) {
  const bool made = !ScreenPicturesExist();
  if (made) CreateScreenPictures();
  // Two frames of 2 x 2 pixels: frame 0 in 0x1111, frame 1 in 0x2222.
  struct Strip : Tqe_Mem8bit {
    Strip() {
      Allocate(4, 2);
      for (int i = 0; i < 8; ++i) Pixels()[i] = i % 4 < 2 ? 0x1111 : 0x2222;
    }
  };
  TB_SGameBtn button(nullptr, "none");
  button.Picture = std::make_unique<Strip>();
  button.SetBounds(10, 20, 2, 2);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  const auto shown = [] { return ScreenPic().Pixels()[20 * kScreenPicWidth + 10]; };
  button.MouseDown();
  button.Draw();
  EXPECT_EQ(shown(), 0x2222);
  FrameClock += 251;
  ScreenPic().Pixels()[20 * kScreenPicWidth + 10] = 0;
  button.Draw();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shown(), 0x1111);
  if (made) DestroyScreenPictures();
}

TEST_F(SGameKitTest, ASecondPressWithinTheDelayOnlyRestartsIt) {
  TB_SGameBtn button(nullptr, "none");
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.MouseDown();
  FrameClock += 200;
  button.Draw();
  button.MouseDown();
  FrameClock += 200;
  button.Draw();
  EXPECT_EQ(clicks, 0);
  FrameClock += 51;
  button.Draw();
  button.Draw();
  EXPECT_EQ(clicks, 1);
  button.Enabled = 0;
  button.MouseDown();
  EXPECT_EQ(button.Pressed, 0);
}

TEST_F(SGameKitTest, MessageLinesAreWrappedSplitAndCentred) {
  TB_SGameMsgForm& box = CreateSGameMsgForm();
  box.ShowMessage("ab\rcd\ref", 1, 7, nullptr);
  ASSERT_EQ(box.Lines.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(box.Lines[i].Y, 20 + 20 * static_cast<std::int32_t>(i));
    EXPECT_EQ(std::tuple(box.Lines[i].X, box.Lines[i].Width, box.Lines[i].Height), std::tuple(90, 16, 20));
  }
  // Ten double-byte characters fill the 20 columns of one line: 160 wide, 18 from the left.
  box.ShowMessage("一二三四五六七八九十"_gbk, 2, 8, nullptr);
  ASSERT_EQ(box.Lines.size(), 1u);
  EXPECT_EQ(std::tuple(box.Lines[0].X, box.Lines[0].Width), std::tuple(18, 160));
  EXPECT_EQ(std::tuple(int(box.YesButton.Visible), int(box.YesButton.X), int(box.NoButton.Visible)),
            std::tuple(1, 302 + 74, 0));
  box.ShowMessage("一二三四五六七八九十一"_gbk, 1, 8, nullptr);
  EXPECT_EQ(box.Lines.size(), 2u);
  // A trailing return breaks nothing; an empty text shows the box with no line.
  box.ShowMessage("ab\r", 0, 0, nullptr);
  EXPECT_EQ(box.Lines.size(), 1u);
  box.ShowMessage("", 0, 0, nullptr);
  EXPECT_TRUE(box.Lines.empty());
  EXPECT_EQ(box.Shown, 1);
}

TEST_F(SGameKitTest, AnswersHideTheBoxAndANewQuestionReplacesTheShownOne) {
  TB_SGameMsgForm& box = CreateSGameMsgForm();
  std::vector<std::pair<int, int>> answers;
  box.ShowMessage("first", 1, 1, [&](std::uint8_t a, std::int32_t t) { answers.emplace_back(a + 100, t); });
  box.ShowMessage("second", 1, 2, [&](std::uint8_t a, std::int32_t t) { answers.emplace_back(a, t); });
  EXPECT_EQ(std::tuple(int(box.YesButton.X), int(box.YesButton.Y), int(box.NoButton.X)), std::tuple(332, 328, 415));
  box.Click();  // the buttons take their own presses in kind 1
  EXPECT_TRUE(answers.empty());
  paint.x = 420;
  paint.y = 330;
  box.PaintAndHitTest(paint);
  EXPECT_EQ(paint.hit, &box.NoButton) << "a button under the mouse wins over the box";
  box.NoButton.MouseDown();
  FrameClock += 251;
  box.PaintAndHitTest(paint);
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_EQ(box.Shown, 0);
  // Kind 0: a press on the box answers 1, then the close event once.
  int closes = 0;
  box.ShowMessage("note", 0, 9, [&](std::uint8_t a, std::int32_t t) { answers.emplace_back(a, t); });
  box.OnClose = [&] { ++closes; };
  box.Click();
  box.Click();
  EXPECT_EQ(answers.back(), (std::pair<int, int>{1, 9}));
  EXPECT_EQ(closes, 1);
}

TEST_F(SGameKitTest, AnAnswerThatFreesTheBoxStopsItsPaintPass) {
  TB_SGameMsgForm& box = CreateSGameMsgForm();
  box.ShowMessage("leave?", 1, 5, [](std::uint8_t, std::int32_t) { FreeSGameMsgForm(); });
  box.YesButton.MouseDown();
  FrameClock += 251;
  box.PaintAndHitTest(paint);
  EXPECT_EQ(SGameMsgForm(), nullptr);
}

TEST_F(SGameKitTest, LabelsBlinkHalfASecondEach) {
  TB_SGameLabel label;
  label.SetBlinking(1);
  const std::pair<std::uint32_t, bool> steps[] = {{500, true}, {1, false}, {500, false}, {1, true}};
  for (const auto& [ms, shown] : steps) {
    FrameClock += ms;
    label.StepBlink();
    EXPECT_EQ(label.Showing(), shown) << FrameClock;
  }
  label.SetVisible(0);
  EXPECT_FALSE(label.Showing());
}

TEST_F(SGameKitTest, TimersCountDownReloadOnOverrunAndThePartsRule) {
  TB_Timer timer;
  std::vector<std::int32_t> timeouts;
  timer.Tag = 4;
  timer.OnTimeout = [&](std::int32_t tag) { timeouts.push_back(tag); };
  timer.SetTime(0, 0, 1, 0);
  timer.SetRunning(1);
  FrameClock += 999;
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 1u);
  FrameClock += 10;
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 0u) << "the elapsed time equals what was left: 0 for one tick";
  EXPECT_TRUE(timeouts.empty());
  FrameClock += 10;
  timer.Tick();
  EXPECT_EQ(timeouts, std::vector<std::int32_t>{4});
  EXPECT_EQ(std::tuple(timer.Remaining, int(timer.Seconds)), std::tuple(100u, 1));
  // The parts are the authority: 90 seconds of a table's move time show 30 with a minute.
  timer.SetTime(0, 0, 90, 0);
  EXPECT_EQ(timer.Remaining, 9000u);
  timer.Tick();
  EXPECT_EQ(std::tuple(int(timer.Minutes), int(timer.Seconds)), std::tuple(1, 30));
  timer.Seconds = 5;
  FrameClock += 1000;
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 6000u + 500u - 100u);
  timer.SetRunning(0);
  FrameClock += 100000;
  timer.Tick();
  EXPECT_EQ(timeouts.size(), 1u);
}

}  // namespace
}  // namespace xv
