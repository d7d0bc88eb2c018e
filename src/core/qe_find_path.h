// Walking routes on a square grid of map cells: a straight line first, then a breadth-first
// wave from the destination, reduced to the points where the route changes direction.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace xv {

struct TGridPoint {
  std::int32_t Col = 0;
  std::int32_t Row = 0;
  friend bool operator==(const TGridPoint&, const TGridPoint&) = default;
};

// Direction code 0..7 of a one-cell step (up = 0, then counter-clockwise: up-left, left,
// down-left, down, down-right, right, up-right), or -1 for any other difference.
// The second coordinate grows downwards.
int StepDirection(std::int32_t d1, std::int32_t d2);

class Tqe_FindPath {
 public:
  // Wave numbers are 16-bit, so no route can be longer than this.
  static constexpr std::int32_t kMaxCapacity = 32767;
  static constexpr std::int16_t kBlocked = -1;

  // Raises RangeError for a negative size or one beyond kMaxCapacity; the grid is all free.
  void SetSize(std::int32_t width, std::int32_t height);
  // Raises RangeError outside 0 .. kMaxCapacity. Forgets the last route and corners.
  void SetCapacity(std::int32_t n);

  // Both raise RangeError outside the grid.
  void SetCell(std::int32_t col, std::int32_t row, std::int16_t value);
  std::int16_t GetCell(std::int32_t col, std::int32_t row) const;

  // The free start of the straight line: stops before the first blocked cell, before a
  // cell outside the grid, and when `Capacity` points are listed.
  void TraceLine(std::int32_t fromCol, std::int32_t fromRow, std::int32_t toCol, std::int32_t toRow);
  // Least-step route of at most `Capacity` points; leaves wave numbers in the grid.
  // Fails (Count 0) when the to-cell is blocked or outside, when no route fits, or when a
  // wave front outgrows its fixed list.
  bool Find(std::int32_t fromCol, std::int32_t fromRow, std::int32_t toCol, std::int32_t toRow);
  // Indices into Points() where a straight run begins; the last point is never listed.
  void MakeCorners();

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t Count() const { return count_; }
  std::int32_t CornerCount() const { return cornerCount_; }
  std::span<const TGridPoint> Points() const { return {points_.data(), static_cast<std::size_t>(count_)}; }
  // Wider than a byte: a route can be longer than 256 points and turn anywhere along it.
  std::span<const std::int32_t> Corners() const {
    return {corners_.data(), static_cast<std::size_t>(cornerCount_)};
  }

 private:
  bool Inside(std::int64_t col, std::int64_t row) const {
    return col >= 0 && col < width_ && row >= 0 && row < height_;
  }
  std::int16_t& At(std::int32_t col, std::int32_t row) {
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(col)];
  }
  bool VisitLineCell(std::int64_t col, std::int64_t row);
  bool TraceBack(TGridPoint from, TGridPoint to, std::int32_t waves);
  bool Fail();

  std::vector<std::int16_t> cells_;  // Height rows of Width values
  std::vector<TGridPoint> frontA_;
  std::vector<TGridPoint> frontB_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t capacity_ = 0;
  std::int32_t count_ = 0;
  std::vector<TGridPoint> points_;
  std::int32_t cornerCount_ = 0;
  std::vector<std::int32_t> corners_;
};

}  // namespace xv
