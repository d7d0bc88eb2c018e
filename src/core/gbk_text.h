// Game texts: written in source as UTF-8, turned into GBK bytes while compiling.
// "确定"_gbk is a std::string_view over static GBK bytes; a character GBK lacks fails the build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace xv {
namespace gbk_detail {

#include "core/gbk_table.inc"

// A string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

constexpr std::uint16_t GbkCodeOf(std::uint32_t unicode) {
  std::size_t lo = 0, hi = kGbkTableSize;
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (kGbkTable[mid][0] == unicode) return kGbkTable[mid][1];
    if (kGbkTable[mid][0] < unicode) lo = mid + 1;
    else hi = mid;
  }
  throw "character has no GBK code";  // not a constant expression: the build fails here
}

// GBK output is never longer than its UTF-8 source (1→1, 2→2, 3→2 bytes).
template <std::size_t N>
struct GbkBytes {
  char data[N]{};
  std::size_t size = 0;
};

template <std::size_t N>
constexpr GbkBytes<N> Encode(const char (&s)[N]) {
  GbkBytes<N> out;
  std::size_t i = 0;
  const std::size_t len = N - 1;  // drop the literal's terminating zero
  while (i < len) {
    auto b = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0;
    std::size_t extra = 0;
    if (b < 0x80) {
      out.data[out.size++] = static_cast<char>(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else {
      throw "only BMP characters have GBK codes";
    }
    if (i + extra >= len + 1) throw "truncated UTF-8";
    for (std::size_t k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) throw "bad UTF-8";
      cp = cp << 6 | (c & 0x3F);
    }
    i += extra + 1;
    std::uint16_t code = GbkCodeOf(cp);
    if (code < 0x100) {
      out.data[out.size++] = static_cast<char>(code);
    } else {
      out.data[out.size++] = static_cast<char>(code >> 8);
      out.data[out.size++] = static_cast<char>(code & 0xFF);
    }
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = Encode(S.bytes);

}  // namespace gbk_detail

inline namespace literals {
// The GBK bytes of a UTF-8 literal, with static storage.
template <gbk_detail::Utf8Literal S>
constexpr std::string_view operator""_gbk() {
  return {gbk_detail::kEncoded<S>.data, gbk_detail::kEncoded<S>.size};
}
}  // namespace literals

// Owning form, for the many places that keep a game text in a byte string.
template <gbk_detail::Utf8Literal S>
inline std::string GbkString() {
  return std::string(gbk_detail::kEncoded<S>.data, gbk_detail::kEncoded<S>.size);
}

}  // namespace xv
