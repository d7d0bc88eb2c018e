// The alchemy furnace's fixtures: the recipe records of its product keys and the bodies of 189's
// furnace sub-codes (34 the alchemy skill, 35 a step's timer, 36 a step's result).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "fixture_writers/shop_bodies.h"

namespace xv::fixture {

// The product key of a level 1..6: tools (kind 1) 61538..61543, pills (kind 2) 61532..61537.
std::uint16_t FurnaceKey(int kind, int level);
// A recipe record of that product with up to five (item, count per batch) ingredients.
RecipeFields FurnaceRecipe(int kind, int level, std::vector<std::pair<std::uint16_t, std::int32_t>> ingredients);
// 189/34: the sub-code, kind u8, level u16, experience u32.
Bytes AlchemySkillBody(std::uint8_t kind, std::uint16_t level, std::uint32_t experience);
// 189/35: the sub-code alone.
Bytes SynthesisTimerBody();
// 189/36: the sub-code, item id u16, value u16, sub-value u8, count u8 (id 0: a failure).
Bytes SynthesisResultBody(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t count);

}  // namespace xv::fixture
