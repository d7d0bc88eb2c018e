// 10,000 recorded bodies of messages 169, 188 and 190 (scene switches and sect flags, timed
// effects and token times, person searches and gun loads) through routers that hold their rows,
// beside the same bodies through a router whose rows are empty.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/estate_bodies.h"
#include "messages/event_rewards.h"
#include "messages/family_common.h"
#include "messages/timed_effect_rows.h"
#include "windows/misc_feature_rows.h"

namespace {

constexpr int kBodies = 10000;

// Each body starts with its sub-code, as a family's router takes it.
std::vector<xv::Bytes> RecordedBodies() {
  using xv::fixture::BodyWriter;
  const xv::Bytes kinds[] = {
      BodyWriter().U8(98).U8(3).U8(7).U8(18).Body(),
      BodyWriter().U8(47).U8(1).Body(),
      xv::fixture::EstateStateBody(95, 3, 1),
      xv::fixture::TokenEffectLeftBody(2, 135),
      BodyWriter().U8(17).U32(0).Body(),
      BodyWriter().U8(9).U16(58101).U16(0x1C14).U8(3).Body(),
  };
  std::vector<xv::Bytes> bodies;
  for (int i = 0; i < kBodies; ++i) bodies.push_back(kinds[i % std::size(kinds)]);
  return bodies;
}

xv::SubCodeRouter& BuiltRows() {
  static xv::SubCodeRouter router;
  static const bool filled = [] {
    xv::RegisterEventRewardSubCodes(router);
    xv::RegisterTimedEffectRows(router);
    router.Register(17, xv::HandlePersonSearch);
    router.Register(9, xv::HandleGunLoaded);
    return true;
  }();
  (void)filled;
  return router;
}

void RouteAll(benchmark::State& state, const xv::SubCodeRouter& router) {
  xv::Tqe_StageCtrl& ctrl = xv::CreateStageCtrl({});
  const std::vector<xv::Bytes> bodies = RecordedBodies();
  for (auto _ : state) {
    int routed = 0;
    for (const xv::Bytes& body : bodies) routed += router.RouteBody(ctrl, body) ? 1 : 0;
    benchmark::DoNotOptimize(routed);
  }
  xv::DestroyStageCtrl();
}

void BM_FamilyRowsThroughTheirRouters(benchmark::State& state) { RouteAll(state, BuiltRows()); }
BENCHMARK(BM_FamilyRowsThroughTheirRouters)->Unit(benchmark::kMicrosecond);

void BM_FamilyRowsThroughEmptyRows(benchmark::State& state) {
  static const xv::SubCodeRouter empty;
  RouteAll(state, empty);
}
BENCHMARK(BM_FamilyRowsThroughEmptyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
