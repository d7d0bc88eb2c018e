// Small widgets other windows build on: the command menu's cell button, the picture button that
// reports its id, the world screen's cart buttons, the clickable martial-arts label, and the
// yellow hint box they share with the quick buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"

namespace xv {

// A hint of `text` at a screen point: a yellow box 8 x bytes + 4 wide and 19 high, the text 2
// pixels in.
void DrawHintBox(std::int32_t x, std::int32_t y, std::string_view text);

// One cell of the command menu, which says per cell what it holds (none: an empty cell).
struct CommandCell {
  std::int32_t number = -1;  // the command's menu number
  std::int32_t picture = -1;
  Bytes name;
};

class Tqe_CommandButton : public Tqe_Button {
 public:
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void DrawHint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightUp(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::function<void(std::int32_t column, std::int32_t row)> OnCellClick;
  std::function<void()> OnDragStart;
  std::function<void(Tqe_CommandButton& button, Tqe_GrBasic* target)> OnDrop;
  std::int32_t Column = 0;
  std::int32_t Row = 0;
  std::uint8_t Dragging = 0;
  std::int32_t PressedFrames = 0;
  // The owner's answer for this button's cell.
  std::function<std::optional<CommandCell>(std::int32_t column, std::int32_t row)> cell;

 private:
  std::optional<CommandCell> shown_;
};

class Tqe_CardButton : public Tqe_Button {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void DrawHint() override;

  std::function<void(std::int32_t id, std::int32_t mouseX)> OnCardClick;
};

class TOds_CartButton : public Tqe_Button {
 public:
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void DrawHint() override;

  std::function<void(ShiftState shift, std::int32_t mouseX)> OnCartClick;
};

class Tqe_WugonLabel : public Tqe_Label {
 public:
  Tqe_WugonLabel();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void SetMarked(bool flag);

  std::int32_t BytesPerLine = 16;
  std::uint8_t Marked = 0;
  std::uint16_t NormalColor = 0x0841, MarkedColor = 0xF800, HoverColor = 0xFFFF, HoverBack = 0xF800;
  std::function<void(std::int32_t id, std::int32_t mouseX)> OnLabelClick;
  std::int32_t MarkerPicture = -1;
  // A battle is running: the hover shows the hint beside the text.
  std::function<bool()> battleRunning;
};

}  // namespace xv
