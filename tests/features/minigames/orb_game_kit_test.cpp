// The table games' kit: the countdown's modes and ends, the animation's end modes and a sheet
// that cannot be cut, the emote hints kept on the screen, the dialog's line layout and press
// forwarding, and pictures of missing entries.
#include "features/minigames/orb_game_kit.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "resources/qe_mrg_file.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"
#include "ui/game_clock.h"
#include "ui/tb_sgame_kit.h"

namespace xv::test {
namespace {

// Every test starts with the clock at 50000 and moves it by hand, so elapsed times are exact. The
// archive is written before a test body can open it. The kit's globals are freed in TearDown,
// which runs before the scope member and its directory are destroyed.
class OrbGameKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameClock = 50000;
    scope.dir().Write("pic/OrbGame.mrg", OrbGameArchive());
  }
  void TearDown() override {
    FreeOrbGameGlobals();
    FrameClock = 0;
  }
  ResourceScope scope;
};

// Callback count and Running are checked together: a countdown started at 0 ends on its first tick
// and reports once. In mode 0, 2500 ms take 100 to 98 and the odd 500 ms are dropped, because
// LastTick becomes the tick's own time.
TEST_F(OrbGameKitTest, CountdownsStopAtZeroAndCountByTheirMode) {
  TOrb_Num zero(0);
  int zeros = 0;
  zero.OnZero = [&] { ++zeros; };
  zero.Start(0);
  zero.Tick();
  EXPECT_EQ(std::tuple(int(zero.Running), zeros), std::tuple(0, 1));

  // Mode 0 takes the whole seconds that passed and starts the next second from that tick.
  TOrb_Num whole(0);
  whole.Start(100);
  FrameClock += 2500;
  whole.Tick();
  EXPECT_EQ(whole.Value, 98);
  EXPECT_EQ(whole.LastTick, FrameClock);
  // Mode 1 takes one per tick however long the gap was, so 2500 ms turn 5 into 4. Exactly 1000 ms
  // later nothing is taken, since the limit itself does not count as passed.
  TOrb_Num single(1);
  single.Start(5);
  FrameClock += 2500;
  single.Tick();
  EXPECT_EQ(single.Value, 4);
  FrameClock += 1000;
  single.Tick();
  EXPECT_EQ(single.Value, 4) << "a second has to pass more than fully";
  EXPECT_EQ(zero.Digits->Width(), 550);
}

TEST_F(OrbGameKitTest, AnimationsEndByTheirMode) {
  Tqe_MrgFile archive(kOrbGameArchive);
  // "A_feeling1" holds 20 frames in a row; a six-column cut plays frames 0..4 once.
  TOrb_Ani once(archive, "A_feeling1", 6, 1);
  once.EndMode = 2;
  int ends = 0;
  once.OnEnd = [&] { ++ends; };
  once.Play(10, 10, 100, 0);
  std::vector<std::int32_t> lefts;
  // Each turn waits 101 ms against an interval of 100, so each Step may show the next column. The
  // cap of 20 entries ends the loop if the animation never stops, and the comparison then fails.
  while (once.Playing != 0 && lefts.size() < 20) {
    once.Step();
    lefts.push_back(once.FrameRect.left / once.FrameWidth);
    FrameClock += 101;
  }
  EXPECT_EQ(lefts, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ends, 1);

  // End mode 3 stops by the duration given to Play: at exactly 1000 ms it still plays, at 1001 ms
  // it has stopped.
  TOrb_Ani timed(archive, "A_pass", 1, 1);
  timed.EndMode = 3;
  timed.Play(0, 0, 100, 1000);
  FrameClock += 1000;
  timed.Advance();
  EXPECT_EQ(timed.Playing, 1);
  FrameClock += 1;
  timed.Advance();
  EXPECT_EQ(timed.Playing, 0);

  // End mode 4 moves the picture left until it is past LeftLimit. Two advances without any clock
  // change bring X from 10 to 4, below the limit of 5, and the callback runs on both, not just at
  // the end.
  TOrb_Ani slide(archive, "A_pass", 1, 1);
  slide.EndMode = 4;
  slide.LeftLimit = 5;
  int moves = 0;
  slide.OnEnd = [&] { ++moves; };
  slide.Play(10, 0, 100, 0);
  slide.Advance();
  slide.Advance();
  EXPECT_EQ(std::tuple(slide.X, int(slide.Playing), moves), std::tuple(4, 0, 2));
}

TEST_F(OrbGameKitTest, ASheetWithoutColumnsNeverPlaysAndAMissingEntryDrawsNothing) {
  Tqe_MrgFile archive(kOrbGameArchive);
  TOrb_Ani none(archive, "A_pass", 0, 1);
  none.Play(0, 0, 100, 0);
  none.Step();
  EXPECT_EQ(none.Playing, 0);
  // A missing entry and a missing archive both give a picture object of width 0 rather than null,
  // so the result can be used without a check.
  EXPECT_EQ(LoadArchivePicture(kOrbGameArchive, "no such entry")->Width(), 0);
  EXPECT_EQ(LoadArchivePicture("pic\\missing.mrg", "F_status")->Width(), 0);
  EXPECT_EQ(LoadArchivePicture(kOrbGameArchive, "F_status")->Width(), 80);
}

TEST_F(OrbGameKitTest, EmoteHintsStayOnTheScreen) {
  struct Case {
    std::int32_t left, top;
    std::size_t bytes;
    PixelRect box;
  };
  // A box is 8 pixels per byte plus 4 wide and 19 high, ending one pixel above the button. The
  // second would span 742 to 858, so it moves left to end at 800. The third would start above and
  // left of the screen and moves to 0, 0; the last is pulled up to end at 600.
  const Case cases[] = {
      {400, 300, 4, {392, 280, 428, 299}},  // 36 wide, centred over the 20-pixel button
      {790, 300, 14, {684, 280, 800, 299}},
      {2, 5, 14, {0, 0, 116, 19}},
      {100, 700, 2, {100, 581, 120, 600}},
  };
  for (const Case& c : cases) EXPECT_EQ(FeelingHintBox(c.left, c.top, 20, c.bytes), c.box) << c.left;
}

TEST_F(OrbGameKitTest, TheFeelingPanelPlaysAtItsSeatsOffsets) {
  TOrb_Feeling panel(1);
  panel.PlaceButtons(600, 500, 0, 0);
  EXPECT_EQ(std::tuple(int(panel.Buttons[5]->Left), int(panel.Buttons[5]->Top)), std::tuple(600 + 3 + 25, 500 + 4 + 25));
  std::vector<std::int32_t> picked;
  panel.OnSelect = [&](std::int32_t e) { picked.push_back(e); };
  // Button index 6 reports emote 7, as emotes count from 1. The press alone picks nothing; the
  // draw more than 250 ms later does.
  panel.Buttons[6]->MouseDown();
  FrameClock += 251;
  panel.Buttons[6]->Draw(nullptr);
  EXPECT_EQ(picked, std::vector<std::int32_t>{7});
  // Seat and emote both count from 1, so seat 3 with emote 9 is SeatAnis[2][8].
  panel.Play(3, 9);
  const TOrb_Ani& pass = *panel.SeatAnis[2][8];
  EXPECT_EQ(std::tuple(pass.X, pass.Y, pass.Duration), std::tuple(495 + 27 + 2, 110 - 13 + 10, 1000u));
  // Neither a seat of 5 nor an emote of 10 may start the first seat's first animation.
  panel.Play(5, 1);
  panel.Play(1, 10);
  EXPECT_EQ(panel.SeatAnis[0][0]->Playing, 0);
  EXPECT_EQ(TOrb_Feeling(2).SeatCount, 0);
}

TEST_F(OrbGameKitTest, DialogLinesAndPressesToItsButtons) {
  TOrb_MsgForm dialog;
  // The third argument picks the layout, and the row position counts lines of every layout: the
  // third line stands at 25 x 2 + 30 though it is the first of layout 2. An unknown layout such as
  // 7 leaves the box at zero but still stores its value.
  dialog.AddLine("abc", "1", 1);
  dialog.AddLine("abcd", "2", 1);
  dialog.AddLine("x", "3", 2);
  dialog.AddLine("y", "4", 7);
  EXPECT_EQ(std::tuple(dialog.Lines[1].X, dialog.Lines[1].Y, dialog.Lines[1].Width, dialog.Lines[1].Height),
            std::tuple(302 + 75, 228 + 26 + 31, 40, 22));
  EXPECT_EQ(std::tuple(dialog.Lines[2].X, dialog.Lines[2].Y), std::tuple(0, 25 * 2 + 30));
  EXPECT_EQ(std::tuple(dialog.Lines[3].Width, dialog.Lines[3].Y), std::tuple(0, 0));
  EXPECT_EQ(dialog.Values[3].Text, "4");
  TB_SGameBtn button(nullptr, "Yes001");
  dialog.MouseDown(&button);
  EXPECT_EQ(button.Pressed, 1);
  // Here the dialog is itself the sender, so the press has no button to go to and the call simply
  // has to return.
  dialog.MouseDown(&dialog);
  dialog.ClearLines();
  EXPECT_TRUE(dialog.Values.empty());
}

// A push button keeps its pressed frame for 250 ms and clicks from its drawing; a hover button is
// lit while the mouse is off it; an immediate one clicks on the press; a disabled one ignores it.
TEST_F(OrbGameKitTest, PictureButtonsClickByTheirMode) {
  struct Case {
    std::uint8_t mode, enabled, hover;
    int clicksAtPress, clicksAt250, clicksAt251;
    std::uint8_t frameWhilePressed, frameAfter;
  };
  for (const Case& c : {Case{1, 1, 0, 0, 0, 1, 1, 0}, Case{2, 1, 0, 0, 0, 1, 1, 1}, Case{2, 1, 1, 0, 0, 1, 1, 0},
                        Case{0, 1, 0, 1, 1, 1, 0, 0}, Case{1, 0, 0, 0, 0, 0, 0, 0}}) {
    TOrb_GameBtn button(nullptr, "", PixelRect{0, 0, 20, 20}, true);
    button.Mode = c.mode;
    button.Enabled = c.enabled;
    button.Hover = c.hover;
    button.Id = 7;
    int clicks = 0;
    // A wrong id adds 100, so the one counter checks both how often the button clicked and which
    // id it passed.
    button.OnClick = [&clicks](std::int32_t id) { clicks += id == 7 ? 1 : 100; };
    const std::uint32_t pressed = FrameClock;
    button.MouseDown();
    EXPECT_EQ(clicks, c.clicksAtPress) << int(c.mode);
    FrameClock = pressed + 250;
    button.Draw(nullptr);
    EXPECT_EQ(clicks, c.clicksAt250) << int(c.mode);
    EXPECT_EQ(button.Frame, c.frameWhilePressed) << int(c.mode);
    FrameClock = pressed + 251;
    button.Draw(nullptr);
    EXPECT_EQ(clicks, c.clicksAt251) << int(c.mode);
    // One more draw after the click shows the settled frame and proves that the click is not
    // repeated.
    button.Draw(nullptr);
    EXPECT_EQ(button.Frame, c.frameAfter) << int(c.mode) << " hover " << int(c.hover);
    EXPECT_EQ(clicks, c.clicksAt251) << int(c.mode);
    FrameClock = pressed;
  }
}

}  // namespace
}  // namespace xv::test
