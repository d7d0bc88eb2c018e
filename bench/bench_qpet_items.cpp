// The Q-pet's whole carried-item list (183/35) of 102 records, read into both views with the
// carried weight from the item table, beside copying the same records into two plain arrays.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "client/qe_stage.h"
#include "core/item_table.h"
#include "messages/qpet_carried_message.h"

namespace {

// Builds a message body of five-byte records and times the loader that reads it into the stage
// controller, then times a bare decode of the same bytes as a yardstick. The loader's run must
// define the items first, because the weights come from the global item table.
constexpr int kCarriedRecords = 102;
constexpr std::uint16_t kFirstCarriedId = 10001;

std::string CarriedBody() {
  std::string body;
  for (int i = 0; i < kCarriedRecords; ++i) {
    const auto id = static_cast<std::uint16_t>(kFirstCarriedId + i % 4);
    // Both 16-bit values are stored low byte first. Record 5 has id 10002 (0x2712) and becomes 12
    // 27 05 00 02 in hex.
    body += {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(i), 0, static_cast<char>(i % 3)};
  }
  return body;
}

void DefineCarriedItems() {
  for (int k = 0; k < 4; ++k) {
    xv::ItemData& item = xv::ItemTable[static_cast<std::size_t>(k + 1)];
    item.id = static_cast<std::uint16_t>(kFirstCarriedId + k);
    item.weight = static_cast<std::uint8_t>(k + 1);
    // Rows start at 1, and the map leads from an id to its row: 10003 to row 3, with weight 3.
    xv::ItemIndexMap[item.id] = static_cast<std::uint16_t>(k + 1);
  }
  xv::ItemCount = 4;
}

void BM_LoadQPetItems(benchmark::State& state) {
  DefineCarriedItems();
  xv::Tqe_StageCtrl& ctrl = xv::CreateStageCtrl({});
  const std::string body = CarriedBody();
  for (auto _ : state) {
    xv::LoadQPetItems(ctrl, body);
    benchmark::DoNotOptimize(ctrl.Families.QPet.Weight);
  }
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_LoadQPetItems);

void BM_CopyIntoTwoArrays(benchmark::State& state) {
  const std::string body = CarriedBody();
  std::array<xv::QPetItemCell, 100> bag{};
  std::array<xv::QPetItemCell, 102> errand{};
  for (auto _ : state) {
    for (int i = 0; i < kCarriedRecords; ++i) {
      // Read as unsigned, since a signed char of 0x80 or more would spoil the joined value.
      const auto* r = reinterpret_cast<const unsigned char*>(body.data()) + 5 * i;
      const xv::QPetItemCell cell{static_cast<std::uint16_t>(r[0] | r[1] << 8), static_cast<std::uint16_t>(r[2] | r[3] << 8), r[4]};
      // The bag holds 100 cells, so records 100 and 101 go to the errand array alone.
      if (i < 100) bag[static_cast<std::size_t>(i)] = cell;
      errand[static_cast<std::size_t>(i)] = cell;
    }
    benchmark::DoNotOptimize(bag.data());
    benchmark::DoNotOptimize(errand.data());
  }
}
BENCHMARK(BM_CopyIntoTwoArrays);

}  // namespace
