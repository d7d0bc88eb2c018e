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
constexpr int kSceneCell = 20;

// The top corner of battle cell (row, column) on the field.
int CornerX(int row, int col) { return kW / 2 - 96 + 48 * col - 48 * row; }
int CornerY(int row, int col) { return -(kH / 2) + 16 * col + 16 * row; }

struct Structure {
  int type;
  int row, col;  // the anchor cell
  int width, height;  // picture
  std::uint16_t fill, band;
};

// Types 101..106 cover the fixed footprints of 990200 (anchor row, column: 44/44, 44/49, 45/54,
// 54/44, 54/48, 54/52); 107 stands on its own cell.
constexpr Structure kStructures[] = {
    {101, 44, 44, 144, 88, 0x9CD3, 0x632C}, {102, 44, 49, 144, 88, 0x9CD3, 0x632C},
    {103, 45, 54, 144, 88, 0x9CD3, 0x632C}, {104, 54, 44, 144, 72, 0xA534, 0x6B4D},
    {105, 54, 48, 144, 72, 0xA534, 0x6B4D}, {106, 54, 52, 96, 96, 0xB596, 0x738E},
    {107, kSampleSiegeTowerRow, kSampleSiegeTowerColumn, 96, 150, 0x8A22, 0x5140},
};

// A stone block: a lighter face, a darker rim and a band of mortar; key index 0 outside.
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
  test::PictureSceneBuilder scene(name, kW, kH, kH / kSceneCell, kW / kSceneCell);
  std::vector<test::MrgEntrySpec> pictures;
  for (const Structure& s : kStructures) {
    // The object's picture stands with its foot on the anchor cell's centre, as the structures'
    // set-up finds the anchor from the picture's size.
    const int footX = CornerX(s.row, s.col) + 48, footY = CornerY(s.row, s.col) + 16;
    const int offsetX = s.type == 107 ? s.width / 2 - 10 : (s.width - 12) / 2;
    const int offsetY = s.height + (s.type == 107 ? -43 : -15);
    test::PictureSceneElement e;
    e.name = ObjectName(s.type);
    e.x = static_cast<std::uint16_t>(footX - offsetX);
    e.y = static_cast<std::uint16_t>(footY - offsetY);
    e.frameWidth = static_cast<std::uint16_t>(s.width);
    e.frameHeight = static_cast<std::uint16_t>(s.height);
    e.depthRow = static_cast<std::int16_t>(footY / kSceneCell);
    scene.Element(3, e);
    pictures.push_back({e.name, StonePicture(s.width, s.height, s.fill, s.band)});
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
