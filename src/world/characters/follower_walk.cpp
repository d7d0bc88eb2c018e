/*
 * Works out where a man's companions stand, moves them there, and computes the arcs of jumps.
 * CompanionOffset reads a place from the formation tables; FormationPlace adds it to a position
 * and has the map view shift the result to usable ground. CompanionWalk::Begin takes a target,
 * after which Step advances the walk frame by frame. Step derives the position from the segment's
 * start and the time since then, not from the last frame, so Start, Target and SegmentTime must
 * change together.
 */
#include "world/characters/follower_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/ground_projection.h"
#include "world/characters/qe_man.h"
#include "world/characters/scene_link.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// [n - 1][facing][p] = (x, y), tile maps and the other maps.
constexpr std::int8_t kTileFormation[3][8][3][2] = {
    {{{0, 34}}, {{25, 25}}, {{34, 0}}, {{25, -25}}, {{0, -34}}, {{-25, -25}}, {{-34, 0}}, {{-25, 25}}},
    {{{-17, 27}, {17, 27}}, {{11, 27}, {31, 11}}, {{27, 17}, {22, -14}}, {{31, -11}, {11, -17}},
     {{17, -27}, {-17, -27}}, {{-11, -27}, {-31, -11}}, {{-22, -14}, {-27, 15}}, {{-31, 11}, {-11, 27}}},
    {{{-28, 28}, {0, 28}, {28, 28}}, {{6, 34}, {22, 22}, {34, 6}}, {{32, 18}, {28, -2}, {24, -14}},
     {{34, -6}, {22, -22}, {6, -34}}, {{28, -28}, {0, -28}, {-28, -28}}, {{-6, -34}, {-22, -22}, {-34, -6}},
     {{-24, -14}, {-28, -2}, {-28, 18}}, {{-34, 6}, {-22, 22}, {-6, 34}}},
};

// Same layout as the table above, spaced wider: a lone companion straight ahead or aside is 46 px
// off instead of 34. Rows with fewer than three pairs are zero-filled, and CompanionOffset's p < n
// check keeps those out of reach.
constexpr std::int8_t kSceneFormation[3][8][3][2] = {
    {{{0, 46}}, {{34, 34}}, {{46, 0}}, {{34, -34}}, {{0, -46}}, {{-34, -34}}, {{-46, 0}}, {{-34, 34}}},
    {{{-20, 38}, {20, 38}}, {{16, 34}, {42, 16}}, {{38, 20}, {30, -18}}, {{42, -16}, {16, -34}},
     {{22, -38}, {-22, -38}}, {{-16, -34}, {-42, -16}}, {{-30, -16}, {-38, 22}}, {{-42, 16}, {-16, 34}}},
    {{{-38, 38}, {0, 38}, {38, 38}}, {{8, 46}, {30, 30}, {46, 8}}, {{41, 25}, {38, -4}, {33, -21}},
     {{46, -8}, {30, -30}, {8, -46}}, {{38, -38}, {0, -38}, {-38, -38}}, {{-8, -46}, {-30, -30}, {-46, -8}},
     {{-33, -21}, {-38, -4}, {-41, 25}}, {{-46, 8}, {-30, 30}, {-8, 46}}},
};

}  // namespace

std::pair<std::int32_t, std::int32_t> StepAlongSegment(std::int32_t startX, std::int32_t startY, std::int32_t targetX,
                                                       std::int32_t targetY, std::int32_t speed, std::uint32_t elapsed) {
  const std::int64_t dx = targetX - startX, dy = targetY - startY;
  const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  // A segment of no length ends here, before the division by its length.
  if (distance <= 0) return {targetX, targetY};
  // From (0, 0) to (30, 40) at speed 100 after 500 ms: the length is 50, the scale 100000, the
  // point (15, 20). Its sum 35 is odd, so x becomes 16.
  const double scale = static_cast<double>(distance) * 2000.0;
  std::int32_t x = static_cast<std::int32_t>(static_cast<double>(dx * speed * elapsed) / scale + startX);
  std::int32_t y = static_cast<std::int32_t>(static_cast<double>(dy * speed * elapsed) / scale + startY);
  if (((x + y) & 1) != 0) ++x;
  // Clamping comes after the odd-sum correction, so the added pixel cannot carry x past the target
  // either.
  x = dx >= 0 ? std::min(x, targetX) : std::max(x, targetX);
  y = dy >= 0 ? std::min(y, targetY) : std::max(y, targetY);
  return {x, y};
}

JumpArc JumpArcBetween(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
  const GroundPoint g0 = UnprojectToGround(fromX, fromY);
  const GroundPoint g1 = UnprojectToGround(toX, toY);
  const auto d = static_cast<float>(std::hypot(g1.X - g0.X, g1.Y - g0.Y));
  // A launch at 60 degrees: r is the speed whose range is d under a fall of 0.008 per step of 5 ms
  // squared, the same fall JumpArcAt applies as 0.004 * t * t / 25. For d = 100, r is about 0.961
  // and the arc lands after about 1040 ms. Changing a constant in one function only makes jumps
  // miss their end point.
  const float r = std::sqrt(d * 0.008f / 0.866f);
  JumpArc arc;
  arc.velZ = -r * 1.732f / 2.0f;
  arc.velX = r * static_cast<float>(g1.X - g0.X) / (2.0f * d);
  arc.velY = r * static_cast<float>(g1.Y - g0.Y) / (2.0f * d);
  arc.startX = static_cast<float>(g0.X);
  arc.startY = static_cast<float>(g0.Y);
  return arc;
}

JumpArcPoint JumpArcAt(float startX, float startY, float startZ, float velX, float velY, float velZ, float t) {
  return {t * velX / 5.0f + startX, t * velY / 5.0f + startY, t * velZ / 5.0f + startZ + 0.004f * t * t / 25.0f};
}

// The range is half-open: a difference of -3000 is still walked, one of 3000 is not.
bool SegmentTooLong(std::int32_t dx, std::int32_t dy) { return dx < -3000 || dx >= 3000 || dy < -3000 || dy >= 3000; }

std::optional<std::pair<std::int32_t, std::int32_t>> CompanionOffset(std::uint8_t sceneKind, int n, int p,
                                                                     std::uint8_t facing) {
  if (n < 1 || n > 3 || p < 0 || p >= n || facing > 7) return std::nullopt;
  const bool scene = sceneKind == 1 || sceneKind == 6 || sceneKind == 8;
  // An unlisted scene kind gives a zero offset, not nullopt, so the companion's place is the man's
  // own.
  if (sceneKind != 0 && !scene) return std::pair<std::int32_t, std::int32_t>{0, 0};
  const std::int8_t* o = (scene ? kSceneFormation : kTileFormation)[n - 1][facing][p];
  return std::pair<std::int32_t, std::int32_t>{o[0], o[1]};
}

std::pair<std::int32_t, std::int32_t> FormationPlace(const Tqe_Man& man, std::int32_t x, std::int32_t y, int n, int p) {
  const std::uint8_t kind = TheSceneLink().SceneKind();
  // Clamping n and p keeps the lookup inside the table: n = 5, p = 4 is read as n = 3, p = 2. A
  // Direction above 7 still yields nullopt, which counts as no offset below.
  const auto offset = CompanionOffset(kind, std::clamp(n, 1, 3), std::clamp(p, 0, std::clamp(n, 1, 3) - 1), man.Direction);
  std::int32_t tx = std::max(0, x + (offset ? offset->first : 0));
  std::int32_t ty = std::max(0, y + (offset ? offset->second : 0));
  Tqe_MapCtrl* view = MapView();
  if (view == nullptr) return {tx, ty};
  // The view's searches work on 16-bit coordinates. Saturating turns 70000 into 65535, where a
  // bare cast would wrap it to 4464.
  auto fx = static_cast<std::uint16_t>(std::min(tx, 0xFFFF)), fy = static_cast<std::uint16_t>(std::min(ty, 0xFFFF));
  if (kind == 0 || kind == 1) {
    view->FindFreeSpot(fx, fy, 50);
  } else if ((kind == 6 || kind == 8) && !view->ZoneReachable(tx, ty, man.GetX(), man.GetY())) {
    view->FindReachableCell(fx, fy, man.GetX(), man.GetY());
  }
  return {fx, fy};
}

// The new segment starts where the companion stands now, so a change of target in mid-walk causes
// no jump.
void CompanionWalk::Begin(std::int32_t targetX, std::int32_t targetY, std::uint32_t now) {
  TargetX = targetX;
  TargetY = targetY;
  StartX = X;
  StartY = Y;
  SegmentTime = now;
}

void CompanionWalk::Stop(std::uint32_t now) {
  // With start and target equal, Step sees a zero segment and answers false.
  TargetX = StartX = X;
  TargetY = StartY = Y;
  SegmentTime = now;
}

bool CompanionWalk::Step(std::int32_t speed, std::uint32_t now) {
  const std::int32_t dx = TargetX - StartX, dy = TargetY - StartY;
  if (dx == 0 && dy == 0) return false;
  if (SegmentTooLong(dx, dy)) {
    X = TargetX;
    Y = TargetY;
    return false;
  }
  // The unsigned difference stays right when the millisecond counter wraps past zero.
  const auto [nx, ny] = StepAlongSegment(StartX, StartY, TargetX, TargetY, speed, now - SegmentTime);
  // Never a step back: an axis whose next value lies behind keeps its place and the walk restarts
  // from where the companion stands (a slower owner). An axis that has not moved yet is no step
  // back, or a slow axis would restart the walk every frame.
  const auto backward = [](std::int32_t current, std::int32_t target, std::int32_t next) {
    return current <= target ? next < current : next > current;
  };
  const bool backX = backward(X, TargetX, nx), backY = backward(Y, TargetY, ny);
  if (!backX) X = nx;
  if (!backY) Y = ny;
  // Both axes restart even if one lagged, since they share SegmentTime. At X = 10 bound for 30, a
  // next value of 8 leaves X at 10 and makes it the new start.
  if (backX || backY) {
    StartX = X;
    StartY = Y;
    SegmentTime = now;
  }
  return X != TargetX || Y != TargetY;
}

}  // namespace xv
