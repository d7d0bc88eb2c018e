#include "fixture_writers/battle_records.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes BattleEntryBody(const BattleEntryFields& f) {
  BodyWriter w;
  w.U16(f.serial).I32(f.battleId).U8(f.option).U8(f.fieldA).U8(f.fieldB).U8(f.kind).U8(f.fieldC).U8(f.fieldD);
  w.I32(f.groundId).I32(f.fieldE).U16(f.objectIndex).U16(f.fieldF);
  return w.Body();
}

Bytes LimitEntry(const LimitRecordBytes& first, const LimitRecordBytes& second, std::size_t trailing) {
  Bytes entry;
  for (std::uint8_t b : first) entry += static_cast<char>(b);
  for (std::uint8_t b : second) entry += static_cast<char>(b);
  entry.append(trailing, '\x7F');
  return entry;
}

}  // namespace xv::fixture
