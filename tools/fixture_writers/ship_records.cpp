/*
 * Writes two ship data files and, in ship_body, the messages of a voyage. Each message starts from
 * Sub, which puts the sub-code into a new writer, and then appends its fields in wire order.
 * Fields without a parameter are written as zeros to keep the later ones at their offsets.
 */
#include "fixture_writers/ship_records.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

// A given count replaces only the header; all items are still written, so the two can be made to
// disagree.
Bytes ShipItemFile(const std::vector<ShipItemFields>& items, std::optional<std::int32_t> count) {
  BodyWriter w;
  w.I32(count.value_or(static_cast<std::int32_t>(items.size())));
  for (const ShipItemFields& item : items) {
    // A record is 24 bytes up to here, then 20 and 6 bytes of zeros from the two loops and 4
    // closing bytes: 54 in all.
    w.U8(item.itemId).FixedName(Gbk(item.name), 20).U8(item.durability).U8(0);
    for (int i = 0; i < 5; ++i) w.U16(0).U8(0).U8(0);
    for (int i = 0; i < 3; ++i) w.U8(0).U8(0);
    w.I8(item.power).U8(item.placement).U8(item.amount).U8(0);
  }
  return w.Body();
}

Bytes SerShipFile(const std::vector<SerShipFields>& ships) {
  BodyWriter w;
  for (const SerShipFields& ship : ships) w.I32(ship.id).FixedName(Gbk(ship.name), 22).U16(ship.homeX).U16(ship.homeY);
  return w.Body();
}

namespace ship_body {

namespace {
BodyWriter Sub(std::uint8_t sub) {
  BodyWriter w;
  w.U8(sub);
  return w;
}
}  // namespace

// The equipment is appended as it stands, so the caller must pass it already encoded.
Bytes PutsToSea(std::uint32_t shipId, std::uint8_t kind, std::string_view name, std::string_view equipment) {
  return Sub(30).U32(shipId).U8(kind).Text8(name).Raw(equipment).Body();
}

// The offset lets a signed velocity travel in an unsigned word: -5 is sent as 29995 and 0 as
// 30000. Values from -30000 to 35535 fit; others wrap in the cast.
Bytes Motion(std::uint32_t id, std::int32_t vx, std::int32_t vy, std::uint16_t x, std::uint16_t y, std::uint16_t toX,
             std::uint16_t toY, std::uint8_t direction) {
  return Sub(27)
      .U32(id)
      .U16(static_cast<std::uint16_t>(vx + 30000))
      .U16(static_cast<std::uint16_t>(vy + 30000))
      .U16(0)
      .U16(x)
      .U16(y)
      .U16(toX)
      .U16(toY)
      .U8(direction)
      .Body();
}

Bytes Sailing(std::uint8_t start) { return Sub(25).U8(start).Body(); }

Bytes Duties(std::uint8_t result, const std::vector<std::pair<std::uint32_t, std::uint8_t>>& entries) {
  BodyWriter w = Sub(20);
  w.U8(result);
  for (const auto& [id, code] : entries) w.U32(id).U8(code);
  return w.Body();
}

// Six words are always sent: missing stocks become 0 and any after the sixth are ignored.
Bytes Ammunition(const std::vector<std::uint16_t>& stocks) {
  BodyWriter w = Sub(76);
  for (std::size_t i = 0; i < 6; ++i) w.U16(i < stocks.size() ? stocks[i] : 0);
  return w.Body();
}

Bytes Reload(std::uint8_t battery, std::uint8_t seconds) { return Sub(50).U8(battery).U8(seconds).Body(); }

Bytes Fires(std::uint32_t shipId, std::uint8_t battery, std::uint16_t shot, std::uint16_t tx, std::uint16_t ty,
            std::uint8_t elevation, std::uint8_t ammunition, std::uint8_t type) {
  return Sub(51).U32(shipId).U8(battery).U16(shot).U16(tx).U16(ty).U8(elevation).U8(ammunition).U8(type).Body();
}

// The landing point takes the same offset as the velocities in Motion, whereas Fires sends its
// target coordinates unshifted.
Bytes Lands(std::uint16_t shot, std::int32_t x, std::int32_t y, std::uint32_t target, std::uint8_t targetKind,
            std::uint8_t hitKind) {
  return Sub(52)
      .U16(shot)
      .U16(static_cast<std::uint16_t>(x + 30000))
      .U16(static_cast<std::uint16_t>(y + 30000))
      .U32(target)
      .U8(targetKind)
      .U8(hitKind)
      .Body();
}

Bytes Supplies(const std::vector<std::pair<std::uint8_t, std::uint16_t>>& supplies) {
  BodyWriter w = Sub(33);
  for (const auto& [index, amount] : supplies) w.U8(index).U16(amount);
  return w.Body();
}

Bytes NpcShip(std::uint32_t id, std::uint16_t durability, std::uint16_t x, std::uint16_t y, std::uint32_t target) {
  return Sub(100).U32(id).U16(durability).U16(x).U16(y).U32(target).Body();
}

Bytes LeavesShip() { return Sub(26).Body(); }

}  // namespace ship_body
}  // namespace xv::fixture
