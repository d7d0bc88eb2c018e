// The teleport destinations: our data file "dat\TeleportPlaces.txt", one GBK name a line, a
// name's line number (1..75) being the destination index sent to the server.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr char kTeleportPlacesFile[] = "dat\\TeleportPlaces.txt";
inline constexpr std::size_t kTeleportPlaceCount = 75;

// The names of the file's text, in order: line ends "\n" or "\r\n"; every line counts (a blank
// one is a place no name matches); lines after the 75th are not read.
std::vector<Bytes> ParseTeleportPlaces(std::string_view text);
// The table of the resource root's file, read on first use; empty without the file.
const std::vector<Bytes>& TeleportPlaces();
void ResetTeleportPlaces();
// 1..75: the first place of exactly this name; 0 for none (and for an empty name).
std::uint8_t TeleportIndexOf(std::string_view name);

}  // namespace xv
