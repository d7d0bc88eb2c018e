/*
 * Writes the tips one after another in records of equal size, with Counted padding each text to
 * its room.
 */
#include "fixture_writers/tip_file.h"

#include <algorithm>

namespace xv::fixture {
namespace {

// The room must not exceed 255, or the length would not fit its byte. The field takes room + 1
// bytes: 6, 41 and 256 here.
void Counted(Bytes& out, const Bytes& text, std::size_t room) {
  const std::size_t n = std::min(text.size(), room);
  out += static_cast<char>(n);
  out += text.substr(0, n);
  out.append(room - n, '\0');
}

}  // namespace

Bytes TipFileBytes(const std::vector<Tip>& tips, std::optional<std::uint16_t> count) {
  const std::uint16_t n = count.value_or(static_cast<std::uint16_t>(tips.size()));
  Bytes out(2, '\0');
  out += static_cast<char>(n & 0xFF);
  out += static_cast<char>(n >> 8);
  for (const Tip& t : tips) {
    Counted(out, t.number, 5);
    Counted(out, t.title, 40);
    Counted(out, t.text, 255);
    out.append(256, '\0');
  }
  return out;
}

}  // namespace xv::fixture
