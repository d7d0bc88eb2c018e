// Values the resource formats need whose values are our own choice. The constants file may
// replace each (names below); the loaders and the fixture writers read them here.
#pragma once

#include <cstdint>

namespace xv {

// The byte every byte of the four glyph files is combined with by exclusive-or
// ("glyph_file_key"; a configured value outside 0..255 is ignored).
std::uint8_t GlyphFileKey();

}  // namespace xv
