/*
 * Builds the bodies of a trade between two players, each a fixed sequence of fields naming the
 * player concerned by id where one is sent.
 */
#include "fixture_writers/trade_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes TradeStartBody(std::uint32_t requester, std::uint32_t target) { return BodyWriter().U32(requester).U32(target).Body(); }

Bytes TradeItemBody(std::uint32_t owner, std::uint8_t action, std::uint16_t id, std::uint16_t value, std::uint8_t sub,
                    std::uint8_t lead) {
  // The lead byte is sent twice, so the owner's id starts at byte 2.
  return BodyWriter().U8(lead).U8(lead).U32(owner).U8(action).U16(4).U16(id).U16(value).U8(sub).U8(1).Body();
}

Bytes TradeMoneyBody(std::uint32_t owner, std::uint32_t amount) { return BodyWriter().U32(owner).U32(amount).Body(); }

Bytes TradeStateBody(std::uint8_t kind, std::uint32_t player) {
  BodyWriter w;
  w.U8(kind);
  // Kinds 0 to 3 give 5 bytes with the player's id; from 4 on the kind stands alone and the player
  // is ignored.
  if (kind <= 3) w.U32(player);
  return w.Body();
}

Bytes TradePointsBody(std::uint32_t owner, std::uint16_t points) { return BodyWriter().U8(93).U32(owner).U16(points).Body(); }

Bytes TradeChipsBody(std::uint32_t owner, std::int32_t chips) { return BodyWriter().U8(51).U32(owner).I32(chips).Body(); }

}  // namespace xv::fixture
