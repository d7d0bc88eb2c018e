// The cross-server lobby: a list message of 500 games (57) stored into the free records and the
// lobby's rows rebuilt from the 500 records (FillGames), beside a plain scan of the 500 creator
// ids, the least any refill has to do.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "client/qe_stage.h"
#include "features/cross_server/wcg_windows.h"
#include "fixture_writers/cross_server_bodies.h"
#include "messages/activity_message.h"
#include "messages/family_common.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"

namespace {

xv::Bytes FiveHundredGames() {
  std::vector<xv::fixture::GameTableSpec> games;
  for (int i = 0; i < xv::CrossServerTables::kGames; ++i)
    games.push_back({.creator = 5000 + i, .server = "北方大区(一)", .name = "擂台", .players = static_cast<std::uint8_t>(i % 16)});
  return xv::fixture::GameListBody(games);
}

void BM_ListRefillOf500Games(benchmark::State& state) {
  xv::test::ToolkitScope scope;
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  xv::CreateStageCtrl({});
  xv::RegisterActivitySubCodes();
  const xv::Bytes list = FiveHundredGames();
  xv::TRov_WCGForm lobby;
  for (auto _ : state) {
    xv::StageCtrl()->CrossServer.Clear();
    xv::RecvActivityMessage(list);
    lobby.FillGames();
    benchmark::DoNotOptimize(lobby.Rows.data());
  }
  state.SetItemsProcessed(state.iterations() * xv::CrossServerTables::kGames);
  xv::ActivityRouter().Clear();
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_ListRefillOf500Games)->Unit(benchmark::kMicrosecond);

void BM_ScanOf500CreatorIds(benchmark::State& state) {
  std::vector<std::int32_t> ids(xv::CrossServerTables::kGames);
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<std::int32_t>(5000 + i);
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const std::int32_t id : ids)
      if (id != 0) sum += id;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * xv::CrossServerTables::kGames);
}
BENCHMARK(BM_ScanOf500CreatorIds)->Unit(benchmark::kMicrosecond);

}  // namespace
