#include "core/card_secret.h"

namespace xv {

bool CarriesCardSecret(std::uint8_t code, std::string_view body) {
  constexpr std::uint8_t kCardTopUp = 120, kRawRequest = 193, kCardAnswer = 146, kMonthCard = 8;
  if (code == kCardTopUp || code == kCardAnswer) return true;
  return code == kRawRequest && !body.empty() && static_cast<std::uint8_t>(body[0]) == kMonthCard;
}

}  // namespace xv
