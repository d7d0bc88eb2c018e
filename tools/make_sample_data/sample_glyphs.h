// The four glyph files drawn from a font: every glyph index that a BIG5 character reaches, with
// the simplified shapes (".jpc": the GB character that the client converts to that code) and the
// traditional ones (".twn"), in the small and the large table.
#pragma once

#include <filesystem>

#include "make_sample_data/font_face.h"

namespace xv::sample {

struct GlyphFileCounts {
  int fullWidth = 0;  // full-width glyphs drawn into each small table
  int halfWidth = 0;  // half-width glyphs drawn into each table
};

// Writes "font\tatpc1" and "font\tatpc2" with both extensions under `resourceRoot`.
GlyphFileCounts WriteGlyphFiles(FontFace& font, const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
