/*
 * Makes the pets' item records and paints the pet windows' pictures from gradients, bevels,
 * rectangles, ellipses and captions, so no image files are read. The two public functions do not
 * depend on each other and may be called in either order. One appends to the item list it is
 * handed, the other returns a fresh list of names with their pictures. The helpers between them
 * each paint one kind of picture, and animated or pressable ones lay their frames side by side in
 * a single sheet. Nothing is kept between calls.
 */
#include "make_sample_data/sample_pets.h"

#include <string>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {
namespace {

constexpr Rgb kPetTop{206, 214, 186}, kPetBottom{150, 168, 128}, kPetInk{30, 44, 26};

// Each field is x, y, width, height in panel pixels and is drawn as a dark sunken box on the
// raised plate. Fields are painted in list order and are not checked against the panel's size, so
// the caller must keep them inside. An empty list leaves the bare plate, as for "seaf18".
Picture PetPanel(int w, int h, std::initializer_list<std::array<int, 4>> fields) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kPetTop, kPetBottom);
  p.Bevel(0, 0, w, h, true);
  for (const auto& [x, y, fw, fh] : fields) {
    p.FillRect(x, y, fw, fh, ToRgb565(Rgb{40, 52, 40}));
    p.Bevel(x, y, fw, fh, false);
  }
  return p;
}

// Two frames side by side: released and pressed.
Picture PetButtons(FontFace& font, int w, int h, std::string_view caption) {
  // The width and height are those of one frame, and the sheet is twice as wide: 48 x 20 gives a
  // 96 x 20 picture with the pressed frame from x = 48.
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{170, 200, 140} : Rgb{110, 140, 86}, f == 0 ? Rgb{120, 150, 96} : Rgb{150, 180, 120});
    p.Bevel(f * w, 0, w, h, f == 0);
    // Adding f moves the pressed caption one pixel right and down, so that it sinks with the
    // button: for a width of 48 its text box starts at (49, 1) instead of (48, 0).
    p.TextCentred(font, f * w + f, f, w, h, caption, 12, ToRgb565(kPetInk));
  }
  return p;
}

// Four 88 x 88 frames of a round face whose mouth smiles (good spirits) or droops.
Picture PetFace(bool good) {
  constexpr int kCell = 88;
  Picture p(kCell * 4, kCell);
  const std::uint16_t skin = ToRgb565(good ? Rgb{250, 214, 120} : Rgb{170, 180, 210});
  const std::uint16_t ink = ToRgb565(Rgb{40, 30, 30});
  for (int f = 0; f < 4; ++f) {
    // Odd frames sit one pixel lower, so the four frames make the head bob 0, 1, 0, 1. Every part
    // below must add bob, or it would drift against the face.
    const int x = f * kCell, bob = f % 2;
    p.Ellipse(x + 14, 14 + bob, 60, 60, skin);
    p.Ellipse(x + 14, 14 + bob, 60, 60, ink, 2);
    p.FillRect(x + 32, 36 + bob, 6, 8, ink);
    p.FillRect(x + 50, 36 + bob, 6, 8, ink);
    // The mouth is a bar with two corner dots, and their heights make the mood. For good spirits
    // the bar is at 58 and the corners at 55, above it, which reads as a smile; otherwise the bar
    // is at 54 and the corners at 57, below it, which droops. All parts are centred on x = 44,
    // half the cell.
    p.FillRect(x + 34, good ? 58 + bob : 54 + bob, 20, 3, ink);
    p.FillRect(x + 32, good ? 55 + bob : 57 + bob, 3, 3, ink);
    p.FillRect(x + 53, good ? 55 + bob : 57 + bob, 3, 3, ink);
  }
  return p;
}

// One frame: the scroll bars' thumb.
Picture PetThumb(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, Rgb{190, 210, 160}, Rgb{120, 150, 96});
  p.Bevel(0, 0, w, h, true);
  return p;
}

// The little ghost's hunger bar: red fading to orange.
Picture GhostHungerBar() {
  Picture p(167, 22);
  p.Gradient(0, 0, 167, 22, Rgb{200, 40, 30}, Rgb{240, 150, 40});
  p.Bevel(0, 0, 167, 22, true);
  return p;
}

// Two 24 x 32 frames of a coin.
Picture PetCoin() {
  Picture p(48, 32);
  for (int f = 0; f < 2; ++f) {
    // The second frame's coin lies one pixel lower, which gives the two frames a visible change. A
    // 20-pixel coin starting 2 pixels in leaves 2 pixels free on either side of its 24-pixel cell.
    p.Ellipse(f * 24 + 2, 6 + f, 20, 20, ToRgb565(Rgb{240, 200, 60}));
    p.Ellipse(f * 24 + 2, 6 + f, 20, 20, ToRgb565(Rgb{120, 90, 20}), 2);
  }
  return p;
}

// The errand icons: six 22 x 22 cells, the upper row for traditional and the lower for simplified.
Picture PetErrandIcons() {
  // 132 x 44 is six columns by two rows of 22-pixel cells. Both rows get the same drawing here,
  // since the icons carry no text that would differ between the scripts.
  Picture p(132, 44);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 6; ++k) {
      p.Gradient(22 * k, 22 * row, 22, 22, Rgb{220, 180, 90}, Rgb{160, 110, 60});
      p.Bevel(22 * k, 22 * row, 22, 22, true);
      // The bar drops one pixel per column so that the six icons can be told apart: it starts at y
      // = 5 in the first cell and at y = 10 in the last, still inside the 22 pixels.
      p.FillRect(22 * k + 5, 22 * row + 5 + k, 12, 3, ToRgb565(kPetInk));
    }
  return p;
}

}  // namespace

// The items go on the end of the list in a fixed order: pets, foods, scroll, then the ghost and
// disguise items. Entries already there are left alone and ids are not checked for duplicates, so
// a second call on the same list would add them all again.
void AddSamplePetItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kUsable = 20;
  // The ids have gaps (52005 and 52016, for instance), so they are listed one by one and not
  // counted through. kSamplePetKind, 52003, has to stay among them to have an item record.
  static constexpr std::uint16_t kKinds[] = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                             52012, 52013, 52014, 52015, 52017, 52018, 52019};
  for (const std::uint16_t kind : kKinds) {
    ItemData pet = test::PlainItem(kind, "示例Q宝"_gbk);
    pet.kind = kUsable;
    // The price follows from the id, so the kinds get different prices: 52001 costs 1100, 52003
    // costs 1300 and 52019 costs 2900. An id below 52000 would lower the price under 1000.
    pet.price = 1000 + (kind - 52000) * 100;
    pet.fullValue = 1;
    items.push_back(pet);
  }
  // The three foods differ only in id and name. Which of them suits a pet is not recorded in these
  // fields.
  for (const auto& [id, name] : {std::pair{kSamplePetFood, "Q宝饲料"_gbk}, std::pair{kSamplePetKindFood, "狗饲料"_gbk},
                                 std::pair{kSampleWrongFood, "猫饲料"_gbk}}) {
    ItemData food = test::PlainItem(id, name);
    food.kind = kUsable;
    food.fullValue = 1;
    food.price = 10;
    food.weight = 1;
    items.push_back(food);
  }
  ItemData scroll = test::PlainItem(kSamplePetScroll, "Ｑ宝商人呼叫卷"_gbk);
  scroll.kind = kUsable;
  // The full value holds the scroll's number of uses, 3, where the other items here have 1.
  scroll.fullValue = kSamplePetScrollUses;
  scroll.weight = 1;
  items.push_back(scroll);
  for (const auto& [id, name] : {std::pair{kSampleGhostItem, "小鬼葫芦"_gbk}, std::pair{kSampleGhostFood, "魂胎香"_gbk},
                                 std::pair{kSampleDisguise, "变装符"_gbk}}) {
    ItemData item = test::PlainItem(id, name);
    item.kind = kUsable;
    item.fullValue = 1;
    item.weight = 1;
    items.push_back(item);
  }
}

std::vector<NamedPicture> PetWindowPictures(FontFace& font) {
  // The names are the keys the pictures are stored under, so a changed name is a different
  // picture. Sizes given to PetButtons are for one frame, while those given to PetPanel are for
  // the whole picture. Fields are placed by hand: the "seaf05" track is 17 wide with a 9-pixel
  // groove at x = 4, leaving 4 pixels on each side.
  return {{"pad004", PetButtons(font, 21, 18, "<")},
          {"pad005", PetButtons(font, 21, 18, ">")},
          {"pad006", PetButtons(font, 48, 20, "责骂")},
          {"pad007", PetButtons(font, 48, 20, "处罚")},
          {"pad008", PetButtons(font, 48, 20, "抛弃")},
          {"pad010", PetButtons(font, 48, 20, "技能")},
          {"pad011", PetButtons(font, 48, 20, "成长")},
          {"pad022", PetButtons(font, 48, 20, "改名")},
          {"pet002", PetButtons(font, 48, 20, "钱庄")},
          {"pet003", PetButtons(font, 48, 20, "游玩")},
          {"pad017", PetPanel(536, 425, {{40, 128, 205, 165}, {300, 100, 190, 150}})},
          {"pad018", PetButtons(font, 17, 20, "^")},
          {"pad019", PetButtons(font, 17, 20, "v")},
          {"pad023", PetPanel(150, 160, {{8, 8, 134, 144}})},
          {"sghost02", PetPanel(130, 155, {{6, 6, 118, 143}})},
          {"sghost04", GhostHungerBar()},
          {"pad024", PetCoin()},
          {"seaf02", PetButtons(font, 18, 20, "^")},
          {"seaf03", PetButtons(font, 18, 20, "v")},
          {"seaf04", PetThumb(24, 20)},
          {"seaf05", PetPanel(17, 217, {{4, 4, 9, 209}})},
          {"seaf18", PetPanel(90, 20, {})},
          {"pad012", PetPanel(536, 425, {{70, 190, 220, 125}, {350, 70, 90, 250}, {110, 40, 160, 22}, {330, 40, 125, 22}})},
          {"pad013", PetButtons(font, 21, 17, "<")},
          {"pad014", PetButtons(font, 21, 17, ">")},
          {"pad23", PetButtons(font, 24, 38, "物")},
          {"pad027", PetPanel(469, 465, {{60, 100, 125, 245}, {268, 100, 125, 245}, {270, 58, 150, 36}})},
          {"pad026", PetErrandIcons()},
          {"zuv001", PetPanel(140, 199, {{4, 20, 128, 170}})},
          {"ptface1", PetFace(true)},
          {"ptface2", PetFace(false)},
          // The pet money dialog's mode marks: an empty box and a ticked one.
          {"ash007", PetPanel(12, 10, {})},
          {"ash008", PetPanel(12, 10, {{3, 2, 6, 6}})}};
}

}  // namespace xv::sample
