/*
 * Runs the arrow-dodging game on one archer table, owned by TDodgeGame and shared by reference. A
 * Tick moves the figure first, then the archers and their arrows; a Draw paints the background,
 * archers and arrows, then the figure. Drawing also carries game state: the countdown falls in
 * TEnemyFight::Draw, while hits and the result are settled in TPlayer::Draw. Both must therefore
 * run every frame, in that order. Once a result has been shown long enough, TEnemyFight::Tick has
 * the scene end the game.
 */
#include "features/minigames/dodge_arrows.h"

#include <algorithm>
#include <cmath>

#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kDodgeSheet = "Dodge01";
constexpr std::uint32_t kQuietStartMs = 2000;
constexpr std::int32_t kFrameSide = 108;

// Both ends are inclusive, so a group holds last - first + 1 points.
struct Group {
  std::size_t first, last;
};
// Archers 0..2 take points 0..19, 3..5 points 20..40, 6 points 41..54.
Group GroupOf(std::size_t archer) {
  if (archer <= 2) return {0, 19};
  if (archer <= 5) return {20, 40};
  return {41, 54};
}

// Frames count from 1 along the sheet's top row: frame 1 spans x 0..108, frame 6 spans 540..648.
PixelRect WalkFrame(std::int32_t f) { return PixelRect{kFrameSide * (f - 1), 0, kFrameSide * f, kFrameSide}; }

}  // namespace

// The order matters, because GroupOf cuts the table by index; moving an entry can hand it to other
// archers. Negative values lie outside the picture, above or left of it.
const std::array<std::pair<std::int32_t, std::int32_t>, 55>& TEnemyFight::Points() {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 55> kPoints{{
      {316, 90},  {374, 66},  {429, 31},  {480, 1},   {503, -38}, {589, -68}, {481, -90}, {293, 27},
      {455, -46}, {187, 92},  {380, -53}, {350, -86}, {358, -2},  {291, -44}, {205, 47},  {163, 65},
      {229, -19}, {171, 38},  {217, 24},  {179, 143}, {285, 112}, {117, 68},  {61, 34},   {25, 65},
      {99, 25},   {144, 24},  {120, 45},  {100, 112}, {49, 1},    {133, 97},  {65, 64},   {26, 29},
      {29, 156},  {72, 159},  {25, 122},  {102, 137}, {191, 73},  {68, 95},   {148, 113}, {228, 105},
      {-72, 360}, {49, 143},  {31, 171},  {77, 145},  {-30, 190}, {-39, 188}, {38, 184},  {-65, 240},
      {52, 170},  {29, 146},  {-72, 300}, {-54, 280}, {53, 117},  {78, 123},  {127, 137},
  }};
  return kPoints;
}

// --- the arrows ---

TArrow::TArrow(ArcherTable& archers) : archers_(archers) {
  LoadGameSprite(kOdsGameArchive, kDodgeSheet, Sheet);
  // Reads the archers' positions, so the table must be filled before a TArrow is built.
  for (TArcher& a : archers_) {
    a.ArrowX = a.ArrowStartX = a.X + 20;
    a.ArrowY = a.ArrowStartY = a.Y + 15;
    a.ArrowDone = false;
  }
  StartTime = FrameClock;
}

// Launches from where the archer stands now, not from the last launch point. Shooting only starts
// the pose that TEnemyFight::Draw plays and later clears.
void TArrow::Shoot(TArcher& a) const {
  a.ArrowX = a.ArrowStartX = a.X + 20;
  a.ArrowY = a.ArrowStartY = a.Y + 15;
  a.Shooting = true;
}

void TArrow::Tick(std::int32_t countdown) {
  const std::uint32_t now = FrameClock;
  // Arrows wait until 2000 ms have passed or the countdown, which starts at 62, has reached 60,
  // whichever comes first.
  if (countdown <= 0 || (now - StartTime < kQuietStartMs && countdown > 60)) return;
  if (!Started) {
    Started = true;
    for (TArcher& a : archers_) {
      Shoot(a);
      a.ShotTime = a.ArrowTime = now;
    }
  }
  for (TArcher& a : archers_) {
    // A finished arrow stays undrawn for the rest of its frame and is launched again on the next
    // tick.
    if (a.ArrowDone) {
      Shoot(a);
      a.ArrowDone = false;
      a.ArrowTime = now;
      continue;
    }
    // The way is computed from the launch time rather than added up per frame, so rounding does
    // not build up. Both axes get the same d, a 45 degree path: from (336, 105), d = 375 gives
    // (711, 480), and 711 > 710 finishes the arrow.
    const std::int32_t d = TruncPixels(SingleStep(now - a.ArrowTime, ArrowSpeed, kMoverStepFactor));
    a.ArrowX = a.ArrowStartX + d;
    a.ArrowY = a.ArrowStartY + d;
    a.ArrowDone = a.ArrowX > 710 || a.ArrowY > 480;
  }
}

void TArrow::Draw() const {
  if (!Started) return;
  for (const TArcher& a : archers_)
    if (!a.ArrowDone) DrawAreaSprite(Sheet, PixelRect{295, 140, 383, 185}, a.ArrowX + 74, a.ArrowY + 4);
}

// --- the player's figure ---

TPlayer::TPlayer() {
  LoadGameSprite(kOdsGameArchive, "Dodge02", Sheet);
  // A start point with x in 1..639, y in 1..399 and y > 560 - 3x div 4, every such point as
  // likely as redrawing until one comes up would make it.
  const auto lowest = [](std::int32_t x) { return std::max(1, 561 - 3 * x / 4); };
  std::uint32_t count = 0;
  for (std::int32_t x = 1; x <= 639; ++x) count += static_cast<std::uint32_t>(std::max(0, 400 - lowest(x)));
  // One draw numbers all valid points column by column, and the loop subtracts column sizes until
  // the number falls inside one. Columns 216, 217 and 218 hold 1, 1 and 2 points, so draw 3 leaves
  // 1 at x = 218 and gives y = 398 + 1 = 399. The modulo keeps the number below count, so some
  // column takes it.
  std::uint32_t draw = MiniGameRandom(count) % count;
  for (std::int32_t x = 1; x <= 639; ++x) {
    const auto column = static_cast<std::uint32_t>(std::max(0, 400 - lowest(x)));
    if (draw < column) {
      X = x;
      Y = lowest(x) + static_cast<std::int32_t>(draw);
      break;
    }
    draw -= column;
  }
  PrevX = X;
  PrevY = Y;
  MoveTime = HitTime = FrameTime = FrameClock;
}

void TPlayer::Tick(std::int32_t mx, std::int32_t my, std::int32_t countdown) {
  if (countdown < 1 || Hit) return;
  // x is limited first because the slope below depends on it: at mx = 300, my may run from 345 to
  // 435. Left of 180 the slope lies below 435 and the cap wins.
  mx = std::clamp(mx, 135, 600);
  my = std::min(std::max(my, 570 - 3 * mx / 4), 435);
  PrevX = X;
  PrevY = Y;
  // The figure's step is not rounded to single precision (the archers' and the arrows' are).
  const double d = (FrameClock - MoveTime) * static_cast<double>(Speed) * kMoverStepFactor;
  DX = mx - PrevX - OffsetX;
  DY = my - PrevY - OffsetY;
  const double length = std::sqrt(static_cast<double>(DX) * DX + static_cast<double>(DY) * DY);
  if (DX != 0) X = WalkAxis(PrevX, DX, d, length);
  if (DY != 0) Y = WalkAxis(PrevY, DY, d, length);
  const std::int32_t a = mx - OffsetX, b = my - OffsetY;
  // Stops the figure from overshooting and swinging around the mouse: with mx = 300 and X = 250
  // moving right, 304 > 300 puts X back to 246.
  if ((DX > 0 && X + 54 > mx) || (DX < 0 && X + 54 < mx)) {
    X = a;
    if (DY > 0 && Y + 72 > my) Y = b;
    if (DY < 0 && Y + 54 < my) Y = b;
  }
  // Without sideways movement the test above cannot fire, so a vertical walk needs its own stop.
  if (DX == 0) {
    if (DY < 0 && Y + 54 != my) --Y;
    if (DY > 0 && (Y + 72) - my > 1) Y = b;
    if (DY < 0 && (Y + 54) - my < 1) Y = b;
  }
}

// Tests one point near the lower right corner of the 88 by 45 arrow against a box well inside the
// figure's 108-pixel frame. A figure at (300, 300) has the box 337..366 by 336..385; an arrow at
// (260, 300) puts its point at (346, 344), a hit. The first hit fixes the loss and starts the end
// display through EndTime.
void TPlayer::CheckHit(const ArcherTable& archers) {
  for (const TArcher& a : archers) {
    if (!PointInRect(a.ArrowX + 86, a.ArrowY + 44, X + 37, Y + 36, X + 66, Y + 85)) continue;
    Hit = true;
    MiniGameResult = 0;
    PlaySoundOnce("sg11", 1);
    EndTime = FrameClock;
    return;
  }
  Hit = false;
}

void TPlayer::Draw(std::int32_t countdown, const ArcherTable& archers, const Tqe_PlainPic& background) {
  const std::uint32_t now = FrameClock;
  if (now - FrameTime > 40) {
    Frame = Frame >= 6 ? 1 : static_cast<std::uint16_t>(Frame + 1);
    FrameTime = now;
  }
  if (Hit) {
    if (now - HitTime > 100 && HitFrame != 3) {
      ++HitFrame;
      HitTime = now;
    }
    // ResultPending lets the closing sound play once, although this branch runs on every later
    // frame.
    if (HitFrame == 3 && ResultPending) {
      PlaySoundOnce("sg01", 1);
      ResultPending = false;
    }
    if (HitFrame > 0) DrawAreaSprite(Sheet, PixelRect{144 * (HitFrame - 1), 216, 144 * HitFrame, 360}, X + 74, Y + 4);
  } else {
    DrawAreaSprite(Sheet, WalkFrame(Frame), X + 74, Y + 4);
    CheckHit(archers);
  }
  if (countdown <= 0 && !Hit) DrawAreaText(true, 364, 404, 0xFFE0, 0xF800, 300, "Winner!");
  if (Hit) DrawAreaText(true, 364, 404, 0xFFE0, 0xF800, 300, "Loser!");
  // The hit test has already run, so an arrow touching the figure in the frame where the countdown
  // reaches 0 still counts as a loss.
  if (countdown <= 0 && !Hit && ResultPending) {
    PlaySoundOnce("sg17", 1);
    MiniGameResult = 1;
    ResultPending = false;
    EndTime = now;
  }
  DrawBackgroundBorder(background);
  MoveTime = now;
}

// --- the archers ---

TEnemyFight::TEnemyFight(ArcherTable& archers, const TPlayer& player) : archers_(archers), player_(player) {
  LoadGameJpeg(kOdsBackgroundArchive, "Dodge", 640, 480, Background, DecodeBuffer);
  Board.X = 86;
  Board.Y = 16;
  LoadGameSprite(kOdsGameArchive, kDodgeSheet, Sheet);
  const std::uint32_t now = FrameClock;
  for (std::size_t i = 0; i < archers_.size(); ++i) {
    TArcher& a = archers_[i];
    const Group g = GroupOf(i);
    const auto& p = Points()[g.first + MiniGameRandom(static_cast<std::uint32_t>(g.last - g.first + 1))];
    a.X = a.StartX = p.first;
    a.Y = a.StartY = p.second;
    ChooseTarget(i, a.X, a.Y);
    a.DX = a.TargetX - a.X - 54;
    a.DY = a.TargetY - a.Y - 54;
    a.MoveTime = now;
    a.ShotCount = 0;
    a.Shooting = false;
  }
  // Built only now, since its constructor takes the arrows' start points from the positions just
  // chosen.
  Arrows = std::make_unique<TArrow>(archers_);
  FrameTime = SecondTime = now;
}

// Example: an archer of the middle group with reference (25, 65) loses that point and (25, 122),
// which shares its x, and draws from the other 19. Should no point pass, the whole group is
// allowed, so the draw has at least one candidate.
void TEnemyFight::ChooseTarget(std::size_t archer, std::int32_t refX, std::int32_t refY) {
  const Group g = GroupOf(archer);
  std::vector<std::size_t> allowed;
  for (std::size_t p = g.first; p <= g.last; ++p)
    if (Points()[p].first != refX && Points()[p].second != refY) allowed.push_back(p);
  if (allowed.empty())
    for (std::size_t p = g.first; p <= g.last; ++p) allowed.push_back(p);
  const auto& point = Points()[allowed[MiniGameRandom(static_cast<std::uint32_t>(allowed.size())) % allowed.size()]];
  archers_[archer].TargetX = point.first;
  archers_[archer].TargetY = point.second;
}

bool TEnemyFight::Tick() {
  const std::uint32_t now = FrameClock;
  // EndTime is set by the figure's Draw in the same frame that brings the hit or the zero, so it
  // is valid by the time this is reached.
  if ((Countdown <= 0 || player_.Hit) && now - player_.EndTime > kMoverEndShownMs) {
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return false;
  }
  if (player_.Hit || Countdown < 0) return true;
  for (std::size_t i = 0; i < archers_.size(); ++i) {
    TArcher& a = archers_[i];
    // Reaching the target on either axis is enough. The next leg then starts from the present
    // position and time, because the walk below is computed from StartX, StartY and MoveTime.
    const bool arrived = (a.DX > 0 && a.X >= a.TargetX) || (a.DX < 0 && a.TargetX >= a.X) ||
                         (a.DY > 0 && a.Y >= a.TargetY) || (a.DY < 0 && a.TargetY >= a.Y);
    if (arrived) {
      ChooseTarget(i, a.TargetX, a.TargetY);
      a.DX = a.TargetX - a.X - 54;
      a.DY = a.TargetY - a.Y - 54;
      a.StartX = a.X;
      a.StartY = a.Y;
      a.MoveTime = now;
    }
    const float d = SingleStep(now - a.MoveTime, ArcherSpeed, kMoverStepFactor);
    const double length = std::sqrt(static_cast<double>(a.DX) * a.DX + static_cast<double>(a.DY) * a.DY);
    if (a.DX != 0) a.X = WalkAxis(a.StartX, a.DX, d, length);
    if (a.DY != 0) a.Y = WalkAxis(a.StartY, a.DY, d, length);
  }
  Arrows->Tick(Countdown);
  return true;
}

// The keys are compared as text. Adding 200 turns the table's heights of -90..360 into 110..560,
// all three digits long, so text order matches numeric order; 90 and 110 would sort the wrong way
// round. Archers lower in the picture come last and are painted over the others.
void TEnemyFight::SortByDepth() {
  std::vector<std::pair<std::string, std::size_t>> keys;
  for (std::size_t i = 0; i < archers_.size(); ++i) keys.emplace_back(std::to_string(archers_[i].Y + 200), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  DrawOrder.clear();
  for (const auto& k : keys) DrawOrder.push_back(k.second);
  Sorted = true;
}

void TEnemyFight::Draw() {
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  if (Countdown < 61) Board.Draw(Countdown, ScreenPic());
  if (now - FrameTime > 50) {
    Frame = Frame >= 6 ? 1 : Frame + 1;
    FrameTime = now;
  }
  if (player_.Hit || Countdown < 0) {
    if (!Sorted) SortByDepth();
    for (const std::size_t i : DrawOrder) DrawAreaSprite(Sheet, WalkFrame(Frame), archers_[i].X + 74, archers_[i].Y + 4);
  } else {
    for (TArcher& a : archers_) {
      // The pose advances every 60 ms or so: counts 1, 2, 3 show frames 1, 2, 2, and the fourth
      // step resets the count and returns the archer to walking.
      if (now - a.ShotTime > 60 && a.Shooting) {
        ++a.ShotCount;
        if (a.ShotCount > 3) {
          a.ShotCount = 0;
          a.Shooting = false;
        }
        a.ShotFrame = static_cast<std::int8_t>(a.ShotCount < 3 ? a.ShotCount : 2);
        a.ShotTime = now;
        PlaySoundOnce("sg05", 1);
      }
      if (a.Shooting) {
        if (a.ShotFrame > 0)
          DrawAreaSprite(Sheet, PixelRect{144 * (a.ShotFrame - 1), 108, 144 * a.ShotFrame, 216}, a.X + 74, a.Y + 4);
      } else {
        DrawAreaSprite(Sheet, WalkFrame(Frame), a.X + 74, a.Y + 4);
      }
    }
  }
  // Counts down only while the game is open and stops at 0, the value the win test looks for.
  if (now - SecondTime > kMoverSecondMs && Countdown > 0 && !player_.Hit) {
    --Countdown;
    SecondTime = now;
  }
  if (!player_.Hit && Countdown > 0) Arrows->Draw();
}

// --- the game ---

TDodgeGame::TDodgeGame() {
  // The figure must exist first, as TEnemyFight keeps a reference to it.
  Player = std::make_unique<TPlayer>();
  Enemy = std::make_unique<TEnemyFight>(Archers, *Player);
}

void TDodgeGame::Tick() {
  Player->Tick(AreaMouseX(), AreaMouseY(), Enemy->Countdown);
  // Must stay the last statement: this call may end the game and free this object.
  Enemy->Tick();
}

void TDodgeGame::Draw() {
  // Paints the whole background, so it has to come before the figure.
  Enemy->Draw();
  Player->Draw(Enemy->Countdown, Archers, Enemy->Background);
}

}  // namespace xv
