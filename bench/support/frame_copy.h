// The floor every frame pays at least once, which the frame benchmarks stand beside: a plain
// copy of the 800 x 600 x 2-byte frame.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace xv::bench {

inline void CopyOfTheFrame(benchmark::State& state) {
  std::vector<std::uint16_t> from(800 * 600, 0x1234), to(800 * 600);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint16_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace xv::bench
