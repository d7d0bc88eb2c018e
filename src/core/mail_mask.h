// The byte mask of the bodies in the mail archive file: byte p (1-based) is XORed with
// (p x K) mod M. K and M are our own, one byte each; the constants file may replace them as
// "mail_archive.mask_multiplier" and "mail_archive.mask_modulus". The mask is a format, not a
// protection: the same operation masks and unmasks.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::uint8_t kDefaultMailMaskMultiplier = 37;
inline constexpr std::uint8_t kDefaultMailMaskModulus = 251;

// The configured constants; a value outside 1..255 keeps its default.
std::uint8_t MailMaskMultiplier();
std::uint8_t MailMaskModulus();

Bytes MaskMailText(std::string_view text);

}  // namespace xv
