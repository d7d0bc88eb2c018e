// Tqe_Horse: a man's horse on the map: its kind, name, two values, picture offset and state.
// Its movement and drawing come with the horses themselves.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// A kind of horse (0..5): its name, full-bar value, stamina, kind value and figure code.
struct HorseKindRecord {
  std::string_view Name;
  std::int32_t FullBar = 0;
  std::uint16_t Stamina = 0;
  std::uint16_t KindValue = 0;
  std::uint16_t Figure = 0;
};
// None for a kind outside 0..5.
const HorseKindRecord* HorseKindOf(std::int32_t kind);

class Tqe_Horse {
 public:
  static constexpr std::uint8_t kRidden = 3;

  explicit Tqe_Horse(std::uint8_t kind) : Kind(kind) {}

  void PlaceAt(std::int32_t x, std::int32_t y) {
    X = x;
    Y = y;
  }
  // Ridden by its man; standing idle; sent after its man; one frame of its own.
  void SetRidden() { State = kRidden; }
  void ResetToIdle() { State = 0; }
  void Follow(std::int32_t /*x*/, std::int32_t /*y*/) {}
  void FrameUpdate() {}

  std::uint8_t Kind = 0;
  Bytes Name;
  std::int32_t Value1 = 0;
  std::uint16_t Value2 = 0;
  // The own character's ride record: its growth value and its two 16-bit values.
  std::uint32_t Growth = 0;
  std::uint16_t ValueA = 0;
  std::uint16_t ValueB = 0;
  std::int32_t PictureOffset = 0;
  std::uint8_t State = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace xv
