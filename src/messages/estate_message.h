// Server message 188, the housing estates and the services around them: the first body byte is
// the sub-code, removed before its handler runs. Sub-codes 0, 33, 69 and above 99 are ignored,
// as is any sub-code without a handler yet.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kEstateMessageCode = 188;
inline constexpr std::uint8_t kEstateProbe = 97;
inline constexpr std::uint8_t kEstateProbeReplyCode = 0x25;

// An empty body raises RangeError.
void HandleEstateMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& EstateRouter();
// Message 188 into the dispatcher's table with the probe and the burst row; the housing feature
// adds its plots, dealings and home-stall rows at start-up (RegisterHousingMessages).
void RegisterEstateHandlers();

}  // namespace xv
