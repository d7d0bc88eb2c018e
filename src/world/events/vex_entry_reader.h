// Reads the fields of an unpacked scene entry in order; a field that would run past the entry's
// end raises RangeError, so the loaders keep what was read before it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "core/errors.h"

namespace xv {

class SceneEntryReader {
 public:
  explicit SceneEntryReader(std::string_view data) : data_(data) {}

  std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
  std::uint16_t U16() {
    const std::string_view b = Take(2);
    return static_cast<std::uint16_t>(Byte(b, 0) | (Byte(b, 1) << 8));
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() {
    const std::string_view b = Take(4);
    return static_cast<std::int32_t>(Byte(b, 0) | (Byte(b, 1) << 8) | (Byte(b, 2) << 16) |
                                     (static_cast<std::uint32_t>(Byte(b, 3)) << 24));
  }
  std::string_view Raw(std::size_t n) { return Take(n); }
  template <std::size_t N>
  std::array<std::uint8_t, N> Array() {
    const std::string_view b = Take(N);
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<std::uint8_t>(b[i]);
    return out;
  }
  // A length byte and a field of `room` bytes after it; a length beyond the room keeps the room.
  Bytes ShortString(std::size_t room) {
    const std::uint8_t n = U8();
    const std::string_view field = Take(room);
    return Bytes(field.substr(0, std::min<std::size_t>(n, room)));
  }
  // A 32-bit count of the records that follow, read one by one until the data ends: a negative
  // count is none, one beyond `limit` (the table's room) ends the reading.
  std::int32_t Declared(std::int32_t limit) {
    const std::int32_t n = I32();
    if (n > limit) throw RangeError("scene entry: count " + std::to_string(n) + " beyond the table");
    return n < 0 ? 0 : n;
  }
  // A 32-bit count of records of `recordSize` bytes that must all lie in the entry and stay
  // within `limit`.
  std::int32_t Count(std::size_t recordSize, std::int32_t limit) {
    const std::int32_t n = I32();
    if (n < 0 || n > limit || static_cast<std::size_t>(n) * recordSize > Remaining())
      throw RangeError("scene entry: count " + std::to_string(n) + " out of bounds");
    return n;
  }
  std::size_t Remaining() const { return data_.size() - at_; }

 private:
  static std::uint32_t Byte(std::string_view b, std::size_t i) { return static_cast<std::uint8_t>(b[i]); }
  std::string_view Take(std::size_t n) {
    if (Remaining() < n) throw RangeError("scene entry: a record runs past the end");
    const std::string_view field = data_.substr(at_, n);
    at_ += n;
    return field;
  }

  std::string_view data_;
  std::size_t at_ = 0;
};

}  // namespace xv
