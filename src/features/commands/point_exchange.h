// The entertainment-coin exchange: the server's offers in the service list, the amount asked with
// the tagged number prompt and the exchange request.
#pragma once

#include <cstdint>

namespace xv::commands {

// Fills and shows the offers the role's sync information holds.
void ShowPointExchangeList();
// An offer chosen (1-based): refused without the coins or the room, else the amount asked.
void PointExchangeChosen(std::int32_t row);
void ConfirmPointExchange(bool ok, std::int32_t amount, std::int32_t row);

}  // namespace xv::commands
