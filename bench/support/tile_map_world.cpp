#include "bench/support/tile_map_world.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/world/tile_map_art.h"
#include "support/world/tile_map_builder.h"

namespace xv::bench {
namespace {

constexpr std::uint8_t kDirt = 0, kFlowingWater = 10, kRoad = 20, kGrass = 44, kSnow = 64, kWater = 80;
constexpr std::int32_t kFlowers = 10, kTree = 1, kMill = 2, kCloud = 1000, kBird = 2000;

// A repeatable value in 0..255 for a cell or pixel and a seed.
int Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// A ground colour with a fine speckle, so that the textures are not flat.
test::JpegPixelFn Speckled(int r, int g, int b, int seed) {
  return [=](int x, int y) {
    const int n = Hash(x / 2, y / 2, seed) / 8 - 16;
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(r + n), static_cast<std::uint8_t>(g + n),
                                       static_cast<std::uint8_t>(b + n), 0};
  };
}

// A palette picture of sixteen colours with key-coloured holes, as the map's pieces have.
Bytes PiecePicture(int width, int height, int seed) {
  std::vector<std::uint16_t> palette(16);
  for (std::size_t i = 1; i < palette.size(); ++i) palette[i] = static_cast<std::uint16_t>(0x1082 * i + seed);
  return test::PaletteOverlayEntry(width, height, palette, [seed](int x, int y) -> std::uint8_t {
    return (x / 8 + y / 8 + seed) % 5 == 0 ? 0 : static_cast<std::uint8_t>(1 + Hash(x / 4, y / 4, seed) % 15);
  });
}

// Transition masks of two styles, eight directions: the neighbour shows on the side facing it.
Bytes TransitionMasks() {
  return test::PaletteOverlayEntry(2 * kCell, 8 * kCell, {0x0000, 0xFFFF}, [](int x, int y) -> std::uint8_t {
    const int style = x / kCell, direction = y / kCell, px = x % kCell, py = y % kCell;
    const int reach = style == 0 ? 14 : 22;
    const int across = direction % 3 == 0 ? px : direction % 3 == 1 ? kCell - 1 - py : kCell - 1 - px;
    return across < reach ? 1 : 0;
  });
}

// The archives every benchmark's resource root holds: textures, masks, overlays, objects, the
// catalogue and the two maps. Made once; the JPEG textures take a while.
struct TileMapFiles {
  std::vector<std::pair<std::string, Bytes>> files;

  TileMapFiles() {
    files.push_back({"pic/Vex_J5.mrg", test::BuildMrgArchive({{"Dirt1", test::GroundTextureEntry(Speckled(110, 85, 60, 1))},
                                                              {"GWater2", test::GroundTextureEntry(Speckled(40, 90, 150, 2))},
                                                              {"Road1", test::GroundTextureEntry(Speckled(150, 120, 80, 3))},
                                                              {"Grass1", test::GroundTextureEntry(Speckled(70, 140, 60, 4))},
                                                              {"Snow1", test::GroundTextureEntry(Speckled(220, 225, 235, 5))},
                                                              {"Water1", test::GroundTextureEntry(Speckled(30, 90, 170, 6))},
                                                              {"Water2", test::GroundTextureEntry(Speckled(35, 95, 175, 7))},
                                                              {"Water3", test::GroundTextureEntry(Speckled(40, 100, 180, 8))}})});
    files.push_back({"pic/Vex_J.mrg", test::BuildMrgArchive({{"Dirt1", test::GroundTextureEntry(Speckled(110, 85, 60, 1))}})});
    files.push_back({"pic/Vex_Com5.mrg",
                     test::BuildMrgArchive({{"Mask3", TransitionMasks()}, {"MazRoad", PiecePicture(144, 816, 1)}})});
    files.push_back({"pic/Vex_Com.mrg", test::BuildMrgArchive({{"Coast", PiecePicture(432, 2976, 2)},
                                                               {"Mt1", PiecePicture(432, 2112, 3)},
                                                               {"Tree", PiecePicture(96, 144, 4)},
                                                               {"Mill", PiecePicture(96, 288, 5)},
                                                               {"Flowers", PiecePicture(48, 48, 6)},
                                                               {"Cloud", PiecePicture(144, 48, 7)},
                                                               {"Bird", PiecePicture(48, 24, 8)}})});
    test::CatalogueBuilder catalogue;
    catalogue.Add({kTree, "Tree.bmp", 96, 144, 24, 96})
        .Add({kMill, "Mill.bmp", 96, 96, 24, 48, 3, 4})
        .Add({kFlowers, "Flowers.bmp", 48, 48})
        .Add({kCloud, "Cloud.bmp", 144, 48, 48, 0})
        .Add({kBird, "Bird.bmp", 48, 24});
    files.push_back({"pic/Comt2.Pos", catalogue.Index()});
    files.push_back({"pic/S02.pak", catalogue.Records()});
    files.push_back({"pic/MapMrg5.mrg", test::BuildMrgArchive({{"1000", Meadow().Packed()}, {"9130", Maze().Packed()}})});
  }

  // Fields of grass, snow, dirt and ponds in blocks of 6 x 5 cells (every block edge a
  // transition), crossed by roads; sandy shores on the ponds' edges, peaks and objects on the
  // grass.
  static test::TileMapBuilder Meadow() {
    test::TileMapBuilder map(kMeadowWidth, kMeadowHeight);
    for (int x = 0; x < kMeadowWidth; ++x) {
      for (int y = 0; y < kMeadowHeight; ++y) {
        static constexpr std::array<std::uint8_t, 8> kFields = {kSnow, kSnow, kWater, kDirt, kGrass, kGrass, kGrass, kGrass};
        std::uint8_t ground = kFields[static_cast<std::size_t>(Hash(x / 6, y / 5, 1) % 8)];
        if (ground != kWater && (y % 20 == 9 || x % 32 == 5)) ground = kRoad;
        const auto style = static_cast<std::uint8_t>(Hash(x, y, 2) % 2);
        const bool shore = ground == kWater && (x % 6 == 0 || y % 5 == 0);
        const auto coast = static_cast<std::uint8_t>(shore ? (Hash(x, y, 3) % 2 ? 4 : 7) : 0);
        const auto peak = static_cast<std::uint8_t>(ground == kGrass && Hash(x, y, 4) < 4 ? 4 : 0);
        map.Cell(x, y, {ground, style, 0, peak, coast});
        if (ground != kGrass || peak != 0) continue;
        if (Hash(x, y, 5) < 20) map.LayerEntry(0, kFlowers, x, y);
        if (Hash(x, y, 6) < 8) map.LayerEntry(1, kTree, x, y);
        if (Hash(x, y, 7) < 1) map.LayerEntry(1, kMill, x, y);
        if (Hash(x, y, 8) < 2) map.LayerEntry(2, kCloud, x, y);
        if (Hash(x, y, 9) < 2) map.LayerEntry(3, kBird, x, y);
      }
    }
    return map;
  }

  // Paths of road and grass every fourth row and column over flowing water, each path cell
  // with a maze-road piece.
  static test::TileMapBuilder Maze() {
    test::TileMapBuilder map(kMazeWidth, kMazeHeight);
    map.ScrollSpeeds(129, 127);
    for (int x = 0; x < kMazeWidth; ++x) {
      for (int y = 0; y < kMazeHeight; ++y) {
        const bool path = x % 4 == 1 || y % 4 == 1;
        const std::uint8_t ground = !path ? kFlowingWater : (x + y) % 2 ? kRoad : kGrass;
        const auto piece = static_cast<std::uint8_t>(path ? 4 + Hash(x, y, 10) % 12 : 0);
        map.Cell(x, y, {ground, static_cast<std::uint8_t>(Hash(x, y, 11) % 2), 0, piece, 0});
      }
    }
    return map;
  }
};

const TileMapFiles& Files() {
  static const TileMapFiles files;
  return files;
}

}  // namespace

TileMapWorld::TileMapWorld(const char* id) {
  for (const auto& [path, bytes] : Files().files) scope_.dir().Write(path, bytes);
  surface_.SetSize(800, 600);
  TVex_Draw& map = CreateTileMap();
  map.DrawTarget = &surface_;
  // The scene's budget for object pictures, as the world sets it; without it every object
  // picture would be read from its archive again each frame.
  map.SetObjectPictureBudget(TVex_Draw::kObjectPictureBudget);
  map.LoadTileMap(id);
  view_ = std::make_unique<Tqe_MapCtrl>();
}

TileMapWorld::~TileMapWorld() { DestroyTileMap(); }

bool TileMapWorld::Loaded(benchmark::State& state) const {
  std::string problems;
  for (const std::string& line : scope_.errors())
    if (line.find("archive not found") == std::string::npos) problems += line + "; ";
  if (TileMap()->MapWidth == 0) problems += "the map did not load";
  if (!problems.empty()) state.SkipWithError(problems.c_str());
  return problems.empty();
}

void TileMapWorld::Frame(int x, int y) {
  view_->OriginX = x;
  view_->OriginY = y;
  view_->Draw();
}

}  // namespace xv::bench
