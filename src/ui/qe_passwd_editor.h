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


}  // namespace xv
