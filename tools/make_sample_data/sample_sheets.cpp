#include "make_sample_data/sample_sheets.h"

#include <algorithm>
#include <string>

namespace xv::sample {
namespace {

const std::uint16_t kSheetInk = ToRgb565({40, 32, 24});
const std::uint16_t kSheetEdge = ToRgb565({236, 224, 196});

Picture FlatBox(int w, int h, Rgb fill) {
  Picture p(w, h, ToRgb565(fill));
  p.Bevel(0, 0, w, h, true);
  return p;
}

// A strip of `frames` frames of one size: normal, pressed (darker), disabled (grey).
Picture FlatStrip(FontFace& font, int w, int h, int frames, Rgb fill, std::string_view caption) {
  Picture p(w * frames, h);
  for (int f = 0; f < frames; ++f) {
    const Rgb colour = f == 0 ? fill : f == 1 ? Rgb{static_cast<std::uint8_t>(fill.r * 3 / 4), static_cast<std::uint8_t>(fill.g * 3 / 4),
                                                    static_cast<std::uint8_t>(fill.b * 3 / 4)}
                                              : Rgb{150, 146, 140};
    p.FillRect(f * w, 0, w, h, ToRgb565(colour));
    p.Bevel(f * w, 0, w, h, f != 1);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, std::min(14, h - 4), kSheetInk);
  }
  return p;
}

// The sheet's page: a dark field for the light labels, the portrait's and body's places framed.
Picture SheetBackground(FontFace& font) {
  Picture p = FlatBox(523, 458, {52, 46, 40});
  p.FillRect(4, 4, 515, 450, ToRgb565({52, 46, 40}));
  p.Bevel(4, 4, 515, 450, false);
  p.TextCentred(font, 60, 40, 160, 24, "人物", 18, kSheetEdge);
  p.Bevel(100, 127, 70, 86, false);
  p.Bevel(82, 235, 110, 130, false);
  return p;
}

// A standing figure in the condition's colour.
Picture BodyFigure(Rgb colour) {
  Picture p(100, 120);
  p.Ellipse(38, 2, 24, 24, ToRgb565(colour));
  p.FillRect(34, 28, 32, 50, ToRgb565(colour));
  p.FillRect(36, 78, 10, 40, ToRgb565(colour));
  p.FillRect(54, 78, 10, 40, ToRgb565(colour));
  p.Ellipse(38, 2, 24, 24, kSheetEdge, 1);
  return p;
}

// Two 12 x 12 frames of the wandering marker.
Picture MarkerStrip(Rgb colour) {
  Picture p(24, 12);
  p.Ellipse(1, 1, 10, 10, ToRgb565(colour));
  p.Ellipse(13, 3, 8, 8, ToRgb565(colour));
  return p;
}

Picture SheetFace(FontFace& font, int number, bool female) {
  Picture p = FlatBox(64, 80, female ? Rgb{200, 150, 170} : Rgb{150, 176, 208});
  p.TextCentred(font, 0, 0, 64, 80, std::to_string(number), 20, kSheetInk);
  return p;
}

// A team strip's head: a round face in a 36-pixel square (the strip's step is 38), its number on it.
Picture TeamHead(FontFace& font, int number, bool female) {
  constexpr int kSide = 36;
  Picture p(kSide, kSide);
  p.Ellipse(3, 1, kSide - 6, kSide - 2, ToRgb565(female ? Rgb{232, 176, 188} : Rgb{214, 170, 140}));
  p.Ellipse(3, 1, kSide - 6, kSide - 2, kSheetInk, 1);
  if (number > 0) p.TextCentred(font, 0, 0, kSide, kSide, std::to_string(number), 14, kSheetInk);
  return p;
}

}  // namespace

std::vector<NamedPicture> CharacterSheetPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  out.push_back({"inf007", SheetBackground(font)});
  // Poisoned, injured, sound, castrated; each body with its marker strip.
  const Rgb looks[4] = {{96, 176, 72}, {200, 72, 56}, {224, 200, 160}, {168, 160, 200}};
  const char* bodies[4] = {"inf001", "inf002", "inf003", "inf008"};
  const char* markers[4] = {"inf004", "inf005", "inf006", "inf009"};
  for (int i = 0; i < 4; ++i) {
    out.push_back({bodies[i], BodyFigure(looks[i])});
    out.push_back({markers[i], MarkerStrip(looks[i])});
  }
  out.push_back({"arr201", FlatStrip(font, 36, 20, 2, {206, 168, 100}, "<")});
  out.push_back({"lottery3", FlatStrip(font, 11, 11, 3, {120, 200, 120}, "")});
  // The style-1 faces of the portrait table: "hbd101".."hbd105", and "hbd10" for the rest.
  for (const bool female : {false, true}) {
    const std::string stem = female ? "hgd10" : "hbd10";
    out.push_back({stem, SheetFace(font, 0, female)});
    for (int k = 1; k <= 5; ++k) out.push_back({stem + std::to_string(k), SheetFace(font, k, female)});
  }
  // The style-2 heads the team strip draws: "hbd201".."hbd205", and "hbd20" for the codes 6..16.
  for (const bool female : {false, true}) {
    const std::string stem = female ? "hgd20" : "hbd20";
    out.push_back({stem, TeamHead(font, 0, female)});
    for (int k = 1; k <= 5; ++k) out.push_back({stem + std::to_string(k), TeamHead(font, k, female)});
  }
  // The system menu's buttons, simplified-mode names.
  static constexpr const char* kSystemButtons[10] = {"上线时间", "对话清除", "新闻", "对话显示", "频道",
                                                     "音效",     "修改密码", "离开游戏", "音乐", "显示模式"};
  for (int i = 0; i < 10; ++i)
    out.push_back({"add0" + std::to_string(31 + i) + "s", FlatStrip(font, 140, 30, 2, {206, 168, 100}, kSystemButtons[i])});
  return out;
}

}  // namespace xv::sample
