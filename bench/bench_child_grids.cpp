// The child windows' item grids: kind 6's source grid filled from the own child's four full
// lists (4 x 310 entries) through FillFromChild, beside FillFromRole over the own four full lists.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/item_table.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/grid_item_source.h"
#include "ui/ods_grid.h"

namespace {

constexpr int kLists = 4, kEntries = 310;

// Both sides full: list n holds ids 1000 n + k.
class FullLists final : public xv::GridItemSource {
 public:
  std::vector<xv::GridSourceEntry> OwnItems(int list) const override { return Full(list); }
  std::vector<xv::GridSourceEntry> ChildItems(int list) const override { return Full(list); }
  int ListOfCategory(std::uint8_t category) const override { return category >= 1 && category <= 4 ? category : 0; }

 private:
  static std::vector<xv::GridSourceEntry> Full(int list) {
    std::vector<xv::GridSourceEntry> out(kEntries);
    for (int k = 0; k < kEntries; ++k)
      out[static_cast<std::size_t>(k)] = {static_cast<std::uint16_t>(1000 * list + k), 0, 1, 0};
    return out;
  }
};

void Fill(benchmark::State& state, bool child) {
  xv::test::ToolkitScope toolkit;
  FullLists lists;
  xv::SetGridItemSource(&lists);
  xv::TOds_Grid grid;
  for (auto _ : state) {
    if (child)
      grid.FillFromChild();
    else
      grid.FillFromRole();
    benchmark::DoNotOptimize(grid.Pages.data());
  }
  xv::SetGridItemSource(nullptr);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLists * kEntries);
}

void BM_FillFromChildFourFullLists(benchmark::State& state) { Fill(state, true); }
void BM_FillFromRoleFourFullLists(benchmark::State& state) { Fill(state, false); }

}  // namespace

BENCHMARK(BM_FillFromChildFourFullLists);
BENCHMARK(BM_FillFromRoleFourFullLists);
