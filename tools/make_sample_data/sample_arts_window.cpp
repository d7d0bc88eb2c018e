/*
 * Builds the picture list of the martial-arts window from bevelled flat-colour rectangles.
 * MartialArtsWindowPictures draws them with ArtsFlat and names the groups' backgrounds and tabs
 * through ArtsNumbered. Pictures that need a second name go through the local both, which files
 * the same picture under the name and the name plus "s".
 */
#include "make_sample_data/sample_arts_window.h"

#include <string>

namespace xv::sample {
namespace {

Picture ArtsFlat(int w, int h, Rgb colour, int frames = 1) {
  Picture p(w * frames, h);
  for (int f = 0; f < frames; ++f) {
    p.FillRect(f * w, 0, w, h, ToRgb565(colour));
    // The second frame is the pressed look.
    p.Bevel(f * w, 0, w, h, f == 0);
  }
  return p;
}

// Pads to three digits for n from 0 to 99: 7 gives wug007, 36 gives wug036.
std::string ArtsNumbered(int n) { return "wug" + std::string(n < 10 ? "00" : "0") + std::to_string(n); }

}  // namespace

std::vector<NamedPicture> MartialArtsWindowPictures() {
  constexpr int kWindowWidth = 523, kWindowHeight = 458, kTab = 24;
  std::vector<NamedPicture> out;
  auto both = [&out](const std::string& name, const Picture& picture) {
    out.push_back({name, picture});
    out.push_back({name + "s", picture});
  };
  // The groups' backgrounds, light so that the rows' dark text shows; each group a shade of its own.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 36}) {
    const auto step = static_cast<std::uint8_t>(3 * (n % 16));
    out.push_back({ArtsNumbered(n), ArtsFlat(kWindowWidth, kWindowHeight, {static_cast<std::uint8_t>(236 - step), 224, static_cast<std::uint8_t>(196 + step)})});
  }
  for (int n = 21; n <= 35; ++n) {
    // The last tab, n = 35, has step 112, so red 232 and blue 88; from n = 38 red would pass 255
    // and wrap.
    const auto step = static_cast<std::uint8_t>(8 * (n - 21));
    both(ArtsNumbered(n), ArtsFlat(kTab, kTab, {static_cast<std::uint8_t>(120 + step), 72, static_cast<std::uint8_t>(200 - step)}, 2));
  }
  out.push_back({"wuspec", ArtsFlat(kTab, kTab, {40, 150, 160}, 2)});
  out.push_back({"wuonly", ArtsFlat(kTab, kTab, {200, 160, 40}, 2)});
  out.push_back({"wug041", ArtsFlat(8, 12, {190, 30, 24})});
  both("frm002", ArtsFlat(kWindowWidth, kWindowHeight, {214, 206, 190}));
  const Rgb arrow{110, 150, 90};
  out.push_back({"arr003", ArtsFlat(24, 16, arrow, 2)});
  out.push_back({"arr004", ArtsFlat(24, 16, arrow, 2)});
  out.push_back({"arr005", ArtsFlat(12, 12, arrow, 2)});
  out.push_back({"arr006", ArtsFlat(12, 12, arrow, 2)});
  out.push_back({"arr201", ArtsFlat(36, 20, arrow, 2)});
  return out;
}

}  // namespace xv::sample
