// TOds_Fire: one sprite particle of a map firework. A burst of the map view's firework show holds
// 30 or 40 of them; each flies from the burst's point along a random direction, rising or
// arcing by its parameter row, lands and flies again at half the speed, and shows a random frame
// of its kind's 16-frame strip (the last frame late in the burst).
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

class TOds_Fire {
 public:
  // Uniform draws 0 .. bound-1.
  using Random = std::function<int(int bound)>;
  struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  };

  // Kind 1..5 (picture and frame size), a map point, parameter row 1..5; out-of-range kinds and
  // rows are clamped into their tables.
  TOds_Fire(int kind, std::int32_t x, std::int32_t y, int row, const Random& random);

  // At most once per 30 ms: a frame picked for the burst's step (1..99), a move, the frame's
  // rectangle.
  void Step(int burstStep, std::uint32_t now, const Random& random);
  void PickFrame(int burstStep, const Random& random);
  void Move(const Random& random);
  void SetFrameRect();
  // The frame at the particle's map point less the view's origin.
  void Draw(std::int32_t viewX, std::int32_t viewY) const;

  std::int32_t X0 = 0, Y0 = 0, Z0 = 0, Travel = 0, X = 0, Y = 0, Side = 0;
  std::uint8_t Frame = 0, Kind = 1, Row = 1, Divisor = 2, Spread = 0;
  std::uint16_t Angle = 0;
  std::int32_t LandOffset = 0;
  std::int32_t Picture = -1;
  std::uint8_t Gravity = 0;
  Rect FrameRect;
  std::uint32_t LastStep = 0;
  bool FirstFlight = true;
  std::int16_t Lift = 0, Drag = 0;
  std::uint8_t Motion = 0;
  std::int32_t Speed = 0;
};

// The draws of the map's fireworks (sprite particles, rockets, sparks): 0 .. bound-1 (0 for a
// bound below 1). Unset: a generator seeded at random; a scripted run sets one of fixed seed.
std::function<int(int bound)>& FireworkRandomSource();
int FireworkRandom(int bound);

// The picture name and the frame size of a kind 1..5.
const char* FirePictureName(int kind);
void FireFrameSize(int kind, std::int32_t& width, std::int32_t& height);

}  // namespace xv
