// The pet errand window's buy catalogue built over a full item table of 30,000 records (every
// record's id tested against the purchasable ranges, the kind byte, the first free slot), beside
// one pass that only reads the ids.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/item_table.h"
#include "features/pets/rov_pet_life_skill_form.h"

namespace {

constexpr std::uint16_t kCatalogueTableRecords = 30000;

void FillItemTable() {
  for (std::uint16_t i = 1; i <= kCatalogueTableRecords; ++i) {
    xv::ItemData& item = xv::ItemTable[i];
    item.id = static_cast<std::uint16_t>(10000 + i * 3);  // some fall into the purchasable ranges
    item.kind = static_cast<std::uint8_t>(i % 4);
    item.price = i;
  }
  xv::ItemCount = kCatalogueTableRecords;
}

void BM_BuildBuyCatalogue(benchmark::State& state) {
  FillItemTable();
  for (auto _ : state) {
    xv::BuyCatalogue catalogue{};
    xv::BuildBuyCatalogue(catalogue);
    benchmark::DoNotOptimize(catalogue.data());
  }
}
BENCHMARK(BM_BuildBuyCatalogue);

void BM_ReadTheIdsOnly(benchmark::State& state) {
  FillItemTable();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (std::uint16_t i = 1; i <= xv::ItemCount; ++i) sum += xv::ItemTable[i].id;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadTheIdsOnly);

}  // namespace
