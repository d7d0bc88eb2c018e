// The mover games' pictures (see game_archives.h).
#include <array>
#include <string>

#include "support/resources/game_archives.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::test {

// Draws a sheet of frames, each filled with one palette index and edged by a one-pixel border of
// index 0, so a test can tell from a pixel's colour which frame was drawn. Columns round up:
// Poison03 is 605 wide with 105-pixel frames, which gives (605 + 104) / 105 = 6 columns, the last
// only 80 pixels wide. Such a cut-off frame has no border on its cut side.
Bytes FrameGrid(int width, int height, int frameWidth, int frameHeight) {
  const int columns = (width + frameWidth - 1) / frameWidth;
  std::vector<std::uint16_t> palette(256);
  // Entry 0 stays 0 for the borders. OR-ing 0x0821 sets the lowest bit of red, green and blue, so
  // no other entry can be 0; entry 1 is 0x5AE5. The colours repeat every 64 entries, so frames 64
  // apart look alike; the fullest sheet in kSheets has 40 (Poison01, 4 x 10).
  for (int i = 1; i < 256; ++i)
    palette[static_cast<std::size_t>(i)] =
        static_cast<std::uint16_t>((i * 11 % 32) << 11 | (i * 23 % 64) << 5 | (i * 5 % 32) | 0x0821);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int cx = x % frameWidth, cy = y % frameHeight;
      const bool border = cx == 0 || cy == 0 || cx == frameWidth - 1 || cy == frameHeight - 1;
      // Frames count from 0 along a row, then down. In Poison01 (92 x 60 frames, 4 columns) pixel
      // (230, 70) lies in frame 2 + 1 * 4 = 6.
      const int frame = x / frameWidth + (y / frameHeight) * columns;
      // The remainder keeps the index within 1 to 255, clear of the border's 0: frame 6 gets index
      // 7, and frame 255 starts again at 1.
      indices[static_cast<std::size_t>(y * width + x)] = border ? 0 : static_cast<std::uint8_t>(1 + frame % 255);
    }
  PalettePicture picture;
  picture.width = width;
  picture.height = height;
  picture.palette = palette;
  picture.packedRows = PackPaletteRows(indices, width, height);
  return PalettePictureEntry(picture);
}

// `rgb` is 0xRRGGBB, and each cast keeps the low byte of its shift. The grid adds 40 to red alone,
// so green and blue are the same over the whole picture before compression. Red has to be 215 or
// less, or the grid lines wrap round to a dark red.
Bytes FlatJpeg(std::uint32_t rgb) {
  return MakeJpeg(640, 480, JpegKind::Colour, [rgb](int x, int y) {
    // A faint grid keeps the picture's rows and columns telling apart in a frame.
    const std::uint8_t shade = (x % 64 == 0 || y % 64 == 0) ? 40 : 0;
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>((rgb >> 16) + shade),
                                       static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 0};
  });
}

namespace {

// Sizes in pixels of the whole sheet and of one frame; the sheet need not be a whole number of
// frames.
struct GridSpec {
  const char* name;
  int width, height, frameWidth, frameHeight;
};

// The array length has to match the number of rows: with more rows it does not compile, with fewer
// the rest have a null name, which SheetsNamed must not compare. A new row reaches an archive only
// when one of the functions below names it; each row is named by exactly one of them.
constexpr std::array<GridSpec, 61> kSheets{{
    {"Poison01", 368, 600, 92, 60},   {"Poison02", 1135, 252, 227, 252}, {"Poison03", 605, 94, 105, 94},
    {"Poison04", 448, 64, 64, 64},    {"Dodge01", 648, 216, 108, 108},   {"Dodge02", 648, 360, 108, 108},
    {"trunk", 172, 68, 172, 34},      {"rock_01", 221, 282, 188, 94},    {"rock_02", 186, 83, 186, 83},
    {"rock_03", 617, 74, 617, 74},    {"Jump01", 432, 252, 72, 84},      {"Bird01", 480, 174, 60, 58},
    {"Bird02", 220, 464, 110, 116},   {"Cut01", 300, 120, 300, 120},     {"Cut02", 300, 120, 300, 120},
    {"Cut03", 70, 236, 42, 236},      {"Cut04", 300, 120, 300, 120},     {"Cut05", 768, 212, 192, 212},
    {"Cut06", 37, 13, 37, 13},        {"WaitCut", 1560, 260, 390, 260},  {"BigCut", 1080, 300, 360, 300},
    {"Eagle", 1280, 320, 160, 160},   {"EagleMan", 248, 186, 62, 62},
    // The drinking contest's and the acupoint lights' sheets.
    {"Drink01", 560, 300, 119, 145},  {"Drink02", 1012, 289, 193, 289},  {"WineQty", 70, 236, 70, 236},
    {"Hit01", 132, 66, 22, 22},       {"Hit02", 198, 36, 18, 18},
    // The falling-ball duel's balls (two halves) and bursts (six frames).
    {"MB001", 25, 50, 25, 25},        {"MB002", 25, 50, 25, 25},         {"MB004", 25, 50, 25, 25},
    {"MB005", 25, 50, 25, 25},        {"MB006", 25, 50, 25, 25},         {"MB007", 25, 50, 25, 25},
    {"MB008", 25, 50, 25, 25},        {"MB010", 25, 50, 25, 25},         {"MB011", 80, 480, 80, 80},
    {"MB012", 80, 480, 80, 80},       {"MB013", 80, 480, 80, 80},        {"MB014", 80, 480, 80, 80},
    // The healing game's patients, dead patients and souls, angels (90-pixel rows), its jar and
    // needle cursors and the life bar.
    {"PMLeft", 70, 540, 70, 90},      {"PMMid", 70, 540, 70, 90},        {"PMMRight", 70, 540, 70, 90},
    {"SKL", 70, 90, 70, 90},          {"SKM", 70, 90, 70, 90},           {"SKR", 70, 90, 70, 90},
    {"Ghost", 60, 540, 60, 90},       {"Angel", 75, 630, 75, 90},        {"PosCan", 40, 420, 40, 70},
    {"Sword", 30, 300, 30, 50},       {"LifeBar", 100, 5, 100, 5},
    // The needle tattoo's big bee (four frames), bees (eight by two), failure, checkpoint labels
    // (six), needle, hit and off-path marks, and the creatures (four by eight directions).
    {"Bee1", 320, 80, 80, 80},        {"Bee2", 320, 80, 40, 40},         {"Bee3", 60, 60, 60, 60},
    {"BeeWord", 180, 22, 30, 22},     {"Bee4", 110, 82, 110, 82},        {"Bee5", 30, 30, 30, 30},
    {"Bee6", 30, 30, 30, 30},         {"CB001", 256, 512, 64, 64},       {"CB002", 256, 512, 64, 64},
    {"CB003", 256, 512, 64, 64},
}};

// Entries come out in the order of kSheets, not of `names`. A name without a row adds nothing and
// raises no error, so a misspelt name shows only as a missing entry; a name given twice adds two
// entries.
std::vector<MrgEntrySpec> SheetsNamed(std::initializer_list<std::string_view> names) {
  std::vector<MrgEntrySpec> entries;
  for (const GridSpec& s : kSheets)
    for (const std::string_view name : names)
      if (name == s.name) entries.push_back({s.name, FrameGrid(s.width, s.height, s.frameWidth, s.frameHeight)});
  return entries;
}

}  // namespace

// Tests can ask here for the colour that FlatJpeg was given for a background. Names match exactly,
// case included, and an unknown one gives 0, black, which no listed name uses.
std::uint32_t MoverBackgroundRgb(std::string_view name) {
  if (name == "PoisonBG") return 0x406020;
  if (name == "Dodge") return 0x605030;
  if (name == "LightJump") return 0x204070;
  if (name == "GrabBird") return 0x507080;
  if (name == "CutPaper") return 0x705040;
  if (name == "m1") return 0x306080;
  if (name == "m2") return 0x508040;
  if (name == "m3") return 0x804060;
  if (name == "DrinkBG") return 0x603020;
  if (name == "HitBG") return 0x304050;
  if (name == "MB000") return 0x202840;
  if (name == "HosBack") return 0x405060;
  return 0;
}

// A list rather than a finished archive, so a caller can join it with other entries before
// BuildMrgArchive, which needs them all at once to lay out records and offsets.
std::vector<MrgEntrySpec> MoverSheetEntries() {
  return SheetsNamed({"Poison01", "Poison02", "Poison03", "Poison04", "Dodge01", "Dodge02", "trunk", "rock_01",
                      "rock_02", "rock_03", "Jump01", "Bird01", "Bird02", "Cut01", "Cut02", "Cut03", "Cut04", "Cut05",
                      "Cut06", "WaitCut", "BigCut"});
}

Bytes MoverBackgroundArchive() {
  std::vector<MrgEntrySpec> entries;
  // The order here is the order of the name block; BuildMrgArchive sorts the records itself.
  for (const char* name : {"PoisonBG", "Dodge", "LightJump", "GrabBird", "CutPaper", "DrinkBG", "HitBG"})
    entries.push_back({name, FlatJpeg(MoverBackgroundRgb(name))});
  return BuildMrgArchive(entries);
}

Bytes EagleValleyArchive() {
  std::vector<MrgEntrySpec> entries;
  for (const char* name : {"m1", "m2", "m3"}) entries.push_back({name, FlatJpeg(MoverBackgroundRgb(name))});
  // The needle tattoo's 800 x 600 background.
  entries.push_back({"BeeBg", MakeJpeg(800, 600, JpegKind::Colour, [](int x, int y) {
                       const std::uint8_t shade = (x % 50 == 0 || y % 50 == 0) ? 60 : 0;
                       return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(90 + shade), 70, 50, 0};
                     })});
  return BuildMrgArchive(entries);
}

std::vector<MrgEntrySpec> DuelSheetEntries() { return SheetsNamed({"Drink01", "Drink02", "WineQty", "Hit01", "Hit02"}); }

// MB010 is left out here and comes from StoneSheetEntries, just as Bee5 and Bee6 come from
// NeedleMarkEntries and not from EagleSheetArchive.
Bytes DuelBallArchive() {
  return BuildMrgArchive(SheetsNamed({"MB001", "MB002", "MB004", "MB005", "MB006", "MB007", "MB008", "MB011", "MB012",
                                      "MB013", "MB014", "PMLeft", "PMMid", "PMMRight", "SKL", "SKM", "SKR", "Ghost",
                                      "Angel", "PosCan", "Sword", "LifeBar", "CB001", "CB002", "CB003"}));
}

// The entry name is also the key of the colour, so the two strings in each pair have to stay the
// same.
std::vector<MrgEntrySpec> DuelBackgroundEntries() {
  return {{"MB000", FlatJpeg(MoverBackgroundRgb("MB000"))}, {"HosBack", FlatJpeg(MoverBackgroundRgb("HosBack"))}};
}

std::vector<MrgEntrySpec> NeedleMarkEntries() { return SheetsNamed({"Bee5", "Bee6"}); }

std::vector<MrgEntrySpec> StoneSheetEntries() { return SheetsNamed({"MB010"}); }

Bytes EagleSheetArchive() {
  return BuildMrgArchive(SheetsNamed({"Eagle", "EagleMan", "Bee1", "Bee2", "Bee3", "BeeWord", "Bee4"}));
}

}  // namespace xv::test
