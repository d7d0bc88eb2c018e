// Bodies of the mini-game message's campfire sub-codes (184/20..25), sub-code byte first.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct CampfireEntry {
  std::uint32_t id = 0;
  std::uint16_t x = 0, y = 0;
  std::uint8_t grill = 0;  // 0: nothing on the grill
  std::uint8_t size = 0;   // 0 big, 1 medium, 2 small, 255 unlit
};

// 184/20: 10-byte records.
Bytes CampfireListBody(const std::vector<CampfireEntry>& fires);
// 184/23: a fire's size changed.
Bytes CampfireSizeBody(std::uint32_t id, std::uint8_t size);
// 184/24: a grill item changed.
Bytes CampfireGrillBody(std::uint32_t id, std::uint8_t item);
// 184/25: a campfire gone.
Bytes CampfireRemovedBody(std::uint32_t id);

// The other placed objects and their windows, sub-code byte first.
struct CastleEntry {
  std::uint32_t builder = 0;
  std::uint16_t x = 0, y = 0;
  std::uint8_t variant = 1;  // 1..3
  std::uint8_t completion = 0;
};
// 184/90: the castles of the map, 10-byte records; 184/91 a completion; 184/95 a castle done.
Bytes CastleListBody(const std::vector<CastleEntry>& castles);
Bytes CastleCompletionBody(std::uint32_t builder, std::uint8_t completion);
Bytes CastleDoneBody(std::uint32_t builder, std::uint32_t total);
// 184/162: the map's wish tree (id, x, y, picture); 184/163: a wish.
Bytes WishTreeBody(std::uint16_t mapId, std::uint16_t x, std::uint16_t y, std::uint16_t picture);
Bytes WishBody(std::uint32_t wisher, const Bytes& text);
// 184/26..28: the barbecue's grill list, a food put on, a food taken off.
Bytes GrillFoodsBody(const std::vector<std::uint16_t>& foods);
Bytes GrillFoodAddedBody(std::uint16_t food);
Bytes GrillFoodRemovedBody(std::uint16_t food);

struct WorkAreaEntry {
  std::uint16_t resource = 0;  // the resource item, which gives the area's kind
  std::uint32_t owner = 0;
  std::uint16_t id = 0;
  std::uint16_t x = 0, y = 0;
  std::uint8_t action = 1;  // 1 added, 2 taken back
};
// 189/2: 13-byte work-area records; 189/4: the sixteen advanced skills (grade, kind, level,
// experience); 189/6: a work result.
Bytes WorkAreasBody(const std::vector<WorkAreaEntry>& areas);
struct AdvancedSkillEntry {
  std::uint8_t grade = 0, kind = 0;
  std::uint16_t level = 0;
  std::int32_t experience = 0;
};
Bytes AdvancedSkillsBody(const std::vector<AdvancedSkillEntry>& skills);
Bytes WorkResultBody(std::uint16_t item, std::uint8_t count, std::uint8_t grade, std::uint8_t kind, std::uint8_t level,
                     std::int32_t experience);

}  // namespace xv::fixture
