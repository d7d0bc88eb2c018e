#include "core/qe_util.h"

#include <algorithm>
#include <cstdio>

#include "core/errors.h"

namespace xv {
namespace {

std::uint64_t LittleEndian(std::string_view s, std::size_t width) {
  std::uint64_t v = 0;
  const std::size_t n = std::min(width, s.size());
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(ByteAt0(s, i)) << (8 * i);
  return v;
}

void RequireLength(std::string_view s, std::size_t width, const char* what) {
  if (s.size() < width) throw RangeError(std::string(what) + ": field shorter than its width");
}

}  // namespace

Bytes PackWord(std::uint16_t value) {
  return Bytes{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

Bytes PackDWord(std::uint32_t value) {
  Bytes out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(value >> (8 * i));
  return out;
}

Bytes SignedIntToChars(std::int32_t value) {
  return Bytes(1, value < 0 ? '\0' : '\1') + PackDWord(static_cast<std::uint32_t>(value));
}

Bytes PackInt64(std::int64_t value) {
  Bytes out(8, '\0');
  const auto u = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(u >> (8 * i));
  return out;
}

Bytes PackFlaggedInt(std::int64_t value) {
  if (value > 4294967295LL || value < -2147483648LL)
    throw RangeError("PackFlaggedInt: value out of range");
  Bytes out(1, value >= 0 ? '\1' : '\0');
  out += PackDWord(static_cast<std::uint32_t>(value));
  return out;
}

Bytes BytesToStr(const void* block, int count) {
  if (count <= 0 || block == nullptr) return {};
  return Bytes(static_cast<const char*>(block), static_cast<std::size_t>(count));
}

std::uint16_t WordOf(std::string_view s) {
  RequireLength(s, 2, "WordOf");
  return static_cast<std::uint16_t>(LittleEndian(s, 2));
}

std::uint16_t WordAt(std::string_view s, int position) {
  if (position < 1 || static_cast<std::size_t>(position) + 1 > s.size())
    throw RangeError("WordAt: position out of range");
  return static_cast<std::uint16_t>(LittleEndian(s.substr(static_cast<std::size_t>(position) - 1), 2));
}

std::int32_t DWordOf(std::string_view s) {
  RequireLength(s, 4, "DWordOf");
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(s, 4)));
}

bool BoolOf(std::string_view s) {
  RequireLength(s, 1, "BoolOf");
  return ByteAt0(s, 0) == 1;
}

std::int32_t BytesToInt(std::string_view s) {
  switch (s.size()) {
    case 1:
    case 2:
      return static_cast<std::int32_t>(LittleEndian(s, s.size()));
    case 4:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(s, 4)));
    default:
      return 0;
  }
}

std::int64_t BytesToInt64(std::string_view s) {
  return s.size() == 8 ? static_cast<std::int64_t>(LittleEndian(s, 8)) : 0;
}

std::int64_t Int64Of(std::string_view s) { return static_cast<std::int64_t>(LittleEndian(s, 8)); }

double DoubleOf(std::string_view s) {
  const std::uint64_t bits = LittleEndian(s, 8);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::uint16_t Int16Of(std::string_view s) { return static_cast<std::uint16_t>(LittleEndian(s, 2)); }

std::int64_t FlaggedIntOf(std::string_view s) {
  const std::uint8_t flag = s.empty() ? 0 : ByteAt0(s, 0);
  const auto value = static_cast<std::uint32_t>(LittleEndian(s.empty() ? s : s.substr(1), 4));
  if (flag == 0) return static_cast<std::int32_t>(value);
  return static_cast<std::int64_t>(value);
}

void TakeCommandBytes(Bytes& s, void* dest, int n) {
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) > s.size()) {
    char text[96];
    std::snprintf(text, sizeof text, "command string size too small: %d %d", n,
                  static_cast<int>(s.size()));
    throw GameError(text);
  }
  std::memcpy(dest, s.data(), static_cast<std::size_t>(n));
  s.erase(0, static_cast<std::size_t>(n));
}

int StrToCharArray(std::string_view s, char* array, std::size_t arrayLength) {
  if (s.size() <= arrayLength && !s.empty()) std::memcpy(array, s.data(), s.size());
  return static_cast<int>(s.size());
}

bool StrToFixedField(std::string_view s, void* dest, int n) {
  constexpr int kWorkSize = 1024;
  if (n <= 0 || n > kWorkSize || s.empty()) return false;
  // Over-long texts keep their first n bytes (not n zero bytes): a cut name beats a lost one.
  char work[kWorkSize] = {};
  std::memcpy(work, s.data(), std::min<std::size_t>(s.size(), kWorkSize));
  std::memcpy(dest, work, static_cast<std::size_t>(n));
  return true;
}

}  // namespace xv
