// The fixed tilted view of the ground: a point of the ground frame (z grows downwards, so a
// height above the ground is negative) seen on the screen plane, and a screen-plane point laid
// back onto the ground. The jumps of characters and the sea-travel view share it.
//
// The view is a rotation of 60 degrees about the x axis, kept in single precision:
//   (1, 0, 0), (0, 0.5, 0.866), (0, -0.866, 0.5).
// A ground point (X, Y) of a map point (x, y) is (x, 2y).
#pragma once

namespace xv {

struct GroundPoint {
  double X = 0;
  double Y = 0;
};

inline constexpr float kViewMatrix[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.866f}, {0.0f, -0.866f, 0.5f}};

// The screen-plane point of a ground-frame point: x and the matrix's second row.
inline GroundPoint ProjectPoint3D(double x, double y, double z) {
  const float qx = kViewMatrix[0][0] * static_cast<float>(x) + kViewMatrix[0][1] * static_cast<float>(y) +
                   kViewMatrix[0][2] * static_cast<float>(z);
  const float qy = kViewMatrix[1][0] * static_cast<float>(x) + kViewMatrix[1][1] * static_cast<float>(y) +
                   kViewMatrix[1][2] * static_cast<float>(z);
  return {qx, qy};
}

// The ground point of a screen-plane point, through the inverse of the matrix's upper 2 x 2
// block (its determinant is 0.5): (x, 2y).
inline GroundPoint UnprojectToGround(double x, double y) {
  const float m00 = kViewMatrix[0][0], m01 = kViewMatrix[0][1], m10 = kViewMatrix[1][0], m11 = kViewMatrix[1][1];
  const float det = m00 * m11 - m01 * m10;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  return {(fx * m11 - fy * m01) / det, (fy * m00 - fx * m10) / det};
}

}  // namespace xv
