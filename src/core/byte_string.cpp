#include "core/byte_string.h"

namespace xv {

std::string HexDump(std::string_view bytes, std::size_t maxBytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  const std::size_t n = bytes.size() < maxBytes ? bytes.size() : maxBytes;
  out.reserve(n * 3 + 8);
  for (std::size_t i = 0; i < n; ++i) {
    if (i) out += ' ';
    auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  if (n < bytes.size()) out += " ...";
  return out;
}

}  // namespace xv
