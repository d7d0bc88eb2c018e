/*
 * Runs a catching game: Tick does the work on four separate timers kept in ClockSteps, for
 * falling, releasing, walking and the catch effect, and Draw only shows the state. A click merely
 * sets a target for the figure to walk to. A fruit's slot goes from free to falling and back to
 * free when the fruit is caught or lands, so slots are reused. Released, not Score, decides when
 * the game ends.
 */
#include "features/minigames/fruit_game.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/gbk_text.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kFruitFallMs = 90, kFruitReleaseMs = 1400, kFruitWalkMs = 120, kFruitEffectMs = 100;
constexpr std::int32_t kFruitLeft = 140, kFruitRight = 660, kFruitGround = 460, kFruitFallStep = 10;
constexpr std::int32_t kFruitCatchReach = 20, kFruitStopWithin = 10, kFruitWalkStep = 15, kFruitBadCost = 5;
constexpr std::int32_t kFruitCell = 40;

}  // namespace

void TFruitFigure::SetMode(std::int32_t mode) {
  if (Mode == kStanding && mode == kWalking) WalkFrame = 0;
  if (Mode == kWalking && mode == kStanding) {
    WalkFrame = 0;
    Dir = 0;
  }
  Mode = mode;
}

void TFruitFigure::Step() {
  Dir = TargetX > X ? 1 : -1;
  // From 400 to 425 the figure goes to 415, then 430, and stands 5 past the target. A step of 20
  // or more could swing to and fro without ever stopping.
  SetMode(std::abs(TargetX - X) < kFruitStopWithin ? kStanding : kWalking);
  if (Mode == kStanding) {
    WalkFrame = 0;
  } else {
    X += kFruitWalkStep * Dir;
    WalkFrame = WalkFrame >= 3 ? 0 : WalkFrame + 1;
  }
  X = std::clamp(X, kFruitLeft, kFruitRight);
}

PixelRect TFruitFigure::Cell() const {
  if (Mode != kWalking) return {0, 300, 120, 410};
  const std::int32_t left = 120 * WalkFrame;
  return Dir < 0 ? PixelRect{left, 190, left + 120, 300} : PixelRect{left, 80, left + 120, 190};
}

CFruit::CFruit() {
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg("pic\\zd_jpg.mrg", "fruit", 640, 480, Background, buffer);
  LoadGameSprite("pic\\zd_bmp.mrg", "fruit", Sheet);
}

void CFruit::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  // Kept within the figure's own limits: a target of 700 would leave it at 660, 40 short, walking
  // on the spot.
  Figure.TargetX = std::clamp(x, kFruitLeft, kFruitRight);
  Figure.TargetY = y;
}

void CFruit::AddFruit() {
  const auto free = std::find_if(FruitSlots.begin(), FruitSlots.end(), [](const TFruitSlot& s) { return s.State == TFruitSlot::kFree; });
  // With no free slot nothing is released or counted, so the end comes later.
  if (free == FruitSlots.end()) return;
  free->X = 130 + static_cast<std::int32_t>(MiniGameRandom(540));
  free->Y = 0;
  free->State = TFruitSlot::kFalling;
  free->Kind = static_cast<std::int32_t>(MiniGameRandom(6));
  if (free->Kind != kBadFruit) ++Released;
}

void CFruit::Fall() {
  for (TFruitSlot& s : FruitSlots) {
    if (s.State != TFruitSlot::kFalling) continue;
    s.Y += kFruitFallStep;
    // A fruit is let go on its 47th step, at 470, and set back to 460 for the drop mark.
    if (s.Y <= kFruitGround) continue;
    s.Y = kFruitGround;
    s.State = TFruitSlot::kFree;
    if (s.Kind != kBadFruit) {
      LastDropX = s.X;
      LastDropY = s.Y;
    }
  }
}

void CFruit::Catch() {
  for (TFruitSlot& s : FruitSlots) {
    // Compares centres, as Draw centres figure and fruit on X, Y: 19 points apart is caught, 20 is
    // not.
    if (s.State != TFruitSlot::kFalling || std::abs(s.X - Figure.X) >= kFruitCatchReach ||
        std::abs(s.Y - Figure.Y) >= kFruitCatchReach)
      continue;
    s.State = TFruitSlot::kFree;
    Figure.EffectTicks = 0;
    if (s.Kind == kBadFruit) {
      Figure.Effect = 1;
      // Never below zero: a bad fruit at score 3 leaves 0.
      Score = std::max(0, Score - kFruitBadCost);
    } else {
      Figure.Effect = 2;
      ++Score;
    }
  }
}

void CFruit::Tick() {
  if (Ended) return;
  ClockGameSteps& steps = ClockSteps();
  if (ClockStepDue(steps.fruitFall, kFruitFallMs)) Fall();
  if (ClockStepDue(steps.fruitRelease, kFruitReleaseMs)) {
    AddFruit();
    // Ends on the release of the last good fruit, not its landing, so fruit still in the air no
    // longer counts. Equality is enough, as AddFruit raises Released by at most one.
    if (Released == kGoodFruitsToEnd) {
      MiniGameResult = Score;
      Ended = true;
      // The end is taken by the host after this call; nothing of the game is touched after it.
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      return;
    }
  }
  if (ClockStepDue(steps.fruitWalk, kFruitWalkMs)) {
    Figure.Step();
    Catch();
  }
  // A catch sets EffectTicks to 0; the third effect step after it clears both fields to -1, which
  // also stops the counting.
  if (ClockStepDue(steps.fruitEffect, kFruitEffectMs) && Figure.EffectTicks != -1 && ++Figure.EffectTicks > 2)
    Figure.EffectTicks = Figure.Effect = -1;
}

void CFruit::Draw() {
  if (Ended || !ScreenPicturesExist()) return;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 80, 0);
  if (Sheet.Pixels() != nullptr) {
    const std::int32_t scale = Figure.Effect == 1 ? 40 : Figure.Effect == 2 ? 128 : 64;
    ScreenPic().DrawScaledClipped(Figure.X - 60, Figure.Y - 55, Sheet, scale, Figure.Cell(), 1);
  }
  for (const TFruitSlot& s : FruitSlots)
    if (s.State == TFruitSlot::kFalling)
      DrawSheetPart(Sheet, PixelRect{kFruitCell * s.Kind, 0, kFruitCell * s.Kind + kFruitCell, kFruitCell}, s.X - 20, s.Y - 20);
  if (LastDropX != 0 && LastDropY != 0) DrawSheetPart(Sheet, PixelRect{0, 40, 40, 80}, LastDropX - 20, LastDropY - 20);
  DrawGameText(true, 80, 0, 1, 0xFFE0, 640, 24,
               std::string("分数="_gbk) + std::to_string(Score) + "/" + std::to_string(Released));
}

}  // namespace xv
