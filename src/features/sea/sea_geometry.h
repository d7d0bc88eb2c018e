// The sea scenes' shared routines: the safe harbour rectangles of five sea maps, the name of a
// sea zone, the numerals of those names, the negative-sine table of arc throws and the timed
// progress bar of the ship windows. The tilted view itself is core/ground_projection.h and the
// travel direction DirectionOf is windows/ods_units.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"

namespace xv {

inline constexpr std::int32_t kSeaMapWidth = 12800;
inline constexpr std::int32_t kSeaMapHeight = 9600;
inline constexpr std::uint16_t kFirstSeaMap = 9800;
inline constexpr std::uint16_t kLastSeaMap = 9899;
inline bool IsSeaMap(std::int32_t map) { return map >= kFirstSeaMap && map <= kLastSeaMap; }

// The safe rectangle of the map holds the point (left and top in, right and bottom out); false
// on every map without one. The second form asks about the current map.
bool IsInSafeZone(std::uint16_t mapId, std::int32_t x, std::int32_t y);
bool IsInSafeZone(std::int32_t x, std::int32_t y);

// "第三海域" for map 9803 and so on to the thirtieth zone, the two harbours by name, else empty.
Bytes SeaZoneName(std::uint16_t mapId);
// 1..10 for the numerals 一..十, 0 for any other text.
int NumeralIndex(std::string_view text);

// Entry i = -sin(i degrees), i = 0..360.
using ArcTableType = std::array<double, 361>;
const ArcTableType& ArcTable();
void BuildArcTable();

// The progress bar of a running job. Kinds 0..2 have a screen inner rectangle (0 and 1 fill
// over time, 1 framed, 2 full and still); kinds 3 and 4 take the inner rectangle in their fill
// picture and place the bar by the outer rectangle.
class TOds_TimeBar {
 public:
  void Create();
  void Setup(std::uint8_t kind, const PixelRect& inner, const PixelRect& outer, std::uint16_t frameColour,
             std::uint16_t fillColour, std::int16_t duration);
  void SetRects(const PixelRect& inner, const PixelRect& outer);
  void Update();
  void Draw();

  std::uint16_t FillColour = 0;
  std::uint16_t FrameColour = 0;
  PixelRect Outer{};
  PixelRect Fill{};
  PixelRect Rest{};
  std::uint32_t StartTick = 0;
  std::uint32_t Elapsed = 0;
  std::int16_t Duration = 0;
  std::uint8_t Kind = 0;
  std::int32_t InnerWidth = 0;
  std::int32_t FillWidth = 1;
  std::int32_t FillPicture = -1;
  std::int32_t BackPicture = -1;
  std::int32_t FillStartX = 0;
  double Rate = 0;
  std::uint8_t Full = 0;
};

}  // namespace xv
