// The buy-up stall's kind table over a full item table (30,000 records, ids spread over the
// bought-up ranges and beyond, half of them in class 1 or 2, every name with a mark to cut
// after), beside a plain copy of the names of the same records, the least any listing does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/byte_string.h"
#include "core/item_table.h"
#include "features/housing/home_stalls.h"

namespace {

void FillBuyUpItemTable() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  for (int index = 1; index < xv::kItemTableRoom; ++index) {
    xv::ItemData& item = xv::ItemTable[static_cast<std::size_t>(index)];
    item.id = static_cast<std::uint16_t>(11000 + index * 7 % 45000);
    item.handlingClass = static_cast<std::uint8_t>(index % 4);
    item.fullValue = 1;
    item.price = index;
    item.name.Assign(index % 2 == 0 ? "(top)Ginseng root " + std::to_string(index) : "herb_xGinseng " + std::to_string(index));
  }
  xv::ItemCount = static_cast<std::uint16_t>(xv::kItemTableRoom - 1);
}

void BM_BuildKindTable(benchmark::State& state) {
  FillBuyUpItemTable();
  xv::Tmir_RegraterForm form;
  for (auto _ : state) {
    form.BuildKindTable();
    benchmark::DoNotOptimize(form.Kinds.size());
  }
}
BENCHMARK(BM_BuildKindTable);

void BM_CopyItemNames(benchmark::State& state) {
  FillBuyUpItemTable();
  std::vector<xv::Bytes> names;
  for (auto _ : state) {
    names.clear();
    for (int index = 1; index <= xv::ItemCount; ++index)
      names.emplace_back(xv::ItemTable[static_cast<std::size_t>(index)].name.Text());
    benchmark::DoNotOptimize(names.size());
  }
}
BENCHMARK(BM_CopyItemNames);

}  // namespace
