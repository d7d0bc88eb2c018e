// Tqe_CommandForm: the command menu's services that the control bar's quick buttons need: a
// command's picture and name by tab and cell, and running a command by its menu number.
#pragma once

#include <cstdint>
#include <functional>

#include "core/byte_string.h"

namespace xv {

class Tqe_CommandForm {
 public:
  // The picture of cell `index` of tab 1..6; -1 outside the tab's cells or without a picture.
  static std::int32_t CommandPicture(int tab, int index);
  // The cell's name (its hint); empty outside the tab's cells.
  static Bytes CommandName(int tab, int index);
  // Runs a command by its menu number through the command menu's hook (nothing without one).
  static void RunCommand(std::int32_t number);
  static std::function<void(std::int32_t number)>& RunCommandHook();
};

inline std::int32_t CommandPicture(int tab, int index) { return Tqe_CommandForm::CommandPicture(tab, index); }
inline Bytes CommandName(int tab, int index) { return Tqe_CommandForm::CommandName(tab, index); }

}  // namespace xv
