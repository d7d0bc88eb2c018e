/*
 * Checks typed text byte by byte, stepping over double-byte characters in pairs, and upper-cases
 * it through the shared Latin routine.
 */
#include "screens/typed_text_rules.h"

#include <cstddef>
#include <cstdint>

#include "core/small_utils.h"

namespace xv {

bool IsPrintableGbkText(std::string_view text) {
  if (text.empty()) return false;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b >= 0x80) {
      i += 2;
      continue;
    }
    // Refuses the space, 0x20, and the control bytes below it.
    if (b < 0x21) return false;
    ++i;
  }
  return true;
}

Bytes UpperCaseTyped(std::string_view text) { return UpcaseLatin(text); }

}  // namespace xv
