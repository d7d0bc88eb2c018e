/*
 * Builds the buttons of the top-up windows, each a picture twice the button's width with the
 * normal frame on the left and the pressed one on the right. All share one drawing routine and
 * differ in name, size, face colour and caption.
 */
#include "make_sample_data/sample_top_up.h"

#include <algorithm>
#include <string_view>

namespace xv::sample {
namespace {

// Normal and pressed side by side, the caption centred.
Picture TopUpButton(FontFace& font, int w, int h, Rgb face, std::string_view caption) {
  Picture p(w * 2, h);
  // The text size follows the height but stays within 9 to 14; heights 20, 28 and 64 all give 14.
  const int size = std::max(9, std::min(14, h - 6));
  for (int f = 0; f < 2; ++f) {
    // The pressed face has three quarters of each channel: 176, 120, 60 becomes 132, 90, 45.
    p.FillRect(f * w, 0, w, h, ToRgb565(f == 0 ? face : Rgb{static_cast<std::uint8_t>(face.r * 3 / 4),
                                                            static_cast<std::uint8_t>(face.g * 3 / 4),
                                                            static_cast<std::uint8_t>(face.b * 3 / 4)}));
    p.Bevel(f * w, 0, w, h, f == 0);
    // Adding f shifts the pressed caption one pixel right and down.
    p.TextCentred(font, f * w + f, f, w, h, caption, size, ToRgb565({255, 255, 255}));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> TopUpWindowPictures(FontFace& font) {
  const Rgb card{176, 120, 60}, alipay{22, 119, 255}, wechat{26, 173, 25}, plain{120, 100, 80};
  return {{"dianka", TopUpButton(font, 48, 20, card, "点卡")},
          {"an_zhifubao", TopUpButton(font, 65, 20, alipay, "支付宝")},
          {"an_weixin", TopUpButton(font, 48, 20, wechat, "微信")},
          {"shuaxin", TopUpButton(font, 48, 20, plain, "刷新")},
          {"mcdfresh", TopUpButton(font, 66, 28, plain, "刷新")},
          {"Mcd001", TopUpButton(font, 128, 64, card, "ATM")},
          {"Mcd003", TopUpButton(font, 128, 64, alipay, "线上购卡")}};
}

}  // namespace xv::sample
