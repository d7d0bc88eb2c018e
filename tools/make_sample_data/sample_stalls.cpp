#include "make_sample_data/sample_stalls.h"

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {
namespace {

constexpr Rgb kStallPanelTop{226, 214, 186}, kStallPanelBottom{190, 172, 136}, kStallInk{48, 36, 24};

Picture StallPanel(int w, int h, Rgb top = kStallPanelTop, Rgb bottom = kStallPanelBottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

Picture StallField(int w, int h) {
  Picture p(w, h);
  p.FillRect(0, 0, w, h, ToRgb565({40, 36, 32}));
  p.Bevel(0, 0, w, h, false);
  return p;
}

// Two frames side by side: released and pressed.
Picture StallButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{206, 168, 100} : Rgb{150, 112, 60}, f == 0 ? Rgb{156, 116, 62} : Rgb{186, 146, 84});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 13, ToRgb565(kStallInk));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> StallWindowPictures(FontFace& font) {
  return {{"sghost01", StallPanel(500, 379)},
          {"market03", StallPanel(232, 168, {176, 160, 128}, {150, 134, 104})},
          {"clrball4", StallPanel(181, 201, {56, 52, 60}, {36, 32, 40})},
          {"lote04", StallPanel(317, 449)},
          {"ash001", StallPanel(250, 350)},
          {"market01", StallPanel(522, 397)},
          {"cwugon26", StallField(198, 32)},
          {"vendor01", StallPanel(120, 120, {96, 88, 80}, {72, 64, 56})},
          {"pad020", StallButtons(font, 74, 30, "OK")},
          {"pad021", StallButtons(font, 74, 30, "Cancel")},
          // The confirm button of the stall, the shop (both its modes), the quiz, the wedding's
          // booking and proposal, the sea store and others: a plain OK.
          {"Buy002", StallButtons(font, 56, 30, "OK")},
          {"Buy003", StallButtons(font, 56, 30, "Cancel")},
          // The price window's list keeps the list box's own skin: its buttons and thumb.
          {"ash013", StallButtons(font, 12, 12, "")},
          {"ash014", StallButtons(font, 12, 12, "")},
          {"tel006", StallPanel(10, 10, {150, 120, 80}, {120, 96, 64})},
          // The barbecue window: its frame, the bag panel, the scroll groove and the grill cells.
          {"merc02", StallPanel(599, 422, {120, 84, 60}, {90, 60, 40})},
          {"merc08", StallPanel(400, 210, {96, 88, 80}, {72, 64, 56})},
          {"itmscrl", StallPanel(20, 168, {60, 56, 52}, {40, 36, 32})},
          {"itmcell", StallPanel(44, 44, {150, 120, 80}, {110, 84, 56})}};
}

std::vector<NamedPicture> CarpetChooserPictures() {
  std::vector<NamedPicture> pictures = {{"cfc001", StallPanel(410, 476)}};
  // Ten carpets, each of its own colour.
  constexpr int kCarpets = 10;
  for (int c = 1; c <= kCarpets; ++c) {
    const auto shade = static_cast<std::uint8_t>(60 + 15 * c);
    pictures.push_back({"Venda" + std::to_string(c), StallPanel(150, 90, {shade, 40, static_cast<std::uint8_t>(200 - shade)},
                                                                {static_cast<std::uint8_t>(shade - 30), 24, static_cast<std::uint8_t>(170 - shade)})});
  }
  return pictures;
}

void AddSampleStallItems(std::vector<ItemData>& items) {
  // Goods and price item lie in the first item list, the stall item with the usable items (third).
  constexpr std::uint8_t kCarried = 1, kUsable = 20, kTradeable = 1;
  for (const auto& [id, name] : {std::pair{kSampleStallItem, "示例随身摊"_gbk}, std::pair{kSampleStallGoods, "示例茶叶"_gbk},
                                 std::pair{kSampleStallPriceItem, "示例玉佩"_gbk},
                                 std::pair{kSampleRentedStallItem, "示例租用摊"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    const bool stall = id == kSampleStallItem || id == kSampleRentedStallItem;
    item.kind = stall ? kUsable : kCarried;
    item.handlingClass = stall ? 0 : kTradeable;
    item.fullValue = kSampleStallFullValue;
    items.push_back(item);
  }
}

}  // namespace xv::sample
