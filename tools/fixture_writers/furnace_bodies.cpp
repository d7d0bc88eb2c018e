/*
 * Composes the furnace message bodies field by field, each opened by its sub-code, and fills
 * recipe records whose product key is computed from kind and level.
 */
#include "fixture_writers/furnace_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::uint8_t kAlchemySkill = 34, kSynthesisTimer = 35, kSynthesisResult = 36;

}  // namespace

std::uint16_t FurnaceKey(int kind, int level) {
  // Each kind other than 1 takes the lower base. The level must stay within 1..6: level 7 of kind
  // 2 would give 61538, the key of kind 1's level 1.
  return static_cast<std::uint16_t>((kind == 1 ? 61537 : 61531) + level);
}

RecipeFields FurnaceRecipe(int kind, int level, std::vector<std::pair<std::uint16_t, std::int32_t>> ingredients) {
  RecipeFields recipe;
  recipe.product = FurnaceKey(kind, level);
  recipe.ingredients = std::move(ingredients);
  recipe.level = static_cast<std::uint8_t>(level);
  return recipe;
}

Bytes AlchemySkillBody(std::uint8_t kind, std::uint16_t level, std::uint32_t experience) {
  return BodyWriter().U8(kAlchemySkill).U8(kind).U16(level).U32(experience).Body();
}

Bytes SynthesisTimerBody() { return BodyWriter().U8(kSynthesisTimer).Body(); }

Bytes SynthesisResultBody(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t count) {
  return BodyWriter().U8(kSynthesisResult).U16(itemId).U16(value).U8(sub).U8(count).Body();
}

}  // namespace xv::fixture
