/*
 * Turns the values of each notice into its body, one independent function per layout and with no
 * state kept between calls. Most layouts are a fixed run of fields; the item lists repeat a record
 * without a count, so their length gives the number of records. In the pairing and celebration
 * bodies the kind byte comes first and decides which fields follow.
 */
#include "fixture_writers/own_notice_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes JobRewardBody(std::uint32_t money, std::uint32_t experience, std::uint32_t fame) {
  return BodyWriter().U32(money).U32(experience).U32(fame).Body();
}

Bytes EscortEntrustedBody(std::uint32_t playerId, std::uint16_t flag, std::uint32_t money) {
  // The three zero bytes fill the gap between flag and money; without them the money would start
  // at offset 6 instead of 9.
  return BodyWriter().U32(playerId).U16(flag).Raw(Bytes(3, '\0')).U32(money).Body();
}

Bytes ItemRecordsBody(const std::vector<ItemRecord5>& items) {
  BodyWriter w;
  for (const ItemRecord5& i : items) w.U16(i.id).U16(i.value).U8(i.sub);
  return w.Body();
}

Bytes ItemsTakenBody(const std::vector<std::pair<ItemRecord5, std::uint8_t>>& items) {
  BodyWriter w;
  for (const auto& [i, count] : items) w.U16(i.id).U16(i.value).U8(i.sub).U8(count);
  return w.Body();
}

// Carries the same five values as ArtProgressBody but in another order, with the art first here
// and the points first there. Several parameters share a type, so swapped arguments compile
// without complaint.
Bytes StudyResultBody(std::uint16_t art, std::uint16_t level, std::uint32_t proficiency, std::uint16_t points,
                      std::uint16_t jing) {
  return BodyWriter().U16(art).U16(level).U32(proficiency).U16(points).U16(jing).Body();
}

Bytes ArtProgressBody(std::uint16_t points, std::uint16_t jing, std::uint16_t art, std::uint16_t level,
                      std::uint32_t proficiency) {
  return BodyWriter().U16(points).U16(jing).U16(art).U16(level).U32(proficiency).Body();
}

Bytes ManIdBody(std::uint32_t id) { return BodyWriter().U32(id).Body(); }

// Arguments that the kind has no field for are dropped. Kind 2 gives 5 bytes, kind 11 gives 7
// (kind, id, two values), kind 12 gives 2, and a kind outside the cases gives the kind byte alone.
Bytes PairingBody(std::uint8_t kind, std::uint32_t id, std::uint8_t cooperation, std::uint8_t rapport) {
  BodyWriter w;
  w.U8(kind);
  switch (kind) {
    case 1: case 2: case 3: case 8: case 9: case 10: w.U32(id); break;
    case 11: w.U32(id).U8(cooperation).U8(rapport); break;
    case 12: w.U8(cooperation); break;
    default: break;
  }
  return w.Body();
}

Bytes CelebrationBody(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint8_t fireworkKind, std::uint8_t style,
                      std::string_view utf8Text) {
  BodyWriter w;
  w.U8(kind);
  // For these kinds the text starts at offset 11 (1 + 4 + 4 + 1 + 1), for the others at offset 1.
  // It has no length in front and runs to the end.
  if (kind == 1 || kind == 2 || kind == 5) w.I32(x).I32(y).U8(fireworkKind).U8(style);
  w.Raw(Gbk(utf8Text));
  return w.Body();
}

Bytes TopTenBody(std::uint8_t kind, const std::vector<std::pair<std::string_view, std::int64_t>>& entries) {
  BodyWriter w;
  w.U8(kind);
  for (const auto& [name, value] : entries) w.Text8(name).U64(static_cast<std::uint64_t>(value));
  return w.Body();
}

Bytes RebirthOpenBody(std::uint8_t subCode, const std::vector<std::uint8_t>& values) {
  BodyWriter w;
  w.U8(subCode);
  // The values are written as given, however many there are; the caller has to pass the full set
  // of attributes.
  for (std::uint8_t v : values) w.U8(v);
  return w.Body();
}

Bytes RebirthResultBody(std::uint8_t subCode, std::uint8_t result) { return BodyWriter().U8(subCode).U8(result).Body(); }

}  // namespace xv::fixture
