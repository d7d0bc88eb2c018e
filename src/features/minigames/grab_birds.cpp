/*
 * Runs the bird-catching game as two halves that share one state. TickAt moves the birds and uses
 * up the press and release points left by MouseDown and MouseUp; Draw paints the scene and also
 * runs the clock, taking Countdown down from 63 and settling the result. The game closes only if
 * both are called: Draw clears ResultPending and stamps EndTime, and TickAt waits for that. While
 * Countdown is above 60 no bird moves.
 */
#include "features/minigames/grab_birds.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kFlapMs = 50;
constexpr std::uint32_t kBlinkMs = 350;
constexpr std::int32_t kBirdWidth = 60, kBirdHeight = 58;
constexpr std::int32_t kCageWidth = 110, kCageHeight = 116;
constexpr std::int32_t kBirdEventGame = 64;
constexpr std::int32_t kEventWinCount = 15;
constexpr std::int32_t kCursorOpen = 16, kCursorPressed = 17, kCursorHolding = 18;

void ShowCursor(std::int32_t slot) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(slot);
}

// speed becomes BirdSpeed, and callEvery spaces the sound in Draw by counted seconds. Level 5 goes
// back to speed 10 but sounds every 4 seconds.
struct LevelRow {
  std::int32_t speed;
  std::uint16_t callEvery;
};
constexpr std::array<LevelRow, 5> kLevels{{{8, 7}, {9, 6}, {10, 5}, {11, 4}, {10, 4}}};

}  // namespace

std::int32_t BirdLevelOf(std::int32_t gameNumber, std::int32_t birds) { return gameNumber == 5 ? birds / 9 : 5; }

const std::array<std::pair<std::int32_t, std::int32_t>, 4>& TBird::Cages() {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kCages{{{35, 35}, {490, 35}, {35, 345}, {490, 345}}};
  return kCages;
}

TBird::TBird(std::int32_t birds, std::int32_t level, std::int32_t gameNumber) : gameNumber_(gameNumber) {
  const std::int32_t n = std::max(birds, 1);
  Birds.assign(static_cast<std::size_t>(n), TBirdRec{});
  LoadGameJpeg(kOdsBackgroundArchive, "GrabBird", 640, 480, Background, DecodeBuffer);
  Board.X = 364;
  Board.Y = 24;
  LoadGameSprite(kOdsGameArchive, "Bird01", BirdSheet);
  LoadGameSprite(kOdsGameArchive, "Bird02", CageSheet);
  const LevelRow& row = kLevels[static_cast<std::size_t>(std::clamp(level, 1, 5) - 1)];
  BirdSpeed = row.speed;
  CallEvery = row.callEvery;
  Visible = n / 3;
  for (std::int32_t f = 0; f < n; ++f) {
    TBirdRec& b = Birds[static_cast<std::size_t>(f)];
    // With 9 birds Visible is 3: birds 0 to 3 start above the picture, 4 to 6 beyond its right
    // edge, 7 and 8 beyond its left.
    if (f <= Visible) {
      b.X = static_cast<std::int32_t>(MiniGameRandom(640));
      b.Y = static_cast<std::int32_t>(MiniGameRandom(50)) - 150;
    } else if (f <= 2 * Visible) {
      b.X = 641 + static_cast<std::int32_t>(MiniGameRandom(159));
      b.Y = static_cast<std::int32_t>(MiniGameRandom(480));
    } else {
      b.X = static_cast<std::int32_t>(MiniGameRandom(100)) - 200;
      b.Y = static_cast<std::int32_t>(MiniGameRandom(480));
    }
    NewFlight(b);
  }
  Cage = static_cast<std::uint16_t>(1 + MiniGameRandom(4));
  Remaining = n;
  MiniGameResult = n;
  FlapTime = SecondTime = CageTime = EndTime = FrameClock;
}

// Base point, target and start time are set together because TickAt computes a position from the
// base and the time gone by, not from the last position. Targets may lie outside the picture: x
// runs from -200 to 799, y from -150 to 549.
void TBird::NewFlight(TBirdRec& b) {
  b.TargetX = static_cast<std::int32_t>(MiniGameRandom(1000)) - 200;
  b.TargetY = static_cast<std::int32_t>(MiniGameRandom(700)) - 150;
  b.DX = b.TargetX - b.X;
  b.DY = b.TargetY - b.Y;
  b.BaseX = b.X;
  b.BaseY = b.Y;
  b.MoveTime = FrameClock;
  b.Facing = b.DX > 0 ? 1 : (b.DX < 0 ? 2 : 3);
}

// The box to hit changes with FlapFrame, two frames to a box, so it follows the frame Draw last
// chose. Grabbing keeps the same press from taking a second bird in this step.
bool TBird::TryGrab(std::int32_t bx, std::int32_t by) {
  PixelRect box;
  if (FlapFrame <= 2) box = {bx + 14, by + 2, bx + 43, by + 54};
  else if (FlapFrame <= 4) box = {bx + 14, by + 17, bx + 44, by + 62};
  else if (FlapFrame <= 6) box = {bx + 14, by + 23, bx + 42, by + 61};
  else box = {bx + 15, by + 19, bx + 43, by + 50};
  if (!PointInRect(DownX, DownY, box.left, box.top, box.right, box.bottom)) return false;
  Grabbing = true;
  ShowCursor(kCursorHolding);
  PlaySoundOnce("sg07", 1);
  return true;
}

bool TBird::TryCage() {
  const auto& cage = Cages()[static_cast<std::size_t>(std::clamp<std::uint16_t>(Cage, 1, 4) - 1)];
  if (!PointInRect(UpX, UpY, cage.first, cage.second, cage.first + kCageWidth, cage.second + kCageHeight)) return false;
  --Remaining;
  // Another cage, each of the three as likely as redrawing the same one would make it.
  const auto draw = static_cast<std::uint16_t>(1 + MiniGameRandom(3));
  // With Cage 2 the draws 1, 2 and 3 become 1, 3 and 4, so the same cage never comes twice
  // running.
  Cage = draw >= Cage ? static_cast<std::uint16_t>(draw + 1) : draw;
  PlaySoundOnce("sg02", 1);
  return true;
}

void TBird::Tick() { TickAt(AreaMouseX(), AreaMouseY()); }

void TBird::TickAt(std::int32_t mx, std::int32_t my) {
  const std::uint32_t now = FrameClock;
  // ResultPending stays true until Draw has settled the outcome, so the game cannot close before
  // the end text has had its time.
  if ((Remaining == 0 || Countdown <= 0) && !ResultPending && now - EndTime > kMoverEndShownMs) {
    // MiniGameResult is the number of birds after a win and 0 after a loss, so the flag is false
    // only for a win with 15 birds.
    if (gameNumber_ == kBirdEventGame) SendEventGameResultWhenEvent(MiniGameResult != kEventWinCount);
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return;
  }
  if (Remaining <= 0 || Countdown < 0 || Countdown > 60) return;
  const auto n = static_cast<std::int32_t>(Birds.size());
  const std::int32_t caught = n - Remaining;
  // Birds join in thirds. Of 45, 15 fly at first; with 14 caught the limit becomes 30, and with 29
  // caught 45, so new ones come before the last flying one is caged.
  if (caught + 1 == Visible && Visible < (n / 3) * 2) Visible *= 2;
  if (caught + 1 == Visible && Visible != n) Visible = n;
  Visible = std::min(Visible, n);
  for (std::int32_t f = 0; f < Visible; ++f) {
    TBirdRec& b = Birds[static_cast<std::size_t>(f)];
    // The point (0, 0) means no click. The press is tested before the release, so both arriving
    // between two steps still act in that order.
    if ((DownX != 0 || DownY != 0) && !b.Caught && !b.Held && !Grabbing) b.Held = TryGrab(b.X, b.Y);
    if ((UpX != 0 || UpY != 0) && b.Held && !b.Caught) {
      if (TryCage()) b.Caught = true;
      else b.Held = false;
    }
    if (b.Caught) continue;
    if (b.Held) {
      // Base and time follow the mouse, so a bird let go outside the cage flies on from there
      // towards its old target.
      b.X = b.BaseX = mx - 23;
      b.Y = b.BaseY = my - 23;
      b.MoveTime = now;
      continue;
    }
    // Speed 8 for 100 ms gives 16 pixels. Both axes move at the same rate, so the flight is
    // diagonal and ends when the first axis reaches its target.
    const std::int32_t s = TruncPixels((now - b.MoveTime) * static_cast<double>(BirdSpeed) * 0.02);
    if (b.DX > 0) b.X = b.BaseX + s;
    if (b.DX < 0) b.X = b.BaseX - s;
    if (b.DY > 0) b.Y = b.BaseY + s;
    if (b.DY < 0) b.Y = b.BaseY - s;
    const bool arrived = (b.DX > 0 && b.X >= b.TargetX) || (b.DX < 0 && b.X <= b.TargetX) ||
                         (b.DY > 0 && b.Y >= b.TargetY) || (b.DY < 0 && b.Y <= b.TargetY);
    if (!arrived) continue;
    if (b.X > 640 || b.X < -60 || b.Y < -60 || b.Y > 530) {
      b.X = static_cast<std::int32_t>(MiniGameRandom(640));
      b.Y = static_cast<std::int32_t>(MiniGameRandom(50)) - 150;
    }
    NewFlight(b);
  }
  // A click lives for one step; kept longer, a single press could seize a bird that flies into the
  // point later.
  DownX = DownY = UpX = UpY = 0;
  Grabbing = false;
}

void TBird::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  DownX = GameAreaX(x);
  DownY = GameAreaY(y);
  ShowCursor(kCursorPressed);
}

void TBird::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  UpX = GameAreaX(x);
  UpY = GameAreaY(y);
  ShowCursor(kCursorOpen);
}

void TBird::DrawCages() {
  const std::uint32_t now = FrameClock;
  if (now - CageTime > kBlinkMs) {
    CageFrame = CageFrame == 1 ? 2 : 1;
    CageTime = now;
  }
  for (std::int32_t c = 1; c <= 4; ++c) {
    // The sheet has a row for each cage and two columns; just the chosen cage switches to the
    // second.
    const std::int32_t left = c == Cage && CageFrame == 2 ? kCageWidth : 0;
    const auto& at = Cages()[static_cast<std::size_t>(c - 1)];
    DrawAreaSprite(CageSheet, PixelRect{left, kCageHeight * (c - 1), left + kCageWidth, kCageHeight * c}, at.first + 74,
                   at.second + 4);
  }
}

void TBird::Draw() {
  using namespace xv::literals;
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  if (Countdown <= 60) Board.Draw(Countdown, ScreenPic());
  DrawCages();
  if (Countdown > 60) {
    DrawAreaText(true, 299, 204, 0x07FF, 0, 300,
                 std::string("目标 "_gbk) + std::to_string(Remaining) + std::string(" 只，预备..."_gbk));
    if (now - SecondTime > kMoverSecondMs) {
      --Countdown;
      SecondTime = now;
    }
    return;
  }
  if (Countdown < 0 && Remaining > 0) DrawAreaText(true, 365, 378, 0xFFE0, 0, 300, "Loser!");
  // The count's traditional measure word is drawn by its GB2312 form, as every drawn text.
  DrawAreaText(true, 350, 418, 0xFFE0, 0, 300, std::string("剩 "_gbk) + std::to_string(Remaining) + std::string(" 只"_gbk));
  if (Countdown > 0 && Remaining == 0) DrawAreaText(true, 358, 378, 0xFFE0, 0xF800, 300, "Winner!");
  // ResultPending lets an ending run once. A win leaves MiniGameResult at the bird count; EndTime
  // starts the wait in TickAt.
  if (Countdown <= 0 && Remaining > 0 && ResultPending) {
    ResultPending = false;
    PlaySoundOnce("sg01", 1);
    MiniGameResult = 0;
    EndTime = now;
  } else if (Countdown >= 0 && Remaining == 0 && ResultPending) {
    ResultPending = false;
    PlaySoundOnce("sg17", 1);
    EndTime = now;
  }
  if (Remaining == 0 || Countdown < 0) return;
  if (now - FlapTime > kFlapMs) {
    FlapFrame = FlapFrame >= 8 ? 1 : static_cast<std::uint8_t>(FlapFrame + 1);
    FlapTime = now;
  }
  const std::int32_t left = kBirdWidth * (FlapFrame - 1);
  for (std::int32_t f = 0; f < Visible && f < static_cast<std::int32_t>(Birds.size()); ++f) {
    const TBirdRec& b = Birds[static_cast<std::size_t>(f)];
    if (b.Caught || b.Held) continue;
    const std::int32_t top = b.Facing == 1 ? 116 : (b.Facing == 2 ? 58 : 0);
    DrawAreaSprite(BirdSheet, PixelRect{left, top, left + kBirdWidth, top + kBirdHeight}, b.X + 74, b.Y + 4);
  }
  if (now - SecondTime > kMoverSecondMs) {
    --Countdown;
    SecondTime = now;
    // With CallEvery 7 it sounds at 56, 49 and so on down to 7.
    if (Countdown > 2 && Countdown % CallEvery == 0) PlaySoundOnce("sg12", 1);
  }
  if (Countdown == 60) PlaySoundOnce("sg12", 1);
  DrawBackgroundBorder(Background);
}

}  // namespace xv
