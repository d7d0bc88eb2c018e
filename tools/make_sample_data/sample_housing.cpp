#include "make_sample_data/sample_housing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/text_tables_housing.h"
#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_tables.h"
#include "support/core/item_file_writer.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/picture_scene_builder.h"

namespace xv::sample {
namespace {

using namespace xv::literals;

constexpr int kSceneCell = 20;

Bytes OpenScene(const std::string& ground, int width, int height) {
  return test::PictureSceneBuilder(ground, width, height, height / kSceneCell, width / kSceneCell).Record();
}

// A scene with a way out: the ring of light (the yard's picture "ring") flat on the ground over
// the way out's trigger zone, so that the player sees where to click.
Bytes SceneWithWayOut(const std::string& ground, int width, int height, int exitCellX, int exitCellY, int exitSize) {
  test::PictureSceneElement ring;
  ring.name = "ring";
  ring.x = static_cast<std::uint16_t>(exitCellX * kSceneCell);
  ring.y = static_cast<std::uint16_t>(exitCellY * kSceneCell);
  ring.frameWidth = static_cast<std::uint16_t>(exitSize);
  ring.frameHeight = static_cast<std::uint16_t>(exitSize);
  return test::PictureSceneBuilder(ground, width, height, height / kSceneCell, width / kSceneCell)
      .Element(2, ring)
      .Record();
}

using GroundPixel = std::array<std::uint8_t, 4>;
GroundPixel GroundShade(int r, int g, int b) {
  const auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  return {c(r), c(g), c(b), 0};
}

// The village's ground: grass crossed by sandy lanes that follow the rows of parcels, and every
// parcel of the village's plot table a bare plot of trodden earth inside a low fence (its click
// area and the room a house takes above it), so that a parcel for sale or sold shows where it lies.
Bytes VillageGround() {
  constexpr int W = kSampleVillageWidth, H = kSampleVillageHeight, kFence = 4, kAbove = 60, kAround = 14;
  struct Plot {
    int left, top, right, bottom;
  };
  // The plots by the rows they cover, so that a pixel looks at its own row's few.
  std::vector<std::vector<Plot>> rows(H);
  for (int i = 1; i <= 384; ++i) {
    if (static_cast<std::uint16_t>(EmptySpaces[i].mapNumber) != kSampleVillageId) continue;
    const PlotArea& a = EmptySpaces[i].area;
    const Plot p{a.left - kAround, a.top - kAbove, a.right + kAround, a.bottom + kAround};
    for (int y = std::max(p.top, 0); y <= std::min(p.bottom, H - 1); ++y) rows[static_cast<std::size_t>(y)].push_back(p);
  }
  // Broad, soft changes of shade, as grass grows unevenly.
  std::vector<int> waveX(W), waveY(H);
  for (int x = 0; x < W; ++x) waveX[static_cast<std::size_t>(x)] = static_cast<int>(5 * std::sin(x / 170.0));
  for (int y = 0; y < H; ++y) waveY[static_cast<std::size_t>(y)] = static_cast<int>(5 * std::sin(y / 130.0));
  return test::MakeJpeg(
      W, H, test::JpegKind::Colour,
      [&](int x, int y) {
        for (const Plot& p : rows[static_cast<std::size_t>(y)]) {
          if (x < p.left || x > p.right) continue;
          const bool fence = x < p.left + kFence || x > p.right - kFence || y < p.top + kFence || y > p.bottom - kFence;
          if (fence) return (x - p.left) % 24 < 6 ? GroundShade(96, 60, 32) : GroundShade(132, 92, 52);
          const int speck = (x * 13 + y * 7) % 17 < 2 ? 14 : 0;
          return GroundShade(164 - speck, 134 - speck, 92 - speck);
        }
        // Lanes along the rows of parcels (which step 440 right for 140 down), one through the
        // arrival point below parcel 3.
        const int lane = ((y - 390) * 440 - (x - 1380) * 140) / 440;
        const int offset = ((lane % 470) + 470) % 470;
        if (offset < 26 || offset > 470 - 26) return GroundShade(196, 172, 120);
        const int tuft = ((x * 7 + y * 13) % 23 < 3) ? 18 : 0;
        const int patch = waveX[static_cast<std::size_t>(x)] + waveY[static_cast<std::size_t>(y)];
        return GroundShade(92 - tuft + patch, 138 - tuft + patch, 70 - tuft / 2);
      },
      85);
}

// The house floor's ground: the floor's cells as wooden boards, the two walls that stand along
// its upper edges, and dark beyond.
Bytes InteriorGround() {
  constexpr int W = kSampleInteriorWidth, H = kSampleInteriorHeight, kWall = 120, kBase = 8;
  constexpr double kLeft = kSampleFloorLeft - 0.5, kRight = kSampleFloorRight + 0.5, kTop = kSampleFloorTop - 0.5,
                   kBottom = kSampleFloorBottom + 0.5;
  return test::MakeJpeg(W, H, test::JpegKind::Colour, [&](int px, int py) {
    // The point's place on the floor grid: d = row - column, s = row + column (cell centres whole).
    const double x = px + 0.5, y = py + 0.5;
    const double d = (x - (W / 2.0 - 48)) / 48.0, s = (y + H / 2.0 - 16) / 16.0;
    const double col = (s - d) / 2, row = (s + d) / 2;
    if (col >= kLeft && col <= kRight && row >= kTop && row <= kBottom) {
      const int board = static_cast<int>(std::floor(col * 2)) % 2 == 0 ? 0 : 12;
      const bool seam = std::abs(col * 2 - std::round(col * 2)) < 0.04;
      return seam ? GroundShade(104, 70, 40) : GroundShade(178 - board, 128 - board, 76 - board);
    }
    // A wall stands on each upper edge: the pixel is wall when the edge lies below it, straight
    // down within the wall's height (going down, s grows by 1/16 a pixel and d stays).
    const auto wall = [&](double sAtEdge, double otherAtEdge, double low, double high) {
      const double h = (sAtEdge - s) * 16;
      return h >= 0 && h <= kWall && otherAtEdge >= low && otherAtEdge <= high ? std::optional<double>(h) : std::nullopt;
    };
    // The upper-left edge (row kTop) at s = 2 kTop - d, there column = kTop - d; the upper-right
    // one (column kLeft) at s = 2 kLeft + d, there row = kLeft + d.
    const std::optional<double> left = wall(2 * kTop - d, kTop - d, kLeft, kRight);
    const std::optional<double> right = wall(2 * kLeft + d, kLeft + d, kTop, kBottom);
    if (left || right) {
      if (left.value_or(kWall + 1) < kBase || right.value_or(kWall + 1) < kBase) return GroundShade(70, 50, 34);
      return left ? GroundShade(196, 184, 160) : GroundShade(168, 156, 134);
    }
    return GroundShade(34, 30, 28);
  });
}

// The organisation halls' ground: flagstones of two cells by two on the halls' cell grid, with
// dark seams between, as large as the town's hall 9601 (the siege hall 9606, larger, shows it in
// its upper left and dark beyond).
Bytes HallGround() {
  constexpr int W = kSampleHallWidth, H = kSampleHallHeight, kSlab = 384, kSeam = 12;
  return test::MakeJpeg(
      W, H, test::JpegKind::Colour,
      [&](int px, int py) {
        // In whole numbers, so that every build draws the same picture: with the pixel's centre
        // at (x, y), 96 d = 2x - (W - 96) and 32 s = 2y + H - 32 (d = row - column, s = row +
        // column, cell centres whole); a slab's column and row, counted from a cell's edge, grow
        // by one where 3 (32 s) -/+ 96 d - 96 grows by 384.
        const int d96 = 2 * px + 1 - (W - 96), s32 = 2 * py + 1 + H - 32;
        const auto seam = [](int v) {
          const int m = ((v % kSlab) + kSlab) % kSlab;
          return m < kSeam || m > kSlab - kSeam;
        };
        if (seam(3 * s32 - d96 - 96) || seam(3 * s32 + d96 - 96)) return GroundShade(78, 72, 64);
        return GroundShade(138, 130, 118);
      },
      75);
}

// The siege hall 9606's ground, its own size: plain flagstones in a square grid whose seams lie on
// the picture's 16-pixel blocks, so that every block is of one colour and the large picture stays
// small (the town's halls have the finer ground above).
Bytes SiegeHallGround() {
  constexpr int kSlab = 480, kSeam = 16;
  return test::MakeJpeg(
      kSampleSiegeHallWidth, kSampleSiegeHallHeight, test::JpegKind::Colour,
      [](int px, int py) {
        if (px % kSlab < kSeam || py % kSlab < kSeam) return GroundShade(78, 72, 64);
        return GroundShade(138, 130, 118);
      },
      75);
}

// The field of a siege of hall 9601: the hall's scene with a battle grid over it, every cell
// whose diamond lies inside the ground on the field at step cost 1. Scene row r, column c is
// battle cell (column r, row c).
Bytes HallSiegeField() {
  constexpr int kW = kSampleHallWidth, kH = kSampleHallHeight, kCells = kH / 16 + 1;
  test::PictureSceneBuilder scene("hall", kW, kH, kH / kSceneCell, kW / kSceneCell);
  test::PictureSceneGrid grid{0, 0, static_cast<std::uint16_t>(kW - 100), static_cast<std::uint16_t>(kH - 100),
                              static_cast<std::uint8_t>(kCells), {}};
  for (int r = 0; r < kCells; ++r)
    for (int c = 0; c < kCells; ++c) {
      const int row = c, col = r;
      const int x = kW / 2 - 96 + 48 * col - 48 * row, y = -(kH / 2) + 16 * col + 16 * row;
      const bool onField = x >= 0 && x + 96 <= kW && y >= 0 && y + 32 <= kH;
      grid.cells += static_cast<char>(onField ? 1 : 0);
      grid.cells += '\0';
      grid.cells += '\0';
      grid.cells += '\1';
    }
  scene.Grid(grid);
  return scene.Record();
}

// Every part one piece of its own picture; beds, tables and the like two cells wide, floor
// coverings (home parts 69..74) of kind 7. The hall's gas pillar (part 103) stands as the
// defence's own component, whose effect the siege battles play over it.
void WritePartFiles(const std::filesystem::path& root, const char* pictures, const char* components, int parts,
                    std::uint16_t firstPicture) {
  std::vector<fixture::PictureRow> rows;
  std::vector<fixture::ComponentRow> records;
  const bool hall = firstPicture == kSampleHallFirstPicture;
  if (hall) rows.push_back({kSampleGasPillarPiece, 0, 1, 0});
  for (int part = 0; part < parts; ++part) {
    const auto picture = hall && part == kSampleGasPillarPart ? kSampleGasPillarPiece
                                                                : static_cast<std::uint16_t>(firstPicture + part);
    if (picture == firstPicture + part) rows.push_back({picture, 0, 1, 0});
    fixture::ComponentRow r;
    r.kind = static_cast<std::uint8_t>(part >= 69 && part <= 74 ? 7 : 1);
    r.width = static_cast<std::uint8_t>(part % 2 == 0 ? 2 : 1);
    r.depth = 1;
    if (part != 0) r.pieces.push_back({picture, 0, 0, 0});
    records.push_back(r);
  }
  WriteDataFile(root / "pic" / pictures, fixture::PictureTableFile(rows));
  WriteDataFile(root / "pic" / components, fixture::ComponentFile(records));
}

// A hall component: a diamond of its cell in `colour` with a white rim, and a post of `height`
// pixels standing on it (none for ground pieces); key index 0.
Bytes HallComponentPicture(std::uint16_t colour, int height) {
  constexpr int kWidth = 96, kCellHeight = 32;
  const int h = kCellHeight + height;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kWidth * h), 0);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double d = std::abs(x + 0.5 - 48.0) / 48.0 + std::abs(y + 0.5 - 16.0) / 16.0;
      if (d <= 1.0) indices[static_cast<std::size_t>((height + y) * kWidth + x)] = d > 0.9 ? 2 : 1;
    }
  for (int y = 0; y < height + 16; ++y)
    for (int x = 36; x < 60; ++x)
      indices[static_cast<std::size_t>(y * kWidth + x)] = (x == 36 || x == 59 || y == 0) ? 2 : 3;
  test::PalettePicture p;
  p.width = kWidth;
  p.height = h;
  p.palette = {0, colour, 0xFFFF, static_cast<std::uint16_t>((colour >> 1) & 0x7BEF)};
  p.packedRows = test::PackPaletteRows(indices, kWidth, h);
  return test::PalettePictureEntry(p);
}

// The hall's component pictures: the wall pieces 1..17 (stone grey, wooden brown) and one
// picture per part (kSampleHallFirstPicture + part), tall for standing parts.
void WriteHallComponents(const std::filesystem::path& root) {
  std::vector<test::MrgEntrySpec> entries;
  for (int c = 1; c <= 17; ++c) {
    const bool stone = c <= 3 || (c >= 7 && c <= 10);
    entries.push_back({HallPictureName(c), HallComponentPicture(stone ? 0x8410 : 0x8A22, 40)});
  }
  for (int part = 1; part < kSampleHallParts; ++part) {
    const auto colour = static_cast<std::uint16_t>(0x2104 + part * 0x0841 % 0xC618);
    entries.push_back({HallPictureName(kSampleHallFirstPicture + part), HallComponentPicture(colour, part >= 93 && part <= 97 ? 64 : 24)});
  }
  entries.push_back({HallPictureName(kSampleGasPillarPiece), HallComponentPicture(0x3CE7, 120)});
  WriteDataFile(root / "pic" / "KComMrg.mrg", test::BuildMrgArchive(entries));
}

// The furniture archive's entry names: "t" and the picture number in at least five digits.
std::string FurniturePictureName(int picture) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05d", picture);
  return name;
}

// A piece of furniture as a small isometric box on its 96 x 32 cell: a lit top face and two
// shaded sides in the part's own colour; floor coverings are the flat diamond alone.
Bytes FurniturePicture(int part) {
  constexpr int kWidth = 96, kHalf = 48, kTop = 16;
  const bool flat = part >= 69 && part <= 74;
  const int rise = flat ? 0 : 24 + (part % 3) * 8;
  const int height = 2 * kTop + rise;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kWidth * height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double across = std::abs(x + 0.5 - kHalf) / kHalf;  // 0 at the middle, 1 at the edges
      const double topY = y + 0.5, lowerEdge = kTop + kTop * (1 - across);
      std::uint8_t index = 0;
      if (std::abs(topY - kTop) / kTop + across <= 1) index = 1;
      else if (topY > kTop && topY <= lowerEdge + rise) index = x < kHalf ? 2 : 3;
      indices[static_cast<std::size_t>(y * kWidth + x)] = index;
    }
  // Part colours around the wheel; the sides darker.
  const int r = 8 + (part * 7) % 24, g = 16 + (part * 13) % 48, b = 8 + (part * 5) % 24;
  const auto colour = [](int red, int green, int blue) {
    return static_cast<std::uint16_t>(red << 11 | green << 5 | blue);
  };
  test::PalettePicture picture;
  picture.width = kWidth;
  picture.height = height;
  picture.palette = {0, colour(r, g, b), colour(r * 3 / 4, g * 3 / 4, b * 3 / 4), colour(r / 2, g / 2, b / 2)};
  picture.packedRows = test::PackPaletteRows(indices, kWidth, height);
  return test::PalettePictureEntry(picture);
}

constexpr Rgb kHomeInk{48, 36, 24};

Picture HomePanel(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, {214, 196, 160}, {176, 150, 110});
  p.Bevel(0, 0, w, h, true);
  return p;
}

// Two frames side by side: released and pressed.
Picture HomeButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{196, 160, 96} : Rgb{140, 104, 56}, f == 0 ? Rgb{150, 110, 60} : Rgb{176, 138, 80});
    p.Bevel(f * w, 0, w, h, f == 0);
    p.TextCentred(font, f * w + f, f, w, h, caption, 12, ToRgb565(kHomeInk));
  }
  return p;
}

// One sheet of the gas pillar's puffs: 17 frames of 192 x 130 from x 7, a cloud in `hue` that
// swells and thins with the frame, on the key colour.
Bytes GasPuffSheet(std::uint16_t hue) {
  constexpr int kFrame = 192, kHeight = 130, kFrames = 17, kWidth = 7 + kFrame * kFrames;
  std::vector<std::uint16_t> palette = {0};
  for (int k = 1; k <= 4; ++k)
    palette.push_back(static_cast<std::uint16_t>(((hue >> 11) & 31) * k / 4 << 11 | ((hue >> 5) & 63) * k / 4 << 5 |
                                                 (hue & 31) * k / 4));
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kWidth * kHeight), 0);
  for (int f = 0; f < kFrames; ++f) {
    const int cx = 7 + f * kFrame + kFrame / 2, cy = kHeight / 2, r = 30 + 2 * f;
    for (int y = 0; y < kHeight; ++y)
      for (int x = cx - r; x <= cx + r; ++x) {
        const int d2 = (x - cx) * (x - cx) + 4 * (y - cy) * (y - cy);
        if (d2 >= r * r) continue;
        const int level = 4 - 4 * d2 / (r * r) - f / 6;
        indices[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint8_t>(level > 0 ? level : 1);
      }
  }
  return test::PalettePictureEntry({kWidth, kHeight, 0, 0, palette, test::PackPaletteRows(indices, kWidth, kHeight)});
}

}  // namespace

std::vector<test::MrgEntrySpec> HallEffectSheets() {
  return {{"36", GasPuffSheet(0x47E8)}, {"39", GasPuffSheet(0x47E8)}};
}

std::string HallPictureName(int component) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05d", component);
  return name;
}

std::vector<NamedPicture> HousingWindowPictures(FontFace& font) {
  // The house pictures: 170 x 113 cells, seven to a row, three rows.
  Picture houses(7 * 170, 3 * 113);
  for (int k = 0; k < 21; ++k) {
    const int x = (k % 7) * 170, y = (k / 7) * 113;
    const auto shade = static_cast<std::uint8_t>(120 + k * 5);
    houses.Gradient(x, y, 170, 113, {shade, 150, 180}, {60, shade, 70});
    houses.Bevel(x, y, 170, 113, true);
  }
  return {{"pad001", HomePanel(535, 421)},
          {"home07", houses},
          {"Mir002", HomeButtons(font, 57, 20, "完成")},
          {"Mir003", HomeButtons(font, 57, 20, "复原")},
          {"Mir004", HomeButtons(font, 57, 20, "删除")},
          {"Mir005", HomeButtons(font, 57, 20, "搬移")},
          {"Mir006", HomeButtons(font, 130, 20, "显示阻挡")},
          {"Btn_AR", HomeButtons(font, 57, 20, "储存")},
          {"Btn_AL", HomeButtons(font, 57, 20, "读取")},
          // The home panel's commands; the two last are the panel's two further commands.
          {"home01", HomeButtons(font, 48, 20, "出租")},
          {"home02", HomeButtons(font, 48, 20, "卖屋")},
          {"home03", HomeButtons(font, 48, 20, "授权")},
          {"home04", HomeButtons(font, 48, 20, "撤权")},
          {"home06", HomeButtons(font, 48, 20, "缴贷款")},
          {"home08", HomeButtons(font, 48, 20, "招牌")},
          {"Market14", HomeButtons(font, 48, 20, "选项一")},
          {"Market15", HomeButtons(font, 48, 20, "选项一")},
          {"home09", HomeButtons(font, 48, 20, "选项二")}};
}

void AddSampleFurnitureItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kUsable = 20;
  ItemData item = test::PlainItem(kSampleFurnitureItem, "示例桌椅组"_gbk);
  item.kind = kUsable;
  items.push_back(item);
}

void WriteSampleHousing(const std::filesystem::path& root) {
  WriteDataFile(root / "dat" / "WSG7.dat",
                test::BuildMrgArchive(
                    {{std::to_string(kSampleVillageId),
                      SceneWithWayOut("village", kSampleVillageWidth, kSampleVillageHeight, kSampleVillageExitCellX,
                                      kSampleVillageExitCellY, kSampleVillageExitSize)},
                     {std::to_string(kSampleHouseFloor),
                      SceneWithWayOut("interior", kSampleInteriorWidth, kSampleInteriorHeight, kSampleHouseExitCellX,
                                      kSampleHouseExitCellY, kSampleHouseExitSize)},
                     {std::string(kSampleHallScene), OpenScene("hall", kSampleHallWidth, kSampleHallHeight)},
                     {std::to_string(kSampleSiegeHallMap), OpenScene("siegehall", kSampleSiegeHallWidth, kSampleSiegeHallHeight)},
                     {std::to_string(kSampleHallSiegeMap), HallSiegeField()}}));
  WriteDataFile(root / "pic" / "SceneBG7.mrg",
                test::BuildMrgArchive({{"village", VillageGround()},
                                       {"interior", InteriorGround()},
                                       {"hall", HallGround()},
                                       {"siegehall", SiegeHallGround()}}));
  WritePartFiles(root, "Rov_Kbjs.pkb", "Rov_Kcbs.pkb", kSampleHomeParts, 100);
  std::vector<test::MrgEntrySpec> furniture;
  for (int part = 1; part < kSampleHomeParts; ++part)
    furniture.push_back({FurniturePictureName(part + 100), FurniturePicture(part)});
  WriteDataFile(root / "pic" / "HomeObj.mrg", test::BuildMrgArchive(furniture));
  WritePartFiles(root, "Vex_Kbjs.pkb", "vex_Kcbs.pkb", kSampleHallParts, kSampleHallFirstPicture);
  WriteHallComponents(root);
}

}  // namespace xv::sample
