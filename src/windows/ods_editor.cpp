/*
 * Keeps a number in step with the text of an edit box and moves the current-editor mark between
 * boxes on a click. The old box is committed before the new id is set, and an empty commit or set
 * hook is skipped.
 */
#include "windows/ods_editor.h"

#include <charconv>
#include <string_view>

namespace xv {

SeaSupplyEditorPort& SeaSupplyEditors() {
  static SeaSupplyEditorPort port;
  return port;
}

void TOds_Editor::UpdateValue() {
  // from_chars skips no leading spaces, hence the trim. Empty or overflowing text gives 0, but
  // "12a" would read 12.
  std::string_view text = Text;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::int32_t value = 0;
  // Windows keep the boxes at 7 characters at most; anything that is no number reads 0.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) value = 0;
  Value = value;
}

void TOds_Editor::CharInput(char ch) {
  if (ch < '0' || ch > '9') return;
  Tqe_Editor::CharInput(ch);
  UpdateValue();
}

void TOds_Editor::KeyDown(std::uint16_t& key, ShiftState shift) {
  Tqe_Editor::KeyDown(key, shift);
  UpdateValue();
}

void TOds_Editor::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const SeaSupplyEditorPort& port = SeaSupplyEditors();
  if (!port.currentEditor) return;
  const std::int32_t current = port.currentEditor();
  if (current == Id) return;
  if (current != -1 && port.commitEditor) port.commitEditor(current);
  if (port.setCurrentEditor) port.setCurrentEditor(Id);
}

}  // namespace xv
