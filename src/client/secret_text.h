// A secret handed to the client (the launcher's password): kept only in memory, wiped when it
// is replaced or dropped, and never printed; readers must ask for its bytes by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "core/card_secret.h"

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

// The bytes of a message for a log line: a hex dump of at most maxBytes, or only the size for a
// message that carries a card.
std::string LoggableBody(std::uint8_t code, std::string_view body, std::size_t maxBytes);

// Overwrites `size` bytes in a way the compiler keeps.
void WipeBytes(char* data, std::size_t size);

}  // namespace xv
