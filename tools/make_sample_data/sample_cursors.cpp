/*
 * Writes a cursor file for each name in a fixed list, all showing the same arrow in differing
 * colours. The place in the list picks the colour, Arrow rasterises the outline in it, and the
 * test writers turn the image into the bytes of a still or an animated cursor. Nothing is kept
 * between calls, and existing files are overwritten.
 */
#include "make_sample_data/sample_cursors.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "support/ui/cursor_file_writer.h"

namespace xv::sample {
namespace {

// The arrow's outline reaches x 17 and y 27, so it fits the square without clipping.
constexpr int kSide = 32;
constexpr int kAnimationFrames = 4;

// Every name the cursor and the resume steps load: the standard shapes, the tool, item, NPC and
// type shapes, and those loaded on demand.
constexpr std::array<std::string_view, 63> kCursorFiles = {
    "cur18_02.ani", "cur38_02.ani", "cur22_02.ani", "cur19_02.ani", "cur21_02.ani", "cur24_02.ani",
    "cur25_02.ani", "cur26_02.ani", "cur41_01.ani", "cur38_01.cur", "cur40_02.ani", "cur47_01.ani",
    "cur49_01.ani", "cur45_01.ani", "cur44_01.ani", "cur42_02.ani", "cur42_01.ani", "cur43_01.ani",
    "cur14_04.ani", "cur14_03.ani", "cur14_02.ani", "cur08_02.cur", "cur08_04.ani", "cur08_03.ani",
    "cur01_02.cur", "cur01_04.ani", "cur01_03.ani", "cur12_01.cur", "cur12_04.ani", "cur12_02.ani",
    "cur46_01.ani", "cur15_01.cur", "cur15_02.ani", "cur16_01.cur", "cur16_02.ani", "cur04_01.cur",
    "cur04_02.ani", "cur02_01.cur", "cur02_02.ani", "cur10_01.cur", "cur10_02.ani", "cur06_02.cur",
    "cur03_02.ani", "cur09_02.ani", "cur29_02.ani", "cur28_02.ani", "cur30_02.ani", "cur31_02.ani",
    "cur32_02.ani", "cur33_02.ani", "cur34_02.ani", "cur35_02.ani", "cur36_02.ani", "cur37_02.ani",
    "cur39_02.ani", "cur64_02.ani",
    "cur50_02.ani",
    // The bird game's hand: open, pressed, holding a bird.
    "Cur80_01.ani", "Cur80_03.ani", "Cur80_04.ani",
    // The bee game's hand: ready, missed, carrying a bee.
    "Cur82_01.ani", "Cur82_02.ani", "Cur82_03.ani"};

struct Point {
  double x, y;
};

// The arrow's outline, hot spot at its tip (0, 0).
constexpr std::array<Point, 7> kArrow = {
    {{0, 0}, {0, 23}, {6, 18}, {10, 27}, {14, 25}, {10, 16}, {17, 16}}};

// An even-odd test: it flips the result for each outline edge that a ray from the point to the
// right crosses. Index j trails i and starts at the last point, which closes the outline.
bool Inside(double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
    const Point a = kArrow[i], b = kArrow[j];
    // The first condition rejects horizontal edges, so the division never has b.y - a.y equal to
    // zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

std::uint32_t Shade(std::uint32_t rgb, int percent) {
  auto channel = [&](int shift) {
    // Integer arithmetic rounds down: 240 at 70 percent gives 168. The cap at 255 keeps a
    // percentage above 100 from spilling into the next channel.
    const int v = static_cast<int>((rgb >> shift) & 0xFF) * percent / 100;
    return static_cast<std::uint32_t>(v > 255 ? 255 : v) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

test::CursorImageSpec Arrow(std::uint32_t fillRgb) {
  test::CursorImageSpec s;
  s.width = s.height = kSide;
  s.argb.assign(kSide * kSide, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixels are tested at their centres. The outline has whole-number corners, so no centre is
      // level with a corner.
      if (!Inside(x + 0.5, y + 0.5)) continue;
      // A pixel whose left, right, upper or lower neighbour lies outside becomes part of the dark
      // rim, which is therefore drawn within the shape.
      const bool edge = !Inside(x - 0.5, y + 0.5) || !Inside(x + 1.5, y + 0.5) ||
                        !Inside(x + 0.5, y - 0.5) || !Inside(x + 0.5, y + 1.5);
      // The top byte makes the pixel opaque; pixels skipped above keep 0 and stay transparent.
      s.argb[static_cast<std::size_t>(y * kSide + x)] = 0xFF000000u | (edge ? 0x181818u : fillRgb);
    }
  }
  return s;
}

// A colour of its own for each file, from its place in the list.
std::uint32_t ColourOf(std::size_t index) {
  static constexpr std::array<std::uint32_t, 6> kColours = {0xF0E0B0, 0x90D0F0, 0xF0A070,
                                                            0xA0E090, 0xE0A0E0, 0xF0F070};
  // Each round of six colours is 4 percent darker than the one before. The last index, 62, takes
  // colour 2 at 100 - 10 * 4 = 60 percent.
  return Shade(kColours[index % kColours.size()],
               100 - static_cast<int>(index / kColours.size()) * 4);
}

}  // namespace

int WriteCursorFiles(const std::filesystem::path& resourceRoot) {
  const std::filesystem::path folder = resourceRoot / "cursor";
  std::filesystem::create_directories(folder);
  int written = 0;
  // As colours follow the position, a name inserted in the middle recolours the files after it.
  for (std::size_t i = 0; i < kCursorFiles.size(); ++i) {
    const std::string_view name = kCursorFiles[i];
    std::string bytes;
    if (name.ends_with(".cur")) {
      bytes = test::CurFileBytes(Arrow(ColourOf(i)));
    } else {
      test::AniSpec ani;
      // The four frames brighten from 70 to 100 percent of the file's colour, and each is a
      // complete cursor file of its own.
      for (int f = 0; f < kAnimationFrames; ++f)
        ani.frames.push_back(test::CurFileBytes(Arrow(Shade(ColourOf(i), 70 + 10 * f))));
      // A jiffy is a sixtieth of a second, so a frame lasts about 133 ms and the cycle a little
      // over half a second.
      ani.jiffies = 8;
      bytes = test::AniFileBytes(ani);
    }
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that could not be opened fails here too, so either error ends in the exception.
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
    ++written;
  }
  return written;
}

}  // namespace xv::sample
