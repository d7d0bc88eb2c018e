#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>

namespace xv::platform {
namespace {

// glibc knows CP936 and CP950 as aliases of its GBK and BIG5 tables (both map 0x80 / A3E1
// to the euro sign, as Windows does); other iconv builds may know only one of the names.
constexpr const char* kGbkNames[] = {"CP936", "GBK"};
constexpr const char* kBig5Names[] = {"CP950", "BIG5"};

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr const char* kUtf16Name = "UTF-16BE";
#else
constexpr const char* kUtf16Name = "UTF-16LE";
#endif

enum class Direction { FromCodePageToUtf8, FromUtf8ToCodePage, FromCodePageToUtf16, FromUtf16ToCodePage };
constexpr std::size_t kDirections = 4;

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Opening a converter loads a gconv module; keep one per thread, per direction.
class ConverterCache {
 public:
  ConverterCache() { converters_.fill(kNoConverter); }
  ~ConverterCache() {
    for (iconv_t cd : converters_) {
      if (cd != kNoConverter) iconv_close(cd);
    }
  }
  ConverterCache(const ConverterCache&) = delete;
  ConverterCache& operator=(const ConverterCache&) = delete;

  iconv_t Get(CodePage cp, Direction dir) {
    std::size_t index = (cp == CodePage::Gbk ? 0 : kDirections) + static_cast<std::size_t>(dir);
    if (converters_[index] == kNoConverter && !tried_[index]) {
      tried_[index] = true;
      converters_[index] = Open(cp, dir);
    }
    return converters_[index];
  }

 private:
  static iconv_t Open(CodePage cp, Direction dir) {
    const auto& names = cp == CodePage::Gbk ? kGbkNames : kBig5Names;
    for (const char* name : names) {
      iconv_t cd = kNoConverter;
      switch (dir) {
        case Direction::FromCodePageToUtf8: cd = iconv_open("UTF-8", name); break;
        case Direction::FromUtf8ToCodePage: cd = iconv_open(name, "UTF-8"); break;
        case Direction::FromCodePageToUtf16: cd = iconv_open(kUtf16Name, name); break;
        case Direction::FromUtf16ToCodePage: cd = iconv_open(name, kUtf16Name); break;
      }
      if (cd != kNoConverter) return cd;
    }
    return kNoConverter;
  }

  std::array<iconv_t, 2 * kDirections> converters_{};
  std::array<bool, 2 * kDirections> tried_{};
};

ConverterCache& Cache() {
  thread_local ConverterCache cache;
  return cache;
}

// How many input bytes a bad or unconvertible sequence at `p` spans; always at least 1.
using SkipRule = std::size_t (*)(const unsigned char* p, std::size_t left);

std::size_t SkipOneByte(const unsigned char*, std::size_t) { return 1; }

// A well-formed UTF-8 character that the code page lacks is skipped whole (one '?');
// a malformed byte is skipped alone so that the text after it survives.
std::size_t SkipUtf8(const unsigned char* p, std::size_t left) {
  std::size_t n = 0;
  if (p[0] >= 0xC2 && p[0] <= 0xDF) n = 2;
  else if (p[0] >= 0xE0 && p[0] <= 0xEF) n = 3;
  else if (p[0] >= 0xF0 && p[0] <= 0xF4) n = 4;
  if (n == 0 || n > left) return 1;
  for (std::size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 1;
  }
  return n;
}

std::size_t SkipUtf16(const unsigned char* p, std::size_t left) {
  if (left < 2) return left;
  char16_t unit;
  std::memcpy(&unit, p, 2);
  if (unit >= 0xD800 && unit <= 0xDBFF && left >= 4) {
    char16_t next;
    std::memcpy(&next, p + 2, 2);
    if (next >= 0xDC00 && next <= 0xDFFF) return 4;
  }
  return 2;
}

// Runs one whole conversion. Bad input never stops it: each bad sequence becomes
// `replacement` (already in the target encoding) and conversion goes on after it.
// Unit widths are 1 for byte encodings and 2 for UTF-16.
std::string Convert(iconv_t cd, std::string_view input, std::string_view replacement, SkipRule skip,
                    std::size_t inUnit, std::size_t outUnit) {
  std::string out;
  if (input.empty()) return out;
  if (cd == kNoConverter) {
    // No converter on this system: keep ASCII, replace the rest, rather than fail.
    for (std::size_t i = 0; i + inUnit <= input.size(); i += inUnit) {
      char16_t value = static_cast<unsigned char>(input[i]);
      if (inUnit == 2) std::memcpy(&value, input.data() + i, 2);
      if (value >= 0x80) {
        out += replacement;
      } else if (outUnit == 2) {
        out.append(reinterpret_cast<const char*>(&value), 2);
      } else {
        out += static_cast<char>(value);
      }
    }
    return out;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a previous call may have left shift state
  auto* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  std::size_t used = 0;
  out.resize(input.size() * 2 + 16);
  while (inLeft > 0) {
    if (out.size() - used < 16) out.resize(out.size() * 2);
    char* outPtr = out.data() + used;
    std::size_t outLeft = out.size() - used;
    std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    int error = errno;
    used = static_cast<std::size_t>(outPtr - out.data());
    if (result != static_cast<std::size_t>(-1)) break;
    if (error == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    std::size_t bad = error == EILSEQ ? skip(reinterpret_cast<const unsigned char*>(in), inLeft) : inLeft;
    if (bad == 0 || bad > inLeft) bad = inLeft;
    out.resize(used);
    out += replacement;
    used = out.size();
    out.resize(used + inLeft * 2 + 16);
    in += bad;
    inLeft -= bad;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return out;
}

std::string Utf16Bytes(char16_t unit) {
  std::string bytes(2, '\0');
  std::memcpy(bytes.data(), &unit, 2);
  return bytes;
}

}  // namespace

std::string CodePageToUtf8(std::string_view bytes, CodePage cp) {
  return Convert(Cache().Get(cp, Direction::FromCodePageToUtf8), bytes, "\xEF\xBF\xBD", SkipOneByte, 1, 1);
}

std::string Utf8ToCodePage(std::string_view utf8, CodePage cp) {
  return Convert(Cache().Get(cp, Direction::FromUtf8ToCodePage), utf8, "?", SkipUtf8, 1, 1);
}

std::u16string CodePageToUtf16(std::string_view bytes, CodePage cp) {
  static const std::string kReplacement = Utf16Bytes(u'\uFFFD');
  std::string raw = Convert(Cache().Get(cp, Direction::FromCodePageToUtf16), bytes, kReplacement, SkipOneByte,
                            1, 2);
  std::u16string out(raw.size() / 2, u'\0');
  std::memcpy(out.data(), raw.data(), out.size() * 2);
  return out;
}

std::string Utf16ToCodePage(std::u16string_view text, CodePage cp) {
  std::string_view raw(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  return Convert(Cache().Get(cp, Direction::FromUtf16ToCodePage), raw, "?", SkipUtf16, 2, 1);
}

}  // namespace xv::platform
