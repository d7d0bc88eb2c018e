#include "fixture_writers/horse_shark_bodies.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes SharkRecord(const SharkRecordFields& f) {
  BodyWriter w;
  w.FixedName(f.name, 16).U32(f.id);
  for (std::uint8_t a : f.attributes) w.U8(a);
  w.U8(f.satiety).U8(f.kind).U16(f.training).U8(f.points).U8(0).U8(0).U8(f.trainingsToday).U8(f.gamesToday);
  Bytes out = w.Body();
  out.resize(74, '\0');
  return out;
}

Bytes HorseRecords(const std::vector<HorseRecord17>& records) {
  BodyWriter w;
  for (const HorseRecord17& r : records) w.U32(r.id).U8(r.action).U8(r.kind).FixedName(r.appearance, 10);
  return w.Body();
}

Bytes HorseSharkBody(std::uint8_t subCode, std::string_view fields) { return BodyWriter().U8(subCode).Raw(fields).Body(); }

}  // namespace xv::fixture
