#include "make_sample_data/sample_auction.h"

namespace xv::sample {
namespace {

constexpr Rgb kAuctionInk{236, 226, 200}, kAuctionDim{150, 136, 110};

// The window's channel columns start where the client draws their texts (113 + 167 i) and the
// row captions stand left of them, at the rows the client uses.
Picture AuctionFrame(FontFace& font) {
  Picture p(800, 548);
  p.Gradient(0, 0, 800, 548, {74, 52, 38}, {34, 24, 20});
  p.Bevel(0, 0, 800, 548, true);
  p.TextCentred(font, 0, 12, 800, 30, "拍卖场", 20, ToRgb565(kAuctionInk));
  constexpr const char* kChannel[] = {"第一频道", "第二频道", "第三频道", "第四频道"};
  for (int i = 0; i < 4; ++i) {
    const int x = 105 + 167 * i;
    p.FillRect(x, 56, 160, 398, ToRgb565({28, 22, 20}));
    p.Bevel(x, 56, 160, 398, false);
    p.TextCentred(font, x, 60, 160, 22, kChannel[i], 14, ToRgb565(kAuctionInk));
    // The frame of the channel's batch cell at (168 + 167 i, 98).
    p.Bevel(167 + 167 * i, 97, 38, 38, false);
    for (int row = 0; row < 10; ++row) p.FillRect(x + 4, 182 + 25 * row, 152, 1, ToRgb565({60, 48, 40}));
  }
  constexpr const char* kCaption[] = {"物品", "数量", "出价者", "计数", "价格", "排队"};
  constexpr int kCaptionY[] = {162, 187, 213, 238, 262, 287};
  for (int r = 0; r < 6; ++r) p.Text(font, 14, kCaptionY[r], kCaption[r], 13, ToRgb565(kAuctionDim));
  // The position query's label is drawn by the client at (113, 460); a sunken strip under it.
  p.Bevel(109, 456, 188, 24, false);
  return p;
}

Picture AuctionButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{204, 164, 90} : Rgb{140, 100, 50}, f == 0 ? Rgb{140, 100, 50} : Rgb{190, 150, 80});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565({36, 26, 16}));
  }
  return p;
}

// The pop-up is drawn from two column bands of one 200-wide picture.
Picture PositionPopUp() {
  Picture p(200, 200);
  p.Gradient(0, 0, 200, 200, {40, 44, 60}, {20, 22, 34});
  p.Bevel(0, 0, 200, 180, true);
  return p;
}

Picture SelectionWindow(FontFace& font) {
  Picture p(549, 435);
  p.Gradient(0, 0, 549, 435, {200, 184, 150}, {150, 128, 92});
  p.Bevel(0, 0, 549, 435, true);
  p.TextCentred(font, 0, 36, 549, 26, "拍卖物品", 18, ToRgb565({40, 30, 20}));
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 5; ++j) p.Bevel(65 + 40 * j, 209 + 40 * k, 38, 38, false);
  for (int l = 0; l < 6; ++l)
    for (int k = 0; k < 4; ++k) p.Bevel(319 + 40 * k, 79 + 40 * l, 38, 38, false);
  return p;
}

}  // namespace

std::vector<NamedPicture> AuctionWindowPictures(FontFace& font) {
  // The menu catalogue adds each under its simplified-mode name ("s") too.
  return {{"Frm008", AuctionFrame(font)},
          {"saf003", AuctionButtons(font, 60, 24, "喊价")},
          {"saf004", AuctionButtons(font, 60, 24, "拍卖")},
          {"add012", PositionPopUp()},
          {"ivt001", SelectionWindow(font)}};
}

}  // namespace xv::sample
