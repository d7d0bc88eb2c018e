// Message 188's home-stall rows (17..30: the buy-up stall's orders, the sell stall's rows, the
// trades between the stall's owner and its visitors) and the home's rest, game board, strongbox
// and porter rows (38..45), registered into EstateRouter(). Records are read with bounds: a
// record beyond a row's limit (13 orders, 31 sell rows, 13 sold names, a row number outside
// 1..30) stops the handler there; a cut record ends the message (RangeError).
#pragma once

#include <cstdint>

namespace xv {

class SubCodeRouter;

void RegisterHomeStallSubCodes(SubCodeRouter& router);

// The porter's delivery of an item: 5 of 28007, 3 of the listed medicines, 0 of every other.
int PorterDeliveryCount(std::uint16_t itemId);

}  // namespace xv
