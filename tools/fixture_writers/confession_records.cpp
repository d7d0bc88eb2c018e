/*
 * Packs confessions and cheers into fixed-size records and joins them into list bodies. The record
 * functions append straight to a byte string through Text and I32; the list functions then put the
 * sub-code and a part byte, 1 or 2, before the records, with no count.
 */
#include "fixture_writers/confession_records.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::uint8_t kBoardSubCode = 63;

// A counted text in a field of `room` bytes after its length byte, zero-filled.
void Text(Bytes& out, const Bytes& text, std::size_t room) {
  // Longer text is cut to the room, and the room must not exceed 255 or the length byte could not
  // hold it.
  const std::size_t n = std::min(text.size(), room);
  out += static_cast<char>(n);
  out += text.substr(0, n);
  out.append(room - n, '\0');
}

void I32(Bytes& out, std::uint32_t v) {
  // Low byte first whatever the host's byte order: 0x0102 becomes 02 01 00 00.
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

}  // namespace

Bytes ConfessionRecord(const Confession& c) {
  Bytes out;
  I32(out, static_cast<std::uint32_t>(c.popularity));
  I32(out, static_cast<std::uint32_t>(c.present));
  Text(out, c.confessor, 8);
  Text(out, c.content, 254);
  Text(out, c.target, 8);
  Text(out, c.reply, 250);
  Text(out, c.title, 30);
  return out;
}

Bytes CheerRecord(const Cheer& c) {
  Bytes out;
  I32(out, static_cast<std::uint32_t>(c.id));
  // The confessor has 12 bytes here but 8 in a confession, and popularity shrinks from four bytes
  // to two.
  Text(out, c.confessor, 12);
  Text(out, c.target, 8);
  out += static_cast<char>(c.popularity & 0xFF);
  out += static_cast<char>(c.popularity >> 8);
  return out;
}

Bytes ConfessionListBody(const std::vector<Confession>& confessions) {
  BodyWriter w;
  w.U8(kBoardSubCode).U8(1);
  for (const Confession& c : confessions) w.Raw(ConfessionRecord(c));
  return w.Body();
}

Bytes CheerListBody(const std::vector<Cheer>& cheers) {
  BodyWriter w;
  w.U8(kBoardSubCode).U8(2);
  for (const Cheer& c : cheers) w.Raw(CheerRecord(c));
  return w.Body();
}

}  // namespace xv::fixture
