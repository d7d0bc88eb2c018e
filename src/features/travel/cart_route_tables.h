// The routes' built-in constants beside the network files: each piece's map and the time the
// timetable placement uses for it, the stop and section tables (piece and facing), the stop
// points, and the standing places of routes 3 and 4.
#pragma once

#include <cstdint>
#include <span>

#include "features/travel/cart_network.h"

namespace xv {

struct CartPieceInfo {
  std::uint16_t map;
  // > 0: the EnterMinute of that section; < 0: the ArriveMinute of stop -time.
  std::int8_t time;
};
struct CartPlaceEntry {
  std::uint8_t from, to, facing;
};

// By route 1..6; empty outside.
std::span<const CartPieceInfo> CartPieceInfos(int route);
std::span<const CartPlaceEntry> CartStopEntries(int route);
std::span<const CartPlaceEntry> CartSectionEntries(int route);
std::span<const std::uint8_t> CartStopPoints(int route);
// Routes 3 and 4: stop k's standing place; (0, 0) elsewhere.
CartPoint BuiltInStandingPlace(int route, int stop);
// The stage (2k) of the piece: travelling from stop k; 0 when none.
int StageOfPiece(int route, int piece);

}  // namespace xv
