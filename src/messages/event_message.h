// Server message 169, events and contests: the first body byte is the sub-code, removed before
// its handler runs. The inlay records (209) are kept here; every other sub-code up to 215 goes
// through the event table, which each built feature fills (sub-codes without a handler, and
// those above 215, are ignored).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;

inline constexpr unsigned char kEventInlayRecords = 209;
inline constexpr unsigned char kLastEventSubCode = 215;

// An empty body raises RangeError (the frame tick ends the message there).
void HandleEventMessage(std::string_view body);
SubCodeRouter& EventRouter();
// The handlers of this layer into the event table: the tournament answers (3..9) and the flag
// sets (151). The battle layer adds its fighter updates itself.
void RegisterEventSubCodes();

}  // namespace xv
