/*
 * Supplies the economy windows' samples in three independent parts: service effects for the event
 * pack, item records for the item table, and named pictures. The effects must land on the fixed
 * places declared in the header, so a pack that has already grown past one raises
 * std::logic_error. Items start from a plain record and get just the fields that matter here, with
 * their names converted to GBK. The pictures are drawn in memory and returned under their archive
 * names.
 */
#include "make_sample_data/sample_economy_windows.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "fixture_writers/body_writer.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

const std::uint16_t kRegionInk = ToRgb565({48, 36, 24});
// Width of the frame's border in pixels; it leaves an opening of 776 x 576 in the 800 x 600
// picture.
constexpr int kFrameSide = 12;

// A region: land of its tint, a grid of roads every 100 pixels with their coordinates, so a
// frame shows which part of the region it holds.
Picture RegionPicture(FontFace& font, int w, int h, Rgb land, std::string_view name) {
  Picture p(w, h);
  // The lower colour is half the tint plus a bluish offset: {126, 170, 98} fades to {113, 135,
  // 119}. The largest possible result is 127 + 70 = 197, so the casts lose nothing.
  p.Gradient(0, 0, w, h, land, {static_cast<std::uint8_t>(land.r / 2 + 50), static_cast<std::uint8_t>(land.g / 2 + 50),
                                  static_cast<std::uint8_t>(land.b / 2 + 70)});
  const std::uint16_t road = ToRgb565({150, 118, 76});
  for (int x = 100; x < w; x += 100) p.FillRect(x, 0, 1, h, road);
  for (int y = 100; y < h; y += 100) p.FillRect(0, y, w, 1, road);
  // Labels stand at every second road crossing, 4 pixels in from the corner, and give that
  // corner's position in the picture: the one drawn at (204, 404) reads "200,400".
  for (int x = 0; x < w; x += 200)
    for (int y = 0; y < h; y += 200) p.Text(font, x + 4, y + 4, std::to_string(x) + "," + std::to_string(y), 11, kRegionInk);
  // Covers the roads and labels beneath it; the name is drawn last so that it stays readable.
  p.Ellipse(w / 3, h / 3, 140, 90, ToRgb565({72, 120, 176}));
  p.Text(font, w / 2 - 40, 40, name, 20, kRegionInk);
  return p;
}

// The frame over the region: a carved border, clear (colour 0) inside.
Picture RegionFrame() {
  // Just the edge strips are drawn, and the middle keeps the clear colour the picture starts with.
  // Filling it would hide the region below.
  Picture p(800, 600);
  const std::uint16_t wood = ToRgb565({120, 80, 44}), light = ToRgb565({200, 160, 96});
  p.FillRect(0, 0, 800, kFrameSide, wood);
  p.FillRect(0, 600 - kFrameSide, 800, kFrameSide, wood);
  p.FillRect(0, 0, kFrameSide, 600, wood);
  p.FillRect(800 - kFrameSide, 0, kFrameSide, 600, wood);
  // The four light lines are 2 pixels thick and lie on the wood, around the opening: the upper one
  // covers rows 10 and 11, the lower one rows 588 and 589, both from x 10 to 790. They must follow
  // the wood, which would cover them.
  p.FillRect(kFrameSide - 2, kFrameSide - 2, 800 - 2 * kFrameSide + 4, 2, light);
  p.FillRect(kFrameSide - 2, 600 - kFrameSide, 800 - 2 * kFrameSide + 4, 2, light);
  p.FillRect(kFrameSide - 2, kFrameSide - 2, 2, 600 - 2 * kFrameSide + 4, light);
  p.FillRect(800 - kFrameSide, kFrameSide - 2, 2, 600 - 2 * kFrameSide + 4, light);
  return p;
}

// The maze: a parchment with the three rows of six rooms the cells light.
Picture MazeBackground(FontFace& font) {
  Picture p(400, 290);
  p.Gradient(0, 0, 400, 290, {226, 210, 170}, {190, 168, 120});
  p.Bevel(0, 0, 400, 290, true);
  p.Text(font, 8, 6, "迷宫图", 14, kRegionInk);
  // Columns count from 1, so the rooms start at x 52, 112 and so on to 352, where the last one
  // ends exactly at the picture's width of 400. The rows start at 30, 120 and 210.
  for (int row = 0; row < 3; ++row)
    for (int c = 1; c <= 6; ++c) p.Bevel(60 * c - 8, 30 + 90 * row, 48, 48, false);
  return p;
}

// Has the 48 x 48 size of a room in the maze background, so it covers one exactly; k is drawn as
// its number.
Picture MazeCell(FontFace& font, int k) {
  Picture p(48, 48);
  p.Gradient(0, 0, 48, 48, {120, 190, 110}, {70, 140, 70});
  p.TextCentred(font, 0, 0, 48, 48, std::to_string(k), 16, ToRgb565({250, 250, 240}));
  return p;
}

// The refining furnace: a brick hearth behind the three slots, the item area left of them.
Picture Furnace(FontFace& font) {
  Picture p(516, 326);
  p.Gradient(0, 0, 516, 326, {120, 84, 60}, {70, 44, 32});
  p.Bevel(0, 0, 516, 326, true);
  p.Text(font, 16, 12, "晶炼", 18, ToRgb565({250, 230, 180}));
  p.FillRect(270, 110, 220, 90, ToRgb565({60, 36, 28}));
  p.Bevel(270, 110, 220, 90, false);
  return p;
}

// Two frames of 112 pixels, released and then pressed. The pressed one swaps the shading and turns
// the bevel inwards, but the caption stays in place.
Picture RefineButton(FontFace& font) {
  Picture p(224, 36);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * 112, 0, 112, 36, f == 0 ? Rgb{220, 140, 60} : Rgb{160, 90, 40}, f == 0 ? Rgb{170, 90, 40} : Rgb{200, 120, 50});
    p.Bevel(f * 112, 0, 112, 36, f == 0);
    p.TextCentred(font, f * 112, 0, 112, 36, "晶炼", 16, ToRgb565({255, 250, 230}));
  }
  return p;
}

// The repair box: a lacquered chest lid, and the list's paper.
Picture RepairPanel() {
  Picture p(640, 414);
  p.Gradient(0, 0, 640, 414, {96, 52, 40}, {52, 28, 24});
  p.Bevel(0, 0, 640, 414, true);
  p.Bevel(8, 8, 624, 398, false);
  return p;
}

Picture RepairList() {
  Picture p(300, 280);
  p.Gradient(0, 0, 300, 280, {40, 44, 60}, {24, 26, 36});
  // Nine lines, 27 pixels apart from y 27 to 243, mark out ten rows; the 10 pixels below the tenth
  // are left over.
  for (int row = 1; row < 10; ++row) p.FillRect(4, 27 * row, 292, 1, ToRgb565({70, 76, 100}));
  p.Bevel(0, 0, 300, 280, false);
  return p;
}

// The zodiac draw's band: a night sky strip, the lucky ball rolling, its back, and the twelve signs.
Picture ZodiacBand(FontFace& font) {
  Picture p(800, 101);
  p.Gradient(0, 0, 800, 101, {24, 20, 60}, {90, 30, 40});
  p.Text(font, 420, 36, "元宵生肖猜猜乐", 24, ToRgb565({250, 220, 120}));
  return p;
}

// The lucky side is red and carries a character; the back is plain gold. Both get the same light
// ellipse argument set on top, so they differ in nothing else.
Picture ZodiacBall(FontFace& font, bool lucky) {
  Picture p(96, 96);
  p.Ellipse(0, 0, 96, 96, lucky ? ToRgb565({230, 60, 50}) : ToRgb565({200, 170, 90}));
  p.Ellipse(0, 0, 96, 96, ToRgb565({250, 230, 150}), 3);
  if (lucky) p.TextCentred(font, 0, 0, 96, 96, "福", 40, ToRgb565({255, 230, 120}));
  return p;
}

Picture ZodiacSign(FontFace& font, std::string_view animal) {
  Picture p(72, 72);
  p.Ellipse(0, 0, 72, 72, ToRgb565({200, 40, 40}));
  p.TextCentred(font, 0, 0, 72, 72, animal, 36, ToRgb565({255, 240, 200}));
  return p;
}

}  // namespace

void AddSampleEconomyWindowEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kRowServiceKind = 27;
  constexpr std::int32_t kZodiacService = 51, kChoiceVariant = 1;
  TVex_Effect zodiac;
  zodiac.Kind = kRowServiceKind;
  zodiac.Param = kZodiacService;
  zodiac.Param2 = kChoiceVariant;
  // Checked before the padding, since the pack cannot go back to an earlier place. With 425 as the
  // next free place, blanks take 425 to 429 and the effect gets 430; at 431 this raises.
  if (pack.NextEffect() > kSampleZodiacEffect) throw std::logic_error("sample zodiac effect misplaced");
  while (pack.NextEffect() < kSampleZodiacEffect) pack.AddEffect(TVex_Effect{});
  if (pack.AddEffect(zodiac) != kSampleZodiacEffect) throw std::logic_error("sample zodiac effect misplaced");
}

// In a pack that takes both effects, the zodiac one must be added first: this call fills the pack
// up to 510, and place 430 would then be gone.
void AddSampleBountyEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  constexpr std::int32_t kBountyService = 15;
  TVex_Effect bounty;
  bounty.Kind = kServiceKind;
  bounty.Param = kBountyService;
  if (pack.NextEffect() > kSampleBountyEffect) throw std::logic_error("sample bounty effect misplaced");
  while (pack.NextEffect() < kSampleBountyEffect) pack.AddEffect(TVex_Effect{});
  if (pack.AddEffect(bounty) != kSampleBountyEffect) throw std::logic_error("sample bounty effect misplaced");
}

void AddSampleEconomyWindowItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  ItemData maze = test::PlainItem(kSampleMazeMapItem, fixture::Gbk("迷宫地图"));
  maze.kind = kConsumable;
  maze.weight = 1;
  items.push_back(maze);
  // The first element spells out its type, from which the list's type is deduced; the bare braces
  // after it are converted to it.
  for (const auto& [id, name] : {std::pair<std::uint16_t, std::string_view>{kSampleRefiningItem, "晶炼炉"},
                                 {kSampleFirstCrystal, "赤晶石"},
                                 {kSampleSecondCrystal, "青晶石"}}) {
    ItemData item = test::PlainItem(id, fixture::Gbk(name));
    item.kind = kConsumable;
    item.weight = 1;
    items.push_back(item);
  }
  constexpr std::uint8_t kFourthListKind = 34;
  // The two gems differ in weight, 1 against 200, to give a light and a heavy case. The weight is
  // a byte, so 255 is the limit.
  for (const auto& [id, name, weight] : {std::tuple<std::uint16_t, std::string_view, std::uint8_t>{kSampleBoxGem, "聚灵石", 1},
                                         {kSampleHeavyBoxGem, "镇山石", 200}}) {
    ItemData gem = test::PlainItem(id, fixture::Gbk(name));
    gem.kind = kFourthListKind;
    gem.weight = weight;
    items.push_back(gem);
  }
  for (const auto& [id, name] : {std::pair<std::uint16_t, std::string_view>{kSampleRepairBox, "日光宝盒"},
                                 {kSampleGreetingCard, "新年贺卡"}}) {
    ItemData item = test::PlainItem(id, fixture::Gbk(name));
    item.kind = kConsumable;
    item.weight = 1;
    items.push_back(item);
  }
  constexpr std::uint8_t kWeaponKind = 1;
  ItemData blade = test::PlainItem(kSampleWornBlade, fixture::Gbk("旧钢刀"));
  blade.kind = kWeaponKind;
  blade.weight = 3;
  // The third effect slot carries the repair kind that the sun repair box mends; the other slots
  // stay as PlainItem made them.
  blade.effects[2].attribute = kSampleSunRepairKind;
  blade.fullValue = kSampleBladeDurability;
  items.push_back(blade);
}

std::vector<NamedPicture> EconomyWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  out.push_back({"SMap001", RegionFrame()});
  // The picture number runs one ahead of the region number, because SMap001 is the frame: region 1
  // is SMap002 and region 4 is SMap005. The regions are wider than the 800-pixel frame, so it
  // shows a part of them at a time.
  out.push_back({"SMap002", RegionPicture(font, 1374, 600, {126, 170, 98}, "Region 1")});
  out.push_back({"SMap003", RegionPicture(font, 820, 600, {170, 170, 110}, "Region 2")});
  out.push_back({"SMap004", RegionPicture(font, 1100, 650, {150, 130, 100}, "Region 3")});
  out.push_back({"SMap005", RegionPicture(font, 1374, 600, {110, 150, 150}, "Region 4")});
  out.push_back({"MDan1", Furnace(font)});
  out.push_back({"market02", RepairPanel()});
  out.push_back({"Band", ZodiacBand(font)});
  out.push_back({"Ball_Luc", ZodiacBall(font, true)});
  out.push_back({"Ball_Bac", ZodiacBall(font, false)});
  constexpr std::string_view kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
  // Signs count from 1 and the table from 0, so Year_1 takes the first animal and Year_12 the
  // last.
  for (int sign = 1; sign <= 12; ++sign) out.push_back({"Year_" + std::to_string(sign), ZodiacSign(font, kAnimals[sign - 1])});
  out.push_back({"market04", RepairList()});
  out.push_back({"MDanB", RefineButton(font)});
  out.push_back({"MDanB_s", RefineButton(font)});
  out.push_back({"maze", MazeBackground(font)});
  // Eighteen cells match the background's three rows of six rooms; change both together.
  for (int k = 1; k <= 18; ++k) out.push_back({"maze_" + std::to_string(k), MazeCell(font, k)});
  return out;
}

}  // namespace xv::sample
