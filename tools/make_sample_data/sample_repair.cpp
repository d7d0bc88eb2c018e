/*
 * Supplies the repair sample's items, its recipe record and the repair window's pictures. The
 * recipe's number is worked out from the size of the recipe file that comes before it, so the
 * record and its number agree only while the repair record is appended straight after that file.
 */
#include "make_sample_data/sample_repair.h"

#include "core/gbk_text.h"
#include "fixture_writers/shop_bodies.h"
#include "make_sample_data/sample_shop.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

Picture RepairPanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

}  // namespace

void AddSampleRepairItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 5, kAdvanced = 11;
  for (const auto& [id, name] : {std::pair{kSampleRepairSword, "示例日冰剑"_gbk}, std::pair{kSampleRepairCrystal, "示例日系修复晶"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kCarried;
    // One loop makes both items, and the id decides what differs: the sword gets handling class 11
    // and a full value of 100, the crystal class 0 and a full value of 1.
    item.handlingClass = id == kSampleRepairSword ? kAdvanced : 0;
    item.fullValue = id == kSampleRepairSword ? kSampleRepairFull : 1;
    items.push_back(item);
  }
  constexpr std::uint8_t kMaterial = 20;
  ItemData material = test::PlainItem(kSampleRepairMaterial, "示例玄铁"_gbk);
  material.kind = kMaterial;
  items.push_back(material);
}

Bytes SampleRepairRecipes() {
  return fixture::RecipeFileBytes({fixture::RepairRecipeFields(kSampleRepairSword, kSampleRepairGrade, kSampleRepairSeries, 1)});
}

// Dividing the earlier file's bytes by the record size gives the records before this one, and
// adding 1 makes the count start at 1: after 5 records the repair recipe is number 6. A second
// repair record would follow at the next number.
std::size_t SampleRepairRecipeIndex() { return SampleRecipeFile().size() / fixture::kRecipeRecordBytes + 1; }

std::vector<NamedPicture> RepairWindowPictures(FontFace& font) {
  // Two 35-pixel frames in one sheet. Colours and caption are the same in both, and only the bevel
  // turns from raised to sunken.
  Picture money(70, 17);
  for (int f = 0; f < 2; ++f) {
    money.Gradient(f * 35, 0, 35, 17, {120, 84, 40}, {80, 52, 24});
    money.Bevel(f * 35, 0, 35, 17, f == 0);
    money.TextCentred(font, f * 35, 0, 35, 17, "给钱", 11, ToRgb565({255, 240, 200}));
  }
  return {{"advskl03", RepairPanel(126, 168, {96, 88, 80}, {72, 64, 56})},
          {"advskl04", RepairPanel(200, 180, {70, 60, 50}, {50, 42, 36})},
          {"seaf46", money}};
}

}  // namespace xv::sample
