/*
 * Draws the pictures for the slot machine, poke board, treasure boxes and word-ball trading
 * window, and adds the items and the service effect that go with them. Most pictures come from two
 * helpers, a bevelled gradient panel and a strip of equal frames, and are handed back as pairs of
 * name and picture. The item methods append to the caller's table, and the slot prizes are checked
 * against what that table already holds. The effect method depends on how far the event pack has
 * been filled.
 */
#include "make_sample_data/sample_chance.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "make_sample_data/font_face.h"
#include "make_sample_data/picture.h"

#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {
namespace {

Picture ChancePanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// `frames` frames of w x h side by side, each with the caption.
Picture ChanceFrames(FontFace& font, int w, int h, int frames, std::string_view caption, Rgb colour) {
  // Frame f starts at x = f * w, so two frames of 92 x 41 make one picture of 184 x 41.
  Picture p(w * frames, h);
  for (int f = 0; f < frames; ++f) {
    // The gradient ends at half of each channel: {90, 160, 90} runs down to {45, 80, 45}.
    p.Gradient(f * w, 0, w, h, colour, {static_cast<std::uint8_t>(colour.r / 2), static_cast<std::uint8_t>(colour.g / 2),
                                        static_cast<std::uint8_t>(colour.b / 2)});
    // Frame 0 is raised and the later ones are sunken, so the second frame of a button looks
    // pressed.
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, 13, ToRgb565({255, 250, 230}));
  }
  return p;
}

// The poke board's background with its 10 x 10 covered cells where the board takes the presses
// (column c at x 65 c - 45, row r at y 40 r + 46, 54 x 38), and its caption strip: the parts the
// board shows name the counts drawn after them.
Picture PokeBoard(FontFace& font) {
  Picture p = ChancePanel(680, 520, {60, 110, 70}, {30, 60, 40});
  p.TextCentred(font, 0, 0, 680, 22, "戳戳乐", 16, ToRgb565({255, 250, 230}));
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      // Both counters start at 1. Column 1 lies at x 20 and column 10 at x 605, ending at 659 of
      // 680; row 10 lies at y 446 and ends at 484 of 520. If this formula changes, the drawn cells
      // no longer lie where the presses are taken.
      const int x = 65 * c - 45, y = 40 * r + 46;
      p.Gradient(x, y, 54, 38, {200, 160, 80}, {140, 100, 40});
      p.Bevel(x, y, 54, 38, true);
      p.TextCentred(font, x, y, 54, 38, "?", 18, ToRgb565({90, 50, 20}));
    }
  }
  return p;
}
Picture PokeCaptions(FontFace& font) {
  // The empty caption skips the centred text, leaving the strip free for two labels at fixed
  // places, each with room for its count to the right.
  Picture p = ChanceFrames(font, 560, 50, 1, "", {70, 130, 80});
  p.Text(font, 210, 14, "安慰奖剩余", 16, ToRgb565({255, 250, 230}));
  p.Text(font, 410, 14, "头奖剩余", 16, ToRgb565({255, 250, 230}));
  return p;
}

// The treasure-box ring's pictures: the background with its 18 slots, the board over its middle,
// the six buttons (their own look and the pressed one side by side), the lit slot's frame and
// the opening pictures.
void AddTreasureBoxPictures(FontFace& font, std::vector<NamedPicture>& out) {
  for (const auto& [name, top] : {std::pair<const char*, Rgb>{"m10_001", {110, 70, 40}}, {"m10_017", {120, 40, 90}}}) {
    // The 720 x 600 picture is a grid of 6 x 5 cells of 120 pixels. Only cells on the border
    // become slots, which gives 30 - 12 = 18, and each bevel is inset by 4 pixels on every side.
    Picture ring = ChancePanel(720, 600, top, {40, 25, 20});
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 5; ++j)
        if (i == 0 || i == 5 || j == 0 || j == 4) ring.Bevel(i * 120 + 4, j * 120 + 4, 112, 112, false);
    out.push_back({name, ring});
  }
  // The picture has the ring's full size, but only the middle is painted. The 4 x 3 inner cells
  // span x 120 to 600 and y 120 to 480; the board stays 4 pixels inside them, from 124 to 596 and
  // from 124 to 476.
  Picture board(720, 600);
  board.Gradient(124, 124, 472, 352, {70, 50, 40}, {30, 20, 20});
  board.Bevel(124, 124, 472, 352, true);
  out.push_back({"m10_002", board});
  const char* const captions[] = {"Open", "Open All", "Again", "Raise", "End", "Auto"};
  for (int b = 0; b < 6; ++b) {
    const Picture frames = ChanceFrames(font, 108, 34, 2, captions[b], {200, 150, 60});
    // The same frames are stored under two numbers six apart: "Open" becomes m10_003 and m10_009,
    // "Auto" m10_008 and m10_014.
    for (const int number : {3 + b, 9 + b}) {
      const std::string digits = std::to_string(number);
      // Zeros pad the number to three digits. The numbers run from 3 to 14, so the count of zeros
      // is 2 or 1 and cannot wrap below zero.
      out.push_back({"m10_" + std::string(3 - digits.size(), '0') + digits, frames});
    }
  }
  Picture light(120, 120);
  // Four nested outlines of one pixel give a border 4 pixels thick. The 112 x 112 middle stays
  // unpainted, exactly the area of a slot's bevel.
  for (int k = 0; k < 4; ++k) {
    light.FillRect(k, k, 120 - 2 * k, 1, ToRgb565({255, 230, 80}));
    light.FillRect(k, 119 - k, 120 - 2 * k, 1, ToRgb565({255, 230, 80}));
    light.FillRect(k, k, 1, 120 - 2 * k, ToRgb565({255, 230, 80}));
    light.FillRect(119 - k, k, 1, 120 - 2 * k, ToRgb565({255, 230, 80}));
  }
  out.push_back({"m10_015", light});
  out.push_back({"m10_016", ChanceFrames(font, 166, 139, 2, "Box", {180, 140, 60})});
  out.push_back({"trbox01", ChanceFrames(font, 166, 139, 1, "Box", {150, 110, 60})});
  out.push_back({"trbox02", ChanceFrames(font, 166, 139, 1, "Open", {230, 190, 90})});
}

}  // namespace

// The prize cells are captioned with the last three digits of their item id, which fit the
// 56-pixel cell: 34130 shows "130".
std::vector<NamedPicture> ChanceWindowPictures(FontFace& font) {
  std::vector<NamedPicture> out = {
      {"LabaForm", ChancePanel(522, 480, {120, 40, 40}, {60, 20, 30})},
      {"LabaB1", ChanceFrames(font, 92, 41, 2, "Take", {90, 160, 90})},
      {"LabaB2", ChanceFrames(font, 92, 41, 2, "Big", {90, 120, 200})},
      {"LabaB3", ChanceFrames(font, 92, 41, 2, "Small", {200, 120, 90})},
      {"LabaB4", ChanceFrames(font, 40, 40, 2, "Go", {230, 180, 60})},
      {"LabaB5", ChanceFrames(font, 64, 64, 1, "", {250, 240, 120})},
      {"LabaB6", ChanceFrames(font, 100, 49, 1, "", {250, 80, 80})},
      {"LabaB8", ChanceFrames(font, 326, 80, 1, "", {70, 30, 30})},
      {"HaPoke1", PokeBoard(font)},
      {"HaPoke2", PokeCaptions(font)},
      {"HaPoke6", ChanceFrames(font, 54, 38, 1, "", {230, 220, 150})},
  };
  // The cell pictures of the prizes the slot-machine scene's player picks.
  for (int id : {34130, 34350, 34310, 34330, 58181, 28170, 28205, 28168, 58383})
    out.push_back({"Lab" + std::to_string(id), ChanceFrames(font, 56, 56, 1, std::to_string(id % 1000), {160, 140, 200})});
  AddTreasureBoxPictures(font, out);
  // The word-ball trading window's trade pictures and its money boxes.
  for (const char* name : {"clrball1", "clrball2"}) out.push_back({name, ChanceFrames(font, 70, 30, 2, "交易", {90, 150, 110})});
  out.push_back({"clrball5", ChanceFrames(font, 177, 24, 1, "", {60, 50, 40})});
  return out;
}

// Appends without looking for ids already in the table, so a second call on the same table would
// enter each item twice.
void AddSampleChanceItems(std::vector<ItemData>& items) {
  using namespace xv::literals;
  constexpr std::uint8_t kThirdList = 20;
  const std::pair<std::uint16_t, std::string_view> named[] = {
      {kSampleTreasureBox, "究极宝盒"_gbk}, {kSampleSilverKey, "究极银钥"_gbk}, {kSampleSpecialBox, "示例宝盒"_gbk},
      {37269, "宝盒奖品一"_gbk},           {37270, "宝盒奖品二"_gbk},       {37271, "宝盒奖品三"_gbk},
      {37272, "宝盒奖品四"_gbk},           {37273, "宝盒奖品五"_gbk},       {37274, "宝盒奖品六"_gbk},
      {37275, "宝盒奖品七"_gbk},           {kSampleSpecialPrize, "宝盒奖品八"_gbk}, {37510, "宝盒奖品九"_gbk},
      {37511, "宝盒奖品十"_gbk}};
  for (const auto& [id, name] : named) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kThirdList;
    item.weight = 1;
    items.push_back(item);
  }
}

void AddSampleSlotPrizeItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kThirdList = 20;
  // Rows count from 0 and names from 1, with two digits: row 0 of group A is A01, row 8 is A09,
  // and row 9 is A10 without the added zero.
  const auto name = [](char group, std::size_t row) {
    return GbkString<"奖品">() + group + (row < 9 ? "0" : "") + std::to_string(row + 1);
  };
  const auto add = [&](char group, std::span<const std::uint16_t> ids) {
    for (std::size_t row = 0; row < ids.size(); ++row) {
      const std::uint16_t id = ids[row];
      // The scan also sees items added by this method, so an id that occurs in two groups is
      // entered once, under the name of the earlier group. A skipped row still uses up its number:
      // if the id of A02 is already held, A01 is followed by A03.
      if (std::any_of(items.begin(), items.end(), [id](const ItemData& item) { return item.id == id; })) continue;
      ItemData item = test::PlainItem(id, name(group, row));
      item.kind = kThirdList;
      item.weight = 1;
      items.push_back(item);
    }
  };
  // The order of the groups matters for shared ids: A names them before B, and B before C.
  add('A', kSlotPrizeGroupA);
  add('B', kSlotPrizeGroupB);
  add('C', kSlotPrizeGroupC);
}

void AddSampleChanceEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect service;
  service.Kind = kServiceKind;
  service.Param = kSampleSlotPrizeService;
  // Indices below the range that no other service holds yet stay blank (a blank effect does nothing).
  while (pack.NextEffect() < kSampleSlotPrizeEffect) pack.AddEffect(TVex_Effect{});
  // If the pack was already past index 48, the loop above added nothing and the effect lands too
  // late. The check then throws, with the effect already in the pack.
  const std::int32_t at = pack.AddEffect(service);
  if (at != kSampleSlotPrizeEffect) throw std::logic_error("sample slot prize effect misplaced");
}

}  // namespace xv::sample
