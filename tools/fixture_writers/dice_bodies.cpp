/*
 * Writes the bodies of the dice and word lottery messages. Only the team dice bodies begin with a
 * sub-code; the others start directly with their first field. Functions that take a sub-code write
 * it unchecked, so the caller picks one whose fields match.
 */
#include "fixture_writers/dice_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes DiceTableOpens(std::uint8_t kind) { return BodyWriter().U8(kind).Body(); }

Bytes DiceThrown(std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint32_t money) {
  return BodyWriter().U8(d1).U8(d2).U8(d3).U32(money).Body();
}

Bytes TeamDicePlayer(std::uint8_t subCode, std::uint32_t playerId) { return BodyWriter().U8(subCode).U32(playerId).Body(); }

Bytes TeamDiceThrew(std::uint32_t playerId, std::uint8_t d1, std::uint8_t d2) {
  return BodyWriter().U8(3).U32(playerId).U8(d1).U8(d2).Body();
}

Bytes TeamDiceValue(std::uint8_t subCode, std::uint32_t value) { return BodyWriter().U8(subCode).U32(value).Body(); }

Bytes TeamDiceSignal(std::uint8_t subCode) { return BodyWriter().U8(subCode).Body(); }

Bytes TeamDiceStakeChanged(std::uint8_t result, std::uint32_t stake) {
  BodyWriter w;
  w.U8(10).U8(result);
  // The stake follows only result 1, giving 6 bytes; with another result the body is 2 bytes and
  // `stake` is ignored.
  if (result == 1) w.U32(stake);
  return w.Body();
}

Bytes WordLotteryBought(std::uint16_t item, std::uint16_t value, std::uint8_t sub, std::uint32_t money,
                        std::uint32_t issue) {
  return BodyWriter().U16(item).U16(value).U8(sub).U32(money).U32(issue).Body();
}

Bytes WordLotteryDrawn(std::uint32_t money) { return BodyWriter().U32(money).Body(); }

// The converted text is the whole body, with no length before it.
Bytes WordLotteryNews(std::string_view utf8) { return BodyWriter().Raw(Gbk(utf8)).Body(); }

}  // namespace xv::fixture
