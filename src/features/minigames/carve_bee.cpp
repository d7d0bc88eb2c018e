/*
 * A needle is dragged along a narrow path past six checkpoints while three creatures sweep across
 * it. Tick moves the needle if the last state allows it, judges the new spot and writes
 * TattooState; Draw acts on that state, taking lives, restarting the needle and arming the end.
 * Draw also moves the creatures, so the hit boxes it sets are tested in the next Tick. CarveNeedle
 * lives outside the game object: the constructor makes it and Destroy frees it. InsectMode chooses
 * between one shared bee sheet and three insect objects with boxes of their own.
 */
#include "features/minigames/carve_bee.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/gbk_text.h"
#include "core/text_tables_games.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {

std::unique_ptr<Tny_Needle> CarveNeedle;

namespace {

constexpr std::string_view kCarveSheets = "pic\\OdsGame2.mrg";
constexpr std::string_view kCarveMarks = "pic\\CatchPic.mrg";
constexpr std::string_view kCarveBack = "pic\\OdsGB2.mrg";
constexpr std::string_view kCarveInsects = "pic\\OdsGame3.mrg";
constexpr std::uint32_t kCarvePlayMs = 300000, kCarveEndMs = 3000;
constexpr std::uint32_t kCarveFaultFrames = 50;
constexpr std::int32_t kCarveSoundOffers = 30;
constexpr std::int32_t kCarveGrabCursor = 5;
constexpr std::int32_t kNeedleStartX = 0, kNeedleStartY = 250;

// The tattoo's texts are outlined (style 1).
void CarveText(bool large, std::int32_t x, std::int32_t y, std::int32_t lineStep, std::int32_t wrap, std::int32_t colour,
               std::string_view text) {
  DrawGameText(large, x, y, 1, colour, wrap, lineStep, text);
}

void CarveBig(std::int32_t x, std::int32_t y, std::string_view text) { CarveText(true, x, y, 24, 640, 0xFFE0, text); }

std::string TwoPlaces(std::uint32_t n) { return (n < 10 ? " " : "") + std::to_string(n); }

// Half the width, at row y, of a circle of radius 130 (16900 is its square) around row 200: 130 at
// row 200, 0 at rows 70 and 330. The absolute value keeps the root defined for rows outside the
// circle.
std::int32_t CircleX(std::int32_t y) {
  return static_cast<std::int32_t>(std::sqrt(std::abs(16900.0 - static_cast<double>(y - 200) * (y - 200))));
}

}  // namespace

Tny_Needle::Tny_Needle() {
  LoadGameSprite(kCarveSheets, "Bee4", Pic);
  MoveTo(kNeedleStartX, kNeedleStartY);
}

// GrabRect moves with the needle; its centre is X + 55, Y + 41, the offset MouseDown takes off
// again.
void Tny_Needle::MoveTo(std::int32_t x, std::int32_t y) {
  X = x;
  Y = y;
  GrabRect = {X + 51, Y + 37, X + 59, Y + 45};
}

Tny_Insect::Tny_Insect(std::uint8_t kind) : Kind(kind), Shape(kind == 3 ? 1 : 0) {
  LoadGameSprite(kCarveInsects, "CB00" + std::to_string(kind), Sheet);
  FrameTime = FrameClock;
}

// Dir must be set before the call, since it chooses how the line boxes lie. The sheet has four
// frames across and eight directions down, so ux and uy are a sixteenth of one frame.
void Tny_Insect::Place(std::int32_t x, std::int32_t y) {
  X = x;
  Y = y;
  const std::int32_t ux = (Sheet.Width() / 4) / 16, uy = (Sheet.Height() / 8) / 16;
  if (Shape == 1) {
    SpiderBox = {x + 60, y + 60, x + 60 + (Sheet.Width() / 4) / 4, y + 60 + (Sheet.Height() / 8) / 4};
    return;
  }
  // Seven boxes follow the body's line. Opposite directions lie on the same line and share a case
  // through Dir % 4, such as 1 and 5. With 160 by 160 frames, case 1 starts its first box at x +
  // 45, y + 50 and its last at x + 105, y + 110.
  for (std::int32_t i = 4; i <= 10; ++i) {
    PixelRect& b = LineBoxes[static_cast<std::size_t>(i - 4)];
    switch (Dir % 4) {
      case 0: b = {x + 4 * ux + 35, y + i * uy - 10, x + 5 * ux + 35, y + (i + 1) * uy + 20}; break;
      case 1: b = {x + i * ux + 5, y + i * uy + 10, x + (i + 1) * ux + 5, y + (i + 1) * uy + 10}; break;
      case 2: b = {x + i * ux, y + 3 * uy, x + (i + 1) * ux, y + 5 * uy}; break;
      default: b = {x + i * ux + 5, y + (10 - i) * uy + 50, x + (i + 1) * ux + 5, y + (11 - i) * uy + 50}; break;
    }
  }
}

// The needle's X is shifted by 87 to reach the screen points in which the insect boxes lie. The
// bee boxes carry this shift themselves.
bool Tny_Insect::HitTest(std::int32_t px, std::int32_t py) const {
  const std::int32_t x = px + 87;
  const auto in = [&](const PixelRect& r) { return PointInRect(x, py, r.left, r.top, r.right, r.bottom); };
  if (Shape == 1) return in(SpiderBox);
  return std::any_of(LineBoxes.begin(), LineBoxes.end(), in);
}

void Tny_Insect::Draw() {
  if (!Visible) return;
  if (FrameClock - FrameTime > static_cast<std::uint32_t>(FrameInterval)) {
    FrameTime = FrameClock;
    Frame = Frame >= 4 ? 1 : static_cast<std::uint8_t>(Frame + 1);
  }
  const std::int32_t w = Sheet.Width() / 4, h = Sheet.Height() / 8;
  FrameRect = {w * (Frame - 1), h * Dir, w * Frame, h * (Dir + 1)};
  DrawSheetPart(Sheet, FrameRect, X, Y);
}

// Each rectangle overlaps the next, so the needle can turn a corner without leaving the path: the
// first covers x -30 to 24, the second starts at x 15.
const std::array<PixelRect, 69>& Tny_CarveBee::PathRects() {
  static constexpr std::array<PixelRect, 69> kPath{{
      {-30, 244, 24, 255},  {15, 249, 23, 315},   {19, 305, 73, 314},   {63, 310, 73, 375},   {71, 365, 107, 374},
      {98, 191, 107, 370},  {97, 192, 138, 201},  {129, 146, 138, 200}, {128, 148, 173, 158}, {164, 152, 173, 248},
      {124, 241, 172, 250}, {125, 240, 134, 298}, {129, 289, 203, 297}, {195, 292, 203, 333}, {126, 324, 203, 333},
      {127, 324, 136, 372}, {132, 363, 263, 372}, {253, 322, 262, 368}, {251, 323, 321, 332}, {311, 326, 320, 359},
      {277, 353, 321, 362}, {279, 357, 288, 428}, {284, 418, 452, 427}, {443, 333, 452, 422}, {399, 334, 449, 342},
      {400, 332, 409, 387}, {347, 380, 410, 388}, {347, 274, 356, 388}, {235, 275, 353, 284}, {236, 239, 245, 282},
      {195, 240, 244, 248}, {195, 196, 204, 248}, {192, 198, 277, 207}, {269, 152, 277, 204}, {227, 154, 277, 162},
      {228, 112, 237, 161}, {227, 114, 340, 123}, {331, 116, 339, 220}, {288, 214, 339, 223}, {289, 212, 298, 257},
      {292, 248, 395, 257}, {386, 251, 395, 311}, {390, 304, 455, 313}, {444, 213, 453, 308}, {379, 212, 454, 221},
      {380, 110, 389, 215}, {379, 112, 494, 121}, {485, 115, 494, 154}, {415, 148, 493, 157}, {416, 147, 425, 186},
      {419, 178, 516, 187}, {508, 182, 517, 228}, {480, 223, 516, 232}, {480, 223, 489, 361}, {485, 353, 520, 362},
      {511, 323, 520, 358}, {510, 324, 574, 333}, {566, 295, 575, 328}, {509, 297, 574, 306}, {509, 263, 519, 303},
      {509, 264, 593, 273}, {587, 233, 596, 268}, {533, 232, 594, 241}, {533, 114, 542, 237}, {534, 114, 675, 123},
      {666, 117, 675, 167}, {575, 162, 673, 171}, {574, 162, 583, 209}, {577, 201, 653, 210},
  }};
  return kPath;
}

// The rows stand in path order, because Restart takes the highest index reached. In the first five
// the restart point lies inside its own rectangle (116, 196 in 110 to 122, 193 to 200), so a
// restarted needle is judged kCheckpoint and can be dragged.
const std::array<Tny_CarveBee::CheckpointRow, 6>& Tny_CarveBee::Checkpoints() {
  static constexpr std::array<CheckpointRow, 6> kRows{{
      {{110, 193, 122, 200}, 146, 136, 116, 196},
      {{188, 363, 204, 371}, 258, 392, 197, 366},
      {{442, 393, 451, 405}, 559, 380, 447, 404},
      {{244, 114, 258, 121}, 314, 52, 254, 118},
      {{444, 111, 461, 118}, 516, 46, 453, 117},
      {{641, 200, 654, 210}, 750, 187, 0, 0},
  }};
  return kRows;
}

std::int32_t Tny_CarveBee::AcupointWrap(std::string_view name) { return 14 * static_cast<std::int32_t>(name.size()); }

bool Tny_CarveBee::OnPath(std::int32_t x, std::int32_t y) {
  return std::any_of(PathRects().begin(), PathRects().end(),
                     [&](const PixelRect& r) { return PointInRect(x, y, r.left, r.top, r.right, r.bottom); });
}

Tny_CarveBee::Tny_CarveBee() {
  const std::uint32_t now = FrameClock;
  LoadGameSprite(kCarveSheets, "Bee1", BigBeePic);
  LoadGameSprite(kCarveSheets, "Bee2", BeeSheet);
  LoadGameSprite(kCarveSheets, "Bee3", FailPic);
  LoadGameSprite(kCarveMarks, "Bee5", HitMarkPic);
  LoadGameSprite(kCarveMarks, "Bee6", OffPathPic);
  LoadGameSprite(kCarveSheets, "BeeWord", WordPic);
  LoadGameJpeg(kCarveBack, "BeeBg", 800, 600, Background, DecodeBuffer);
  PathOffset = {static_cast<std::int32_t>(MiniGameRandom(200)), static_cast<std::int32_t>(MiniGameRandom(200)),
                static_cast<std::int32_t>(MiniGameRandom(150))};
  PathSide = {static_cast<std::uint8_t>(MiniGameRandom(2)), static_cast<std::uint8_t>(MiniGameRandom(2))};
  Deadline = now + kCarvePlayMs;
  for (std::uint8_t kind = 1; kind <= 3; ++kind) {
    Insects.push_back(std::make_unique<Tny_Insect>(kind));
    Insects.back()->Visible = true;
  }
  CarveNeedle = std::make_unique<Tny_Needle>();
  StopMusic("");
}

// The scene's music comes back by its kind, and PlayedMusicKind is set to match: kind 1 gets
// BAK001, any other kind SCENE1.
void Tny_CarveBee::Destroy() {
  CarveNeedle.reset();
  StopMusic("sg12");
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene != nullptr && scene->MusicKind() == 1) {
    PlayMusic("BAK001");
    scene->PlayedMusicKind = 1;
  } else {
    PlayMusic("SCENE1");
    if (scene != nullptr) scene->PlayedMusicKind = 2;
  }
}

// Restart does not clear Reached, and Tick sets kSucceeded anew from it, so the letter stays due
// once all six are reached.
MiniGameFinal Tny_CarveBee::FinalResult() const {
  MiniGameFinal f;
  f.needleLetter = TattooState == kSucceeded ? 'X' : '\0';
  return f;
}

void Tny_CarveBee::RaiseLives() {
  if (Lives < kMostLives) ++Lives;
}

void Tny_CarveBee::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft || !CarveNeedle) return;
  const PixelRect& g = CarveNeedle->GrabRect;
  if (!PointInRect(x, y, g.left, g.top, g.right, g.bottom)) return;
  Dragging = true;
  const std::int32_t centreX = (g.left + g.right) / 2, centreY = (g.top + g.bottom) / 2;
  // As the centre is the needle's place plus 55 and 41, this leaves needle minus mouse, and the
  // needle does not jump when grabbed. At 0, 250 and pressed at 57, 290, GrabDX is 55 - 57 - 55 =
  // -57, and Tick adds the mouse's 57 to get 0.
  GrabDX = centreX - x - 55;
  GrabDY = centreY - y - 41;
}

void Tny_CarveBee::MouseUp(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button == platform::MouseButton::mbLeft) Dragging = false;
}

void Tny_CarveBee::Tick() {
  if (!CarveNeedle) return;
  Tny_Needle& needle = *CarveNeedle;
  const Tqe_MenuHandler* m = MenuHandler();
  const std::int32_t mx = m != nullptr ? m->MouseX : 0, my = m != nullptr ? m->MouseY : 0;
  DragX = mx + GrabDX;
  DragY = my + GrabDY;
  const std::uint32_t now = FrameClock;
  // Uses the state of the pass before: in a fault state the needle stays where it is until
  // Restart, even with the button held.
  if (Dragging && (TattooState == kOnPath || TattooState == kCheckpoint)) needle.MoveTo(DragX, DragY);
  if (Tqe_Cursor* cursor = GameCursor()) {
    const PixelRect& g = needle.GrabRect;
    cursor->SetKind(PointInRect(mx, my, g.left, g.top, g.right, g.bottom) ? kCarveGrabCursor : 0);
  }
  // The comparison keeps the unsigned difference from wrapping. Division drops the rest, so time
  // is up as soon as less than a full second is left.
  SecondsLeft = Deadline < now ? 0 : (Deadline - now) / 1000;
  const std::int32_t px = needle.X, py = needle.Y;
  // The state is built anew in each pass, and later tests override earlier ones: path, stab,
  // checkpoint, time up, success. A stab gives kStabbed for one pass; after that Hit skips the
  // first two tests and leaves kOffPath, or kCheckpoint inside a checkpoint.
  TattooState = kOffPath;
  if (!Hit && OnPath(px, py)) TattooState = kOnPath;
  if (!Hit) {
    using namespace xv::literals;
    static constexpr std::array<std::string_view, 3> kInsectTexts{"刺到毒蛇"_gbk, "刺到蜈蚣"_gbk, "刺到蜘蛛"_gbk};
    for (std::size_t i = 0; i < 3; ++i) {
      const bool stabbed = InsectMode ? Insects[i]->HitTest(px, py)
                                      : PointInRect(px, py, BeeBoxes[i].left, BeeBoxes[i].top, BeeBoxes[i].right, BeeBoxes[i].bottom);
      if (!stabbed) continue;
      TattooState = kStabbed;
      Hit = true;
      HitText = std::string(InsectMode ? kInsectTexts[i] : "刺到蜜蜂"_gbk);
      break;
    }
  }
  for (std::size_t i = 0; i < Checkpoints().size(); ++i) {
    const PixelRect& r = Checkpoints()[i].rect;
    if (!PointInRect(px, py, r.left, r.top, r.right, r.bottom)) continue;
    Reached[i] = true;
    TattooState = kCheckpoint;
  }
  if (SecondsLeft == 0) TattooState = kTimeUp;
  // Tested last, so success holds even when the clock runs out in the same pass or during the
  // closing seconds.
  if (std::all_of(Reached.begin(), Reached.end(), [](bool r) { return r; })) TattooState = kSucceeded;
  if (Finished && EndTime < now) {
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
  }
}

// Goes back to the furthest checkpoint reached, or to the start if there is none. Clearing Hit
// lets Tick test the path and the creatures again.
void Tny_CarveBee::Restart() {
  Dragging = false;
  std::int32_t x = kNeedleStartX, y = kNeedleStartY;
  for (int i = 5; i >= 0; --i) {
    if (!Reached[static_cast<std::size_t>(i)]) continue;
    x = Checkpoints()[static_cast<std::size_t>(i)].restartX;
    y = Checkpoints()[static_cast<std::size_t>(i)].restartY;
    break;
  }
  if (CarveNeedle) {
    CarveNeedle->MoveTo(x, y);
    DrawSheetPart(CarveNeedle->Pic, PixelRect{0, 0, CarveNeedle->Pic.Width(), CarveNeedle->Pic.Height()}, x, y);
  }
  Hit = false;
}

void Tny_CarveBee::StepBigBee() {
  if (FrameClock - BigBeeTime <= BigBeeInterval) return;
  ++BigBeeFrame;
  BigBeeTime = FrameClock;
}

void Tny_CarveBee::DrawPanel(bool faultTexts) {
  using namespace xv::literals;
  const std::int32_t w = BigBeePic.Width() / 4;
  const std::int32_t f = BigBeeFrame % 4;
  DrawSheetPart(BigBeePic, PixelRect{w * f, 0, w * (f + 1), BigBeePic.Height()}, 655, 355);
  if (faultTexts) {
    // A stab turns from kStabbed into kOffPath after one pass, so its text is shown here too while
    // Hit is set.
    if (TattooState == kOffPath) {
      CarveBig(684, 280, "刺到边线"_gbk);
      if (Hit) CarveBig(684, 250, HitText);
    } else if (TattooState == kStabbed) {
      CarveBig(684, 280, HitText);
    }
  }
  CarveBig(684, 310, "剩余时间"_gbk);
  CarveBig(683, 340, TwoPlaces(SecondsLeft / 60));
  CarveBig(711, 340, "分"_gbk);
  CarveBig(736, 340, TwoPlaces(SecondsLeft % 60));
  CarveBig(763, 340, "秒"_gbk);
  // The bee beats faster as time runs out: 45 seconds left give 100 ms a frame, 9 seconds give 10
  // ms.
  BigBeeInterval = SecondsLeft < 10 ? 10 : SecondsLeft < 30 ? 50 : SecondsLeft < 60 ? 100 : 150;
  StepBigBee();
}

// x + y is held at 1010, the line through the panel's place 655, 355, so the bee goes up and to
// the right. From x 770 on, which is y 240 or less, it is no longer drawn.
void Tny_CarveBee::FlyOff(std::int32_t step) {
  BigBeePos.second -= step;
  BigBeePos.first = 1010 - BigBeePos.second;
  if (BigBeePos.first < 770) {
    const std::int32_t w = BigBeePic.Width() / 4;
    const std::int32_t f = BigBeeFrame % 4;
    DrawSheetPart(BigBeePic, PixelRect{w * f, 0, w * (f + 1), BigBeePic.Height()}, BigBeePos.first, BigBeePos.second);
  }
  StepBigBee();
}

// Called in each frame of an end state; the guard keeps the first EndTime, or the end would be put
// off again and again.
void Tny_CarveBee::ArmEnd() {
  if (Finished) return;
  Finished = true;
  EndTime = FrameClock + kCarveEndMs;
}

// Each call is one step, so the speed follows the drawing rate. The phase counters bring each
// creature back to where it began: 410 steps down and 410 up for the first two, 260 and 260 for
// the third.
void Tny_CarveBee::MoveCreatures() {
  for (int b = 0; b < 3; ++b) {
    auto& [x, y] = InsectMode ? InsectPos[static_cast<std::size_t>(b)] : BeePos[static_cast<std::size_t>(b)];
    std::uint8_t dir = 0;
    if (b == 0) {
      if (Phase[0] < 410) {
        ++y;
        // Insects and bees number their directions in opposite turns: down is 4 for insects and 0
        // for bees, up is 0 and 4, while 2 (left) and 6 (right) agree.
        dir = InsectMode ? (y < 185 ? 5 : y > 215 ? 3 : 4) : (y < 195 ? 7 : y > 215 ? 1 : 0);
      } else {
        --y;
        dir = InsectMode ? (y < 195 ? 1 : y > 225 ? 7 : 0) : (y < 195 ? 3 : y > 225 ? 5 : 4);
      }
      // The curve has its rightmost point, 260, at row 200; 40804 is 202 squared. Before the
      // random shift, y 402 gives 260 - 302 = -42 and y -2 gives 260 - 102 = 158.
      const std::int32_t k = y < 200 ? 102 : 302;
      x = 260 - static_cast<std::int32_t>((static_cast<std::int64_t>(k) * (y - 200) * (y - 200)) / 40804);
      x += PathSide[0] == 0 ? PathOffset[0] : -PathOffset[0];
    } else if (b == 1) {
      if (Phase[1] < 410) {
        ++y;
        dir = InsectMode ? 3 : 1;
      } else {
        --y;
        dir = InsectMode ? 7 : 5;
      }
      x = 438 - (150 * y) / 477;
      x += PathSide[1] == 0 ? -PathOffset[1] : PathOffset[1];
    } else {
      const std::int32_t p = Phase[2];
      if (InsectMode) {
        dir = p <= 32 ? 6 : p <= 97 ? 5 : p <= 162 ? 4 : p <= 227 ? 3 : p <= 292 ? 2 : p <= 357 ? 1 : p <= 422 ? 0 : p > 487 ? 6 : 7;
      } else {
        dir = p < 33 ? 6 : p < 98 ? 7 : p < 163 ? 0 : p < 228 ? 1 : p < 293 ? 2 : p < 358 ? 3 : p < 423 ? 4 : p < 488 ? 5 : 6;
      }
      // Down the right half of the circle, then up the left half; 260 steps are its height, twice
      // 130.
      if (p < 260) {
        ++y;
        x = CircleX(y) + 550;
      } else {
        --y;
        x = 550 - CircleX(y);
      }
      x -= PathOffset[2];
    }
    if (InsectMode) {
      Tny_Insect& insect = *Insects[static_cast<std::size_t>(b)];
      insect.Dir = dir;
      insect.Place(x, y);
      continue;
    }
    const std::int32_t w = BeeSheet.Width(), h = BeeSheet.Height();
    // Adding b puts neighbouring bees on different frames. Directions 0 to 3 lie in the sheet's
    // upper half and 4 to 7 in the lower, two columns each: direction 5 with f 1 is column 3.
    const std::int32_t f = (BeeFrame + b) & 1;
    const std::int32_t column = dir < 4 ? 2 * dir + f : 2 * (dir - 4) + f;
    const PixelRect part = dir < 4 ? PixelRect{column * w / 8, 0, (column + 1) * w / 8, h / 2}
                                   : PixelRect{column * w / 8, h / 2, (column + 1) * w / 8, h - 2};
    DrawSheetPart(BeeSheet, part, x, y);
    // The sprite pulled in by 15 at the sides, 18 at the top and 16 below, then moved left by 87
    // into the needle's own points: 15 - 87 = -72.
    BeeBoxes[static_cast<std::size_t>(b)] = {x - 72, y + 18, x + w / 8 - 102, y + h / 2 - 16};
  }
  BeeFrame = static_cast<std::uint8_t>(BeeFrame % 8);
  if (!InsectMode && FrameClock - BeeFrameTime > BeeFrameInterval) {
    ++BeeFrame;
    BeeFrameTime = FrameClock;
  }
  Phase[0] = (Phase[0] + 1) % 820;
  Phase[1] = (Phase[1] + 1) % 820;
  Phase[2] = (Phase[2] + 1) % 520;
  if (InsectMode)
    for (auto& insect : Insects) insect->Draw();
}

void Tny_CarveBee::Draw() {
  using namespace xv::literals;
  PlayMusic("sg12");
  DrawPicturePart(Background, PixelRect{0, 0, 800, 600}, 10, 0);
  CarveText(false, 220, 5, 16, 640, 0xFFE0, "请使用滑鼠按住金针的中间处，拖曳进行游戏"_gbk);
  for (std::size_t i = 0; i < Reached.size(); ++i) {
    if (!Reached[i]) continue;
    const CheckpointRow& row = Checkpoints()[i];
    if (InsectMode) {
      const std::string_view name = AcupointNames[static_cast<int>(i)];
      CarveText(true, row.labelX, row.labelY + 11, 14, AcupointWrap(name), 0xFFFF, name);
    } else {
      const std::int32_t w = WordPic.Width() / 6;
      const auto f = static_cast<std::int32_t>(i);
      DrawSheetPart(WordPic, PixelRect{w * f, 0, w * (f + 1), WordPic.Height() - 2}, row.labelX, row.labelY);
    }
  }
  if (TattooState == kOnPath || TattooState == kCheckpoint) {
    DrawPanel(false);
  } else if (TattooState == kSucceeded) {
    Dragging = false;
    CarveBig(684, 310, "刺字成功"_gbk);
    BigBeeInterval = 50;
    FlyOff(1);
    ArmEnd();
  } else if (TattooState == kTimeUp) {
    Dragging = false;
    CarveBig(684, 310, "时间结束"_gbk);
    CarveBig(684, 340, "刺字失败"_gbk);
    BigBeeInterval = 10;
    FlyOff(2);
    ArmEnd();
  } else if (CarveNeedle) {
    const Tny_Needle& needle = *CarveNeedle;
    if (TattooState == kOffPath)
      DrawSheetPart(OffPathPic, PixelRect{0, 0, OffPathPic.Width(), OffPathPic.Height()}, needle.X + 85, needle.Y - 35);
    if (Hit) DrawSheetPart(HitMarkPic, PixelRect{0, 0, HitMarkPic.Width(), HitMarkPic.Height()}, needle.X + 85, needle.Y - 35);
    // The last life gets no fault frames: with Lives at 1 a fault fails the game at once. Tick
    // rewrites the state, so kFailed is set again in each frame.
    if (Lives > 1) {
      DrawPanel(true);
      // The first life goes on the 52nd faulty frame, when the count has reached 51; after that
      // the count starts again from 1.
      if (FaultFrames > kCarveFaultFrames) {
        --Lives;
        Restart();
        FaultFrames = 0;
      }
      ++FaultFrames;
    } else {
      TattooState = kFailed;
      CarveBig(684, 310, "刺字失败"_gbk);
      DrawSheetPart(FailPic, PixelRect{0, 0, FailPic.Width(), FailPic.Height()}, 655, 355);
      if (Lives > 0) {
        --Lives;
        ArmEnd();
      }
    }
  }
  static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 6> kSounds{
      {{kOffPath, "102216b"}, {kStabbed, "100701b"}, {kCheckpoint, "sg16"}, {kFailed, "230305b"}, {kSucceeded, "sg17"}, {kTimeUp, "110507b"}}};
  // Only kOnPath resets the count, so states that follow one another without it share the same 30
  // frames of sound.
  if (TattooState == kOnPath) {
    SoundCount = 0;
  } else {
    for (const auto& [state, name] : kSounds)
      if (state == TattooState && SoundCount < kCarveSoundOffers) PlaySoundOnce(name, 1);
    ++SoundCount;
  }
  const std::int32_t bw = BeeSheet.Width() / 8, bh = BeeSheet.Height() / 2;
  // A life is direction 1's first frame (column 2 of the upper row): "frame 1" read as the first of
  // the direction's two frames, as the creatures count their frames from 1.
  for (std::int32_t i = 0; i < Lives; ++i) DrawSheetPart(BeeSheet, PixelRect{2 * bw, 0, 3 * bw, bh}, 10 + 45 * i, 418);
  if (CarveNeedle)
    DrawSheetPart(CarveNeedle->Pic, PixelRect{0, 0, CarveNeedle->Pic.Width(), CarveNeedle->Pic.Height()}, CarveNeedle->X,
                  CarveNeedle->Y);
  MoveCreatures();
}

}  // namespace xv
