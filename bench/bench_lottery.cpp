// The lottery's package tickets: the enumeration rate of each package kind, the rate into the
// packed store, the full package's memory, a frame of the ticket window while the worker lists
// all 49 numbers, the time from a stop to a joined worker, and counting every n <= 49, k <= 6.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "features/lottery/lottery_messages.h"
#include "features/lottery/lottery_tickets.h"
#include "features/lottery/tb_select_num_form.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace {

xv::Bytes LotteryRange(int first, int last) {
  xv::Bytes out;
  for (int n = first; n <= last; ++n) out += static_cast<char>(n);
  return out;
}

// 0 full (all 49), 1 smart (one preferred, nothing excluded), 2 combination (21 and 21, k 3).
xv::PackageNumbers LotteryPackage(std::int64_t kind) {
  if (kind == 0) return {xv::PackageKind::Full, LotteryRange(1, 49), {}, 0};
  if (kind == 1) return {xv::PackageKind::Smart, LotteryRange(1, 1), xv::UsableNumbers(LotteryRange(1, 1), {}), 0};
  return {xv::PackageKind::Combination, LotteryRange(1, 21), LotteryRange(22, 42), 3};
}

void BM_EnumeratePackage(benchmark::State& state) {
  const xv::PackageNumbers p = LotteryPackage(state.range(0));
  std::uint64_t tickets = 0;
  for (auto _ : state) {
    std::uint64_t sum = 0;
    xv::ForEachPackageTicket(p, [&](const xv::LotteryTicket& t) {
      sum += t[5];
      return true;
    });
    benchmark::DoNotOptimize(sum);
    tickets += xv::PackageCount(p);
  }
  state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EnumeratePackage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The worker's whole run into a reserved store (the full package's store is its peak memory).
void BM_WorkerIntoPackedStore(benchmark::State& state) {
  const xv::PackageNumbers p = LotteryPackage(state.range(0));
  std::uint64_t tickets = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    xv::PackedTickets store;
    store.Reserve(xv::PackageCount(p));
    bytes = static_cast<std::size_t>(store.Capacity()) * 6;
    xv::TB_AddComposeNums worker(p, store);
    worker.Start();
    worker.Stop();
    tickets += store.Count();
  }
  state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsRate);
  state.counters["store bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WorkerIntoPackedStore)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Tickets appended one by one on the main thread (the window's AddTicket path).
void BM_AddTicketIntoTheWindow(benchmark::State& state) {
  xv::test::ToolkitScope scope;
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  xv::RegisterLotteryWindows();
  xv::TB_SelectNumForm& form = *xv::TB_SelectNumForm::Open();
  std::uint8_t n = 0;
  for (auto _ : state) {
    form.AddTicket({1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + n++ % 40)});
    if (form.TicketCount() >= 1000000) form.ClearTickets();
  }
  state.SetItemsProcessed(state.iterations());
  xv::FreeLotteryWindows();
  xv::ClearRegisteredWindows();
}
BENCHMARK(BM_AddTicketIntoTheWindow);

// One frame of the window, its 18 visible rows formatted from the store, while the worker lists
// all 49 numbers (restarted when it ends).
void BM_FrameWhileTheWorkerRuns(benchmark::State& state) {
  xv::test::ToolkitScope scope;
  xv::RegisterSharedDialogs();
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  xv::RegisterLotteryWindows();
  xv::TB_SelectNumForm& form = *xv::TB_SelectNumForm::Open();
  form.ShowSelectNumForm();
  const auto start = [&] {
    form.FullPackageClick();
    form.SelectAllClick();
    form.ComposeClick();
  };
  start();
  xv::Tqe_MenuHandler& handler = *xv::MenuHandler();
  for (auto _ : state) {
    if (!form.ComposerRunning()) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    form.List->SetTopIndex(static_cast<std::uint32_t>(form.TicketCount() / 2));
    handler.PaintWindows();
  }
  form.StopComposer();
  xv::FreeLotteryWindows();
  xv::ClearRegisteredWindows();
}
BENCHMARK(BM_FrameWhileTheWorkerRuns)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From the stop request to the joined worker, a few milliseconds into the full package.
void BM_StopToJoinedWorker(benchmark::State& state) {
  const xv::PackageNumbers p = LotteryPackage(0);
  xv::PackedTickets store;
  for (auto _ : state) {
    state.PauseTiming();
    store.Reserve(xv::PackageCount(p));
    auto worker = std::make_unique<xv::TB_AddComposeNums>(p, store);
    worker->Start();
    while (store.Count() < 10000) std::this_thread::yield();
    state.ResumeTiming();
    worker->Stop();
  }
}
BENCHMARK(BM_StopToJoinedWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CountCombinationsTable(benchmark::State& state) {
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (std::uint8_t n = 0; n <= 49; ++n)
      for (std::uint8_t k = 0; k <= 6; ++k) sum += xv::CountCombinations(n, k);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_CountCombinationsTable);

}  // namespace
