#include "fixture_writers/campfire_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes CampfireListBody(const std::vector<CampfireEntry>& fires) {
  BodyWriter w;
  w.U8(20);
  for (const CampfireEntry& f : fires) w.U32(f.id).U16(f.x).U16(f.y).U8(f.grill).U8(f.size);
  return w.Body();
}

Bytes CampfireSizeBody(std::uint32_t id, std::uint8_t size) { return BodyWriter().U8(23).U32(id).U8(size).Body(); }

Bytes CampfireGrillBody(std::uint32_t id, std::uint8_t item) { return BodyWriter().U8(24).U32(id).U8(item).Body(); }

Bytes CampfireRemovedBody(std::uint32_t id) { return BodyWriter().U8(25).U32(id).Body(); }

}  // namespace xv::fixture
