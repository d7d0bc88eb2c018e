// TB_ComboBox: a text input with a drop button that opens its own drop-down list
// (TB_SelectForm), a top-level window registered with the window manager; choosing an entry
// puts its text into the input.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class TB_SelectForm;

class TB_ComboBox : public Tqe_GrBasic {
 public:
  // The text input and the drop button become children of `parent` (placed in its
  // coordinates), the list a hidden top-level window at (0, 32).
  static TB_ComboBox& Create(Tqe_GrBasic& parent);
  // The list is hidden, taken out of the window list and freed with the combo box.
  ~TB_ComboBox() override;

  void Paint() override {}
  // Paints the list over the window while it is open.
  void PaintAndHitTest(PaintHandler& handler) override;

  void AddItem(std::string_view text);
  void Clear();
  Bytes ItemText(std::int32_t index) const;
  std::int32_t IndexOf(std::string_view text) const;
  Bytes GetText() const;
  void SetText(std::string_view text);
  void TakeSelection();
  void DropDown();
  void Offset(std::int32_t dx, std::int32_t dy);
  void SetShown(std::uint8_t value);

  std::uint8_t Spare = 0;
  std::uint16_t ListFontColor = 0, ListBackColor = 0, HoverBackColor = 0;
  std::uint8_t Shown = 1;
  Tqe_Button* DropButton = nullptr;
  Tqe_Editor* Input = nullptr;
  std::unique_ptr<TB_SelectForm> List;
};

}  // namespace xv
