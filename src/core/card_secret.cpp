/*
 * Decides from the message code, and for some codes the first body byte, whether a body must stay
 * out of logs.
 */
#include "core/card_secret.h"

namespace xv {

bool CarriesCardSecret(std::uint8_t code, std::string_view body) {
  constexpr std::uint8_t kCardTopUp = 120, kRawRequest = 193, kCardAnswer = 146, kMonthCard = 8;
  if (code == kCardTopUp || code == kCardAnswer) return true;
  // The strongbox's application, withdrawal and lease end carry its code.
  constexpr std::uint8_t kCharacterService = 153, kStrongboxApply = 36, kStrongboxWithdraw = 38, kStrongboxLeaseEnd = 44;
  // An empty body has no sub-code to read: 153 then falls through to the last line, which gives
  // false for it.
  if (code == kCharacterService && !body.empty()) {
    const auto sub = static_cast<std::uint8_t>(body[0]);
    return sub == kStrongboxApply || sub == kStrongboxWithdraw || sub == kStrongboxLeaseEnd;
  }
  // The report code's pass phrase (184/13).
  constexpr std::uint8_t kMiniGame = 184, kReportCode = 13;
  // Settles code 184 here, whatever its sub-code.
  if (code == kMiniGame) return !body.empty() && static_cast<std::uint8_t>(body[0]) == kReportCode;
  return code == kRawRequest && !body.empty() && static_cast<std::uint8_t>(body[0]) == kMonthCard;
}

}  // namespace xv
