// The sea rows of ship message 186: every sub-code but the invitation (17) goes into the
// message's router here, handing the body to the boat manager, the ship control window and the
// ship windows, or acting itself (money, notices, the shipyard menu, the service list).
#pragma once

#include <cstdint>

namespace xv {

void RegisterShipRows();
// Sub-codes handed whole to the ship control window.
bool IsShipControlSubCode(std::uint8_t subCode);

}  // namespace xv
