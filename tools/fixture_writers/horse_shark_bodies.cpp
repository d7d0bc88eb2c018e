/*
 * Serialises horse, shark, arena and race data into packed records by appending fields in wire
 * order. The match record is the shared piece: the list repeats it after a count, and the room
 * block puts it before its seats. Except for the generic row writer at the end, the functions
 * return their fields without the sub-code, which that writer can put in front.
 */
#include "fixture_writers/horse_shark_bodies.h"

#include <algorithm>
#include <cstring>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes SharkRecord(const SharkRecordFields& f) {
  BodyWriter w;
  w.FixedName(f.name, 16).U32(f.id);
  for (std::uint8_t a : f.attributes) w.U8(a);
  w.U8(f.satiety).U8(f.kind).U16(f.training).U8(f.points).U8(0).U8(0).U8(f.trainingsToday).U8(f.gamesToday);
  Bytes out = w.Body();
  // The fields written so far take 34 bytes; the zero fill brings the record to its fixed 74.
  out.resize(74, '\0');
  return out;
}

Bytes HorseRecords(const std::vector<HorseRecord17>& records) {
  BodyWriter w;
  for (const HorseRecord17& r : records) w.U32(r.id).U8(r.action).U8(r.kind).FixedName(r.appearance, 10);
  return w.Body();
}

namespace {
// Copies the bit pattern instead of converting the value, so a speed of 1.5 keeps its fraction
// when written as a 64-bit integer.
std::uint64_t DoubleBits(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}
}  // namespace

Bytes SharkMatch(const SharkMatchFields& f) {
  return BodyWriter().U16(f.room).U8(f.status).U32(f.host).U8(f.players).U8(f.limit).U8(f.currency).U32(f.stake).Body();
}

Bytes SharkMatchList(const std::vector<SharkMatchFields>& matches) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(matches.size()));
  for (const SharkMatchFields& m : matches) w.Raw(SharkMatch(m));
  return w.Body();
}

Bytes SharkRoomBlock(const SharkMatchFields& match, const std::vector<SharkSeatFields>& seats) {
  BodyWriter w;
  w.Raw(SharkMatch(match));
  // The loop runs over five seats, not over the input: missing seats get default fields with id 0
  // and further ones are dropped. The size is therefore always 14 + 5 * 26 = 144 bytes.
  for (std::size_t i = 0; i < 5; ++i) {
    const SharkSeatFields s = i < seats.size() ? seats[i] : SharkSeatFields{};
    w.U32(s.id).FixedName(s.sharkName, 16).U16(s.wins).U16(s.losses).U8(s.ready);
  }
  return w.Body();
}

Bytes RaceStart(const std::uint8_t (&terrains)[3], const std::vector<RaceStartFields>& racers) {
  BodyWriter w;
  for (const std::uint8_t t : terrains) w.U8(t);
  // No racer count is written; the blocks simply follow the three terrain bytes, 14 bytes each.
  for (const RaceStartFields& r : racers) w.U8(r.lane).U32(r.id).U8(r.colour).U64(DoubleBits(r.speed));
  return w.Body();
}

Bytes RacePositions(const std::vector<RacePositionFields>& racers) {
  BodyWriter w;
  for (const RacePositionFields& r : racers) w.U32(r.id).U64(DoubleBits(r.speed)).U8(r.section).U16(r.distance);
  return w.Body();
}

Bytes RaceResult(const std::vector<RaceResultFields>& racers) {
  BodyWriter w;
  for (const RaceResultFields& r : racers) w.U32(r.id).U16(r.wins).U16(r.losses);
  return w.Body();
}

Bytes HorseSharkBody(std::uint8_t subCode, std::string_view fields) { return BodyWriter().U8(subCode).Raw(fields).Body(); }

}  // namespace xv::fixture
