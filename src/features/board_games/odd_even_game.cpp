/*
 * Lets the player bet on a parity, shakes two dice through timed frames and shows whether the bet
 * won. MouseDown records requests and the bet; Draw acts on them in order: buttons, shake,
 * verdict, leave. A shake needs both a throw request and a bet, and a full one ends with
 * ShakeFrame back at 0 and ShakeTicks at 13, the pair the verdict waits for. The leave frees the
 * game, so Draw returns straight after it.
 */
#include "features/board_games/odd_even_game.h"

#include <string>

#include "core/gbk_text.h"
#include "features/board_games/table_game_drawing.h"
#include "features/board_games/game_room_table.h"
#include "features/minigames/game_area.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kGambleBackArchive = "pic\\GambleB2.mrg";
constexpr std::string_view kGambleArchive = "pic\\Gamble2.mrg";
constexpr std::string_view kGambleButtonArchive = "pic\\Gamble1.mrg";
// Draw places the pictures at these corners and MouseDown tests the same boxes, so both move
// together.
constexpr PixelRect kThrowRect{200, 420, 338, 463};
constexpr PixelRect kLeaveRect{480, 420, 618, 463};
constexpr PixelRect kOddRect{150, 80, 220, 125};
constexpr PixelRect kEvenRect{150, 150, 220, 195};
constexpr std::int32_t kShakeSteps = 13;
constexpr std::uint32_t kShakeStepMs = 200, kVerdictMs = 3000;
constexpr std::uint16_t kOddEvenTextColour = 0xFFE0;

// In simplified mode the entry gets an s at its end: Throw1 becomes Throw1s.
std::string Simplified(std::string_view name) {
  std::string entry(name);
  if (IsSimplifiedMode(false)) entry += 's';
  return entry;
}

}  // namespace

Tmir_OddEvenGame::Tmir_OddEvenGame() {
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg(kGambleBackArchive, "BG2", 800, 600, Background, buffer);
  for (int i = 0; i < 6; ++i) LoadGameSprite(kGambleArchive, std::to_string(i + 1), DiceFaces[static_cast<std::size_t>(i)]);
  for (int i = 0; i < kShakeSteps; ++i)
    LoadGameSprite(kGambleArchive, std::to_string(100 + i), ShakeFrames[static_cast<std::size_t>(i)]);
  LoadGameSprite(kGambleArchive, Simplified("Throw1"), ThrowUpPic);
  LoadGameSprite(kGambleArchive, Simplified("Throw2"), ThrowDownPic);
  LoadGameSprite(kGambleButtonArchive, Simplified("Leavea"), LeaveUpPic);
  LoadGameSprite(kGambleButtonArchive, Simplified("Leaveb"), LeaveDownPic);
  OddPicNo = GameMenuPicture(Simplified("gbl001"));
  OddOnPicNo = GameMenuPicture(Simplified("gbl002"));
  EvenPicNo = GameMenuPicture(Simplified("gbl003"));
  EvenOnPicNo = GameMenuPicture(Simplified("gbl004"));
}

void Tmir_OddEvenGame::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  // Runs for any button. It clears a shown verdict, so a bet switched afterwards is not judged
  // against the dice already on the table.
  ShakeTicks = 0;
  if (button != platform::MouseButton::mbLeft) return;
  if (RectHolds(kThrowRect, x, y)) ThrowPressed = ThrowRequested = 1;
  if (RectHolds(kLeaveRect, x, y)) LeavePressed = LeaveRequested = 1;
  if (RectHolds(kOddRect, x, y)) {
    OddSelected = 1;
    EvenSelected = 0;
    BetEven = 0;
    HasBet = 1;
  }
  if (RectHolds(kEvenRect, x, y)) {
    EvenSelected = 1;
    OddSelected = 0;
    BetEven = 1;
    HasBet = 1;
  }
}

void Tmir_OddEvenGame::Draw() {
  const auto line = [](std::string_view text) { DrawGameText(330, 90, kOddEvenTextColour, text, true); };
  DrawGamePicture(Background, 0, 0);
  DrawGameSprite(ThrowPressed != 0 ? ThrowDownPic : ThrowUpPic, kThrowRect.left, kThrowRect.top);
  DrawGameSprite(LeavePressed != 0 ? LeaveDownPic : LeaveUpPic, kLeaveRect.left, kLeaveRect.top);
  DrawGameMenuPicture(OddSelected != 0 ? OddOnPicNo : OddPicNo, kOddRect.left, kOddRect.top);
  DrawGameMenuPicture(EvenSelected != 0 ? EvenOnPicNo : EvenPicNo, kEvenRect.left, kEvenRect.top);
  // A throw asked for before a bet stays pending, and the shake begins on the first frame after a
  // bet is placed.
  if (ThrowRequested != 0 && HasBet != 0) Shaking = 1;
  if (Shaking != 0) {
    ShakeWatch.Start();
    if (ShakeWatch.Expired(kShakeStepMs)) {
      ++ShakeFrame;
      ++ShakeTicks;
      if (ShakeFrame == kShakeSteps) {
        ShakeFrame = 0;
        ThrowRequested = 0;
        // The values 0 to 5 index the faces named 1 to 6. Each is one short, so the sum is two
        // short and its parity unchanged: 2 and 3 show faces 3 and 4, and 5 is odd just as 7 is.
        Die1 = static_cast<std::int32_t>(MiniGameRandom(6));
        Die2 = static_cast<std::int32_t>(MiniGameRandom(6));
      }
    }
  } else if (ShakeTicks != kShakeSteps) {
    line("请选择单或双"_gbk);
  }
  if (ShakeFrame >= 1 && ShakeFrame < kShakeSteps) {
    DrawGameSprite(ShakeFrames[static_cast<std::size_t>(ShakeFrame)], 300, 0);
  } else if (ShakeTicks == kShakeSteps) {
    Shaking = 0;
    DrawGameSprite(DiceFaces[static_cast<std::size_t>(Die1)], 390, 230);
    DrawGameSprite(DiceFaces[static_cast<std::size_t>(Die2)], 420, 205);
    const bool won = SumIsEven() == (BetEven != 0);
    MiniGameResult = won ? 1 : 0;
    line(won ? "你赢了"_gbk : "你输了"_gbk);
    // The first verdict fixes the leave time; a later throw can change the result but not the
    // moment.
    if (Ended == 0) {
      EndTick = FrameClock;
      Ended = 1;
    }
  }
  // The leave frees the game: nothing of it is touched after.
  if (Ended != 0 && FrameClock - EndTick > kVerdictMs) return LeaveGameTable();
  if (LeaveRequested != 0) return LeaveGameTable();
}

}  // namespace xv
