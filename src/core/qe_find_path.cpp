#include "core/qe_find_path.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/errors.h"

namespace xv {

namespace {

// Up, left, down, right before the diagonals: among routes of equal length this order
// decides which one the walker takes.
constexpr std::array<TGridPoint, 8> kGridNeighbours{{
    {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

std::int64_t Sign(std::int64_t v) { return (v > 0) - (v < 0); }

void CheckDimension(std::int32_t value, const char* what) {
  if (value < 0 || value > Tqe_FindPath::kMaxCapacity) {
    throw RangeError(std::string("path grid ") + what + " out of range: " + std::to_string(value));
  }
}

}  // namespace

int StepDirection(std::int32_t d1, std::int32_t d2) {
  static constexpr int kTable[3][3] = {{1, 2, 3}, {0, -1, 4}, {7, 6, 5}};
  if (d1 < -1 || d1 > 1 || d2 < -1 || d2 > 1) return -1;
  return kTable[d1 + 1][d2 + 1];
}

void Tqe_FindPath::SetSize(std::int32_t width, std::int32_t height) {
  CheckDimension(width, "width");
  CheckDimension(height, "height");
  cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const auto front = static_cast<std::size_t>(4) * static_cast<std::size_t>(width + height);
  frontA_.assign(front, {});
  frontB_.assign(front, {});
  width_ = width;
  height_ = height;
}

void Tqe_FindPath::SetCapacity(std::int32_t n) {
  CheckDimension(n, "capacity");
  points_.assign(static_cast<std::size_t>(n), {});
  corners_.assign(static_cast<std::size_t>(n), 0);
  capacity_ = n;
  count_ = 0;
  cornerCount_ = 0;
}

void Tqe_FindPath::SetCell(std::int32_t col, std::int32_t row, std::int16_t value) {
  if (!Inside(col, row)) throw RangeError("path grid cell out of range");
  At(col, row) = value;
}

std::int16_t Tqe_FindPath::GetCell(std::int32_t col, std::int32_t row) const {
  if (!Inside(col, row)) throw RangeError("path grid cell out of range");
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(col)];
}

bool Tqe_FindPath::VisitLineCell(std::int64_t col, std::int64_t row) {
  if (!Inside(col, row) || count_ == capacity_) return false;
  const auto c = static_cast<std::int32_t>(col);
  const auto r = static_cast<std::int32_t>(row);
  if (At(c, r) == kBlocked) return false;
  points_[static_cast<std::size_t>(count_++)] = {c, r};
  return true;
}

void Tqe_FindPath::TraceLine(std::int32_t fromCol, std::int32_t fromRow, std::int32_t toCol,
                             std::int32_t toRow) {
  count_ = 0;
  // 64-bit so that far-off coordinates cannot overflow; the trace stops at the grid's edge.
  const std::int64_t dx = std::int64_t{toCol} - fromCol;
  const std::int64_t dy = std::int64_t{toRow} - fromRow;
  const std::int64_t sx = Sign(dx);
  const std::int64_t sy = Sign(dy);
  const bool colMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = colMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minor = colMajor ? std::llabs(dy) : std::llabs(dx);
  // The error starts at 0, not half a step: the line keeps to its start row (or column) as
  // long as it can and still ends exactly on the to-cell.
  std::int64_t err = 0;
  std::int64_t minorOff = 0;
  for (std::int64_t k = 0; k <= major; ++k) {
    const std::int64_t col = fromCol + (colMajor ? k * sx : minorOff * sx);
    const std::int64_t row = fromRow + (colMajor ? minorOff * sy : k * sy);
    if (!VisitLineCell(col, row)) return;
    err += minor;
    if (major > 0 && err >= major) {
      err -= major;
      ++minorOff;
    }
  }
}

bool Tqe_FindPath::Fail() {
  count_ = 0;
  return false;
}

bool Tqe_FindPath::Find(std::int32_t fromCol, std::int32_t fromRow, std::int32_t toCol,
                        std::int32_t toRow) {
  if (!Inside(toCol, toRow) || At(toCol, toRow) == kBlocked || capacity_ < 1) return Fail();
  const TGridPoint from{fromCol, fromRow};
  const TGridPoint to{toCol, toRow};
  At(toCol, toRow) = 1;
  if (from == to) return TraceBack(from, to, 1);

  std::vector<TGridPoint>* current = &frontA_;
  std::vector<TGridPoint>* next = &frontB_;
  (*current)[0] = to;
  std::size_t currentCount = 1;
  for (std::int32_t wave = 2; wave <= capacity_; ++wave) {
    std::size_t nextCount = 0;
    bool reached = false;
    for (std::size_t k = currentCount; k-- > 0;) {
      const TGridPoint cell = (*current)[k];
      for (const TGridPoint& d : kGridNeighbours) {
        const std::int32_t c = cell.Col + d.Col;
        const std::int32_t r = cell.Row + d.Row;
        if (!Inside(c, r)) continue;
        // The walker may stand on a blocked cell; it is reached whatever the cell holds.
        const bool isFrom = c == fromCol && r == fromRow;
        if (!isFrom && At(c, r) != 0) continue;
        if (nextCount == next->size()) return Fail();
        At(c, r) = static_cast<std::int16_t>(wave);
        (*next)[nextCount++] = {c, r};
        reached = reached || isFrom;
      }
    }
    if (reached) return TraceBack(from, to, wave);
    if (nextCount == 0) return Fail();
    std::swap(current, next);
    currentCount = nextCount;
  }
  return Fail();
}

// Walks down the wave numbers from the walker to the destination. A grid that was not
// refilled since the last search can hold stale numbers; a trace that loses its way fails.
bool Tqe_FindPath::TraceBack(TGridPoint from, TGridPoint to, std::int32_t waves) {
  points_[0] = from;
  TGridPoint current = from;
  for (std::int32_t n = waves - 1; n >= 1; --n) {
    bool stepped = false;
    for (const TGridPoint& d : kGridNeighbours) {
      const TGridPoint cell{current.Col + d.Col, current.Row + d.Row};
      if (Inside(cell.Col, cell.Row) && At(cell.Col, cell.Row) == n) {
        current = cell;
        stepped = true;
        break;
      }
    }
    if (!stepped) return Fail();
    points_[static_cast<std::size_t>(waves - n)] = current;
  }
  if (current != to) return Fail();
  count_ = waves;
  return true;
}

void Tqe_FindPath::MakeCorners() {
  cornerCount_ = 0;
  int previous = -1;
  int direction = 0;
  for (std::int32_t i = 1; i < count_; ++i) {
    const TGridPoint a = points_[static_cast<std::size_t>(i - 1)];
    const TGridPoint b = points_[static_cast<std::size_t>(i)];
    const int step = StepDirection(b.Col - a.Col, b.Row - a.Row);
    if (step >= 0) direction = step;
    if (direction != previous) {
      if (static_cast<std::size_t>(cornerCount_) == corners_.size()) return;
      corners_[static_cast<std::size_t>(cornerCount_++)] = i - 1;
      previous = direction;
    }
  }
}

}  // namespace xv
