/*
 * Draws the shipyard's pictures from plain rectangles and ellipses and delivers them by two
 * separate routes. The dock bar's pictures are appended to the caller's menu entries and reach the
 * disk with the menu archive, while the ship item table and the dock archive are written straight
 * under the resource root. The two routes share the drawing helpers and colours but no state, so
 * they can run in either order.
 */
#include "make_sample_data/sample_dock.h"

#include <algorithm>
#include <string>

#include "fixture_writers/ship_records.h"
#include "make_sample_data/picture.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// Colours are 16-bit values, handed to Picture as they stand.
constexpr std::uint16_t kSea = 0x1A7F, kDeep = 0x0B4F, kHull = 0x8A22, kDeck = 0xB3A6, kFrame = 0xFFE0, kSlot = 0x4208;

// Later shapes cover earlier ones, so the order is part of the drawing: the deck ellipse lies
// inside the hull ellipse and leaves a rim 40 pixels wide at the sides and 30 at top and bottom.
Picture Hull() {
  Picture p(800, 600, kSea);
  p.FillRect(0, 0, 800, 60, kDeep);
  p.Ellipse(20, 80, 680, 420, kHull);
  p.Ellipse(60, 110, 600, 360, kDeck);
  p.FillRect(700, 60, 100, 420, kDeep);
  // Starts at row 480 and so cuts off the last 20 rows of the hull, which reaches down to 500. It
  // needs the opaque black, since colour 0 is clear.
  p.FillRect(0, 480, 800, 120, kOpaqueBlack);
  return p;
}

// Fills the whole picture with the border colour, then covers all but a 2-pixel edge. Both sides
// must exceed 4 to leave an inside; an inside of 0 leaves the middle clear.
Picture Frame(int w, int h, std::uint16_t inside) {
  Picture p(w, h, kFrame);
  p.FillRect(2, 2, w - 4, h - 4, inside);
  return p;
}

// Three 52 x 52 frames side by side, the part growing from frame to frame.
Picture PartStrip(std::uint16_t colour) {
  Picture p(156, 52, kSlot);
  // The offset shrinks by half of what the size grows, so the part stays centred at (52 * f + 26,
  // 26): frame 0 is 12 wide from 20, frame 1 is 26 wide from 13, frame 2 is 40 wide from 6.
  for (int f = 0; f < 3; ++f) p.Ellipse(52 * f + 20 - 7 * f, 20 - 7 * f, 12 + 14 * f, 12 + 14 * f, colour);
  return p;
}

// Eight 50 x 50 frames one above the other: a worker's head bobbing.
Picture Figure(std::uint16_t colour) {
  Picture p(50, 400, 0);
  for (int f = 0; f < 8; ++f) {
    p.FillRect(18, 50 * f + 20, 14, 26, colour);
    // Odd frames sit 2 pixels lower. The head ends at 22 or 24 within its frame, below the body's
    // top at 20, so no gap opens between them.
    p.Ellipse(17, 50 * f + 6 + (f % 2) * 2, 16, 16, 0xFEA0);
  }
  return p;
}

}  // namespace

void AddDockBarPictures(std::vector<test::MrgEntrySpec>& menuEntries) {
  const std::pair<const char*, Picture> pictures[] = {
      {"seaf21", Frame(55, 26, 0x632C)}, {"seaf25", Frame(10, 11, 0x632C)}, {"seaf26", Frame(10, 11, 0x632C)},
      {"seaf27", Frame(16, 16, 0x632C)}, {"seaf28", Frame(16, 16, 0x632C)}, {"seaf29", Frame(28, 28, 0x632C)},
      {"seaf30", Frame(28, 28, 0x632C)}, {"seaf33", Frame(430, 24, 0x2104)}, {"seaf22", Frame(60, 60, 0)},
      {"seaf23", Frame(60, 60, 0)},      {"seaf31", Frame(32, 44, 0xF800)},
      // The part build window's, the supply window's and the duty window's backgrounds and buttons.
      {"seaf34", Frame(64, 28, 0x632C)}, {"seaf34s", Frame(64, 28, 0x632C)}, {"seaf35", Frame(64, 28, 0x632C)},
      {"seaf35s", Frame(64, 28, 0x632C)}, {"seaf20", Frame(23, 23, 0x632C)}, {"seaf15", Frame(39, 37, 0x632C)},
      {"seaf16", Frame(39, 37, 0x632C)}, {"seaf10", Frame(399, 507, 0x18E3)}, {"seaf11", Frame(64, 28, 0x632C)},
      {"seaf12", Frame(64, 28, 0x632C)}, {"seaf13", Frame(15, 15, 0x632C)}, {"seaf14", Frame(15, 15, 0x632C)},
      {"seaf07", Frame(330, 489, 0x18E3)}, {"seaf08", Frame(23, 23, 0x632C)}, {"seaf09", Frame(489, 331, 0x18E3)},
      {"seaf01", Frame(335, 436, 0x18E3)}, {"seaf17", Frame(399, 507, 0x18E3)}, {"btn001", Frame(20, 20, 0x632C)},
      {"seaedit", Frame(260, 350, 0x18E3)},
      {"tbr002", Frame(62, 12, 0x2104)},  {"tbr001", Frame(48, 6, 0x07E0)},
  };
  for (const auto& [name, picture] : pictures) menuEntries.push_back({name, MenuPictureEntry(picture)});
}

void WriteSampleDock(const std::filesystem::path& root) {
  // The records' first numbers, 11, 21, 31, 51 and 91, reappear in the strip names B011 to B091
  // below; keep the two lists in step.
  WriteDataFile(root / "dat" / "ShipItem.dat",
                fixture::ShipItemFile({{11, "主桅", 40, 0, 0, 1},
                                       {21, "长程炮", 30, 0, 0, 6},
                                       {31, "粮仓", 50, 0, 200, 2},
                                       {51, "修复室", 20, 0, 0, 3},
                                       {91, "舵", 30, 0, 0, 4}}));
  std::vector<test::MrgEntrySpec> entries{
      {"bsea001", PaletteEntry(Hull())},          {"Empty", PaletteEntry(Frame(60, 60, kSlot))},
      {"Empty03", PaletteEntry(Frame(60, 60, kSlot))}, {"bname", PaletteEntry(Frame(140, 30, kDeep))},
      {"bcomp1", PaletteEntry(Frame(399, 507, 0x18E3))}, {"BEmpty", PaletteEntry(Frame(156, 52, kSlot))},
      {"B011", PaletteEntry(PartStrip(0xFFFF))},      {"B021", PaletteEntry(PartStrip(0x7BEF))},
      {"B031", PaletteEntry(PartStrip(0xC618))},      {"B051", PaletteEntry(PartStrip(0x07E0))},
      {"B091", PaletteEntry(PartStrip(0xFD20))},      {"m021", PaletteEntry(PartStrip(0x7BEF))},
  };
  // The four names share one drawing.
  for (const char* figure : {"P001", "P002", "P003", "P004"}) entries.push_back({figure, PaletteEntry(Figure(0x001F))});
  WriteDataFile(root / "pic" / "OdsBoat.mrg", test::BuildMrgArchive(entries));
}

}  // namespace xv::sample
