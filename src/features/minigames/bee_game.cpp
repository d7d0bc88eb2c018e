/*
 * Runs a timed catch-and-carry game on three step clocks and the mouse. Tick moves the bees,
 * blinks the target hive, adds a bee each second and counts down; a press and its release become a
 * catch, a miss or a point. The Cursor slot is both the shape shown and the player's state, so
 * SelectCursor changes the two together. Draw only reads what the others left, and at zero Tick
 * stores the score before it ends the game.
 */
#include "features/minigames/bee_game.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "ui/qe_cursor.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kBeeBlinkMs = 180, kBeeMoveMs = 100, kBeeSecondMs = 1000;
constexpr std::int32_t kBeeStepX = 8, kBeeStepY = 5, kBeeNear = 15, kBeeReach = 13, kBeeHiveReach = 30;
constexpr std::int32_t kBeeLeftOut = 70, kBeeRightOut = 680, kBeeLowOut = 440, kBeeHighTurn = 200;

// Targets reach from 200 down to 459, past the exit line at 440, so a bee sent far down flies out
// and frees its slot.
void RandomBeePoint(std::int32_t& x, std::int32_t& y) {
  x = 80 + static_cast<std::int32_t>(MiniGameRandom(600));
  y = 200 + static_cast<std::int32_t>(MiniGameRandom(260));
}

// Never stands still: from 100 to 100 by 8 gives 92, then 100 again, so a bee hovers around a
// coordinate it has reached while the other one catches up.
std::int32_t Toward(std::int32_t from, std::int32_t to, std::int32_t step) { return to > from ? from + step : from - step; }

}  // namespace

CBee::CBee() {
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg("pic\\zd_jpg.mrg", "bee", 640, 480, Background, buffer);
  LoadGameSprite("pic\\zd_bmp.mrg", "bee", Sheet);
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->LoadCursorFile(kCursorReady, "cursor\\Cur82_01.ani");
    cursor->LoadCursorFile(kCursorMissed, "cursor\\Cur82_02.ani");
    cursor->LoadCursorFile(kCursorCarrying, "cursor\\Cur82_03.ani");
  }
  SelectCursor(kCursorReady);
  TargetHive = static_cast<std::int32_t>(MiniGameRandom(3));
}

void CBee::Destroy() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(0);
}

void CBee::SelectCursor(std::int32_t slot) {
  Cursor = slot;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(slot);
}

// Fills the first free slot; with all slots flying nothing is added. A start at 680 is still
// inside the right limit, since Retarget frees a bee only beyond it.
void CBee::AddBee() {
  for (TBeeSlot& bee : Bees) {
    if (bee.State != TBeeSlot::kFree) continue;
    bee.State = TBeeSlot::kFlying;
    const bool fromLeft = MiniGameRandom(2) == 1;
    bee.Dir = fromLeft ? 1 : -1;
    bee.X = fromLeft ? 110 : 680;
    std::int32_t unusedX = 0;
    RandomBeePoint(unusedX, bee.Y);
    RandomBeePoint(bee.TargetX, bee.TargetY);
    return;
  }
}

// The near zone of 15 is wider than either step (8 and 5), so a bee cannot jump over its target. A
// bee above 200 gets a new target, which lies at 200 or lower and turns it back down.
void CBee::Retarget(TBeeSlot& bee) {
  if (std::abs(bee.X - bee.TargetX) < kBeeNear && std::abs(bee.Y - bee.TargetY) < kBeeNear)
    RandomBeePoint(bee.TargetX, bee.TargetY);
  if (bee.X < kBeeLeftOut || bee.X > kBeeRightOut || bee.Y > kBeeLowOut) bee.State = TBeeSlot::kFree;
  if (bee.Y < kBeeHighTurn) RandomBeePoint(bee.TargetX, bee.TargetY);
}

void CBee::MoveBees() {
  for (TBeeSlot& bee : Bees) {
    if (bee.State != TBeeSlot::kFlying) continue;
    Retarget(bee);
    bee.Dir = bee.TargetX > bee.X ? 1 : -1;
    bee.X = Toward(bee.X, bee.TargetX, kBeeStepX);
    bee.Y = Toward(bee.Y, bee.TargetY, kBeeStepY);
    // Tested again after the step, so that a bee that has just left is freed before it can be
    // drawn or caught.
    Retarget(bee);
  }
}

bool CBee::CatchBee(std::int32_t x, std::int32_t y) {
  for (TBeeSlot& bee : Bees) {
    // Under 13 on both axes matches the 25 by 25 sprite that Draw puts at X - 12: offsets -12 to
    // 12.
    if (bee.State != TBeeSlot::kFlying || std::abs(bee.X - x) >= kBeeReach || std::abs(bee.Y - y) >= kBeeReach) continue;
    bee.State = TBeeSlot::kFree;
    return true;
  }
  return false;
}

void CBee::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft || Cursor != kCursorReady) return;
  SelectCursor(CatchBee(x, y) ? kCursorCarrying : kCursorMissed);
}

void CBee::MouseUp(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  if (Cursor == kCursorCarrying) {
    const auto& hive = kHives[static_cast<std::size_t>(TargetHive)];
    if (std::abs(x - hive[0]) < kBeeHiveReach && std::abs(y - hive[1]) < kBeeHiveReach) {
      ++Score;
      SelectCursor(kCursorReady);
      TargetHive = static_cast<std::int32_t>(MiniGameRandom(3));
      return;
    }
    SelectCursor(kCursorReady);  // the bee is lost
    return;
  }
  if (Cursor == kCursorMissed) SelectCursor(kCursorReady);
}

void CBee::Tick() {
  if (Ended) return;
  ClockGameSteps& steps = ClockSteps();
  // Bees step on the blink clock as well as on the move clock.
  if (ClockStepDue(steps.beeBlink, kBeeBlinkMs)) {
    HiveFrame = 1 - HiveFrame;
    MoveBees();
  }
  if (ClockStepDue(steps.beeMove, kBeeMoveMs)) MoveBees();
  if (ClockStepDue(steps.beeSecond, kBeeSecondMs)) {
    AddBee();
    if (--SecondsLeft == 0) {
      MiniGameResult = Score;
      Ended = true;
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    }
  }
}

void CBee::Draw() {
  if (Ended || !ScreenPicturesExist()) return;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 80, 0);
  for (std::size_t i = 0; i < kHives.size(); ++i) {
    const std::int32_t x = kHives[i][0] - 40, y = kHives[i][1] - 50;
    if (static_cast<std::int32_t>(i) == TargetHive)
      DrawSheetPart(Sheet, PixelRect{80 * HiveFrame, 100, 80 * HiveFrame + 80, 200}, x, y);
    else
      DrawSheetPart(Sheet, PixelRect{0, 0, 80, 100}, x, y);
  }
  for (const TBeeSlot& bee : Bees)
    if (bee.State == TBeeSlot::kFlying)
      DrawSheetPart(Sheet, bee.Dir < 0 ? PixelRect{280, 0, 305, 25} : PixelRect{280, 25, 305, 50}, bee.X - 12, bee.Y - 12);
  DrawSheetPart(Sheet, PixelRect{280, 120, 320, 160}, 80, 0);
  DrawGameText(true, 120, 0, 1, 0xFFE0, 640, 24, std::to_string(Score));
  DrawGameText(true, 400, 0, 1, 0xF800, 640, 24, std::to_string(SecondsLeft));
}

}  // namespace xv
