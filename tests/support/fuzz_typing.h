// Arbitrary bytes as typing into a text input: a byte below 0x30 is the key byte + 8 (so the
// editing keys 8, 13 and 35..46 are all reached), any other byte a typed character.
#pragma once

#include <cstdint>

namespace xv::test {

template <typename Input>
void TypeFuzzByte(Input& input, std::uint8_t b) {
  if (b < 0x30) {
    std::uint16_t key = static_cast<std::uint16_t>(b + 8);
    input.KeyDown(key, {});
  } else {
    input.CharInput(static_cast<char>(b));
  }
}

}  // namespace xv::test
