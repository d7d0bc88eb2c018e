// The received battle messages at full size: a 250-record roster (220) and a 250-record
// hit-points message (216) through HandleBattleMessage, beside copying the same bytes into the
// fighter array.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "battle/battle_entry.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "fixture_writers/battle_bodies.h"

namespace {

constexpr int kRecords = 250;

xv::Bytes FullRoster() {
  std::vector<xv::fixture::RosterEntry> entries;
  // Ids lie one slot step apart. The remainders by 200 and 150 repeat together only after 600
  // records, so no two of the 250 share the same pair: records 0 and 200 give (0, 0) and (0, 50).
  for (int j = 0; j < kRecords; ++j)
    entries.push_back({xv::kSide2IdBase + j * xv::kIdSlotStep + 40001, 2, static_cast<std::uint8_t>(j % 200),
                       static_cast<std::uint8_t>(j % 150), 0, 500, 0, 0, 0, 0});
  return xv::fixture::BattleBodyWriter::Roster(entries, false);
}

xv::Bytes FullHitPoints() {
  std::vector<xv::fixture::IdValue> entries;
  // The id formula must stay equal to the one in FullRoster, since these records are meant for the
  // fighters that the roster placed.
  for (int j = 0; j < kRecords; ++j) entries.push_back({xv::kSide2IdBase + j * xv::kIdSlotStep + 40001, 400});
  return xv::fixture::BattleBodyWriter::HitPoints(entries);
}

// A state whose side-2 slots the roster fills anew on every run.
void BM_RosterOf250(benchmark::State& state) {
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
  const xv::Bytes body = FullRoster();
  xv::SetBattleState(std::make_unique<xv::TGU_Fight>());
  for (auto _ : state) {
    // The slots are freed with the clock stopped, so each run's roster meets an empty side 2 and
    // the freeing itself is not counted.
    state.PauseTiming();
    for (xv::Human& h : xv::BattleState()->Side2) h.InUse = 0;
    state.ResumeTiming();
    xv::HandleBattleMessage(220, body);
    benchmark::DoNotOptimize(xv::BattleState()->Side2[kRecords - 1].Hp);
  }
  // The state is global; taking it out here keeps it from reaching the next benchmark.
  xv::TakeBattleState();
}
BENCHMARK(BM_RosterOf250)->Unit(benchmark::kMicrosecond);

void BM_HitPointsOf250(benchmark::State& state) {
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
  xv::SetBattleState(std::make_unique<xv::TGU_Fight>());
  // The roster goes in first and untimed, so the hit-points records have fighters to land on.
  xv::HandleBattleMessage(220, FullRoster());
  const xv::Bytes body = FullHitPoints();
  for (auto _ : state) {
    xv::HandleBattleMessage(216, body);
    benchmark::DoNotOptimize(xv::BattleState()->Side2[0].Hp);
  }
  xv::TakeBattleState();
}
BENCHMARK(BM_HitPointsOf250)->Unit(benchmark::kMicrosecond);

void BM_CopyBytesIntoFighters(benchmark::State& state) {
  const xv::Bytes body = FullRoster();
  auto fighters = std::make_unique<std::array<xv::Human, xv::kSideSlots>>();
  for (auto _ : state) {
    // The smaller of the two sizes bounds the copy, so neither the body nor the array is overrun.
    std::memcpy(fighters->data(), body.data(), std::min(body.size(), sizeof(*fighters)));
    benchmark::DoNotOptimize(fighters->data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBytesIntoFighters)->Unit(benchmark::kMicrosecond);

}  // namespace
