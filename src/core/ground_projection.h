// The fixed tilted view of the ground: a point of the ground frame (z grows downwards, so a
// height above the ground is negative) seen on the screen plane, and a screen-plane point laid
// back onto the ground. The jumps of characters and the sea-travel view share it.
#pragma once

namespace xv {

struct GroundPoint {
  double X = 0;
  double Y = 0;
};

inline constexpr double kViewCos = 0.866;
inline constexpr double kViewSin = 0.5;

inline GroundPoint ProjectPoint3D(double x, double y, double z) { return {x, y * kViewCos + z * kViewSin}; }
inline GroundPoint UnprojectToGround(double x, double y) { return {x, y / kViewCos}; }

}  // namespace xv
