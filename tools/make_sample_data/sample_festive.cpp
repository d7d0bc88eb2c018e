/*
 * Supplies the pictures of the flower and lantern windows, two items and two effects of the sample
 * map. The three public functions do not depend on each other: one returns its pictures under
 * fixed names, the other two append to what the caller passes in. The pictures are put together
 * from four small drawing helpers. Only the effects depend on when they are added, as they need
 * fixed numbers in the pack.
 */
#include "make_sample_data/sample_festive.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

const std::uint16_t kFestiveInk = ToRgb565({90, 20, 40});

// Pink letter paper with a dark writing field where the window's editor draws its light text.
Picture FestivePaper(FontFace& font, int w, int h, std::string_view title, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  p.Bevel(2, 2, w - 4, h - 4, true);
  if (!title.empty()) p.TextCentred(font, 0, 14, w, 24, title, 18, kFestiveInk);
  return p;
}

// Two frames side by side, released and pressed.
Picture FestiveButton(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  // The height less 5, held between 8 and 13: buttons 25 and 18 pixels high both get 13, one of 12
  // pixels gets 8 instead of 7.
  const int size = std::max(8, std::min(13, h - 5));
  for (int f = 0; f < 2; ++f) {
    // The pressed frame turns the shading round, dark above and light below, and its caption sits
    // one pixel further right and down.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{236, 130, 150} : Rgb{180, 80, 100}, f == 0 ? Rgb{190, 70, 96} : Rgb{230, 120, 140});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w + f, f, w, h, caption, size, ToRgb565({255, 244, 220}));
  }
  return p;
}

// A list pop-up: dark so that the rows' red, white and yellow texts show, with a scroll track.
Picture FestiveList(int w, int h, int trackX) {
  // The track is 10 pixels wide, so trackX has to stay at least 10 below w: 435 of 452 leaves 7
  // pixels to its right.
  Picture p(w, h);
  p.FillRect(0, 0, w, h, ToRgb565({40, 24, 30}));
  p.Bevel(0, 0, w, h, true);
  p.FillRect(trackX, 4, 10, h - 8, ToRgb565({90, 60, 70}));
  return p;
}

// Paints no ground of its own, just the text; with an empty text the picture still has the given
// size.
Picture FestiveLettering(FontFace& font, int w, int h, std::string_view text) {
  Picture p(w, h);
  p.TextCentred(font, 0, 0, w, h, text, 16, kFestiveInk);
  return p;
}

}  // namespace

std::vector<NamedPicture> FestiveWindowPictures(FontFace& font) {
  // The flowers window: the message field (30, 90, 540 x 100) and the phrase hint's red line.
  Picture flowers = FestivePaper(font, 613, 237, "送花", {252, 222, 228}, {226, 160, 176});
  flowers.FillRect(26, 86, 548, 106, ToRgb565({60, 28, 36}));
  flowers.FillRect(118, 58, 446, 24, ToRgb565({250, 236, 220}));
  flowers.Text(font, 40, 62, "情话", 14, kFestiveInk);
  // The lantern window: the title box (237, 66), the wish field (31, 119, 570 x 80), and the
  // themes' and wishes' labels at (127, 71) and (127, 95) over a dark band.
  Picture lantern = FestivePaper(font, 630, 250, "", {252, 214, 160}, {214, 120, 70});
  // This band covers rows 64 to 115 and the wish field's box starts at row 115, so the two, of one
  // colour, join without a gap. The box leaves 4 pixels round the field on each side.
  lantern.FillRect(120, 64, 480, 52, ToRgb565({40, 24, 20}));
  lantern.FillRect(27, 115, 578, 88, ToRgb565({40, 24, 20}));
  lantern.Text(font, 40, 70, "主题", 14, kFestiveInk);
  lantern.Text(font, 40, 94, "愿望", 14, kFestiveInk);
  return {{"lvr001", flowers},
          {"lvr002", FestiveButton(font, 90, 25, "点选玩家")},
          {"lvr003", FestiveButton(font, 90, 25, "输入姓名")},
          {"lvr004", FestiveButton(font, 13, 13, "")},
          {"lvr005", FestiveButton(font, 13, 13, "")},
          {"lvr007", FestiveList(452, 95, 435)},
          {"lvr008", FestiveButton(font, 12, 12, "")},
          {"lvr009", FestiveButton(font, 12, 12, "")},
          {"tnd001", lantern},
          {"tnd002", FestiveButton(font, 13, 12, "")},
          {"tnd003", FestiveButton(font, 13, 12, "")},
          {"tnd004", FestiveButton(font, 16, 18, "v")},
          {"tnd005", FestiveList(86, 107, 72)},
          {"tnd006", FestiveList(474, 107, 460)},
          {"tnd001s1", FestiveLettering(font, 120, 30, "放天灯")},
          {"tnd001s2", FestiveLettering(font, 90, 24, "")}};
}

void AddSampleFestiveItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  for (const auto& [id, name] : {std::pair{kSampleFlowerItem, "示例玫瑰"_gbk}, std::pair{kSampleLanternItem, "示例天灯"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kConsumable;
    item.weight = 0;
    items.push_back(item);
  }
}

void AddSampleFestiveEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kRowServiceKind = 27, kServiceKind = 19;
  constexpr std::int32_t kHireRow = 1, kRescueService = 32;
  // The next free number must not be past 400. With 150 effects in the pack the loop adds 250
  // blank ones, 150 to 399; with exactly 400 it adds none.
  if (pack.NextEffect() > kSampleMercenaryEffect) throw std::logic_error("sample festive effects misplaced");
  while (pack.NextEffect() < kSampleMercenaryEffect) pack.AddEffect(TVex_Effect{});
  TVex_Effect hire;
  hire.Kind = kRowServiceKind;
  hire.Param = kHireRow;
  TVex_Effect rescue;
  rescue.Kind = kServiceKind;
  rescue.Param = kRescueService;
  if (pack.AddEffect(hire) != kSampleMercenaryEffect || pack.AddEffect(rescue) != kSampleJailEffect)
    throw std::logic_error("sample festive effects misplaced");
}

}  // namespace xv::sample
