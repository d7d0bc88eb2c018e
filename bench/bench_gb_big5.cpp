// GbToBig5 over 1 MB of mixed GBK text (per character, as the glyph renderer calls it, and as
// a whole text), beside iconv's CP936 -> CP950 on the same text.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "core/gb_big5.h"

namespace {

constexpr std::size_t kTextBytes = 1 << 20;

// ASCII words, GB2312 Han characters (most of them simplified, so BIG5 lacks them) and
// full-width punctuation, from a fixed seed.
const std::string& MixedGbkText() {
  static const std::string text = [] {
    std::string s;
    s.reserve(kTextBytes);
    std::uint32_t x = 12345;
    auto next = [&x] {
      x = x * 1664525u + 1013904223u;
      return x >> 8;
    };
    while (s.size() + 2 <= kTextBytes) {
      const unsigned kind = next() % 10;
      if (kind < 3) {
        s += static_cast<char>('a' + next() % 26);
      } else if (kind < 9) {
        s += static_cast<char>(0xB0 + next() % 40);
        s += static_cast<char>(0xA1 + next() % 94);
      } else {
        s += static_cast<char>(0xA1 + next() % 3);
        s += static_cast<char>(0xA1 + next() % 94);
      }
    }
    return s;
  }();
  return text;
}

void BM_GbToBig5PerCharacter(benchmark::State& state) {
  const std::string& text = MixedGbkText();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      const auto first = static_cast<std::uint8_t>(text[i]);
      if (first >= 0x80 && i + 1 < text.size()) {
        if (auto code = xv::GbToBig5Code(first, static_cast<std::uint8_t>(text[i + 1]))) {
          sum += *code;
          i += 2;
          continue;
        }
      }
      sum += first;
      ++i;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GbToBig5PerCharacter);

void BM_GbToBig5WholeText(benchmark::State& state) {
  const std::string& text = MixedGbkText();
  for (auto _ : state) {
    xv::Bytes out = xv::GbToBig5(text, true);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GbToBig5WholeText);

// What one would otherwise reach for: iconv, with a '?' for each character CP950 lacks.
void BM_IconvCp936ToCp950(benchmark::State& state) {
  const std::string& text = MixedGbkText();
  iconv_t cd = iconv_open("CP950", "CP936");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    state.SkipWithError("iconv has no CP936 -> CP950");
    return;
  }
  std::string out(text.size() * 2, '\0');
  for (auto _ : state) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* o = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
      if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1)) break;
      if (errno != EILSEQ && errno != EINVAL) break;
      const std::size_t skip = inLeft >= 2 && static_cast<std::uint8_t>(*in) >= 0x81 ? 2 : 1;
      in += skip;
      inLeft -= skip;
      if (outLeft == 0) break;
      *o++ = '?';
      --outLeft;
    }
    benchmark::DoNotOptimize(out.data());
  }
  iconv_close(cd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IconvCp936ToCp950);

}  // namespace
