/*
 * XORs each byte of a text with a value derived from its position and two constants looked up on
 * each call, so a second pass with the same constants restores the text.
 */
#include "core/mail_mask.h"

#include "core/constants_config.h"

namespace xv {
namespace {

std::uint8_t ByteConstant(std::string_view name, std::uint8_t fallback) {
  const std::int64_t v = ConstantInt(name, fallback);
  // Zero is refused too, so the modulus can never cause a division by zero.
  return v >= 1 && v <= 255 ? static_cast<std::uint8_t>(v) : fallback;
}

}  // namespace

std::uint8_t MailMaskMultiplier() { return ByteConstant("mail_archive.mask_multiplier", kDefaultMailMaskMultiplier); }
std::uint8_t MailMaskModulus() { return ByteConstant("mail_archive.mask_modulus", kDefaultMailMaskModulus); }

Bytes MaskMailText(std::string_view text) {
  const std::uint32_t k = MailMaskMultiplier(), m = MailMaskModulus();
  Bytes out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto p = static_cast<std::uint32_t>(i + 1);
    // With the defaults, byte 7 is XORed with 7 * 37 % 251 = 8.
    out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ static_cast<std::uint8_t>(p * k % m));
  }
  return out;
}

}  // namespace xv
