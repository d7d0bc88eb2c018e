/*
 * Draws the shop and recipe windows' pictures in code, and supplies the crafting items and the
 * recipe file. Each picture is a gradient with a bevel, paired with its name at the end. Items and
 * recipes share the header's id constants, so the first recipe's product is an item that
 * AddSampleShopItems appends.
 */
#include "make_sample_data/sample_shop.h"

#include "core/gbk_text.h"
#include "fixture_writers/shop_bodies.h"
#include "make_sample_data/sample_furnace.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {
namespace {

constexpr Rgb kShopTop{210, 196, 160}, kShopBottom{160, 140, 104}, kShopInk{48, 36, 24};

Picture ShopPanel(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kShopTop, kShopBottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Released and pressed side by side.
Picture ShopButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{206, 168, 100} : Rgb{150, 112, 60}, f == 0 ? Rgb{156, 116, 62} : Rgb{186, 146, 84});
    p.Bevel(f * w, 0, w, h, f == 0);
    // The pressed frame (f = 1) shifts its caption one pixel right and down, which together with
    // the sunken bevel reads as a push.
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565(kShopInk));
  }
  return p;
}

// The shop's four grids as sunken cell fields, so a player sees where items go.
Picture ShopBackground() {
  Picture p = ShopPanel(737, 408);
  const auto cells = [&p](int left, int top, int columns, int rows) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) p.Bevel(left + 40 * c, top + 40 * r, 36, 36, false);
  };
  // Cells are 36 pixels at a step of 40, so five columns from x 72 end at 268, clear of the next
  // field at 320.
  cells(72, 128, 5, 4);
  cells(320, 128, 5, 4);
  cells(572, 71, 2, 6);
  return p;
}

}  // namespace

void AddSampleShopItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 1, kUsable = 20;
  ItemData tool = test::PlainItem(kSampleCraftTool, "示例刻刀"_gbk);
  tool.kind = kUsable;
  tool.fullValue = 1;
  items.push_back(tool);
  ItemData box = test::PlainItem(kSampleCraftProduct, "示例木盒"_gbk);
  box.kind = kCarried;
  box.fullValue = 1;
  items.push_back(box);
}

Bytes SampleRecipeFile() {
  // The ingredient, id 10006, is not added here: it is the tea that AddSampleStallItems appends,
  // so the two constants must stay equal.
  std::vector<fixture::RecipeFields> recipes = {
      {.product = kSampleCraftProduct, .ingredients = {{kSampleCraftIngredient, 1}}, .level = 1, .skills = {{kSampleCraftSkill, 0}}}};
  for (const fixture::RecipeFields& recipe : SampleFurnaceRecipes()) recipes.push_back(recipe);
  return fixture::RecipeFileBytes(recipes);
}

std::vector<NamedPicture> ShopWindowPictures(FontFace& font) {
  return {{"buy001", ShopBackground()},
          {"Buy004", ShopButtons(font, 56, 30, "Buy")},
          {"Buy005", ShopButtons(font, 56, 30, "Sell")},
          {"ato001", ShopButtons(font, 48, 20, "Auto")}};
}

}  // namespace xv::sample
