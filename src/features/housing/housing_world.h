// The housing objects of the world: the home renderer (TROV_KDraw, house interiors and the
// furnishing editor), the organisation-hall renderer (TVex_KDraw) and the home handle with the
// land lots (Tmir_homeHandle). Until homes and halls are built they hold nothing: no blocked
// cell, no size, no house.
#pragma once

#include <cstdint>

namespace xv {

class TROV_KDraw {
 public:
  bool IsBlockedAt(std::int32_t /*x*/, std::int32_t /*y*/) const { return false; }
  std::int32_t PixelWidth() const { return 0; }
  std::int32_t PixelHeight() const { return 0; }
};

class TVex_KDraw {
 public:
  bool IsBlockedAt(std::int32_t /*x*/, std::int32_t /*y*/) const { return false; }
  std::int32_t PixelWidth() const { return 0; }
  std::int32_t PixelHeight() const { return 0; }
};

class Tmir_homeHandle {
 public:
  std::uint8_t InLot = 0;
};

TROV_KDraw* HomeMap();
TVex_KDraw* HallMap();
Tmir_homeHandle* HomeHandle();

// Gives the scene's world creation the makers of the three objects.
void RegisterHousingWorldParts();

}  // namespace xv
