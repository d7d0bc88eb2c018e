// The computer fighters' decisions: a step of side 2's updates with 250 fighters of side 2 that
// the client decides for (the target, the attack or the walk with its move decision), beside
// the same step when the server decides for them (the decision returns at once), and the 250
// decisions alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "battle/auto_fight.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"

namespace {

// Side 1 in rows 10..19, side 2 in rows 40..49 of a 200 x 100 field; every side-2 fighter is
// ready and at rest.
void SetUpField() {
  auto f = std::make_unique<xv::TGU_Fight>();
  f->FieldWidth = 4800;
  f->FieldHeight = 3200;
  f->LayOutCells();
  for (int r = 0; r <= f->GridMax; ++r)
    for (int c = 0; c <= f->GridMax; ++c) f->Ground(r, c) = {1, 0, 0, 1};
  f->Side1Count = f->Side2Count = xv::kSideSlots;
  f->BattleKind = 3;
  for (int i = 0; i < xv::kSideSlots; ++i) {
    xv::Human& a = f->Side1[static_cast<std::size_t>(i)];
    a.InUse = 1;
    a.Id = 1000 + i;
    a.Camp = 1;
    a.Hp = a.MaxHp = 100;
    a.CellY = static_cast<std::uint8_t>(10 + i % 10);
    a.CellX = static_cast<std::uint8_t>(20 + i / 10);
    xv::Human& b = f->Side2[static_cast<std::size_t>(i)];
    b.InUse = 1;
    b.Id = xv::kSide2IdBase + i * xv::kIdSlotStep + 30001;
    b.Kind = 30001;
    b.Camp = 2;
    b.Hp = b.MaxHp = 100;
    b.MovePoints = 4;
  }
  f->MergeSides();
  f->FighterCount = static_cast<std::uint8_t>(f->Side1Count + f->Side2Count);
  xv::SetBattleState(std::move(f));
  xv::TGU_Fight& g = *xv::BattleState();
  for (int i = 0; i < xv::kSideSlots; ++i) xv::InitFighterTactics(g, i);
}

// Every side-2 fighter back on its cell, ready and at rest.
void ReadyAll(xv::TGU_Fight& f) {
  for (int i = 0; i < xv::kSideSlots; ++i) {
    xv::Human& b = f.Side2[static_cast<std::size_t>(i)];
    b.CellY = static_cast<std::uint8_t>(40 + i % 10);
    b.CellX = static_cast<std::uint8_t>(20 + i / 10);
    b.AtRest = 1;
    b.Readiness = 43;
    b.Performing = 0;
    b.TargetIndex = -1;
    b.TacticsCopy = f.Tactics[static_cast<std::size_t>(i)];
  }
}

void Run(benchmark::State& state, std::uint8_t drivesNpcs, bool decisionsOnly) {
  xv::ResetBattleCtrl();
  xv::BattlePortSet().connectionUp = [] { return true; };
  std::uint32_t seed = 12345;
  xv::BattleCtrl().SetRandomSource([&seed](std::int32_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::int32_t>((seed >> 16) % static_cast<std::uint32_t>(n));
  });
  SetUpField();
  xv::TGU_Fight& f = *xv::BattleState();
  f.DrivesNpcs = drivesNpcs;
  for (auto _ : state) {
    ReadyAll(f);
    if (decisionsOnly) {
      for (int i = 0; i < xv::kSideSlots; ++i) xv::AutoFightStep(f, i);
    } else {
      f.UpdateComputerFighters();
    }
    benchmark::DoNotOptimize(f.Side2[7].CellX);
  }
  xv::TakeBattleState();
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
}

void BM_Side2StepDeciding(benchmark::State& state) { Run(state, 1, false); }
BENCHMARK(BM_Side2StepDeciding);

void BM_Side2StepServerDecides(benchmark::State& state) { Run(state, 0, false); }
BENCHMARK(BM_Side2StepServerDecides);

void BM_TwoHundredFiftyDecisions(benchmark::State& state) { Run(state, 1, true); }
BENCHMARK(BM_TwoHundredFiftyDecisions);

void BM_TwoHundredFiftyDecisionsServerDecides(benchmark::State& state) { Run(state, 0, true); }
BENCHMARK(BM_TwoHundredFiftyDecisionsServerDecides);

}  // namespace
