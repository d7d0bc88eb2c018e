/*
 * Lays out the three cart files in memory: a leading int32 count, then records of fixed size. Each
 * record notes its start offset, and Pad fills with zeros up to offsets measured from it, so unset
 * areas keep their place. Passing a count changes only the leading number, not the records
 * written.
 */
#include "fixture_writers/cart_files.h"

namespace xv::fixture {
namespace {

// Only ever adds bytes: when the body is already at or past `to`, nothing happens and later fields
// start late.
void Pad(BodyWriter& w, std::size_t to) {
  while (w.Size() < to) w.U8(0);
}

std::int32_t CountOf(std::optional<std::int32_t> count, std::size_t n) { return count.value_or(static_cast<std::int32_t>(n)); }

}  // namespace

Bytes CartStationFile(const std::vector<CartStationRecord>& records, std::optional<std::int32_t> count) {
  BodyWriter w;
  w.I32(CountOf(count, records.size()));
  for (const CartStationRecord& r : records) {
    const std::size_t start = w.Size();
    w.U16(r.id);
    // The id takes 2 bytes and 18 zeros follow; the eight coordinates then end the record at 36
    // bytes.
    Pad(w, start + 20);
    w.U16(r.stand15x).U16(r.stand15y).U16(r.stand26x).U16(r.stand26y);
    w.U16(r.alight145x).U16(r.alight145y).U16(r.alight236x).U16(r.alight236y);
  }
  return w.Body();
}

Bytes CartRouteFile(const std::vector<CartRouteRecord>& records, std::optional<std::int32_t> count) {
  BodyWriter w;
  w.I32(CountOf(count, records.size()));
  for (const CartRouteRecord& r : records) {
    const std::size_t start = w.Size();
    Pad(w, start + 26);
    w.U16(static_cast<std::uint16_t>(r.stops.size()));
    // Ten bytes a stop from offset 28, so at most 30 stops fit before offset 328.
    for (const CartStopRecord& s : r.stops) w.U16(s.station).I32(s.arrive).I32(s.leave);
    Pad(w, start + 328);
    w.I32(static_cast<std::int32_t>(r.sections.size()));
    // Eight bytes a section from offset 332: 30 of them end exactly at 572, the record size.
    for (const CartSectionRecord& s : r.sections) w.U16(s.map).U16(s.enter).U16(s.x).U16(s.y);
    Pad(w, start + 572);
  }
  return w.Body();
}

Bytes CartPathFile(const std::vector<CartPathRecord>& records, std::optional<std::int32_t> count) {
  BodyWriter w;
  w.I32(CountOf(count, records.size()));
  for (const CartPathRecord& r : records) {
    const std::size_t start = w.Size();
    w.U8(r.route).U8(r.piece).U8(0).U8(static_cast<std::uint8_t>(r.countByte < 0 ? r.points.size() : r.countByte));
    Pad(w, start + 11);  // cell 0 is not used
    for (const auto& [x, y] : r.points) {
      // Stops before a point that would cross the 256-byte record. Points start at offset 11 and
      // take 5 bytes, so 49 fit: 11 + 49 * 5 = 256.
      if (w.Size() + 5 > start + 256) break;
      w.U8(0).U16(x).U16(y);
    }
    Pad(w, start + 256);
  }
  return w.Body();
}

}  // namespace xv::fixture
