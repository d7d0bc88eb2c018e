// The home's storage furniture while one piece is in use: the sundries cabinet
// (ROV_PlayerBoxHandle) and the bookcase (ROV_PlayerBookHandle), each a grid of 5 columns by 8
// rows filled from the server's contents, with its window. Opening a state frees the one before
// it, opens its window and asks the server for the contents of the furniture slot in use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/qe_form.h"

namespace xv {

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

  std::int32_t ItemCount = 0;

 private:
  std::array<StorageCell, kCells> cells_{};
};

// The cabinet windows are least until the cabinets are built: they keep their scroll kind.
class StorageItemForm : public Tqe_Form {
 public:
  // 1 no scrolling, 2 four more rows to scroll; other values change nothing.
  void SetScrollKind(int kind) {
    if (kind == 1 || kind == 2) ScrollKind = static_cast<std::uint8_t>(kind);
  }
  std::uint8_t ScrollKind = 1;
};
class ROV_PlayerBoxItemForm : public StorageItemForm {};
class ROV_PlayerBookItemForm : public StorageItemForm {};

class StorageHandle {
 public:
  StorageHandle() = default;
  StorageHandle(const StorageHandle&) = delete;
  StorageHandle& operator=(const StorageHandle&) = delete;
  virtual ~StorageHandle();

  StorageGrid Grid;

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
};

class ROV_PlayerBookHandle : public StorageHandle {
 public:
  static constexpr int kBagPlaces = 6;
  explicit ROV_PlayerBookHandle(int cabinet);
  ROV_PlayerBookItemForm& Window() { return static_cast<ROV_PlayerBookItemForm&>(*window_); }
  // Into the first free of the six own-bag places; none free: nothing.
  void AddTakenItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, std::uint8_t extra);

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
