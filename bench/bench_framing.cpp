// Records cut and parsed per second from a 1 MB stream of server packets read in 16 KB pieces,
// beside a plain memcpy of the same bytes as the bound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "client/qe_framing.h"

namespace {

// A lower bound: the stream stops growing only after the whole record that reaches it, so it
// usually ends a little past 1 MB.
constexpr std::size_t kStreamBytes = 1 << 20;
constexpr std::size_t kReadSize = 16 * 1024;

struct Stream {
  std::string bytes;
  std::size_t records = 0;
};

// Short records of 0..200 body bytes with a long one now and then, as the server sends them.
const Stream& ServerStream() {
  // Built on the first call from a fixed seed. Both benchmarks fetch it before their timed loops,
  // so they work on identical bytes and the building is not measured.
  static const Stream s = [] {
    Stream out;
    std::mt19937 rng(5);
    while (out.bytes.size() < kStreamBytes) {
      const bool longForm = rng() % 16 == 0;
      // A short body of at most 200 bytes keeps the total at 204, which fits the single length
      // byte of that form.
      const std::size_t body = longForm ? 300 + rng() % 2000 : rng() % 201;
      std::string record;
      if (longForm) {
        // The 5 counts two marker bytes, two length bytes and the one byte added before the body.
        // A body of 300 gives 305, stored low byte first as 0x31, 0x01.
        const std::size_t total = 5 + body;
        record = {'\xFB', '\x93', static_cast<char>(total & 0xFF), static_cast<char>(total >> 8)};
      } else {
        record = {'\x8E', '\x63', static_cast<char>(4 + body)};
      }
      record += static_cast<char>(1 + rng() % 200);
      for (std::size_t i = 0; i < body; ++i) record += static_cast<char>('a' + rng() % 26);
      xv::ScrambleChain(record);
      // The outer length is added after scrambling, so it stays plain, and it does not count its
      // own two bytes.
      out.bytes += static_cast<char>(record.size() & 0xFF);
      out.bytes += static_cast<char>(record.size() >> 8);
      out.bytes += record;
      ++out.records;
    }
    return out;
  }();
  return s;
}

void BM_ParseRecords(benchmark::State& state) {
  const Stream& s = ServerStream();
  std::size_t parsed = 0;
  for (auto _ : state) {
    xv::RecordReceiver r;
    r.SetFirstPacketMode(false);
    for (std::size_t pos = 0; pos < s.bytes.size(); pos += kReadSize) {
      // Pieces ignore record boundaries, so the receiver has to keep a cut record until the next
      // piece.
      r.ReceiveBytes(std::string_view(s.bytes).substr(pos, kReadSize));
      parsed += r.Records().size();
      // Emptied after counting, or the next piece would count these records again.
      r.Records().clear();
    }
    benchmark::DoNotOptimize(parsed);
  }
  if (parsed != s.records * state.iterations()) state.SkipWithError("records lost");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * s.records));
}
BENCHMARK(BM_ParseRecords);

void BM_MemcpyBound(benchmark::State& state) {
  const Stream& s = ServerStream();
  std::vector<char> target(s.bytes.size());
  for (auto _ : state) {
    for (std::size_t pos = 0; pos < s.bytes.size(); pos += kReadSize)
      std::memcpy(target.data() + pos, s.bytes.data() + pos, std::min(kReadSize, s.bytes.size() - pos));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * s.records));
}
BENCHMARK(BM_MemcpyBound);

}  // namespace
