/*
 * Adds the lottery's effect to an event pack and draws the pictures of its windows. The two public
 * functions are independent: one checks the place its effect lands in, the other returns named
 * pictures built from panels, button cells, number balls and animation strips. Pictures with
 * several cells hold them left to right at equal width, so cell f starts at f * w.
 */
#include "make_sample_data/sample_lottery.h"

#include <stdexcept>
#include <string>

#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

constexpr Rgb kLotteryTop{236, 222, 190}, kLotteryBottom{200, 176, 132}, kLotteryInk{60, 40, 24};

Picture LotteryPanel(int w, int h, Rgb top = kLotteryTop, Rgb bottom = kLotteryBottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Two cells side by side (released and pressed, or normal and chosen), each with the caption.
Picture LotteryCells(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{214, 96, 64} : Rgb{250, 200, 90}, f == 0 ? Rgb{160, 60, 40} : Rgb{210, 150, 60});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, 13, ToRgb565({255, 250, 230}));
  }
  return p;
}

// The number sheet: cell 0 the empty slot, cell n the ball of number n, 25 x 24 each.
Picture NumberSheet(FontFace& font) {
  constexpr int kCell = 25, kHeight = 24;
  // The cell index is the number itself, so ball 7 starts at x = 175 and the sheet is 50 * 25 =
  // 1250 pixels wide for 0 to 49.
  Picture p(kCell * 50, kHeight);
  for (int n = 0; n < 50; ++n) {
    p.Ellipse(n * kCell + 1, 1, kCell - 2, kHeight - 2, ToRgb565(n == 0 ? Rgb{150, 140, 120} : Rgb{250, 236, 120}));
    if (n > 0) p.TextCentred(font, n * kCell, 0, kCell, kHeight, std::to_string(n), 11, ToRgb565(kLotteryInk));
  }
  return p;
}

// A strip of `frames` frames of a turning drum or a rolling ball.
Picture Strip(int w, int h, int frames, bool ball) {
  Picture p(w * frames, h);
  for (int f = 0; f < frames; ++f) {
    if (ball) {
      p.Ellipse(f * w + 2, 2, w - 4, h - 4, ToRgb565({240, 60, 50}));
      p.FillRect(f * w + w / 2 - 2 + (f % 4) - 1, h / 2 - 2, 4, 4, ToRgb565({255, 255, 255}));
    } else {
      p.Gradient(f * w, 0, w, h, {110, 150, 200}, {60, 90, 140});
      p.Ellipse(f * w + 12, 6, w - 24, h - 12, ToRgb565({200, 220, 250}), 3);
      // The bar moves 3 pixels a frame and starts over after five: at width 84 its left edge goes
      // 35, 38, 41, 44, 47, so ten frames make two rounds.
      p.FillRect(f * w + w / 2 - 1 + (f % 5) * 3 - 6, 10, 3, h - 20, ToRgb565({250, 250, 250}));
    }
  }
  return p;
}

}  // namespace

void AddSampleLotteryEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect service;
  service.Kind = kServiceKind;
  service.Param = kSampleLotteryService;
  // The constant is only valid if the pack hands back index 9, so a change in the order of added
  // effects stops here. The check follows the add, so the call on the pack has already been made
  // when it throws.
  if (pack.AddEffect(service) != kSampleLotteryEffect) throw std::logic_error("sample lottery effect misplaced");
}

std::vector<NamedPicture> LotteryWindowPictures(FontFace& font) {
  return {{"lote06", LotteryPanel(570, 449)},
          {"lote01", LotteryCells(font, 86, 30, "")},
          {"lote03", LotteryPanel(100, 20, {250, 244, 226}, {230, 220, 196})},
          {"lote_k1", NumberSheet(font)},
          {"lote13", LotteryCells(font, 86, 30, "Clear")},
          {"lote14", LotteryCells(font, 86, 30, "Stop")},
          {"lote15", LotteryCells(font, 86, 30, "Make")},
          {"lote16", LotteryCells(font, 86, 30, "Buy")},
          {"lote11", LotteryCells(font, 86, 30, "Claim")},
          {"lote12", LotteryCells(font, 86, 30, "Query")},
          {"lote10", LotteryPanel(199, 172, {90, 70, 110}, {50, 36, 70})},
          {"lote07", Strip(84, 63, 10, false)},
          {"lote08", Strip(37, 24, 1, true)},
          {"lote09", Strip(35, 35, 8, true)}};
}

}  // namespace xv::sample
