// TVex_Draw: the current tile map (48-pixel cells): the map record read from the map archives,
// the 16-pixel blocking bits and the sea mask, the arrival points of the big world maps, and the
// view and animation state that the ground drawing keeps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/kept_memory.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "world/tilemap/vex_com.h"

namespace xv {

// One entry of an object layer: a catalogue id and the cell of the object's anchor.
struct TVex_LayerEntry {
  std::int32_t ObjectId = 0;
  std::int32_t Column = 0;
  std::int32_t Row = 0;
};

// A region of a big world map (pixels) and the safe arrival point (cells) for it.
struct TVex_ArrivalRegion {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  std::int32_t SafeX = 0;
  std::int32_t SafeY = 0;
};

class TVex_Draw : public KeptLargeObject {
 public:
  static constexpr std::int32_t kCellPixels = 48;
  static constexpr std::int32_t kSubCellPixels = 16;
  static constexpr std::int32_t kMaxWidth = 640;   // cells
  static constexpr std::int32_t kMaxHeight = 480;  // cells
  static constexpr std::size_t kCellBytes = 5;
  static constexpr std::size_t kLayers = 4;
  static constexpr std::int32_t kLayerRoom = 3600;
  static constexpr std::size_t kLayerEntryBytes = 12;
  static constexpr std::size_t kReservedBytes = 8;
  static constexpr std::size_t kBlockingColumns = 241;
  static constexpr std::size_t kBlockingRows = 1441;
  static constexpr std::size_t kBlockingBytes = kBlockingColumns * kBlockingRows;
  static constexpr std::size_t kSeaMaskRows = 480;
  static constexpr std::size_t kSeaMaskBytes = 80 * kSeaMaskRows;
  static constexpr std::size_t kArrivalMaps = 6;
  static constexpr std::size_t kArrivalColumnBands = 6;
  static constexpr std::size_t kArrivalRowBands = 5;
  static constexpr std::int32_t kObjectPictureBudget = 3145728;

  // Opens the map and sea archives (a missing one is empty) and resets the view.
  TVex_Draw();
  ~TVex_Draw();
  TVex_Draw(const TVex_Draw&) = delete;
  TVex_Draw& operator=(const TVex_Draw&) = delete;

  // Replaces the current map by map `id` (decimal text). A record that no archive holds, or one
  // that is damaged (bad size, cut short, over-long, sizes or layer counts beyond the grid), is
  // logged and leaves an empty map of 0 x 0 cells, blocked everywhere.
  void LoadTileMap(std::string_view id);
  // The map from a packed record as the map archives hold it (LZSS behind the size header);
  // false, logged with `what`, and an empty blocked map when it is damaged.
  bool LoadPackedRecord(std::string_view packed, const std::string& what = "tile-map record");
  // The same from the record already unpacked.
  bool LoadRecord(std::span<const std::uint8_t> record, const std::string& what = "tile-map record");
  // Resets the view and animation state for a new map.
  void ResetView();
  // The loaded ground textures are dropped; the ground drawing loads them again when needed.
  void FreeGroundTextures();
  void SetObjectPictureBudget(std::int32_t bytes) { ObjectPictureBudget = bytes; }

  // Blocking of 16-pixel sub-cells; outside the map is blocked.
  bool IsBlocked16(std::int32_t sx, std::int32_t sy) const;
  // Pixel coordinates (divided toward zero); outside the map nothing happens.
  void SetBlocked16(std::int32_t x, std::int32_t y, bool blocked);
  // Pixel coordinates; a negative cell and a cell outside the mask count as sea (closed to
  // ships).
  bool IsSeaCell(std::int32_t x, std::int32_t y) const;
  // Mask cell (cx, cy) closed to ships or opened; a cell beyond three times the map's size in
  // cells, or outside the mask's 640 x 480 cells, is left alone.
  void SetShipMaskBit(std::int32_t cx, std::int32_t cy, bool closed);
  void OpenSeaArchives();
  // The sea mask of map 9857 from its own file; a missing file leaves no sea (logged).
  void LoadSeaMask9857();
  void InitArrivalRegions();
  // On the maps 1000 .. 6000: a position inside a region moves to that region's safe point.
  void RelocateBlockedArrival(std::int32_t mapNumber, std::int32_t& x, std::int32_t& y) const;

  // The battle background of the own character's map pixel (x, y) into BattleBackground: base
  // 10000 (11000 for a state outside 1..4), then a special object next to the position, or the
  // relief of mountain and water nearby and the dominant ground category.
  void ChooseBattleBackground(std::uint16_t x, std::uint16_t y, std::uint8_t state);
  // A layer-0 special object within one cell of (column, row) adds its value; true when found.
  bool SpecialObjectNear(std::int32_t column, std::int32_t row);

  // The five bytes of cell (x, y): ground, transition, no-ground, mountain, coast.
  std::span<const std::uint8_t, kCellBytes> Cell(std::int32_t x, std::int32_t y) const;
  std::span<const TVex_LayerEntry> Layer(std::size_t layer) const;
  const KeptTable<std::uint8_t>& BlockingBits() const { return Blocking; }
  const std::vector<std::uint8_t>& SeaBits() const { return SeaMask; }
  const TVex_ArrivalRegion& ArrivalRegion(std::size_t map, std::size_t rowBand,
                                          std::size_t columnBand) const;

  // ---- Drawing of the ground, the overlays and the object layers ----
  static constexpr std::int32_t kGroundKinds = 35;
  static constexpr std::int32_t kTextureWidth = 480;
  static constexpr std::int32_t kTextureHeight = 384;
  static constexpr std::int32_t kCacheCols = 20;
  static constexpr std::int32_t kCacheRows = 15;
  static constexpr std::int32_t kObjectCacheEntries = 50;

  // The ground, coast and mountain overlays and layer 0 of the view whose top-left map pixel
  // is (x, y), onto the drawing surface; `list` gets the layer-1 entries near the view.
  void DrawFrame(std::int32_t x, std::int32_t y, std::vector<std::int32_t>& list);
  // The textures of the grounds the current map uses, from "pic\Vex_J5.mrg", else
  // "pic\Vex_J4.mrg", and the fallback texture. A texture in neither archive, or a code outside
  // the table of grounds, draws with the fallback (logged once per load).
  void LoadGroundTextures();
  static std::int32_t GroundOrder(std::int32_t code);
  std::int32_t TextureOfCode(std::int32_t code) const;
  void TextureOrigin(std::int32_t x, std::int32_t y, std::int32_t code);
  // Brings the visible tiles' pictures up to date; whether any of them was drawn. A tile that
  // only turns to another water phase shows a picture it already holds.
  bool RenderVisibleTiles();
  // The visible tiles onto the surface, or the kept copy of the same ground (below).
  void DrawGround(Tqe_PlainPic& surface, std::int32_t x, std::int32_t y, bool tilesDrawn);
  // The kept ground no longer matches the tiles (made, cleared or moved in the cache).
  void ForgetKeptGround();
  void DrawTransitions(std::int32_t x, std::int32_t y);
  void DrawTransition(std::int32_t x, std::int32_t y, std::int32_t style, std::int32_t direction,
                      std::int32_t code);
  struct Neighbour {
    std::int32_t Order = 0;
    std::int32_t Code = 0;
    std::int32_t Style = 0;
    std::int32_t Direction = 0;
    bool Inside = false;  // outside the map: order 0 and never drawn
  };
  static void SortNeighbours(std::array<Neighbour, 8>& neighbours);
  void DrawCoast();
  void DrawMountains();
  // The object catalogue from "pic\Comt2.Pos" and "Pic\S02.pak"; without them the catalogue
  // stays empty (logged once). Records are read only as far as the files hold them.
  void LoadObjectCatalogue();
  static std::int32_t ComSlotOf(std::int32_t id);
  void DrawLayer0();
  void DrawLayer2();
  void DrawLayer3();
  void CollectLayer1(std::vector<std::int32_t>& list) const;
  bool DrawLayer1Object(std::int32_t x, std::int32_t y, std::int32_t index, std::int32_t position);
  void TrimObjectPictures();
  // WorkTargetKind from HoverObjectId by the work objects' ids.
  void ClassifyHoveredObject();
  // The picture the frame is drawn on: the world picture unless a test sets another.
  Tqe_PlainPic& DrawSurface();
  // The texture at a position of GroundTextures; the fallback for one that is missing.
  const Tqe_PlainPic& TextureAt(std::int32_t position) const;
  TVex_CahPic& TileAt(std::int32_t col, std::int32_t row);

  Tqe_PlainPic* DrawTarget = nullptr;
  std::vector<std::unique_ptr<Tqe_PlainPic>> GroundTextures;
  std::array<std::int32_t, kGroundKinds> TextureIndex{};
  std::int32_t TextureCount = 0;
  std::int32_t TextureX = 0;
  std::int32_t TextureY = 0;
  std::vector<std::unique_ptr<TVex_CahPic>> Tiles;
  Tqe_CacheArray<TVex_CahPic> TileCache;
  Tqe_PlainPic ScratchTile;
  // The ground of a view that stood still, as the tiles drew it over the surface's top rows:
  // a still view (the idle world) copies it in one piece instead of drawing its 234 tiles.
  // Taken on the second frame of the same view and surface size with no tile drawn, and used
  // while that holds. The water's phases take turns on a still view, each tile holding a picture
  // per phase: one copy per phase, so that the turns copy too instead of drawing the tiles again.
  struct GroundView {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GroundView&) const = default;
  };
  struct KeptGroundCopy {
    bool valid = false;
    std::vector<std::uint16_t> pixels;
  };
  std::optional<GroundView> LastGroundView;
  std::array<KeptGroundCopy, 3> KeptGrounds;
  // The copy for the water phase being shown.
  KeptGroundCopy& KeptGroundOfPhase();
  bool KeptGroundValid() { return KeptGroundOfPhase().valid; }
  std::unique_ptr<Tqe_Mem8bit> TransitionMasks;
  std::vector<TVex_Com> Coms;
  std::array<TVex_ObjectCacheEntry, kObjectCacheEntries> ObjectCache;
  std::int32_t ObjectCacheNext = 0;
  std::int32_t CurrentEntry = 0;

  std::int32_t ObjectPictureBudget = 0;
  bool CoastAlt = false;
  bool MazeRoad = false;
  std::vector<std::uint8_t> SeaMask;
  std::array<std::vector<TVex_LayerEntry>, kLayers> Layers;
  std::array<std::int32_t, kLayers> LayerCount{};
  std::int32_t WaterPhase = 0;
  std::int32_t MapWidth = 0;
  std::int32_t MapHeight = 0;
  std::int32_t OffsetX = 18;
  std::int32_t OffsetY = 12;
  std::int32_t FirstCol = 0;
  std::int32_t FirstRow = 0;
  std::uint16_t BattleBackground = 10000;
  std::int32_t WorkTargetKind = -1;
  std::int32_t HoverObjectId = -1;
  std::int32_t HitEntry = 0;
  bool WorkTargetTest = false;
  bool ChildWorkTest = false;
  std::int32_t ChildWorkKind = -1;
  bool ChildWorkHit = false;
  std::uint32_t LastPhaseTick = 0;
  KeptTable<std::uint8_t> Cells;
  KeptTable<std::uint8_t> Blocking;
  std::array<std::array<TVex_ArrivalRegion, kArrivalRowBands * kArrivalColumnBands>, kArrivalMaps>
      ArrivalRegions{};
  std::int32_t LastFirstCol = -1;
  std::int32_t LastFirstRow = -1;
  std::int32_t VisibleCols = 0;
  std::int32_t VisibleRows = 0;
  std::int32_t ViewWidth = 800;
  std::int32_t ViewHeight = 512;
  std::int32_t TextureTilesX = 10;
  std::int32_t TextureTilesY = 8;
  std::int32_t FrameCounter = 0;
  std::int32_t ScrollX = 0;
  std::int32_t ScrollY = 0;
  std::int32_t ScrollSpeedX = 1;
  std::int32_t ScrollSpeedY = 1;
  std::array<std::uint8_t, 1024> RandomA{};
  std::array<std::uint8_t, 1024> RandomB{};
  // Empty when the map's archive lacks the picture.
  std::unique_ptr<Tqe_Mem8bit> MountainPicture;
  // The work markers' pictures, loaded once with the map (a missing one stays empty).
  static constexpr std::size_t kFixedPictures = 47;
  void LoadFixedPictures();
  std::array<std::unique_ptr<Tqe_Mem8bit>, kFixedPictures> FixedPictures;
  std::unique_ptr<Tqe_Mem8bit> CoastPicture;
  // "pic\Vex_Com12.mrg" down to "pic\Vex_Com.mrg" (there is no number 9).
  std::vector<std::unique_ptr<Tqe_MrgFile>> ObjectArchives;
  // "pic\MapMrg15.mrg" down to "pic\MapMrg5.mrg": the newest archive holding a map wins.
  std::vector<std::unique_ptr<Tqe_MrgFile>> MapArchives;
  std::unique_ptr<Tqe_MrgFile> SeaArchive;     // "dat\SeaBK.mrg"
  std::unique_ptr<Tqe_MrgFile> SeaArchiveNew;  // "dat\SeaBK1.mrg", searched first

 private:
  // The drawing's tiles, masks and catalogue (constructor).
  void InitDrawing();
  void DrawLayer(std::size_t layer, bool trackEntries);
  // The record's bytes into the map; false (nothing changed) when they do not form a record.
  bool ReadRecord(std::span<const std::uint8_t> record);
  void ClearMap();
  // Zeroes the cells of the current size; the cells outside it are zero already, so clearing
  // the grid costs the map that was loaded, not the largest one.
  void ClearMapCells();
  // The unpacked record, kept from load to load so that its memory is not made anew each time.
  std::vector<std::uint8_t> recordScratch_;
  Tqe_MrgFile* ObjectArchive(std::string_view path) const;
  void LoadSeaMask(std::string_view id);
  void LoadOverlayPictures(std::string_view id);
  // The packed record of the map, empty when no archive holds it.
  Bytes FindRecord(std::string_view id);
};

// The record id that a map id is read from (the aliases of shared and farm maps).
std::string TileMapRecordId(std::string_view id);

// The world's tile map: made by the world creation, none once freed.
TVex_Draw* TileMap();
TVex_Draw& CreateTileMap();
void DestroyTileMap();

}  // namespace xv
