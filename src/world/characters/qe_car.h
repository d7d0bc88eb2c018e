// Tqe_Car: a follower that trails a man (escort cart, passenger, mercenary): its kind, label and
// place on the map. The chain-following and drawing come with the followers themselves.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

class Tqe_Car {
 public:
  explicit Tqe_Car(std::int32_t kind) : Kind(kind) {}

  void PlaceAt(std::int32_t x, std::int32_t y) {
    X = x;
    Y = y;
  }
  // Sent after its man, stopped with him, one frame of its trailing (the chain-following comes
  // with the followers themselves).
  void FollowTo(std::int32_t /*x*/, std::int32_t /*y*/) {}
  void Halt() {}
  void FrameUpdate() {}

  std::int32_t Kind = 0;
  Bytes Label;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace xv
