// The paged item grid: sorting four pages of 515 item records beside std::stable_sort of the
// same ids, and one frame of the standard four-tab grid showing 20 item icons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/cursor.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_grid.h"

namespace {

constexpr std::size_t kPages = 4;
// Four pages of 515 make 2060 records sorted per iteration, free ones included.
constexpr std::size_t kGridRecords = 515;

// Random ids with one record in ten free, as a full bag after some use.
std::vector<std::vector<xv::rGridCell>> RandomPages() {
  // The fixed seed gives both sorting benchmarks the same pages.
  std::mt19937 rng(5);
  std::vector<std::vector<xv::rGridCell>> pages(kPages, std::vector<xv::rGridCell>(kGridRecords));
  for (auto& page : pages) {
    for (xv::rGridCell& r : page) {
      // Id 0 marks a free record, so used ids start at 1; the top value of 60000 still fits 16
      // bits.
      r.ItemId = rng() % 10 == 0 ? 0 : static_cast<std::uint16_t>(1 + rng() % 60000);
      r.Kind = r.ItemId != 0 ? xv::kGridKindShown : 0;
    }
  }
  return pages;
}

void BM_SortCellsFourPagesOf515(benchmark::State& state) {
  const auto pages = RandomPages();
  xv::TOds_Grid grid;
  for (auto _ : state) {
    // Copied afresh each time, because after the first pass the grid would be sorting pages
    // already in order. The copy is timed here and in the stable sort alike, which keeps the two
    // comparable.
    grid.Pages = pages;
    grid.SortCells();
    benchmark::DoNotOptimize(grid.Pages.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPages * kGridRecords));
}

void BM_StableSortOfTheSameIds(benchmark::State& state) {
  const auto pages = RandomPages();
  std::vector<std::vector<xv::rGridCell>> work;
  for (auto _ : state) {
    work = pages;
    for (auto& page : work) {
      std::stable_sort(page.begin(), page.end(), [](const xv::rGridCell& a, const xv::rGridCell& b) {
        // Ascending ids with free records last: 7 goes before 0, but 0 never before 7. Two free
        // records compare as equal, as a strict ordering requires.
        return a.ItemId != 0 && (b.ItemId == 0 || a.ItemId < b.ItemId);
      });
    }
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPages * kGridRecords));
}

void BM_FrameOfTheFourTabGridWith20Icons(benchmark::State& state) {
  xv::test::ToolkitScope scope(xv::test::ListControlPictures());
  std::vector<xv::test::FixtureItem> items;
  // Ids 1001 to 1020, one of each. The same list feeds the icon files and the item source, so each
  // item shown has its icon.
  for (std::uint16_t i = 0; i < 20; ++i) items.push_back({static_cast<std::uint16_t>(1001 + i), 1});
  xv::test::ItemIconScope icons(scope.resources().dir(), items);
  xv::test::FakeGridItems source;
  for (const auto& item : items) source.own[0].push_back({item.id, 1, 0, 0});
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  xv::Tqe_MenuHandler& handler = *xv::MenuHandler();
  xv::test::GridWindow window;
  window.SetBounds(100, 100, 300, 240);
  xv::TOds_Grid& grid = window.AddGrid(10, 30);
  grid.SetPicture("grid");
  grid.Setup(0, 0, 0, 0);
  handler.AddWindow(&window);
  handler.QueueShow(&window);
  // Showing is only queued above, so the queue is worked off here, before the timed frames begin.
  handler.ProcessQueues();
  handler.SetMousePos(140, 150);
  for (auto _ : state) {
    xv::test::ScriptedInput::Frame(handler);
    benchmark::DoNotOptimize(scope.canvas().Pixel(130, 150));
  }
  // Counted from zero, column 4 of row 3 is the last of 5 x 4 cells, so an inactive one means
  // fewer than 20 items were drawn and the timing is void.
  if (grid.CellAt(4, 3)->Inactive) state.SkipWithError("the grid does not show its 20 items");
  // The window lives on this stack frame, so the handler must let go of it before it is destroyed;
  // a skipped run also gets here.
  handler.RemoveWindow(&window);
}

BENCHMARK(BM_SortCellsFourPagesOf515);
BENCHMARK(BM_StableSortOfTheSameIds);
BENCHMARK(BM_FrameOfTheFourTabGridWith20Icons);

}  // namespace
