// Message 190's rows of the own character's state that the server decides: hidden fighters
// revealed (18), the lifetime NPC sect (20, 21, 52), a broken firearm or kite and its successor
// (22, 23), the end of the proficiency doubling, bread and water states (24..29) and an inlay's
// result (50).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

void HandleNpcSectFlag(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body);
// 22: old id, value, sub-value, new id, value, sub-value.
void HandleFirearmChange(Tqe_StageCtrl& ctrl, std::string_view body);
// 23: the single byte 0 (no new kite) or the new id, value and sub-value.
void HandleKiteChange(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleBuffEnded(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body);
// 50: id, value, sub-value of the inlaid item, given back.
void HandleInlayResult(Tqe_StageCtrl& ctrl, std::string_view body);
// The rows into MiscFeatureRouter().
void RegisterOwnStatusRows();

}  // namespace xv
