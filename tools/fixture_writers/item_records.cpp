/*
 * Builds item records by nesting: the 5-byte item is the core, a ground record adds the position,
 * and a drop puts the owner in front of that. Equipment and hot-key records wrap the same core, so
 * a change to it moves the fields of them all. Weapon records are instead filled by offset in a
 * zeroed buffer.
 */
#include "fixture_writers/item_records.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes ItemRecord(const ItemFields& item) { return BodyWriter().U16(item.id).U16(item.value).U8(item.sub).Body(); }

Bytes GroundRecord(const ItemFields& item, std::uint16_t x, std::uint16_t y) {
  return ItemRecord(item) + BodyWriter().U16(x).U16(y).Body();
}

Bytes DropRecord(std::int32_t ownerId, const ItemFields& item, std::uint16_t x, std::uint16_t y) {
  return BodyWriter().I32(ownerId).Body() + GroundRecord(item, x, y);
}

Bytes RemainsRecord(std::int32_t ownerId, std::uint16_t id, std::uint16_t value, std::uint16_t x, std::uint16_t y) {
  return BodyWriter().I32(ownerId).U16(id).U16(value).U16(x).U16(y).Body();
}

Bytes EquipRecord(std::uint8_t slot, const ItemFields& item) { return BodyWriter().U8(slot).Body() + ItemRecord(item); }

Bytes HotKeyPageRecord(const ItemFields& item, std::uint16_t entryIndex, std::uint8_t bound, std::uint8_t page) {
  return ItemRecord(item) + BodyWriter().U8(1).U16(entryIndex).U8(bound).U8(page).Body();
}

Bytes WeaponRecord(const WeaponRecordFields& w, bool ancient) {
  // The ancient record has one more byte, at offset 7, which stays 0. Offsets 0 to 6 are common to
  // both forms; from the flags on everything moves by one, so the durability sits at 14 or at 15.
  const std::size_t shift = ancient ? 1 : 0;
  Bytes out(24 + shift, '\0');
  const auto put16 = [&](std::size_t at, std::uint16_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8);
  };
  put16(0, w.serial);
  // The owner goes through an unsigned type before it is split, low half first, so a negative id
  // keeps its 32-bit pattern.
  put16(2, static_cast<std::uint16_t>(static_cast<std::uint32_t>(w.owner) & 0xFFFF));
  put16(4, static_cast<std::uint16_t>(static_cast<std::uint32_t>(w.owner) >> 16));
  out[8 + shift] = static_cast<char>(w.kind1);
  out[9 + shift] = static_cast<char>(w.level1);
  out[10 + shift] = static_cast<char>(w.kind2);
  out[11 + shift] = static_cast<char>(w.level2);
  out[13 + shift] = static_cast<char>(w.freePoints);
  put16(14 + shift, w.durability);
  put16(16 + shift, w.maxDurability);
  put16(18 + shift, w.proficiency);
  put16(20 + shift, w.baseStrength);
  put16(22 + shift, w.artId);
  out[6] = static_cast<char>(w.weaponKind);
  out[7 + shift] = static_cast<char>(w.flags);
  return out;
}

WeaponRecordFields SampleClawRecord() {
  // Designated initialisers must follow the declaration order of the fields. Those not named, such
  // as the owner and the free points, stay 0.
  return {.serial = 119, .kind1 = 15, .level1 = 2, .kind2 = 16, .level2 = 1, .durability = 900, .maxDurability = 1000,
          .weaponKind = 1, .flags = 2, .baseStrength = 40};
}

}  // namespace xv::fixture
