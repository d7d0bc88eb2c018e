// Small grids drawn as text for path-search tests: '#' is blocked, any other character is
// free, and letters mark the cells a test refers to.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace xv::test {

struct GridCell {
  std::int32_t Col = 0;
  std::int32_t Row = 0;
};

class AsciiGrid {
 public:
  AsciiGrid(std::initializer_list<std::string_view> rows);
  // An open grid of the given size.
  AsciiGrid(std::int32_t width, std::int32_t height);

  std::int32_t Width() const { return static_cast<std::int32_t>(rows_.empty() ? 0 : rows_[0].size()); }
  std::int32_t Height() const { return static_cast<std::int32_t>(rows_.size()); }
  bool Blocked(std::int32_t col, std::int32_t row) const { return At(col, row) == '#'; }
  char At(std::int32_t col, std::int32_t row) const;
  void Set(std::int32_t col, std::int32_t row, char c);
  // The one cell that shows `mark`; throws when there is none.
  GridCell Mark(char mark) const;

 private:
  std::vector<std::string> rows_;
};

// Open corridors on the even rows, joined at alternating ends by gaps in the walls of the
// odd rows: one long winding route that turns at every end.
AsciiGrid Serpentine(std::int32_t width, std::int32_t height);

}  // namespace xv::test
