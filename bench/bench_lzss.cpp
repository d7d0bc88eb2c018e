// LzssDecode on 1 MB of output from a literal-heavy and a match-heavy block, beside zlib's
// inflate producing the same bytes from its own packing of them.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/lzss.h"
#include "support/core/lzss_writer.h"

namespace {

// Two plain texts are generated from fixed seeds, packed once with each codec, and then only
// unpacked under the timer. The packed forms live in function statics, so both decoders of a pair
// read the same fixture and repeated runs of a benchmark don't pack again. Speeds are counted in
// plain bytes, not packed ones, which keeps the two codecs comparable even though their packed
// sizes differ.
constexpr std::size_t kPlainBytes = 1 << 20;

struct Fixture {
  std::string plain;
  std::string lzss;
  std::vector<Bytef> zlib;
};

Fixture Pack(std::string plain) {
  Fixture f;
  f.plain = std::move(plain);
  f.lzss = xv::test::LzssEncodeWithHeader(f.plain);
  // compressBound gives the worst case, room enough even for noise that doesn't shrink. compress2
  // then overwrites size with the length it really used, and the second resize cuts the buffer to
  // that, so the ratio and the input length are true.
  uLongf size = compressBound(static_cast<uLong>(f.plain.size()));
  f.zlib.resize(size);
  compress2(f.zlib.data(), &size, reinterpret_cast<const Bytef*>(f.plain.data()),
            static_cast<uLong>(f.plain.size()), Z_DEFAULT_COMPRESSION);
  f.zlib.resize(size);
  return f;
}

// Noise: nearly every item is a literal.
const Fixture& LiteralHeavy() {
  static const Fixture f = [] {
    std::mt19937 rng(11);
    std::string s(kPlainBytes, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return Pack(std::move(s));
  }();
  return f;
}

// Sprite-like runs and repeated rows: nearly every item is a match.
const Fixture& MatchHeavy() {
  static const Fixture f = [] {
    std::mt19937 rng(12);
    std::string row;
    std::string s;
    while (s.size() < kPlainBytes) {
      // One pass in four on average makes a new row; the others repeat the last one. The empty
      // check makes sure the first pass has a row to append.
      if (rng() % 4 == 0 || row.empty()) {
        row.clear();
        while (row.size() < 320) row.append(1 + rng() % 40, static_cast<char>(rng() % 8));
      }
      s += row;
    }
    // Rows are 320 to 359 bytes long, so the last one usually overshoots; cutting it keeps both
    // fixtures at the same plain size.
    s.resize(kPlainBytes);
    return Pack(std::move(s));
  }();
  return f;
}

void RunLzss(benchmark::State& state, const Fixture& f) {
  // The output is sized once from the block's own header, outside the loop, so allocation isn't
  // timed.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(xv::LzssHeaderSize(f.lzss)));
  for (auto _ : state) {
    const xv::LzssResult r = xv::LzssDecode(f.lzss, out);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
  state.counters["packed_ratio"] = static_cast<double>(f.lzss.size()) / static_cast<double>(f.plain.size());
}

void RunInflate(benchmark::State& state, const Fixture& f) {
  std::vector<Bytef> out(f.plain.size());
  for (auto _ : state) {
    // uncompress reads size as the room available and writes back the length produced, so it is
    // set again before each call.
    uLongf size = static_cast<uLongf>(out.size());
    const int rc = uncompress(out.data(), &size, f.zlib.data(), static_cast<uLong>(f.zlib.size()));
    if (rc != Z_OK) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
  state.counters["packed_ratio"] = static_cast<double>(f.zlib.size()) / static_cast<double>(f.plain.size());
}

void BM_LzssDecode_LiteralHeavy(benchmark::State& state) { RunLzss(state, LiteralHeavy()); }
void BM_ZlibInflate_LiteralHeavy(benchmark::State& state) { RunInflate(state, LiteralHeavy()); }
void BM_LzssDecode_MatchHeavy(benchmark::State& state) { RunLzss(state, MatchHeavy()); }
void BM_ZlibInflate_MatchHeavy(benchmark::State& state) { RunInflate(state, MatchHeavy()); }

BENCHMARK(BM_LzssDecode_LiteralHeavy);
BENCHMARK(BM_ZlibInflate_LiteralHeavy);
BENCHMARK(BM_LzssDecode_MatchHeavy);
BENCHMARK(BM_ZlibInflate_MatchHeavy);

}  // namespace
