/*
 * Writes shop messages as runs of fixed-size entries without a count, and recipe files as 55-byte
 * records without a header. RepairRecipeFields only fills a RecipeFields; RecipeRecordBytes turns
 * it into bytes, alone or through RecipeFileBytes.
 */
#include "fixture_writers/shop_bodies.h"

#include <stdexcept>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes ShopStockBody(std::uint8_t status, const std::vector<ShopStockEntry>& entries) {
  BodyWriter w;
  w.U8(status);
  for (const ShopStockEntry& e : entries) w.U16(e.item).U16(e.value).U32(e.price);
  return w.Body();
}

Bytes ShopOfferBody(const std::vector<ShopOffer>& offers) {
  BodyWriter w;
  for (const ShopOffer& o : offers) w.U16(o.item).U16(o.value).U8(o.sub).U32(o.price);
  return w.Body();
}

// The sub-value of a result is ignored here, which is why these entries are one byte shorter than
// those of SellResultBody.
Bytes BuyResultBody(const std::vector<ShopResult>& results) {
  BodyWriter w;
  for (const ShopResult& r : results) w.U8(r.result).U16(r.item).U16(r.value).U32(r.money);
  return w.Body();
}

Bytes SellResultBody(const std::vector<ShopResult>& results) {
  BodyWriter w;
  for (const ShopResult& r : results) w.U8(r.result).U16(r.item).U16(r.value).U8(r.sub).U32(r.money);
  return w.Body();
}

// Too many ingredients or skills throw before anything is written, since a longer list would shift
// every later field.
Bytes RecipeRecordBytes(const RecipeFields& recipe) {
  if (recipe.ingredients.size() > 5 || recipe.skills.size() > 2) throw std::invalid_argument("recipe lists too long");
  BodyWriter w;
  w.U16(recipe.product);
  // Unused slots are written as zeros: five of 6 bytes after the product put the level at byte 32
  // in every record.
  for (std::size_t i = 0; i < 5; ++i) {
    const auto [item, amount] = i < recipe.ingredients.size() ? recipe.ingredients[i] : std::pair<std::uint16_t, std::int32_t>{};
    w.U16(item).U32(static_cast<std::uint32_t>(amount));
  }
  w.U8(recipe.level).U8(0);
  // The first skill falls at byte 34 and its level at 38; the second pair starts at 40 and the
  // group at 46.
  for (std::size_t i = 0; i < 2; ++i) {
    const auto [skill, level] = i < recipe.skills.size() ? recipe.skills[i] : std::pair<std::int32_t, std::uint16_t>{};
    w.U32(static_cast<std::uint32_t>(skill)).U16(level);
  }
  w.U32(static_cast<std::uint32_t>(recipe.group)).U16(recipe.rank).U8(recipe.noTalisman).U8(0).U8(0);
  return w.Body();
}

Bytes RecipeFileBytes(const std::vector<RecipeFields>& recipes) {
  Bytes out;
  for (const RecipeFields& r : recipes) out += RecipeRecordBytes(r);
  return out;
}

RecipeFields RepairRecipeFields(std::uint16_t product, std::uint8_t crystalGrade, std::int32_t series,
                                std::uint16_t skillLevel) {
  RecipeFields recipe;
  recipe.product = product;
  recipe.level = crystalGrade;
  recipe.skills = {{series, skillLevel}};
  return recipe;
}

}  // namespace xv::fixture
