// TB_Animation: a horizontal picture strip that plays its frames in a set order (forwards or
// backwards, once or looping) and moves along a path of points at a set speed in pixels per
// second. Both advance only while the widget is painted.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/small_utils.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class TB_Animation : public Tqe_GrBasic {
 public:
  TB_Animation();

  void Paint() override;
  // Step, then Paint; the animation never takes the mouse.
  void PaintAndHitTest(PaintHandler& handler) override;

  void Setup(std::int32_t drawMode, std::uint16_t frameCount, std::int32_t interval, std::vector<std::int32_t> pictures);
  void SetFrameOrder(std::vector<std::uint16_t> order);
  void SetPath(std::vector<ScreenPoint> points);
  void SetX(std::int32_t x) { X = x; }
  void SetY(std::int32_t y) { Y = y; }
  void SetSpeed(std::uint8_t pixelsPerSecond);
  void StartMove();
  void StopMove() { Moving = 0; }
  void StartAnim();
  void StopAnim() { Animating = 0; }
  void RestartAnim();
  // One frame's advance of the frames and of the movement, at FrameClock.
  void Step();

  std::vector<ScreenPoint> Path;
  std::uint16_t PathIndex = 0;
  std::int32_t Interval = 150;
  std::int32_t DrawMode = 1;
  std::uint32_t LastFrameTick = 0;
  std::int32_t Direction = 0;
  std::uint32_t LegStart = 0;
  std::uint32_t LegDuration = 0;
  std::uint32_t LegLength = 0;
  long double StepY = 0, StepX = 0;
  ScreenPoint LegFrom;
  std::uint16_t FrameCount = 0;
  std::vector<std::int32_t> Pictures;
  std::uint8_t Animating = 0;
  std::uint8_t Moving = 0;
  std::vector<std::uint16_t> FrameOrder;
  std::int32_t Speed = 10;
  std::int32_t X = 0, Y = 0;
  std::uint8_t Looping = 0;
  std::function<void(std::int32_t id)> OnLoop;
  std::function<void(std::int32_t id)> OnAnimEnd;
  std::function<void(std::int32_t id)> OnPathEnd;
  std::function<void(std::int32_t id, std::int32_t point)> OnPointReached;
  std::uint8_t FramePos = 0;
  std::uint8_t Backwards = 0;

 private:
  void BeginLeg();
  void StepFrames(std::uint32_t now);
  void StepMove(std::uint32_t now);
};

}  // namespace xv
