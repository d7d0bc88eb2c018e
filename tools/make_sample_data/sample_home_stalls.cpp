/*
 * Builds the item records and window pictures for the home stalls. Panels start from one shared
 * gradient and bevel, windows add dark fields to that, and buttons hold both their states in one
 * picture. The pictures are returned under their resource names, while the items are appended to
 * the caller's list.
 */
#include "make_sample_data/sample_home_stalls.h"

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {
namespace {

constexpr Rgb kHomeStallTop{222, 206, 170}, kHomeStallBottom{184, 160, 118}, kHomeStallInk{48, 36, 24};
constexpr Rgb kHomeStallField{52, 44, 38};

Picture HomeStallPanel(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kHomeStallTop, kHomeStallBottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// A panel with dark fields where the window draws its light rows and cells.
Picture HomeStallWindow(int w, int h, std::initializer_list<std::array<int, 4>> fields) {
  Picture p = HomeStallPanel(w, h);
  // Each field is x, y, width and height in window pixels; an empty list leaves the bare panel, as
  // for home19 and home20.
  for (const auto& [x, y, fw, fh] : fields) {
    p.FillRect(x, y, fw, fh, ToRgb565(kHomeStallField));
    p.Bevel(x, y, fw, fh, false);
  }
  return p;
}

// Two frames side by side: released and pressed.
Picture HomeStallButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // The pressed frame runs its gradient from dark to light, flips the bevel and moves the
    // caption one pixel right and down: at w = 76 it starts at x 76, with its caption box at 77,
    // 1.
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{200, 166, 104} : Rgb{146, 110, 62}, f == 0 ? Rgb{152, 114, 64} : Rgb{180, 142, 84});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 12, ToRgb565(kHomeStallInk));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> HomeStallWindowPictures(FontFace& font) {
  Picture input = HomeStallWindow(192, 192, {{20, 54, 140, 24}, {20, 124, 140, 24}});
  // Each caption is placed 20 pixels above its field's top and 4 in from its left edge: 34 against
  // 54, 104 against 124.
  input.Text(font, 24, 34, "收购数量", 12, ToRgb565(kHomeStallInk));
  input.Text(font, 24, 104, "收购总额", 12, ToRgb565(kHomeStallInk));
  return {{"home10", HomeStallWindow(571, 418, {{80, 80, 270, 280}, {398, 83, 86, 246}})},
          {"home11", HomeStallWindow(625, 414, {{78, 106, 206, 164}, {340, 80, 220, 280}})},
          {"home12", HomeStallWindow(629, 417, {{84, 72, 228, 270}, {443, 103, 86, 246}})},
          {"home13", input},
          {"home19", HomeStallWindow(180, 34, {})},
          {"home20", HomeStallWindow(4, 260, {})},
          {"pad002", HomeStallButtons(font, 16, 20, "^")},
          {"pad003", HomeStallButtons(font, 16, 20, "v")},
          {"pad015", HomeStallButtons(font, 76, 30, "购买")},
          {"pad016", HomeStallButtons(font, 76, 30, "取消")}};
}

void AddSampleHomeStallItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 1;
  const struct {
    std::uint16_t id;
    std::string_view name;
    std::uint8_t handlingClass;
  } kinds[] = {{kSampleBuyUpGinseng, "(上品)人参"_gbk, 1}, {kSampleBuyUpAngelica, "药_X当归"_gbk, 2}};
  for (const auto& kind : kinds) {
    ItemData item = test::PlainItem(kind.id, kind.name);
    item.kind = kCarried;
    item.handlingClass = kind.handlingClass;
    item.fullValue = 1;
    item.price = 30;
    items.push_back(item);
  }
}

}  // namespace xv::sample
