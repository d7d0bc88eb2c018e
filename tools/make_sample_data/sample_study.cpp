/*
 * Draws the world map's and the study window's pictures, appends the manuals and the binding items
 * to the caller's item list, and writes the world map's place file. The item and effect functions
 * only add to what the caller passes in, so the order of calls decides where their entries land.
 * For the effect that order is checked, since its index is a fixed constant; the items carry their
 * own ids. The place file starts from the built-in table and is filled with generated labels.
 */
#include "make_sample_data/sample_study.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/world_map_table.h"
#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_tables.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

const std::uint16_t kStudyInk = ToRgb565({40, 32, 24});
const std::uint16_t kStudyLight = ToRgb565({244, 238, 222});

Picture StudyPanel(FontFace& font, int w, int h, std::string_view title) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, {232, 220, 192}, {196, 176, 140});
  p.Bevel(0, 0, w, h, true);
  p.Bevel(1, 1, w - 2, h - 2, true);
  if (!title.empty()) p.TextCentred(font, 0, 8, w, 24, title, 16, kStudyInk);
  return p;
}

Picture StudyButton(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{206, 168, 100} : Rgb{150, 112, 60},
               f == 0 ? Rgb{156, 116, 62} : Rgb{186, 146, 84});
    p.Bevel(f * w, 0, w, h, f == 0);
    // Both heights used here, 25 and 20, give size 13. Below a height of 19 the caption shrinks
    // with the button, down to 9 at a height of 15 and under.
    p.TextCentred(font, f * w + f, f, w, h, caption, std::max(9, std::min(13, h - 6)), f == 0 ? kStudyInk : kStudyLight);
  }
  return p;
}

// A canvas piece: land of its own tint with a coast and a grid of roads, its name in a corner.
Picture CanvasPiece(FontFace& font, int w, int h, Rgb land, std::string_view name) {
  Picture p(w, h);
  // Halving each channel before adding keeps the sum below 256, so the casts lose nothing: {120,
  // 168, 96} fades to {100, 124, 108}.
  p.Gradient(0, 0, w, h, land, {static_cast<std::uint8_t>(land.r / 2 + 40), static_cast<std::uint8_t>(land.g / 2 + 40),
                                  static_cast<std::uint8_t>(land.b / 2 + 60)});
  const std::uint16_t road = ToRgb565({150, 120, 80});
  // Roads start half a step in. As the pieces' sizes are multiples of 400 by 300, the steps of 200
  // and 150 carry on evenly where two pieces meet edge to edge.
  for (int x = 100; x < w; x += 200) p.FillRect(x, 0, 2, h, road);
  for (int y = 75; y < h; y += 150) p.FillRect(0, y, w, 2, road);
  p.Ellipse(w / 2 - 60, h / 2 - 40, 120, 80, ToRgb565({72, 120, 176}));
  p.Text(font, 8, 6, name, 14, kStudyInk);
  return p;
}

// The name serves twice: as the picture's lookup name and as the text drawn in its corner.
struct CanvasPieceLook {
  const char* name;
  int w, h;
  Rgb land;
};
constexpr CanvasPieceLook kPieceLooks[] = {
    {"Map031", 800, 600, {120, 168, 96}}, {"Map030", 800, 600, {168, 176, 104}}, {"Map024", 400, 600, {176, 150, 110}},
    {"Map028", 800, 300, {104, 150, 120}}, {"Map032", 800, 300, {150, 150, 96}}, {"Map025", 800, 300, {130, 160, 150}},
    {"Map026", 800, 300, {160, 170, 150}}, {"Map029", 800, 300, {190, 190, 200}}, {"Map027", 400, 600, {140, 120, 90}},
};

}  // namespace

std::vector<NamedPicture> StudyAndWorldMapPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  for (const CanvasPieceLook& look : kPieceLooks) out.push_back({look.name, CanvasPiece(font, look.w, look.h, look.land, look.name)});
  Picture city(12, 12);
  city.Ellipse(0, 0, 12, 12, ToRgb565({200, 40, 40}));
  city.Ellipse(3, 3, 6, 6, ToRgb565({250, 230, 90}));
  out.push_back({"Map018", city});
  Picture found(12, 12);
  found.Ellipse(0, 0, 12, 12, ToRgb565({230, 60, 230}), 3);
  out.push_back({"fpoint", found});
  out.push_back({"map013", StudyButton(font, 25, 25, "^")});
  out.push_back({"map014", StudyButton(font, 25, 25, "v")});
  // The study window: its two list columns are drawn by the window over the panel.
  Picture study = StudyPanel(font, 735, 407, "Study");
  for (const int x : {87, 364}) {
    study.FillRect(x, 150, 240, 200, ToRgb565({236, 228, 208}));
    // The sunken edge lies one pixel outside the filled column, so the full 240 x 200 field stays
    // free for the list.
    study.Bevel(x - 1, 149, 242, 202, false);
  }
  out.push_back({"lrn004", study});
  out.push_back({"lrn001", StudyButton(font, 18, 20, "^")});
  out.push_back({"lrn002", StudyButton(font, 18, 20, "v")});
  Picture thumb(24, 20);
  thumb.Gradient(0, 0, 24, 20, {206, 168, 100}, {156, 116, 62});
  thumb.Bevel(0, 0, 24, 20, true);
  out.push_back({"lrn003", thumb});
  return out;
}

void AddSampleStudyEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kStudyKind = 15;
  TVex_Effect study;
  study.Kind = kStudyKind;
  // AddEffect's result must be 19, the index other sample data refers to. Adding or dropping an
  // effect ahead of this call shifts it, and the throw stops the run instead of leaving a wrong
  // reference.
  if (pack.AddEffect(study) != kSampleStudyEffect) throw std::logic_error("sample study effect misplaced");
}

void AddSampleStudyItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  ItemData manual = test::PlainItem(kSampleManualItem, fixture::Gbk("示例拳谱"));
  manual.kind = kConsumable;
  manual.weight = 1;
  // Only this manual names an art; the sect manual below keeps PlainItem's value.
  manual.linkedArt = kSampleManualArt;
  items.push_back(manual);
  ItemData sectManual = test::PlainItem(kSampleSectManualItem, fixture::Gbk("示例门派抄本"));
  sectManual.kind = kConsumable;
  sectManual.weight = 1;
  items.push_back(sectManual);
}

void AddSampleBindingItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  ItemData binding = test::PlainItem(kSampleBindingItem, fixture::Gbk("示例装订册"));
  binding.kind = kConsumable;
  items.push_back(binding);
  ItemData manual = test::PlainItem(kSampleFirstBoundManual, fixture::Gbk("示例秘本"));
  manual.kind = kConsumable;
  items.push_back(manual);
}

void WriteWorldMapPlaces(const std::filesystem::path& resourceRoot) {
  WorldMapTable table = BuiltInWorldMap();
  // Sample labels of our own spread over the canvas, up to the map's 76: white towns, yellow
  // caves and ruins, two blue markets.
  constexpr std::string_view kStems[] = {"青石", "白沙", "落霞", "碧水", "黄松", "红枫", "乌山", "金沙", "银杏", "翠竹",
                                         "紫云", "苍狼", "赤岩", "寒江", "望月", "北原", "南岭", "东湖", "西林", "云台",
                                         "铁桥", "石门", "松风"};
  constexpr std::string_view kKinds[] = {"镇", "村", "洞"};
  // Their places: a grid whose columns keep clear of the page arrows (screen x 25..50 and
  // 750..775 on every page of 400), spread over the canvas, away from the built-in labels and
  // the city markers, so that no two names cover each other.
  constexpr int kPage = 400, kLabelWidth = 60, kLabelHeight = 16;
  // True when a label at (x, y) would cover neither a table label nor a marker. It reads
  // table.labels by reference, so all spots are gathered before the loop below starts inserting.
  const auto clear = [&](int x, int y) {
    // Being far enough apart on one axis is enough. Against the marker at (438, 240), the spot
    // (460, 240) fails, 22 pixels across and 0 down, while (560, 240) passes at 122 across.
    const auto apart = [&](int ox, int oy, int w) { return std::abs(x - ox) >= w || std::abs(y - oy) >= kLabelHeight + 4; };
    for (const WorldMapLabel& l : table.labels)
      if (!apart(l.x, l.y, kLabelWidth + 40)) return false;
    for (const auto& [cx, cy] : {std::pair{438, 240}, std::pair{1033, 231}, std::pair{557, 342}, std::pair{1097, 449}})
      if (!apart(cx, cy, kLabelWidth)) return false;
    return true;
  };
  std::vector<std::pair<int, int>> spots;
  // 36 rows, 6 pages and 3 columns make 648 candidates before the filter. Columns 100 apart leave
  // room for 60-pixel labels, and the list runs row by row from the top.
  for (int y = -560; y < 880; y += 40)
    for (int x = -400; x < 2000; x += kPage)
      for (const int column : {60, 160, 260})
        if (clear(x + column, y)) spots.emplace_back(x + column, y);
  // The subtraction is unsigned: a table already holding more than 76 labels wraps to a huge
  // count, which the check below turns into a throw.
  const std::size_t labelsBefore = table.labels.size(), wanted = 76 - labelsBefore;
  if (spots.size() < wanted) throw std::logic_error("the world map has no room for its sample labels");
  for (std::size_t i = 0; i < wanted; ++i) {
    // The kind changes with each label and the stem after every third, so 23 stems give 69
    // different names before one repeats. For i = 7 the kind is 1 and the stem is the third,
    // giving a blue "落霞村".
    const std::size_t kind = i % 3;
    const std::string_view stem = kStems[(i / 3) % std::size(kStems)];
    const std::uint16_t colour = kind == 2 ? 0xFFE0 : (i == 4 || i == 7) ? 0x001F : 0xFFFF;
    // Spots taken at an even step over the list spread the names over every page.
    const auto& [x, y] = spots[i * spots.size() / wanted];
    // New labels go in before the last built-in one, in loop order, so that row stays last in the
    // file. This needs at least one built-in label; with six, the first new label gets index 5 and
    // the old last row ends at 75.
    table.labels.insert(table.labels.begin() + static_cast<std::ptrdiff_t>(labelsBefore - 1 + i),
                        {x, y, colour, fixture::Gbk(std::string(stem) + std::string(kKinds[kind == 2 ? 2 : kind]))});
  }
  WriteDataFile(resourceRoot / "dat" / "WorldMap.txt", FormatWorldMap(table));
}

}  // namespace xv::sample
