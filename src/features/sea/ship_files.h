// The two ship data files: "dat\ShipItem.dat" (a signed 32-bit count, then that many 54-byte
// ship-item records) and "dat\SerShip.Dat" (31-byte NPC-ship records, no header, at most 500
// read). One reader each, shared by the boat manager, the ship control window and the shipyard
// windows; every user keeps its own lookup rule (the boat manager takes the last record of a key,
// the control window the first).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::size_t kShipItemRecordBytes = 54;
inline constexpr std::size_t kSerShipRecordBytes = 31;
inline constexpr std::size_t kSerShipRecords = 500;
inline constexpr std::size_t kSerShipAreaBytes = kSerShipRecords * kSerShipRecordBytes;  // 15,500

struct ShipItemMaterial {
  std::uint16_t ItemId = 0;
  std::uint8_t Quantity = 0;
};

struct ShipItemSkill {
  std::uint8_t Skill = 0;  // life skill 1..11
  std::uint8_t Level = 0;
};

struct ShipItemRecord {
  std::uint8_t ItemId = 0;
  Bytes Name;  // up to 20 bytes
  std::uint8_t Durability = 0;
  std::array<ShipItemMaterial, 5> Materials{};
  std::array<ShipItemSkill, 3> Skills{};
  std::int8_t Power = 0;
  std::uint8_t Placement = 0;
  std::uint8_t Amount = 0;
};

struct SerShipRecord {
  std::int32_t Id = 0;
  Bytes Name;  // up to 22 bytes
  std::uint16_t HomeX = 0;
  std::uint16_t HomeY = 0;
};

// The records of a ShipItem.dat image; a count that is negative or larger than the bytes hold
// refuses the whole file (empty table, logged under `source`).
std::vector<ShipItemRecord> ReadShipItems(std::string_view bytes, std::string_view source = "dat\\ShipItem.dat");
// The records of a SerShip.Dat image: size div 31 records, at most the first 500.
std::vector<SerShipRecord> ReadSerShips(std::string_view bytes);
// The files under the resource root; a missing file gives the empty table.
std::vector<ShipItemRecord> LoadShipItemFile();
std::vector<SerShipRecord> LoadSerShipFile();

// Index of the last (FindLastShipItem) or first (FindFirstShipItem) record of the key, -1 none.
int FindLastShipItem(const std::vector<ShipItemRecord>& items, std::uint8_t key);
int FindFirstShipItem(const std::vector<ShipItemRecord>& items, std::uint8_t key);

}  // namespace xv
