/*
 * Looks up the glyph key among the configured constants and falls back to the built-in byte.
 */
#include "resources/format_constants.h"

#include "core/constants_config.h"

namespace xv {

std::uint8_t GlyphFileKey() {
  constexpr std::uint8_t kBuiltIn = 0xB5;
  const std::int64_t v = ConstantInt("glyph_file_key", kBuiltIn);
  return v < 0 || v > 255 ? kBuiltIn : static_cast<std::uint8_t>(v);
}

}  // namespace xv
