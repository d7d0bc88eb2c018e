/*
 * Draws the pictures of the trade, mall and shark windows and returns them in memory, paired with
 * their archive names; nothing is written to disk here. Panels and buttons come from two shared
 * helpers, so the windows keep one look, and the few remaining pictures are drawn in place. Button
 * pictures hold their states side by side in equal widths.
 */
#include "make_sample_data/sample_economy.h"

#include <string>

namespace xv::sample {
namespace {

constexpr Rgb kTradeInk{40, 32, 24};

Picture TradePanel(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, {214, 200, 170}, {172, 150, 112});
  // Comes after the gradient, which would otherwise paint over the edge.
  p.Bevel(0, 0, w, h, true);
  return p;
}

// `frames` frames side by side: released, then pressed.
Picture TradeButtons(FontFace& font, int w, int h, int frames, std::string_view caption) {
  Picture p(w * frames, h);
  for (int f = 0; f < frames; ++f) {
    // The pressed frame runs from dark to light instead of light to dark, its bevel is turned
    // inwards and its caption moves one pixel right and down. With a width of 38, frame 1 starts
    // at x 38 and its caption box at (39, 1). A third frame would get the pressed colours again,
    // with the caption shifted by two.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{198, 160, 96} : Rgb{146, 108, 58}, f == 0 ? Rgb{150, 112, 60} : Rgb{182, 142, 82});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565(kTradeInk));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> TradeWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  // Stores one drawing under both script names, so the two variants cannot drift apart.
  const auto both = [&out](const std::string& traditional, const std::string& simplified, const Picture& picture) {
    out.push_back({traditional, picture});
    out.push_back({simplified, picture});
  };
  both("frm005", "frm005s", TradePanel(549, 433));
  both("sil001", "sil001s", TradeButtons(font, 38, 23, 2, "$"));
  both("TrainP", "TrainP_s", TradeButtons(font, 76, 23, 2, "点数"));
  both("Orb_Coin", "Orb_Coins", TradeButtons(font, 76, 23, 2, "娱乐币"));
  // Gives tab001s to tab004s. The two zeros are fixed text, so the names keep three digits only up
  // to 9.
  for (int i = 1; i <= 4; ++i) out.push_back({"tab00" + std::to_string(i) + "s", TradeButtons(font, 56, 20, 2, "Tab " + std::to_string(i))});
  out.push_back({"saf001", TradeButtons(font, 56, 30, 2, "确认")});
  out.push_back({"saf002", TradeButtons(font, 56, 30, 2, "再确认")});
  Picture box(90, 22);
  box.FillRect(0, 0, 90, 22, ToRgb565({40, 36, 32}));
  box.Bevel(0, 0, 90, 22, false);
  out.push_back({"NumBx", box});
  return out;
}

std::vector<NamedPicture> MallWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out{{"OrbF001", TradePanel(800, 600)},
                                {"OrbF002", TradePanel(350, 20)},
                                {"OrbF003", TradePanel(100, 180)},
                                {"OrbF004", TradePanel(331, 43)},
                                {"OrbSman", TradePanel(120, 120)},
                                {"OrbB001", TradeButtons(font, 102, 28, 2, "购买")},
                                {"OrbB002", TradeButtons(font, 102, 28, 2, "清除")},
                                {"OrbB008", TradeButtons(font, 86, 18, 2, "购买")},
                                {"OrbB010L", TradeButtons(font, 20, 18, 2, "<")},
                                {"OrbB010R", TradeButtons(font, 20, 18, 2, ">")},
                                {"OrbB009U", TradeButtons(font, 20, 18, 2, "^")},
                                {"OrbB009D", TradeButtons(font, 20, 18, 2, "v")}};
  // OrbB003 gets the notice caption; OrbB004 to OrbB007 share the goods caption.
  for (int i = 3; i <= 7; ++i) out.push_back({"OrbB00" + std::to_string(i), TradeButtons(font, 74, 23, 2, i == 3 ? "公告" : "商品")});
  return out;
}

std::vector<NamedPicture> SharkWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out{{"OrbF005", TradePanel(534, 420)}};
  const char* captions[] = {"训练", "喂食", "游戏", "点数", "改名", "抛弃"};
  // The names count from 1 and the captions from 0: captions[0] goes to OrbB011 and captions[5] to
  // OrbB016. The loop bound must match the length of the array.
  for (int i = 0; i < 6; ++i) out.push_back({"OrbB01" + std::to_string(i + 1), TradeButtons(font, 72, 28, 2, captions[i])});
  out.push_back({"OrbB017U", TradeButtons(font, 20, 18, 2, "^")});
  out.push_back({"OrbB017D", TradeButtons(font, 20, 18, 2, "v")});
  for (int k = 1; k <= 4; ++k) {
    Picture kind(160, 110);
    // The lower blue tells the kinds apart: 120, 150, 180 and 210 for k from 1 to 4. The cast is
    // needed because braces refuse the narrowing from int; from k = 6 the sum, 270, would no
    // longer fit the byte.
    kind.Gradient(0, 0, 160, 110, {40, 80, 140}, {20, 40, static_cast<std::uint8_t>(90 + 30 * k)});
    kind.Bevel(0, 0, 160, 110, false);
    out.push_back({"OrbS" + std::to_string(k), kind});
  }
  // The room's ready button in both scripts; the arena's menu and room draw on the windows
  // "ash004" and "ash005" that the sect and the lotto windows share.
  for (const char* suffix : {"", "s"}) {
    // The std::string is needed, as a literal and a char pointer cannot be added.
    out.push_back({std::string("OrbCk1") + suffix, TradeButtons(font, 48, 20, 2, "准备")});
    out.push_back({std::string("OrbCk2") + suffix, TradeButtons(font, 48, 20, 2, "就绪")});
  }
  return out;
}

}  // namespace xv::sample
