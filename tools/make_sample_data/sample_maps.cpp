#include "make_sample_data/sample_cross_server.h"
#include "make_sample_data/sample_maps.h"

#include <algorithm>
#include <array>
#include <string>

#include "make_sample_data/sample_battleground.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_map_art.h"
#include "make_sample_data/sample_tables.h"
#include "make_sample_data/sample_talk_map.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"

namespace xv::sample {
namespace {

// Ground codes of the sample: grass, a dirt road, a snow field and animated water.
constexpr std::uint8_t kGrass = 44;
constexpr std::uint8_t kRoad = 20;
constexpr std::uint8_t kSnow = 64;
constexpr std::uint8_t kWater = 80;
// Transition styles (columns of the masks) of the grounds that spill onto lower ones.
constexpr std::uint8_t kGrassStyle = 0;
constexpr std::uint8_t kSnowStyle = 1;
constexpr std::uint8_t kCoastBay = 4;
constexpr std::uint8_t kTallPeak = 4;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A palette picture of `frames` frames stacked vertically, each a filled block with a darker
// frame-numbered band, so that the animation shows.
Bytes BlockPicture(int width, int height, int frames, std::uint16_t fill, std::uint16_t band) {
  test::PalettePicture p;
  p.width = width;
  p.height = height * frames;
  p.palette = {0, fill, band};
  std::vector<std::uint8_t> indices;
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        const bool inBand = y >= height / 4 + f * 2 && y < height / 4 + f * 2 + 3;
        indices.push_back(static_cast<std::uint8_t>(edge ? 0 : (inBand ? 2 : 1)));
      }
  p.packedRows = test::PackPaletteRows(indices, p.width, p.height);
  return test::PalettePictureEntry(p);
}

test::PictureSceneElement SceneElement(std::string name, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                                       std::uint16_t h, std::int16_t depthRow) {
  test::PictureSceneElement e;
  e.name = std::move(name);
  e.x = x;
  e.y = y;
  e.frameWidth = w;
  e.frameHeight = h;
  e.depthRow = depthRow;
  return e;
}

// The yard's ground: flagstones of 40 pixels in two shades, lighter towards the top.
Bytes YardGround(int width, int height) {
  return test::MakeJpeg(width, height, test::JpegKind::Colour, [height](int x, int y) {
    const bool dark = ((x / 40) + (y / 40)) % 2 == 1;
    const bool joint = x % 40 == 0 || y % 40 == 0;
    const int shade = 150 - 60 * y / height - (dark ? 25 : 0) - (joint ? 50 : 0);
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(shade + 20), static_cast<std::uint8_t>(shade + 10),
                                       static_cast<std::uint8_t>(shade), 0};
  });
}

// The battle grid of the yard and of the open field the sample's battles are fought on.
test::PictureSceneGrid SampleBattleGrid() {
  // Its bounds make the field 800x565, the screen above the command
  // bar, so the yard's ground covers the whole screen and the view never scrolls. The diamond
  // grid reaches far past the picture (its top corner lies half a field height above it), so only
  // the cells whose diamond lies inside the picture are on the field (step cost 1); the start
  // areas are two small blocks inside it: side 1 left of the middle, side 2 right of it.
  constexpr int kFieldW = 800, kFieldH = 565;
  test::PictureSceneGrid grid{0, 0, kFieldW - 100, kFieldH - 100, kSampleBattleGridCells, {}};
  // Scene row r, column c is battle cell (x r, y c).
  for (int r = 0; r < kSampleBattleGridCells; ++r)
    for (int c = 0; c < kSampleBattleGridCells; ++c) {
      const int cornerX = kFieldW / 2 - 96 + 48 * r - 48 * c, cornerY = -(kFieldH / 2) + 16 * r + 16 * c;
      const bool onField = cornerX >= 0 && cornerX + 96 <= kFieldW && cornerY >= 0 && cornerY + 32 <= kFieldH;
      const bool side1 = Within(r, kSampleSide1FirstColumn, kSampleSide1FirstColumn + 1) &&
                         Within(c, kSampleSide1FirstRow, kSampleSide1FirstRow + 1);
      const bool side2 = Within(r, kSampleSide2FirstColumn, kSampleSide2FirstColumn + 1) &&
                         Within(c, kSampleSide2FirstRow, kSampleSide2FirstRow + 1);
      grid.cells += static_cast<char>(onField ? 1 : 0);
      grid.cells += static_cast<char>(side1 ? 1 : (side2 ? 2 : 0));
      grid.cells += '\0';
      grid.cells += '\1';
    }
  return grid;
}

// The open field of the sample's battles: trampled earth in the middle of the grass, with the
// yard's battle grid and no wall, post or portal of the yard.
Bytes BattleFieldGround(int width, int height) {
  return test::MakeJpeg(width, height, test::JpegKind::Colour, [width, height](int x, int y) {
    const int dx = x - width / 2, dy = (y - height / 2) * 4 / 3;
    const bool earth = dx * dx + dy * dy < (width / 3) * (width / 3);
    const int tuft = ((x * 7 + y * 13) % 23 < 3) ? 18 : 0;
    if (earth)
      return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(150 - tuft), static_cast<std::uint8_t>(124 - tuft),
                                         static_cast<std::uint8_t>(84 - tuft / 2), 0};
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(92 - tuft), static_cast<std::uint8_t>(138 - tuft),
                                       static_cast<std::uint8_t>(70 - tuft / 2), 0};
  });
}

test::MrgEntrySpec BattleFieldRecord() {
  const std::string name = std::to_string(kSampleBattleFieldSceneId);
  test::PictureSceneBuilder field(name, kSamplePictureSceneCols * 20, kSamplePictureSceneRows * 20, kSamplePictureSceneRows,
                                  kSamplePictureSceneCols);
  field.Grid(SampleBattleGrid());
  return {name, field.Record()};
}

void WriteSamplePictureScene(const std::filesystem::path& root) {
  test::PictureSceneBuilder scene(std::to_string(kSamplePictureSceneId), kSamplePictureSceneCols * 20,
                                  kSamplePictureSceneRows * 20, kSamplePictureSceneRows, kSamplePictureSceneCols);
  for (int c = 0; c < kSamplePictureSceneCols; ++c) scene.Block(0, c).Block(kSamplePictureSceneRows - 1, c);
  for (int r = 0; r < kSamplePictureSceneRows; ++r) scene.Block(r, 0).Block(r, kSamplePictureSceneCols - 1);
  // Ground decoration, four posts among the characters, a lamp that flickers, a banner on top.
  scene.Element(2, SceneElement("yard", 100, 80, 600, 440, 0));
  for (int i = 0; i < 4; ++i) {
    const auto x = static_cast<std::uint16_t>(160 + i * 140);
    scene.Element(3, SceneElement("post", x, 180, 40, 80, 12));
    scene.Block(12, x / 20).Block(12, x / 20 + 1);
  }
  test::PictureSceneElement lamp = SceneElement("lamp", 560, 360, 32, 48, 20);
  lamp.kind = 1;
  lamp.frameCount = 3;
  // Slow enough that a scripted run's frame always shows the first flame.
  lamp.interval = 60000;
  scene.Element(3, lamp);
  scene.Element(5, SceneElement("banner", 300, 20, 200, 40, 0));
  // The ring of light over the yard's portal, flat on the ground.
  scene.Element(2, SceneElement("ring", kSampleYardTriggerCellX * 20, kSampleYardTriggerCellY * 20, kSampleYardTriggerSize,
                                kSampleYardTriggerSize, 0));
  scene.Grid(SampleBattleGrid());
  // The yard's record; the battle field's, and again under the name of every field battle the
  // sample map can start.
  const test::MrgEntrySpec field = BattleFieldRecord();
  std::vector<test::MrgEntrySpec> records = {{std::to_string(kSamplePictureSceneId), scene.Record()}, field};
  for (const int background : SampleBattleBackgrounds()) {
    const std::string name = FieldBattleSceneName(background);
    const bool known = std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.name == name; });
    if (!known) records.push_back({name, field.data});
  }
  // The lantern gate: a wide stone square (80 x 50 cells of 20 pixels) walled at its edges,
  // where the wish lanterns hang.
  test::PictureSceneBuilder gate(std::to_string(kSampleLanternGateId), kSampleLanternGateCols * 20,
                                 kSampleLanternGateRows * 20, kSampleLanternGateRows, kSampleLanternGateCols);
  for (int c = 0; c < kSampleLanternGateCols; ++c) gate.Block(0, c).Block(kSampleLanternGateRows - 1, c);
  for (int r = 0; r < kSampleLanternGateRows; ++r) gate.Block(r, 0).Block(r, kSampleLanternGateCols - 1);
  records.push_back({std::to_string(kSampleLanternGateId), gate.Record()});
  for (test::MrgEntrySpec& interior : CartInteriorScenes()) records.push_back(std::move(interior));
  WriteDataFile(root / "dat" / "WSG.dat", test::BuildMrgArchive(records));
  // The yard is warm stone: on a grey one the undressed man's grey torso would vanish.
  WriteDataFile(root / "pic" / "ScenePic.mrg",
                test::BuildMrgArchive({{"banner", BlockPicture(200, 40, 1, 0xA145, 0xF7BE)},
                                       {"lamp", BlockPicture(32, 48, 3, 0xFE60, 0xF800)},
                                       {"post", BlockPicture(40, 80, 1, 0x8A22, 0x5140)},
                                       {"ring", PortalRingPicture(kSampleYardTriggerSize, kSampleYardTriggerSize)},
                                       {"yard", BlockPicture(600, 440, 1, 0x942D, 0x6B4D)}}));
  // Our alias table: the sample's second yard number loads the yard's record, and so do the
  // first battleground map (its battles take the yard's battle grid) and the first full-screen one.
  WriteDataFile(root / "dat" / "SceneAlias.txt",
                Bytes("# scene number, the scene whose record it loads\n" + std::to_string(kSamplePictureSceneId + 1) +
                      " " + std::to_string(kSamplePictureSceneId) + "\n" + std::to_string(kSampleBattlegroundMap) + " " +
                      std::to_string(kSamplePictureSceneId) + "\n" + std::to_string(kSampleFullScreenBattlegroundMap) +
                      " " + std::to_string(kSamplePictureSceneId) + "\n" + std::to_string(kSampleArenaMapId) + " " +
                      std::to_string(kSampleLanternGateId) + "\n"));
  std::vector<test::MrgEntrySpec> grounds = {
      {std::to_string(kSamplePictureSceneId), YardGround(kSamplePictureSceneCols * 20, kSamplePictureSceneRows * 20)},
      {std::to_string(kSampleLanternGateId), YardGround(kSampleLanternGateCols * 20, kSampleLanternGateRows * 20)},
      {std::to_string(kSampleBattleFieldSceneId),
       BattleFieldGround(kSamplePictureSceneCols * 20, kSamplePictureSceneRows * 20)}};
  for (test::MrgEntrySpec& interior : CartInteriorGrounds()) grounds.push_back(std::move(interior));
  WriteDataFile(root / "pic" / "SceneBG.mrg", test::BuildMrgArchive(grounds));
}

}  // namespace

std::vector<int> SampleBattleBackgrounds() {
  std::vector<int> backgrounds;
  for (const int base : {10000, 11000})
    for (const int relief : {0, 100, 200})
      for (int ground = 0; ground <= 4; ++ground) backgrounds.push_back(base + relief + ground);
  return backgrounds;
}

std::string FieldBattleSceneName(int background) {
  const int subType = background / 100 % 10;
  int number = background;
  if (subType == 3) number = background / 1000 == 10 ? background % 100 + 11300 : background;
  if (subType == 2) number = background / 1000 * 1000 + background % 100;
  return "g" + std::to_string(number);
}

void WriteSampleMaps(const std::filesystem::path& root) {
  test::TileMapBuilder map(kSampleMapWidth, kSampleMapHeight);
  for (int x = 0; x < kSampleMapWidth; ++x) {
    for (int y = 0; y < kSampleMapHeight; ++y) {
      std::array<std::uint8_t, 5> cell = {kGrass, kGrassStyle, 0, 0, 0};
      if ((Within(x, 8, 13) && Within(y, 6, 9)) || (Within(x, 17, 20) && Within(y, 13, 16)))
        cell = {kWater, 0, 0, 0, 0};
      else if (Within(x, 27, 30) && Within(y, 13, 15))
        cell = {kSnow, kSnowStyle, 0, 0, 0};
      else if (Within(y, 21, 22) && Within(x, 10, 26))
        cell = {kRoad, 0, 0, 0, 0};
      map.Cell(x, y, cell);
    }
  }
  // A sandy bay at the lake's lower right corner; a peak over the hut's cells.
  map.Cell(21, 17, {kGrass, kGrassStyle, 0, 0, kCoastBay});
  map.Cell(31, 21, {kGrass, kGrassStyle, 0, kTallPeak, 0});

  // The border of sub-cells, the two waters and the peak are blocked.
  for (int sx = 0; sx < 3 * kSampleMapWidth; ++sx) map.Block(sx, 0).Block(sx, 3 * kSampleMapHeight - 1);
  for (int sy = 0; sy < 3 * kSampleMapHeight; ++sy) map.Block(0, sy).Block(3 * kSampleMapWidth - 1, sy);
  const auto blockCells = [&](int x0, int y0, int x1, int y1) {
    for (int sx = 3 * x0; sx < 3 * (x1 + 1); ++sx)
      for (int sy = 3 * y0; sy < 3 * (y1 + 1); ++sy) map.Block(sx, sy);
  };
  blockCells(8, 6, 13, 9);
  blockCells(17, 13, 20, 16);
  blockCells(30, 21, 31, 22);
  // At the east edge the view stops and the last column lies under the system buttons' column;
  // the sub-cell before it too, so that a man standing on the last free one (his figure some 16
  // pixels to either side of his feet) stays clear of the buttons.
  blockCells(kSampleMapWidth - 1, 0, kSampleMapWidth - 1, kSampleMapHeight - 1);
  for (int sy = 0; sy < 3 * kSampleMapHeight; ++sy) map.Block(3 * kSampleMapWidth - 4, sy);

  // Objects: flowers flat on the ground, trees and a mill among the characters, a cloud and a
  // bird above them.
  map.LayerEntry(0, kSampleFlowers, 23, 19).LayerEntry(0, kSampleFlowers, 26, 20).LayerEntry(0, kSampleFlowers, 22, 23);
  map.LayerEntry(0, kSamplePortalRing, kSampleTriggerCellX, kSampleTriggerCellY);
  map.LayerEntry(1, kSampleTree, 19, 19).LayerEntry(1, kSampleTree, 23, 15).LayerEntry(1, kSampleTree, 28, 18);
  map.LayerEntry(1, kSampleMill, 5, 5);
  // The ore lies in the third ore area of map 1000 (573..1149, 17..466), north of the start point.
  map.LayerEntry(1, kSampleOre, 22, 6);
  map.LayerEntry(2, kSampleCloud, 24, 13);
  map.LayerEntry(3, kSampleBird, 29, 16);
  WriteDataFile(root / "pic" / "MapMrg5.mrg",
                test::BuildMrgArchive({{std::to_string(kSampleMapId), map.Packed()},
                                       {std::to_string(kSampleTalkMapId), SampleTalkMapRecord()}}));
  WriteSamplePictureScene(root);
  WriteSampleMapArt(root);
  WriteSampleEvents(root);
}

}  // namespace xv::sample
