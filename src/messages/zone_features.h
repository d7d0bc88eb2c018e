// The features of message 189 outside the life skills and the stalls: the holders of the gate
// statues of map 2800 (67), the confession asked at the matchmaker (73, answered through
// AnswerConfession) and its board (63), the fixed answer (38) and a few own values (65, 71, 74).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kConfessionAskSubCode = 73;
inline constexpr std::uint8_t kOfflinePracticeSubCode = 61;
inline constexpr std::uint8_t kTitleHoldersSubCode = 67;
inline constexpr std::uint8_t kFixedAnswerSubCode = 38, kConfessionBoardSubCode = 63, kExtraValueSubCode = 65,
                              kBankLockSubCode = 71, kAttribute53SubCode = 74;
// The online time (units of 1/48 hour) below which a confession is refused unasked.
inline constexpr std::int32_t kConfessionOnlineTime = 1200;

// Player id u32 (not negative): asks whether to accept that player's confession while the
// player's man is on the map.
void HandleConfessionAsk(Tqe_StageCtrl& ctrl, std::string_view body);
// Up to 135 bytes over the three holder records; a record without a holder reads "从缺" with an
// empty name; on map 2800 the statues take the holders' figures.
void HandleTitleHolders(Tqe_StageCtrl& ctrl, std::string_view body);
// 38: the fixed answer (code 61: the byte 7, our 7-byte value, six zero bytes) queued at once.
void HandleFixedAnswer(Tqe_StageCtrl& ctrl, std::string_view body);
// 63: part 1 the confession list, part 2 the cheer list (reversed), part 3 the deletion's and
// part 4 the cheer's result notices.
void HandleConfessionBoard(Tqe_StageCtrl& ctrl, std::string_view body);
// 65 the own extra value, 71 the bank's lock with its notice, 74 attribute 53.
void HandleExtraValue(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleBankLock(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleAttribute53(Tqe_StageCtrl& ctrl, std::string_view body);
// 61: the offline practice's setting result, 1 set or 2 failed; other results say nothing.
void HandleOfflinePracticeResult(Tqe_StageCtrl& ctrl, std::string_view body);
// The holding kind (0 none, 1 or 2) and the shown text of gate statue 1..3 (none outside).
std::uint8_t TitleHolderKind(const Tqe_StageCtrl& ctrl, int gate);
Bytes TitleHolderText(const Tqe_StageCtrl& ctrl, int gate);
void RegisterZoneFeatureSubCodes(SubCodeRouter& router);

}  // namespace xv
