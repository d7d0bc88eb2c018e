// The assistant's battle hot keys: 100,000 key-downs matched against all fifteen chord fields
// (the one that fires last in table order, so every field is tried), beside a plain lookup of
// the key code in a table of fifteen codes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "assistant/hot_key_chords.h"

namespace {

constexpr int kChordKeyDowns = 100000;

void BM_MatchHotKeyOverFifteenFields(benchmark::State& state) {
  xv::HotKeyChords chords;
  const char* texts[] = {"Ctrl + A", "Ctrl + B", "Alt + F5", "Ctrl + D", "Alt + Ctrl", "Ctrl + F", "Alt + 7", "Ctrl + H",
                         "Alt + Shift", "Ctrl + J", "Ctrl + K", "Alt + F1", "Alt + F2", "Alt + F3", "Ctrl + Z"};
  for (std::size_t i = 0; i < chords.Texts.size(); ++i) chords.Texts[i] = texts[i];
  for (auto _ : state) {
    int fired = 0;
    for (int i = 0; i < kChordKeyDowns; ++i) fired += chords.MatchHotKey('Z', xv::HotKeyChords::kCtrl, true, 1000) >= 0;
    benchmark::DoNotOptimize(fired);
  }
  state.SetItemsProcessed(state.iterations() * kChordKeyDowns);
}
BENCHMARK(BM_MatchHotKeyOverFifteenFields);

void BM_PlainKeyCodeLookup(benchmark::State& state) {
  const std::array<std::uint16_t, xv::HotKeyChords::kFields> codes = {'A', 'B', 116, 'D', 17, 'F', '7', 'H',
                                                                       16,  'J', 'K', 112, 113, 114, 'Z'};
  for (auto _ : state) {
    int fired = 0;
    for (int i = 0; i < kChordKeyDowns; ++i) {
      std::uint16_t key = 'Z';
      benchmark::DoNotOptimize(key);
      for (const std::uint16_t code : codes)
        if (code == key) {
          ++fired;
          break;
        }
    }
    benchmark::DoNotOptimize(fired);
  }
  state.SetItemsProcessed(state.iterations() * kChordKeyDowns);
}
BENCHMARK(BM_PlainKeyCodeLookup);

}  // namespace
