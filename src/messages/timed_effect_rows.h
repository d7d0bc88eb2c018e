// Message 188's timed effects and single values: the element pills (91), the seventeen timed
// effects (95), the long doubling pill's expiry (98), a token's time left (99) and the own
// exchange points (92).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kElementPillSubCode = 91;
inline constexpr std::uint8_t kExchangePointsSubCode = 92;
inline constexpr std::uint8_t kTimedEffectSubCode = 95;
inline constexpr std::uint8_t kDoublePillExpirySubCode = 98;
inline constexpr std::uint8_t kTokenEffectLeftSubCode = 99;

// A pill outside 1..4 or an effect outside 1..17 ends the message unchanged.
void ReadElementPillState(Tqe_StageCtrl& ctrl, std::string_view body);
void SetExchangePoints(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadTimedEffectState(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowDoublePillExpiry(Tqe_StageCtrl& ctrl, std::string_view body);
// Tokens 1 and 2 only; an empty body or another token shows nothing.
void ShowTokenEffectLeft(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterTimedEffectRows(SubCodeRouter& estate);

}  // namespace xv
