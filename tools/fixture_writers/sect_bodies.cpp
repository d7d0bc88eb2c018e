/*
 * Builds the sect messages from fixed-width fields, so that a reader can find each value by its
 * offset. Texts are converted to GBK and pass through ShortField, which sets their width; numbers
 * go through BodyWriter or, in a zeroed record, through PutWord. The status body is stacked from
 * smaller writers: the record, the seat names, then the same personnel list that is also sent
 * alone.
 */
#include "fixture_writers/sect_bodies.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::size_t kNoteCount = 15, kNoteBytes = 117;
constexpr std::size_t kRuleLines = 15, kRuleLineBytes = 101, kNameField = 17, kTitleField = 9, kRecordBytes = 104;

// The first byte holds the length and the rest stays zero. Text is cut by bytes, not characters: a
// 17-byte field keeps 16 bytes, or eight double-byte characters.
Bytes ShortField(std::string_view gbk, std::size_t size) {
  Bytes field(size, '\0');
  const std::size_t n = std::min(gbk.size(), size - 1);
  field[0] = static_cast<char>(n);
  field.replace(1, n, gbk.substr(0, n));
  return field;
}

void PutWord(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}

}  // namespace

// All 15 lines are written even when fewer are given, because the punishments must start at byte
// 1515 (15 * 101); five rows of 11 bytes then end the block at 1570.
Bytes SectRulesBlock(const SectRules& rules) {
  Bytes block;
  for (std::size_t n = 0; n < kRuleLines; ++n)
    block += ShortField(n < rules.lines.size() ? Gbk(rules.lines[n]) : Bytes(), kRuleLineBytes);
  for (const SectPunishmentLine& p : rules.punishments)
    block += BodyWriter().U8(p.ticked).I32(p.from).I32(p.to).U8(p.kind).U8(p.minutes).Body();
  return block;
}

SectRules SampleSectRules() {
  SectRules rules;
  rules.lines = {"同门弟子，不得相残。", "每日上线，勤练武功。", "门派金钱，不得私用。", "尊师重道，敬爱同门。", "行走江湖，以侠义为先。"};
  rules.punishments[0] = {1, 10, 200, 2, 30};
  rules.punishments[1] = {1, 0, 0, 3, 60};
  return rules;
}

Bytes SectStorageList(const std::vector<SectStoredItem>& items) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(items.size()));
  for (const SectStoredItem& i : items) w.U16(i.id).U16(i.value).U8(i.sub).U16(i.count);
  return w.Body();
}

Bytes SectNameField(std::string_view utf8) { return ShortField(Gbk(utf8), kNameField); }

Bytes SectPersonnelList(const std::vector<SectPersonnel>& members) {
  Bytes out = BodyWriter().U16(static_cast<std::uint16_t>(members.size())).Body();
  for (const SectPersonnel& m : members)
    out += SectNameField(m.name) + ShortField(Gbk(m.title), kTitleField) + Bytes(1, m.fullMember ? '\x01' : '\0');
  return out;
}

// Only the elders' number is a count here; the second word is zero and the rows, 25 bytes each,
// run to the end of the body.
Bytes SectBlacklist(std::uint16_t elders, const std::vector<SectBlacklisted>& rows) {
  Bytes out = BodyWriter().U16(elders).U16(0).Body();
  for (const SectBlacklisted& r : rows)
    out += BodyWriter().I32(r.id).Body() + SectNameField(r.name) + BodyWriter().U8(r.letters).U16(r.votes).U8(r.mayVote ? 1 : 0).Body();
  return out;
}

// These offsets must agree with SectStatusRecord, where the fields before the member count also
// add up to 65 and those before the merge value to 96.
Bytes SectRecord(std::uint16_t members, std::uint16_t votes, std::uint16_t state) {
  Bytes record(kRecordBytes, '\0');
  PutWord(record, 65, members);
  PutWord(record, 96, votes);
  PutWord(record, 100, state);
  return record;
}

// The order of the writes is the layout. They add up to 98 bytes, and the resize supplies the last
// six as zeros.
Bytes SectStatusRecord(const SectStatus& status) {
  BodyWriter w;
  w.U32(0).Raw(SectNameField(status.head)).Raw(SectNameField(status.founder)).U16(0).Raw(ShortField(Gbk(status.name), kTitleField));
  w.U32(status.money).U32(status.expenses).U32(status.paymentDay).U32(status.founded).U16(status.members);
  w.U8(status.points).U8(status.skillTotal).U32(status.skillCount);
  for (const std::int16_t v : status.arts) w.I16(v);
  w.U8(0).U16(status.dismissal).U16(status.merge);
  Bytes record = w.Body();
  record.resize(kRecordBytes, '\0');
  return record;
}

Bytes SectStatusBody(const SectStatus& status) {
  Bytes body = SectStatusRecord(status);
  for (const std::string& seat : status.seats) body += SectNameField(seat);
  return body + SectPersonnelList(status.people);
}

SectStatus SampleSectStatus() {
  SectStatus s;
  s.head = "掌门人";
  s.founder = "掌门人";
  s.name = "青云";
  s.money = 1'250'000;
  s.expenses = 30'000;
  s.paymentDay = 2'000'000;
  s.founded = 1'500'000;
  // Written as given, not computed from the people, of whom three are listed here.
  s.members = 4;
  s.points = 3;
  s.skillTotal = 12;
  s.skillCount = 7;
  s.arts = {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30};
  s.dismissal = 1;
  s.seats = {"大师兄", "", "", "", "", "", "", ""};
  s.people = {{"大师兄", "护法", true}, {"二师姐", "", true}, {"小师弟", "", false}};
  return s;
}

Bytes SectFeatures(std::uint8_t points, const std::array<std::int16_t, 10>& arts) {
  BodyWriter w;
  w.U8(points);
  for (const std::int16_t v : arts) w.I16(v);
  return w.Body();
}

Bytes SectNotesBody(const std::vector<SectNote>& notes) {
  Bytes body;
  for (std::size_t k = 0; k < kNoteCount; ++k) {
    Bytes text;
    // A note without a title becomes an empty record, even if it has content, and keeps its place
    // so that later notes do not move up.
    if (k < notes.size() && !notes[k].title.empty()) {
      text = Gbk(notes[k].title);
      // Padding puts the content at byte 16 of the text, which leaves it 100 of the 116 bytes. A
      // longer title is not cut and pushes the content back.
      text.resize(std::max<std::size_t>(text.size(), 16), ' ');
      text += Gbk(notes[k].content);
    }
    body += ShortField(text, kNoteBytes);
  }
  return body;
}

}  // namespace xv::fixture
