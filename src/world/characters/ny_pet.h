// Tny_Pet: a man's pet on the map: its id, kind and name. Its moods, errands, movement and
// drawing come with the pets themselves.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

class Tny_Pet {
 public:
  std::int32_t Id = 0;
  std::uint16_t Kind = 0;
  Bytes Name;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  // The pet roams on its own (either flag): it does not follow its man's planned walks.
  std::uint8_t Roaming = 0;
  std::uint8_t RoamingAlone = 0;

  // Sent after its man, stopped with him, one frame of its own.
  void FollowTo(std::int32_t /*x*/, std::int32_t /*y*/) {}
  void Halt() {}
  void FrameUpdate() {}
};

}  // namespace xv
