/*
 * These functions turn trade, mall and inlay values into message bodies, writing fields in the
 * order of the chained calls. Whether a body opens with its sub-code differs: the points, chips,
 * inlay and strengthening bodies do, the others leave it out. Callers must therefore add any
 * missing leading bytes themselves.
 */
#include "fixture_writers/economy_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes TradeStartBody(std::uint32_t requester, std::uint32_t target) { return BodyWriter().U32(requester).U32(target).Body(); }

Bytes TradeItemBody(std::uint32_t owner, std::uint8_t action, std::uint16_t id, std::uint16_t value, std::uint8_t sub,
                    std::uint8_t lead) {
  return BodyWriter().U8(lead).U8(lead).U32(owner).U8(action).U16(4).U16(id).U16(value).U8(sub).U8(1).Body();
}

Bytes TradeMoneyBody(std::uint32_t owner, std::uint32_t amount) { return BodyWriter().U32(owner).U32(amount).Body(); }

// The player is ignored for kinds above 3, so kind 2 gives 5 bytes and kind 4 a single byte.
Bytes TradeStateBody(std::uint8_t kind, std::uint32_t player) {
  BodyWriter w;
  w.U8(kind);
  if (kind <= 3) w.U32(player);
  return w.Body();
}

Bytes TradePointsBody(std::uint32_t owner, std::uint16_t points) { return BodyWriter().U8(93).U32(owner).U16(points).Body(); }

Bytes TradeChipsBody(std::uint32_t owner, std::int32_t chips) { return BodyWriter().U8(51).U32(owner).I32(chips).Body(); }

// Counts and lengths precede what they count at each level. The bracket count is one byte, which
// limits a catalogue to 255 brackets. Names go out unconverted, and their lengths count bytes.
Bytes MallCatalogueBody(const std::vector<TOrb_Bracket>& brackets) {
  BodyWriter w;
  w.U8(static_cast<std::uint8_t>(brackets.size()));
  for (const TOrb_Bracket& bracket : brackets) {
    w.U16(static_cast<std::uint16_t>(bracket.name.size())).Raw(bracket.name).U16(static_cast<std::uint16_t>(bracket.series.size()));
    for (const TOrb_Series& series : bracket.series) {
      w.U16(static_cast<std::uint16_t>(series.name.size())).Raw(series.name).U16(static_cast<std::uint16_t>(series.entries.size()));
      for (const MallEntry& e : series.entries) w.U16(e.itemId).U16(e.price);
    }
  }
  return w.Body();
}

Bytes InlayRecordsBody(const std::vector<std::tuple<std::uint16_t, std::uint8_t, std::uint8_t>>& records) {
  BodyWriter w;
  w.U8(209);
  for (const auto& [key, holes, filledMask] : records) {
    // Starting from zeros leaves the bytes not set below at 0 and keeps the record size fixed.
    Bytes record(47, '\0');
    // The key is stored low byte first: 0x1234 becomes 0x34, 0x12.
    record[0] = static_cast<char>(key & 0xFF);
    record[1] = static_cast<char>(key >> 8);
    record[5] = static_cast<char>(holes);
    // Bit k - 1 of the mask marks hole k at offset 6 + 4k, so a mask of 5 sets offsets 10 and 18
    // and leaves 14 at 0.
    for (int k = 1; k <= 3; ++k)
      if ((filledMask >> (k - 1)) & 1) record[static_cast<std::size_t>(6 + 4 * k)] = 1;
    w.Raw(record);
  }
  return w.Body();
}

Bytes StrengthenResultBody(std::uint8_t result, std::uint8_t level) { return BodyWriter().U8(210).U8(result).U8(level).Body(); }

}  // namespace xv::fixture
