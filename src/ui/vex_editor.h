// TVex_Editor: the single-line inputs of the mail windows: a text input with its own caret
// picture and a reduced key table (no item links, no Tab, no page keys).
#pragma once

#include "ui/qe_editor.h"

namespace xv {

class TVex_Editor : public Tqe_Editor {
 public:
  TVex_Editor();

  void KeyDown(std::uint16_t& key, ShiftState shift) override;
};

}  // namespace xv
