/*
 * Writes each body into a BodyWriter, so the order of the chained calls is the order of the
 * fields. Layouts with one sub-code write it as a literal; those shared by several take it from
 * the caller and do not check it. The record lists carry no count, so a body without records ends
 * after its fixed head, and a reader has to take records until the bytes run out.
 */
#include "fixture_writers/mentorship_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes TeachableArts(const std::vector<ArtLevel>& arts) {
  BodyWriter w;
  w.U8(12);
  for (const ArtLevel& a : arts) w.U16(a.art).U16(a.level);
  return w.Body();
}

Bytes MentorResult(std::uint8_t subCode, std::uint8_t result) { return BodyWriter().U8(subCode).U8(result).Body(); }

Bytes TeachingText(std::string_view gbk) { return BodyWriter().U8(15).Raw(gbk).Body(); }

Bytes MentorPlayer(std::uint8_t subCode, std::uint32_t id) { return BodyWriter().U8(subCode).U32(id).Body(); }

Bytes MentorNotice(std::uint8_t subCode) { return BodyWriter().U8(subCode).Body(); }

// Two limits give 1 + 2 + 2 * 5 = 13 bytes; the index travels with each value, so limits may be
// left out or come in any order.
Bytes LearningLimits(std::uint16_t art, const std::vector<std::pair<std::uint8_t, std::int32_t>>& limits) {
  BodyWriter w;
  w.U8(24).U16(art);
  for (const auto& [index, value] : limits) w.U8(index).I32(value);
  return w.Body();
}

Bytes MasterInfo(std::int32_t id, std::string_view gbk) { return BodyWriter().U8(25).I32(id).Raw(gbk).Body(); }

Bytes ApprenticeList(const std::vector<std::pair<std::int32_t, Bytes>>& apprentices) {
  BodyWriter w;
  w.U8(26);
  // The name is taken as bytes already encoded, and its length byte alone shows where the next id
  // starts.
  for (const auto& [id, name] : apprentices) w.I32(id).U8(static_cast<std::uint8_t>(name.size())).Raw(name);
  return w.Body();
}

Bytes SectArts(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& arts) {
  BodyWriter w;
  w.U8(27);
  for (const auto& [art, level] : arts) w.U16(art).U8(level);
  return w.Body();
}

Bytes SectFeatureBytes(const std::vector<std::uint8_t>& bytes) {
  BodyWriter w;
  w.U8(28);
  for (const std::uint8_t b : bytes) w.U8(b);
  return w.Body();
}

}  // namespace xv::fixture
