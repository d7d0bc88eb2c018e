/*
 * Draws the wedding windows, tabs and firework sprites from gradients, rectangles, ellipses and
 * text, and returns them as pairs of name and picture. The windows start from one shared bevelled
 * panel. An animated sprite is a single picture with its frames in equal cells, so a frame's
 * origin is its index times the cell size. The drawing functions share only the colour constants
 * and the caller's font.
 */
#include "make_sample_data/sample_weddings.h"

#include <algorithm>
#include <string>

namespace xv::sample {
namespace {

constexpr Rgb kGoldWedding{240, 200, 90}, kDeepRedWedding{140, 24, 28}, kRedWedding{200, 40, 40}, kInkWedding{60, 20, 16};

// The bevel goes on after the gradient, which covers the whole panel and would paint over the
// edge.
Picture WeddingPanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// The booking window: a title, the eight day columns' header band, the four rows' labels and
// the grid of cells.
Picture WeddingBookingWindow(FontFace& font) {
  Picture p = WeddingPanel(739, 370, kDeepRedWedding, {90, 16, 20});
  p.TextCentred(font, 0, 20, 739, 40, "婚礼预约", 24, ToRgb565(kGoldWedding));
  p.FillRect(102, 89, 572, 29, ToRgb565({110, 20, 24}));
  // Each label names three of the twelve double-hours, so four rows cover a whole day.
  constexpr const char* kRowsWedding[] = {"子丑寅", "卯辰巳", "午未申", "酉戌亥"};
  for (int r = 0; r < 4; ++r) {
    p.TextCentred(font, 60, 124 + 42 * r, 40, 40, kRowsWedding[r], 11, ToRgb565(kGoldWedding));
    for (int c = 0; c < 8; ++c) {
      // Cells are 64 by 40 on a step of 72 by 42. The last column ends at 104 + 72 * 7 + 64 = 672,
      // just inside the header band's right edge at 674.
      p.FillRect(104 + 72 * c, 124 + 42 * r, 64, 40, ToRgb565({170, 50, 50}));
      p.Bevel(104 + 72 * c, 124 + 42 * r, 64, 40, false);
    }
  }
  return p;
}

Picture WeddingGiftWindow(FontFace& font) {
  Picture p = WeddingPanel(567, 448, {230, 90, 80}, kDeepRedWedding);
  p.TextCentred(font, 0, 20, 567, 40, "婚礼抽奖礼品", 24, ToRgb565(kGoldWedding));
  for (int s = 0; s < 3; ++s) {
    // The third slot ends at 94 + 68 * 2 + 36 = 266, the same right edge as the grid below.
    p.FillRect(94 + 68 * s, 103, 36, 36, ToRgb565({250, 230, 190}));
    p.Bevel(94 + 68 * s, 103, 36, 36, false);
  }
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) {
      // Five columns by four rows of 36-pixel cells with 4-pixel gaps, ending at x 266 and y 340.
      p.FillRect(70 + 40 * i, 184 + 40 * j, 36, 36, ToRgb565({120, 30, 30}));
      p.Bevel(70 + 40 * i, 184 + 40 * j, 36, 36, false);
    }
  return p;
}

Picture WeddingProposalWindow(FontFace& font) {
  Picture p = WeddingPanel(352, 255, {250, 200, 200}, {200, 100, 110});
  // The disc and the character use the same box, which keeps the character centred on the disc.
  p.Ellipse(30, 60, 110, 100, ToRgb565(kRedWedding));
  p.TextCentred(font, 30, 60, 110, 100, "囍", 56, ToRgb565(kGoldWedding));
  return p;
}

Picture WeddingTab(FontFace& font, std::string_view caption) {
  Picture p(56 * 2, 20);
  // Frame 0 is the darker state and frame 1 the lighter one, with the bevel turned round.
  for (int f = 0; f < 2; ++f) {
    p.Gradient(56 * f, 0, 56, 20, f == 0 ? Rgb{200, 170, 120} : Rgb{250, 220, 150}, {150, 110, 70});
    p.Bevel(56 * f, 0, 56, 20, f == 0);
    p.TextCentred(font, 56 * f, 0, 56, 20, caption, 12, ToRgb565(kInkWedding));
  }
  return p;
}

// Sixteen frames of a sparkle growing and fading, side by side.
Picture WeddingFireStrip(int w, int h, Rgb colour) {
  Picture p(w * 16, h);
  for (int f = 0; f < 16; ++f) {
    // Runs 0 to 7 and back to 0, so frames 7 and 8 are the largest and the strip ends as it began.
    const int grow = f < 8 ? f : 15 - f;
    // For a 36 by 35 cell the width goes from 35 * 2 / 24 = 2, raised to 3, up to 35 * 9 / 24 =
    // 13. The minimum of 3 keeps the half-size core below at least one pixel wide.
    const int d = std::max(3, std::min(w, h) * (grow + 2) / 24);
    p.Ellipse(w * f + (w - d) / 2, (h - d) / 2, d, d, ToRgb565(colour));
    p.Ellipse(w * f + (w - d / 2) / 2, (h - d / 2) / 2, d / 2, d / 2, ToRgb565({255, 255, 230}));
  }
  return p;
}

// The sparks: 20 columns (the spark's age) by 13 rows of cells.
Picture WeddingSparkSheet(int cellHeight, Rgb colour) {
  Picture p(12 * 20, cellHeight * 13);
  for (int c = 0; c < 20; ++c)
    for (int r = 0; r < 13; ++r) {
      // One pixel is lost every three columns: 8 at age 0, 2 at ages 18 and 19. The rows are all
      // alike.
      const int d = std::max(2, 8 - c / 3);
      p.Ellipse(12 * c + (12 - d) / 2, cellHeight * r + (cellHeight - d) / 2, d, d, ToRgb565(colour));
    }
  return p;
}

// Eight frames of a rising rocket with its trail.
Picture WeddingRocketStrip() {
  Picture p(36 * 8, 36);
  for (int f = 0; f < 8; ++f) {
    p.FillRect(36 * f + 16, 10, 4, 16, ToRgb565({250, 200, 120}));
    // The head drops one pixel on odd frames, while the trail below cycles through lengths 8, 7
    // and 6.
    p.Ellipse(36 * f + 13, 4 + f % 2, 10, 10, ToRgb565({255, 250, 200}));
    p.FillRect(36 * f + 17, 26, 2, 8 - f % 3, ToRgb565({240, 120, 40}));
  }
  return p;
}

// Four frames across, twelve colour rows down (six colours for each of the two variants).
Picture WeddingDotSheet(int cell) {
  constexpr Rgb kColoursWedding[] = {{255, 80, 80}, {255, 200, 60}, {120, 255, 120}, {100, 200, 255}, {255, 130, 255}, {255, 255, 255}};
  Picture p(cell * 4, cell * 12);
  for (int r = 0; r < 12; ++r)
    for (int f = 0; f < 4; ++f) {
      // Even frames fill the cell and odd ones leave a one-pixel margin, which makes the dot
      // twinkle.
      const int d = cell - (f % 2) * 2;
      // Rows 6 to 11 repeat the colours of rows 0 to 5 for the second variant.
      p.Ellipse(cell * f + (cell - d) / 2, cell * r + (cell - d) / 2, d, d, ToRgb565(kColoursWedding[r % 6]));
    }
  return p;
}

// Five animation cells of a red packet (or a paper gift) side by side.
Picture WeddingGiftStrip(FontFace& font, int w, int h, Rgb colour, std::string_view mark) {
  Picture p(w * 5, h);
  for (int f = 0; f < 5; ++f) {
    const int inset = f % 2;
    p.FillRect(w * f + inset, inset, w - 2 * inset, h - 2 * inset, ToRgb565(colour));
    p.Bevel(w * f + inset, inset, w - 2 * inset, h - 2 * inset, true);
    // The text is centred in the full cell, not the inset one, so it stays still while the packet
    // pulses. Its size is 16 from a height of 20 up and shrinks below that.
    p.TextCentred(font, w * f, 0, w, h, mark, std::min(h - 4, 16), ToRgb565(kGoldWedding));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> WeddingPictures(FontFace& font) {
  // Sizes passed here are those of one frame or cell; the helpers multiply them, so fre012 becomes
  // 36 * 16 = 576 pixels wide.
  std::vector<NamedPicture> pictures = {
      {"mag002", WeddingBookingWindow(font)},
      {"mag001", WeddingGiftWindow(font)},
      {"mag008", WeddingProposalWindow(font)},
      {"tab001", WeddingTab(font, "武器")},
      {"tab002", WeddingTab(font, "防具")},
      {"tab003", WeddingTab(font, "道具")},
      {"tab004", WeddingTab(font, "其他")},
      {"fre012", WeddingFireStrip(36, 35, {255, 90, 90})},
      {"fre013", WeddingFireStrip(20, 22, {255, 220, 80})},
      {"fre015", WeddingFireStrip(20, 20, {120, 255, 140})},
      {"fre014", WeddingFireStrip(20, 30, {120, 180, 255})},
      {"fre011", WeddingFireStrip(42, 41, {255, 150, 255})},
      {"cfb001", WeddingSparkSheet(12, {255, 120, 120})},
      {"cfb003", WeddingSparkSheet(12, {255, 230, 120})},
      {"cfb004", WeddingSparkSheet(14, {140, 255, 140})},
      {"cfb005", WeddingSparkSheet(12, {140, 200, 255})},
      {"cfb006", WeddingSparkSheet(14, {255, 160, 255})},
      {"cfb002", WeddingRocketStrip()},
      {"cfr001", WeddingDotSheet(7)},
      {"cfr002", WeddingDotSheet(9)},
      {"rmo001", WeddingGiftStrip(font, 35, 25, kRedWedding, "福")},
      {"rmo003", WeddingGiftStrip(font, 75, 30, kRedWedding, "红包")},
      {"rmo002", WeddingGiftStrip(font, 100, 65, kRedWedding, "大红包")},
      {"wpa001", WeddingGiftStrip(font, 20, 24, {250, 240, 200}, "礼")},
      {"wpa002", WeddingGiftStrip(font, 23, 20, {250, 200, 220}, "礼")},
      {"wpa003", WeddingGiftStrip(font, 23, 20, {200, 230, 250}, "礼")},
      {"ThreeF", WeddingGiftStrip(font, 40, 40, kGoldWedding, "福")},
  };
  return pictures;
}

}  // namespace xv::sample
