// The item records the server sends about the own character's items, the ground and the
// remains, and the hot-key page records of the settings, built from their fields.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv::fixture {

struct ItemFields {
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
};

// 5 bytes: id, value, sub (the own lists of messages 36 and 30).
Bytes ItemRecord(const ItemFields& item);
// 9 bytes: id, value, sub, x, y (messages 16, 53, 61, 168).
Bytes GroundRecord(const ItemFields& item, std::uint16_t x, std::uint16_t y);
// 13 bytes: the owner's id, then a ground record (messages 13 and 17).
Bytes DropRecord(std::int32_t ownerId, const ItemFields& item, std::uint16_t x, std::uint16_t y);
// 12 bytes: owner, remains id, value, x, y (messages 66 and 131).
Bytes RemainsRecord(std::int32_t ownerId, std::uint16_t id, std::uint16_t value, std::uint16_t x, std::uint16_t y);
// 6 bytes: slot, id, value, sub (message 23 after the character id).
Bytes EquipRecord(std::uint8_t slot, const ItemFields& item);
// 10 bytes: a hot-key record of the settings' pages.
Bytes HotKeyPageRecord(const ItemFields& item, std::uint16_t entryIndex, std::uint8_t bound, std::uint8_t page);

struct WeaponRecordFields {
  std::uint16_t serial = 0;
  std::int32_t owner = 0;
  std::uint8_t kind1 = 0, level1 = 0, kind2 = 0, level2 = 0;
  std::uint8_t freePoints = 0;
  std::uint16_t durability = 0, maxDurability = 0, proficiency = 0;
  std::uint16_t artId = 0;
  std::uint8_t weaponKind = 0;  // byte 6 (attribute weapons: the weapon's name 1..6)
  std::uint8_t flags = 0;       // byte 7 (+1)
  std::uint16_t baseStrength = 0;
};
// 24 bytes: an attribute-weapon record (message 50, sub-codes 74 and 75); with `ancient` the
// 25-byte ancient-weapon record (105, 106), its fields from the kinds on one byte later.
Bytes WeaponRecord(const WeaponRecordFields& weapon, bool ancient = false);

// The sample attribute weapon (a claw, serial 119) as the test server's items scene describes it
// at world entry: two attributes, 900 of 1000 durability, base strength 40.
WeaponRecordFields SampleClawRecord();

}  // namespace xv::fixture
