/*
 * Paints the sect, rules, punishment and item grid windows' pictures. SectWindowPictures composes
 * each one from the three helpers, adds extra frames or text where needed, and passes it to a
 * local function that files it under two names. The order of the result is the order of those
 * calls.
 */
#include "make_sample_data/sample_sect.h"

#include <string>

namespace xv::sample {
namespace {

constexpr Rgb kScrollTop{212, 196, 160}, kScrollBottom{168, 140, 98}, kSectInk{60, 40, 24};

Picture SectPanel(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kScrollTop, kScrollBottom);
  p.Bevel(0, 0, w, h, true);
  // A sunken edge 3 pixels inside the raised one gives a double rim. Taking 6 from each dimension
  // keeps the inset equal on all sides, so the panel must be larger than 6 pixels both ways.
  p.Bevel(3, 3, w - 6, h - 6, false);
  return p;
}

// Two frames side by side: normal, then pressed.
Picture SectButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // Both frames use the same two colours, swapped for the pressed one. The caption stays in
    // place between frames, unlike the bevel.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{150, 96, 60} : Rgb{110, 64, 36}, f == 0 ? Rgb{110, 64, 36} : Rgb{150, 96, 60});
    p.Bevel(f * w, 0, w, h, f == 0);
    // An empty caption leaves a blank button, as for "myteam06".
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, 12, ToRgb565(Rgb{250, 240, 220}));
  }
  return p;
}

Picture Box(int w, int h, Rgb fill, bool raised) {
  Picture p(w, h);
  p.FillRect(0, 0, w, h, ToRgb565(fill));
  p.Bevel(0, 0, w, h, raised);
  return p;
}

}  // namespace

std::vector<NamedPicture> SectWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  // Stores the same picture under the plain name and under the name with an "s" added: "ash004"
  // also gives "ash004s". A picture must be finished before it is passed, because later drawing is
  // not passed on to entries already added.
  const auto both = [&out](const std::string& name, const Picture& p) {
    out.push_back({name, p});
    out.push_back({name + "s", p});
  };
  Picture window = SectPanel(300, 400);
  window.Bevel(30, 88, 240, 290, false);
  both("ash004", window);
  both("myteam06", SectButtons(font, 89, 24, ""));
  Picture tabs(324, 34);
  tabs.Gradient(0, 0, 324, 34, {180, 150, 110}, {140, 110, 76});
  // Tabs are 80 wide but start closer together, so the first reaches x = 116 while the second
  // starts at 106. They are drawn from left to right, and a later tab's edge lies over the earlier
  // one.
  for (int x : {36, 106, 183}) tabs.Bevel(x, 4, 80, 26, true);
  both("Life01", tabs);
  Picture rules = SectPanel(692, 500);
  rules.Bevel(120, 110, 520, 280, false);
  rules.Text(font, 300, 16, "门派规范", 20, ToRgb565(kSectInk));
  both("org001", rules);
  both("myteam03", Box(120, 24, {170, 120, 70}, true));
  both("myteam04", Box(120, 24, {170, 120, 70}, true));
  both("myteam05", Box(320, 30, {150, 110, 70}, false));
  both("myteam01", SectButtons(font, 148, 28, "门派规范"));
  both("myteam02", SectButtons(font, 148, 28, "门派规范"));
  both("myteam09", SectButtons(font, 148, 28, "处罚设定"));
  both("myteam10", SectButtons(font, 148, 28, "处罚设定"));
  both("org014", SectButtons(font, 48, 20, "修改"));
  both("org015", SectButtons(font, 48, 20, "新增"));
  both("ash009", Box(16, 16, {240, 236, 220}, false));
  Picture ticked = Box(16, 16, {240, 236, 220}, false);
  // The ticked box is the same size and colour as the empty one, with an 8-pixel red square set 4
  // pixels in from each side.
  ticked.FillRect(4, 4, 8, 8, ToRgb565(Rgb{180, 30, 30}));
  both("ash010", ticked);
  both("market06", Box(130, 20, {236, 228, 204}, false));
  both("cwugon6", SectPanel(140, 118));
  Picture grid = SectPanel(549, 435);
  // Two grids of 40-pixel cells share the panel: 5 columns by 4 rows from (64, 208), ending at
  // (264, 368), then 4 columns by 6 rows from (316, 77), ending at (476, 317). Only the cells'
  // edges are drawn, so the panel's gradient shows through.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) grid.Bevel(64 + 40 * c, 208 + 40 * r, 40, 40, false);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c) grid.Bevel(316 + 40 * c, 77 + 40 * r, 40, 40, false);
  both("ivt001", grid);
  // The duties, notes and rule pages windows' panels and frames.
  both("teach01", SectPanel(750, 408));
  both("teach07", Box(300, 230, {236, 228, 204}, false));
  both("teach04", Box(285, 93, {236, 228, 204}, false));
  return out;
}

}  // namespace xv::sample
