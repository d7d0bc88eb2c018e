/*
 * Stores a grid as equally long text rows and builds a winding test maze on top of it.
 */
#include "support/core/ascii_grid.h"

#include <stdexcept>

namespace xv::test {

AsciiGrid::AsciiGrid(std::initializer_list<std::string_view> rows) {
  for (std::string_view row : rows) {
    // Width() looks at the first row only, so all rows must match it.
    if (!rows_.empty() && row.size() != rows_[0].size()) throw std::invalid_argument("ragged grid");
    rows_.emplace_back(row);
  }
}

AsciiGrid::AsciiGrid(std::int32_t width, std::int32_t height)
    : rows_(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.')) {}

char AsciiGrid::At(std::int32_t col, std::int32_t row) const {
  // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it too.
  return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

void AsciiGrid::Set(std::int32_t col, std::int32_t row, char c) {
  rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = c;
}

// Scans row by row from the top, so a repeated mark yields its topmost, then leftmost cell.
GridCell AsciiGrid::Mark(char mark) const {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const std::size_t c = rows_[r].find(mark);
    if (c != std::string::npos) return {static_cast<std::int32_t>(c), static_cast<std::int32_t>(r)};
  }
  throw std::invalid_argument(std::string("no mark ") + mark);
}

AsciiGrid Serpentine(std::int32_t width, std::int32_t height) {
  AsciiGrid grid(width, height);
  for (std::int32_t r = 1; r < height; r += 2) {
    // With width 5, row 1 becomes "####." and row 3 ".####".
    const std::int32_t gap = (r / 2) % 2 == 0 ? width - 1 : 0;
    for (std::int32_t c = 0; c < width; ++c) {
      if (c != gap) grid.Set(c, r, '#');
    }
  }
  return grid;
}

}  // namespace xv::test
