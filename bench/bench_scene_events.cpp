// Scene events: the frame's probe of 3200 scene objects (the hot-spot scan under the mouse and the
// scan of the objects under the own character), and the loading of a full event pack (3200
// objects, 2048 events and conditions, 3200 effects) with its gzip text table, beside zlib's
// uncompress of the same text block.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "core/gbk_text.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/event_pack_builder.h"
#include "support/world/tile_map_builder.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/tilemap/vex_draw.h"

namespace {

constexpr int kTexts = 20000;

xv::TVex_Object Object(std::uint8_t type, std::int32_t slot) {
  xv::TVex_Object o;
  o.ObjType = type;
  o.Figure = 1;
  o.CellX = slot % 80;
  o.CellY = slot / 80;
  o.Width = 48;
  o.Height = 48;
  o.EventIds = {slot % 2048, (slot + 1) % 2048};
  return o;
}

// Every table full: trigger zones, encounter zones, NPCs and monsters in turn; events of two
// conditions and two effects; conditions with lists; effects of several kinds.
xv::test::EventPackBuilder FullPack() {
  xv::test::EventPackBuilder b("BenchMap");
  for (std::int32_t i = 0; i < xv::kMaxConditions; ++i) {
    xv::TVex_Condition c;
    c.Kind = static_cast<std::uint8_t>(1 + i % 4);
    c.AttributeTests = {{30, i}, {31, i + 1}};
    c.ItemTests = {{1001, 2}};
    b.AddCondition(c);
  }
  for (std::int32_t i = 0; i < xv::kMaxEffects; ++i) {
    xv::TVex_Effect e;
    e.Kind = static_cast<std::uint8_t>(i % 3 == 0 ? 3 : i % 3 == 1 ? 9 : 1);
    e.TargetMap = 1305;
    e.ChoiceList = {{i, 1}, {i + 1, 2}};
    e.TextList = {i, i + 1, i + 2};
    b.AddEffect(e);
  }
  for (std::int32_t i = 0; i < xv::kMaxEvents; ++i) b.AddEvent({i, (i + 1) % 2048}, {i, (i + 7) % 3200});
  for (std::int32_t slot = 0; slot < xv::kMaxSceneObjects; ++slot)
    b.AddObject(static_cast<std::uint16_t>(slot), Object(static_cast<std::uint8_t>(slot % 4), slot));
  return b;
}

std::vector<std::pair<std::int32_t, xv::Bytes>> Texts() {
  std::vector<std::pair<std::int32_t, xv::Bytes>> texts;
  const std::string line = xv::GbkString<"侠客行走江湖，路见不平拔刀相助。">();
  for (int i = 0; i < kTexts; ++i) texts.emplace_back(i, line + std::to_string(i));
  return texts;
}

void BM_ProbeObjects3200(benchmark::State& state) {
  xv::test::TileMapBuilder map(80, 40);
  xv::CreateTileMap().LoadPackedRecord(map.Packed());
  xv::TVex_objArray& objects = xv::CreateSceneObjects();
  const xv::test::EventPackBuilder b = FullPack();
  objects.ReadObjectsBlock(b.ObjectsBlock());
  std::vector<std::int32_t> under;
  std::int32_t x = 0;
  for (auto _ : state) {
    x = (x + 17) % 3800;
    benchmark::DoNotOptimize(objects.Pack().ProbeObjects(x, 900, 3800 - x, 1000, under));
    benchmark::DoNotOptimize(under.data());
  }
  state.SetItemsProcessed(state.iterations() * xv::kMaxSceneObjects);
  xv::DestroySceneObjects();
  xv::DestroyTileMap();
}
BENCHMARK(BM_ProbeObjects3200);

void BM_LoadFullPack(benchmark::State& state) {
  xv::test::ResourceScope scope;
  const xv::test::EventPackBuilder b = FullPack();
  scope.dir().Write("pic/NpcMrg3.mrg", xv::test::BuildMrgArchive({{"1000", b.ObjectsEntry()}}));
  scope.dir().Write("pic/EvtMrg3.mrg", xv::test::BuildMrgArchive({{"1000", b.EventsEntry()}}));
  xv::TVex_objArray objects;
  for (auto _ : state) {
    objects.LoadSceneObjects(1000);
    benchmark::DoNotOptimize(objects.Pack().EffectCount);
  }
}
BENCHMARK(BM_LoadFullPack)->Unit(benchmark::kMillisecond);

void BM_TextTableGzip(benchmark::State& state) {
  const xv::Bytes entry = xv::test::EventTextEntry(Texts());
  for (auto _ : state) benchmark::DoNotOptimize(xv::EventTextTable::Read(entry));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entry.size()));
}
BENCHMARK(BM_TextTableGzip)->Unit(benchmark::kMillisecond);

// The same text block through zlib's one-call uncompress (zlib wrapper instead of gzip).
void BM_ZlibUncompressTextBlock(benchmark::State& state) {
  xv::Bytes block;
  for (const auto& [id, text] : Texts()) block += text;
  uLongf packedSize = compressBound(static_cast<uLong>(block.size()));
  std::vector<Bytef> packed(packedSize);
  compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(block.data()), static_cast<uLong>(block.size()),
            Z_BEST_COMPRESSION);
  std::vector<Bytef> out(block.size());
  for (auto _ : state) {
    uLongf outSize = static_cast<uLongf>(out.size());
    benchmark::DoNotOptimize(uncompress(out.data(), &outSize, packed.data(), packedSize));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(packedSize));
}
BENCHMARK(BM_ZlibUncompressTextBlock)->Unit(benchmark::kMillisecond);

}  // namespace
