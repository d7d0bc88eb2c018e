#include "make_sample_data/sample_wishes.h"

namespace xv::sample {
namespace {

constexpr int kLanternWidth = 95, kLanternHeight = 204, kLanternFrames = 5;
constexpr Rgb kWishInk{72, 24, 16};

// A strip of five lantern frames one under the other: a cord, a cap, a round body whose glow
// swells and fades frame by frame, and a tassel; transparent around it.
Picture LanternStrip(Rgb body, Rgb rim) {
  Picture p(kLanternWidth, kLanternHeight * kLanternFrames);
  for (int f = 0; f < kLanternFrames; ++f) {
    const int top = f * kLanternHeight;
    const int swell = f <= 2 ? f : 4 - f;
    p.FillRect(46, top, 3, 40, ToRgb565({60, 40, 24}));
    p.FillRect(30, top + 40, 35, 10, ToRgb565(rim));
    p.Ellipse(8 - swell, top + 50 - swell, 79 + 2 * swell, 100 + 2 * swell, ToRgb565(body));
    p.Ellipse(28, top + 70, 39, 60, ToRgb565({255, 230, 150}));
    p.FillRect(30, top + 150, 35, 10, ToRgb565(rim));
    p.FillRect(44, top + 160, 7, 40, ToRgb565(rim));
  }
  return p;
}

Picture Paper(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Two frames side by side: released and pressed.
Picture WishButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{230, 120, 90} : Rgb{180, 80, 60}, f == 0 ? Rgb{180, 70, 50} : Rgb{220, 110, 80});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565({255, 244, 220}));
  }
  return p;
}

Picture Title(FontFace& font, int w, int h, std::string_view text) {
  Picture p(w, h);
  p.TextCentred(font, 0, 0, w, h, text, 20, ToRgb565(kWishInk));
  return p;
}

}  // namespace

std::vector<NamedPicture> WishWindowPictures(FontFace& font) {
  // Deep red paper, so that the wish's pale yellow stands out.
  Picture read = Paper(376, 251, {150, 40, 36}, {100, 20, 20});
  read.TextCentred(font, 0, 6, 376, 28, "心愿", 18, ToRgb565({250, 220, 160}));
  Picture write = Paper(353, 217, {250, 226, 200}, {224, 170, 140});
  write.FillRect(49, 57, 252, 100, ToRgb565({60, 30, 24}));
  return {{"glt001", LanternStrip({210, 40, 30}, {150, 110, 30})},
          {"glt002", LanternStrip({230, 120, 20}, {120, 60, 20})},
          {"Beatify", read},
          {"org016", write},
          {"org007", WishButtons(font, 48, 20, "OK")},
          {"wish1", Title(font, 70, 30, "许愿")},
          {"wish2", Title(font, 140, 30, "写下心愿")},
          {"wish3", Title(font, 140, 30, "许下心愿")}};
}

}  // namespace xv::sample
