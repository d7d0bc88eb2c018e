// Byte strings: message bodies, packed fields and GBK texts are std::string holding raw bytes.
// Small helpers shared by every reader of such strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xv {

using Bytes = std::string;

inline std::uint8_t ByteAt0(std::string_view s, std::size_t i) {
  return static_cast<std::uint8_t>(s[i]);
}

// Equal when only ASCII letters differ in case; other bytes (GBK included) compare exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// "01 A2 FF" style dump, for error logs and test messages.
std::string HexDump(std::string_view bytes, std::size_t maxBytes = 256);

}  // namespace xv
