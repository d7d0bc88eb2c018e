// The safe arrival points of the six big world maps: each map is cut into 6 column bands of
// 2112 pixels and 5 row bands of 1920, and a blocked arrival moves to its region's point.
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

// A band is 44 cells of 48 pixels wide and 40 cells high. The six columns end at kLastBandRight
// instead of a multiple of the width, so the last one, starting at 10560, is 47 cells wide.
constexpr std::int32_t kBandWidth = 2112;
constexpr std::int32_t kBandHeight = 1920;
constexpr std::int32_t kLastBandRight = 12815;
// The position of a number here is the map index into kSafePoints and ArrivalRegions, so the three
// must keep the same order.
constexpr std::array<std::int32_t, TVex_Draw::kArrivalMaps> kArrivalMapIds = {1000, 2000, 3000,
                                                                              4000, 5000, 6000};

// A point is given in cells and becomes pixels only in RelocateBlockedArrival: {25, 21} is pixel
// (1200, 1008). It need not lie inside its own region; {91, 140} serves column band 3, whose first
// cell is 132.
struct SafePoint {
  std::int32_t x;
  std::int32_t y;
};
using SafeTable = std::array<std::array<SafePoint, TVex_Draw::kArrivalColumnBands>, TVex_Draw::kArrivalRowBands>;

// By map, row band, then column band; in cells.
constexpr std::array<SafeTable, TVex_Draw::kArrivalMaps> kSafePoints = {{
    {{{{{25, 21}, {55, 15}, {93, 15}, {146, 19}, {180, 22}, {235, 22}}},
      {{{16, 58}, {73, 57}, {108, 54}, {145, 51}, {167, 49}, {227, 51}}},
      {{{19, 89}, {61, 94}, {105, 95}, {139, 104}, {177, 103}, {233, 100}}},
      {{{25, 153}, {68, 143}, {102, 142}, {129, 135}, {182, 134}, {235, 123}}},
      {{{25, 171}, {74, 173}, {106, 179}, {134, 185}, {168, 185}, {230, 178}}}}},
    {{{{{27, 21}, {71, 18}, {101, 32}, {127, 33}, {188, 28}, {243, 15}}},
      {{{20, 55}, {66, 57}, {95, 64}, {138, 62}, {189, 63}, {239, 64}}},
      {{{16, 81}, {69, 84}, {97, 99}, {145, 97}, {174, 99}, {233, 100}}},
      {{{4, 145}, {43, 142}, {99, 151}, {142, 143}, {176, 153}, {233, 137}}},
      {{{16, 185}, {55, 179}, {98, 183}, {139, 173}, {173, 176}, {226, 176}}}}},
    {{{{{11, 20}, {68, 22}, {99, 21}, {127, 20}, {185, 23}, {224, 23}}},
      {{{20, 51}, {63, 66}, {103, 65}, {126, 65}, {185, 62}, {236, 70}}},
      {{{22, 108}, {58, 103}, {102, 108}, {143, 109}, {182, 110}, {226, 111}}},
      {{{22, 136}, {54, 136}, {99, 151}, {91, 140}, {145, 141}, {219, 142}}},
      {{{8, 177}, {70, 172}, {109, 192}, {140, 183}, {194, 193}, {228, 180}}}}},
    {{{{{20, 20}, {53, 30}, {98, 24}, {150, 21}, {181, 15}, {227, 16}}},
      {{{19, 61}, {61, 76}, {107, 58}, {131, 52}, {175, 62}, {241, 55}}},
      {{{11, 100}, {48, 99}, {92, 101}, {143, 103}, {171, 110}, {220, 103}}},
      {{{20, 113}, {64, 134}, {109, 132}, {136, 133}, {200, 128}, {217, 139}}},
      {{{30, 183}, {64, 184}, {100, 176}, {136, 173}, {175, 172}, {235, 183}}}}},
    {{{{{28, 18}, {63, 21}, {108, 23}, {156, 23}, {198, 26}, {242, 20}}},
      {{{21, 64}, {74, 65}, {114, 59}, {153, 57}, {198, 58}, {243, 58}}},
      {{{16, 102}, {65, 92}, {116, 104}, {160, 105}, {200, 105}, {237, 102}}},
      {{{29, 140}, {59, 149}, {106, 144}, {156, 146}, {190, 144}, {239, 132}}},
      {{{24, 176}, {70, 178}, {120, 178}, {136, 173}, {195, 181}, {233, 175}}}}},
    {{{{{28, 18}, {63, 21}, {110, 23}, {152, 25}, {198, 26}, {242, 20}}},
      {{{21, 64}, {74, 65}, {114, 59}, {157, 58}, {198, 58}, {243, 61}}},
      {{{16, 102}, {59, 103}, {116, 105}, {160, 105}, {200, 99}, {237, 102}}},
      {{{29, 140}, {59, 140}, {106, 144}, {156, 146}, {185, 144}, {239, 132}}},
      {{{20, 173}, {74, 175}, {120, 178}, {136, 173}, {197, 173}, {233, 175}}}}},
}};

}  // namespace

// Fills the table that ArrivalRegion and RelocateBlockedArrival read, so it has to run before
// either of them is of use.
void TVex_Draw::InitArrivalRegions() {
  for (std::size_t map = 0; map < kArrivalMaps; ++map) {
    for (std::size_t i = 0; i < kArrivalRowBands; ++i) {
      for (std::size_t j = 0; j < kArrivalColumnBands; ++j) {
        // Regions are stored row band after row band: row 2, column 3 is entry 2 * 6 + 3 = 15.
        TVex_ArrivalRegion& r = ArrivalRegions[map][i * kArrivalColumnBands + j];
        const auto band = static_cast<std::int32_t>(j);
        const auto row = static_cast<std::int32_t>(i);
        r.Left = band * kBandWidth;
        r.Top = row * kBandHeight;
        r.Right = j + 1 == kArrivalColumnBands ? kLastBandRight : (band + 1) * kBandWidth - 1;
        // Bottom names the last pixel row of the band, 1919 for row 0, and Right does the same for
        // columns.
        r.Bottom = (row + 1) * kBandHeight - 1;
        r.SafeX = kSafePoints[map][i][j].x;
        r.SafeY = kSafePoints[map][i][j].y;
      }
    }
  }
}

// at() checks the map and the combined index but not the column alone, so the caller keeps
// columnBand below 6: row 0 with column 6 would give entry 6, which is row 1, column 0.
const TVex_ArrivalRegion& TVex_Draw::ArrivalRegion(std::size_t map, std::size_t rowBand,
                                                   std::size_t columnBand) const {
  return ArrivalRegions.at(map).at(rowBand * kArrivalColumnBands + columnBand);
}

// Whether the arrival is blocked is for the caller to decide; this moves any point it is given. x
// and y are map pixels, changed in place. On map 1000, (5000, 2000) lies in column band 2 and row
// band 1, whose point {108, 54} gives (5184, 2592). Other maps leave both values as they were.
void TVex_Draw::RelocateBlockedArrival(std::int32_t mapNumber, std::int32_t& x, std::int32_t& y) const {
  for (std::size_t map = 0; map < kArrivalMaps; ++map) {
    if (kArrivalMapIds[map] != mapNumber) continue;
    // The right and bottom edges are exclusive: the last pixel of every band is in no region.
    for (const TVex_ArrivalRegion& r : ArrivalRegions[map]) {
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
        x = r.SafeX * kCellPixels;
        y = r.SafeY * kCellPixels;
        return;
      }
    }
    // Map numbers are unique in the list, so no later entry can match; a point in no region keeps
    // its coordinates.
    return;
  }
}

}  // namespace xv
