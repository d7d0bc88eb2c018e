/*
 * Overwrites a secret's bytes when they are replaced, moved from or dropped, by way of Wipe and
 * WipeBytes, and turns card numbers and message bodies into text for display or logs.
 */
#include "client/secret_text.h"

#include <algorithm>
#include <utility>

namespace xv {

void WipeBytes(char* data, std::size_t size) {
  volatile char* p = data;
  for (std::size_t i = 0; i < size; ++i) p[i] = 0;
}

SecretText& SecretText::operator=(const SecretText& other) {
  if (this != &other) {
    // Wiping comes first because the assignment may free the old buffer with its bytes still in
    // it.
    Wipe();
    value_ = other.value_;
  }
  return *this;
}

SecretText::SecretText(SecretText&& other) noexcept : value_(other.value_) { other.Wipe(); }

SecretText& SecretText::operator=(SecretText&& other) noexcept {
  if (this != &other) {
    Wipe();
    value_ = other.value_;
    other.Wipe();
  }
  return *this;
}

void SecretText::Wipe() {
  // The whole capacity: a shorter earlier value may still lie behind the current one.
  value_.resize(value_.capacity());
  WipeBytes(value_.data(), value_.size());
  value_.clear();
}

}  // namespace xv

namespace xv {

Bytes MaskedCardNumber(std::string_view card) {
  constexpr std::size_t kShown = 4;
  Bytes out(card);
  // A 16-character number gets 12 stars; the size test keeps end() - 4 from falling before
  // begin().
  if (out.size() > kShown) std::fill(out.begin(), out.end() - kShown, '*');
  return out;
}

}  // namespace xv

namespace xv {

std::string LoggableBody(std::uint8_t code, std::string_view body, std::size_t maxBytes) {
  if (CarriesCardSecret(code, body)) return "(withheld)";
  return HexDump(body, maxBytes);
}

}  // namespace xv
