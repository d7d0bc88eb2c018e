// The children's records as the server and the data files carry them: the 39-byte child record
// of message 191/82, the kid list record of 191/101, the 1777-byte own child profile of 191/68,
// and the two route files "dat\ChildLine.dat" (86-byte route lines) and "dat\CityChild.dat"
// (blocks of 100 town-walk entries). Names are GBK.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ChildFields {
  std::int32_t id = 0;
  std::uint8_t figure = 1;
  std::uint8_t face = 0;
  std::array<std::uint16_t, 3> looks{};
  Bytes name;
  std::uint8_t activity = 0;
  std::uint16_t seed = 0;
  std::uint8_t plot = 0;
  std::uint16_t x = 0, y = 0;
  std::uint16_t npcId = 0;
};
Bytes ChildRecord(const ChildFields& c);

// The 35-byte kid list record of 191/101: the looks of a child and where its errand has taken it.
struct KidFields {
  std::int32_t id = 0;
  std::uint8_t figure = 1;
  std::uint8_t face = 0;
  std::array<std::uint16_t, 3> looks{};
  Bytes name;
  std::uint8_t state = 0;
  std::uint16_t where = 0;
  std::uint8_t secondsWalked = 0;
  std::uint16_t walkerFigure = 0;
};
Bytes KidListRecord(const KidFields& k);

struct ChildBagEntry {
  std::uint16_t id = 0, value = 0;
  std::uint8_t byte = 0;
};
struct ChildProfileFields {
  std::int32_t childId = 0;
  std::uint32_t guardianId = 0;
  std::uint8_t figure = 1, face = 0;
  std::uint16_t x = 0, y = 0, mapId = 0;
  Bytes name, father, mother;
  // Slots 1..9 as indexes 0..8.
  std::array<ChildBagEntry, 9> equipment{};
  std::vector<ChildBagEntry> bag;  // at most 308
  std::uint8_t keepResources = 0, pickUpAll = 0;
  std::uint32_t minQi = 0;
  std::int32_t minInnerForce = 0;
};
Bytes ChildProfile(const ChildProfileFields& p);

struct RouteLineFields {
  std::uint8_t number = 0;
  std::uint16_t town = 0;
  std::uint16_t endMap = 0;
  std::array<std::array<std::uint16_t, 2>, 20> points{};
  std::uint8_t last = 0;
};
// The count, then the lines.
Bytes RouteLineFile(const std::vector<RouteLineFields>& lines);
Bytes RouteLine(const RouteLineFields& line);
struct CityPointFields {
  std::int32_t mapId = 0;
  std::uint16_t x = 0, y = 0;
};
// The block count, then each block's entries padded to 100 with empty ones.
Bytes CityWalkFile(const std::vector<std::vector<CityPointFields>>& blocks);

}  // namespace xv::fixture
