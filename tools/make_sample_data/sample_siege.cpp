#include "make_sample_data/sample_siege.h"

#include <array>
#include <string>
#include <vector>

#include "make_sample_data/sample_tables.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/picture_scene_builder.h"

namespace xv::sample {
namespace {

constexpr int kW = kSampleSiegeFieldWidth, kH = kSampleSiegeFieldHeight;
// The grid reaches the field's extent (height div 16).
constexpr int kGridCells = kH / 16 + 1;
// The scene's blocking cells are of 20 pixels; the battle does not read them.
constexpr int kSiegeSceneCell = 20;

// The top corner of battle cell (row, column) on the field.
int CornerX(int row, int col) { return kW / 2 - 96 + 48 * col - 48 * row; }
int CornerY(int row, int col) { return -(kH / 2) + 16 * col + 16 * row; }

struct Structure {
  int type;
  int row, col;        // the anchor cell
  int rows, cols;      // the footprint (types 101..106), 0 for the tower's block
  int width, height;   // the tower's picture
  std::uint16_t fill, band;
};

// Types 101..106 stand on the fixed footprints of 990200 (anchor row, column, rows, columns);
// 107, a tower, stands on its own cell.
constexpr Structure kStructures[] = {
    {101, 44, 44, 2, 3, 0, 0, 0x9CD3, 0x632C}, {102, 44, 49, 2, 3, 0, 0, 0x9CD3, 0x632C},
    {103, 45, 54, 2, 3, 0, 0, 0x9CD3, 0x632C}, {104, 54, 44, 1, 3, 0, 0, 0xA534, 0x6B4D},
    {105, 54, 48, 1, 3, 0, 0, 0xA534, 0x6B4D}, {106, 54, 52, 2, 2, 0, 0, 0xB596, 0x738E},
    {107, kSampleSiegeTowerRow, kSampleSiegeTowerColumn, 0, 0, 96, 150, 0x8A22, 0x5140},
};

constexpr int kWallHeight = 40;

// A wall block over a footprint of `rows` x `cols` cells: the footprint's diamond raised by the
// wall's height, a lighter top, the two front faces in the fill with mortar bands; key index 0
// around it. Its foot (the anchor cell's bottom corner) is at column 48 x cols of the last row.
Bytes WallPicture(int rows, int cols, std::uint16_t fill, std::uint16_t band) {
  const int w = 48 * (rows + cols), h = 16 * (rows + cols) + kWallHeight, b = h - 1;
  test::PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette = {0, fill, band, 0x2104, 0xC618};
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h), 0);
  for (int x = 0; x < w; ++x) {
    // The base diamond's lower and upper edges at this column.
    const int low = x <= 48 * cols ? b - 16 * cols + x / 3 : b - (x - 48 * cols) / 3;
    const int high = x <= 48 * rows ? b - 16 * cols - x / 3 : b - 16 * (rows + cols) + (x - 48 * rows) / 3;
    for (int y = high - kWallHeight; y <= low; ++y) {
      if (y < 0 || y >= h) continue;
      std::uint8_t ink = 1;
      if (y <= low - kWallHeight) ink = 4;                                      // the top
      else if ((low - y) % 13 == 6) ink = 2;                                    // mortar
      if (y == high - kWallHeight || y == low || x == 0 || x == w - 1 || x == 48 * cols) ink = 3;  // edges
      indices[static_cast<std::size_t>(y * w + x)] = ink;
    }
  }
  p.packedRows = test::PackPaletteRows(indices, p.width, p.height);
  return test::PalettePictureEntry(p);
}

// The tower: a stone block with a darker rim and bands of mortar.
Bytes StonePicture(int width, int height, std::uint16_t fill, std::uint16_t band) {
  test::PalettePicture p;
  p.width = width;
  p.height = height;
  p.palette = {0, fill, band, 0x2104};
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool rim = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
      const bool mortar = y % 16 == 8 || (x + (y / 16) * 12) % 24 == 0;
      indices.push_back(static_cast<std::uint8_t>(rim ? 3 : (mortar ? 2 : 1)));
    }
  p.packedRows = test::PackPaletteRows(indices, p.width, p.height);
  return test::PalettePictureEntry(p);
}

std::string ObjectName(int type) { return std::to_string(9000 + type); }

// Trodden earth with the cells' diamonds faintly drawn, darker towards the top.
Bytes SiegeGround() {
  return test::MakeJpeg(kW, kH, test::JpegKind::Colour, [](int x, int y) {
    // Diamond lines: x / 48 + y / 16 and x / 48 - y / 16 cross a whole number.
    const int u = (x * 2 + y * 6) % 192, v = (x * 2 - y * 6 + 192 * 64) % 192;
    const bool line = u < 3 || v < 3;
    const int shade = 110 + 50 * y / kH - (line ? 18 : 0);
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(shade + 30), static_cast<std::uint8_t>(shade + 12),
                                       static_cast<std::uint8_t>(shade - 10), 0};
  });
}

}  // namespace

void WriteSampleSiege(const std::filesystem::path& root) {
  const std::string name = std::to_string(kSampleSiegeMap / 100);
  test::PictureSceneBuilder scene(name, kW, kH, kH / kSiegeSceneCell, kW / kSiegeSceneCell);
  std::vector<test::MrgEntrySpec> pictures;
  for (const Structure& s : kStructures) {
    test::PictureSceneElement e;
    e.name = ObjectName(s.type);
    Bytes picture;
    int width = s.width, height = s.height;
    if (s.rows != 0) {
      // The wall's foot on the anchor cell's bottom corner.
      width = 48 * (s.rows + s.cols);
      height = 16 * (s.rows + s.cols) + kWallHeight;
      const int footX = CornerX(s.row, s.col) + 48, footY = CornerY(s.row, s.col) + 32;
      e.x = static_cast<std::uint16_t>(footX - 48 * s.cols);
      e.y = static_cast<std::uint16_t>(footY - height);
      // Sorted among the fighters by the middle of its footprint.
      e.depthRow = static_cast<std::int16_t>((footY - 8 * (s.rows + s.cols)) / kSiegeSceneCell);
      picture = WallPicture(s.rows, s.cols, s.fill, s.band);
    } else {
      // The tower stands with its foot on its cell's centre, as the structures' set-up finds
      // its anchor from the picture's size.
      const int footX = CornerX(s.row, s.col) + 48, footY = CornerY(s.row, s.col) + 16;
      e.x = static_cast<std::uint16_t>(footX - (width / 2 - 10));
      e.y = static_cast<std::uint16_t>(footY - (height - 43));
      e.depthRow = static_cast<std::int16_t>(footY / kSiegeSceneCell);
      picture = StonePicture(width, height, s.fill, s.band);
    }
    e.frameWidth = static_cast<std::uint16_t>(width);
    e.frameHeight = static_cast<std::uint16_t>(height);
    scene.Element(3, e);
    pictures.push_back({e.name, picture});
  }
  // The field: the cells whose diamond lies inside the ground; the start areas of side 1 below
  // the walls, of side 2 beside the engines' row. Scene row r, column c is battle cell (column
  // r, row c); each cell is on-field, start side, 0, step cost 1.
  test::PictureSceneGrid grid{0, 0, static_cast<std::uint16_t>(kW - 100), static_cast<std::uint16_t>(kH - 100),
                              static_cast<std::uint8_t>(kGridCells), {}};
  for (int r = 0; r < kGridCells; ++r)
    for (int c = 0; c < kGridCells; ++c) {
      const int row = c, col = r;
      const int x = CornerX(row, col), y = CornerY(row, col);
      const bool onField = x >= 0 && x + 96 <= kW && y >= 0 && y + 32 <= kH;
      const bool side1 = row >= kSampleSiegeSide1Row && row <= kSampleSiegeSide1Row + 1 &&
                         col >= kSampleSiegeSide1Column && col <= kSampleSiegeSide1Column + 1;
      const bool side2 = row >= 66 && row <= 67 && col >= 49 && col <= 50;
      grid.cells += static_cast<char>(onField ? 1 : 0);
      grid.cells += static_cast<char>(side1 ? 1 : (side2 ? 2 : 0));
      grid.cells += '\0';
      grid.cells += '\1';
    }
  scene.Grid(grid);
  WriteDataFile(root / "dat" / "WSG8.dat", test::BuildMrgArchive({{name, scene.Record()}}));
  WriteDataFile(root / "pic" / "Scene8.mrg", test::BuildMrgArchive(pictures));
  WriteDataFile(root / "pic" / "SceneBG8.mrg", test::BuildMrgArchive({{name, SiegeGround()}}));
}

}  // namespace xv::sample
