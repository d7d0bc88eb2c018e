/*
 * Runs a timed swatting game split over three calls: Tick picks new headings, KeyDown strikes and
 * kills, and Draw moves the flies, draws the scene and judges win or loss. They share the Flies
 * array and Remaining, which tells a win from a running game. PoseTime, the start of the last
 * strike, times the strike picture, the hit mark and the pause between strikes alike. When a game
 * is won or runs out of time, Draw sets MiniGameResult before it calls End.
 */
#include "features/minigames/flap_fly.h"

#include <string>

#include "core/gbk_text.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kFlySheets = "Pic\\OdsGame4.mrg";
constexpr std::string_view kFlyBackgrounds = "Pic\\OdsGB3.mrg";
constexpr std::uint32_t kFlyChangeMs = 1200, kFlyRestCellMs = 50, kFlyBeatMs = 100, kFlyRearmMs = 500;
constexpr std::uint32_t kFlyStrikeShownMs = 200, kFlyFirstHitCellMs = 100;
constexpr std::int32_t kFlyLow = 10, kFlyRight = 600, kFlyBottom = 150, kFlyEdgeStep = 8, kFlyFallOut = 700;
constexpr std::uint16_t kFlyEscape = 27, kFlyLeft = 37, kFlyUp = 38, kFlyRightKey = 39;

// The sheet's cells: resting and wing beat, for headings 5..8 (facing left) and 1..4.
PixelRect FlyCell(bool facingLeft, bool beat) {
  if (facingLeft) return beat ? PixelRect{45, 0, 90, 45} : PixelRect{0, 0, 44, 45};
  return beat ? PixelRect{135, 0, 180, 45} : PixelRect{91, 0, 134, 45};
}

void DrawWhole(const Tqe_Mem8bit& sheet, std::int32_t x, std::int32_t y) {
  DrawAreaSprite(sheet, PixelRect{0, 0, sheet.Width(), sheet.Height()}, x, y);
}

// Drawn anew for each call, so a diagonal gets two unrelated amounts and the path wobbles.
std::int32_t FlyStep() { return static_cast<std::int32_t>(MiniGameRandom(8)); }

}  // namespace

void Trx_Fly::FlyAndDraw(const Tqe_Mem8bit& sheet, bool flying) {
  if (flying) {
    switch (Heading) {
      case 1: Y += FlyStep(); break;
      case 2: X += FlyStep(); Y += FlyStep(); break;
      case 3: X += FlyStep(); break;
      case 4: X += FlyStep(); Y -= FlyStep(); break;
      case 5: Y -= FlyStep(); break;
      case 6: X -= FlyStep(); Y -= FlyStep(); break;
      case 7: X -= FlyStep(); break;
      case 8: X -= FlyStep(); Y += FlyStep(); break;
      default: break;
    }
  }
  // Moves the heading on by three of the eight, wrapping round: 3 (right) becomes 5 % 8 + 1 = 6
  // (up-left).
  const auto turn = [this] { Heading = (Heading + 2) % 8 + 1; };
  // The push back may take several frames: a fly starting at X = -11 passes -3 and 5 to reach 13,
  // its own steps aside, and turns each time.
  if (X <= kFlyLow) { X += kFlyEdgeStep; turn(); }
  if (Y <= kFlyLow) { Y += kFlyEdgeStep; turn(); }
  if (X >= kFlyRight) { X -= kFlyEdgeStep; turn(); }
  if (Y >= kFlyBottom) { Y -= kFlyEdgeStep; turn(); }
  const bool facingLeft = Heading >= 5;
  const std::int32_t x = X + kGameAreaLeft, y = Y + kGameAreaTop;
  if (Resting) return DrawAreaSprite(sheet, FlyCell(facingLeft, false), x, y);
  // One wing cycle: the resting cell up to 50 ms, the beat cell until 100 ms, then FlapTime is set
  // for the next.
  const std::uint32_t since = FrameClock - FlapTime;
  if (since <= kFlyRestCellMs)
    DrawAreaSprite(sheet, FlyCell(facingLeft, false), x, y);
  else if (since < kFlyBeatMs)
    DrawAreaSprite(sheet, FlyCell(facingLeft, true), x, y);
  else
    FlapTime = FrameClock;
}

// Past 700 the fly simply goes undrawn. It left Remaining when it was struck, so a win does not
// wait for the fall.
void Trx_Fly::DrawFalling(const Tqe_Mem8bit& sheet) {
  Y += 3;
  if (Y < kFlyFallOut) DrawAreaSprite(sheet, FlyCell(Heading < 5, false), X + kGameAreaLeft, Y + kGameAreaTop);
}

Trx_FlapFly::Trx_FlapFly() {
  LoadGameJpeg(kFlyBackgrounds, "FlyBG", 800, 600, Background, DecodeBuffer);
  const std::pair<Tqe_Mem8bit*, std::string_view> sheets[] = {{&ManStand, "FlyMan"}, {&ManLeft, "FlyManL"},
                                                               {&ManUp, "FlyManU"},   {&ManRight, "FlyManR"},
                                                               {&HitPic, "FlyHit"},   {&Panel, "FlyShow"},
                                                               {&FlySheet, "FlyLR"}};
  for (const auto& [sheet, name] : sheets) LoadGameSprite(kFlySheets, name, *sheet);
  Start();
}

void Trx_FlapFly::Start() {
  // PoseTime starts now too, so KeyDown takes no key for the first half second.
  StartTime = PoseTime = FrameClock;
  Pose = 0;
  KeyReady = true;
  for (Trx_Fly& f : Flies) {
    f = Trx_Fly{};
    f.X = static_cast<std::int32_t>(MiniGameRandom(600)) - 11;
    f.Y = static_cast<std::int32_t>(MiniGameRandom(150)) - 11;
    f.Heading = 1 + static_cast<std::int32_t>(MiniGameRandom(8));
    f.ChangeTime = FrameClock;
  }
  Remaining = Total;
}

std::int32_t Trx_FlapFly::SecondsSince(std::uint32_t since) const {
  return static_cast<std::int32_t>((FrameClock - since) / 1000);
}

void Trx_FlapFly::End() {
  if (Ended) return;
  Ended = true;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void Trx_FlapFly::Tick() {
  for (Trx_Fly& f : Flies) {
    if (FrameClock - f.ChangeTime <= kFlyChangeMs) continue;
    switch (MiniGameRandom(4)) {
      // The heading wraps both ways, 8 to 1 here and 1 to 8 below; any outcome but 3 sets a
      // resting fly moving again.
      case 1: f.Heading = f.Heading % 8 + 1; f.Resting = false; break;
      case 2: f.Heading = f.Heading == 1 ? 8 : f.Heading - 1; f.Resting = false; break;
      case 3: f.Resting = true; break;
      default: f.Resting = false; break;
    }
    f.ChangeTime = FrameClock;
  }
}

void Trx_FlapFly::KeyDown(std::uint16_t& key, platform::ShiftState) {
  // One gate for all keys, Escape included: flies left, time left, more than 500 ms since the last
  // strike, and its key released. Refusing strikes after 50 seconds also keeps a win from arriving
  // while the failure text shows.
  if (Remaining <= 0 || SecondsSince(StartTime) >= kPlaySeconds || FrameClock - PoseTime <= kFlyRearmMs || !KeyReady)
    return;
  if (key == kFlyEscape) return End();
  const PixelRect* area = nullptr;
  std::int32_t pose = 0;
  if (key == kFlyLeft) { pose = 1; area = &LeftRect; }
  if (key == kFlyUp) { pose = 2; area = &UpRect; }
  if (key == kFlyRightKey) { pose = 3; area = &RightRect; }
  if (area == nullptr) return;
  Pose = pose;
  KeyReady = false;
  PoseTime = FrameClock;
  for (Trx_Fly& f : Flies) {
    // Tests the point X, Y, not the whole picture: under LeftRect a fly at (80, 50) dies, while
    // one at (70, 50) lives although its picture reaches into the area.
    if (f.Dead || !Trx_Fly::HitBy(*area, f.X, f.Y)) continue;
    HitPose = pose;
    f.Dead = true;
    if (--Remaining == 0) WinTime = FrameClock;
  }
}

void Trx_FlapFly::KeyUp(std::uint16_t& key, platform::ShiftState) {
  // Only the key of the current strike rearms, so the repeats of a held key do nothing. Pose
  // therefore has to stay set after the strike picture ends.
  if ((key == kFlyLeft && Pose == 1) || (key == kFlyUp && Pose == 2) || (key == kFlyRightKey && Pose == 3)) KeyReady = true;
}

void Trx_FlapFly::Draw() {
  if (Ended) return;
  if (ScreenPicturesExist()) DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, kGameAreaLeft, kGameAreaTop);
  const bool striking = Pose != 0 && FrameClock - PoseTime <= kFlyStrikeShownMs;
  DrawWhole(!striking ? ManStand : Pose == 1 ? ManLeft : Pose == 2 ? ManUp : ManRight, 179, 29);
  if (HitPose >= 1 && HitPose <= 3) {
    static constexpr std::int32_t kMarks[3][2] = {{164, 59}, {339, 19}, {564, 64}};
    const auto& at = kMarks[HitPose - 1];
    const std::uint32_t since = FrameClock - PoseTime;
    if (since <= kFlyFirstHitCellMs)
      DrawAreaSprite(HitPic, PixelRect{0, 0, 37, 36}, at[0], at[1]);
    else if (since < kFlyStrikeShownMs)
      DrawAreaSprite(HitPic, PixelRect{38, 0, 76, 36}, at[0], at[1]);
    else
      HitPose = 0;
  }
  for (Trx_Fly& f : Flies) {
    if (f.Dead)
      f.DrawFalling(FlySheet);
    else
      f.FlyAndDraw(FlySheet, !f.Resting);
  }
  // Drawn after the flies, so falling ones pass behind it.
  DrawWhole(Panel, 74, 379);
  DrawGameText(true, 149, 404, 1, 0xFFE0, 640, 16, "* " + std::to_string(Total - Remaining));
  DrawGameText(false, 494, 434, 1, 0xFFE0, 220, 16, "游戏说明：用←键、↑键、→键将头上乱飞的苍蝇全部刺死。。"_gbk);
  if (Remaining > 0) {
    // Whole seconds: the failure text shows while left runs from 0 to -4, and End comes at 55
    // seconds, when left is -5.
    const std::int32_t left = kPlaySeconds - SecondsSince(StartTime);
    if (left > 0) {
      DrawGameText(true, 79, 444, 1, 0xFFE0, 640, 16, std::string("剩余时间 : "_gbk) + std::to_string(left));
    } else if (left >= -4) {
      DrawGameText(true, 79, 444, 1, 0xF800, 640, 16, "时间到，苍蝇功修练失败!"_gbk);
      MiniGameResult = 0;
    } else {
      End();
    }
    return;
  }
  DrawGameText(true, 79, 444, 1, 0xFFFF, 640, 16, "苍蝇功修练成功!!"_gbk);
  MiniGameResult = 1;
  if (SecondsSince(WinTime) > 5) End();
}

}  // namespace xv
