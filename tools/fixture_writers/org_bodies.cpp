/*
 * Builds the bodies of organisation messages from plain values and UTF-8 texts. Two shapes of text
 * occur: the member lists and rules use strings that take only the room they need, while the
 * invitation and the war news use fixed-width slots. MemberEntries and RecordString hold these
 * shared layouts and append to the caller's writer, so the caller decides what stands before and
 * after them.
 */
#include "fixture_writers/org_bodies.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Appends without a count and hands the same writer back, so that the callers can finish with
// Body() in one expression.
BodyWriter& MemberEntries(BodyWriter& w, const std::vector<OrgMemberSpec>& entries) {
  for (const OrgMemberSpec& e : entries) w.Text8(e.name).U8(e.grade).Text8(e.title);
  return w;
}

}  // namespace

Bytes OrgFoundedBody(std::uint32_t founder, std::uint16_t orgId, std::string_view name) {
  return BodyWriter().U32(founder).U16(orgId).Raw(Gbk(name)).Body();
}

Bytes GradeChangeBody(std::uint32_t member, std::uint8_t grade, std::uint16_t orgId) {
  return BodyWriter().U32(member).U8(grade).U16(orgId).Body();
}

Bytes MoneyLeftBody(std::uint32_t ownMoney, std::uint64_t orgMoney) {
  return BodyWriter().U32(ownMoney).U64(orgMoney).Body();
}

Bytes GradeWindowBody(std::uint16_t a, std::uint64_t b, std::uint16_t c, const std::vector<OrgMemberSpec>& seats) {
  BodyWriter w;
  w.U16(a).U64(b).U16(c);
  return MemberEntries(w, seats).Body();
}

Bytes RuleWindowBody(const std::vector<std::pair<std::uint8_t, std::string_view>>& rules) {
  BodyWriter w;
  for (const auto& [number, text] : rules) w.U8(number).Text8(text);
  return w.Body();
}

Bytes OnlineMembersBody(const std::vector<OrgMemberSpec>& members) {
  BodyWriter w;
  return MemberEntries(w, members).Body();
}

namespace {
// A short string of `room` bytes: the length byte, the text, zero bytes to the room.
void RecordString(BodyWriter& w, std::string_view utf8, std::size_t room) {
  Bytes text = Gbk(utf8);
  // The cut counts bytes after the conversion to GBK, not characters: eleven two-byte characters
  // make 22 bytes, and a room of 20 keeps the first ten. It also keeps the padding length below
  // from going under zero.
  text.resize(std::min(text.size(), room));
  w.U8(static_cast<std::uint8_t>(text.size())).Raw(text).Raw(Bytes(room - text.size(), '\0'));
}
}  // namespace

// After the inviter's 4 bytes the record is 21 for the name, 15 * 17 for the seats, 16 for the
// figures and 15 * 101 for the rules, 1807 in all. A change to any room or loop bound shifts every
// later field.
Bytes InvitationBody(std::uint32_t inviter, const InvitationSpec& spec) {
  BodyWriter w;
  w.U32(inviter);
  RecordString(w, spec.orgName, 20);
  // All 15 slots are written even when fewer seats are given, because the figures behind them have
  // a fixed place; seats past the fifteenth are ignored.
  for (std::size_t seat = 0; seat < 15; ++seat) RecordString(w, seat < spec.seats.size() ? spec.seats[seat] : "", 16);
  w.U32(static_cast<std::uint32_t>(spec.x)).U32(static_cast<std::uint32_t>(spec.y)).U64(static_cast<std::uint64_t>(spec.z));
  for (std::size_t rule = 0; rule < 15; ++rule) RecordString(w, rule < spec.rules.size() ? spec.rules[rule] : "", 100);
  return w.Body();
}

// The length is the same for any input: 1 + 30 * 21 + 3 * 23 + 4 = 704 bytes. The ally slots have
// 20 bytes of text, the three single names 22.
Bytes OrgWarNewsBody(const std::vector<std::string_view>& allies, std::string_view a, std::string_view b,
                     std::string_view c, std::int32_t end) {
  BodyWriter w;
  w.U8(10);
  for (std::size_t k = 0; k < 30; ++k) RecordString(w, k < allies.size() ? allies[k] : "", 20);
  for (std::string_view name : {a, b, c}) RecordString(w, name, 22);
  w.U32(static_cast<std::uint32_t>(end));
  return w.Body();
}

Bytes HeadquartersOwnersBody(const std::vector<std::uint16_t>& owners) {
  BodyWriter w;
  w.U8(6).U8(static_cast<std::uint8_t>(owners.size()));
  for (const std::uint16_t owner : owners) w.U16(owner);
  return w.Body();
}

}  // namespace xv::fixture
