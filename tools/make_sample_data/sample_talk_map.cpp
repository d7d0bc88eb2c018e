#include "make_sample_data/sample_talk_map.h"

#include <array>

#include "core/gbk_text.h"
#include "support/world/event_pack_builder.h"
#include "support/world/tile_map_builder.h"
#include "world/events/vex_event_records.h"

namespace xv::sample {
namespace {

// The tile map's plain grass (ground 44, its own transition style).
constexpr std::array<std::uint8_t, 5> kFieldGrass = {44, 0, 0, 0, 0};

}  // namespace

Bytes SampleTalkMapRecord() {
  test::TileMapBuilder map(kSampleTalkMapWidth, kSampleTalkMapHeight);
  for (int x = 0; x < kSampleTalkMapWidth; ++x)
    for (int y = 0; y < kSampleTalkMapHeight; ++y) map.Cell(x, y, kFieldGrass);
  // The border of sub-cells is blocked, and the last column, which lies under the system buttons.
  for (int sx = 0; sx < 3 * kSampleTalkMapWidth; ++sx) map.Block(sx, 0).Block(sx, 3 * kSampleTalkMapHeight - 1);
  for (int sy = 0; sy < 3 * kSampleTalkMapHeight; ++sy)
    for (int sx : {0, 3 * kSampleTalkMapWidth - 3, 3 * kSampleTalkMapWidth - 2, 3 * kSampleTalkMapWidth - 1}) map.Block(sx, sy);
  return map.Packed();
}

void AddSampleTalkMapObjects(test::EventPackBuilder& pack) {
  TVex_Object master;
  master.ObjType = kObjectNpc;
  master.CellX = kSampleTalkNpcCellX;
  master.CellY = kSampleTalkNpcCellY;
  master.Width = 48;
  master.Height = 48;
  master.Figure = kSampleTalkNpcId;
  master.FigureDir = 6;
  master.Name = GbkString<"教头">();
  pack.AddObject(kSampleTalkNpcSlot, master);
}

}  // namespace xv::sample
