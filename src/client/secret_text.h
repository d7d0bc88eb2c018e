// A secret handed to the client (the launcher's password): kept only in memory, wiped when it
// is replaced or dropped, and never printed; readers must ask for its bytes by name.
#pragma once

#include <string>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string_view value) : value_(value) {}
  SecretText(const SecretText& other) : value_(other.value_) {}
  SecretText& operator=(const SecretText& other);
  SecretText(SecretText&& other) noexcept;
  SecretText& operator=(SecretText&& other) noexcept;
  ~SecretText() { Wipe(); }

  const Bytes& Reveal() const { return value_; }
  bool empty() const { return value_.empty(); }
  // Overwrites the bytes before forgetting them.
  void Wipe();

 private:
  Bytes value_;
};

// A card number shown to the player keeps only its last four characters in the clear.
Bytes MaskedCardNumber(std::string_view card);

// Overwrites `size` bytes in a way the compiler keeps.
void WipeBytes(char* data, std::size_t size);

}  // namespace xv
