// BodyWriter: builds a server message body field by field, little-endian, as the server writes
// it: 8- to 64-bit numbers, the 5-byte flagged value, texts counted by a length byte or word (written
// in source as UTF-8 and sent as GBK) and fixed-room name fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv::fixture {

// UTF-8 text as the GBK bytes the game sends.
Bytes Gbk(std::string_view utf8);
// Four bytes, low byte first.
inline Bytes Le32(std::uint32_t v) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

class BodyWriter {
 public:
  BodyWriter& U8(std::uint8_t v);
  BodyWriter& U16(std::uint16_t v);
  BodyWriter& U32(std::uint32_t v);
  BodyWriter& U64(std::uint64_t v);
  BodyWriter& I8(std::int8_t v) { return U8(static_cast<std::uint8_t>(v)); }
  BodyWriter& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
  BodyWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  // A flag byte (1 for a value that is not negative, 0 for a negative one) and the low 32 bits.
  BodyWriter& Flagged(std::int64_t v);
  // A length byte and the GBK text of `utf8`.
  BodyWriter& Text8(std::string_view utf8);
  // A 16-bit length and the GBK text of `utf8`.
  BodyWriter& Text16(std::string_view utf8);
  // A length byte and at most `room` bytes of `gbk`, padded with zeros to the room.
  BodyWriter& FixedName(std::string_view gbk, std::size_t room);
  BodyWriter& Raw(std::string_view bytes);

  const Bytes& Body() const { return body_; }
  std::size_t Size() const { return body_.size(); }

 private:
  Bytes body_;
};

}  // namespace xv::fixture
