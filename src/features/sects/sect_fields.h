// The field readers and writers the sect windows share: short strings in fixed fields, texts
// padded as printf's "%-Ns" pads them, the squeezed names of the lists and the own sect's entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

struct Tqe_Faction;

namespace sect_fields {

// A short string of a `size`-byte field at `at` (length byte, text): the length clamped to the
// field and to the bytes present.
Bytes ShortStringAt(std::string_view body, std::size_t at, std::size_t size);
// The text followed by spaces up to `width` bytes (a longer text stays whole).
Bytes PadField(std::string_view text, std::size_t width);
// Bytes [from, from + count) of the text, empty past its end.
Bytes Slice(std::string_view text, std::size_t from, std::size_t count);
// The on-line player of a name, or 0.
std::int32_t OnlinePlayerId(std::string_view name);
// The own character's sect in the faction table, or none.
Tqe_Faction* OwnSect();
// The own character heads his sect.
bool OwnHeadsSect();

}  // namespace sect_fields
}  // namespace xv
