/*
 * Flower, jail and sky lantern values are written as message bodies. The jail bodies start with
 * their sub-code, while the flower and lantern bodies start directly with their first field. Zeros
 * fill the positions that no parameter sets, and they must stay because they fix the offsets of
 * the fields behind them.
 */
#include "fixture_writers/festive_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

// The three zero bytes put the character id at offset 5.
Bytes FlowerEffect(std::uint16_t flowerItem, std::uint32_t characterId) {
  return BodyWriter().U16(flowerItem).U8(0).U8(0).U8(0).U32(characterId).Body();
}

// Records start at offset 3 and take 8 bytes each. The tail allows a body whose end is not a whole
// record.
Bytes JailList(const std::vector<std::pair<std::uint32_t, std::int32_t>>& prisoners, std::string_view tail) {
  BodyWriter w;
  w.U8(1).U16(0);
  for (const auto& [id, release] : prisoners) w.U32(id).I32(release);
  return w.Raw(tail).Body();
}

Bytes JailRescueResult(std::uint32_t playerId, std::uint8_t result) {
  return BodyWriter().U8(2).U16(0).U32(playerId).U8(result).Body();
}

Bytes JailArrestAnswer(std::uint8_t answer) { return BodyWriter().U8(3).U32(0).U8(answer).Body(); }

Bytes JailRescuedBy(std::uint32_t rescuerId) { return BodyWriter().U8(4).U32(rescuerId).Body(); }

Bytes JailLookChange(std::uint32_t characterId, std::uint8_t profession, std::uint8_t look) {
  return BodyWriter().U8(5).U32(characterId).U8(profession).U8(look).Body();
}

Bytes SkyLanternLaunched(std::uint16_t kind, std::uint16_t mapId, std::uint32_t senderId, std::uint32_t x,
                         std::uint32_t y, std::string_view wish8, std::string_view nameUtf8) {
  // The wish is cut or padded with spaces to exactly 8 bytes, so "Hi" gets six spaces. The name
  // has no length byte and must therefore stay last.
  Bytes wish = Bytes(wish8.substr(0, 8));
  wish.resize(8, ' ');
  return BodyWriter().U16(kind).U16(mapId).U32(senderId).U32(x).U32(y).Raw(wish).Raw(Gbk(nameUtf8)).Body();
}

}  // namespace xv::fixture
