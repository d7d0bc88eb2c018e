// Tile-map records for tests, benchmarks and the sample data: size, scroll speeds, cells,
// object layers and blocked 16-pixel sub-cells, packed with LZSS behind the size header as the
// map archives hold them; and sea-mask entries. Header-only, so the tools can use it too.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "support/core/lzss_writer.h"
#include "support/resources/mrg_writer.h"

namespace xv::test {

class TileMapBuilder {
 public:
  static constexpr std::size_t kBlockingColumns = 241;
  static constexpr std::size_t kBlockingRows = 1441;
  static constexpr std::size_t kSeaMaskBytes = 38400;

  // Sizes are what the record says (a hostile record may say more than the grid holds).
  TileMapBuilder(int width, int height)
      : width_(width), height_(height),
        cells_(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 5, '\0'),
        blocking_(kBlockingColumns * kBlockingRows, '\0') {}

  // The stored bytes; each speed is the byte less 128.
  TileMapBuilder& ScrollSpeeds(std::uint8_t x, std::uint8_t y) {
    speedX_ = x;
    speedY_ = y;
    return *this;
  }
  TileMapBuilder& Cell(int x, int y, std::array<std::uint8_t, 5> bytes) {
    const std::size_t at = (static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y)) * 5;
    for (std::size_t b = 0; b < 5; ++b) cells_[at + b] = static_cast<char>(bytes[b]);
    return *this;
  }
  TileMapBuilder& LayerEntry(int layer, std::int32_t objectId, std::int32_t column, std::int32_t row) {
    layers_[static_cast<std::size_t>(layer)].push_back({objectId, column, row});
    return *this;
  }
  // Writes this count for the layer whatever entries it holds.
  TileMapBuilder& LayerCountOverride(int layer, std::int32_t count) {
    countOverride_[static_cast<std::size_t>(layer)] = count;
    return *this;
  }
  // Sub-cell (sx, sy): bit sx mod 8, top bit first, of byte (sx div 8) x 1441 + sy.
  TileMapBuilder& Block(int sx, int sy, bool blocked = true) {
    const std::size_t at = static_cast<std::size_t>(sx / 8) * kBlockingRows + static_cast<std::size_t>(sy);
    const auto bit = static_cast<char>(0x80u >> (sx % 8));
    blocking_[at] = static_cast<char>(blocked ? (blocking_[at] | bit) : (blocking_[at] & ~bit));
    return *this;
  }
  // Every sub-cell of the map blocked.
  TileMapBuilder& BlockAll() {
    for (int sx = 0; sx < 3 * width_; ++sx)
      for (int sy = 0; sy < 3 * height_; ++sy) Block(sx, sy);
    return *this;
  }

  // The unpacked record.
  Bytes Record() const {
    Bytes out;
    Word(out, width_);
    Word(out, height_);
    out += static_cast<char>(speedX_);
    out += static_cast<char>(speedY_);
    out += cells_;
    for (std::size_t l = 0; l < 4; ++l) {
      AppendInt32(out, countOverride_[l].value_or(static_cast<std::int32_t>(layers_[l].size())));
      for (const auto& e : layers_[l]) {
        AppendInt32(out, e[0]);
        AppendInt32(out, e[1]);
        AppendInt32(out, e[2]);
      }
    }
    out += std::string(8, '\0');
    out += blocking_;
    return out;
  }
  // As a map archive entry: LZSS behind the header with the record's size.
  Bytes Packed() const { return LzssEncodeWithHeader(Record()); }

 private:
  static void Word(Bytes& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  }

  int width_;
  int height_;
  std::uint8_t speedX_ = 128;
  std::uint8_t speedY_ = 128;
  Bytes cells_;
  std::array<std::vector<std::array<std::int32_t, 3>>, 4> layers_;
  std::array<std::optional<std::int32_t>, 4> countOverride_;
  Bytes blocking_;
};

// A sea-mask entry: the listed 48-pixel cells (x, y) are sea; bit x mod 8, lowest bit first, of
// byte (x div 8) x 480 + y.
inline Bytes SeaMaskEntry(const std::vector<std::pair<int, int>>& seaCells) {
  Bytes mask(TileMapBuilder::kSeaMaskBytes, '\0');
  for (const auto& [x, y] : seaCells) {
    const std::size_t at = static_cast<std::size_t>(x / 8) * 480 + static_cast<std::size_t>(y);
    mask[at] = static_cast<char>(mask[at] | (1 << (x % 8)));
  }
  return mask;
}

}  // namespace xv::test
