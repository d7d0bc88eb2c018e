/*
 * Paints the pictures of the game's archives from small functions of the pixel position and packs
 * them under the names given with them. Palette pictures go through Sheet, which asks such a
 * function for the index of each pixel; photographs go through MakeJpeg, whose functions give
 * colour bytes instead. The entry functions return lists, which larger ones join in a fixed order
 * before BuildMrgArchive turns the whole list into bytes. Index 0 is the transparent one, so a
 * function that returns it leaves a hole in the picture.
 */
#include "support/resources/game_archives.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/gbk_text.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::test {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 480;
// Three tenths of the full picture both ways: 320 * 3 / 10 = 96 and 480 * 3 / 10 = 144. The
// preview's pixel function multiplies by 10 / 3 to get back to picture positions, so the four
// sizes must change together.
constexpr int kPreviewWidth = 96;
constexpr int kPreviewHeight = 144;
constexpr int kPreviewShades = 16;

// Keeps the top 5, 6 and 5 bits of red, green and blue. The first jigsaw picture's corner, 40, 30,
// 30, becomes 5, 7, 3 and so 0x28E3.
std::uint16_t To565(std::uint32_t rgb) {
  return static_cast<std::uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// A palette picture whose pixel (x, y) has the index of the function.
template <class IndexFn>
Bytes Sheet(int width, int height, const std::vector<std::uint16_t>& palette, IndexFn index) {
  // One byte a pixel, row after row. The index functions return int and are cut to a byte here, so
  // they must stay within 0..255 and within the palette passed along with them.
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) indices[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(index(x, y));
  PalettePicture picture;
  picture.width = width;
  picture.height = height;
  picture.palette = palette;
  picture.packedRows = PackPaletteRows(indices, width, height);
  return PalettePictureEntry(picture);
}

// Has 32 entries, so an index function used with this palette must stay within 0..31.
std::vector<std::uint16_t> SheetPalette() {
  std::vector<std::uint16_t> palette(32);
  for (int i = 0; i < 32; ++i) palette[static_cast<std::size_t>(i)] = SheetColour(i);
  return palette;
}

}  // namespace

// The order is "1Y1".."1Y5", "2Y1".."2Y5", "3Y1".."3Y5". A name's place in it, 0..14, is the
// picture number that JigsawPictureRgb takes, so reordering the names would recolour the pictures.
std::vector<std::string> JigsawPictureNames() {
  std::vector<std::string> names;
  for (char group = '1'; group <= '3'; ++group)
    for (char n = '1'; n <= '5'; ++n) names.push_back(std::string{group, 'Y', n});
  return names;
}

std::uint32_t JigsawPictureRgb(int picture, int x, int y) {
  // Columns of 32 and rows of 30 pixels have their own red and green, so that every piece of
  // every grid differs from its neighbours; the blue tells the pictures apart.
  const std::uint32_t red = static_cast<std::uint32_t>(40 + (x / 32) * 21);
  // No channel may pass 255, or it would spill into the one above it when they are joined. Inside
  // 320 x 480 red ends at 40 + 9 * 21 = 229 and green at 30 + 15 * 14 = 240.
  const std::uint32_t green = static_cast<std::uint32_t>(30 + (y / 30) * 14);
  // Reaches 240 for the last named picture, 14, and exactly 255 for 15, the number that an
  // unlisted name gets.
  const std::uint32_t blue = static_cast<std::uint32_t>(30 + picture * 15);
  return red << 16 | green << 8 | blue;
}

namespace {
// Gives one photograph for each name in the order asked for, with the duel backgrounds after them.
// An empty list of names therefore still yields the backgrounds.
std::vector<MrgEntrySpec> JigsawPictureEntries(const std::vector<std::string>& names) {
  const std::vector<std::string> all = JigsawPictureNames();
  std::vector<MrgEntrySpec> entries;
  for (const std::string& name : names) {
    // Searched by name, so a caller may ask for some of the pictures or in another order and each
    // keeps its own blue. A name that is not in the list ends the search at 15 and still gets a
    // picture.
    int picture = 0;
    while (picture < static_cast<int>(all.size()) && all[static_cast<std::size_t>(picture)] != name) ++picture;
    entries.push_back({name, MakeJpeg(kPictureWidth, kPictureHeight, JpegKind::Colour, [picture](int x, int y) {
                         const std::uint32_t rgb = JigsawPictureRgb(picture, x, y);
                         return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(rgb >> 16),
                                                            static_cast<std::uint8_t>(rgb >> 8),
                                                            static_cast<std::uint8_t>(rgb), 0};
                       })});
  }
  for (MrgEntrySpec& entry : DuelBackgroundEntries()) entries.push_back(std::move(entry));
  return entries;
}
}  // namespace

Bytes JigsawPictureArchive(const std::vector<std::string>& names) { return BuildMrgArchive(JigsawPictureEntries(names)); }

namespace {
std::vector<MrgEntrySpec> JigsawPreviewEntries() {
  std::vector<MrgEntrySpec> entries;
  const std::vector<std::string> names = JigsawPictureNames();
  for (std::size_t p = 0; p < names.size(); ++p) {
    // One palette entry for each cell of a 16 x 16 grid, the column times 16 plus the row. Each
    // takes the colour of the full picture at its cell's top left corner, (20 * r, 30 * g), so
    // that a preview matches its picture.
    std::vector<std::uint16_t> palette(kPreviewShades * kPreviewShades);
    for (int r = 0; r < kPreviewShades; ++r)
      for (int g = 0; g < kPreviewShades; ++g)
        palette[static_cast<std::size_t>(r * kPreviewShades + g)] =
            To565(JigsawPictureRgb(static_cast<int>(p), r * 20, g * 30));
    palette[0] = 0;  // black stays the transparent key
    std::string name = names[p];
    // The preview keeps its picture's name but for the middle letter: "2Y4" becomes "2S4".
    name[1] = 'S';
    entries.push_back({name, Sheet(kPreviewWidth, kPreviewHeight, palette, [](int x, int y) {
                         // Scales the pixel up to the full picture and finds its cell there. Pixel
                         // (50, 100) stands for (166, 333), which is column 8 and row 11, so index
                         // 139; the last pixel (95, 143) gives column 15 and row 15, index 255,
                         // the end of the palette.
                         const int index = (x * 10 / 3 / 20) * kPreviewShades + (y * 10 / 3 / 30);
                         // The top left cell would land on the transparent index, so it borrows
                         // the colour of the cell below it.
                         return index == 0 ? 1 : index;
                       })});
  }
  return entries;
}
}  // namespace

Bytes JigsawPreviewArchive() { return BuildMrgArchive(JigsawPreviewEntries()); }

std::uint16_t SheetColour(int index) {
  if (index == 0) return 0;
  // 7 has no factor in common with 32, so indices 0..31 get 32 different reds and no two colours
  // of the sheet palette are equal. Index 1 gives red 7, green 13 and blue 30, that is 0x39BE.
  return static_cast<std::uint16_t>((index * 7 % 32) << 11 | (index * 13 % 64) << 5 | (31 - index % 32));
}

Bytes GameSheetArchive() {
  const std::vector<std::uint16_t> palette = SheetPalette();
  std::vector<MrgEntrySpec> entries;
  // Each digit fills its cell but for a one-pixel transparent border.
  const auto digitCell = [](int width, int height, int first) {
    return [width, height, first](int x, int y) {
      const int cx = x % width;
      if (cx == 0 || cx == width - 1 || y == 0 || y == height - 1) return 0;
      // The cell's number plus the first digit of the sheet: in "Number01", whose cells are 48
      // wide and start at 1, x = 100 lies in cell 2 and shows the digit 3.
      return DigitIndex(x / width + first);
    };
  };
  // Ten cells of 24 pixels hold 0..9 here, while the next sheet has nine cells of 48 pixels for
  // 1..9 and no zero.
  entries.push_back({"Number", Sheet(240, 48, palette, digitCell(24, 48, 0))});
  entries.push_back({"Number01", Sheet(432, 48, palette, digitCell(48, 48, 1))});
  entries.push_back({"NumBoard", Sheet(60, 60, palette, [](int, int) { return kNumberBoardIndex; })});
  // Two halves of 11 pixels with an index each, side by side here and one above the other in the
  // next sheet, so that a swapped or shifted half shows.
  entries.push_back({"LRframe", Sheet(22, 480, palette, [](int x, int) { return x < 11 ? 21 : 22; })});
  entries.push_back({"UDframe", Sheet(618, 22, palette, [](int, int y) { return y < 11 ? 23 : 24; })});
  for (MrgEntrySpec& entry : MoverSheetEntries()) entries.push_back(std::move(entry));
  for (MrgEntrySpec& entry : DuelSheetEntries()) entries.push_back(std::move(entry));
  return BuildMrgArchive(entries);
}

namespace {

// Index 1.. of a palette of the given colours (index 0 stays the transparent black).
std::vector<std::uint16_t> IndexedColours(std::initializer_list<std::uint16_t> colours) {
  std::vector<std::uint16_t> palette{0};
  palette.insert(palette.end(), colours);
  return palette;
}

// No pixel has index 0, so the whole rectangle is opaque, its outer rows and columns too, unlike a
// frame of FrameStrip.
Bytes PlainSheet(int width, int height, std::uint16_t colour) {
  return Sheet(width, height, IndexedColours({colour}), [](int, int) { return 1; });
}

// A strip of frames, each filled with its own colour inside a one-pixel transparent border.
Bytes FrameStrip(int frameWidth, int height, std::initializer_list<std::uint16_t> colours) {
  // The number of colours sets the number of frames and so the width of the sheet. A caller that
  // wants frames that look alike must still repeat the colour once for each frame.
  const int frames = static_cast<int>(colours.size());
  return Sheet(frameWidth * frames, height, IndexedColours(colours), [frameWidth, height](int x, int y) {
    // The border is tested within the frame, so it falls on both sides of every frame. With frames
    // 86 wide, x = 100 is column 14 of frame 1 and takes index 2, the second colour.
    const int cx = x % frameWidth;
    if (cx == 0 || cx == frameWidth - 1 || y == 0 || y == height - 1) return 0;
    return x / frameWidth + 1;
  });
}

Bytes BoardSheet() {
  // The points' centres lie at 32 + 21 i across and 55 + 21 i down the picture.
  return Sheet(537, 487, IndexedColours({kBoardWood, kBoardLine}), [](int x, int y) {
    // 32 + 18 * 21 = 410 and 55 + 18 * 21 = 433, so there are 19 lines each way and they end at
    // the outermost points. The lower bounds matter as well: at x = 11 the remainder of -21 is 0
    // too, and a line would appear outside the grid.
    const bool across = (x - 32) % 21 == 0 && x >= 32 && x <= 410 && y >= 55 && y <= 433;
    const bool down = (y - 55) % 21 == 0 && y >= 55 && y <= 433 && x >= 32 && x <= 410;
    return across || down ? 2 : 1;
  });
}

Bytes StoneSheet() {
  return Sheet(40, 20, IndexedColours({kStoneDark, kStoneLight}), [](int x, int y) {
    // Offsets from the middle of the stone's own 20-pixel cell. The disc has radius 9, as 9 * 9 =
    // 81, and the corners around it stay transparent; the dark stone is the left cell, the light
    // one the right.
    const int cx = x % 20 - 10, cy = y - 10;
    if (cx * cx + cy * cy > 81) return 0;
    return x < 20 ? 1 : 2;
  });
}

}  // namespace

std::uint16_t FindPatchColour(int picture, int difference) {
  // The picture (0..14) fills bits 8 to 11 and the difference (0..19, at most 76 once shifted)
  // stays below bit 7, so the fields cannot overlap and each patch has a colour of its own.
  // Picture 2 with difference 3 gives 0x820D.
  return static_cast<std::uint16_t>(0x8000 | (picture << 8) | (difference << 2) | 1);
}

namespace {

// The spot-the-difference game's pictures: "GB1".."GB15" (280 x 400, flat), the patches
// "G101".."G1520" (16 x 16, each its own colour), the found ring "GOO" and the miss cross "GXX"
// (20 x 20), the life "GCH", the token "GDO" and the open icon "GQU" (30 x 30).
std::vector<MrgEntrySpec> FindDifferenceEntries() {
  std::vector<MrgEntrySpec> e;
  for (int p = 0; p < 15; ++p) {
    // 0x0821 is one step in red, green and blue at once, so the backgrounds are 15 ever lighter
    // shades. The last, 0xB3D6, still fits in 16 bits and no channel carries into the next.
    e.push_back({"GB" + std::to_string(p + 1), PlainSheet(280, 400, static_cast<std::uint16_t>(0x4208 + p * 0x0821))});
    for (int d = 0; d < 20; ++d) {
      char name[16];
      // The difference always takes two digits, which keeps the names apart: "G111" is difference
      // 11 of picture 1, and "G1101" is difference 1 of picture 11.
      std::snprintf(name, sizeof name, "G%d%02d", p + 1, d + 1);
      e.push_back({name, PlainSheet(kFindPatchSide, kFindPatchSide, FindPatchColour(p, d))});
    }
  }
  // A square outline two pixels wide; its middle is transparent, so what was found stays visible
  // under it.
  e.push_back({"GOO", Sheet(20, 20, IndexedColours({kFoundRingColour}), [](int x, int y) {
                 return x < 2 || y < 2 || x > 17 || y > 17 ? 1 : 0;
               })});
  // Only the two diagonals are opaque, from corner to corner: x = y and x = 19 - y.
  e.push_back({"GXX", Sheet(20, 20, IndexedColours({kMarkColour}), [](int x, int y) { return x == y || x == 19 - y ? 1 : 0; })});
  e.push_back({"GCH", PlainSheet(30, 30, 0xF81F)});
  e.push_back({"GDO", PlainSheet(30, 30, 0xFD20)});
  e.push_back({"GQU", PlainSheet(30, 30, 0x07FF)});
  return e;
}

}  // namespace

namespace {

// The chess board: wood with the lines through the points' centres, for a picture at (260, 0).
Bytes ChessBoardSheet() {
  // Positions on the screen and not in the sheet. The gaps between them are uneven (47, 47, 48, 49
  // and so on), which is why they are listed and not computed.
  constexpr int kColumns[] = {290, 337, 384, 432, 481, 528, 574, 624, 671};
  constexpr int kRows[] = {29, 74, 119, 168, 217, 267, 313, 360, 410, 457};
  return Sheet(440, 482, IndexedColours({kBoardWood, kBoardLine}), [&](int x, int y) {
    // Moves the column to the screen, as the sheet is drawn at x = 260. The first line, 290, is
    // therefore at column 30 of the sheet; rows need no shift because the sheet starts at y = 0.
    const int sx = x + 260;
    const bool inside = sx >= kColumns[0] && sx <= kColumns[8] && y >= kRows[0] && y <= kRows[9];
    bool line = false;
    // Between rows 217 and 267 only the two outer columns go on, which leaves the river open. At y
    // = 240 the line at 290 is drawn and the one at 337 is not.
    for (const int c : kColumns) line = line || (sx == c && inside && (y <= kRows[4] || y >= kRows[5] || c == kColumns[0] || c == kColumns[8]));
    for (const int r : kRows) line = line || (y == r && inside);
    return line ? 2 : 1;
  });
}

// A piece: a disc of its side's colour with an inner ring whose size tells the kind (1..7).
Bytes ChessPieceSheet(int picture) {
  const bool second = picture > 7;
  // Pictures 1..7 belong to the first side and 8..14 to the second in the same order of kinds, so
  // 3 and 10 have the same ring in different colours.
  const int kind = second ? picture - 7 : picture;
  const std::uint16_t face = second ? 0x2945 : 0xF5A0, mark = second ? 0xFFFF : 0xC000;
  return Sheet(43, 47, IndexedColours({face, mark}), [kind](int x, int y) {
    const int dx = x - 21, dy = y - 23;
    const int d2 = dx * dx + dy * dy;
    if (d2 > 20 * 20) return 0;
    // The ring is two pixels wide and grows by two a kind: kind 1 lies between radius 3 and 5,
    // kind 7 between 15 and 17. The largest therefore still fits inside the disc of radius 20.
    const int r = 3 + 2 * kind;
    return d2 <= r * r && d2 >= (r - 2) * (r - 2) ? 2 : 1;
  });
}

std::vector<MrgEntrySpec> BoardGameEntries() {
  // The jigsaw previews come first; everything added below follows them, so a new entry placed
  // earlier would shift the places of those after it.
  std::vector<MrgEntrySpec> entries = JigsawPreviewEntries();
  entries.push_back({"ChessBg", ChessBoardSheet()});
  for (int picture = 1; picture <= 14; ++picture) {
    // The number is padded to two digits after "chess0": picture 1 is "chess001" and picture 14 is
    // "chess014".
    std::string name = "chess0" + std::string(picture < 10 ? "0" : "") + std::to_string(picture);
    entries.push_back({name, ChessPieceSheet(picture)});
  }
  // A one-pixel outline of 47 x 51, four more each way than a piece of 43 x 47, so it leaves a
  // margin of two pixels when centred on one.
  entries.push_back({"chess015", Sheet(47, 51, IndexedColours({0xFFE0}), [](int x, int y) {
                       return x == 0 || y == 0 || x == 46 || y == 50 ? 1 : 0;
                     })});
  entries.push_back({"chess1", PlainSheet(120, 24, 0x001F)});
  for (MrgEntrySpec& entry : FindDifferenceEntries()) entries.push_back(std::move(entry));
  for (MrgEntrySpec& entry : StoneSheetEntries()) entries.push_back(std::move(entry));
  entries.push_back({"BWBG1", BoardSheet()});
  entries.push_back({"BWBG2", BoardSheet()});
  entries.push_back({"BWSel", Sheet(21, 21, IndexedColours({kMarkColour}), [](int x, int y) {
                       return x == 0 || y == 0 || x == 20 || y == 20 ? 1 : 0;
                     })});
  entries.push_back({"BWChess", StoneSheet()});
  const struct {
    const char* name;
    std::uint16_t colour;
  } buttons[] = {{"chess3", 0xF800}, {"chess2", 0x07E0}, {"BWHand", 0x001F}, {"BWStop", 0xFFE0}};
  for (const auto& b : buttons) {
    // Sets one bit in each channel. None of the four colours has all three bits already, so the
    // third frame always differs from the first: 0xF800 becomes 0xFA08.
    const auto lit = static_cast<std::uint16_t>(b.colour | 0x4208);
    entries.push_back({b.name, FrameStrip(86, 48, {b.colour, 0x8410, lit})});
    // The same strip again under the name with an "s", so that both names find a picture of the
    // same size.
    entries.push_back({std::string(b.name) + "s", FrameStrip(86, 48, {b.colour, 0x8410, lit})});
  }
  return entries;
}

}  // namespace

Bytes BoardGameArchive() { return BuildMrgArchive(BoardGameEntries()); }

namespace {

// The four-seat tables' pictures: the felt, the centre and the desk, the pieces and cards (each
// its own colour or band), backs, marks, buttons of three frames and the animations' strips.
std::vector<MrgEntrySpec> FourSeatTableEntries() {
  std::vector<MrgEntrySpec> e;
  // The reverse of an outline: filled inside, with a transparent border one pixel wide, so that
  // neighbours drawn edge to edge stay apart.
  const auto framed = [](int w, int h, std::uint16_t colour) {
    return Sheet(w, h, IndexedColours({colour}), [w, h](int x, int y) {
      return x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 0 : 1;
    });
  };
  e.push_back({"F_back", Sheet(535, 482, IndexedColours({0x2A65, 0x8C51}), [](int x, int y) {
                 return x < 3 || y < 3 || x > 531 || y > 478 ? 2 : 1;
               })});
  e.push_back({"F_back2", framed(370, 270, 0x1A04)});
  e.push_back({"F_Desk", framed(370, 270, 0x3186)});
  e.push_back({"F_Head", Sheet(70, 90, IndexedColours({0xFFE0}), [](int x, int y) {
                 return x < 2 || y < 2 || x > 67 || y > 87 ? 1 : 0;
               })});
  e.push_back({"F_master", PlainSheet(20, 20, 0xF800)});
  e.push_back({"F_masters", PlainSheet(20, 20, 0xF800)});
  e.push_back({"F_Confirm", framed(186, 90, 0x8410)});
  e.push_back({"F_X2", PlainSheet(24, 24, 0xFD20)});
  // Pieces: seven kinds a row, the first colour warm, the second cool; each kind a shade.
  const auto pieces = [](int w, int h) {
    // Starts with the transparent entry, so kind k of the two rows has index k + 1. The first
    // seven run from red 31 down to 13 with rising green; the other seven keep blue at 31.
    std::vector<std::uint16_t> colours{0};
    for (int k = 0; k < 14; ++k)
      colours.push_back(static_cast<std::uint16_t>(k < 7 ? (31 - 3 * k) << 11 | (8 * k) << 5 : (6 * (k - 7)) << 5 | 31));
    return Sheet(7 * w, 2 * h, colours, [w, h](int x, int y) {
      if (x % w == 0 || x % w == w - 1 || y % h == 0 || y % h == h - 1) return 0;
      // For pieces of 43 x 47, the pixel (100, 60) lies in row 1 and column 2, which gives index
      // 10: the third kind of the second colour.
      return (y / h) * 7 + x / w + 1;
    });
  };
  e.push_back({"F_Chess", pieces(43, 47)});
  e.push_back({"F_ChessB", pieces(86, 94)});
  for (const char* back : {"F_ChessC", "F_ChessL", "F_ChessR", "F_ChessU"}) e.push_back({back, framed(43, 47, 0xDEB6)});
  // Cards: a white face with a band as wide as five pixels a rank, red for diamonds and hearts.
  const auto cards = [](int scale) {
    // Thirteen ranks across and four suits down. Every measure carries the scale, so the large
    // sheet has the same layout at twice the size, except for the transparent border, which stays
    // one pixel wide.
    return Sheet(13 * 68 * scale, 4 * 90 * scale, IndexedColours({0xFFFF, 0xF800, 0x2104}), [scale](int x, int y) {
      const int cx = x % (68 * scale), cy = y % (90 * scale), row = y / (90 * scale), rank = x / (68 * scale) + 1;
      if (cx == 0 || cy == 0 || cx == 68 * scale - 1 || cy == 90 * scale - 1) return 0;
      // The widest band, rank 13, ends at 65 of the cell's 68 pixels, so it never reaches the next
      // card and its length alone tells the rank. The first two rows are red, the last two dark.
      if (cy < 12 * scale && cx < 5 * rank * scale) return row == 0 || row == 1 ? 2 : 3;
      return 1;
    });
  };
  e.push_back({"F_poker", cards(1)});
  e.push_back({"F_Bpoker", cards(2)});
  e.push_back({"F_porkU", framed(68, 90, 0x001F)});
  // Lying on its side: 90 x 68 where the upright back is 68 x 90.
  e.push_back({"F_porkL", framed(90, 68, 0x001F)});
  e.push_back({"F_porkR", framed(90, 68, 0x001F)});
  // Each name gives two entries, the second with an "s", both with the same three frames: the
  // colour, grey, and the colour with a bit added in each channel.
  const auto buttons = [&e](std::initializer_list<const char*> names, int w, std::uint16_t colour) {
    for (const char* name : names) {
      const auto lit = static_cast<std::uint16_t>(colour | 0x4208);
      e.push_back({name, FrameStrip(w, 34, {colour, 0x8410, lit})});
      e.push_back({std::string(name) + "s", FrameStrip(w, 34, {colour, 0x8410, lit})});
    }
  };
  buttons({"Btn_Eat", "Btn_Get", "Btn_Leave", "Btn_LYes", "Btn_LNO", "Btn_Again", "Btn_Over"}, 70, 0x03E0);
  buttons({"Btn_pork", "Btn_pass", "Btn_Rec", "Btn_bleave"}, 55, 0x801F);
  e.push_back({"Btn_fu", PlainSheet(60, 26, 0xF800)});
  e.push_back({"Btn_gun", PlainSheet(60, 26, 0x07E0)});
  e.push_back({"Str_draw", PlainSheet(60, 26, 0xFFE0)});
  // All frames have one colour here, so only the transparent left column parts one from the next.
  // The column count is passed directly, which suits long strips: 53 frames of 40 pixels make a
  // sheet 2120 wide.
  const auto strip = [&e](const std::string& name, int columns, int w, int h, std::uint16_t colour) {
    e.push_back({name, Sheet(columns * w, h, IndexedColours({colour}), [w, h](int x, int y) {
                   return x % w == 0 || y == 0 || y == h - 1 ? 0 : 1;
                 })});
  };
  strip("A_wash", 6, 60, 60, 0xC618);
  strip("A_PWash", 12, 60, 60, 0xC618);
  for (int s = 1; s <= 4; ++s) strip("A_Arr" + std::to_string(s), 8, 30, 30, 0xFFE0);
  strip("A_fu", 4, 60, 40, 0xF800);
  strip("A_Gun", 4, 60, 40, 0x07E0);
  for (const char* suffix : {"", "s"}) {
    strip(std::string("A_win") + suffix, 4, 60, 40, 0xF800);
    strip(std::string("A_four") + suffix, 8, 60, 40, 0xFD20);
    strip(std::string("A_same") + suffix, 8, 60, 40, 0xFD20);
    strip(std::string("A_four2") + suffix, 53, 40, 40, 0xFD20);
    strip(std::string("A_same2") + suffix, 53, 40, 40, 0xFD20);
  }
  return e;
}

}  // namespace

Bytes OrbGameArchive() { return BuildMrgArchive(OrbGameEntries()); }

std::vector<MrgEntrySpec> OrbGameEntries() {
  std::vector<MrgEntrySpec> entries;
  // The status plate is a frame: the name and chips drawn before it show through.
  entries.push_back({"F_status", Sheet(80, 20, IndexedColours({0x39E7}), [](int x, int y) {
                       return x == 0 || y == 0 || x == 79 || y == 19 ? 1 : 0;
                     })});
  const struct {
    const char* stem;
    int count;
    std::uint16_t colour;
  } portraits[] = {{"man", 4, 0x03EF}, {"bman", 4, 0x01CF}, {"woman", 5, 0xF81F}, {"bwoman", 5, 0x780F}};
  for (const auto& p : portraits)
    for (int i = 1; i <= p.count; ++i) {
      std::string name = p.stem + std::string(i < 10 ? "0" : "") + std::to_string(i);
      // The number within the group is added to the group's colour, so no two portraits are alike:
      // "man01" is 0x03F0 and "man04" is 0x03F3.
      entries.push_back({name, PlainSheet(65, 64, static_cast<std::uint16_t>(p.colour + i))});
    }
  // Ten frames whose colours are simply 1 to 10. They all look nearly black, and a test tells them
  // apart by exact value: frame n, counted from 0, has colour n + 1.
  entries.push_back({"Str_Num", FrameStrip(55, 55, {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008,
                                               0x0009, 0x000A})});
  entries.push_back({"Btn_feeling", Sheet(40, 160, IndexedColours({0x07FF, 0xFFE0}), [](int x, int) { return x < 20 ? 1 : 2; })});
  entries.push_back({"F_feeling", PlainSheet(106, 58, 0x8410)});
  for (int seat = 1; seat <= 4; ++seat) entries.push_back({"F_Tk" + std::to_string(seat), PlainSheet(90, 50, 0xFFFF)});
  // Frames in each feeling's strip, 20 pixels a frame. The second is longer than the others, 600
  // pixels against 400.
  const int columns[4] = {20, 30, 20, 20};
  for (int e = 1; e <= 4; ++e) entries.push_back({"A_feeling" + std::to_string(e), PlainSheet(20 * columns[e - 1], 20, 0xF800)});
  for (int e = 1; e <= 4; ++e) {
    entries.push_back({"Str_felling" + std::to_string(e), PlainSheet(60, 20, 0x001F)});
    entries.push_back({"Str_felling" + std::to_string(e) + "s", PlainSheet(60, 20, 0x001F)});
  }
  entries.push_back({"A_pass", PlainSheet(30, 20, 0x07E0)});
  for (MrgEntrySpec& entry : FourSeatTableEntries()) entries.push_back(std::move(entry));
  // The shark games: the frame, the water, the sharks of the four colours with their jumps, the
  // bombs, the catching game's water, shark, food and end pictures.
  entries.push_back({"F_S_BF", Sheet(630, 470, IndexedColours({0x4208}), [](int x, int y) {
                       return x < 6 || y < 6 || x >= 624 || y >= 464 ? 1 : 0;
                     })});
  entries.push_back({"F_S_Shoal", Sheet(1890, 470, IndexedColours({0x0210, 0x0318}), [](int x, int y) {
                       // The sheet is three views of 630 pixels. Taking x within its own view
                       // makes the three identical; without that the slanting stripes would be out
                       // of step, as 630 is not a multiple of the 40 between them.
                       return (x % 630 + y) % 40 < 3 ? 2 : 1;
                     })});
  const char* sharks[] = {"A_S_Black", "A_S_Blue", "A_S_Green", "A_S_Red"};
  const std::uint16_t sharkColours[] = {0x2104, 0x001F, 0x07E0, 0xF800};
  for (int k = 0; k < 4; ++k) {
    // Eight equal frames, so the strip has the full width of 984 pixels and any frame of the same
    // shark looks like any other, apart from its place on the screen.
    entries.push_back({sharks[k], FrameStrip(123, 50, {sharkColours[k], sharkColours[k], sharkColours[k], sharkColours[k],
                                                      sharkColours[k], sharkColours[k], sharkColours[k], sharkColours[k]})});
    entries.push_back({std::string(sharks[k]) + "J", PlainSheet(16 * 60, 60, sharkColours[k])});
  }
  entries.push_back({"f_S_Bomb", Sheet(28, 25, IndexedColours({0x8000}), [](int x, int y) {
                       // The limit lies just below 12 * 12 = 144, so the disc stays clear of the
                       // top and bottom rows of the 25-pixel sheet.
                       return (x - 14) * (x - 14) + (y - 12) * (y - 12) < 140 ? 1 : 0;
                     })});
  entries.push_back({"F_S_GetBack", PlainSheet(630, 470, 0x0210)});
  // The third frame has its own colour, so a test can see when the strip has reached it; the other
  // seven are alike.
  entries.push_back({"A_S_Get", FrameStrip(116, 136, {0x2104, 0x2104, 0x8410, 0x2104, 0x2104, 0x2104, 0x2104, 0x2104})});
  entries.push_back({"F_S_Leg", PlainSheet(43, 95, 0xFBE0)});
  entries.push_back({"F_S_Fish", PlainSheet(26, 73, 0x07FF)});
  entries.push_back({"F_S_Meet", PlainSheet(40, 40, 0xF81F)});
  entries.push_back({"F_S_BombB", PlainSheet(42, 37, 0x0841)});
  // Eight frames of 230 pixels in one colour, while the losing picture below is a single frame of
  // the same size.
  entries.push_back({"A_S_Win", PlainSheet(8 * 230, 100, 0xFFE0)});
  entries.push_back({"A_S_Lost", PlainSheet(230, 100, 0x8410)});
  // The race: the terrains, the gate and end posts, the bite with its frame, the branches.
  const struct {
    const char* name;
    std::uint16_t water, line;
  } terrains[] = {{"F_S_Threshold", 0x0318, 0xC618}, {"F_S_Deep", 0x0010, 0x0218}, {"F_S_destination", 0x0318, 0xFFE0}};
  for (const auto& t : terrains)
    entries.push_back({t.name, Sheet(1890, 470, IndexedColours({t.water, t.line}), [](int x, int y) {
                         // Like the other water this repeats in each 630-pixel view, but y counts
                         // twice, so the stripes slant two pixels a row and come 60 pixels apart.
                         return (x % 630 + 2 * y) % 60 < 3 ? 2 : 1;
                       })});
  entries.push_back({"A_S_Paling", FrameStrip(148, 296, {0x8200, 0x8200, 0x8200, 0x8200, 0x8200, 0x8200, 0x8200, 0x8200})});
  entries.push_back({"A_S_EndBall", FrameStrip(62, 61, {0xFD20, 0xFD20, 0xFD20, 0xFD20, 0xFD20, 0xFD20, 0xFD20, 0xFD20})});
  entries.push_back({"A_S_Atk", PlainSheet(16 * 100, 100, 0xF800)});
  entries.push_back({"F_S_AniF", Sheet(110, 110, IndexedColours({0xFFE0}), [](int x, int y) {
                       return x < 4 || y < 4 || x >= 106 || y >= 106 ? 1 : 0;
                     })});
  entries.push_back({"F_S_Branch1", PlainSheet(113, 40, 0x8A22)});
  entries.push_back({"F_S_Branch2", PlainSheet(113, 40, 0x8A22)});
  // The third branch stands upright, 40 x 113, where the first two lie flat at 113 x 40.
  entries.push_back({"F_S_Branch3", PlainSheet(40, 113, 0x8A22)});
  return entries;
}

namespace {

// The single table's areas, as the table lays them out (left, top, right, bottom).
constexpr int kDiceAreaRects[26][4] = {
    {253, 162, 317, 198}, {322, 162, 386, 198}, {393, 162, 457, 198}, {460, 162, 524, 198}, {248, 202, 313, 241},
    {320, 202, 385, 241}, {395, 202, 460, 241}, {464, 202, 529, 241}, {242, 245, 313, 287}, {316, 245, 387, 287},
    {392, 245, 463, 287}, {466, 245, 537, 287}, {237, 292, 308, 338}, {314, 292, 385, 338}, {392, 292, 463, 338},
    {469, 292, 540, 338}, {150, 342, 221, 390}, {231, 342, 302, 390}, {310, 342, 381, 390}, {393, 342, 464, 390},
    {472, 342, 543, 390}, {553, 342, 624, 390}, {191, 155, 247, 235}, {170, 245, 230, 338}, {539, 182, 607, 242},
    {548, 244, 611, 336}};

Bytes FeltJpeg(bool withAreas, std::uint8_t green) {
  return MakeJpeg(800, 600, JpegKind::Colour, [withAreas, green](int x, int y) {
    if (withAreas)
      for (const auto& r : kDiceAreaRects) {
        // Left and top belong to the area, right and bottom do not.
        const bool inside = x >= r[0] && x < r[2] && y >= r[1] && y < r[3];
        // Two pixels on each side. As the right and bottom are exclusive, their tests use <= where
        // the others use <: the area 253..317 is edged at 253, 254, 315 and 316.
        const bool edge = inside && (x - r[0] < 2 || r[2] - x <= 2 || y - r[1] < 2 || r[3] - y <= 2);
        if (edge) return std::array<std::uint8_t, 4>{220, 200, 60, 0};
      }
    return std::array<std::uint8_t, 4>{20, green, 40, 0};
  });
}

// A die face n (1..6): dark pips on white inside a transparent border.
Bytes DieFace(int n, int side) {
  // Column and row of each pip on a 3 x 3 grid. Faces with fewer than six pips leave the rest of
  // their row as {0, 0}, which is a real corner, so the drawing loop must stop after n pips.
  static constexpr int kPips[6][6][2] = {{{1, 1}},
                                         {{0, 0}, {2, 2}},
                                         {{0, 0}, {1, 1}, {2, 2}},
                                         {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                         {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                         {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
  return Sheet(side, side, IndexedColours({0xFFFF, 0x0010}), [n, side](int x, int y) {
    if (x == 0 || y == 0 || x == side - 1 || y == side - 1) return 0;
    const int cell = side / 3;
    for (int p = 0; p < n; ++p) {
      // The middle of the pip's third of the die. For side 24 a third is 8 and the centres are 4,
      // 12 and 20; for side 36 they are 6, 18 and 30. The pip keeps its radius of 2 at both sizes.
      const int cx = kPips[n - 1][p][0] * cell + cell / 2, cy = kPips[n - 1][p][1] * cell + cell / 2;
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 4) return 2;
    }
    return 1;
  });
}

// A button: a frame of the colour around a darker face.
Bytes DiceButtonSheet(std::uint16_t colour) {
  // Halves each channel to make the face. The mask clears the bit that each channel would
  // otherwise push into the top of the one below: 0xF800 shifts to 0x7C00 and is cut to 0x7800,
  // red 15 with no green.
  return Sheet(138, 43, IndexedColours({colour, static_cast<std::uint16_t>((colour >> 1) & 0x7BEF)}), [](int x, int y) {
    return x < 3 || y < 3 || x >= 135 || y >= 40 ? 1 : 2;
  });
}

}  // namespace

Bytes DiceTableBackgroundArchive() {
  // Both names hold the same picture, with the areas outlined on the felt.
  return BuildMrgArchive({{"DiceBG", FeltJpeg(true, 110)}, {"DiceBG1s", FeltJpeg(true, 110)}});
}

std::vector<MrgEntrySpec> DiceTableSheetEntries() {
  std::vector<MrgEntrySpec> entries;
  for (int n = 1; n <= 6; ++n) {
    entries.push_back({"Dice" + std::to_string(n), DieFace(n, 24)});
    // The shake frames lean the cup a little further each frame.
    entries.push_back({"Cup" + std::to_string(n), Sheet(120, 90, IndexedColours({0x8200}), [n](int x, int y) {
                         // A block 94 pixels wide that moves one pixel to the right each frame:
                         // columns 11..104 for n = 1 and 16..109 for n = 6. It never leaves the
                         // 120-pixel sheet.
                         return x >= 10 + n && x < 110 - 6 + n && y >= 5 ? 1 : 0;
                       })});
  }
  entries.push_back({"Cup", PlainSheet(120, 90, 0x8200)});
  entries.push_back({"CupBase", PlainSheet(150, 40, 0x6180)});
  // A disc of radius just under 19 with a coloured rim and a white middle of radius 14. The larger
  // circle is tested first, so that the corners drop out before the rim is chosen.
  entries.push_back({"5o", Sheet(52, 40, IndexedColours({0xF800, 0xFFFF}), [](int x, int y) {
                       const int dx = x - 26, dy = y - 20;
                       if (dx * dx + dy * dy > 360) return 0;
                       return dx * dx + dy * dy > 200 ? 1 : 2;
                     })});
  // The first name of a row gets the colour and the second gets grey. In the rows with an "s" the
  // two dice buttons list their "b" picture first, while "Leaveas" keeps its "a" first.
  const struct {
    const char* up;
    const char* down;
    std::uint16_t colour;
  } buttons[] = {{"BtnDice1a", "BtnDice1b", 0x07E0}, {"BtnDice2a", "BtnDice2b", 0x001F}, {"Leavea", "Leaveb", 0xF800},
                 {"BtnDice1bs", "BtnDice1as", 0x07E0}, {"BtnDice2bs", "BtnDice2as", 0x001F}, {"Leaveas", "Leavebs", 0xF800}};
  for (const auto& b : buttons) {
    entries.push_back({b.up, DiceButtonSheet(b.colour)});
    entries.push_back({b.down, DiceButtonSheet(0x8410)});
  }
  return entries;
}

// Plain felt without outlines and a darker green than the other table's, so the two backgrounds
// cannot be mistaken for each other.
Bytes TeamDiceBackgroundArchive() { return BuildMrgArchive({{"BG2", FeltJpeg(false, 80)}}); }

std::vector<MrgEntrySpec> TeamDiceSheetEntries() {
  std::vector<MrgEntrySpec> entries;
  // Each picture goes in twice, with and without the "s", in the same size and colour.
  for (const char* suffix : {"", "s"}) {
    entries.push_back({std::string("Con1") + suffix, DiceButtonSheet(0x07E0)});
    entries.push_back({std::string("Con2") + suffix, DiceButtonSheet(0x8410)});
    entries.push_back({std::string("Throw1") + suffix, DiceButtonSheet(0x001F)});
    entries.push_back({std::string("Throw2") + suffix, DiceButtonSheet(0x8410)});
    entries.push_back({std::string("Bet") + suffix, PlainSheet(100, 25, 0x4208)});
    entries.push_back({std::string("Total") + suffix, PlainSheet(100, 25, 0x4208)});
    entries.push_back({std::string("Money") + suffix, PlainSheet(100, 25, 0x4208)});
  }
  entries.push_back({"Space", Sheet(120, 30, IndexedColours({0xC618}), [](int x, int y) {
                       return x < 2 || y < 2 || x >= 118 || y >= 28 ? 1 : 0;
                     })});
  // Frame n of the roll: a band that turns further each frame.
  for (int n = 0; n <= 12; ++n) {
    char name[8];
    // Gives "100" to "112". The three digits keep the thirteen roll frames apart from the die
    // faces "1" to "6" that follow.
    std::snprintf(name, sizeof name, "1%02d", n);
    entries.push_back({name, Sheet(270, 200, IndexedColours({0xFFFF}), [n](int x, int y) {
                         // Each frame moves the slanting bands, 12 wide and 90 apart, on by 20.
                         // After nine frames that is 180, two whole periods, so frame 9 looks like
                         // frame 0 again and frame 12 like frame 3.
                         return (x + y + n * 20) % 90 < 12 ? 1 : 0;
                       })});
  }
  for (int n = 1; n <= 6; ++n) entries.push_back({std::to_string(n), DieFace(n, 36)});
  return entries;
}

namespace {

// Whole pictures of the small table games in the board archive, each a plain colour; sheets
// of several frames a strip of colours.
std::vector<MrgEntrySpec> TableGameSpriteEntries() {
  std::vector<MrgEntrySpec> entries;
  const auto plain = [&](const std::string& name, int w, int h, std::uint16_t colour) {
    entries.push_back({name, PlainSheet(w, h, colour)});
  };
  const auto strip = [&](const std::string& name, int w, int h, std::initializer_list<std::uint16_t> colours) {
    entries.push_back({name, FrameStrip(w, h, colours)});
  };
  for (int i = 1; i <= 3; ++i) plain("DDoll" + std::to_string(i), 20, 30, static_cast<std::uint16_t>(0x8000 + 0x0400 * i));
  const struct {
    char letter;
    int halfWidth, height;
    std::uint16_t colour;
  } kinds[] = {{'a', 421, 215, 0x7800}, {'b', 404, 266, 0x03E0}, {'c', 323, 264, 0x000F}};
  for (const auto& k : kinds) {
    // The four single pictures grow by 20 pixels each way, from 80 x 110 to 140 x 170, so their
    // size tells which one is drawn.
    for (int f = 1; f <= 4; ++f) plain(std::string("Ass") + k.letter + std::to_string(f), 60 + 20 * f, 90 + 20 * f, k.colour);
    // The width in the table is that of one frame, so the sheet is twice as wide: 842 pixels for
    // 'a'.
    strip(std::string("Ass") + k.letter + "5", k.halfWidth, k.height, {k.colour, 0xF800});
  }
  strip("Killer1", 264, 265, {0x07FF, 0x05DF});
  plain("Killer2", 264, 265, 0x07E0);
  strip("Killer3", 488, 478, {0x0010, 0xFFFF});
  strip("Killer4", 588, 350, {0x0010, 0xFFE0});
  strip("Killer5", 618, 228, {0x0010, 0xF81F});
  strip("HideW", 66, 32, {0xC618, 0x8410});
  strip("Blooding", 144, 94, {0xF800, 0xA000});
  for (int i = 1; i <= 6; ++i) {
    // The "a" pictures have six different colours, while all the "b" pictures beside them are the
    // same grey.
    plain("IFMana" + std::to_string(i), 86, 150, static_cast<std::uint16_t>(0x0200 * i + 0x0010));
    plain("IFManb" + std::to_string(i), 86, 150, 0x8410);
  }
  // The transparent entry and then levels 0 to 16, which makes index = level + 1 and matches the
  // 17 cells of the sheet drawn from it.
  std::vector<std::uint16_t> rings{0};
  for (int level = 0; level <= 16; ++level) rings.push_back(static_cast<std::uint16_t>(0x07E0 - (level << 7) + (level << 11)));
  entries.push_back({"IFLife", Sheet(35 * 17, 35, rings, [](int x, int y) {
                       // Offsets from the middle of the level's 35-pixel cell. A radius of 16
                       // leaves one clear pixel on each side, so neighbouring discs do not touch.
                       const int dx = x % 35 - 17, dy = y - 17;
                       return dx * dx + dy * dy <= 16 * 16 ? x / 35 + 1 : 0;
                     })});
  plain("IFMan", 100, 150, 0xFD20);
  strip("IFRound", 63, 63, {0xFFE0, 0xFD20});
  for (int i = 1; i <= 8; ++i) {
    // The number raises red by two steps at a time. The left figures keep full blue and the right
    // ones full green, so both side and number can be read from the colour.
    plain("LRole" + std::to_string(i), 50, 100, static_cast<std::uint16_t>(0x1000 * i + 0x001F));
    plain("RRole" + std::to_string(i), 50, 100, static_cast<std::uint16_t>(0x1000 * i + 0x07E0));
  }
  for (int i = 1; i <= 3; ++i) strip("Hit" + std::to_string(i), 80, 128, {0xF800, 0xFBE0});
  plain("RFight", 60, 40, 0xFFE0);
  plain("RBoat", 200, 80, 0x9A40);
  plain("RPButton", 42, 42, 0x07E0);
  return entries;
}

// Blocks of 80 x 60 pixels take turns between the given colour and one lighter by 24. A channel
// may therefore be at most 231, or the lighter block would wrap round to dark; the largest passed
// here is 204.
Bytes TableGameJpeg(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return MakeJpeg(width, height, JpegKind::Colour, [=](int x, int y) {
    // A few bands, so that a picture shows where it is drawn.
    const auto band = static_cast<std::uint8_t>((x / 80 + y / 60) % 2 == 0 ? 0 : 24);
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(r + band), static_cast<std::uint8_t>(g + band),
                                       static_cast<std::uint8_t>(b + band), 0};
  });
}

}  // namespace

namespace {
// The blade duel's sheets: the two bars, the fighters' poses, the arrows and the typed arrows
// (four cells of 50 pixels), the input row and its marks, the blood's three frames.
std::vector<MrgEntrySpec> BladeDuelSpriteEntries() {
  std::vector<MrgEntrySpec> entries{{"QKLeft", PlainSheet(269, 18, 0xF800)},
                                    {"QKRight", PlainSheet(270, 18, 0x001F)},
                                    {"QKBarr", FrameStrip(50, 50, {0xFFE0, 0x07E0, 0x07FF, 0xF81F})},
                                    {"QKOarr", FrameStrip(50, 50, {0xFD20, 0x05E0, 0x05FF, 0xB81F})},
                                    {"QKInBG", PlainSheet(580, 60, 0x4208)},
                                    {"QKIN", FrameStrip(50, 50, {0x8410, 0xFFFF})},
                                    {"QKBlood", FrameStrip(188, 204, {0xF800, 0xC000, 0x8000})}};
  // The four poses of a set look alike. Only the grey tells the two sets apart, the light one here
  // and the dark one for the "QKN" names below.
  for (const char* pose : {"QKPStop", "QKPAtck1", "QKPAtck2", "QKPDefe"}) entries.push_back({pose, PlainSheet(150, 200, 0x7BEF)});
  for (const char* pose : {"QKNStop", "QKNAtck1", "QKNAtck2", "QKNDefe"}) entries.push_back({pose, PlainSheet(150, 200, 0x3186)});
  return entries;
}
}  // namespace

namespace {
// The mahjong table's pictures: the table, the tiles of each suit seen from each side (cells of
// 21 x 32 or 28 x 24 with as many pips as the number), the backs, buttons, claim marks, dice,
// portraits and the score form.
Bytes MahjongTileSheet(int cellWidth, int cellHeight, std::uint16_t ink) {
  // Index 1 is the border, 2 the face and 3 the ink. Index 0 is never returned, so a tile is
  // opaque right to its edge.
  return Sheet(cellWidth * 9, cellHeight, IndexedColours({0x4208, 0xFFDB, ink}), [=](int x, int y) {
    const int cx = x % cellWidth, n = x / cellWidth + 1;
    if (cx == 0 || cx == cellWidth - 1 || y == 0 || y == cellHeight - 1) return 1;
    for (int k = 0; k < n; ++k) {
      // The pips fill rows of three at the quarter points of the tile. In a 21 x 32 cell the
      // columns are 5, 10 and 15 and the rows 8, 16 and 24, so the fifth pip sits at (10, 16).
      // Each is a square of three pixels a side.
      const int px = cellWidth * (k % 3 + 1) / 4, py = cellHeight * (k / 3 + 1) / 4;
      if (cx >= px - 1 && cx <= px + 1 && y >= py - 1 && y <= py + 1) return 3;
    }
    return 2;
  });
}

Bytes OutlineSheet(int width, int height, std::uint16_t colour) {
  return Sheet(width, height, IndexedColours({colour}), [=](int x, int y) {
    return x < 2 || y < 2 || x >= width - 2 || y >= height - 2 ? 1 : 0;
  });
}

std::vector<MrgEntrySpec> MahjongSpriteEntries() {
  std::vector<MrgEntrySpec> entries;
  entries.push_back({"mjtable", Sheet(538, 480, IndexedColours({0x2366, 0x3408, 0x8410}), [](int x, int y) {
                       if (x < 4 || y < 4 || x >= 534 || y >= 476) return 3;
                       return x >= 110 && x < 420 && y >= 120 && y < 350 ? 2 : 1;
                     })});
  constexpr const char* kSuits[5] = {"won", "sol", "ton", "zei", "wha"};
  constexpr std::uint16_t kInks[5] = {0xF800, 0x001F, 0x0400, 0x2104, 0xF81F};
  // Twenty sheets, "1won" to "4wha". The sides 1 and 3 see upright tiles of 21 x 32 and the sides
  // 2 and 4 lying ones of 28 x 24; every suit has nine tiles, whatever its kind.
  for (int suit = 0; suit < 5; ++suit)
    for (int p = 1; p <= 4; ++p)
      entries.push_back({std::to_string(p) + kSuits[suit],
                         p % 2 == 1 ? MahjongTileSheet(21, 32, kInks[suit]) : MahjongTileSheet(28, 24, kInks[suit])});
  for (int k = 1; k <= 9; ++k) {
    // The shape of the single-frame backs: 1, 3 and 5 are upright, and 2, 4, 6 and 7 lie on their
    // side. Numbers 8 and 9 are outlines and do not use it.
    const bool upright = k == 1 || k == 3 || k == 5;
    if (k == 8 || k == 9)
      entries.push_back({std::to_string(k) + "mj", OutlineSheet(k == 8 ? 26 : 21, k == 8 ? 26 : 32, 0xFFE0)});
    else
      entries.push_back({std::to_string(k) + "mj", FrameStrip(upright ? 21 : 28, upright ? 32 : 24, {0x2A8A})});
  }
  const struct {
    const char* name;
    std::uint16_t on;
  } kButtons[] = {{"hu", 0xF800}, {"gang", 0x801F}, {"gangBG", 0x801F}, {"pen", 0x041F}, {"eat", 0x07E0}};
  for (const auto& b : kButtons) entries.push_back({b.name, FrameStrip(50, 30, {b.on, 0x8410})});
  for (const char* claim : {"eat2", "pen2", "gang2", "gang2BG"}) entries.push_back({claim, PlainSheet(60, 40, 0xFD20)});
  for (const char* leave : {"mjleave", "mjleaveBG"}) entries.push_back({leave, FrameStrip(50, 30, {0xC618, 0x39E7})});
  for (const char* next : {"mjstart", "mjstartBG"}) entries.push_back({next, FrameStrip(50, 30, {0x07FF})});
  entries.push_back({"mjkuang", OutlineSheet(50, 30, 0xFFE0)});
  // One count over both groups: 1..4 become "male1" to "male4" and 5..9 become "female1" to
  // "female5". Each has two frames of different colours.
  for (int k = 1; k <= 9; ++k)
    entries.push_back({k <= 4 ? "male" + std::to_string(k) : "female" + std::to_string(k - 4),
                       FrameStrip(26, 26, {static_cast<std::uint16_t>(0x1082 * (k + 6)), static_cast<std::uint16_t>(0x1082 * (k + 8))})});
  entries.push_back({"mjform2", Sheet(330, 240, IndexedColours({0x18C3, 0xFFE0}), [](int x, int y) {
                       return x < 2 || y < 2 || x >= 328 || y >= 238 ? 2 : 1;
                     })});
  entries.push_back({"kuangdice", OutlineSheet(200, 200, 0xFD20)});
  for (const char* start : {"mjdice", "mjdiceGB"}) entries.push_back({start, FrameStrip(58, 28, {0x07E0, 0x8410})});
  entries.push_back({"dice", Sheet(162, 29, IndexedColours({0xFFFF, 0x2104}), [](int x, int y) {
                       const int n = x / 27 + 1, cx = x % 27;
                       for (int k = 0; k < n; ++k) {
                         // The pips fill from the top left, three to a row, and not in the pattern
                         // of a real die. Face 5 has three at y = 8 and two at y = 20, so the
                         // count alone tells the value.
                         const int px = 6 + 7 * (k % 3), py = 8 + 12 * (k / 3);
                         if (cx >= px - 1 && cx <= px + 1 && y >= py - 1 && y <= py + 1) return 2;
                       }
                       return 1;
                     })});
  entries.push_back({"LiPai01", PlainSheet(20, 20, 0xF800)});
  entries.push_back({"LiPai02", PlainSheet(20, 20, 0xF800)});
  return entries;
}
// The self-made arts' light stage: its board (the four slots and the sixteen cells outlined on
// a dark ground), its title and lights 1..64, each an 80-pixel strip of six frames whose glow
// grows frame by frame in the light's own colour.
std::vector<MrgEntrySpec> LightStageEntries() {
  std::vector<MrgEntrySpec> entries;
  entries.push_back({"cwugon", Sheet(800, 600, IndexedColours({0x18E3, 0x6B4D, 0xA534}), [](int x, int y) {
                       const auto outlined = [x, y](int left, int top) {
                         // The outline is the ring between a square of 84 pixels and the 80-pixel
                         // field inside it.
                         const bool inside = x >= left - 2 && x < left + 82 && y >= top - 2 && y < top + 82;
                         const bool core = x >= left && x < left + 80 && y >= top && y < top + 80;
                         return inside && !core;
                       };
                       for (int slot = 1; slot <= 4; ++slot)
                         if (outlined(160 * slot - 40, 98)) return 3;
                       // Two rows of eight, both starting at x = 66: 84 * 1 - 18 and 84 * 9 - 690.
                       // The step of 84 is the full width of an outline, so neighbouring cells
                       // touch without overlapping.
                       for (int cell = 1; cell <= 16; ++cell)
                         if (outlined(cell <= 8 ? 84 * cell - 18 : 84 * cell - 690, cell <= 8 ? 204 : 288)) return 2;
                       return 1;
                     })});
  // Two rows of 60 pixels that look the same, each with a bright bar across its middle third.
  entries.push_back({"cwtitle", Sheet(294, 120, IndexedColours({0x8A22, 0xFEA0}), [](int x, int y) {
                       return (y % 60 >= 20 && y % 60 < 40 && x >= 40 && x < 254) ? 2 : 1;
                     })});
  for (int light = 1; light <= 64; ++light) {
    // Red, green and blue step by different amounts, so that lights next to each other look
    // different. Light 1 gets 7, 13 and 21; the bits added below make it 0x39F5 and keep any light
    // from coming out black.
    const auto hue = static_cast<std::uint16_t>(((light * 7) % 32) << 11 | ((light * 13) % 64) << 5 | ((light * 5 + 16) % 32));
    entries.push_back({light < 10 ? "L0" + std::to_string(light) : "L" + std::to_string(light),
                       Sheet(80, 480, IndexedColours({static_cast<std::uint16_t>(hue | 0x0841), 0xFFFF}), [light](int x, int y) {
                         // The radius grows from 10 to 35 over the six frames and so stays within
                         // the 40 pixels from the centre to the frame's edge.
                         const int frame = y / 80, cy = y % 80, r = 10 + 5 * frame;
                         const int dx = x - 40, dy = cy - 40;
                         if (dx * dx + dy * dy > r * r) return 0;
                         // A small white core shows in every third frame, starting at a place that
                         // depends on the light: for light 1 it is in frames 2 and 5.
                         return (light + frame) % 3 == 0 && dx * dx + dy * dy < 16 ? 2 : 1;
                       })});
  }
  return entries;
}

}  // namespace

// The film window's frame: a light border round a dark field, transparent where the film shows.
std::vector<MrgEntrySpec> FilmFrameEntries() {
  return {{"antibg", Sheet(254, 194, IndexedColours({0x2945, 0xC618}), [](int x, int y) {
             // The hole is 240 x 180, exactly the size of the frames that FilmArchive makes. It is
             // tested before the border.
             if (x >= 7 && x < 247 && y >= 7 && y < 187) return 0;
             return (x < 3 || y < 3 || x >= 251 || y >= 191) ? 2 : 1;
           })}};
}

namespace {

// Find the cake: six flicker frames of a 200 x 190 sheet whose round cake sits where the game
// takes a press (x 125..190, y 135..180), its glaze turning a little each frame; the cover, the
// banners and the token are plain shapes of our own.
std::vector<MrgEntrySpec> WantCakeEntries() {
  std::vector<MrgEntrySpec> entries;
  for (int f = 1; f <= 6; ++f) {
    const auto glaze = static_cast<std::uint16_t>(0xFD20 + 0x0041 * f);
    entries.push_back({"cake" + std::to_string(f), Sheet(200, 190, IndexedColours({0xA280, glaze, 0xFFF0}), [f](int x, int y) {
                         const int dx = x - 157, dy = y - 157;
                         // An ellipse of half axes 32 across and 22 down, multiplied out so that
                         // nothing is lost to integer division. Around (157, 157) it covers x
                         // 125..189 and y 135..179.
                         if (dx * dx * 22 * 22 + dy * dy * 32 * 32 > 22 * 22 * 32 * 32) return 0;
                         // Slanting lines, 13 apart, that shift by three each frame. They are
                         // tested before the glaze and so cross the whole cake.
                         if ((x + y + 3 * f) % 13 == 0) return 3;
                         return dx * dx + dy * dy < 18 * 18 ? 2 : 1;
                       })});
  }
  entries.push_back({"cakeopen", Sheet(200, 120, IndexedColours({0x8A22, 0xFEA0}), [](int x, int y) {
                       // Tested before the ellipse, so the bar runs across the full width of the
                       // sheet and also over the transparent corners.
                       if (y >= 60 && y < 70) return 2;
                       return (x - 100) * (x - 100) + (y - 60) * (y - 60) * 4 < 90 * 90 ? 1 : 0;
                     })});
  entries.push_back({std::string(GbkString<"未命中">()), PlainSheet(120, 40, 0xB800)});
  entries.push_back({"start", PlainSheet(240, 60, 0x0560)});
  for (const char* token : {"token", "tokenGB"})
    entries.push_back({token, Sheet(60, 60, IndexedColours({0xFFE0, 0xF800}), [](int x, int y) {
                         const int d = (x - 30) * (x - 30) + (y - 30) * (y - 30);
                         return d < 12 * 12 ? 2 : d < 28 * 28 ? 1 : 0;
                       })});
  return entries;
}

}  // namespace

Bytes BoardGameArchiveWithTableGames() { return BuildMrgArchive(BoardGameEntriesWithTableGames()); }

std::vector<MrgEntrySpec> BoardGameEntriesWithTableGames() {
  // The board archive's own entries first, so that its numbering stays as it was.
  std::vector<MrgEntrySpec> entries = BoardGameEntries();
  // The elements of a braced list are const, so their entries are copied and not moved. The groups
  // are added in the order written here, which fixes their places in the archive.
  for (const std::vector<MrgEntrySpec>& extra : {TableGameSpriteEntries(), BladeDuelSpriteEntries(), FlySwatEntries(),
                                                 MahjongSpriteEntries(), LightStageEntries(), FilmFrameEntries(),
                                                 WantCakeEntries()})
    entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

Bytes TableGameBackArchive() {
  // All fifteen jigsaw pictures and the duel backgrounds come first, so they have the same places
  // as in JigsawPictureArchive given all the names.
  std::vector<MrgEntrySpec> entries = JigsawPictureEntries(JigsawPictureNames());
  entries.push_back({"KABG", TableGameJpeg(800, 600, 40, 60, 90)});
  for (int i = 1; i <= 3; ++i) entries.push_back({"BGMove" + std::to_string(i), TableGameJpeg(800, 600, 90, 70, 40 + 20 * i)});
  entries.push_back({"IFBG", TableGameJpeg(800, 600, 60, 40, 70)});
  entries.push_back({"RBG", TableGameJpeg(800, 600, 30, 90, 120)});
  entries.push_back({"GMIST", TableGameJpeg(640, 480, 20, 30, 50)});
  // The red rises by 8 from 68 to 204, so each of the eighteen backgrounds can be told by its
  // colour.
  for (int i = 1; i <= 18; ++i)
    entries.push_back({"DDBG" + std::to_string(i), TableGameJpeg(640, 480, static_cast<std::uint8_t>(60 + 8 * i), 100, 60)});
  entries.push_back({"QKBG", TableGameJpeg(640, 480, 70, 50, 40)});
  entries.push_back({"FlyBG", TableGameJpeg(800, 600, 50, 80, 60)});
  entries.push_back({"cakebg", TableGameJpeg(640, 480, 120, 80, 40)});
  return BuildMrgArchive(entries);
}

Bytes WeatherPictureArchive() {
  std::vector<MrgEntrySpec> entries;
  // Falling drops: thin streaks, longer for the heavier rows; landing splashes: widening rings.
  for (int r = 1; r <= 5; ++r)
    entries.push_back({"rain" + std::to_string(r), Sheet(2, 6 + 2 * r, IndexedColours({0xAD7F, 0xDEFF}),
                                                          [](int x, int) { return x == 0 ? 2 : 1; })});
  for (int f = 11; f <= 13; ++f) {
    // Widths of 4, 6 and 8 for the three splashes.
    const int w = 2 * (f - 9);
    entries.push_back({"rain" + std::to_string(f), Sheet(w, 3, IndexedColours({0xAD7F}), [w](int x, int y) {
                         // The middle row has only its two ends and the rows above and below have
                         // what lies between them, which closes the ring with its corners left
                         // out.
                         return (y == 1 && (x == 0 || x == w - 1)) || (y != 1 && x > 0 && x < w - 1) ? 1 : 0;
                       })});
  }
  return BuildMrgArchive(entries);
}

// Frames are numbered from 1, "T10001" onwards. A count of zero or less gives an archive without
// entries.
Bytes FilmArchive(int frames) {
  std::vector<MrgEntrySpec> entries;
  for (int n = 1; n <= frames; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "T1%04d", n);
    // A bar that moves down the frame as the film runs.
    const int bar = 180 * (n - 1) / (frames > 1 ? frames : 1);
    // With 10 frames the bar starts at 0, 18, 36 and so on down to 162. In a film of more than 180
    // frames it can stand still from one frame to the next, but the background's red still changes
    // with n, so neighbouring frames always differ.
    entries.push_back({name, MakeJpeg(240, 180, JpegKind::Colour, [bar, n](int, int y) {
                         const bool onBar = y >= bar && y < bar + 12;
                         return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(onBar ? 240 : 40 + n % 64), 60,
                                                            static_cast<std::uint8_t>(onBar ? 200 : 90), 0};
                       }, 60)});
  }
  return BuildMrgArchive(entries);
}

}  // namespace xv::test
