// TOds_CartManager: the scheduled carts and ferries of the map (at most 100) and whether the
// own character rides one. Until the carts are built none runs.
#pragma once

#include <cstdint>

namespace xv {

class TOds_CartManager {
 public:
  void Update() {}
  void AddVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}

  std::uint8_t Riding = 0;
};

TOds_CartManager* CartManager();

// Gives the scene's world creation the cart table's maker.
void RegisterTravelWorldParts();

}  // namespace xv
