// The features of message 189 outside the life skills and the stalls: so far the confession
// asked at the matchmaker (73), answered through AnswerConfession.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kConfessionAskSubCode = 73;
// The online time (units of 1/48 hour) below which a confession is refused unasked.
inline constexpr std::int32_t kConfessionOnlineTime = 1200;

// Player id u32 (not negative): asks whether to accept that player's confession while the
// player's man is on the map.
void HandleConfessionAsk(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterZoneFeatureSubCodes(SubCodeRouter& router);

}  // namespace xv
