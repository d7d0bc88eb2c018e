/*
 * Writes the children's records and route files field by field, with zeros where the layout has a
 * place but the input structs have no field. Names go through CountedName, which keeps them at 17
 * bytes so that later offsets do not move. Route files start with a 16-bit count and reuse one
 * layout per line or block.
 */
#include "fixture_writers/child_records.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// A length byte and 16 bytes.
BodyWriter& CountedName(BodyWriter& w, const Bytes& name) {
  // The limit is in bytes, not characters: a 20-byte name is cut to 16 and its length byte says
  // 16, while a 5-byte name gets 11 zeros after it.
  const std::size_t n = std::min<std::size_t>(name.size(), 16);
  Bytes room = name.substr(0, n);
  room.resize(16, '\0');
  return w.U8(static_cast<std::uint8_t>(n)).Raw(room);
}

}  // namespace

Bytes ChildRecord(const ChildFields& c) {
  BodyWriter w;
  w.I32(c.id).U8(c.figure).U8(c.face);
  for (const std::uint16_t look : c.looks) w.U16(look);
  CountedName(w, c.name);
  w.U8(c.activity).U16(c.seed).U8(c.plot).U16(c.x).U16(c.y).U16(c.npcId);
  return w.Body();
}

Bytes KidListRecord(const KidFields& k) {
  BodyWriter w;
  w.I32(k.id).U8(k.figure).U8(k.face);
  for (const std::uint16_t look : k.looks) w.U16(look);
  CountedName(w, k.name);
  w.U8(k.state).U16(k.where).U8(k.secondsWalked).U16(k.walkerFigure);
  return w.Body();
}

Bytes ChildProfile(const ChildProfileFields& p) {
  BodyWriter w;
  // The zeros hold places open and must keep their widths: they put the child id at offset 11 and
  // the guardian id at 23.
  w.U16(0).U8(0).U32(0).U32(0).I32(p.childId).U32(0).U32(0).U32(p.guardianId).U8(0).U8(p.figure).U8(p.face).U8(0);
  w.Raw(Bytes(7, '\0')).U16(p.x).U16(p.y).U16(p.mapId);
  CountedName(w, p.name);
  CountedName(w, p.father);
  CountedName(w, p.mother);
  w.U32(0);
  for (const ChildBagEntry& e : p.equipment) w.U16(e.id).U16(e.value).U8(e.byte);
  // The bag has 308 slots of 5 bytes whatever its size: missing slots are written as zeros and
  // entries past 308 are left out. This keeps the fields after it at fixed offsets and the profile
  // at 1777 bytes.
  for (std::size_t k = 0; k < 308; ++k) {
    const ChildBagEntry e = k < p.bag.size() ? p.bag[k] : ChildBagEntry{};
    w.U16(e.id).U16(e.value).U8(e.byte);
  }
  w.Raw(Bytes(24, '\0')).Raw(Bytes(20, '\0')).Raw(Bytes(20, '\0'));
  w.U8(p.keepResources).U8(p.pickUpAll).U32(p.minQi).I32(p.minInnerForce).Raw(Bytes(19, '\0'));
  return w.Body();
}

Bytes RouteLine(const RouteLineFields& line) {
  BodyWriter w;
  w.U8(line.number).U16(line.town).U16(line.endMap);
  // Twenty points of 4 bytes, unused ones included, so a line is 1 + 2 + 2 + 80 + 1 = 86 bytes.
  for (const auto& p : line.points) w.U16(p[0]).U16(p[1]);
  w.U8(line.last);
  return w.Body();
}

Bytes RouteLineFile(const std::vector<RouteLineFields>& lines) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(lines.size()));
  for (const RouteLineFields& line : lines) w.Raw(RouteLine(line));
  return w.Body();
}

Bytes CityWalkFile(const std::vector<std::vector<CityPointFields>>& blocks) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(blocks.size()));
  for (const auto& block : blocks)
    for (std::size_t k = 0; k < 100; ++k) {
      const CityPointFields e = k < block.size() ? block[k] : CityPointFields{};
      w.I32(e.mapId).U16(e.x).U16(e.y);
    }
  return w.Body();
}

}  // namespace xv::fixture
