/*
 * Draws the pictures of the cross-server battle windows from four small helpers: a bevelled panel,
 * a button of two frames, a plain filled mark and an outline. CrossServerPictures calls them with
 * fixed sizes and colours and returns the results under the names given beside them. Some buttons
 * are entered under two names with the same look.
 */
#include "make_sample_data/sample_cross_server.h"

#include <string_view>
#include <tuple>

namespace xv::sample {
namespace {

// The raised bevel is the default; passing false gives a sunken one, as for the list frame cser_3.
Picture CrossPanel(int w, int h, Rgb top, Rgb bottom, bool raised = true) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, raised);
  return p;
}

// Two frames side by side: released and pressed.
Picture CrossButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // The pressed frame also turns the gradient round: it runs from dark to light, while the
    // released one runs from light to dark.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{90, 120, 200} : Rgb{60, 80, 150}, f == 0 ? Rgb{40, 60, 140} : Rgb{80, 110, 190});
    p.Bevel(f * w, 0, w, h, f == 0);
    // In frame 1 the added f moves the caption one pixel right and down, so it seems to sink with
    // the button.
    if (!caption.empty()) p.TextCentred(font, f * w + f, f, w, h, caption, 14, ToRgb565({250, 244, 220}));
  }
  return p;
}

Picture Mark(int w, int h, Rgb colour) {
  Picture p(w, h);
  p.FillRect(0, 0, w, h, ToRgb565(colour));
  return p;
}

// A frame of the given size: a line round a transparent middle.
Picture Outline(int w, int h, Rgb colour, int thickness) {
  Picture p(w, h);
  const std::uint16_t c = ToRgb565(colour);
  // Four bars form the line and overlap at the corners. With 150 x 35 and thickness 2 the sides
  // cover x 0 to 1 and 148 to 149, and the bottom covers y 33 to 34.
  p.FillRect(0, 0, w, thickness, c);
  p.FillRect(0, h - thickness, w, thickness, c);
  p.FillRect(0, 0, thickness, h, c);
  p.FillRect(w - thickness, 0, thickness, h, c);
  return p;
}

}  // namespace

std::vector<NamedPicture> CrossServerPictures(FontFace& font) {
  std::vector<NamedPicture> pictures = {
      {"cser_1", CrossPanel(500, 450, {40, 48, 72}, {20, 24, 40})},
      {"cser_2", CrossPanel(15, 27, {200, 200, 210}, {140, 140, 150})},
      {"cser_3", CrossPanel(420, 330, {30, 34, 52}, {26, 30, 46}, false)},
      {"cser_4", CrossPanel(180, 35, {70, 80, 110}, {50, 56, 80})},
      {"cser_6", CrossPanel(440, 30, {60, 50, 40}, {40, 32, 24})},
      {"cser_7", CrossButtons(font, 18, 18, "")},
      {"cser_8", CrossPanel(23, 23, {220, 220, 220}, {170, 170, 170}, false)},
      {"color_b1", Mark(19, 19, {40, 90, 230})},
      {"color_y2", Mark(19, 19, {240, 210, 40})},
      {"wcsel_r", Outline(150, 35, {240, 60, 40}, 2)},
      {"wcsel_b", Outline(150, 35, {80, 200, 250}, 2)},
      {"wcsel_c", Mark(140, 25, {60, 60, 60})},
      {"sghost03", CrossPanel(175, 34, {10, 10, 10}, {30, 30, 30}, false)},
      // The champion sign-up board, on the same panels: a team's lock and the commands' underline.
      {"seaf75", Mark(12, 14, {230, 190, 60})},
      {"Life07", Mark(80, 2, {240, 200, 80})},
  };
  // The lettered buttons: the plain names and the simplified-mode names alike.
  for (const auto& [plain, simplified, caption] :
       {std::tuple{"cser_9", "cser_15", "加入"}, std::tuple{"cser_10", "cser_16", "创立"},
        std::tuple{"cser_11", "cser_17", "离开"}, std::tuple{"cser_12", "cser_20", "开战"}}) {
    // Both names of a pair get the same drawing. The numbers are not a constant distance apart:
    // cser_11 goes with cser_17, but cser_12 with cser_20.
    pictures.push_back({plain, CrossButtons(font, 95, 32, caption)});
    pictures.push_back({simplified, CrossButtons(font, 95, 32, caption)});
  }
  pictures.push_back({"clrball6", CrossButtons(font, 70, 30, "查询")});
  pictures.push_back({"clrball7", CrossButtons(font, 70, 30, "查询")});
  return pictures;
}

}  // namespace xv::sample
