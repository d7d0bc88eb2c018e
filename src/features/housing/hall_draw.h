// TVex_KDraw, the organisation hall's editor and drawer: the hall's cell grid and walk mask (the
// grid the home shares, housing_grid.h), the current part with its components, the wall cells of
// the three layers, the three drawing lists, the placement of objects into the drawing, the walk
// masks of the halls and siege halls, the set-up of a hall scene and the frames of the map view
// and of the editing view. It owns the object store (TVex_KBuildingNPC) and the picture cache.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kept_memory.h"
#include "features/housing/component_cache.h"
#include "features/housing/drawing_layers.h"
#include "features/housing/hall_objects.h"
#include "features/housing/housing_grid.h"
#include "features/housing/part_files.h"
#include "resources/qe_mem8bit.h"

namespace xv {

namespace platform {
class GameFiles;
}

struct HallCacheTraits {
  static constexpr int kSlots = 50;
  static std::vector<std::string_view> Archives() {
    return {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg", "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"};
  }
  static PieceCorrection Correction(std::uint16_t picture);
  // The hall editor (scene mode 7) and battles draw by the tint modes.
  static bool EditingView();
  static std::pair<std::int32_t, std::int32_t> OwnScreenPoint(std::int32_t originX, std::int32_t originY);
  // The guardian's module of an object, else none.
  static void* HoverObject(int owner);
  // In battle, picture 912 sinks with the frame counter.
  static PieceCorrection FrameCorrection(std::uint16_t picture, std::int32_t frameCounter);
  // Only the fadeable components turn see-through.
  static bool MaySeeThrough(std::uint16_t picture);
  // A cell 0..5 columns and rows beyond the last guardian figure drawn (none drawn yet: never).
  static bool BehindGuardian(int col, int row);
};
using TKVex_CachePic = ComponentPictureCache<HallCacheTraits>;

// What the hall asks of the battle engine: the map of a running siege battle (kinds 11, 13, 15,
// and 12 on 9601..9603), 0 when none runs; whether any battle runs; the running battle's kind.
struct HallBattleLinks {
  std::function<std::int32_t()> siegeMap;
  std::function<bool()> battleRunning;
  std::function<int()> battleKind;
  // A guardian's status (0..3) and growth stage (0..5), kept by the stage controller.
  std::function<std::pair<int, int>(int part)> guardianStatus;
  // The 32-bit figure look of guardian record 0..7 (the order of parts 93, 94, 95, 97, 96, 160,
  // 161, 162), kept by the stage controller.
  std::function<std::int32_t(int record)> guardianLook;
};
HallBattleLinks& HallBattleLinkSet();
// The scene is the battle scene (scene mode 2).
bool HallInBattleScene();

// The hover label of a guardian by its status and stage: name, offset from the label anchor,
// colour and size; no name for other parts and unknown states.
struct HallGuardianLabel {
  std::string_view Name;
  int Dx = 0, Dy = 0;
  std::uint16_t Colour = 0;
  bool Large = false;
};
HallGuardianLabel HallGuardianLabelOf(int part, int status, int stage);

// The pieces a wall component is drawn as with its joining neighbours (stone pieces 1..3 look
// right and below, wooden 4..6 all four ways); their count.
int HallJoinedPieces(int component, bool right, bool below, bool left, bool above, std::array<int, 2>& out);

// One frame of a siege defence's effect: the part of a sheet of "pic\Tenth.mrg" (entries 7..39)
// added onto the screen at the drawn point shifted by (Dx, Dy).
struct GateEffectPiece {
  int Sheet = 0;
  std::int32_t SourceX = 0, Width = 0, Height = 0;
  std::int32_t Dx = 0, Dy = 0;
};
struct GateEffectPieces {
  std::array<GateEffectPiece, 8> Pieces{};
  int Count = 0;
};
// The effect of a defence component (the gas and fire pillars and their towers) in a damage
// state at the counters S (0..53) and U (0..16); none for other components.
GateEffectPieces GateEffectOf(int component, int state, int s, int u);
// The components whose effect runs on the U counter.
bool GateEffectUsesU(int component);

// The component drawn for a damaged object's component, with its shift; component 0 = nothing.
struct HallDrawnPiece {
  int Component = 0;
  int Left = 0, Up = 0;
};
HallDrawnPiece HallDamagedPiece(std::uint16_t type, int component, int state);

class TVex_KDraw : public HousingCellGrid, public KeptLargeObject {
 public:
  static constexpr int kLayers = 3;
  struct GridCell {
    std::uint16_t Component = 0;  // a wall piece, 0 none
    std::uint32_t Object = 0;
  };
  struct CellRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // inclusive
  };

  // Made with the world; reads the part files from `files` when its picture table is there.
  explicit TVex_KDraw(const platform::GameFiles* files = nullptr);
  ~TVex_KDraw();
  TVex_KDraw(const TVex_KDraw&) = delete;
  TVex_KDraw& operator=(const TVex_KDraw&) = delete;

  void LoadPartFiles(const platform::GameFiles& files) { Parts.Load(files); }
  // The part's record into the current part, with the hall's kinds by part number; false (no
  // components) when the record is unreadable.
  bool ReadPartRecord(int part);
  // The current part (0 clears it) and its palette entry.
  void SelectPart(int part);
  // Kinds 0..3 stand (layer 1), 4..5 hang over (layer 2), the rest lie on the ground (layer 0).
  static int LayerOfKind(int kind);
  int CurrentLayer() const { return LayerOfKind(Selected.Kind); }

  // --- placement into the drawing ---
  // One drawing entry of `object` for a component at a cell, in depth order; false when the
  // component has no picture slot or the list is full (a missing picture is logged once).
  bool AddComponent(int component, int col, int row, int object, int layer);
  // The current part as a new object of the current floor; the record index or -1.
  int PlaceIntoFloor(int col, int row);
  // The current part as a new object of the working table; the record index or -1.
  int PlaceIntoEditor(int col, int row);
  // The current part's pictures for existing record `index`.
  void AddObjectCells(int col, int row, int index);
  // A part of a server or battle layout placed on the current floor at its anchor cell; a part
  // outside 1..162 or a full floor places nothing (logged).
  void PlacePart(int part, int col, int row);
  // The grid, the three lists and the walk mask emptied.
  void ClearDrawing();
  // The current table's objects whose footprint holds the cell, by index.
  std::vector<int> ListObjectsAt(int row, int col) const;
  const GridCell& GridAt(int col, int row, int layer) const;

  // --- walk mask ---
  void RebuildBlockMap();
  void RebuildEditBlockMap();
  void ApplySiegeWalkMask();
  void OpenGateCells();

  // --- scene ---
  // The hall scene of a map: rectangles, scene, world size, then the floor drawn again.
  void SetupHallScene(std::uint16_t map);
  // The running siege battle's map, or 0.
  static std::int32_t SiegeMap();
  // The floor the store works on: the siege battle's, else the map's.
  int FloorInView() const;
  std::uint16_t MapId = 0;

  // --- frames ---
  // The map view's frame: layer 0 drawn, the layer-1 entries near the view returned in list
  // order for the view to draw among the characters (DrawComponent).
  std::vector<int> CollectVisibleObjects(std::int32_t originX, std::int32_t originY);
  // The editing view's frame.
  void Draw(std::int32_t originX, std::int32_t originY);
  void DrawAllComponents(std::int32_t originX, std::int32_t originY);
  // One piece through the picture cache; `mode` is the cache's tint mode (10 x effect + tint),
  // which the editing view and the battle scene draw by.
  void DrawPiece(std::int32_t originX, std::int32_t originY, int col, int row, int component, int layer, int mode,
                 int owner);
  // The components drawn as such even under the pointer.
  static bool IsFadeableComponent(int component);
  // Pictures 1001..1008 stand for the eight guardians, drawn as character figures.
  static bool IsGuardianPicture(int component) { return component >= 1001 && component <= 1008; }
  // The cell of the last guardian figure drawn; (0, 0) before the first.
  int LastGuardianCol = 0, LastGuardianRow = 0;

  // --- damage and joins (hall_damage.cpp) ---
  // One component of `object` (its record index, -1 for none) with the wall joins of its cell's
  // neighbours.
  void DrawJoinedComponent(std::int32_t originX, std::int32_t originY, int object, int component, int layer, int col,
                           int row, int mode = 0);
  // Whether an object's cell, raised by its height class, lies in the view of `screens` screens.
  bool ObjectOnScreen(std::int32_t originX, std::int32_t originY, const DrawingItem& e,
                      const TVex_KBuildingNPC::Record& r, int screens) const;
  // Layer-1 entry `entry` by its object's damage state (the map view and the battle scene); in the
  // map view only an object on screen. The battle gives its look as a tint mode: its colour frame
  // as the effect digit and its colour as the tint.
  void DrawComponent(std::int32_t originX, std::int32_t originY, int entry, int mode = 0);
  // Layer-2 entry `entry` of an intact object.
  void DrawUpperComponent(std::int32_t originX, std::int32_t originY, int entry);
  // The current-table objects whose footprint holds the cell into the picks.
  void PickFloorObjects(int col, int row);
  // At a cell, the component of the last upper (layer-2) entry of `object`, drawn plain (without
  // wall joins); nothing when it has none.
  void DrawUpperOfObject(std::int32_t originX, std::int32_t originY, int col, int row, int object);
  // The animated effect of a siege defence drawn at (x, y), while a battle of kind 5 runs: the
  // counters advance every 80 ms of the frame clock, the frames are added onto the screen.
  void DrawGateEffect(int component, std::int32_t x, int state, std::int32_t y);
  // The effect counters S (0..53) and U (0..16).
  int GateCounterS = 0, GateCounterU = 0;
  std::uint32_t GateStepS = 0, GateStepU = 0;

  // --- editing (hall_editor.cpp) ---
  bool CanPlaceAt(int col, int row);
  bool OverlapsObject(int col, int row, int kind) const;
  // The current part put into the working table at the cell under the placement rules.
  void PutSelectedPart(int col, int row);
  void PickEditObjects(int col, int row);
  void DeleteAt(int col, int row);
  void PickUpAt(int col, int row);
  bool IsSubmittable(int index) const;
  // The submitted layout: three bytes (part, column, row) per submittable working record.
  std::string SubmitBody() const;
  void SubmitLayout();
  // Every editing frame while the button is held.
  void EditorTick();
  void DrawCursorPreview(std::int32_t originX, std::int32_t originY);
  void DrawBlockedOverlay(std::int32_t originX, std::int32_t originY);

  TKVex_CachePic& Cache();
  const DrawingLayer& Layer(int layer) const { return Layers.at(static_cast<std::size_t>(layer)); }

  TVex_KBuildingNPC Buildings;
  ComponentPartFiles Parts{ComponentPartFiles::Editor::Hall};
  TComponentInfo Selected;
  std::uint16_t SelectedPart = 0;
  std::uint16_t PaletteBase = 0;
  std::uint8_t Variant = 0;
  std::array<DrawingLayer, kLayers> Layers;
  CellRect PlaceRect{21, 45, 86, 84}, WalkRect{20, 45, 93, 84};
  std::uint16_t SceneCols = 0, SceneRows = 0;
  // The editor's state (hall_editor.cpp).
  bool Editing = false;
  bool CanPlace = false;
  bool Held = false;
  bool FreshPress = true;
  bool BlockOverlay = false;
  std::array<int, 101> Picks{};
  int PickCount = 0;
  // Which kind of cabinet the player last opened: 1 the first kind (72, 80), 0 the second (73,
  // 74); the withdrawal asks for that kind's list (hall_windows.cpp).
  std::uint8_t ContainerFlag = 0;

 private:
  // Entry `entry` of a drawing list and its object's record on the floor in view (the siege
  // battle's floor during one); none for a free entry.
  const DrawingItem* EntryWithRecord(int layer, int entry, const TVex_KBuildingNPC::Record*& record) const;
  void BlockFootprints(const TVex_KBuildingNPC::Table& table, bool gates);
  // Guardian picture 1001..1008 of object `owner` as its figure at the cell.
  void DrawGuardianFigure(std::int32_t originX, std::int32_t originY, int col, int row, int component, int owner);
  // The pictures of the current part for `index` at the cell: a wall's piece into the grid, the
  // guardians' own picture beside their anchors, the components of any other part.
  void AddPartPictures(int col, int row, int index);

  KeptTable<GridCell> grid_;
  std::unique_ptr<TKVex_CachePic> cache_;
  // The walls' pieces, drawn in turn from one sequence for the hall map's life.
  std::minstd_rand wallPieces_{1};
  // The effect sheets 7..39, loaded on first use.
  std::vector<std::unique_ptr<Tqe_Mem8bit>> gateSheets_;
};

// The hall editor of the world, none before the world is made.
TVex_KDraw* HallMap();

}  // namespace xv
