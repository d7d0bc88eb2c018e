/*
 * Builds message bodies for fires, castles, wish trees, grill foods and work skills as flat byte
 * strings, using a fresh BodyWriter per call. A fixed sub-code byte goes first, then the fields in
 * wire order; the message code (184 or 189) is not part of the result. The functions share no
 * state. Lists carry no count, so the number of records follows from the body's length, and an
 * empty list gives the sub-code byte alone.
 */
#include "fixture_writers/campfire_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes CampfireListBody(const std::vector<CampfireEntry>& fires) {
  BodyWriter w;
  w.U8(20);
  // Field order and widths are the format: 4 + 2 + 2 + 1 + 1 = 10 bytes a fire, so three fires
  // give a 31-byte body.
  for (const CampfireEntry& f : fires) w.U32(f.id).U16(f.x).U16(f.y).U8(f.grill).U8(f.size);
  return w.Body();
}

Bytes CampfireSizeBody(std::uint32_t id, std::uint8_t size) { return BodyWriter().U8(23).U32(id).U8(size).Body(); }

Bytes CampfireGrillBody(std::uint32_t id, std::uint8_t item) { return BodyWriter().U8(24).U32(id).U8(item).Body(); }

Bytes CampfireRemovedBody(std::uint32_t id) { return BodyWriter().U8(25).U32(id).Body(); }

Bytes CastleListBody(const std::vector<CastleEntry>& castles) {
  BodyWriter w;
  w.U8(90);
  for (const CastleEntry& c : castles) w.U32(c.builder).U16(c.x).U16(c.y).U8(c.variant).U8(c.completion);
  return w.Body();
}

Bytes CastleCompletionBody(std::uint32_t builder, std::uint8_t completion) {
  return BodyWriter().U8(91).U32(builder).U8(completion).Body();
}

Bytes CastleDoneBody(std::uint32_t builder, std::uint32_t total) { return BodyWriter().U8(95).U32(builder).U32(total).Body(); }

Bytes WishTreeBody(std::uint16_t mapId, std::uint16_t x, std::uint16_t y, std::uint16_t picture) {
  return BodyWriter().U8(162).U16(mapId).U16(x).U16(y).U16(picture).Body();
}

// The text goes in as it is, with no length byte, and runs to the end of the body.
Bytes WishBody(std::uint32_t wisher, const Bytes& text) { return BodyWriter().U8(163).U32(wisher).Raw(text).Body(); }

Bytes GrillFoodsBody(const std::vector<std::uint16_t>& foods) {
  BodyWriter w;
  w.U8(26);
  for (const std::uint16_t f : foods) w.U16(f);
  return w.Body();
}

Bytes GrillFoodAddedBody(std::uint16_t food) { return BodyWriter().U8(27).U16(food).Body(); }

Bytes GrillFoodRemovedBody(std::uint16_t food) { return BodyWriter().U8(28).U16(food).Body(); }

Bytes WorkAreasBody(const std::vector<WorkAreaEntry>& areas) {
  BodyWriter w;
  w.U8(2);
  // 2 + 4 + 2 + 2 + 2 + 1 = 13 bytes per area.
  for (const WorkAreaEntry& a : areas) w.U16(a.resource).U32(a.owner).U16(a.id).U16(a.x).U16(a.y).U8(a.action);
  return w.Body();
}

Bytes AdvancedSkillsBody(const std::vector<AdvancedSkillEntry>& skills) {
  BodyWriter w;
  w.U8(4);
  // Eight bytes a skill. The number of skills is not checked here, so the caller passes all
  // sixteen for a full 129-byte body.
  for (const AdvancedSkillEntry& s : skills) w.U8(s.grade).U8(s.kind).U16(s.level).U32(static_cast<std::uint32_t>(s.experience));
  return w.Body();
}

Bytes WorkResultBody(std::uint16_t item, std::uint8_t count, std::uint8_t grade, std::uint8_t kind, std::uint8_t level,
                     std::int32_t experience) {
  // Level takes one byte here but two in the skill list.
  return BodyWriter().U8(6).U16(item).U8(count).U8(grade).U8(kind).U8(level).U32(static_cast<std::uint32_t>(experience)).Body();
}

}  // namespace xv::fixture
