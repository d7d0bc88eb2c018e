/*
 * Serialises map characters into the full man record, the short one and the player record. Both
 * man records open with position and direction and end with the same tail from WriteTail; the full
 * one puts names and group fields in between. Man names sit in fixed rooms, while player names
 * vary in length.
 */
#include "fixture_writers/character_records.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::size_t kNameRoom = 16;
constexpr std::size_t kLabelRoom = 10;

// Everything from the looks on: the same in both records.
void WriteTail(BodyWriter& w, const ManFields& m) {
  for (const std::int16_t look : m.looks) w.I16(look);
  // The offset lets negative morality travel in an unsigned word: -500 is sent as 1500. Values
  // below -2000 would wrap.
  w.U16(static_cast<std::uint16_t>(m.morality + 2000))
      .U8(m.pk)
      .U8(m.statusKind)
      .U8(m.markFlags)
      .U8(m.lookVariant)
      .U8(m.rankTitle)
      .U16(m.follower1)
      .U8(m.effectCode)
      .U16(m.follower2)
      .FixedName(m.follower2Label, kLabelRoom)
      .U16(m.petKind)
      .FixedName(m.petName, kLabelRoom)
      .U8(m.speedLevel);
}

}  // namespace

// Each FixedName takes its room plus one byte, so the two names fill 34 of the 90 bytes.
Bytes ManRecordFull(const ManFields& m) {
  BodyWriter w;
  w.U16(m.x).U16(m.y).U8(m.direction).FixedName(m.name, kNameRoom).FixedName(m.nickname, kNameRoom);
  w.I16(m.faction).U16(m.org).U16(m.party).U8(m.appearance).U8(m.profession);
  WriteTail(w, m);
  return w.Body();
}

Bytes ManRecordShort(const ManFields& m) {
  BodyWriter w;
  w.U16(m.x).U16(m.y).U8(m.direction);
  WriteTail(w, m);
  return w.Body();
}

Bytes PlayerRecord(const PlayerFields& p) {
  BodyWriter w;
  // One byte holds the length, so a name must stay within 255 bytes.
  w.U8(static_cast<std::uint8_t>(p.name.size())).Raw(p.name);
  w.U8(static_cast<std::uint8_t>(p.nickname.size())).Raw(p.nickname);
  w.U8(p.appearance).U8(p.profession).U16(p.faction).U16(p.org).U16(p.party);
  return w.Body();
}

}  // namespace xv::fixture
