/*
 * Writes three small bodies whose last part, be it records, text or cells, has no count or length
 * and so runs to the end of the body.
 */
#include "fixture_writers/periphery_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes MapMarksBody(const std::vector<ReportedMark>& marks) {
  BodyWriter w;
  for (const ReportedMark& m : marks) w.U16(m.map).U16(m.x).U16(m.y);
  return w.Body();
}

Bytes ImportantMessageBody(std::string_view utf8) { return BodyWriter().U8(66).Raw(Gbk(utf8)).Body(); }

Bytes MazeCellsBody(const std::vector<std::uint8_t>& cells) {
  BodyWriter w;
  w.U8(98);
  for (const std::uint8_t cell : cells) w.U8(cell);
  return w.Body();
}

}  // namespace xv::fixture
