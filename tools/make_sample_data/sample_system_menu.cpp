/*
 * Draws each button as a strip of equal frames side by side in one picture, and returns the
 * pictures with the names they are stored under. SysFrame paints one frame; BigButton and
 * MenuButton call it once per frame with a growing x, and the slide button does so directly.
 * Several pictures go out twice under different names, so a change to one drawing shows under
 * both.
 */
#include "make_sample_data/sample_system_menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace xv::sample {
namespace {

const std::uint16_t kSysInk = ToRgb565({36, 30, 22});
const std::uint16_t kSysLight = ToRgb565({248, 244, 232});

// One frame of a strip: a flat face, a raised (or sunken) edge and the label in the middle.
void SysFrame(Picture& p, FontFace& font, int x, int w, Rgb face, bool raised, std::string_view label,
              int size, std::uint16_t ink) {
  // The face goes first because the edge and the label are drawn over it.
  p.FillRect(x, 0, w, p.Height(), ToRgb565(face));
  p.Bevel(x, 0, w, p.Height(), raised);
  // A sunken frame moves its label one pixel right and down, so the text seems to sink with the
  // face.
  p.TextCentred(font, x + (raised ? 0 : 1), raised ? 0 : 1, w, p.Height(), label, size, ink);
}

Rgb Shade(Rgb c, int percent) {
  // The product is computed as int and capped before the cast, since a bright channel can pass
  // 255: 210 at 124 percent gives 260, which without the cap would wrap to 4.
  const auto f = [percent](std::uint8_t v) { return static_cast<std::uint8_t>(std::min(255, v * percent / 100)); };
  return {f(c.r), f(c.g), f(c.b)};
}

// Normal, hover, pressed, then six animation frames whose face brightens and fades again.
Picture BigButton(FontFace& font, int h, Rgb face, std::string_view label) {
  constexpr int kWidth = 44;
  // One brightness per frame, in strip order: index 2 is the pressed face, and indexes 3 to 8 rise
  // to 124 and fall back to 110, near the 104 they start from, so a repeat shows no jump.
  constexpr std::array<int, 9> kPercent = {100, 118, 80, 104, 110, 118, 124, 118, 110};
  Picture p(kWidth * 9, h);
  for (int frame = 0; frame < 9; ++frame)
    SysFrame(p, font, frame * kWidth, kWidth, Shade(face, kPercent[static_cast<std::size_t>(frame)]), frame != 2,
             label, 11, frame == 2 ? kSysLight : kSysInk);
  return p;
}

// A button of the menu: normal and pressed.
Picture MenuButton(FontFace& font, std::string_view label) {
  Picture p(280, 30);
  SysFrame(p, font, 0, 140, {196, 170, 120}, true, label, 14, kSysInk);
  SysFrame(p, font, 140, 140, {132, 104, 64}, false, label, 14, kSysLight);
  return p;
}

}  // namespace

std::vector<NamedPicture> SystemMenuPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  Picture panel(523, 458);
  panel.FillRect(0, 0, 523, 458, ToRgb565({214, 198, 164}));
  panel.Bevel(0, 0, 523, 458, true);
  // A second edge one pixel further in, hence 521 by 456, makes the border look thicker.
  panel.Bevel(1, 1, 521, 456, true);
  panel.TextCentred(font, 0, 40, 523, 40, "System", 22, kSysInk);
  out.push_back({"sys001", panel});
  out.push_back({"sys001s", panel});
  // By picture number 2..11: the label, and the simplified-mode name of the same button.
  struct Button {
    const char* label;
    const char* simplified;
  };
  constexpr std::array<Button, 10> kButtons = {{{"On-line time", "add031s"}, {"Clear chat", "add032s"},
                                                {"News", "add033s"}, {"Screen chat", "add034s"},
                                                {"Channels", "add035s"}, {"Sound", "add036s"},
                                                {"Password", "add037s"}, {"Leave game", "add038s"},
                                                {"Music", "add039s"}, {"Display", "add040s"}}};
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const Picture button = MenuButton(font, kButtons[i].label);
    // The names count from 2 because the panel has taken sys001.
    const int number = static_cast<int>(i) + 2;
    // The prefix keeps the number three digits wide: 9 gives "sys009" and 10 gives "sys010".
    out.push_back({(number < 10 ? "sys00" : "sys0") + std::to_string(number), button});
    out.push_back({kButtons[i].simplified, button});
  }
  constexpr std::array<const char*, 5> kColumn = {"Arts", "Sheet", "Items", "Cmds", "System"};
  constexpr std::array<Rgb, 5> kFaces = {{{200, 120, 96}, {120, 160, 200}, {150, 184, 110}, {210, 180, 100}, {170, 150, 196}}};
  for (int i = 0; i < 5; ++i) {
    // The last button of the column is 65 pixels high, the other four 61.
    const Picture button = BigButton(font, i == 4 ? 65 : 61, kFaces[static_cast<std::size_t>(i)], kColumn[static_cast<std::size_t>(i)]);
    // The five buttons become yu031 to yu035 here and yu036 to yu040 below; a sixth would make the
    // two ranges overlap at yu036.
    out.push_back({"yu0" + std::to_string(31 + i), button});
    out.push_back({"yu0" + std::to_string(36 + i), button});
  }
  Picture slide(72, 24);
  SysFrame(slide, font, 0, 24, {196, 170, 120}, true, "^", 14, kSysInk);
  SysFrame(slide, font, 24, 24, {224, 204, 150}, true, "^", 14, kSysInk);
  SysFrame(slide, font, 48, 24, {132, 104, 64}, false, "^", 14, kSysLight);
  out.push_back({"yu013", slide});
  Picture plate(42, 44);
  plate.Ellipse(0, 0, 42, 44, ToRgb565({92, 72, 48}));
  plate.Ellipse(0, 0, 42, 44, kSysInk, 2);
  out.push_back({"yu012", plate});
  return out;
}

}  // namespace xv::sample
