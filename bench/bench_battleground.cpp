// The battleground's busiest tick: one message 252 moving the 14 heroes and 60 units of a round,
// and the panel's clearing of the field marks over the whole 252 x 252 grid, beside a plain
// memset of the same mark bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_stage.h"
#include "features/battleground/battlefield_messages.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "fixture_writers/battlefield_bodies.h"

namespace {

constexpr int kHeroes = 14, kUnits = 60;

std::int32_t UnitId(int j) { return xv::kSide2IdBase + j * xv::kIdSlotStep + 40000; }

// A battle of kind 19 on the largest grid with its heroes and units standing.
void RoundState() {
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
  auto state = std::make_unique<xv::TGU_Fight>();
  state->BattleKind = xv::kBattlegroundKind;
  state->GridMax = xv::kCellHighest;
  state->FighterCount = kHeroes;
  for (int i = 1; i < kHeroes; ++i) {
    xv::Human& h = state->Side1[static_cast<std::size_t>(i)];
    h.InUse = 1;
    h.Id = 1000 + i;
    h.Camp = static_cast<std::uint8_t>(1 + i % 2);
  }
  for (int j = 0; j < kUnits; ++j) {
    xv::Human& u = state->Side2[static_cast<std::size_t>(j)];
    u.InUse = 1;
    u.Id = UnitId(j);
    u.Camp = 3;
  }
  xv::SetBattleState(std::move(state));
}

xv::Bytes RoundMoves(int step) {
  xv::fixture::BattlefieldBody body(22);
  for (int i = 0; i < kHeroes; ++i)
    body.Move(1000 + i, static_cast<std::uint16_t>(20 + i), static_cast<std::uint16_t>(30 + step),
              static_cast<std::uint16_t>(20 + i), static_cast<std::uint16_t>(31 + step));
  for (int j = 0; j < kUnits; ++j)
    body.Move(UnitId(j), static_cast<std::uint16_t>(100 + j), static_cast<std::uint16_t>(60 + step),
              static_cast<std::uint16_t>(101 + j), static_cast<std::uint16_t>(60 + step));
  return body.Body();
}

void BM_BattlegroundMoveTick(benchmark::State& state) {
  RoundState();
  xv::Tqe_StageCtrl ctrl;
  const xv::Bytes there = RoundMoves(0), back = RoundMoves(1);
  bool forth = true;
  for (auto _ : state) {
    xv::HandleBattlefieldMessage(ctrl, forth ? there : back);
    forth = !forth;
    benchmark::DoNotOptimize(xv::BattleState()->Side2[0].CellY);
  }
  xv::TakeBattleState();
}
BENCHMARK(BM_BattlegroundMoveTick)->Unit(benchmark::kMicrosecond);

void BM_BattlegroundClearFieldMarks(benchmark::State& state) {
  RoundState();
  for (auto _ : state) {
    xv::Trov_Warkind_19_Form::ClearFieldMarks();
    benchmark::DoNotOptimize(xv::BattleState()->Cell(0, 0).WalkMark);
  }
  xv::TakeBattleState();
}
BENCHMARK(BM_BattlegroundClearFieldMarks)->Unit(benchmark::kMicrosecond);

// The same three bytes of every cell as one block of memory, cleared at once.
void BM_BattlegroundMarkBytesMemset(benchmark::State& state) {
  constexpr std::size_t kCells = (xv::kCellHighest + 2) * (xv::kCellHighest + 2);
  std::unique_ptr<std::uint8_t[]> marks(new std::uint8_t[kCells * 3]);
  for (auto _ : state) {
    std::memset(marks.get(), 0, kCells * 3);
    benchmark::DoNotOptimize(marks.get());
  }
}
BENCHMARK(BM_BattlegroundMarkBytesMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
