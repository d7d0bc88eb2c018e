/*
 * Makes the card album's data in three separate steps: item records, the set and bonus files, and
 * the window's pictures. The items and the set file both walk kSampleCards, so the set names just
 * the cards that were added as items. The pictures are composed from three helpers for plain
 * panels, two-frame buttons and sunken cells.
 */
#include "make_sample_data/sample_cards.h"

#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "fixture_writers/prize_files.h"
#include "make_sample_data/font_face.h"
#include "make_sample_data/picture.h"
#include "make_sample_data/sample_tables.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

Picture CardPanel(int w, int h, Rgb top, Rgb bottom) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, top, bottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Two frames of w x h side by side with the caption: released, pressed.
Picture CardButton(FontFace& font, int w, int h, std::string_view caption, Rgb colour) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    // Each frame fades to half its colour: the gold 200, 160, 70 ends at 100, 80, 35.
    p.Gradient(f * w, 0, w, h, colour, {static_cast<std::uint8_t>(colour.r / 2), static_cast<std::uint8_t>(colour.g / 2),
                                        static_cast<std::uint8_t>(colour.b / 2)});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w, 0, w, h, caption, 13, ToRgb565({255, 250, 230}));
  }
  return p;
}

// A cell frame of 42 x 42 with a sunken inside.
Picture CardSlot(Rgb rim) {
  Picture p(42, 42);
  p.Gradient(0, 0, 42, 42, rim, {static_cast<std::uint8_t>(rim.r / 2), static_cast<std::uint8_t>(rim.g / 2),
                                 static_cast<std::uint8_t>(rim.b / 2)});
  // The fill leaves a rim of 3 pixels on each side (3 + 36 + 3 = 42), and the bevel at 2 runs one
  // pixel outside it.
  p.FillRect(3, 3, 36, 36, ToRgb565({36, 32, 28}));
  p.Bevel(2, 2, 38, 38, false);
  return p;
}

}  // namespace

void AddSampleCardItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 1, kCardAlbum = 44;
  ItemData album = test::PlainItem(kSampleCardAlbum, "卡册"_gbk);
  album.kind = kCardAlbum;
  album.fullValue = 1;
  items.push_back(album);
  constexpr std::string_view kNames[] = {"青龙卡"_gbk, "白虎卡"_gbk, "朱雀卡"_gbk};
  // The names are paired with the ids by position, so a fourth id in kSampleCards needs a fourth
  // name, or this reads past the end of kNames.
  for (std::size_t i = 0; i < kSampleCards.size(); ++i) {
    ItemData card = test::PlainItem(kSampleCards[i], kNames[i]);
    card.kind = kCarried;
    card.fullValue = 1;
    items.push_back(card);
  }
}

void WriteSampleCardFiles(const std::filesystem::path& root) {
  fixture::CardSetRow set;
  set.id = kSampleCardSet;
  set.name = "四灵卡组"_gbk;
  // Fills the set's slots from index 0 in the order of kSampleCards; the slots after the third
  // keep the row's defaults.
  for (std::size_t i = 0; i < kSampleCards.size(); ++i) set.cards[i] = kSampleCards[i];
  set.reward1 = 10002;
  set.count1 = 1;
  set.reward3 = 1000;
  set.description = "集齐青龙、白虎、朱雀三张卡，可领取奖励。"_gbk;
  WriteDataFile(root / "dat" / "Xvcard1.dat", fixture::CardSetFileBytes({set}));
  fixture::CardBonusRow bonus;
  // The file gets this single row, with sets = 1 matching the one set written above.
  bonus.sets = 1;
  bonus.attribute1 = 1;
  bonus.value1 = 5;
  WriteDataFile(root / "dat" / "Xvcard2.dat", fixture::CardBonusFileBytes({bonus}));
}

std::vector<NamedPicture> CardAlbumPictures(FontFace& font) {
  constexpr Rgb kGold{200, 160, 70}, kBlue{70, 100, 170};
  // Drawn ahead of the list because the caption goes on top of the finished panel; the other
  // panels need no second pass.
  Picture title = CardPanel(680, 100, {90, 60, 40}, {50, 34, 24});
  title.TextCentred(font, 0, 0, 680, 100, "卡 册", 28, ToRgb565({250, 230, 170}));
  return {
      {"Card_BG", CardPanel(700, 500, {120, 90, 60}, {70, 50, 34})},
      {"Card_Br1", title},
      {"Card_F1", CardPanel(280, 30, {60, 44, 30}, {40, 30, 20})},
      {"Card_F2", CardPanel(310, 30, {60, 44, 30}, {40, 30, 20})},
      {"Card_F3", CardPanel(310, 30, {60, 44, 30}, {40, 30, 20})},
      {"Card_br3", CardPanel(70, 130, {90, 70, 40}, {60, 44, 26})},
      {"Card_R1", CardSlot(kGold)},
      {"Card_R2", CardSlot({110, 100, 90})},
      {"Card_R3", CardPanel(24, 24, {200, 40, 40}, {140, 20, 20})},
      {"Card_Tk", CardPanel(12, 12, {60, 200, 60}, {30, 140, 30})},
      {"Card_ic1", CardPanel(32, 32, {230, 200, 60}, {170, 140, 30})},
      {"Box001", CardSlot({150, 120, 80})},
      {"Card_b1", CardButton(font, 34, 34, "查", kBlue)},
      {"Card_b3", CardButton(font, 114, 35, "卡组", kGold)},
      {"Card_b4", CardButton(font, 114, 35, "加成", kGold)},
      {"Card_b5", CardButton(font, 126, 35, "领取奖励", kGold)},
      // The held cards' scroll bar: its buttons and its track.
      {"scr077", CardButton(font, 27, 20, "^", kGold)},
      {"scr078", CardButton(font, 27, 20, "v", kGold)},
      {"scr079", CardPanel(27, 200, {60, 44, 30}, {40, 30, 20})},
  };
}

}  // namespace xv::sample
