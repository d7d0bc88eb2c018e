/*
 * Sets up a home floor and keeps its walk mask. SetupHouseInterior turns the map number and house
 * style into a row of the interior table, which gives the floor rectangle and the scene to load,
 * and then selects the layout slot. The mask is built in layers: everything blocked, the rectangle
 * opened, the house's fixed cells applied, the furniture footprints blocked. The normal view and
 * the editing view write the same grid from different layouts, so the last rebuild decides what is
 * walkable. Server layouts enter through PlacePart, the player's own placements through the
 * editor.
 */
#include "features/housing/home_grid.h"

#include <algorithm>
#include <random>
#include <vector>
#include <string>

#include "core/errors.h"
#include "core/xv_log.h"
#include "features/housing/home_furnishing.h"
#include "features/housing/housing_world.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// Half of a 96 x 32 cell diamond in each direction, the distance between neighbouring columns and
// rows.
constexpr std::int32_t kHalfCell = 48, kCellStepY = 16;

int AreaOf(std::uint16_t map) { return map / 1000; }

// SetupHouseInterior takes the first row that fits, so a row for a listed style must stand before
// the style 0 row with the same area, split and parity, or it is never reached. Map 23037 has n =
// 37, above 36, and is odd: style 4 loads "24004", any other style "24001".
struct InteriorRow {
  int area;
  bool above;     // n above the area's split (36 in area 23, 24 in area 24)
  int parity;     // 0 even, 1 odd map number
  int style;      // 0 = any other style than a listed one
  TROV_KDraw::FloorRect rect;
  const char* scene;
};

// First match wins; a row with style 0 takes every style not matched before it.
constexpr InteriorRow kInteriors[] = {
    {23, true, 0, 4, {17, 19, 24, 25}, "24002"},  {23, true, 0, 0, {16, 18, 23, 24}, "24002"},
    {23, true, 1, 4, {17, 19, 24, 25}, "24004"},  {23, true, 1, 0, {16, 18, 23, 24}, "24001"},
    {23, false, 0, 0, {17, 18, 23, 25}, "23002"}, {23, false, 1, 4, {17, 18, 23, 25}, "23004"},
    {23, false, 1, 0, {17, 18, 23, 25}, "23001"}, {24, true, 1, 7, {17, 19, 27, 28}, "24007"},
    {24, true, 1, 0, {17, 19, 27, 28}, "24005"},  {24, true, 0, 0, {18, 21, 28, 28}, "24006"},
    {24, false, 1, 7, {18, 19, 27, 29}, "23007"}, {24, false, 1, 0, {18, 19, 27, 29}, "23005"},
    {24, false, 0, 0, {19, 19, 26, 29}, "23006"},
};

// The split number itself belongs to the lower part: 23036 and 24024 give false, 23037 and 24025
// give true.
bool AboveSplit(std::uint16_t map) {
  const int n = map % 100;
  return AreaOf(map) == 23 ? n > 36 : n > 24;
}

// The cells that the house itself opens or blocks, by the floor's map, style and second door.
enum class Mask { View, Edit };
enum class Action { Open, Block };
// One row applies when all its conditions hold, and several rows may apply to one floor. Style -7,
// for example, takes styles 1, 4 and 5 but not 7.
struct FixedCells {
  int area;
  int above;    // 1 above the split, 0 at or below, -1 either
  int parity;   // 0 even, 1 odd, -1 either
  int style;    // the style it needs; negative: any style but -style; 0: any
  int door;     // the second-door state it needs; 0: any
  Mask mask;
  Action action;
  std::vector<Cell> cells;
};

// Rows are applied from top to bottom, so where two matching rows name the same cell the later one
// wins. On map 23001 with door state 1, the view mask opens both 24,22 and 16,24; with door state
// 2 just the first.
const std::vector<FixedCells>& FixedCellTable() {
  static const std::vector<FixedCells> table = {
      {23, 1, 0, 0, 0, Mask::View, Action::Open, {{23, 25}}},
      {23, 1, 1, 4, 0, Mask::View, Action::Open, {{21, 26}}},
      {23, 1, 1, -4, 0, Mask::View, Action::Open, {{21, 25}}},
      {23, 1, 1, -4, 1, Mask::View, Action::Open, {{22, 17}}},
      {23, 0, 1, 0, 0, Mask::View, Action::Open, {{24, 22}}},
      {23, 0, 1, 0, 1, Mask::View, Action::Open, {{16, 24}}},
      {23, 0, 0, 0, 0, Mask::View, Action::Open, {{24, 25}}},
      {24, 0, 1, 0, 0, Mask::View, Action::Open, {{28, 23}, {28, 24}}},
      {24, 0, 1, -7, 0, Mask::View, Action::Block,
       {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27}, {18, 28}, {18, 29}, {19, 29}, {20, 29}}},
      {24, 0, 1, -7, 1, Mask::View, Action::Open,
       {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24}, {14, 24}, {13, 23}, {12, 22}, {12, 21},
        {11, 20}, {11, 19}}},
      {24, 0, 1, -7, 2, Mask::View, Action::Open,
       {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24}, {14, 24}, {13, 23}, {12, 22}, {12, 21}}},
      {24, 1, 1, 0, 0, Mask::View, Action::Open, {{21, 29}, {22, 29}}},
      {24, 1, 1, -7, 0, Mask::View, Action::Block,
       {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21}, {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}}},
      {24, 1, 1, -7, 1, Mask::View, Action::Open,
       {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14}, {21, 14}, {20, 14}, {19, 13}, {18, 12},
        {17, 12}}},
      {24, 1, 1, -7, 2, Mask::View, Action::Open,
       {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14}, {21, 14}, {20, 14}}},
      {23, 0, 1, 1, 0, Mask::Edit, Action::Block, {{17, 24}, {17, 25}, {18, 24}, {18, 25}}},
      {23, 1, 1, 1, 0, Mask::Edit, Action::Block, {{22, 18}, {22, 19}, {23, 18}, {23, 19}}},
      {24, 0, 1, 5, 0, Mask::Edit, Action::Block,
       {{18, 26}, {18, 27}, {18, 28}, {18, 29}, {19, 26}, {19, 27}, {19, 28}, {19, 29}, {20, 26}, {20, 27},
        {20, 28}, {20, 29}}},
      {24, 0, 0, 5, 0, Mask::Edit, Action::Block, {{19, 27}, {19, 28}, {19, 29}}},
      {24, 1, 0, 5, 0, Mask::Edit, Action::Block, {{26, 21}, {27, 21}, {28, 21}}},
      {24, 1, 1, 5, 0, Mask::Edit, Action::Block,
       {{24, 19}, {24, 20}, {24, 21}, {25, 19}, {25, 20}, {25, 21}, {26, 19}, {26, 20}, {26, 21}, {27, 19},
        {27, 20}, {27, 21}}},
  };
  return table;
}

bool StyleMatches(int wanted, std::uint8_t style) {
  if (wanted == 0) return true;
  return wanted > 0 ? style == wanted : style != -wanted;
}

}  // namespace

TROV_KDraw::TROV_KDraw(const platform::GameFiles* files) {
  if (files != nullptr) LoadPartFiles(*files);
  buildings_ = std::make_unique<TROV_KBuildingNPC>(*this);
  editor_ = std::make_unique<HomeFurnishEditor>(*this);
}

TROV_KDraw::~TROV_KDraw() = default;

void TROV_KDraw::SelectPart(int part) { editor_->SelectPart(part); }

// Part 0 means that nothing is selected, and the editor is then not asked at all.
int TROV_KDraw::PlaceAtCell(int col, int row) {
  if (SelectedPart == 0) return TROV_KBuildingNPC::kNone;
  return editor_->PlaceAtCell(col, row);
}

// Stock is kept per group, not per variant, so the part is first reduced to its group's base.
void TROV_KDraw::ReturnToStock(int part) { editor_->ReturnToStock(editor_->GroupBaseOf(part)); }

// Server layouts skip the editor's rules here. An anchor outside the grid is refused silently, an
// unreadable part with a log entry. The call overwrites the editor's selection.
int TROV_KDraw::PlacePart(int part, int col, int row) {
  if (col < 0 || col >= kGridCells || row < 0 || row >= kGridCells) return TROV_KBuildingNPC::kNone;
  // ReadComponent fills Selected, whose Width and Depth become the record's footprint below, so it
  // must succeed before the record is added.
  if (part <= 0 || !ReadComponent(part)) {
    LogError("home layout: part " + std::to_string(part) + " skipped");
    return TROV_KBuildingNPC::kNone;
  }
  SelectedPart = static_cast<std::uint16_t>(part);
  // Coverings get Blocks 0 and can be walked on; other parts get 1, the value BlockFootprints
  // looks for.
  const int index = buildings_->AddFloorRecord(part, col, row, TROV_KBuildingNPC::IsCovering(part) ? 0 : 1,
                                               Selected.Width, Selected.Depth);
  if (index == TROV_KBuildingNPC::kNone) LogError("home layout: floor full, part " + std::to_string(part) + " not placed");
  else AddPieces(col, row, index);
  return index;
}

void TROV_KDraw::SetupHouseInterior(std::uint16_t map) {
  const Tmir_homeHandle* home = HomeHandle();
  // When the kind yields no style, the style set earlier stays in force.
  if (const std::uint8_t style = HouseStyleOfKind(home != nullptr ? home->House.HouseKind : 0); style != 0) HouseStyle = style;
  DoorState = home != nullptr ? home->SecondDoorState(map) : 0;
  const int area = AreaOf(map);
  if (area != 23 && area != 24) return;
  const bool above = AboveSplit(map);
  const int parity = map % 2;
  const InteriorRow* chosen = nullptr;
  for (const InteriorRow& row : kInteriors) {
    if (row.area != area || row.above != above || row.parity != parity) continue;
    if (row.style != 0 && row.style != HouseStyle) continue;
    chosen = &row;
    break;
  }
  if (chosen == nullptr) return;
  // MapId and Rect must be set before any mask is rebuilt, since ApplyFixedCells and the rebuild
  // read them. They are left alone when no row fits.
  MapId = map;
  Rect = chosen->rect;
  if (TLF_SceneHandle* scene = SceneMap()) {
    // A scene that fails to load is logged and the setup goes on, so the floor still gets its
    // furniture and mask.
    try {
      scene->LoadScene(chosen->scene);
    } catch (const std::exception& e) {
      LogError(std::string("house interior ") + chosen->scene + ": " + e.what());
    }
    // The division drops a partial cell: 2000 pixels give 20 whole diamonds, 40 half-step columns
    // and a world width of 40 * 48 = 1920.
    SceneCols = static_cast<std::uint16_t>((scene->PixelWidth() / 96) * 2);
    SceneRows = static_cast<std::uint16_t>((scene->PixelHeight() / 32) * 2);
    WorldWidth = SceneCols * kHalfCell;
    WorldHeight = SceneRows * kCellStepY;
  }
  const int slot = TROV_KBuildingNPC::SlotOfMap(map);
  if (slot == TROV_KBuildingNPC::kNone) {
    LogError("house map " + std::to_string(map) + " has no layout slot");
    RebuildBlockMap();
    return;
  }
  // The slot has to be chosen first, because RebuildBlockMap takes its footprints from
  // CurrentSlot().
  buildings_->SelectSlot(slot);
  buildings_->RebuildFloorDrawing();
}

// Runs after the rectangle is opened, as rows both cut cells out of it and add cells beyond it: on
// map 23001 the rectangle ends at column 23, and the table opens 24,22.
void TROV_KDraw::ApplyFixedCells(bool edit) {
  const int area = AreaOf(MapId);
  const int above = AboveSplit(MapId) ? 1 : 0;
  const int parity = MapId % 2;
  for (const FixedCells& f : FixedCellTable()) {
    if ((f.mask == Mask::Edit) != edit || f.area != area) continue;
    if ((f.above >= 0 && f.above != above) || (f.parity >= 0 && f.parity != parity)) continue;
    if (!StyleMatches(f.style, HouseStyle) || (f.door != 0 && f.door != DoorState)) continue;
    for (const Cell& c : f.cells) SetCellBlocked(c, f.action == Action::Block);
  }
}

// Footprints are clipped to the grid: a layout from the server may name cells outside it.
void TROV_KDraw::BlockFootprints(const TROV_KBuildingNPC::Layout& layout) {
  for (const TROV_KBuildingNPC::Record& r : layout) {
    if (r.Part == 0 || r.Blocks != 1) continue;
    // The anchor is the cell with the highest column and row, and the footprint reaches back from
    // it. Width 2 and depth 3 at 20,25 block columns 19..20 and rows 23..25.
    SetCellsBlocked(r.Col - r.Width + 1, r.Row - r.Depth + 1, r.Col, r.Row, true);
  }
}

// Footprints come last so that furniture standing on a cell opened by the rectangle or the table
// still blocks it.
void TROV_KDraw::RebuildBlockMap() {
  FillMask(true);
  SetCellsBlocked(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, false);
  ApplyFixedCells(false);
  BlockFootprints(buildings_->Floor(buildings_->CurrentSlot()));
}

// Overwrites the same mask with the edited layout and the Edit rows, so the normal view needs
// RebuildBlockMap before its own cells hold again.
void TROV_KDraw::RebuildEditBlockMap() {
  FillMask(true);
  SetCellsBlocked(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, false);
  ApplyFixedCells(true);
  BlockFootprints(buildings_->EditLayout());
}

}  // namespace xv
