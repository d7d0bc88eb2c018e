/*
 * Provides the practice book and its yield as items, and paints the self-made art windows'
 * buttons, cell frame and panel. The items are handed to the furnace sample's helper for
 * third-list items, so a change to that helper reaches these two as well. The pictures are
 * independent of the items.
 */
#include "make_sample_data/sample_self_made_arts.h"

#include <string_view>
#include <utility>

#include "core/gbk_text.h"
#include "make_sample_data/sample_furnace.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

constexpr Rgb kArtInk{40, 24, 16};

Picture ArtPanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Two frames side by side: up, then pressed.
Picture ArtButtons(FontFace& font, int w, int h, std::string_view caption, Rgb top) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // Only the first colour is chosen by the caller, and the second is fixed. Both frames share
    // the gradient, so being pressed shows in the bevel and in the caption's shift of one pixel
    // right and down.
    p.Gradient(f * w, 0, w, h, top, Rgb{150, 120, 80});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565(kArtInk));
  }
  return p;
}

// Four gold strips, 2 pixels thick, run along the edges: those starting at 80 end exactly at 82.
// The 78 x 78 middle is not painted here and keeps what a new picture holds.
Picture CellFrame() {
  Picture p(82, 82);
  const std::uint16_t gold = ToRgb565(Rgb{250, 210, 60});
  p.FillRect(0, 0, 82, 2, gold);
  p.FillRect(0, 80, 82, 2, gold);
  p.FillRect(0, 0, 2, 82, gold);
  p.FillRect(80, 0, 2, 82, gold);
  return p;
}

}  // namespace

void AddSamplePracticeItems(std::vector<ItemData>& items) {
  // Each pair is an item id and its name in GBK.
  const std::pair<std::uint16_t, std::string_view> named[] = {{kSamplePracticeBook, "技能修练书"_gbk},
                                                              {kSamplePracticeYield, "修练所得"_gbk}};
  AddThirdListItems(items, named);
}

std::vector<NamedPicture> SelfMadeArtPictures(FontFace& font) {
  // The first colour tells the two looks apart: lit for ordinary buttons, grey for "cwugon16" and
  // "cwugon25". Neighbouring names such as "cwugon11" and "cwugon12" carry the same word in
  // traditional and simplified characters.
  const Rgb lit{240, 214, 150}, grey{170, 170, 170};
  return {{"cwugon11", ArtButtons(font, 90, 25, "創立", lit)},
          {"cwugon12", ArtButtons(font, 90, 25, "创立", lit)},
          {"cwugon13", ArtButtons(font, 90, 25, "預覽", lit)},
          {"cwugon14", ArtButtons(font, 90, 25, "预览", lit)},
          {"cwugon16", ArtButtons(font, 90, 25, "创立", grey)},
          {"cwugon17", ArtButtons(font, 90, 25, "試聽", lit)},
          {"cwugon18", ArtButtons(font, 90, 25, "试听", lit)},
          {"cwugon25", ArtButtons(font, 48, 20, "OK", grey)},
          {"cwugon28", CellFrame()},
          {"cwugon29", ArtPanel(184, 200, {64, 48, 32}, {40, 28, 18})}};
}

}  // namespace xv::sample
