// A resource root that the figure owner can start from (the required palette files and an item
// file), role archives written from entry lists, and what a drawing left in a picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/item_table.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_plain_pic.h"
#include "support/resources/figure_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv::test {

class FigureFixture : public ::testing::Test {
 protected:
  FigureFixture() {
    WriteRequiredPalettes(scope.dir());
    scope.dir().Write("dat/item3.dat", "");
    ResetItemTables();
  }
  ~FigureFixture() override {
    DestroyMainRole();
    ResetItemTables();
  }

  void Archive(std::string_view path, const std::vector<MrgEntrySpec>& entries) {
    scope.dir().Write(path, BuildMrgArchive(entries));
  }
  Tmainrole& Make() { return CreateMainRole(); }
  // An item whose female and male appearance codes are given.
  static void Item(std::uint16_t index, std::uint16_t id, std::string_view female, std::string_view male) {
    ItemTable[index].id = id;
    ItemTable[index].appearance.Assign(female);
    ItemTable[index].appearanceSecond.Assign(male);
    ItemCount = std::max<std::uint16_t>(ItemCount, index);
  }

  ResourceScope scope;
};

// A set whose frames tell themselves apart: frame i of the whole set is solid index 1 + i and
// index k has colour tag << 8 | k. Frames are w x h at (dx, dy).
inline Bytes TaggedSet(std::uint8_t tag, std::int32_t perDirection, std::uint16_t w = 1, std::uint16_t h = 1,
                       std::int16_t dx = 0, std::int16_t dy = 0) {
  TestPalette palette{};
  for (std::size_t k = 1; k < palette.size(); ++k) palette[k] = static_cast<std::uint16_t>(tag << 8 | k);
  return SpriteSetEntry(palette, NumberedFrames(perDirection, w, h, dx, dy));
}

// The colour of frame `frame` of direction `direction` in a tagged set.
inline std::uint16_t TaggedColour(std::uint8_t tag, std::int32_t perDirection, std::int32_t direction,
                                  std::int32_t frame) {
  return static_cast<std::uint16_t>(tag << 8 | (1 + direction * perDirection + frame));
}

struct DrawnPixel {
  std::int32_t x;
  std::int32_t y;
  std::uint16_t colour;
  bool operator==(const DrawnPixel&) const = default;
};

inline void PrintTo(const DrawnPixel& p, std::ostream* os) {
  *os << "(" << p.x << "," << p.y << " 0x" << std::hex << p.colour << std::dec << ")";
}

// Every pixel that is not 0, row by row.
inline std::vector<DrawnPixel> Drawn(const Tqe_PlainPic& picture) {
  std::vector<DrawnPixel> pixels;
  for (std::int32_t y = 0; y < picture.Height(); ++y)
    for (std::int32_t x = 0; x < picture.Width(); ++x)
      if (picture.Pixel(x, y) != 0) pixels.push_back({x, y, picture.Pixel(x, y)});
  return pixels;
}

inline Tqe_PlainPic& Blank(Tqe_PlainPic& picture, std::int32_t w = 400, std::int32_t h = 400) {
  picture.SetSize(w, h);
  return picture;
}

}  // namespace xv::test
