// TROV_KDraw, the home editor and drawer: the isometric cell grid of the homes (96 x 32 pixel
// diamonds, 300 x 300 cells), the walk mask that the map, path and character code ask on every
// step inside a home, each house's interior scene and floor rectangle, and the editing view's
// origin. It owns the part files and the furniture layout store.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/grid_geometry.h"
#include "features/housing/drawing_layers.h"
#include "features/housing/home_editor_traits.h"
#include "features/housing/home_handle.h"
#include "features/housing/home_layout.h"
#include "features/housing/housing_grid.h"
#include "features/housing/part_files.h"

namespace xv {

namespace platform {
class GameFiles;
}
class Tqe_MapCtrl;

class TROV_KDraw : public HousingCellGrid {
 public:

  struct FloorRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // inclusive cell bounds
  };

  // Made with the world; reads the part files from `files` when its picture table is there.
  explicit TROV_KDraw(const platform::GameFiles* files = nullptr);
  ~TROV_KDraw();
  TROV_KDraw(const TROV_KDraw&) = delete;
  TROV_KDraw& operator=(const TROV_KDraw&) = delete;

  void LoadPartFiles(const platform::GameFiles& files) { Parts.Load(files); }
  // The component of `part` into the selected component; false when the record is unreadable.
  bool ReadComponent(int part) { return Parts.ReadRecord(part, Selected); }
  // The selected part, its group and its component (the furnishing editor's selection).
  void SelectPart(int part);
  // --- drawing (home_drawing.cpp) ---
  // One piece into its layer in drawing order; nothing when the layer is full.
  void AddPiece(int picture, int col, int row, int owner, int layer);
  // The selected component's pieces at a cell for furniture record `owner` (coverings in layer
  // 0, the rest in layer 1); pieces whose cell lies outside 0..299 are skipped.
  void AddPieces(int col, int row, int owner);
  void ClearLayers();
  // One piece through the picture cache; the owner when drawn see-through, else -1. Picture
  // numbers above 65535 raise RangeError.
  int DrawPiece(std::int32_t originX, std::int32_t originY, int col, int row, int picture, int layer, int effect,
                int tint, int owner);
  void DrawLayers(std::int32_t originX, std::int32_t originY);
  // The normal view's part of a frame: the ground layer and the door picture drawn, the
  // standing items' indices returned for the map view's depth list.
  std::vector<int> DrawViewFrame(std::int32_t originX, std::int32_t originY);
  void DrawStandingItem(std::int32_t originX, std::int32_t originY, int effect, int tint, int item);
  // The map view's frame of a home floor (scene mode 8): the interior scene's ground, the
  // ground layer, then the standing furniture merged with the characters by depth.
  void DrawMapFrame(Tqe_MapCtrl& view);
  // The interior scene's ground under both views.
  void DrawInteriorGround(std::int32_t originX, std::int32_t originY);
  void DrawEditFrame(std::int32_t originX, std::int32_t originY);
  void DrawPreview(std::int32_t originX, std::int32_t originY);
  void DrawBlockedOverlay(std::int32_t originX, std::int32_t originY);
  TKROV_CachePic& Cache();
  // The player's placement of the selected part at a cell into the edited layout under the
  // furnishing rules. The record index or none.
  int PlaceAtCell(int col, int row);
  // A part of a server layout placed on the floor in view at its anchor cell, with its file's
  // footprint; a part the file does not hold is skipped (logged). The record index or none.
  int PlacePart(int part, int col, int row);
  // A unit of a part's group back to its stock.
  void ReturnToStock(int part);
  HomeFurnishEditor& Editor() { return *editor_; }
  const HomeFurnishEditor& Editor() const { return *editor_; }

  // The house of a home floor map: style, second door, floor rectangle and interior scene, the
  // world size, then the floor's furniture and walk mask. Other maps change nothing.
  void SetupHouseInterior(std::uint16_t map);
  void RebuildBlockMap();
  void RebuildEditBlockMap();

  TROV_KBuildingNPC& Buildings() { return *buildings_; }
  const TROV_KBuildingNPC& Buildings() const { return *buildings_; }

  ComponentPartFiles Parts{ComponentPartFiles::Editor::Home};
  std::uint16_t SelectedPart = 0;
  TComponentInfo Selected;
  FloorRect Rect;
  std::uint16_t SceneCols = 0, SceneRows = 0;
  std::uint8_t FreshPress = 1;
  bool BlockOverlay = false;
  // Stall counts of the edited layout (the furnishing rules read them).
  std::int32_t BuyUpStalls = 0, SellStalls = 0;
  // 1, 4, 5 or 7, from the house kind of the house in view.
  std::uint8_t HouseStyle = 0;
  // The house kind (1..20) of the house in view, as its floor layout came (the reserved areas).
  std::uint8_t HouseKind = 0;
  // The second-door state of the house in view (1 open, 2 closed); it chooses the door picture.
  std::uint8_t DoorState = 0;
  std::uint16_t MapId = 0;  // the floor set up last
  std::array<DrawingLayer, 3> Layers;
  // The last placement test of the preview.
  bool LastTest = false;

 private:
  void ApplyFixedCells(bool edit);
  void BlockFootprints(const TROV_KBuildingNPC::Layout& layout);

  std::unique_ptr<TROV_KBuildingNPC> buildings_;
  std::unique_ptr<HomeFurnishEditor> editor_;
  std::unique_ptr<TKROV_CachePic> cache_;
};

}  // namespace xv
