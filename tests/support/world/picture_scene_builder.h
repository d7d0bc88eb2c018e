// Picture-scene records for tests, benchmarks and the sample data: ground name, pixel size,
// blocking cells, the four element layers with their footprint bytes, and battle grids, as the
// scene data archives hold them. Header-only, so the tools can use it too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_string.h"

namespace xv::test {

// One element of a layer. In the record it takes 69 bytes, 51 of them the name field, plus one
// footprint byte for each of its w x h cells, so w = 3 and h = 2 make 75 bytes.
struct PictureSceneElement {
  std::uint16_t interval = 0;
  std::string name;
  std::uint16_t frameWidth = 0;
  std::uint16_t frameHeight = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::int16_t depthRow = 0;
  std::uint8_t kind = 0;
  std::uint8_t frameCount = 0;
  std::uint8_t w = 0;
  std::uint8_t h = 0;
};

// In the record a grid is nine bytes (four words and n) and then its cells. Cells given here are
// written as they stand and not measured against n, so they must hold 4 x n x n bytes: 36 for n =
// 3.
struct PictureSceneGrid {
  std::uint16_t anchorX = 0, anchorY = 0, secondX = 0, secondY = 0;
  std::uint8_t n = 0;
  // n x n cells of four bytes; when empty, cell (r, c) holds r, c, 0, 1.
  Bytes cells;
};

class PictureSceneBuilder {
 public:
  // Sizes are what the record says (a hostile record may say more than the limits).
  PictureSceneBuilder(std::string groundName, int pixelWidth, int pixelHeight, int rows, int cols)
      : ground_(std::move(groundName)), width_(pixelWidth), height_(pixelHeight), rows_(rows), cols_(cols),
        cells_(static_cast<std::size_t>(rows > 0 ? rows : 0) * static_cast<std::size_t>(cols > 0 ? cols : 0), 0) {}

  // Row and column count from 0 and must lie inside the constructor's sizes, since the index row x
  // cols + col isn't checked: with 10 columns, (2, 3) is cell 23.
  PictureSceneBuilder& Block(int row, int col, bool blocked = true) {
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] =
        blocked ? 1 : 0;
    return *this;
  }
  // '#' blocked, anything else free; row by row from the top.
  PictureSceneBuilder& Cells(const std::vector<std::string>& ascii) {
    // A free character clears its cell too, so a later drawing replaces an earlier one where they
    // overlap; cells beyond the drawing keep their state.
    for (std::size_t r = 0; r < ascii.size(); ++r)
      for (std::size_t c = 0; c < ascii[r].size(); ++c) Block(static_cast<int>(r), static_cast<int>(c), ascii[r][c] == '#');
    return *this;
  }
  // Layer 2..5.
  PictureSceneBuilder& Element(int layer, PictureSceneElement e) {
    layers_[static_cast<std::size_t>(layer - 2)].push_back(std::move(e));
    return *this;
  }
  // Changes the stored count alone: the elements added are still written, so a count of 9 over two
  // elements promises more than the record holds.
  PictureSceneBuilder& LayerCountOverride(int layer, int count) {
    countOverride_[static_cast<std::size_t>(layer - 2)] = count;
    return *this;
  }
  PictureSceneBuilder& Grid(PictureSceneGrid g) {
    grids_.push_back(std::move(g));
    return *this;
  }
  // The count is stored in one byte, so 256 is written as 0.
  PictureSceneBuilder& GridCountOverride(int count) {
    gridCountOverride_ = count;
    return *this;
  }

  Bytes Record() const {
    Bytes out;
    ShortString(out, ground_);
    Word(out, width_);
    Word(out, height_);
    Word(out, rows_);
    Word(out, cols_);
    // When cols divides by 8 a spare zero byte ends the row: 8 columns take two bytes, 7 take one.
    const std::size_t rowBytes = static_cast<std::size_t>(cols_ / 8 + 1);
    for (int r = 0; r < rows_; ++r) {
      Bytes row(rowBytes, '\0');
      // Lowest bit first: column 10 sets bit 2 of byte 1, which adds 4 to it.
      for (int c = 0; c < cols_; ++c)
        if (cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)])
          row[static_cast<std::size_t>(c / 8)] = static_cast<char>(row[static_cast<std::size_t>(c / 8)] | (1 << (c % 8)));
      out += row;
    }
    // The four counts stand together ahead of the first element; the elements then follow layer by
    // layer with nothing between the layers.
    for (std::size_t l = 0; l < 4; ++l)
      Word(out, countOverride_[l].value_or(static_cast<int>(layers_[l].size())));
    for (const auto& layer : layers_)
      for (const PictureSceneElement& e : layer) {
        Word(out, e.interval);
        ShortString(out, e.name);
        Word(out, e.frameWidth);
        Word(out, e.frameHeight);
        Word(out, e.x);
        Word(out, e.y);
        Word(out, 0xBEEF);  // the spare value
        Word(out, static_cast<std::uint16_t>(e.depthRow));
        out += static_cast<char>(e.kind);
        out += static_cast<char>(e.frameCount);
        out += static_cast<char>(e.w);
        out += static_cast<char>(e.h);
        out += Bytes(static_cast<std::size_t>(e.w) * e.h, '\x7F');
      }
    out += '\0';
    out += static_cast<char>(gridCountOverride_.value_or(static_cast<int>(grids_.size())));
    for (const PictureSceneGrid& g : grids_) {
      Word(out, g.anchorX);
      Word(out, g.anchorY);
      Word(out, g.secondX);
      Word(out, g.secondY);
      out += static_cast<char>(g.n);
      if (!g.cells.empty()) {
        out += g.cells;
        continue;
      }
      for (int r = 0; r < g.n; ++r)
        for (int c = 0; c < g.n; ++c) {
          out += static_cast<char>(r);
          out += static_cast<char>(c);
          out += '\0';
          out += '\1';
        }
    }
    return out;
  }

 private:
  // Low byte first, keeping the low 16 bits: 480 becomes E0 01, and -1 becomes FF FF.
  static void Word(Bytes& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  }
  // A length byte and 50 bytes of text padded with zeros, so the field is 51 bytes for any name. A
  // name of 60 characters is cut to 50, and its length byte says 50.
  static void ShortString(Bytes& out, const std::string& s) {
    Bytes field(51, '\0');
    const std::size_t n = s.size() < 50 ? s.size() : 50;
    field[0] = static_cast<char>(n);
    field.replace(1, n, s.substr(0, n));
    out += field;
  }

  std::string ground_;
  int width_, height_, rows_, cols_;
  std::vector<std::uint8_t> cells_;
  std::array<std::vector<PictureSceneElement>, 4> layers_;
  std::array<std::optional<int>, 4> countOverride_;
  std::vector<PictureSceneGrid> grids_;
  std::optional<int> gridCountOverride_;
};

}  // namespace xv::test
