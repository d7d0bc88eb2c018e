// Typing 225 bytes of mixed GBK (ASCII letters and double-byte characters) into a 20-byte-wide
// general memo: every keystroke wraps or moves the caret as the player's typing would, with a
// caret trip to the line start and back every eighth character. Beside it, appending the same
// bytes to a std::string, the floor any editor pays.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ui/ny_general_memo.h"

namespace {

constexpr std::size_t kMemoTypedBytes = 225;

const std::string& MemoTypedText() {
  static const std::string text = [] {
    std::string s;
    std::uint32_t x = 4242;
    auto next = [&x] {
      x = x * 1664525u + 1013904223u;
      return x >> 8;
    };
    while (s.size() + 2 <= kMemoTypedBytes) {
      if (next() % 3 == 0) {
        s += static_cast<char>('a' + next() % 26);
      } else {
        s += static_cast<char>(0xB0 + next() % 40);
        s += static_cast<char>(0xA1 + next() % 94);
      }
    }
    if (s.size() < kMemoTypedBytes) s += 'z';
    return s;
  }();
  return text;
}

void BM_GeneralMemoTyping(benchmark::State& state) {
  const std::string& text = MemoTypedText();
  for (auto _ : state) {
    xv::Tny_GeneralMemo memo;
    memo.SetBounds(0, 0, 168, 88);  // 20 bytes a line
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      memo.CharInput(text[i]);
      if (static_cast<std::uint8_t>(text[i]) >= 0x80) memo.CharInput(text[++i]);
      if (++chars % 8 == 0) {
        std::uint16_t home = 36, end = 35;
        memo.KeyDown(home, {});
        memo.KeyDown(end, {});
      }
    }
    benchmark::DoNotOptimize(memo.TotalLength);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GeneralMemoTyping);

void BM_GeneralMemoBytesAppended(benchmark::State& state) {
  const std::string& text = MemoTypedText();
  for (auto _ : state) {
    std::string s;
    for (const char c : text) s += c;
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GeneralMemoBytesAppended);

}  // namespace
