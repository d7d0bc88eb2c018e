// Length-prefixed text fields of the fixed-record data files: a length byte, then room for N
// bytes. Reads never go past the room, whatever the length byte of a damaged file claims.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

template <std::size_t N>
struct ShortText {
  static_assert(N >= 1 && N <= 255);
  std::uint8_t length;
  char chars[N];

  static constexpr std::size_t kRoom = N;

  std::string_view View() const { return {chars, std::min<std::size_t>(length, N)}; }
  Bytes Text() const { return Bytes(View()); }
  bool Empty() const { return length == 0; }
  // Keeps the bytes of the room beyond the new text, as the files do.
  void Assign(std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    length = static_cast<std::uint8_t>(n);
    if (n) std::memcpy(chars, text.data(), n);
  }
};

static_assert(sizeof(ShortText<20>) == 21 && alignof(ShortText<20>) == 1);

}  // namespace xv
