/*
 * Each function lays out one body field by field through a BodyWriter and returns the bytes. Fixed
 * layouts are a single chained expression, while bodies with a list keep a named writer and append
 * records in a loop. No list carries a count, so its end shows only in the body's length.
 * MarketRecord alone writes no sub-code, as it is one record to be placed behind one.
 */
#include "fixture_writers/dock_bodies.h"

#include <tuple>

#include "fixture_writers/body_writer.h"

namespace xv::fixture::ship_body {

Bytes DockOpened(std::uint8_t result) { return BodyWriter().U8(1).U8(result).Body(); }

// The fittings are appended as given, with no count and no check that they come in threes, so two
// fittings must arrive as 6 bytes.
Bytes DockEnter(std::uint8_t number, std::uint8_t type, std::string_view name, std::string_view fittings) {
  return BodyWriter().U8(4).U8(number).U8(type).Text8(name).Raw(fittings).Body();
}

// Each place takes 6 bytes, so two places give 1 + 2 x 6 = 13 bytes and an empty list leaves the
// sub-code alone.
Bytes DockBuilders(const std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint8_t>>& places) {
  BodyWriter w;
  w.U8(5);
  for (const auto& [place, builder, part] : places) w.U8(place).U32(builder).U8(part);
  return w.Body();
}

Bytes DockStore(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& parts) {
  BodyWriter w;
  w.U8(6);
  for (const auto& [part, durability] : parts) w.U8(part).U8(durability);
  return w.Body();
}

// The builder comes before the place here, the reverse of the records in DockBuilders.
Bytes BuilderStarts(std::uint32_t builder, std::uint8_t place, std::uint8_t part) {
  return BodyWriter().U8(7).U32(builder).U8(place).U8(part).Body();
}

Bytes BuilderLeaves(std::uint32_t builder, std::uint8_t place) { return BodyWriter().U8(8).U32(builder).U8(place).Body(); }

Bytes BuilderFinishes(std::uint32_t builder, std::uint8_t place, std::uint8_t durability) {
  return BodyWriter().U8(9).U32(builder).U8(place).U8(durability).Body();
}

// The refund stands ahead of slot, part and durability, which otherwise follow the order used by
// Installed.
Bytes Discarded(std::uint32_t refund, std::uint8_t slot, std::uint8_t part, std::uint8_t durability) {
  return BodyWriter().U8(10).U32(refund).U8(slot).U8(part).U8(durability).Body();
}

Bytes Installed(std::uint8_t slot, std::uint8_t part, std::uint8_t durability) {
  return BodyWriter().U8(11).U8(slot).U8(part).U8(durability).Body();
}

Bytes Unloaded(std::uint8_t slot, std::uint8_t result) { return BodyWriter().U8(40).U8(slot).U8(result).Body(); }

Bytes DockDone(std::uint8_t result) { return BodyWriter().U8(13).U8(result).Body(); }

// The name makes the length vary, so a reader must walk the records one after another.
Bytes MarketRecord(std::uint8_t id, std::uint8_t type, std::int32_t price, std::string_view name) {
  return BodyWriter().U8(id).U8(type).I32(price).Text8(name).Body();
}

Bytes HarbourSupply(const std::vector<std::tuple<std::uint8_t, std::uint16_t, std::uint16_t>>& rows) {
  BodyWriter w;
  w.U8(45);
  for (const auto& [row, capacity, amount] : rows) w.U8(row).U16(capacity).U16(amount);
  return w.Body();
}

Bytes InvitationAnswer(std::uint32_t id, std::uint8_t answer) { return BodyWriter().U8(16).U32(id).U8(answer).Body(); }

Bytes CameAboard(std::uint32_t id) { return BodyWriter().U8(18).U32(id).Body(); }

}  // namespace xv::fixture::ship_body
