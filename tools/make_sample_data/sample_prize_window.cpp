/*
 * Paints the prize window's frame and its buttons.
 */
#include "make_sample_data/sample_prize_window.h"

#include <string>

namespace xv::sample {
namespace {

constexpr Rgb kPrizeTop{214, 190, 150}, kPrizeBottom{168, 132, 92}, kPrizeInk{52, 30, 14};

// The frame: a title, the 6 x 3 grid and the three order places drawn as sunken cells.
Picture PrizeFrame(FontFace& font) {
  // The positions below are fixed pixel places in this 511 x 413 picture, so moving a cell here
  // moves only its drawing.
  Picture p(511, 413);
  p.Gradient(0, 0, 511, 413, kPrizeTop, kPrizeBottom);
  p.Bevel(0, 0, 511, 413, true);
  p.TextCentred(font, 0, 40, 511, 30, "奖品顺位", 18, ToRgb565(kPrizeInk));
  // Takes the corner of the 36 x 36 inside of a cell and paints 2 pixels further out on every
  // side, 40 x 40 in all. With the grid's step of 40 neighbouring cells touch without overlapping:
  // the first covers x 126 to 165 and the next starts at 166.
  const auto cell = [&p](int x, int y) {
    p.FillRect(x - 2, y - 2, 40, 40, ToRgb565(Rgb{60, 44, 30}));
    p.Bevel(x - 2, y - 2, 40, 40, false);
  };
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 3; ++r) cell(128 + 40 * c, 91 + 40 * r);
  for (int i = 0; i < 3; ++i) {
    cell(118 + 40 * i, 275);
    // The numbers 1 to 3 stand above the order places, whose frames begin at y = 273.
    p.Text(font, 118 + 40 * i + 14, 258, std::to_string(i + 1), 13, ToRgb565(kPrizeInk));
  }
  p.FillRect(369, 91, 24, 120, ToRgb565(Rgb{90, 70, 50}));
  return p;
}

// Two frames side by side: released and pressed.
Picture PrizeButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // The pressed frame is darker at the start of its gradient and lighter at the end, the reverse
    // of the released one, which together with the sunken bevel makes it look pushed in.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{226, 196, 120} : Rgb{170, 136, 76}, f == 0 ? Rgb{176, 140, 80} : Rgb{206, 170, 104});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565(kPrizeInk));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> PrizeWindowPictures(FontFace& font) {
  return {{"gif001", PrizeFrame(font)},
          {"gif002", PrizeButtons(font, 97, 30, "确定")},
          {"gif003", PrizeButtons(font, 97, 30, "取消")},
          {"gif004", PrizeButtons(font, 16, 18, "^")},
          {"gif005", PrizeButtons(font, 16, 18, "v")}};
}

}  // namespace xv::sample
