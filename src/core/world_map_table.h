// The world map's place tables: our data file "dat\WorldMap.txt" holds the place labels of the
// world-map canvas, the lists that choose the page for a map and the canvas points of maps, each
// row one line; without the file the built-in rows stand in. The sample-data maker writes the
// file with FormatWorldMap.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr char kWorldMapFile[] = "dat\\WorldMap.txt";

// A label: a canvas point, its colour (RGB 5-6-5) and its GBK text.
struct WorldMapLabel {
  std::int32_t x = 0, y = 0;
  std::uint16_t colour = 0xFFFF;
  Bytes text;
};

// The page choice outside the tile maps, in its four steps: by region (map id / 100), by id, the
// home and hall maps, and the last list (whose first match ends the choice). A row without a
// column page (y) sets the column (x) alone.
enum class WorldMapPageStep : std::uint8_t { Region, Ids, Homes, Last };
struct WorldMapPageRow {
  WorldMapPageStep step = WorldMapPageStep::Ids;
  std::uint32_t first = 0, last = 0;
  std::int32_t x = 0;
  std::optional<std::int32_t> y;
};

// The canvas points of maps, for the three users of the tables (a bit each): the own point, the
// position marks and the found player. By region, by id, the hidden maps, the found point's last
// list and the special points every user applies last.
enum WorldMapUser : std::uint8_t { kWorldMapOwn = 1, kWorldMapMark = 2, kWorldMapFound = 4 };
enum class WorldMapPointStep : std::uint8_t { Region, Ids, Hide, Last, Special };
struct WorldMapPointRow {
  std::uint8_t users = 0;
  WorldMapPointStep step = WorldMapPointStep::Ids;
  std::uint32_t first = 0, last = 0;
  std::int32_t x = 0, y = 0;
};

struct WorldMapTable {
  std::vector<WorldMapLabel> labels;
  std::vector<WorldMapPageRow> pages;
  std::vector<WorldMapPointRow> points;
};

// Bounds of what the reader keeps: rows past them, and lines it cannot read, are skipped.
inline constexpr std::size_t kWorldMapMostRows = 4096;
inline constexpr std::size_t kWorldMapMostLabelBytes = 64;

// Lines: "label X Y COLOUR TEXT", "page STEP FIRST LAST X Y" (Y "-" for none; STEP region, ids,
// homes or last) and "point USERS STEP FIRST LAST X Y" (USERS of the letters o, m and f; STEP
// region, ids, hide, last or special); "#" starts a comment line. Numbers are decimal, colours
// also "0x" hexadecimal. Line ends "\n" or "\r\n".
WorldMapTable ParseWorldMap(std::string_view text);
Bytes FormatWorldMap(const WorldMapTable& table);
// The rows the game's own description tells, used while the file is missing.
const WorldMapTable& BuiltInWorldMap();

// The last matching row's page of one step for map `mapId` (a region step keys on mapId / 100);
// none when no row of the step holds it.
const WorldMapPageRow* FindPageRow(const WorldMapTable& table, WorldMapPageStep step, std::uint32_t key);
// The last matching point row of one step for the user; a region step is given the region.
const WorldMapPointRow* FindPointRow(const WorldMapTable& table, std::uint8_t user, WorldMapPointStep step,
                                     std::uint32_t key);

}  // namespace xv
