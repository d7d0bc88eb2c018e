// A grid of cached objects that follows a moving view: cells keep their object while their
// map position stays in view, and the objects of leaving cells are reused for entering ones.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace xv {

// Base of the cached objects that the grid can mark for redrawing: the picture shown and
// one filled mark per picture (1 = holds the cell's image, 0 = draw again).
struct Tqe_CahPic {
  std::int32_t Index = 0;
  std::array<std::uint8_t, 3> Filled{};
};

void SetPicMarks(Tqe_CahPic& pic, std::uint8_t value);
// Index 0 and every mark 0; a cell without an object is left alone.
void ClearCahPic(Tqe_CahPic* pic);

// Raises GameError with exactly the given text: "invalid row, col" or "invalid index".
[[noreturn]] void RaiseCacheArrayError(const char* text);

// T is the owner's cached object (a picture for the ground tiles, a Tqe_CahPic descendant
// for the tile map); the grid refers to the objects and never owns them.
template <typename T>
class Tqe_CacheArray {
 public:
  struct Cell {
    std::uint8_t Flag = 0;  // 0: the object does not hold the cell's position
    T* Object = nullptr;
  };

  // Fewer than 3 rows or columns raise "invalid row, col" and change nothing. Every cell is
  // then empty with flag 0 (also when sized again); the origin stays.
  void SetSize(std::int32_t rows, std::int32_t cols) {
    if (rows < 3 || cols < 3) RaiseCacheArrayError("invalid row, col");
    cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), Cell{});
    rows_ = rows;
    cols_ = cols;
  }

  // These three raise "invalid index" outside the grid and change nothing.
  void SetObject(std::int32_t row, std::int32_t col, T* object) { CheckedAt(row, col).Object = object; }
  void SetFlag(std::int32_t row, std::int32_t col, std::uint8_t flag) { CheckedAt(row, col).Flag = flag; }
  Cell GetCell(std::int32_t row, std::int32_t col) const { return cells_[CheckedIndex(row, col)]; }

  // Exchanges two cells, flag and object together; "invalid index" outside the grid.
  void SwapCells(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2) {
    Cell& a = CheckedAt(row1, col1);
    std::swap(a, CheckedAt(row2, col2));
  }

  // New origin; every flag 0; no object is touched or moved.
  void ClearFlags(std::int32_t newRow, std::int32_t newCol) {
    for (Cell& cell : cells_) cell.Flag = 0;
    SetOrigin(newRow, newCol);
  }

  // New origin; every flag 0 and every object cleared; nothing moves.
  void ClearAll(std::int32_t newRow, std::int32_t newCol)
    requires std::derived_from<T, Tqe_CahPic>
  {
    for (Cell& cell : cells_) {
      cell.Flag = 0;
      ClearCahPic(cell.Object);
    }
    SetOrigin(newRow, newCol);
  }

  // Moves the grid to a new origin; entering cells get flag 0.
  void Scroll(std::int32_t newRow, std::int32_t newCol) { Move<false>(newRow, newCol); }

  // As Scroll, and the objects of entering cells are cleared as well.
  void ScrollAndClear(std::int32_t newRow, std::int32_t newCol)
    requires std::derived_from<T, Tqe_CahPic>
  {
    Move<true>(newRow, newCol);
  }

  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }
  std::int32_t OriginRow() const { return originRow_; }
  std::int32_t OriginCol() const { return originCol_; }

 private:
  std::size_t IndexOf(std::int32_t row, std::int32_t col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }
  std::size_t CheckedIndex(std::int32_t row, std::int32_t col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) RaiseCacheArrayError("invalid index");
    return IndexOf(row, col);
  }
  Cell& At(std::int32_t row, std::int32_t col) { return cells_[IndexOf(row, col)]; }
  Cell& CheckedAt(std::int32_t row, std::int32_t col) { return cells_[CheckedIndex(row, col)]; }
  void SetOrigin(std::int32_t row, std::int32_t col) {
    originRow_ = row;
    originCol_ = col;
  }

  // Exchanges only, so every object stays in exactly one cell: after the move cell (r, c)
  // holds what (r + dr, c + dc) held, and the objects that left the grid fill the cells
  // that have no source. Each axis runs in the direction in which no cell is read after it
  // has been overwritten.
  template <bool kClear>
  void Move(std::int32_t newRow, std::int32_t newCol) {
    const std::int64_t dr = std::int64_t{newRow} - originRow_;
    const std::int64_t dc = std::int64_t{newCol} - originCol_;
    if (dr <= -rows_ || dr >= rows_ || dc <= -cols_ || dc >= cols_) {
      if constexpr (kClear) {
        ClearAll(newRow, newCol);
      } else {
        ClearFlags(newRow, newCol);
      }
      return;
    }
    const auto rowShift = static_cast<std::int32_t>(dr);
    const auto colShift = static_cast<std::int32_t>(dc);
    ShiftAxis(rows_, rowShift, [this](std::int32_t a, std::int32_t b) {
      std::swap_ranges(&At(a, 0), &At(a, 0) + cols_, &At(b, 0));
    });
    for (std::int32_t r = 0; r < rows_; ++r) {
      ShiftAxis(cols_, colShift, [this, r](std::int32_t a, std::int32_t b) { std::swap(At(r, a), At(r, b)); });
    }
    for (std::int32_t r = 0; r < rows_; ++r) {
      const bool rowEntering = r + rowShift < 0 || r + rowShift >= rows_;
      for (std::int32_t c = 0; c < cols_; ++c) {
        if (!rowEntering && c + colShift >= 0 && c + colShift < cols_) continue;
        Cell& cell = At(r, c);
        cell.Flag = 0;
        if constexpr (kClear) ClearCahPic(cell.Object);
      }
    }
    SetOrigin(newRow, newCol);
  }

  // Calls swap(k, k + shift) for every k whose source k + shift lies in 0 .. count - 1:
  // ascending when the origin grows, descending when it shrinks.
  template <typename Swap>
  static void ShiftAxis(std::int32_t count, std::int32_t shift, Swap swap) {
    if (shift > 0) {
      for (std::int32_t k = 0; k + shift < count; ++k) swap(k, k + shift);
    } else if (shift < 0) {
      for (std::int32_t k = count - 1; k + shift >= 0; --k) swap(k, k + shift);
    }
  }

  std::int32_t originRow_ = 0;
  std::int32_t originCol_ = 0;
  std::int32_t cols_ = 0;
  std::int32_t rows_ = 0;
  std::vector<Cell> cells_;  // rows x cols, row by row
};

}  // namespace xv
