// What the two LZSS unpackers share: the header's raw size field and the refusal of a block
// whose header announces a negative size.
#pragma once

#include <cstdint>
#include <span>

#include "core/lzss.h"

namespace xv::lzss_detail {

// The raw size field when the header is there (tag matching), else 0.
std::int32_t RawHeaderSize(std::span<const std::uint8_t> block);
// Logs the refusal; the result says Refused with nothing written.
LzssResult Refuse(std::int32_t headerSize);

}  // namespace xv::lzss_detail
