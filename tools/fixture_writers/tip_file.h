// The game tips file "dat\tip.dat": two unused bytes, the 16-bit record count, then records of
// 559 bytes (the number, title and text as counted texts, 256 bytes left unread).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct Tip {
  Bytes number, title, text;
};

// `count` overrides the written count (a file shorter than its count).
Bytes TipFileBytes(const std::vector<Tip>& tips, std::optional<std::uint16_t> count = std::nullopt);

}  // namespace xv::fixture
