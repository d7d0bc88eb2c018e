// The ship data files and the bodies of ship message 186, written for the tests, the fuzz seeds
// and the test server's sailing scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ShipItemFields {
  std::uint8_t itemId = 0;
  std::string_view name;  // UTF-8
  std::uint8_t durability = 0;
  std::int8_t power = 0;
  std::uint8_t amount = 0;
  std::uint8_t placement = 0;  // the fitting kind 1..6
};
// "dat\ShipItem.dat": the count (the records' number unless given) and the 54-byte records.
Bytes ShipItemFile(const std::vector<ShipItemFields>& items, std::optional<std::int32_t> count = std::nullopt);

struct SerShipFields {
  std::int32_t id = 0;
  std::string_view name;  // UTF-8
  std::uint16_t homeX = 0, homeY = 0;
};
// "dat\SerShip.Dat": the 31-byte records, no header.
Bytes SerShipFile(const std::vector<SerShipFields>& ships);

namespace ship_body {
// Sub-code 30: ship id, kind, name, then the equipment list (slot, item, durability triples).
Bytes PutsToSea(std::uint32_t shipId, std::uint8_t kind, std::string_view name, std::string_view equipment = {});
// Sub-code 27: one motion record (velocities sent + 30000).
Bytes Motion(std::uint32_t id, std::int32_t vx, std::int32_t vy, std::uint16_t x, std::uint16_t y, std::uint16_t toX,
             std::uint16_t toY, std::uint8_t direction);
// Sub-code 25: sailing starts (1) or ends.
Bytes Sailing(std::uint8_t start);
// Sub-code 20: a duty assignment's result and its (id, code) entries.
Bytes Duties(std::uint8_t result, const std::vector<std::pair<std::uint32_t, std::uint8_t>>& entries);
// Sub-code 76: the six ammunition stocks.
Bytes Ammunition(const std::vector<std::uint16_t>& stocks);
// Sub-code 50: a battery's reload seconds.
Bytes Reload(std::uint8_t battery, std::uint8_t seconds);
// Sub-code 51: a ship fires.
Bytes Fires(std::uint32_t shipId, std::uint8_t battery, std::uint16_t shot, std::uint16_t tx, std::uint16_t ty,
            std::uint8_t elevation, std::uint8_t ammunition, std::uint8_t type);
// Sub-code 52: a shot lands (the point sent + 30000).
Bytes Lands(std::uint16_t shot, std::int32_t x, std::int32_t y, std::uint32_t target, std::uint8_t targetKind,
            std::uint8_t hitKind);
// Sub-code 33: the captain's supplies (index, amount) before departure.
Bytes Supplies(const std::vector<std::pair<std::uint8_t, std::uint16_t>>& supplies);
// Sub-code 100: an NPC ship record (14 bytes).
Bytes NpcShip(std::uint32_t id, std::uint16_t durability, std::uint16_t x, std::uint16_t y, std::uint32_t target);
// Sub-code 26: the own character leaves the ship.
Bytes LeavesShip();
}  // namespace ship_body

}  // namespace xv::fixture
