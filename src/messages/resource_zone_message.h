// Server message 189, the resource zones, life skills, stalls and other features: the first body
// byte is the sub-code, removed before its handler runs. Sub-codes 0, 18, 39, 40, 70 and above
// 74 are ignored, as is any sub-code without a handler yet.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kResourceZoneMessageCode = 189;

// An empty body raises RangeError.
void HandleResourceZoneMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& ResourceZoneRouter();
// Message 189 into the dispatcher's table with the zone and life-skill rows; the stalls add
// theirs (RegisterStallSubCodes) at start-up.
void RegisterResourceZoneHandlers();

}  // namespace xv
