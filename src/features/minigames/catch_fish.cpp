/*
 * Runs the fishing game from Draw, which first lets Update step the gauge, the animations and the
 * fish, then spawns, paints from back to front and checks the clock. A fish passes through two
 * records: one in FarFish while it falls, then a new one in SmallFish or BigFish while it swims.
 * MouseUp settles a catch at once, and the strike and splash that show it play out over later
 * Updates. Records stay in their lists for the whole game; Active decides whether a fish is drawn
 * or can be hit.
 */
#include "features/minigames/catch_fish.h"

#include <string>

#include "core/gbk_text.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kFishPictures = "pic\\CatchPic.mrg";
constexpr std::uint32_t kFishSpawnMs = 2500, kFishEndMs = 3000;
// The two frame limits work differently: a far fish lands when Frame reaches 10, so it shows 0 to
// 9, while a swimming fish shows 0 to 10 and turns when Frame passes 10.
constexpr std::int32_t kFishLanes = 4, kFishFarFrames = 10, kFishSwimFrames = 10;
constexpr std::int32_t kFishCellW = 119, kFishCellH = 65;

void FishCell(const Tqe_Mem8bit& sheet, const PixelRect& part, std::int32_t x, std::int32_t y) { DrawSheetPart(sheet, part, x, y); }

void FishWhole(const Tqe_Mem8bit& sheet, std::int32_t x, std::int32_t y) {
  DrawSheetPart(sheet, PixelRect{0, 0, sheet.Width(), sheet.Height()}, x, y);
}

// A looping or once-through animation of `frames` frames on its interval.
void FishAnimate(FishSprite& s, std::int32_t frames, bool loop) {
  if (!s.Due()) return;
  // With four frames, Frame runs 0, 1, 2, 3 and the next step wraps it to 0. A once-through sprite
  // goes inactive at that wrap.
  if (++s.Frame < frames) return;
  s.Frame = 0;
  if (!loop) s.Active = false;
}

// The fish moves on every call, so its speed is per drawn frame; Interval paces only its animation
// and the turn at the end of each cycle.
void FishSwim(FishSprite& f, std::int32_t across, std::int32_t along) {
  if (f.Due()) {
    ++f.Steps;
    if (++f.Frame > kFishSwimFrames) {
      f.Frame = f.Steps = 0;
      TLF_CatchFishHandle::NewDirection(f);
    }
  }
  if (f.Direction == 0) f.X += across;
  if (f.Direction == 1) f.Y += along;
  if (f.Direction == 2) f.X -= across;
  if (f.Direction == 3) f.Y -= along;
  // Past an edge the fish is set back 20 and turned. A fish that has just landed at Y 320 and
  // heads sideways meets the last of these tests on its first call: it goes to 340 and gets
  // another direction.
  if (f.X >= 700) { f.X -= 20; TLF_CatchFishHandle::NewDirection(f); }
  if (f.X <= 40) { f.X += 20; TLF_CatchFishHandle::NewDirection(f); }
  if (f.Y >= 450) { f.Y -= 20; TLF_CatchFishHandle::NewDirection(f); }
  if (f.Y <= 320) { f.Y += 20; TLF_CatchFishHandle::NewDirection(f); }
}

bool FishInRect(const PixelRect& r, std::int32_t x, std::int32_t y) { return PointInRect(x, y, r.left, r.top, r.right, r.bottom); }

// The fish's body under the point: across the fish when it swims sideways, along it otherwise.
bool FishBodyHit(const FishSprite& f, std::int32_t x, std::int32_t y, std::int32_t sideRight, bool bigFish) {
  // The box is smaller than the 119 by 65 cell. A small fish at (300, 400) swimming right is hit
  // between x 330 and 391 and y 420 and 440. A big fish keeps this sideways box in all four
  // directions.
  if (bigFish || f.Direction == 0 || f.Direction == 2) return FishInRect({f.X + 30, f.Y + 20, f.X + sideRight, f.Y + 40}, x, y);
  return FishInRect({f.X + 40, f.Y + 12, f.X + 70, f.Y + 45}, x, y);
}

}  // namespace

bool FishSprite::Due() {
  if (!WatchExpires(Timer, static_cast<std::uint32_t>(Interval))) return false;
  Timer.Start();  // the next interval counts from this test
  return true;
}

TLF_CatchFishHandle::TLF_CatchFishHandle() {
  LoadGameJpeg("pic\\CatchBG.mrg", "FishBG", 800, 600, Background, DecodeBuffer);
  const std::pair<Tqe_Mem8bit*, std::string_view> sheets[] = {
      {&WaterFallPic, "WaterFall"}, {&CursorPic, "Cursor"},    {&CursorFullPic, "Cursor2"}, {&HandPic, "FishHand"},
      {&StrikePic, "FishKF"},       {&GaugeBack, "TableBG"},   {&GaugeFrame, "Table"},      {&SmallIcon, "FishLeft"},
      {&BigIcon, "FishLeft2"},      {&CatchSplashPic, "FishCol"}, {&MissSplashPic, "EmptyCol"}, {&SnowPic, "snow"},
      {&FarPic, "FishFar"},         {&SmallPic, "FishNear"},   {&BigPic, "NearFish2"},      {&PowerPics[0], "FishRed"},
      {&PowerPics[1], "Yellow"},    {&PowerPics[2], "green"}};
  for (const auto& [sheet, name] : sheets) LoadGameSprite(kFishPictures, name, *sheet);
  WaterFall.Interval = Cursor.Interval = CursorFull.Interval = 200;
  WaterFall.Active = Cursor.Active = Snow.Active = true;
  CatchSplash.Interval = MissSplash.Interval = 100;
  Snow.Interval = 150;
  Hand.X = 100;
  Hand.Y = 300;
  // Taken after the pictures are loaded, so loading does not use up any of the 60 seconds.
  StartTime = ClockGameNow();
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(-1);
}

void TLF_CatchFishHandle::Destroy() {
  // Undoes the ApplyCursor(-1) of the constructor, which made way for the cursor that Draw paints
  // itself.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(0);
}

void TLF_CatchFishHandle::NewDirection(FishSprite& fish) {
  std::int32_t d = fish.Direction;
  // A generator that keeps giving the old direction (a fixed one in scripted runs) must not hang
  // the frame: after enough draws the next direction is taken.
  for (int i = 0; i < 64 && d == fish.Direction; ++i) d = static_cast<std::int32_t>(MiniGameRandom(4));
  // If every draw repeated direction 3, the fish gets (3 + 1) % 4 = 0, so the direction changes in
  // any case.
  fish.Direction = d == fish.Direction ? (d + 1) % 4 : d;
}

void TLF_CatchFishHandle::SpawnFarFish(std::int32_t lane) {
  ++FarCount;
  FishSprite fish;
  fish.X = 234 + 100 * lane;
  fish.Y = 280;
  fish.Active = true;
  fish.Interval = 5 + static_cast<std::int32_t>(MiniGameRandom(100));
  fish.Lane = lane;
  FarFish.push_back(fish);
}

void TLF_CatchFishHandle::TurnFish(const FishSprite& far, bool big) {
  ++(big ? BigCount : SmallCount);
  FishSprite fish;
  // The swimming fish takes over where the falling one ended: Draw lowers a far fish by 4 per step
  // from Y 280, and the tenth step would put it at 320.
  fish.X = 234 + 100 * far.Lane;
  fish.Y = 320;
  fish.Active = true;
  fish.Interval = far.Interval;
  fish.Lane = far.Lane;
  fish.Direction = static_cast<std::int32_t>(MiniGameRandom(4));
  (big ? BigFish : SmallFish).push_back(fish);
}

void TLF_CatchFishHandle::Spawn() {
  // The cap counts falling and small fish; big fish are outside the sum.
  if (!TimeUp && SmallCount + FarCount < kMostSwimming) SpawnFarFish(static_cast<std::int32_t>(MiniGameRandom(kFishLanes)));
}

void TLF_CatchFishHandle::Update() {
  SpawnTimer.Start();
  PowerTimer.Start();
  // The gauge gains one segment per drawn frame, not per unit of time: 19 frames of holding reach
  // the green part, and it then waits at 22 until the release.
  if (MouseHeld && Power < kSegments) ++Power;
  if (Hand.Active && ++Hand.Frame > 5) Hand = FishSprite{.X = 100, .Y = 300};
  // The splash starts only after the strike's seven frames, from the CaughtFlag that MouseUp
  // stored. The next strike needs at least 19 Updates of charging, so it cannot change the flag
  // before this one is read.
  if (Strike.Active && ++Strike.Frame > 6) {
    Strike.Active = false;
    Strike.Frame = 0;
    FishSprite& splash = CaughtFlag ? CatchSplash : MissSplash;
    splash.Active = true;
    splash.Frame = 0;
    // The offsets place the struck point 90 across and 260 down inside the 200 by 302 splash
    // picture.
    splash.X = CatchX - 90;
    splash.Y = CatchY - 260;
  }
  FishAnimate(Cursor, 5, true);
  if (MissSplash.Active) FishAnimate(MissSplash, 6, false);
  if (CatchSplash.Active) FishAnimate(CatchSplash, 6, false);
  FishAnimate(WaterFall, 4, true);
  // Each landing fish draws its kind and then its direction before the next one is looked at,
  // so a scripted generator gives every fish the values meant for it. Turning appends to the
  // pool lists only, so the far fish's record stays where it is.
  for (FishSprite& far : FarFish) {
    if (!far.Active || !far.Due()) continue;
    ++far.Steps;
    if (++far.Frame < kFishFarFrames) continue;
    far.Active = false;
    --FarCount;
    TurnFish(far, MiniGameRandom(5) == 0);
  }
  for (FishSprite& f : SmallFish) FishSwim(f, 25, 8);
  for (FishSprite& f : BigFish) FishSwim(f, 35, 12);
  FishAnimate(Snow, 3, true);
}

void TLF_CatchFishHandle::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button == platform::MouseButton::mbLeft) MouseHeld = true;
}

void TLF_CatchFishHandle::MouseUp(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft || TimeUp) return;
  MouseHeld = false;
  // A release below the green part or outside both water areas empties the gauge without a strike,
  // so the player has to charge again from zero.
  if (Power < kGreen || (!FishInRect(WaterRect1, x, y) && !FishInRect(WaterRect2, x, y))) {
    Power = 0;
    return;
  }
  Hand.Active = Strike.Active = true;
  Hand.Frame = Strike.Frame = 0;
  Strike.X = x;
  Strike.Y = y - 20;
  Power = 0;
  CatchX = x;
  CatchY = y;
  // Cleared before the search, so a strike that finds no fish ends in the miss splash. Each loop
  // returns at its first hit, which limits a strike to one fish.
  CaughtFlag = false;
  // Small fish are tested whenever their list has records, before the big ones.
  for (FishSprite& f : SmallFish) {
    if (!f.Active || !FishBodyHit(f, x, y, 91, false)) continue;
    f.Active = false;
    --SmallCount;
    ++SmallCaught;
    CaughtFlag = true;
    return;
  }
  for (FishSprite& f : BigFish) {
    if (!f.Active || !FishBodyHit(f, x, y, 90, true)) continue;
    f.Active = false;
    --BigCount;
    ++BigCaught;
    CaughtFlag = true;
    return;
  }
}

void TLF_CatchFishHandle::Draw() {
  if (Ended) return;
  Update();
  // Spawning comes after Update, whose loop holds references into FarFish; adding to that list
  // during the loop could move its records.
  if (SpawnTimer.Expired(kFishSpawnMs)) Spawn();
  DrawPicturePart(Background, PixelRect{0, 0, 800, 600}, 0, 0);
  if (WaterFallPic.Pixels() != nullptr && ScreenPicturesExist())
    ScreenPic().DrawClipped(220, -70, WaterFallPic, PixelRect{0, 410 * WaterFall.Frame, 238, 410 * WaterFall.Frame + 410}, 0);
  FishWhole(GaugeBack, 567, 10);
  FishWhole(GaugeFrame, 564, 2);
  for (std::int32_t i = 0; i < Power; ++i) FishWhole(PowerPics[i < 10 ? 0 : i < kGreen ? 1 : 2], 572 + 10 * i, 10);
  for (const FishSprite& f : FarFish)
    if (f.Active) FishCell(FarPic, PixelRect{0, 66 * f.Frame, 44, 66 * f.Frame + 66}, f.X, f.Y + 4 * f.Steps);
  for (const auto* list : {&SmallFish, &BigFish})
    for (const FishSprite& f : *list)
      if (f.Active)
        FishCell(list == &SmallFish ? SmallPic : BigPic,
             PixelRect{kFishCellW * f.Frame, kFishCellH * f.Direction, kFishCellW * f.Frame + kFishCellW, kFishCellH * f.Direction + kFishCellH},
             f.X, f.Y);
  const Tqe_MenuHandler* menu = MenuHandler();
  const std::int32_t mx = menu ? menu->MouseX : 0, my = menu ? menu->MouseY : 0;
  // Both cursor pictures use Cursor.Frame, so the animation runs on when the gauge turns green.
  // The offset of 16 centres the 32 by 32 cell on the mouse.
  FishCell(Power >= kGreen ? CursorFullPic : CursorPic, PixelRect{0, 32 * Cursor.Frame, 32, 32 * Cursor.Frame + 32}, mx - 16, my - 16);
  if (MissSplash.Active) FishCell(MissSplashPic, PixelRect{0, 302 * MissSplash.Frame, 200, 302 * MissSplash.Frame + 302}, MissSplash.X, MissSplash.Y);
  if (CatchSplash.Active)
    FishCell(CatchSplashPic, PixelRect{0, 302 * CatchSplash.Frame, 200, 302 * CatchSplash.Frame + 302}, CatchSplash.X, CatchSplash.Y);
  if (Hand.Active) FishCell(HandPic, PixelRect{0, 200 * Hand.Frame, 620, 200 * Hand.Frame + 200}, 100, 300);
  if (Strike.Active) FishCell(StrikePic, PixelRect{0, 171 * Strike.Frame, 306, 171 * Strike.Frame + 169}, Strike.X, Strike.Y);
  FishWhole(SmallIcon, 605, 117);
  FishWhole(BigIcon, 605, 173);
  FishCell(SnowPic, PixelRect{0, 525 * Snow.Frame, 800, 525 * Snow.Frame + 525}, 0, 0);
  DrawGameText(true, 644, 130, 1, 0xFFE0, 200, 30, "X " + std::to_string(SmallCaught));
  DrawGameText(true, 644, 185, 1, 0xFFE0, 200, 30, "X " + std::to_string(BigCaught));
  const std::uint32_t passed = ClockGameNow() - StartTime;
  // After 60000 ms TimeUp stops new fish and strikes, but drawing goes on until EndTimer has run
  // its 3000 ms.
  if (passed >= static_cast<std::uint32_t>(kTimeLimit) * 1000) {
    TimeUp = true;
    EndTimer.Start();
    if (EndTimer.Expired(kFishEndMs)) {
      // Set before the scene is told, so a further Draw returns at once and the game is ended only
      // once.
      Ended = true;
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      return;
    }
  }
  // Whole seconds are taken off, so 12500 ms passed shows 60 - 12 = 48.
  const std::int32_t left = TimeUp ? 0 : kTimeLimit - static_cast<std::int32_t>(passed / 1000);
  DrawGameText(true, 591, 70, 1, 0xFFE0, 200, 30, std::string("剩余时间:"_gbk) + std::to_string(left));
}

}  // namespace xv
