// Server message 191, the sects (sub-codes 1..51) and the children (61..103): the first body
// byte is the sub-code, removed before its handler runs. An empty body, or a sub-code without a
// handler yet, does nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kSectAndChildMessageCode = 191;
inline constexpr std::uint8_t kFoundingSupportAsked = 38;
inline constexpr std::uint8_t kFoundingPollResult = 39;
inline constexpr std::uint8_t kChildNameAsked = 85;

void HandleSectAndChild(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& SectAndChildRouter();
// Message 191 into the dispatcher's table with the sub-codes built so far: 38 (u32 founder id)
// asks a known founder's supporters in the countdown window; 39 (u16 agree votes) asks the new
// sect's name from ten votes on; 85 (u16 child id) asks the child's name. A body shorter than
// its fields raises RangeError.
void RegisterSectAndChildHandlers();

}  // namespace xv
