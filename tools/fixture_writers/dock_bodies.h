// Bodies of ship message 186 for the shipyard, the dock and the departure (the sub-code byte
// first), written for the tests, the fuzz seeds and the test server's dock and depart scenes.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture::ship_body {

// Sub-code 1: the purchase answer (1 the own character is captain).
Bytes DockOpened(std::uint8_t result = 1);
// Sub-code 4: ship number, type, name (UTF-8), then 3-byte fittings (slot, part, durability).
Bytes DockEnter(std::uint8_t number, std::uint8_t type, std::string_view name, std::string_view fittings = {});
// Sub-code 5: builder places (place, builder id, part).
Bytes DockBuilders(const std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint8_t>>& places);
// Sub-code 6: the store's (part, durability) records.
Bytes DockStore(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& parts);
// Sub-codes 7, 8, 9: a builder starts, leaves or finishes his place.
Bytes BuilderStarts(std::uint32_t builder, std::uint8_t place, std::uint8_t part);
Bytes BuilderLeaves(std::uint32_t builder, std::uint8_t place);
Bytes BuilderFinishes(std::uint32_t builder, std::uint8_t place, std::uint8_t durability);
// Sub-code 10: a discard with its refund; 11: an install confirmed; 40: an unload answered.
Bytes Discarded(std::uint32_t refund, std::uint8_t slot, std::uint8_t part, std::uint8_t durability);
Bytes Installed(std::uint8_t slot, std::uint8_t part, std::uint8_t durability);
Bytes Unloaded(std::uint8_t slot, std::uint8_t result);
// Sub-code 13: the dock closes with its result; 12: it closes for a hired builder.
Bytes DockDone(std::uint8_t result);
// A market record of sub-codes 104 and 105 (id, type, price, name).
Bytes MarketRecord(std::uint8_t id, std::uint8_t type, std::int32_t price, std::string_view name);
// Sub-code 45: the harbour supply records (row, capacity, amount).
Bytes HarbourSupply(const std::vector<std::tuple<std::uint8_t, std::uint16_t, std::uint16_t>>& rows);
// Sub-code 16: a player's answer to an invitation; 18: a player came aboard.
Bytes InvitationAnswer(std::uint32_t id, std::uint8_t answer);
Bytes CameAboard(std::uint32_t id);

}  // namespace xv::fixture::ship_body
