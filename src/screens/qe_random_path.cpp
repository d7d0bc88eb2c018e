/*
 * Moves a point along the edges of a fixed graph, driven by FrameClock. Start picks an edge, Step
 * works out the position on it from the time since LegStart, and on arrival NextNode picks the
 * next edge. Previous and Target are the two ends of the current edge, as indices into Points.
 */
#include "screens/qe_random_path.h"

#include <cmath>
#include <random>

#include "ui/game_clock.h"

namespace xv {

namespace {

struct GraphPoint {
  std::int32_t x, y;
  std::array<std::int32_t, 4> next;
  std::int32_t count;
};

// The edges are symmetric; point 0 is the only dead end.
constexpr std::array<GraphPoint, Tqe_RandomPath::kPoints> kGraph{{
    {43, 15, {1, 0, 0, 0}, 1},    {43, 33, {0, 2, 3, 4}, 4},   {23, 39, {1, 6, 0, 0}, 2},
    {49, 41, {1, 4, 5, 7}, 4},    {63, 37, {1, 3, 8, 0}, 3},   {32, 47, {3, 6, 0, 0}, 2},
    {17, 57, {2, 5, 9, 0}, 3},    {44, 58, {3, 9, 10, 0}, 3},  {67, 58, {4, 10, 13, 0}, 3},
    {28, 64, {6, 7, 11, 12}, 4},  {57, 65, {7, 8, 12, 0}, 3},  {16, 73, {9, 14, 0, 0}, 2},
    {44, 70, {9, 10, 0, 0}, 2},   {71, 73, {8, 14, 15, 0}, 3}, {44, 85, {11, 13, 15, 0}, 3},
    {66, 87, {13, 14, 0, 0}, 2},
}};

std::int32_t WalkerRandom(std::int32_t n) {
  static std::minstd_rand engine{std::random_device{}()};
  // Covers n = 0, which would divide by zero in the remainder below.
  if (n <= 1) return 0;
  return static_cast<std::int32_t>(engine() % static_cast<std::uint32_t>(n));
}

}  // namespace

Tqe_RandomPath::Tqe_RandomPath() : Random(WalkerRandom) {
  for (std::size_t i = 0; i < kGraph.size(); ++i) {
    Points[i] = {kGraph[i].count, kGraph[i].x, kGraph[i].y, kGraph[i].next};
  }
}

// Callers use the result as an array index, so a missing generator or an answer out of range
// becomes 0.
std::int32_t Tqe_RandomPath::Draw(std::int32_t n) const {
  const std::int32_t r = Random ? Random(n) : 0;
  return r >= 0 && r < n ? r : 0;
}

// Needed before the first Step: with Previous and Target both 0, NextNode would keep choosing
// point 0 and the figure would never leave it.
void Tqe_RandomPath::Start() {
  Previous = Draw(kPoints);
  const Point& p = Points[static_cast<std::size_t>(Previous)];
  Target = p.Neighbours[static_cast<std::size_t>(Draw(p.NeighbourCount))];
  X = p.X;
  Y = p.Y;
  LegStart = FrameTick = FrameClock;
}

void Tqe_RandomPath::Step() {
  const std::uint32_t now = FrameClock;
  const Point& from = Points[static_cast<std::size_t>(Previous)];
  const Point& to = Points[static_cast<std::size_t>(Target)];
  const double dx = to.X - from.X, dy = to.Y - from.Y;
  const double d = std::hypot(dx, dy);
  // A fraction of the edge, not a distance. From point 0 to point 1 the edge is 18 long, so at
  // speed 0.02 after 450 ms it is 9 / 18 = 0.5 and Y is 15 + 9 = 24. The position comes from the
  // whole elapsed time, so rounding errors do not add up.
  const double travelled = d > 0 ? static_cast<double>(Speed) * static_cast<double>(now - LegStart) / d : 0.0;
  const double mx = dx * travelled, my = dy * travelled;
  // Each axis is compared in its own direction, and an axis without movement has no say. At speed
  // 0 this stays true and the figure stands still.
  const bool underway = (dx > 0 && mx < dx) || (dx < 0 && mx > dx) || (dy > 0 && my < dy) || (dy < 0 && my > dy);
  if (underway) {
    // Halves round to the even neighbour, as the default rounding mode does.
    X = from.X + static_cast<std::int32_t>(std::nearbyint(mx));
    Y = from.Y + static_cast<std::int32_t>(std::nearbyint(my));
  } else {
    // Lands exactly on the target. Time beyond the arrival is dropped, as NextNode restarts the
    // leg at the current clock, so one Step passes at most one point.
    X = to.X;
    Y = to.Y;
    NextNode();
  }
  if (now - FrameTick >= kFrameMs) {
    FrameTick = now;
    Frame ^= 1;
  }
}

void Tqe_RandomPath::NextNode() {
  LegStart = FrameClock;
  const std::int32_t came = Previous, at = Target;
  const Point& p = Points[static_cast<std::size_t>(at)];
  const auto next = [&p](std::int32_t i) { return p.Neighbours[static_cast<std::size_t>(i)]; };
  std::int32_t cameAt = 0;
  for (std::int32_t i = 0; i < p.NeighbourCount; ++i)
    if (next(i) == came) cameAt = i;
  Previous = at;
  switch (p.NeighbourCount) {
    case 1:
      Target = came;
      break;
    case 2:
      Target = next(0) == came ? next(1) : next(0);
      break;
    case 3:
    case 4:
      // Adding 1 to the place of the point it came from, plus a draw that is one short of the full
      // count, skips that place. At point 1, coming from 2, cameAt is 1 and draws 0, 1, 2 give
      // places 2, 3, 0, which are points 3, 4 and 0.
      Target = next((Draw(p.NeighbourCount - 1) + cameAt + 1) % p.NeighbourCount);
      break;
    default:
      Target = came;
      break;
  }
}

}  // namespace xv
