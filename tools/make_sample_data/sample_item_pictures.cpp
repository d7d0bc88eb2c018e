/*
 * Draws each item's icon in code, enlarges it into the tooltip picture and packs both into the
 * items archive. WriteItemPictures walks the item records: the id chooses the drawing through
 * ItemIcon, while the record's picture number gives the entry names. ItemPicture works from the
 * finished icon, so the two always show the same shape. Pixel value 0 in an icon means empty, and
 * the drawing helpers paint in fixed coordinates of a 36 x 36 field, later shapes covering earlier
 * ones.
 */
#include "make_sample_data/sample_item_pictures.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "make_sample_data/picture.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// The enlarged icon must fit the picture: 36 * 3 = 108 of 120 pixels leaves a margin of 6 on each
// side.
constexpr int kIconSide = 36, kPictureSide = 120, kPictureScale = 3;

std::uint16_t Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return ToRgb565({r, g, b}); }

// A stroke `thick` pixels wide from one point to the other.
void Stroke(Picture& p, double x0, double y0, double x1, double y1, int thick, std::uint16_t colour) {
  // The longer axis sets the step count, so neighbouring squares lie at most one pixel apart on
  // either axis and the stroke has no gaps. The extra 1 keeps the divisor above zero when both
  // ends are the same point.
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    // Centres the square on the line: thickness 3 covers x - 1 to x + 1, while an even 2 covers x
    // - 1 and x.
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)) - thick / 2;
    const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t)) - thick / 2;
    p.FillRect(x, y, thick, thick, colour);
  }
}

// A sword or blade lying from the lower left to the upper right: hilt, guard, blade.
void DrawSword(Picture& p, std::uint16_t blade, std::uint16_t edge, int width) {
  Stroke(p, 13, 23, 31, 5, width, blade);
  Stroke(p, 14, 23, 31, 6, 1, edge);
  // The guard's midpoint (13, 23) is where the blade starts, so drawing it after the blade covers
  // the joint.
  Stroke(p, 8, 18, 18, 28, 3, Colour(200, 160, 40));  // the guard
  Stroke(p, 4, 32, 12, 24, 3, Colour(90, 50, 20));    // the hilt
}

void DrawCloth(Picture& p) {
  const std::uint16_t cloth = Colour(60, 110, 200), seam = Colour(20, 50, 120);
  p.FillRect(10, 8, 16, 24, cloth);      // the body
  Stroke(p, 10, 9, 3, 20, 5, cloth);     // the sleeves
  Stroke(p, 25, 9, 32, 20, 5, cloth);
  Stroke(p, 15, 8, 18, 16, 1, seam);     // the crossed collar
  Stroke(p, 21, 8, 18, 16, 1, seam);
  p.FillRect(10, 20, 16, 2, seam);       // the belt
}

void DrawShoes(Picture& p) {
  const std::uint16_t straw = Colour(220, 190, 90), band = Colour(140, 90, 30);
  for (int x : {4, 19}) {
    p.Ellipse(x, 8, 12, 24, straw);
    p.FillRect(x + 1, 14, 10, 2, band);
    p.FillRect(x + 1, 22, 10, 2, band);
  }
}

void DrawPill(Picture& p) {
  p.Ellipse(6, 6, 24, 24, Colour(200, 30, 30));
  p.Ellipse(11, 10, 8, 6, Colour(255, 200, 200));  // the shine
  p.Ellipse(6, 6, 24, 24, Colour(120, 10, 10), 1);
}

void DrawClaw(Picture& p) {
  const std::uint16_t steel = Colour(170, 180, 200), grip = Colour(100, 60, 30);
  p.FillRect(8, 22, 20, 10, grip);
  for (int k = 0; k < 3; ++k) {
    const double x = 10 + 7 * k;
    Stroke(p, x, 23, x + 2, 10, 3, steel);
    Stroke(p, x + 2, 10, x + 6, 4, 2, steel);  // the hooked tip
  }
}

void DrawBook(Picture& p) {
  p.FillRect(6, 4, 24, 28, Colour(150, 40, 40));   // the cover
  p.FillRect(9, 6, 19, 24, Colour(240, 230, 200));  // the pages
  p.FillRect(6, 4, 3, 28, Colour(90, 20, 20));     // the spine
  for (int y : {10, 15, 20, 25}) p.FillRect(12, y, 13, 1, Colour(60, 60, 60));
}

void DrawLamp(Picture& p) {
  const std::uint16_t gold = Colour(230, 190, 40);
  Stroke(p, 18, 1, 18, 6, 1, gold);  // the handle
  p.FillRect(12, 6, 12, 3, gold);
  p.Ellipse(7, 8, 22, 22, Colour(230, 50, 30));
  p.Ellipse(13, 12, 10, 14, Colour(255, 230, 120));  // the flame's glow
  p.FillRect(12, 28, 12, 3, gold);
  Stroke(p, 18, 31, 18, 35, 1, gold);  // the tassel
}

// Items the sample does not know by id: a wrapped parcel.
void DrawParcel(Picture& p) {
  p.FillRect(6, 8, 24, 22, Colour(170, 130, 80));
  p.FillRect(17, 8, 3, 22, Colour(90, 60, 30));
  p.FillRect(6, 18, 24, 3, Colour(90, 60, 30));
}

Picture ItemIcon(std::uint16_t itemId) {
  Picture p(kIconSide, kIconSide);
  switch (itemId) {
    case 10001: DrawSword(p, Colour(190, 140, 80), Colour(230, 190, 130), 3); break;  // wooden sword
    case 10002: DrawCloth(p); break;
    case 10003: DrawShoes(p); break;
    case 10004: DrawPill(p); break;
    case 10005: DrawSword(p, Colour(190, 200, 215), Colour(250, 250, 255), 5); break;  // iron blade
    case 15901: DrawClaw(p); break;
    case 20001: DrawBook(p); break;
    case 20002: DrawLamp(p); break;
    default: DrawParcel(p); break;
  }
  return p;
}

// The icon three times as large on a dark field.
Picture ItemPicture(const Picture& icon) {
  Picture p(kPictureSide, kPictureSide, Colour(40, 36, 32));
  const int margin = (kPictureSide - kIconSide * kPictureScale) / 2;
  // Empty pixels are skipped so the dark field shows through; icon pixel (35, 35) becomes the
  // block from 111 to 113 on both axes.
  for (int y = 0; y < kIconSide; ++y)
    for (int x = 0; x < kIconSide; ++x)
      if (icon.At(x, y) != 0)
        p.FillRect(margin + x * kPictureScale, margin + y * kPictureScale, kPictureScale, kPictureScale, icon.At(x, y));
  return p;
}

// Five digits hold any 16-bit number, so the length depends on the prefix alone: "bm" and 7 give
// bm00007, 8 bytes with the terminator in a buffer of 16.
std::string PictureName(const char* prefix, std::uint16_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%05u", prefix, static_cast<unsigned>(number));
  return text;
}

}  // namespace

std::uint16_t SampleItemPictureNumber(std::uint16_t itemId) { return itemId; }

// Each pictured item adds two entries, or three with a map picture, yet the result counts items.
// Names are not checked for duplicates here: two records with one picture number put the same
// names in the list twice.
int WriteItemPictures(const std::filesystem::path& resourceRoot, std::span<const ItemData> items) {
  std::vector<test::MrgEntrySpec> entries;
  int pictured = 0;
  for (const ItemData& item : items) {
    if (item.id == 0) continue;
    const Picture icon = ItemIcon(item.id);
    entries.push_back({PictureName("bm", item.pictureNumber), test::PlainPictureEntry(kIconSide, kIconSide, icon.Pixels())});
    entries.push_back({PictureName("jg", item.pictureNumber), JpegOf(ItemPicture(icon))});
    // An item that lies on the map shows its icon there too.
    if (!item.mapPicture.Empty())
      entries.push_back({item.mapPicture.Text(), test::PlainPictureEntry(kIconSide, kIconSide, icon.Pixels())});
    ++pictured;
  }
  WriteDataFile(resourceRoot / "pic" / "items.mrg", test::BuildMrgArchive(entries));
  return pictured;
}

}  // namespace xv::sample
