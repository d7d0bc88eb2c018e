// The home's storage furniture while one piece is in use: the sundries cabinet
// (ROV_PlayerBoxHandle) and the bookcase (ROV_PlayerBookHandle), each a grid of 5 columns by 8
// rows filled from the server's contents, with its window: the own items (the bags by tab, or
// the bookcase's six manuals) beside the cabinet's cells. A click on an own item stores it, a
// click on a cabinet cell takes it out. Opening a state frees the one before it, opens its
// window and asks the server for the contents of the furniture slot in use; closing sends the
// close request.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/hover_item_cell.h"
#include "core/item_key.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_ScrollBar;
class Tqe_TabButton;
class StorageItemForm;

// Manuals: 33553..33557, 33624..33635, 56001..56999, 57001..57699, 57701..57999.
bool IsManual(std::uint16_t itemId);

// Item ids and values run past 32,767, so they are kept unsigned.
struct StorageCell {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t Extra = 0;
  std::uint8_t Spare = 0;
};

class StorageGrid {
 public:
  static constexpr int kColumns = 5, kRows = 8, kCells = kColumns * kRows;

  // The record of position `index` goes to column index mod 5 of row index div 5; false (and
  // nothing stored) from index 40 on.
  bool Put(int index, std::uint16_t itemId, std::uint16_t value, std::uint8_t extra);
  const StorageCell& At(int column, int row) const {
    return cells_.at(static_cast<std::size_t>(row * kColumns + column));
  }
  StorageCell& At(int column, int row) { return cells_.at(static_cast<std::size_t>(row * kColumns + column)); }
  // The first empty cell in slot order takes the item and the count grows; false when none.
  bool Store(std::uint16_t itemId, std::uint16_t value, std::uint8_t extra);
  void Clear() {
    cells_ = {};
    ItemCount = 0;
  }

  std::int32_t ItemCount = 0;

 private:
  std::array<StorageCell, kCells> cells_{};
};

// A 36 x 36 cell of a cabinet window: an own item (mode 0) or a cabinet slot (mode 1). A press
// and release on an active cell drops it, which stores or takes out.
class StorageItemImage : public HoverItemCell {
 public:
  enum Side : std::int32_t { kOwnSide = 0, kCabinetSide = 1 };
  StorageItemImage(StorageItemForm& form, std::int32_t column, std::int32_t row, std::int32_t mode);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0;
  std::int32_t Row = 0;
  std::int32_t Mode = 0;

 protected:
  std::optional<ItemKey> ShownItem() const override;

 private:
  StorageItemForm& form_;
};
class ROV_PlayerBoxItemImage : public StorageItemImage {
  using StorageItemImage::StorageItemImage;
};
class ROV_PlayerBookItemImage : public StorageItemImage {
  using StorageItemImage::StorageItemImage;
};

// What the two cabinet windows share: the cabinet's 5 x 4 visible cells over its 8 rows, their
// scroll bar, the close button and the two closing buttons.
class StorageItemForm : public Tqe_Form {
 public:
  struct Layout {
    std::int32_t left, top, width, height;
    const char* background;
    std::int32_t buttonsY, firstButtonX, secondButtonX;
    std::int32_t cabinetX, cabinetY, cabinetStep;
    std::int32_t cabinetBarX, cabinetBarY;
    std::int32_t closeX;
  };
  static constexpr int kVisibleRows = 4;

  explicit StorageItemForm(const Layout& layout);
  // 1: the first four rows only (no scrolling); 2: four more rows to scroll.
  void SetScrollKind(int kind);
  void CabinetScrollChanged();
  // The slot a cabinet cell shows now.
  StorageCell* CabinetSlot(std::int32_t column, std::int32_t row);
  // The item an own-side cell shows (id 0 when none) and its state.
  virtual StorageCell OwnItem(std::int32_t column, std::int32_t row, std::uint8_t& state) const = 0;
  virtual void CellDropped(StorageItemImage& cell) = 0;
  // The take-out request of the slot and the slot emptied; an empty slot sends nothing.
  void TakeOut(std::int32_t column, std::int32_t slotRow);
  virtual void CloseCabinet() = 0;
  virtual StorageGrid* Slots() const = 0;

  std::uint8_t ScrollKind = 1;
  std::int32_t FirstCabinetRow = 0;
  std::array<StorageItemImage*, StorageGrid::kColumns * kVisibleRows> CabinetCells{};
  Tqe_ScrollBar* CabinetBar = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::array<Tqe_Button*, 2> Buttons{};
};

class ROV_PlayerBoxItemForm : public StorageItemForm {
 public:
  static constexpr int kTabs = 4, kBagColumns = 5, kBagRows = 4;
  ROV_PlayerBoxItemForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  StorageCell OwnItem(std::int32_t column, std::int32_t row, std::uint8_t& state) const override;
  void CellDropped(StorageItemImage& cell) override;
  void CloseCabinet() override;
  StorageGrid* Slots() const override;
  void TabClick(int tab);
  void UpdateScroll();
  void BagScrollChanged();
  int SelectedTab() const { return Id; }
  int EntryOf(std::int32_t column, std::int32_t row) const;

  std::array<std::int32_t, kTabs> FirstRows{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<StorageItemImage*, kBagColumns * kBagRows> BagCells{};
  std::array<std::int32_t, kTabs> LastFirstRows{};
  Tqe_ScrollBar* BagBar = nullptr;
};

class ROV_PlayerBookItemForm : public StorageItemForm {
 public:
  ROV_PlayerBookItemForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  StorageCell OwnItem(std::int32_t column, std::int32_t row, std::uint8_t& state) const override;
  void CellDropped(StorageItemImage& cell) override;
  void CloseCabinet() override;
  StorageGrid* Slots() const override;

  std::array<StorageItemImage*, 6> ManualCells{};
};

class StorageHandle {
 public:
  StorageHandle() = default;
  StorageHandle(const StorageHandle&) = delete;
  StorageHandle& operator=(const StorageHandle&) = delete;
  virtual ~StorageHandle();

  StorageGrid Grid;
  // The furniture slot (cabinet number) in use.
  std::int32_t Cabinet = 0;

 protected:
  // Shown modal in front, registered with the window manager; the contents of the furniture
  // slot (cabinet number) are asked for.
  void OpenWindow(std::unique_ptr<StorageItemForm> window, int cabinet);
  std::unique_ptr<StorageItemForm> window_;
};

class ROV_PlayerBoxHandle : public StorageHandle {
 public:
  explicit ROV_PlayerBoxHandle(int cabinet);
  ROV_PlayerBoxItemForm& Window() { return static_cast<ROV_PlayerBoxItemForm&>(*window_); }
  // The first free slot takes the item and the store request goes out; all 40 in use: nothing.
  void StoreItem(std::uint16_t id, std::uint16_t value, std::uint8_t state, std::uint8_t sub);
  void ClearSlots() { Grid.Clear(); }
  // The window and the state freed, the close request sent.
  static void CloseBox();
};

class ROV_PlayerBookHandle : public StorageHandle {
 public:
  static constexpr int kBagPlaces = 6;
  explicit ROV_PlayerBookHandle(int cabinet);
  ROV_PlayerBookItemForm& Window() { return static_cast<ROV_PlayerBookItemForm&>(*window_); }
  // Into the first free of the six manual places (rows, then columns); none free: nothing.
  void AddManual(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, std::uint8_t extra);
  // Slots and places emptied; the manuals of the own third item list into the places.
  void ResetAndCollect();
  void StoreManual(std::uint16_t id, std::uint16_t value, std::uint8_t state, std::uint8_t sub);
  static void CloseBook();

  struct BagPlace {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint8_t State = 0;
    std::uint8_t Extra = 0;
  };
  std::int32_t SecondCount = 0;
  std::array<BagPlace, kBagPlaces> BagPlaces{};
};

// The states in use, none before the first use answer.
ROV_PlayerBoxHandle* PlayerBox();
ROV_PlayerBookHandle* PlayerBook();
// A new, empty state in place of the old one, for the furniture slot (cabinet number) in use.
ROV_PlayerBoxHandle& OpenPlayerBox(int cabinet);
ROV_PlayerBookHandle& OpenPlayerBook(int cabinet);
// Both states freed (their windows closed), for tests and the world's end.
void ClosePlayerStorage();

}  // namespace xv
