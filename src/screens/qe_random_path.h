// Tqe_RandomPath: a point that wanders at a constant speed over a fixed graph of sixteen points,
// choosing its way at random at each point, with a two-frame animation flag. Windows draw a small
// figure at its position (relative to their own drawing origin).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace xv {

class Tqe_RandomPath {
 public:
  static constexpr std::int32_t kPoints = 16;
  // The animation frame flips once this many ms have passed.
  static constexpr std::uint32_t kFrameMs = 251;

  struct Point {
    std::int32_t NeighbourCount = 0;  // 1..4
    std::int32_t X = 0, Y = 0;
    std::array<std::int32_t, 4> Neighbours{};  // places beyond the count hold 0
  };

  // Fills the graph; the speed stays 0 until the owner sets it.
  Tqe_RandomPath();

  // On a random point, heading for a random neighbour of it.
  void Start();
  // The position advanced to the frame clock's time, and the frame flag.
  void Step();
  // Arrived at the target: on to a neighbour other than the one it came from (back only from
  // a dead end).
  void NextNode();
  void GetPosition(std::int32_t& x, std::int32_t& y) const {
    x = X;
    y = Y;
  }

  std::int32_t Target = 0;
  std::int32_t Previous = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t PointCount = kPoints;
  std::array<Point, kPoints> Points{};
  float Speed = 0.0f;  // pixels per millisecond
  std::uint32_t LegStart = 0;
  std::uint32_t FrameTick = 0;
  std::int32_t Frame = 0;
  // A random value 0..n-1; the walker's choices are only for the eye, so any generator serves
  // (tests put a fixed one).
  std::function<std::int32_t(std::int32_t n)> Random;

 private:
  // Random's answer, kept inside 0..n-1.
  std::int32_t Draw(std::int32_t n) const;
};

}  // namespace xv
