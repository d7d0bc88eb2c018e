/*
 * Quiz, clan battle and holy-beast values are written as bodies that begin with the sub-code.
 * Lists follow without a count, so the number of records comes from the remaining length. Some
 * answers carry extra fields only on success, which makes the body's length depend on the result.
 * ActivityBody covers sub-codes without a builder of their own by appending ready-made field
 * bytes.
 */
#include "fixture_writers/event_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes ActivityBody(std::uint8_t subCode, std::string_view fields) {
  return BodyWriter().U8(subCode).Raw(fields).Body();
}

Bytes QuizQuestionBody(std::string_view question, const std::array<std::string_view, 4>& answers) {
  BodyWriter w;
  w.U8(12).Text8(question);
  for (std::string_view a : answers) w.Text8(a);
  return w.Body();
}

Bytes QuizVerdictBody(std::uint8_t verdict) { return BodyWriter().U8(13).U8(verdict).Body(); }

// Four zero bytes close the body after the running total, bringing it to 13 bytes.
Bytes QuizTotalsBody(std::uint16_t right, std::uint16_t wrong, std::uint32_t totalRight) {
  return BodyWriter().U8(14).U16(right).U16(wrong).U32(totalRight).U32(0).Body();
}

Bytes QuizScoreBody(std::uint32_t right, std::uint32_t points) { return BodyWriter().U8(15).U32(right).U32(points).Body(); }

// The count sits in the last byte of each entry, behind three zero bytes; two prizes give 1 + 2 x
// 6 = 13 bytes.
Bytes QuizPrizesBody(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& prizes) {
  BodyWriter w;
  w.U8(16);
  for (const auto& [item, count] : prizes) w.U16(item).U16(0).U8(0).U8(count);
  return w.Body();
}

Bytes QuizSignUpBody(std::uint8_t result) { return BodyWriter().U8(17).U8(result).Body(); }
// Money adds four bytes even when it is 0, so this form is 6 bytes long and the one without money
// 2.
Bytes QuizSignUpBody(std::uint8_t result, std::uint32_t money) { return BodyWriter().U8(17).U8(result).U32(money).Body(); }
Bytes QuizArenaBody(std::uint8_t state) { return BodyWriter().U8(45).U8(state).Body(); }

// A record takes 9 bytes: match, the opener's four, three camps and the started flag.
Bytes FamousMatchListBody(const std::vector<FamousMatchRecord>& matches) {
  BodyWriter w;
  w.U8(31);
  for (const FamousMatchRecord& m : matches)
    w.U8(m.match).I32(m.opener).U8(m.camps[0]).U8(m.camps[1]).U8(m.camps[2]).U8(m.started);
  return w.Body();
}

// Match and countdown are written only for result 1, giving 5 bytes; any other result gives 2 and
// drops both arguments.
Bytes FamousOpenBody(std::uint8_t result, std::uint8_t match, std::uint16_t countdown) {
  BodyWriter w;
  w.U8(32).U8(result);
  if (result == 1) w.U8(match).U16(countdown);
  return w.Body();
}

// Members follow the 4-byte head at 5 bytes each, so an empty list still makes a complete window
// body.
Bytes FamousJoinWindowBody(std::uint8_t match, std::uint16_t countdown,
                           const std::vector<std::pair<std::uint32_t, std::uint8_t>>& members) {
  BodyWriter w;
  w.U8(33).U8(match).U16(countdown);
  for (const auto& [id, camp] : members) w.U32(id).U8(camp);
  return w.Body();
}

// As in FamousOpenBody, only result 1 carries the further fields: 7 bytes against 2.
Bytes FamousJoinResultBody(std::uint8_t result, std::uint32_t id, std::uint8_t camp) {
  BodyWriter w;
  w.U8(34).U8(result);
  if (result == 1) w.U32(id).U8(camp);
  return w.Body();
}

// The caller picks the sub-code, since several share this layout of a single id.
Bytes FamousIdBody(std::uint8_t subCode, std::uint32_t id) { return BodyWriter().U8(subCode).U32(id).Body(); }
Bytes FamousFieldBody(std::uint16_t field) { return BodyWriter().U8(36).U16(field).Body(); }

Bytes FamousKillsBody(const std::vector<std::pair<std::uint32_t, std::uint16_t>>& kills) {
  BodyWriter w;
  w.U8(38);
  for (const auto& [id, count] : kills) w.U32(id).U16(count);
  return w.Body();
}

Bytes FamousSpoilsBody(std::uint16_t money) { return BodyWriter().U8(39).U16(money).Body(); }

Bytes HolyBeastZonesBody(const std::vector<HolyBeastZone>& zones) {
  BodyWriter w;
  w.U8(51);
  for (const HolyBeastZone& z : zones) w.U8(z.zone).U8(z.kind).U8(z.level);
  return w.Body();
}

// Both amounts are signed, and the contribution must come before the total.
Bytes HolyBeastFeedBody(std::uint8_t subCode, std::int32_t contribution, std::int32_t total) {
  return BodyWriter().U8(subCode).I32(contribution).I32(total).Body();
}

}  // namespace xv::fixture
