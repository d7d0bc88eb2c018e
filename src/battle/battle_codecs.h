// Numbers inside the battle messages' byte strings (little-endian), the status bit of a status
// number, the pick-up permission and the battle's debug lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xv {

std::string BoolToByteStr(bool flag);
std::string U16ToStr(std::uint16_t value);
std::string I32ToStr(std::int32_t value);
// True when the first byte is 1; an empty string raises RangeError.
bool ByteStrToBool(std::string_view bytes);
// 0 for a string too short for the number; longer strings are read from their start.
std::uint16_t StrToU16(std::string_view bytes);
std::int32_t StrToI32(std::string_view bytes);

// The bit a status number (1..27) has in the fighter records' status mask; statuses without a
// bit (0, 15, 17..20, above 27) are never set.
bool StatusBitOfType(unsigned status, std::uint32_t mask);

// Whether the player may pick up an item here (a battle exists and the kind-14 ground of
// 1739700 does not hold the player back with item 58994).
bool CanPickUpHere();

// A debug line of the received battle messages: to the program's own log, only while the local
// battle-debug option is on (never a file in the working folder, never switched by the server).
void AppendDebugLog(std::string_view text);

}  // namespace xv
