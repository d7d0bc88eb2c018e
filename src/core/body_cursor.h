// Reads a message body's fields in order from its front; every read checks the length first,
// and a body too short for a field raises RangeError (its message ends there, what was applied
// before stays). Families whose handlers take a cut 16- or 32-bit field as its bytes present (the
// missing high bytes 0) read with CutField::LowBytes: only a field with no byte left raises there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/qe_util.h"

namespace xv {

enum class CutField { Refuse, LowBytes };

class BodyCursor {
 public:
  explicit BodyCursor(std::string_view body, CutField cut = CutField::Refuse) : body_(body), cut_(cut) {}

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1, "byte")[0]); }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Number(2, "word")); }
  std::uint32_t DWord() { return static_cast<std::uint32_t>(Number(4, "dword")); }
  std::string_view Bytes(std::size_t n) { return Take(n, "bytes"); }
  std::string_view String16() { return Take(Word(), "string"); }
  // A whole field only: none when fewer than n bytes remain (they stay unread).
  std::optional<std::string_view> Whole(std::size_t n) {
    if (Remaining() < n) return std::nullopt;
    return Take(n, "bytes");
  }
  std::string_view Rest() {
    std::string_view rest = body_.substr(at_);
    at_ = body_.size();
    return rest;
  }
  std::size_t Remaining() const { return body_.size() - at_; }

 private:
  std::string_view Take(std::size_t n, const char* what) {
    if (Remaining() < n) throw RangeError(std::string("message body too short for its ") + what);
    std::string_view field = body_.substr(at_, n);
    at_ += n;
    return field;
  }

  // Little-endian; in LowBytes mode a field the body ends inside keeps the bytes it has.
  std::uint32_t Number(std::size_t width, const char* what) {
    const std::size_t n = cut_ == CutField::LowBytes && Remaining() > 0 ? std::min(width, Remaining()) : width;
    const std::string_view field = Take(n, what);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < n; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(field[i])) << (8 * i);
    return value;
  }

  std::string_view body_;
  std::size_t at_ = 0;
  CutField cut_;
};

}  // namespace xv
