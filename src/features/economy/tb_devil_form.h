// The little ghost's window TB_DevilForm, as far as others ask after it: whether it exists and
// whether the ghost still waits for its name. Made when the ghost item or the ghost's messages
// open it.
#pragma once

namespace xv {

class TB_DevilForm {
 public:
  // Set until the ghost has been named.
  bool Unnamed = true;
};

// The ghost window, null while none exists.
TB_DevilForm* DevilForm();
// Makes the ghost window when none exists.
TB_DevilForm& OpenDevilForm();
void FreeDevilForm();

}  // namespace xv
