// Tile-map records from arbitrary bytes: taken as a packed entry, and (to reach the record
// reader with every size) as the plain record behind a literal-only packing, also with the
// blocking bits added so that small maps load whole. Whatever comes, the
// map afterwards is either empty or within the grid, and its questions answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lzss.h"
#include "support/fuzz_target.h"
#include "world/tilemap/vex_draw.h"

namespace {

// Eight literals behind each flag byte of all ones, into `out` (kept by the caller, so that its
// memory is made once).
const std::string& TileMapLiteralPacking(std::string_view plain, std::string& out) {
  const auto size = static_cast<std::uint32_t>(plain.size());
  out.resize(8 + plain.size() + (plain.size() + 7) / 8);
  char* at = out.data();
  for (std::uint32_t v : {xv::kLzssHeaderTag, size})
    for (int i = 0; i < 4; ++i) *at++ = static_cast<char>(v >> (8 * i) & 0xFF);
  // Whole runs of eight by copying: the input is up to 8 kB and the packing is not under test.
  for (std::size_t i = 0; i < plain.size(); i += 8) {
    const std::size_t run = std::min<std::size_t>(8, plain.size() - i);
    *at++ = '\xFF';
    std::memcpy(at, plain.data() + i, run);
    at += run;
  }
  return out;
}

void TileMapCheck(const xv::TVex_Draw& map, bool loaded) {
  if (map.MapWidth < 0 || map.MapWidth > xv::TVex_Draw::kMaxWidth || map.MapHeight < 0 ||
      map.MapHeight > xv::TVex_Draw::kMaxHeight)
    std::abort();
  if (!loaded && (map.MapWidth != 0 || map.MapHeight != 0 || !map.IsBlocked16(0, 0))) std::abort();
  for (std::size_t l = 0; l < xv::TVex_Draw::kLayers; ++l)
    if (map.Layer(l).size() != static_cast<std::size_t>(map.LayerCount[l]) || map.LayerCount[l] > 3600) std::abort();
  for (std::int32_t p : {-17, -1, 0, 1, 47, 48, 1919, 1920, 30719, 30720})
    (void)(map.IsBlocked16(p, p / 2) + map.IsSeaCell(p * 3, p) + map.Cell(p, p)[0]);
}

}  // namespace

XV_FUZZ_TARGET(fuzz_tile_map_record) {
  static const std::unique_ptr<xv::TVex_Draw> map = std::make_unique<xv::TVex_Draw>();
  static std::string packed;
  static std::vector<std::uint8_t> whole;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TileMapCheck(*map, map->LoadPackedRecord(bytes));
  TileMapCheck(*map, map->LoadPackedRecord(TileMapLiteralPacking(bytes, packed)));
  // With the reserved bytes and the blocking bits added, a short input can be a whole record.
  // The blocking bits are a fixed 347,281 bytes: read unpacked (the unpacking has had the input
  // above), they cost a copy rather than a pass of the unpacker each.
  if (size > 0 && (data[0] & 1) != 0) {
    whole.assign(data, data + size);
    whole.resize(size + xv::TVex_Draw::kReservedBytes + xv::TVex_Draw::kBlockingBytes, 0);
    TileMapCheck(*map, map->LoadRecord(whole));
  }
  return 0;
}
