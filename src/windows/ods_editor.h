// TOds_Editor: the one-line edit box for amounts. It takes digits only and always knows the
// value of its trimmed text. In the sea-supply window a click on an amount box first commits
// the box that was being edited; the window reaches it through SeaSupplyEditorPort.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/qe_editor.h"

namespace xv {

// Filled while the sea-supply window exists; empty hooks mean there is none.
struct SeaSupplyEditorPort {
  std::function<std::int32_t()> currentEditor;           // -1 for none
  std::function<void(std::int32_t id)> commitEditor;     // commits that editor's amount
  std::function<void(std::int32_t id)> setCurrentEditor;
};
SeaSupplyEditorPort& SeaSupplyEditors();

class TOds_Editor : public Tqe_Editor {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void KeyDown(std::uint16_t& key, ShiftState shift) override;
  void CharInput(char ch) override;

  std::int32_t Value = 0;

 private:
  void UpdateValue();
};

}  // namespace xv
