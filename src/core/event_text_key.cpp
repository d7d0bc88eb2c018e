#include "core/event_text_key.h"

#include <utility>

#include "core/constants_config.h"

namespace xv {

std::uint8_t EventTextKey() {
  const std::int64_t key = ConstantInt("event_text.key", kDefaultEventTextKey);
  return key >= 0 && key <= 255 ? static_cast<std::uint8_t>(key) : kDefaultEventTextKey;
}

std::string ScrambleEventText(std::string_view text, std::uint8_t key) {
  std::string out(text);
  const std::size_t n = text.size();
  const char k = static_cast<char>(key);
  if (n % 2 == 1) {
    // Positions counted from 1: every odd i takes the byte of n + 1 - i.
    for (std::size_t i = 1; i <= n; i += 2) out[i - 1] = static_cast<char>(text[n - i] ^ k);
  } else {
    for (std::size_t i = 1; i <= n / 2; i += 2) {
      out[i - 1] = static_cast<char>(text[n - i] ^ k);
      out[n - i] = static_cast<char>(text[i - 1] ^ k);
    }
  }
  return out;
}

}  // namespace xv
