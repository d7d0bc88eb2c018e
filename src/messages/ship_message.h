// Server message 186, sea travel: the first body byte is the sub-code, removed before its handler
// runs. An empty body, or a sub-code without a handler yet, does nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kShipMessageCode = 186;
inline constexpr std::uint8_t kShipInvitation = 17;

void HandleShip(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& ShipRouter();
// Message 186 into the dispatcher's table with the sub-codes built so far: 17, the invitation
// aboard (u32 inviter id, the ship's name to the end), declined at once during a battle, else
// asked in the yes/no window.
void RegisterShipHandlers();

}  // namespace xv
