// The home's control panel Tmir_homeAttForm: the house of the scene with its values and picture,
// the furniture items the own character carries in twelve cells (a click starts furnishing with
// the item's furniture kind), and the buttons of the house's dealings. Tmir_FurnitureItemImage
// is the item cell of this panel (context 1) and of the home stalls (contexts 2 and 3, whose
// entries come through FurnitureCellPortSet). Command 2022 opens the panel.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_Button;

// The furniture kind (1..22) of a furniture item id (49501..49522), 0 for other items.
int FurnitureKindOfItem(std::uint16_t itemId);

// One of the twelve entries of a home stall window.
struct StallCellEntry {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t Flag = 0;
  std::int32_t Price = 0;
  Bytes Name;
  std::int32_t Count = 0, Total = 0;
  std::uint8_t Slot = 0;  // the order number the server knows the entry by
};
// The stall windows' entries by index (0..11), none while closed; filled by the stall windows.
struct FurnitureCellPorts {
  std::function<std::optional<StallCellEntry>(int index)> stallEntry;
};
FurnitureCellPorts& FurnitureCellPortSet();

class Tmir_FurnitureItemImage : public Tqe_Image {
 public:
  static constexpr std::uint32_t kTooltipDelayMs = 400;
  Tmir_FurnitureItemImage(int column, int row) : Column(column), Row(row) {}

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0, Row = 0;
  std::uint8_t Hover = 0;
  std::uint32_t HoverStart = 0;
  std::uint16_t ShownExtra = 0;
  std::int32_t ShownValue = 0;

 private:
  struct Shown {
    std::uint16_t id = 0, extra = 0;
    std::uint8_t flag = 0;
  };
  // The entry the cell shows in its context; none when disabled or out of range.
  std::optional<Shown> ShownEntry() const;
  int StallIndex() const { return Row * 2 + Column; }
  void StallClick(bool left);
};

class Tmir_homeAttForm : public Tqe_Form {
 public:
  static constexpr int kMaxFurniture = 240;
  static constexpr int kColumns = 4, kRows = 3;
  struct FurnitureEntry {
    std::uint16_t ItemId = 0, Extra = 0;
    std::uint8_t Flag = 0;
    std::int32_t Value = 0;
  };

  Tmir_homeAttForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Item list 3's furniture items, at most 240; the row total follows.
  void RebuildFurnitureList();
  void ScrollUp();
  void ScrollDown();
  void PageBack();
  void PageForward();
  void ShowModal();

  std::array<FurnitureEntry, kMaxFurniture> Furniture{};
  std::int32_t FurnitureCount = 0;
  std::int32_t FirstRow = 0, RowTotal = 0;
  std::uint8_t VisibleRows = 3;
  std::uint8_t Page = 1, PageCount = 1;
  std::uint8_t SignKind = 0;
  std::array<Tmir_FurnitureItemImage*, kColumns * kRows> Cells{};
  Tqe_Button* VerticalThumb = nullptr;
  Tqe_Button* HorizontalThumb = nullptr;

 private:
  void DrawTexts() const;
  void DrawHousePicture() const;
};

Tmir_homeAttForm* HomeAttForm();
// Made and added to the window manager when missing, then shown modal.
Tmir_homeAttForm& OpenHomeAttForm();
// Modality off, out of the window order, freed after the frame.
void CloseHomeAttForm();
// Command 2022 with its refusals, and the panel's closing by the housing controller.
void RegisterHomeAttributeCommand();

}  // namespace xv
