// Server message 50 from sub-code 12 on, the activities: a table of sub-codes that each built
// feature fills; and three helpers that several features share.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The first body byte is the sub-code, removed before its handler runs. Sub-codes above 130,
// and those without a handler, change nothing.
void RecvActivityMessage(std::string_view body);
SubCodeRouter& ActivityRouter();
// The handlers built so far into the activity table.
void RegisterActivitySubCodes();

// A name cut for lists and battle panels: to 5 bytes in the regional editions (their flags are
// set at start-up), else to 6; never ending inside a double-byte character.
Bytes ShortRoleName(std::string_view name);
// The numbers 1..n in random order: mode 0 run together, mode 1 each in two characters
// (a blank before one digit); any other mode gives the empty text.
Bytes ShuffledNumbers(std::uint8_t n, int mode);
// Ends the player's pending actions and the windows of actions in progress; it always sends
// the stall command 25 and clears the automatic work.
void InterruptActivities();

}  // namespace xv
