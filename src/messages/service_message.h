// Server message 185: the sub-codes of the shared service message routed to their owners. The
// family's handlers come with their features; until then a sub-code without one is dropped.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The sub-codes that features register (the body after the sub-code reaches them).
SubCodeRouter& ServiceRouter185();
// The whole body: sub-codes 41..44 to the scene's event pack, 33 to the movement show, the
// others to the router.
void HandleServiceMessage(Tqe_StageCtrl& ctrl, std::string_view body);
// Sub-code 33: u32 character id (not negative), u8 effect kind, exactly five bytes. A man on the
// map without a running show starts one (kind 0 → 3, 1 → 0, 2 → 1, 3 → 2, others none); the
// own man's makes the window manager modal.
void HandleRecallAndEffects(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body);
void RegisterServiceMessageHandler();

}  // namespace xv
