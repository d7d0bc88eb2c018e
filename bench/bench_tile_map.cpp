// Milliseconds per frame of the tile map at 800 x 600, drawn by the map view as the world stage
// does it (ground, coast and mountain overlays, the four object layers): a still view, whose
// tiles all come from the tile cache; a view panning 32 pixels a frame, which renders a new
// column of tiles every frame and a half; and a maze-road map, which renders every tile again
// each frame from its flowing textures. Then the presentation of the composed frame through its
// light map, and the 234 opaque 48 x 48 tiles of a frame blitted by SDL beside our own copy.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "resources/pixel_routines.h"
#include "resources/qe_plain_pic.h"
#include "support/resources/resource_scope.h"
#include "support/world/tile_map_art.h"
#include "support/world/tile_map_builder.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr int kCell = TVex_Draw::kCellPixels;
constexpr int kMeadowWidth = 160;  // cells: a pan of 32 pixels a frame crosses it in 215 frames
constexpr int kMeadowHeight = 60;
constexpr int kMazeWidth = 60;
constexpr int kMazeHeight = 40;
constexpr int kPanStep = 32;
// The view's top-left map pixel, off the cell grid as a walking character's view usually is.
constexpr int kViewX = 40 * kCell + 20;
constexpr int kViewY = 20 * kCell + 12;
// The tiles a frame puts on the screen: 18 columns by 13 rows.
constexpr int kTileCols = 18;
constexpr int kTileRows = 13;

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

// A resource root with the files, the world's tile map loaded with map `id` and drawn onto an
// 800 x 600 picture by a map view.
class TileMapWorld {
 public:
  explicit TileMapWorld(const char* id) {
    for (const auto& [path, bytes] : Files().files) scope_.dir().Write(path, bytes);
    surface_.SetSize(800, 600);
    TVex_Draw& map = CreateTileMap();
    map.DrawTarget = &surface_;
    map.LoadTileMap(id);
    view_ = std::make_unique<Tqe_MapCtrl>();
  }
  ~TileMapWorld() { DestroyTileMap(); }
  TileMapWorld(const TileMapWorld&) = delete;
  TileMapWorld& operator=(const TileMapWorld&) = delete;

  // Whether the map and its pictures loaded cleanly (the archives the benchmark does not need
  // are missing, as they may be in a game's folder); if not, the benchmark is skipped.
  bool Loaded(benchmark::State& state) const {
    std::string problems;
    for (const std::string& line : scope_.errors())
      if (line.find("archive not found") == std::string::npos) problems += line + "; ";
    if (TileMap()->MapWidth == 0) problems += "the map did not load";
    if (!problems.empty()) state.SkipWithError(problems.c_str());
    return problems.empty();
  }

  void Frame(int x, int y) {
    view_->OriginX = x;
    view_->OriginY = y;
    view_->Draw();
  }

  Tqe_PlainPic& surface() { return surface_; }

 private:
  test::ResourceScope scope_;
  Tqe_PlainPic surface_;
  std::unique_ptr<Tqe_MapCtrl> view_;
};

// The same view every frame: the meadow's tiles all come from the cache, the maze-road map's
// are all rendered again.
void BM_TileMapFrameStill(benchmark::State& state, const char* id, bool mazeRoad) {
  TileMapWorld world(id);
  if (!world.Loaded(state)) return;
  if (TileMap()->MazeRoad != mazeRoad) {
    state.SkipWithError("the map is not of the kind measured");
    return;
  }
  world.Frame(kViewX, kViewY);  // tiles rendered and object pictures loaded
  for (auto _ : state) {
    world.Frame(kViewX, kViewY);
    benchmark::DoNotOptimize(world.surface().Pixels());
  }
}
BENCHMARK_CAPTURE(BM_TileMapFrameStill, meadow, "1000", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TileMapFrameStill, maze_road, "9130", true)->Unit(benchmark::kMillisecond);

void BM_TileMapFramePanning(benchmark::State& state) {
  TileMapWorld world("1000");
  if (!world.Loaded(state)) return;
  // Back and forth across the map, so that every frame moves the view.
  constexpr int kLast = (kMeadowWidth * kCell - 800) / kPanStep;
  int step = 0, direction = 1;
  world.Frame(0, kViewY);
  for (auto _ : state) {
    if (step + direction < 0 || step + direction > kLast) direction = -direction;
    step += direction;
    world.Frame(step * kPanStep, kViewY);
    benchmark::DoNotOptimize(world.surface().Pixels());
  }
}
BENCHMARK(BM_TileMapFramePanning)->Unit(benchmark::kMillisecond);

// A composed tile-map frame presented through an evening light map with a tint.
void BM_PresentLit(benchmark::State& state) {
  TileMapWorld world("1000");
  if (!world.Loaded(state)) return;
  world.Frame(kViewX, kViewY);
  Tqe_PlainPic light;
  light.SetSize(800, 600);
  FillRows800(light.Pixels(), 40, 600);
  platform::BackSurface back(800, 600);
  for (auto _ : state) {
    PresentLit(world.surface().Pixels(), back.pixels(), 2 * back.pitch(), light.Pixels(), 600, 0x0841);
    benchmark::DoNotOptimize(back.pixels());
  }
}
BENCHMARK(BM_PresentLit)->Unit(benchmark::kMillisecond);

// The tiles of a still frame of the meadow and where the frame puts them on the screen.
struct FrameTiles {
  std::vector<std::unique_ptr<Tqe_PlainPic>> tiles;
  std::vector<std::array<int, 2>> places;
};

std::optional<FrameTiles> TilesOfAFrame(benchmark::State& state) {
  TileMapWorld world("1000");
  if (!world.Loaded(state)) return std::nullopt;
  world.Frame(kViewX, kViewY);
  TVex_Draw& map = *TileMap();
  FrameTiles frame;
  for (int r = 1; r <= kTileRows; ++r) {
    for (int c = 1; c <= kTileCols; ++c) {
      const TVex_CahPic& cached = map.TileAt(c, r);
      Tqe_PlainPic& tile = *frame.tiles.emplace_back(std::make_unique<Tqe_PlainPic>());
      tile.SetSize(kCell, kCell);
      tile.DrawTo(0, 0, cached.Pictures[static_cast<std::size_t>(cached.Index)], 0);
      frame.places.push_back({(c - 1) * kCell - kViewX % kCell, (r - 1) * kCell - kViewY % kCell});
    }
  }
  return frame;
}

// The frame's tiles copied by the pictures' own opaque draw, as the tile-map frame does it.
void BM_OwnBlitOf234Tiles(benchmark::State& state) {
  const std::optional<FrameTiles> tilesOfAFrame = TilesOfAFrame(state);
  if (!tilesOfAFrame) return;
  const FrameTiles& frame = *tilesOfAFrame;
  Tqe_PlainPic screen;
  screen.SetSize(800, 600);
  for (auto _ : state) {
    for (std::size_t i = 0; i < frame.tiles.size(); ++i) screen.DrawTo(frame.places[i][0], frame.places[i][1], *frame.tiles[i], 0);
    benchmark::DoNotOptimize(screen.Pixels());
  }
  state.counters["tiles"] = static_cast<double>(frame.tiles.size());
}
BENCHMARK(BM_OwnBlitOf234Tiles)->Unit(benchmark::kMillisecond);

// The same tiles as opaque 5-6-5 SDL surfaces blitted onto an 800 x 600 5-6-5 surface.
void BM_SdlBlitOf234Tiles(benchmark::State& state) {
  const std::optional<FrameTiles> tilesOfAFrame = TilesOfAFrame(state);
  if (!tilesOfAFrame) return;
  const FrameTiles& frame = *tilesOfAFrame;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  std::vector<SDL_Surface*> tiles;
  for (const auto& tile : frame.tiles) {
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, kCell, kCell, 16, SDL_PIXELFORMAT_RGB565);
    if (made == nullptr) break;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        static_cast<std::uint16_t*>(made->pixels)[y * made->pitch / 2 + x] = tile->Pixel(x, y);
    tiles.push_back(made);
  }
  if (screen == nullptr || tiles.size() != frame.tiles.size()) {
    state.SkipWithError(SDL_GetError());
  } else {
    for (auto _ : state) {
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        SDL_Rect at{frame.places[i][0], frame.places[i][1], kCell, kCell};
        SDL_BlitSurface(tiles[i], nullptr, screen, &at);
      }
      benchmark::DoNotOptimize(screen->pixels);
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
  }
  for (SDL_Surface* tile : tiles) SDL_FreeSurface(tile);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlBlitOf234Tiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xv
