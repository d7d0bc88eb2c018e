/*
 * Encodes cross-server games, lobby values, battle records and arts for message 50. Text arrives
 * as UTF-8 and is converted to GBK before it is written. Record functions give the bare bytes, and
 * body functions add the sub-code, with a 16-bit count for game lists, lobby values and battle
 * records. FixedName takes its room plus one byte, which the record sizes rely on.
 */
#include "fixture_writers/cross_server_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::uint8_t kGameSub = 47, kCreatedSub = 54, kValuesSub = 56, kListSub = 57, kScoresSub = 58;

}  // namespace

Bytes GameTableRecord(const GameTableSpec& game) {
  BodyWriter w;
  w.U8(0).U8(game.setting).I32(game.creator).FixedName(Gbk(game.server), 15).FixedName(Gbk(game.name), 16);
  w.U8(game.players).U8(game.mostPlayers);
  // All 16 seats are written, empty ones too: 41 bytes before them and 16 * 7 = 112 for them make
  // 153.
  for (const GameSeatSpec& seat : game.seats) w.I32(seat.player).U8(seat.camp).U8(seat.confirmed).U8(seat.closed);
  return w.Body();
}

Bytes GameTableBody(const GameTableSpec& game) { return Bytes(1, static_cast<char>(kGameSub)) + GameTableRecord(game); }

Bytes GameListBody(const std::vector<GameTableSpec>& games) {
  BodyWriter w;
  w.U8(kListSub).U16(static_cast<std::uint16_t>(games.size()));
  // A list entry leaves out the setting and the seats, which brings it to 4 + 16 + 17 + 2 = 39
  // bytes.
  for (const GameTableSpec& game : games)
    w.I32(game.creator).FixedName(Gbk(game.server), 15).FixedName(Gbk(game.name), 16).U8(game.players).U8(game.mostPlayers);
  return w.Body();
}

Bytes GameCreatedBody(std::int32_t creator, std::uint8_t result, std::string_view nameUtf8) {
  // The name is appended whatever the result is, so pass an empty one for an answer without a
  // name.
  return BodyWriter().U8(kCreatedSub).I32(creator).U8(result).Raw(Gbk(nameUtf8)).Body();
}

Bytes SeatBody(std::uint8_t subCode, std::int32_t player, std::uint8_t seat) {
  return BodyWriter().U8(subCode).I32(player).U8(seat).Body();
}

Bytes LobbyValuesBody(const std::vector<LobbyValuesSpec>& values) {
  BodyWriter w;
  w.U8(kValuesSub).U16(static_cast<std::uint16_t>(values.size()));
  for (const LobbyValuesSpec& v : values)
    w.I32(v.player).I32(v.wins).I32(v.losses).I32(v.rank).U16(v.serverNo).FixedName(Gbk(v.server), 15);
  return w.Body();
}

Bytes LobbyScoresBody(const std::vector<LobbyValuesSpec>& values) {
  BodyWriter w;
  w.U8(kScoresSub);
  // No count and no server fields here, and the rank is narrowed to 16 bits, so it must fit an
  // int16.
  for (const LobbyValuesSpec& v : values) w.I32(v.player).I32(v.wins).I32(v.losses).I16(static_cast<std::int16_t>(v.rank));
  return w.Body();
}

Bytes BattleRecord(const BattleRecordSpec& record) {
  BodyWriter w;
  // The zero word here and the eight zero bytes at the end belong to the 59-byte layout and must
  // stay.
  w.I32(record.key).U16(0).FixedName(Gbk(record.server), 15).I32(record.rank).FixedName(Gbk(record.player), 16);
  w.I32(record.wins).I32(record.losses).U64(0);
  return w.Body();
}

Bytes BattleRecordsBody(std::uint8_t subCode, const std::vector<BattleRecordSpec>& records) {
  BodyWriter w;
  w.U8(subCode).U16(static_cast<std::uint16_t>(records.size()));
  for (const BattleRecordSpec& record : records) w.Raw(BattleRecord(record));
  return w.Body();
}

Bytes HomeServerArtRecord(std::uint16_t artId, std::uint8_t effect, std::string_view nameUtf8) {
  // Of the seven attribute bytes, the third and fourth carry the effect and the rest are zero.
  return BodyWriter().U16(artId).U8(0).U8(0).U8(effect).U8(effect).U8(0).U8(0).U8(0).FixedName(Gbk(nameUtf8), 14).Body();
}

}  // namespace xv::fixture
