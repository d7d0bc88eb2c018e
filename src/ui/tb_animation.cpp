/*
 * Plays a picture strip and moves it along a path, both timed by FrameClock: PaintAndHitTest runs
 * Step, which advances the frame and then the position, and Paint draws the result. Frames and
 * movement have separate running flags, so either can go on alone. Setup and SetPath load data
 * without setting those flags; StartAnim and StartMove do. The callbacks run inside Step, before
 * that frame is drawn.
 */
#include "ui/tb_animation.h"

#include <cmath>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/game_clock.h"
#include "ui/qe_label.h"

namespace xv {

TB_Animation::TB_Animation() {
  Enabled = true;
  Visible = true;
}

void TB_Animation::Setup(std::int32_t drawMode, std::uint16_t frameCount, std::int32_t interval,
                         std::vector<std::int32_t> pictures) {
  DrawMode = drawMode;
  FrameCount = frameCount;
  Interval = interval;
  Pictures = std::move(pictures);
  FrameOrder.resize(frameCount);
  for (std::uint16_t i = 0; i < frameCount; ++i) FrameOrder[i] = i;
  FramePos = 0;
  LastFrameTick = FrameClock;
}

void TB_Animation::SetFrameOrder(std::vector<std::uint16_t> order) {
  FrameOrder = std::move(order);
  FrameCount = static_cast<std::uint16_t>(FrameOrder.size());
}

void TB_Animation::SetPath(std::vector<ScreenPoint> points) {
  Path = std::move(points);
  PathIndex = 0;
  BeginLeg();
}

// A leg's position is worked out from its start time, so a new speed needs a new leg from the
// present X and Y; otherwise the time already spent would count at the new speed.
void TB_Animation::SetSpeed(std::uint8_t pixelsPerSecond) {
  Speed = pixelsPerSecond;
  if (Moving != 0) BeginLeg();
}

// Goes on from PathIndex. After a finished path that index is past the end, so BeginLeg clears
// Moving again until SetPath resets it.
void TB_Animation::StartMove() {
  Moving = 1;
  BeginLeg();
}

void TB_Animation::StartAnim() {
  Animating = 1;
  LastFrameTick = FrameClock;
}

void TB_Animation::RestartAnim() {
  FramePos = Backwards != 0 && !FrameOrder.empty() ? static_cast<std::uint8_t>(FrameOrder.size() - 1) : 0;
  StartAnim();
}

void TB_Animation::BeginLeg() {
  if (PathIndex >= Path.size()) {
    Moving = 0;
    return;
  }
  LegStart = FrameClock;
  LegFrom = {X, Y};
  const auto distance = [this] {
    const double dx = Path[PathIndex].x - static_cast<double>(LegFrom.x);
    const double dy = Path[PathIndex].y - static_cast<double>(LegFrom.y);
    return static_cast<std::uint32_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
  };
  LegLength = distance();
  // A point at the present position has no length to divide by: it is skipped, and no callback
  // runs for it.
  while (LegLength == 0) {
    ++PathIndex;
    if (PathIndex >= Path.size()) {
      Moving = 0;
      return;
    }
    LegLength = distance();
  }
  const ScreenPoint to = Path[PathIndex];
  StepY = static_cast<long double>(to.y - static_cast<std::int64_t>(LegFrom.y)) / LegLength;
  StepX = static_cast<long double>(to.x - static_cast<std::int64_t>(LegFrom.x)) / LegLength;
  // A speed of 0 never moves: the leg has no end in time.
  LegDuration = Speed > 0 ? static_cast<std::uint32_t>(std::nearbyint(LegLength * 1000.0 / Speed)) : 0xFFFFFFFFu;
  Direction = QuadrantOf(LegFrom, to);
}

void TB_Animation::StepFrames(std::uint32_t now) {
  if (Animating == 0 || LastFrameTick >= now || FrameCount == 0 || Pictures.empty() || FrameOrder.empty()) return;
  // With an interval of 150 and the last change at 1000, the next comes at 1151 at the earliest. A
  // late call still advances a single frame, as the tick is set to now.
  if (now - LastFrameTick <= static_cast<std::uint32_t>(Interval)) return;
  LastFrameTick = now;
  const auto lastPos = static_cast<std::uint8_t>(FrameOrder.size() - 1);
  const bool atEnd = Backwards != 0 ? FramePos == 0 : FramePos >= lastPos;
  if (!atEnd) {
    FramePos = Backwards != 0 ? FramePos - 1 : FramePos + 1;
    return;
  }
  if (Looping != 0) {
    if (OnLoop) OnLoop(Id);
    FramePos = Backwards != 0 ? lastPos : 0;
    return;
  }
  // Stopped before the callback, so that a handler can start the animation again. FramePos stays
  // on the last frame played.
  StopAnim();
  if (OnAnimEnd) OnAnimEnd(Id);
}

void TB_Animation::StepMove(std::uint32_t now) {
  if (Moving == 0 || LegStart >= now || PathIndex >= Path.size()) return;
  // From (0, 0) to (30, 40) the leg is 50 long with steps 0.6 and 0.8; at speed 10, 2500 ms give
  // 25 pixels and the place (15, 20). Counting from the leg's start keeps rounding errors from
  // adding up.
  const long double travelled = std::nearbyint(static_cast<long double>(now - LegStart) / 1000 * Speed);
  const auto nx = static_cast<std::int32_t>(std::nearbyint(LegFrom.x + travelled * StepX));
  const auto ny = static_cast<std::int32_t>(std::nearbyint(LegFrom.y + travelled * StepY));
  const ScreenPoint to = Path[PathIndex];
  bool done = false;
  switch (Direction) {
    case 0: done = true; break;
    case 1: done = nx >= to.x && ny <= to.y; break;
    case 2: done = nx >= to.x && ny >= to.y; break;
    case 3: done = nx <= to.x && ny >= to.y; break;
    default: done = nx <= to.x && ny <= to.y; break;
  }
  if (!done) {
    X = nx;
    Y = ny;
    return;
  }
  // Lands on the point itself, whatever the overshoot, so the next leg starts exactly there.
  X = to.x;
  Y = to.y;
  const std::int32_t reached = PathIndex;
  if (OnPointReached) OnPointReached(Id, reached);
  if (reached + 1u >= Path.size() && OnPathEnd) OnPathEnd(Id);
  PathIndex = static_cast<std::uint16_t>(reached + 1);
  BeginLeg();
}

void TB_Animation::Step() {
  if (!Enabled) return;
  const std::uint32_t now = FrameClock;
  StepFrames(now);
  StepMove(now);
}

void TB_Animation::Paint() {
  if (FramePos >= FrameOrder.size() || DrawMode != 1 || Pictures.empty() || Pictures[0] < 0) return;
  if (!CachePicDBExists()) return;
  const std::int32_t f = FrameOrder[FramePos];
  const WidgetPoint o = ParentOrigin(*this);
  CachePicDB().DrawPictureClipped(Pictures[0], GameBackSurface(), {Width * f, 0, Width * (f + 1), Height}, o.x + X,
                                  o.y + Y, true);
}

void TB_Animation::PaintAndHitTest(PaintHandler&) {
  if (!Visible) return;
  Step();
  Paint();
}

}  // namespace xv
