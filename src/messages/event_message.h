// Server message 169, events and contests: the first body byte is the sub-code. So far it
// stores the inlay records (sub-code 209); the other sub-codes are ignored.
#pragma once

#include <string_view>

namespace xv {

inline constexpr unsigned char kEventInlayRecords = 209;

// An empty body raises RangeError (the frame tick ends the message there).
void HandleEventMessage(std::string_view body);

}  // namespace xv
