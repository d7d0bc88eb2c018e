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

}  // namespace xv::fixture
