// Tqe_PasswdEditor: the password field of the login and confirmation prompts. The typed text is
// kept as typed and drawn as one "*" per byte; its caret blinks by painted frames.
#pragma once

#include "core/byte_string.h"
#include "ui/qe_editor.h"

namespace xv {

class Tqe_PasswdEditor : public Tqe_Editor {
 public:
  // Draws the frame picture, the stars and the caret; never the caption nor the typed text.
  void Paint() override;

  Bytes Masked;
};

// The glyphs of a font size kind (0 small, 1 medium, 2 large) onto the game's back surface.
void DrawEditorGlyphs(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint16_t font,
                      std::uint16_t back, std::int32_t width, std::int32_t lineHeight,
                      std::string_view text);

}  // namespace xv
