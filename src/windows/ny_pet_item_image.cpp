/*
 * Works out which record of a window's list a grid cell stands for, paints it and reports presses
 * by index. RecordIndex turns the grid place and first row into an index, Shown fetches the record
 * through the bound callbacks, and painting and presses build on these two. The record is looked
 * up anew each time, so the cell follows scrolling and refills by itself. CellKind steers index
 * and presses, DrawKind the painting.
 */
#include "windows/ny_pet_item_image.h"

#include <array>

#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// Columns of the grid (the index's row factor; kinds 5..7 count rows within a column) and the
// list's length, by kind.
struct PetCellKind {
  std::int32_t columns;
  std::int32_t records;
};
constexpr std::array<PetCellKind, 8> kPetCellKinds{{{5, 100}, {4, 350}, {2, 350}, {5, 515}, {6, 24}, {1, 25}, {1, 80}, {1, 34}}};
constexpr std::uint8_t kStoreGoods = 0, kFood = 1, kTradeOffer = 2, kFirstOwnItems = 3, kChosenItems = 4;
constexpr std::uint16_t kFirstPetKind = 52001, kLastPetKind = 52019;

}  // namespace

Tny_PetItemImage::Tny_PetItemImage(std::uint8_t kind, std::int32_t column, std::int32_t row)
    : Column(column), Row(row), CellKind(kind), DrawKind(kind) {
  SetBounds(0, 0, 36, 36);
  SetVisible(true);
}

// With kind 1 (4 columns), first row 2, Row 1 and Column 3 the index is (2 + 1) * 4 + 3 = 15. With
// kind 5 the same rows give 3, and Column matters only to recordAt.
std::int32_t Tny_PetItemImage::RecordIndex() const {
  if (CellKind >= kPetCellKinds.size()) return -1;
  const PetCellKind& k = kPetCellKinds[CellKind];
  const std::int32_t first = CellKind == kChosenItems || !firstRow ? 0 : firstRow();
  const std::int32_t index = k.columns == 1 ? first + Row : (first + Row) * k.columns + Column;
  return index >= 0 && index < k.records ? index : -1;
}

const PetItemRecord* Tny_PetItemImage::Shown() const {
  const std::int32_t index = RecordIndex();
  if (index < 0 || !recordAt) return nullptr;
  const PetItemRecord* r = recordAt(Column, index);
  if (r == nullptr || r->Id == 0) return nullptr;
  // A pet on offer counts as an empty cell here, so it gets neither icon nor tooltip.
  if (DrawKind == kTradeOffer && r->Id >= kFirstPetKind && r->Id <= kLastPetKind) return nullptr;
  return r;
}

std::optional<ItemKey> Tny_PetItemImage::ShownItem() const {
  const PetItemRecord* r = Shown();
  if (r == nullptr) return std::nullopt;
  return ItemKey{r->Id, r->Value, r->Sub};
}

void Tny_PetItemImage::Paint() {
  if (DrawKind >= kFirstOwnItems) return HoverItemCell::Paint();
  if (Dragging) return;
  // Blank and inactive first, so that the return for an empty cell leaves no earlier icon behind.
  SetInactive(true);
  Picture = 0;
  const PetItemRecord* r = Shown();
  if (r == nullptr) return;
  Value = r->Value;
  Extra = r->Extra;
  SetInactive(false);
  Picture = r->Id;
  Tqe_Image::Paint();
  if (HoverRunning && FrameClock - HoverTick > kTooltipMs) {
    HoverRunning = false;
    const WidgetRect s = ScreenRect();
    ShowItemInfo(r->Id, r->Value, DrawKind == kStoreGoods ? 0 : r->Sub, s.left, s.top, r->Extra);
  }
}

void Tny_PetItemImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  if (CellKind == kStoreGoods) {
    if (Shown() != nullptr && leftPressed) leftPressed(RecordIndex());
    return;
  }
  if (CellKind < kFirstOwnItems) return;
  Tqe_Image::MouseLeftDown(shift, x, y);
  HoverRunning = false;
  if (leftPressed && RecordIndex() >= 0) leftPressed(RecordIndex());
}

void Tny_PetItemImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  // Only the index is tested, so empty cells within the range reach rightPressed too.
  const std::int32_t index = RecordIndex();
  if (index < 0) return;
  if (CellKind == kTradeOffer) {
    if (!editing || !editing()) return;
    if (rightPressed) rightPressed(index);
  } else if (CellKind == kFood && rightPressed) {
    rightPressed(index);
  }
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, nullptr);
}

}  // namespace xv
