// Message 189's stall sub-codes: the portable stall's 21..33 and the rented stall's twins 41..52
// (sub-code 20 + k and 40 + k alike for k = 1..12) with its own 46, 47 and 53..58. They update
// the own character's stall list, the other players' stalls on the map and the stall windows.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The sub-code's body (sub-code removed); the first byte of `body` must not be the sub-code.
void HandlePortableStallMessage(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body);
void HandleRentedStallMessage(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body);
void RegisterStallSubCodes(SubCodeRouter& router);

// A day count of the wire as whole seconds: non-finite and negative values refused (none), large
// ones held at the 32-bit range before any conversion.
bool DaysToSeconds(double days, std::uint32_t& seconds);

}  // namespace xv
