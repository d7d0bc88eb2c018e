// The battle background number of a tile-map position: a base, then a special object next to the
// position, or the relief (mountain and water nearby) and the dominant ground.
#include <algorithm>
#include <array>

#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

// An inclusive range of object ids and the amount a hit adds to the background base. Object 3275
// lies in 3270..3285, so base 10000 becomes 10310.
struct BackgroundSpecial {
  std::int32_t first, last;
  std::uint16_t value;
};
constexpr std::array<BackgroundSpecial, 5> kBackgroundSpecials = {
    {{3250, 3269, 311}, {3270, 3285, 310}, {3286, 3301, 314}, {3302, 3309, 313}, {3310, 3333, 312}}};

// The ground category of a cell code: 0..4, or -1 for none.
int BackgroundGroundCategory(std::uint8_t code) {
  switch (code) {
    case 0: case 4: case 8: case 24: return 0;
    case 12: return 1;
    case 40: case 44: case 48: case 52: case 54: return 2;
    case 60: case 62: case 64: return 3;
    case 30: case 34: case 38: return 4;
    default: return -1;
  }
}

}  // namespace

bool TVex_Draw::SpecialObjectNear(std::int32_t column, std::int32_t row) {
  const std::span<const TVex_LayerEntry> entries = Layer(0);
  // LayerCount is a public signed field kept apart from the entries, so a negative value counts as
  // zero and the shorter length bounds the loop.
  const std::size_t count = std::min<std::size_t>(entries.size(), static_cast<std::size_t>(std::max(0, LayerCount[0])));
  for (std::size_t i = 0; i < count; ++i) {
    const TVex_LayerEntry& e = entries[i];
    if (e.Column < column - 1 || e.Column > column + 1 || e.Row < row - 1 || e.Row > row + 1) continue;
    for (const BackgroundSpecial& s : kBackgroundSpecials)
      if (e.ObjectId >= s.first && e.ObjectId <= s.last) {
        // Returning at the first hit in layer order keeps a second nearby object from adding its
        // value too.
        BattleBackground = static_cast<std::uint16_t>(BattleBackground + s.value);
        return true;
      }
  }
  return false;
}

void TVex_Draw::ChooseBattleBackground(std::uint16_t x, std::uint16_t y, std::uint8_t state) {
  BattleBackground = (state >= 1 && state <= 4) ? 10000 : 11000;
  // Rounds up: pixel 96 gives column 2, pixel 97 gives 3.
  const std::int32_t column = x / kCellPixels + (x % kCellPixels != 0 ? 1 : 0);
  const std::int32_t row = y / kCellPixels + (y % kCellPixels != 0 ? 1 : 0);
  if (SpecialObjectNear(column, row)) return;
  // Cell answers zero bytes outside the grid, and code 0 is ground category 0, so without this
  // test positions off the map would count as ground.
  auto inside = [this](std::int32_t c, std::int32_t r) { return c >= 0 && r >= 0 && c < MapWidth && r < MapHeight; };
  int water = 0, mountain = 0;
  std::array<int, 5> ground{};
  for (std::int32_t c = column - 3; c <= column + 2; ++c)
    for (std::int32_t r = row - 3; r <= row + 2; ++r)
      if (inside(c, r) && (Cell(c, r)[0] == 80 || Cell(c, r)[0] == 90)) ++water;
  for (std::int32_t c = column - 4; c <= column + 4; ++c)
    for (std::int32_t r = row - 6; r <= row + 6; ++r)
      if (inside(c, r) && Cell(c, r)[3] != 0) ++mountain;
  for (std::int32_t c = column - 5; c <= column + 5; ++c)
    for (std::int32_t r = row - 5; r <= row + 5; ++r)
      if (inside(c, r))
        if (const int k = BackgroundGroundCategory(Cell(c, r)[0]); k >= 0) ++ground[static_cast<std::size_t>(k)];
  if (mountain != 0 && water != 0) {
    // A tie goes to water: 5 mountain cells against 5 water cells add 200.
    BattleBackground = static_cast<std::uint16_t>(BattleBackground + (mountain > water ? 100 : 200));
  } else if (mountain != 0) {
    BattleBackground = static_cast<std::uint16_t>(BattleBackground + 100);
  } else if (water != 0) {
    BattleBackground = static_cast<std::uint16_t>(BattleBackground + 200);
  }
  int dominant = 1;
  // The window has 11 x 11 = 121 cells. With integer division 74 cells are the least that pass
  // (7400 / 121 = 61, 7300 / 121 = 60), so at most one category qualifies and the loop order does
  // not matter. The divisor stays 121 at a map edge.
  for (int i = 0; i < 5; ++i)
    if (ground[static_cast<std::size_t>(i)] * 100 / 121 > 60) {
      dominant = i;
      break;
    }
  BattleBackground = static_cast<std::uint16_t>(BattleBackground + dominant);
}

}  // namespace xv
