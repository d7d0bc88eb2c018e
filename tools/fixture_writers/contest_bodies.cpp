/*
 * Composes event-message bodies for tournaments and duels from small pieces. The field helpers
 * return bytes without a sub-code, so callers can join them and pass the result to EventBody,
 * which puts the sub-code in front. Duel, role and prize bodies write their own sub-code.
 */
#include "fixture_writers/contest_bodies.h"

#include <cstring>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes DateTimeField(double days) {
  Bytes out(sizeof days, '\0');
  // Copies the double as the host stores it, so the low byte comes first only on a little-endian
  // host.
  std::memcpy(out.data(), &days, sizeof days);
  return out;
}

Bytes NameField(std::string_view utf8) { return BodyWriter().Text8(utf8).Body(); }

Bytes NameFields(std::initializer_list<std::string_view> utf8Names) {
  Bytes out;
  for (std::string_view name : utf8Names) out += NameField(name);
  return out;
}

Bytes EventBody(std::uint8_t subCode, std::string_view body) { return BodyWriter().U8(subCode).Raw(body).Body(); }

Bytes DuelInvitation(bool team, std::uint32_t inviter) {
  return BodyWriter().U8(team ? 35 : 33).U32(inviter).Body();
}

Bytes DuelOutcome(bool team, std::uint32_t player, std::uint8_t outcome) {
  return BodyWriter().U8(team ? 36 : 34).U32(player).U8(outcome).Body();
}

Bytes RoleRecords(std::uint8_t subCode, std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> records) {
  BodyWriter out;
  out.U8(subCode);
  // Sub-code 24 has one extra byte before its records, so a single record makes 7 bytes there and
  // 6 elsewhere.
  if (subCode == 24) out.U8(0);
  for (const auto& [id, role] : records) out.U32(id).U8(role);
  return out.Body();
}

Bytes PrizeAnswer(std::uint8_t group, std::uint8_t status, std::initializer_list<std::uint16_t> items) {
  BodyWriter out;
  out.U8(7).U8(group).U8(status);
  for (std::uint16_t id : items) out.U16(id);
  return out.Body();
}

}  // namespace xv::fixture
