// TOds_CartManager: the scheduled carts and ferries of the map (at most 100) and whether the
// own character rides one. Until the carts are built none runs.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class TOds_CartManager {
 public:
  void Update() {}
  void AddVisible(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
  // Message 185's sub-codes 0..11, the sub-code still in front; logged once until the carts
  // are built.
  void HandleCartReply(std::string_view body);

  // The own character looks at the inside of its vehicle.
  bool InsideView = false;
  // Set while a boarding request waits for the server.
  bool BoardingPending = false;

 private:
  bool unbuiltLogged_ = false;
};

TOds_CartManager* CartManager();

// Gives the scene's world creation the cart table's maker.
void RegisterTravelWorldParts();

}  // namespace xv
