/*
 * Values for the two four-seat games are written as bodies without the sub-code, which the caller
 * puts in front. Fixed-size arrays make the compiler enforce four ids per seating and three losers
 * per result. No count is written for them, so changing an array's size changes the layout.
 */
#include "fixture_writers/four_seat_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes ChessMjSeating(const std::array<std::int32_t, 4>& ids, std::int32_t turnSeconds, std::uint8_t currency,
                     std::int32_t baseStake, std::int32_t stakePerTai, std::uint8_t table) {
  BodyWriter w;
  for (const std::int32_t id : ids) w.I32(id);
  w.I32(turnSeconds).U8(currency).I32(baseStake).I32(stakePerTai).U8(table);
  return w.Body();
}

Bytes ChessMjWin(std::int32_t winner, std::int32_t feeder, std::uint8_t mask, std::uint8_t tai) {
  return BodyWriter().I32(winner).I32(feeder).U8(mask).U8(tai).Body();
}

Bytes IdByte(std::int32_t id, std::uint8_t value) { return BodyWriter().I32(id).U8(value).Body(); }

// Differs from ChessMjSeating in having one 32-bit amount between the chip kind and the table
// instead of two, hence 4 bytes less.
Bytes CardSeating(const std::array<std::int32_t, 4>& ids, std::int32_t turnSeconds, std::uint8_t chipKind,
                  std::int32_t leaveUnit, std::uint8_t table) {
  BodyWriter w;
  for (const std::int32_t id : ids) w.I32(id);
  w.I32(turnSeconds).U8(chipKind).I32(leaveUnit).U8(table);
  return w.Body();
}

// The cards follow an 8-byte head as raw bytes without a count, so they run to the end of the
// body.
Bytes CardPlayNotice(std::int32_t id, std::uint8_t kind, std::uint8_t effect, std::uint8_t value, std::uint8_t suit,
                     std::string_view cards) {
  return BodyWriter().I32(id).U8(kind).U8(effect).U8(value).U8(suit).Raw(cards).Body();
}

// The length is always 8 + 3 x 10 = 38 bytes; a default CardLoser still fills its block with
// zeros.
Bytes CardRoundResult(std::int32_t winner, std::int32_t won, const std::array<CardLoser, 3>& losers) {
  BodyWriter w;
  w.I32(winner).I32(won);
  for (const CardLoser& l : losers) w.I32(l.id).U8(l.cardsLeft).U8(l.doubling).I32(l.lost);
  return w.Body();
}

}  // namespace xv::fixture
