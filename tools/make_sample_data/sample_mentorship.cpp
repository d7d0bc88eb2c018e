#include "make_sample_data/sample_mentorship.h"

namespace xv::sample {
namespace {

constexpr Rgb kTeachInk{48, 36, 24};

Picture TeachPanel(int w, int h, Rgb top, Rgb bottom, bool raised = true) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, raised);
  return p;
}

// Two frames side by side: released and pressed.
Picture TeachButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{196, 172, 120} : Rgb{140, 116, 70}, f == 0 ? Rgb{150, 120, 72} : Rgb{176, 150, 96});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565(kTeachInk));
  }
  return p;
}

}  // namespace

// Only the pictures no other window shows: the shared backgrounds and frames ("teach01", "teach04",
// "teach07", "cwugon2") stay as the other windows' sample frames have them.
std::vector<NamedPicture> MentorshipPictures(FontFace& font) {
  Picture title(150, 40);
  title.Gradient(0, 0, 150, 40, {120, 60, 40}, {80, 36, 24});
  title.Bevel(0, 0, 150, 40, true);
  title.TextCentred(font, 0, 0, 150, 40, "师 徒", 20, ToRgb565({240, 220, 160}));
  return {{"teach02", title},
          {"teach08", TeachButtons(font, 88, 20, "基本武功")},
          {"teach03", TeachButtons(font, 88, 20, "个人武功")},
          {"seaf19", TeachPanel(130, 26, {30, 40, 30}, {20, 28, 20}, false)}};
}

}  // namespace xv::sample
