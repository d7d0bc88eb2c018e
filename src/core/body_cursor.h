// Reads a message body's fields in order from its front; every read checks the length first,
// and a body too short for a field raises RangeError (its message ends there, what was applied
// before stays).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/qe_util.h"

namespace xv {

class BodyCursor {
 public:
  explicit BodyCursor(std::string_view body) : body_(body) {}

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1, "byte")[0]); }
  std::uint16_t Word() { return WordOf(Take(2, "word")); }
  std::uint32_t DWord() { return static_cast<std::uint32_t>(DWordOf(Take(4, "dword"))); }
  std::string_view Bytes(std::size_t n) { return Take(n, "bytes"); }
  std::string_view String16() { return Take(Word(), "string"); }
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

  std::string_view body_;
  std::size_t at_ = 0;
};

}  // namespace xv
