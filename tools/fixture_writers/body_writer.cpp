/*
 * Appends numbers and texts to one growing byte string. Wider numbers are split into halves down
 * to U8, low half first, which gives the same byte order on any host. The calls return the writer
 * itself, so they chain.
 */
#include "fixture_writers/body_writer.h"

#include <algorithm>

#include "platform/code_page.h"

namespace xv::fixture {

Bytes Gbk(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

BodyWriter& BodyWriter::U8(std::uint8_t v) {
  body_ += static_cast<char>(v);
  return *this;
}

BodyWriter& BodyWriter::U16(std::uint16_t v) { return U8(v & 0xFF).U8(static_cast<std::uint8_t>(v >> 8)); }

BodyWriter& BodyWriter::U32(std::uint32_t v) {
  return U16(static_cast<std::uint16_t>(v & 0xFFFF)).U16(static_cast<std::uint16_t>(v >> 16));
}

BodyWriter& BodyWriter::U64(std::uint64_t v) {
  return U32(static_cast<std::uint32_t>(v & 0xFFFFFFFFu)).U32(static_cast<std::uint32_t>(v >> 32));
}

BodyWriter& BodyWriter::Text16(std::string_view utf8) {
  const Bytes text = Gbk(utf8);
  // The length counts GBK bytes, not UTF-8 ones, and the same capped n cuts the text, so the two
  // agree.
  const std::size_t n = std::min<std::size_t>(text.size(), 0xFFFF);
  U16(static_cast<std::uint16_t>(n));
  return Raw(std::string_view(text).substr(0, n));
}

BodyWriter& BodyWriter::Flagged(std::int64_t v) {
  // The low bits are two's complement, not a magnitude: -5 gives 00, then FB FF FF FF.
  return U8(v < 0 ? 0 : 1).U32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu));
}

BodyWriter& BodyWriter::Text8(std::string_view utf8) {
  const Bytes text = Gbk(utf8);
  U8(static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 255)));
  return Raw(std::string_view(text).substr(0, 255));
}

BodyWriter& BodyWriter::FixedName(std::string_view gbk, std::size_t room) {
  // `gbk` is not converted here, and `room` must not exceed 255 to fit the length byte. "ab" with
  // room 4 gives 02 61 62 00 00.
  const std::size_t n = std::min(gbk.size(), room);
  U8(static_cast<std::uint8_t>(n));
  Raw(gbk.substr(0, n));
  body_.append(room - n, '\0');
  return *this;
}

BodyWriter& BodyWriter::Raw(std::string_view bytes) {
  body_.append(bytes);
  return *this;
}

}  // namespace xv::fixture
