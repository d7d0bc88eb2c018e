/*
 * Holds a hall's objects, their pictures and its walk mask, and paints them over the scene.
 * SelectPart reads a part's record, a placing method files the object with Buildings, and
 * AddPartPictures spreads its pictures over the drawing layers that the frame methods later walk.
 * Those paint through DrawPiece, which swaps battle pictures, sends guardians to the figure drawer
 * and adds siege effects. RebuildBlockMap reads the map, walk rectangle and floor that
 * SetupHallScene sets, so the scene comes first. Battle facts arrive through the hooks of
 * HallBattleLinkSet, and an unset hook counts as no battle.
 */
#include "features/housing/hall_draw.h"

#include <algorithm>
#include <random>
#include <string>

#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "features/housing/hall_editor.h"
#include "features/housing/home_editor_traits.h"
#include "resources/qe_mainrole.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// Part numbers, not pictures: these two parts take a random wall piece instead of the pieces in
// their record.
constexpr int kStoneWall = 1, kWoodenWall = 2;
// Three looks of each material follow from here, 1..3 and 4..6; the joining code in
// DrawJoinedComponent relies on these ranges.
constexpr int kFirstStonePiece = 1, kFirstWoodenPiece = 4;
// Parts whose footprint BlockFootprints opens again in places so that one can walk through.
constexpr int kWoodenGate = 76, kStoneGate = 78;
constexpr int kMaxPartRecord = 1000;
// How far from the view's origin a standing piece may have its point and still be collected. The
// window reaches past the origin on the left and top, since a picture can extend well beyond its
// cell.
constexpr std::int32_t kNearLeft = 400, kNearRight = 1200, kNearTop = 600, kNearBottom = 1200;
constexpr std::int32_t kSceneMargin = 100;
// In battle the gate picture 912 sinks with the frame counter; 304 and 705..708 show their
// battle pictures 303 and 701..704.
constexpr std::uint16_t kSinkingPicture = 912;
constexpr int kBattleGate = 304, kBattleGateShown = 303, kBattleFirstPillar = 705, kBattleLastPillar = 708;
// 705 becomes 701 and 708 becomes 704.
constexpr int kBattlePillarShift = 4;
// How many cells beyond a guardian figure the pieces are dimmed.
constexpr int kGuardianShadow = 5;
// The guardian record whose look pictures 1001..1008 take.
constexpr std::array<int, 8> kGuardianRecordOfPicture{0, 4, 1, 2, 3, 5, 6, 7};

// The guardians' own pictures and where they stand from the anchor (the same on every path).
struct GuardianPicture {
  // The cell offset is added to the anchor: part 162 placed at (40, 50) puts picture 1008 at (40,
  // 52).
  int part, component, dc, dr;
};
constexpr GuardianPicture kGuardianPictures[] = {{160, 1006, 0, 1}, {161, 1007, 0, 1}, {162, 1008, 0, 2}};

// --- the siege halls' walk masks (our data beyond the rows the halls are known by) ---
struct Run {
  // Columns first..last of one row, both ends included.
  int first, last, row;
};
// Corner cells, all included; a block with equal corners is a single cell.
struct Block {
  int left, top, right, bottom;
};

// The right edge moves out by one column a row, from 148 in row 87 to 166 in row 105, holds for
// row 106, then comes back from 165 in row 107 to 154 in row 118. The four short runs close the
// shape at the bottom.
std::vector<Run> Runs9606() {
  std::vector<Run> runs;
  for (int k = 0; k <= 18; ++k) runs.push_back({74, 148 + k, 87 + k});
  runs.push_back({74, 166, 106});
  for (int row = 107; row <= 118; ++row) runs.push_back({74, 165 - (row - 107), row});
  for (const Run r : {Run{105, 153, 119}, Run{107, 152, 120}, Run{109, 151, 121}, Run{110, 150, 122}}) runs.push_back(r);
  return runs;
}

std::vector<Run> Runs9607() {
  std::vector<Run> runs = {{75, 85, 89}, {75, 112, 90}, {75, 124, 91}};
  for (int row = 92; row <= 120; ++row) runs.push_back({75, 152, row});
  return runs;
}

std::vector<Run> Runs9608() {
  std::vector<Run> runs;
  for (int row = 88; row <= 121; ++row) runs.push_back({80, 150, row});
  for (const Run r : {Run{85, 97, 91}, Run{89, 111, 123}, Run{91, 110, 124}, Run{96, 109, 125}}) runs.push_back(r);
  return runs;
}

std::vector<Run> Runs9609() {
  std::vector<Run> runs = {{77, 84, 89}, {77, 94, 90}};
  for (int row = 91; row <= 116; ++row) runs.push_back({77, 151, row});
  return runs;
}

std::vector<Run> Runs9610() {
  std::vector<Run> runs = {{74, 83, 89}, {74, 86, 90}, {74, 95, 91}};
  for (int row = 92; row <= 116; ++row) runs.push_back({74, 146, row});
  return runs;
}

// The walk mask of a siege hall: the runs cleared, the fixed blocks set, and the gate cells that
// stand open outside battles (cleared, then set). 9611..9613 share the masks of 9610, 9608 and
// 9609.
struct SiegeHallMask {
  // Cleared before `blocks` is set, so a block may lie inside a run and still end up shut.
  std::vector<Run> runs;
  std::vector<Block> blocks;
  std::vector<Block> gateOpen, gateShut;
};

// The masks are built at the first call and handed out by reference. A map without one gets an
// empty mask, so the callers' loops do nothing and need no test of the map.
const SiegeHallMask& SiegeMask(std::int32_t map) {
  // Its gate shows why the order counts: columns 68..73 of rows 99..101 are opened, then 68..69 of
  // row 101 are shut again.
  static const SiegeHallMask k9606{Runs9606(),
                                   {{81, 100, 88, 106}, {77, 98, 78, 99}, {77, 106, 78, 107}, {92, 92, 92, 92},
                                    {94, 92, 94, 92}, {96, 92, 96, 92}},
                                   {{68, 99, 73, 101}, {71, 102, 73, 102}},
                                   {{68, 101, 69, 101}}};
  static const SiegeHallMask k9607{Runs9607(),
                                   {{75, 119, 108, 119}, {75, 120, 132, 120}, {82, 99, 88, 107}},
                                   {{68, 100, 74, 103}, {71, 104, 74, 104}},
                                   {{68, 103, 70, 103}}};
  // The gate passage runs at a slant, so it is made of narrow blocks that climb to the left, from
  // column 76 in rows 99..102 to column 64 in rows 94..96.
  static const SiegeHallMask k9608{Runs9608(),
                                   {{86, 104, 94, 113}, {88, 93, 88, 93}, {119, 93, 119, 93}},
                                   {{76, 99, 76, 102}, {75, 99, 75, 102}, {73, 99, 74, 101}, {71, 98, 72, 100},
                                    {69, 97, 70, 99}, {68, 97, 68, 98}, {66, 96, 67, 97}, {65, 95, 65, 97},
                                    {64, 94, 64, 96}},
                                   {}};
  static const SiegeHallMask k9609{Runs9609(),
                                   {{81, 99, 88, 106}, {85, 97, 88, 98}, {86, 107, 88, 109}, {86, 110, 87, 111},
                                    {105, 115, 109, 115}, {105, 116, 110, 116}},
                                   {{67, 101, 76, 106}},
                                   {}};
  static const SiegeHallMask k9610{Runs9610(), {{82, 100, 88, 108}}, {{70, 101, 73, 104}, {69, 100, 69, 103}}, {}};
  static const SiegeHallMask kNone;
  switch (map) {
    case 9606: return k9606;
    case 9607: return k9607;
    case 9608: case 9612: return k9608;
    case 9609: case 9613: return k9609;
    case 9610: case 9611: return k9610;
    default: return kNone;
  }
}

// The hall component pictures' offsets by the picture number the caller passes; pictures not
// listed get none.
struct HallCorrection {
  std::uint16_t first, last;
  std::int16_t dx, dy;
};
// Searched from the top by Correction, first match wins. The ranges do not overlap; a new row
// should keep to that.
constexpr HallCorrection kHallCorrections[] = {
    {33, 33, 2, 0},      {36, 36, 2, 0},      {39, 39, 2, 0},      {301, 301, -24, 1},  {323, 324, 0, -16},
    {901, 906, 24, 0},   {916, 919, 28, 20},  {924, 924, 22, -25}, {925, 925, 10, -34}, {926, 926, 23, -15},
    {928, 928, -20, 137}, {929, 929, -113, 58}, {930, 930, -20, 22}, {931, 931, 19, -13}, {933, 933, 4, -20},
    {935, 935, 7, 18},   {936, 936, 0, -30},  {937, 937, -17, -30}, {938, 938, 20, 12}, {939, 939, 32, -25},
    {940, 940, -15, 8},  {941, 941, -10, -5}, {942, 942, 9, 0},    {943, 943, 25, 10},  {944, 944, 18, -28},
    {946, 946, -22, -10}, {947, 947, 24, -45}, {949, 949, 4, -31}, {950, 950, 25, -42}, {951, 951, -9, -10},
    {952, 952, -15, -28}, {953, 953, 122, -17}, {954, 954, -150, -32}, {955, 955, 27, 68}, {956, 956, -45, -70},
};

}  // namespace

// The one set of hooks through which the battle code is asked. Hooks may be empty, and calling an
// empty std::function throws, so test each before the call as the code here does.
HallBattleLinks& HallBattleLinkSet() {
  static HallBattleLinks links;
  return links;
}

// Picture 902 falls in 901..906 and gives (24, 0); the rubble 916 gives (28, 20).
PieceCorrection HallCacheTraits::Correction(std::uint16_t picture) {
  for (const HallCorrection& c : kHallCorrections)
    if (picture >= c.first && picture <= c.last) return {c.dx, c.dy};
  return {};
}

// True in battle as well as in the zone editor; DrawGuardianFigure uses it to leave out the hover
// object in both.
bool HallCacheTraits::EditingView() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && (scene->SceneKind == kSceneZoneEditor || scene->SceneKind == kSceneBattle);
}

std::pair<std::int32_t, std::int32_t> HallCacheTraits::OwnScreenPoint(std::int32_t originX, std::int32_t originY) {
  return HomeCacheTraits::OwnScreenPoint(originX, originY);
}

// Leads from a record of floor 0 to the module of its part, so objects of the same part share one
// hover object. Null for an owner that is no record.
void* HallCacheTraits::HoverObject(int owner) {
  const TVex_KDraw* hall = HallMap();
  if (hall == nullptr || owner < 0 || owner >= TVex_KBuildingNPC::kRecords) return nullptr;
  // The cast to HitObject comes before the step to void*, so the pointer holds the address of that
  // base. Whoever casts it back to HitObject* needs exactly this.
  return static_cast<HitObject*>(hall->Buildings.Module(hall->Buildings.At(0, owner).Part));
}

// In battle the picture moves 10 pixels down per count: counter 0 gives -180, counter 18 gives 0.
// Outside battle it stays in place.
PieceCorrection HallCacheTraits::FrameCorrection(std::uint16_t picture, std::int32_t frameCounter) {
  if (picture != kSinkingPicture || !HallInBattleScene()) return {};
  return {0, 10 * frameCounter - 180};
}

bool HallCacheTraits::MaySeeThrough(std::uint16_t picture) { return TVex_KDraw::IsFadeableComponent(picture); }

// With the figure at (40, 50), cells in columns 40..45 and rows 50..55 count as behind it. The
// position is that of the guardian last drawn.
bool HallCacheTraits::BehindGuardian(int col, int row) {
  const TVex_KDraw* hall = HallMap();
  // Cell (0, 0) stands for no guardian drawn yet.
  if (hall == nullptr || (hall->LastGuardianCol == 0 && hall->LastGuardianRow == 0)) return false;
  const int dc = col - hall->LastGuardianCol, dr = row - hall->LastGuardianRow;
  return dc >= 0 && dc <= kGuardianShadow && dr >= 0 && dr <= kGuardianShadow;
}

// Without game files the part data stays unloaded. The grid is one flat array, ordered by layer,
// then column, then row.
TVex_KDraw::TVex_KDraw(const platform::GameFiles* files)
    : Buildings(this), grid_(static_cast<std::size_t>(kGridCells) * kGridCells * kLayers) {
  Picks.fill(-1);
  if (files != nullptr) LoadPartFiles(*files);
}

TVex_KDraw::~TVex_KDraw() = default;

// Made at first use, so a hall that draws and places nothing has no picture cache.
TKVex_CachePic& TVex_KDraw::Cache() {
  if (cache_ == nullptr) cache_ = std::make_unique<TKVex_CachePic>();
  return *cache_;
}

// Reads a part's record into Selected. A number outside 0..1000 throws; a record that can't be
// read empties Selected, so the pieces of the part chosen before are not placed under the new
// number.
bool TVex_KDraw::ReadPartRecord(int part) {
  if (part < 0 || part > kMaxPartRecord) throw RangeError("hall part record " + std::to_string(part) + " outside 0..1000");
  if (Parts.ReadRecord(part, Selected)) return true;
  Selected = {};
  return false;
}

// Makes a part current for the placing methods, which take its number, size and pieces from these
// members. Part 0 selects nothing, and placing is then refused.
void TVex_KDraw::SelectPart(int part) {
  SelectedPart = static_cast<std::uint16_t>(part);
  if (part == 0)
    Selected = {};
  else
    ReadPartRecord(part);
  PaletteBase = static_cast<std::uint16_t>(HallPaletteBaseOf(part));
}

// Kinds 0..3 go to the standing layer, 4 and 5 to the upper one, anything else to the ground.
int TVex_KDraw::LayerOfKind(int kind) {
  if (kind >= 0 && kind <= 3) return 1;
  if (kind == 4 || kind == 5) return 2;
  return 0;
}

// Puts one picture into a layer. False means a bad layer or number, a picture that would not load,
// or an insert the layer refused; the callers here ignore it, so an object may lack a picture and
// still have its record.
bool TVex_KDraw::AddComponent(int component, int col, int row, int object, int layer) {
  if (layer < 0 || layer >= kLayers || component <= 0 || component > 0xFFFF) return false;
  // A guardian is a figure, not a picture of the archives.
  if (IsGuardianPicture(component))
    return Layers[static_cast<std::size_t>(layer)].Insert(PieceItem(static_cast<std::uint16_t>(component), col, row, object,
                                                                    CellToPoint({col, row}), 0,
                                                                    Parts.PictureInfo(static_cast<std::uint16_t>(component))));
  // The picture is fetched now, not at the first draw, because its width goes into the entry. A
  // guardian has no such picture and is entered with width 0.
  TKVex_CachePic& cache = Cache();
  const int slot = cache.SlotOf(static_cast<std::uint16_t>(component));
  if (!cache.Loaded(slot)) return false;
  const Tqe_Mem8bit& pic = cache.Picture(slot);
  const MapPoint centre = CellToPoint({col, row});
  return Layers[static_cast<std::size_t>(layer)].Insert(
      PieceItem(static_cast<std::uint16_t>(component), col, row, object, centre, pic.Width(),
                Parts.PictureInfo(static_cast<std::uint16_t>(component))));
}

// Enters the selected part's pictures with `index` as their owner, through which drawing later
// finds the state and the hover object. Walls, guardians and ordinary parts go separate ways. The
// anchor must lie in the grid: the three callers test it, and the wall branch writes its cell
// without another test.
void TVex_KDraw::AddPartPictures(int col, int row, int index) {
  const int layer = CurrentLayer();
  if (SelectedPart == kStoneWall || SelectedPart == kWoodenWall) {
    // One of three looks at random: a remainder of 2 gives 3 for stone and 6 for wood.
    const int component =
        (SelectedPart == kStoneWall ? kFirstStonePiece : kFirstWoodenPiece) + static_cast<int>(wallPieces_() % 3);
    // The same index formula as in GridAt; the two must change together.
    GridCell& cell = grid_[(static_cast<std::size_t>(layer) * kGridCells + static_cast<std::size_t>(col)) * kGridCells +
                           static_cast<std::size_t>(row)];
    cell.Component = static_cast<std::uint16_t>(component);
    // Lets the joining code look up this wall's state in battle.
    cell.Object = static_cast<std::uint32_t>(index);
    AddComponent(component, col, row, index, layer);
    return;
  }
  for (const GuardianPicture& g : kGuardianPictures) {
    if (g.part != SelectedPart) continue;
    // Guardians go to the standing layer whatever layer is current.
    AddComponent(g.component, col + g.dc, row + g.dr, index, 1);
    return;
  }
  for (int k = 0; k < Selected.PieceCount && k < TComponentInfo::kMaxPieces; ++k) {
    const TComponentPiece& piece = Selected.Pieces[static_cast<std::size_t>(k)];
    const int c = col + piece.Col, r = row + piece.Row;
    // A piece that falls outside the grid is left out by itself; the rest of the object is still
    // entered.
    if (c < 0 || c >= kGridCells || r < 0 || r >= kGridCells) continue;
    AddComponent(piece.Picture, c, r, index, layer);
  }
}

// Files the selected part on the current floor and returns its record index, or -1 when the cell
// is outside, nothing is selected or the floor is full. The record comes first because the
// pictures need its index as owner.
int TVex_KDraw::PlaceIntoFloor(int col, int row) {
  if (col < 0 || col >= kGridCells || row < 0 || row >= kGridCells || SelectedPart == 0) return -1;
  const int index = Buildings.AddFloorObject(SelectedPart, static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row),
                                             static_cast<std::uint8_t>(CurrentLayer()), Selected.Width, Selected.Depth);
  if (index < 0) {
    LogError("hall layout: floor " + std::to_string(Buildings.CurrentFloor()) + " is full, part " +
             std::to_string(SelectedPart) + " not placed");
    return -1;
  }
  AddPartPictures(col, row, index);
  return index;
}

// The same for the editor's table. A full table is reported by the negative index alone, without a
// log line.
int TVex_KDraw::PlaceIntoEditor(int col, int row) {
  if (col < 0 || col >= kGridCells || row < 0 || row >= kGridCells || SelectedPart == 0) return -1;
  const int index = Buildings.AddEditObject(SelectedPart, static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row),
                                            static_cast<std::uint8_t>(CurrentLayer()), Selected.Width, Selected.Depth);
  if (index >= 0) AddPartPictures(col, row, index);
  return index;
}

// Enters pictures for a record that already exists. They are those of the part selected at the
// moment, so select the object's part before the call.
void TVex_KDraw::AddObjectCells(int col, int row, int index) {
  if (col < 0 || col >= kGridCells || row < 0 || row >= kGridCells) return;
  AddPartPictures(col, row, index);
}

// Places one entry of a stored layout. A bad part number or a range error is logged and goes no
// further, so a single wrong entry does not end the loading of the others.
void TVex_KDraw::PlacePart(int part, int col, int row) {
  if (part < 1 || part > TVex_KBuildingNPC::kLastPart) {
    LogError("hall layout: part " + std::to_string(part) + " outside 1..162 skipped");
    return;
  }
  try {
    // A run of equal parts, such as a wall, reads its record once.
    if (SelectedPart != part) SelectPart(part);
    PlaceIntoFloor(col, row);
  } catch (const RangeError& e) {
    LogError(std::string("hall layout: ") + e.what());
  }
}

// Empties the pictures, the wall grid and the mask, which is left open everywhere. The records in
// Buildings stay, so the pictures can be entered again from them.
void TVex_KDraw::ClearDrawing() {
  grid_.Fill(GridCell{});
  for (DrawingLayer& layer : Layers) layer.Clear();
  FillMask(false);
}

const TVex_KDraw::GridCell& TVex_KDraw::GridAt(int col, int row, int layer) const {
  if (col < 0 || col >= kGridCells || row < 0 || row >= kGridCells || layer < 0 || layer >= kLayers)
    throw RangeError("hall grid cell (" + std::to_string(col) + ", " + std::to_string(row) + ") outside");
  return grid_[(static_cast<std::size_t>(layer) * kGridCells + static_cast<std::size_t>(col)) * kGridCells +
               static_cast<std::size_t>(row)];
}

// Takes the row before the column, unlike most methods here. The footprint test is that of
// PickFloorObjects, but the list has no upper limit.
std::vector<int> TVex_KDraw::ListObjectsAt(int row, int col) const {
  std::vector<int> found;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords; ++i) {
    const TVex_KBuildingNPC::Record& r = Buildings.At(0, i);
    if (r.Part != 0 && row > r.Y - r.Depth && row <= r.Y && col > r.X - r.Width && col <= r.X) found.push_back(i);
  }
  return found;
}

// --- walk mask ---

void TVex_KDraw::BlockFootprints(const TVex_KBuildingNPC::Table& table, bool) {
  // Blocks the cells under objects of layer 1; objects of the other layers do not hinder walking.
  for (const TVex_KBuildingNPC::Record& r : table) {
    if (r.Part == 0 || r.Layer != 1) continue;
    // X and Y are the last cell of the footprint: X = 50 with Width 4 blocks columns 47..50.
    SetCellsBlocked(r.X - r.Width + 1, r.Y - r.Depth + 1, r.X, r.Y, true);
    // Must follow the blocking above, which covers the gateway too. A wooden gate at (50, 60)
    // opens cell (50, 58) again; a stone one opens columns 47..50 of that row.
    if (r.Part == kWoodenGate) SetCellsBlocked(r.X, r.Y - 2, r.X, r.Y - 2, false);
    if (r.Part == kStoneGate) SetCellsBlocked(r.X - 3, r.Y - 2, r.X, r.Y - 2, false);
  }
}

// Builds the play mask from nothing, each step overriding the one before: everything shut, the
// floor opened, the siege hall's own shape, the gate cells, and the objects last so that they
// block wherever they stand.
void TVex_KDraw::RebuildBlockMap() {
  FillMask(true);
  if (!IsSiegeHallMap(MapId)) SetCellsBlocked(WalkRect.Left, WalkRect.Top, WalkRect.Right, WalkRect.Bottom, false);
  ApplySiegeWalkMask();
  const auto& running = HallBattleLinkSet().battleRunning;
  // Gate cells stay as the fixed mask has them while a battle runs; with no hook set they are
  // opened.
  if (!(running && running())) OpenGateCells();
  BlockFootprints(Buildings.Floor(Buildings.CurrentFloor()), true);
}

// The editor's counterpart: it takes footprints from the edit table and leaves the gate cells of
// the siege halls alone.
void TVex_KDraw::RebuildEditBlockMap() {
  FillMask(true);
  if (!IsSiegeHallMap(MapId)) SetCellsBlocked(WalkRect.Left, WalkRect.Top, WalkRect.Right, WalkRect.Bottom, false);
  // The guardian's place.
  if (MapId == 9603 || MapId == 9604) SetCellsBlocked(30, 62, 33, 65, true);
  ApplySiegeWalkMask();
  BlockFootprints(Buildings.EditTable(), true);
}

// Runs open cells, then blocks shut some of them again; the other order would lose the blocks that
// lie inside a run.
void TVex_KDraw::ApplySiegeWalkMask() {
  const SiegeHallMask& mask = SiegeMask(MapId);
  for (const Run& r : mask.runs) SetCellsBlocked(r.first, r.row, r.last, r.row, false);
  for (const Block& b : mask.blocks) SetCellsBlocked(b.left, b.top, b.right, b.bottom, true);
}

void TVex_KDraw::OpenGateCells() {
  const SiegeHallMask& mask = SiegeMask(MapId);
  for (const Block& b : mask.gateOpen) SetCellsBlocked(b.left, b.top, b.right, b.bottom, false);
  for (const Block& b : mask.gateShut) SetCellsBlocked(b.left, b.top, b.right, b.bottom, true);
}

// --- scene ---

std::int32_t TVex_KDraw::SiegeMap() {
  // 0 means no siege, which is also the answer while the hook is unset.
  const auto& siege = HallBattleLinkSet().siegeMap;
  return siege ? siege() : 0;
}

int TVex_KDraw::FloorInView() const {
  const std::int32_t siege = SiegeMap();
  return siege != 0 ? TVex_KBuildingNPC::SiegeFloorOfMap(siege) : TVex_KBuildingNPC::FloorOfMap(MapId);
}

// Chooses the rectangles and the scene for a map, loads the scene and then the floor. During a
// siege scene 1234 is used whatever the map. A map that fits no case loads no scene but still
// takes its size from the one present.
void TVex_KDraw::SetupHallScene(std::uint16_t map) {
  PlaceRect = {21, 45, 86, 84};
  WalkRect = {20, 45, 93, 84};
  const bool siege = SiegeMap() != 0;
  std::string scene;
  if (siege || (map >= 9601 && map <= 9605)) {
    scene = "1234";
  } else if (IsSiegeHallMap(map)) {
    scene = std::to_string(map);
  } else if (map / 100 == 97) {
    scene = "1235";
    PlaceRect = {62, 60, 77, 81};
    WalkRect = {62, 60, 79, 81};
  }
  MapId = map;
  if (TLF_SceneHandle* handle = SceneMap(); handle != nullptr) {
    if (!scene.empty()) {
      try {
        // A failed load is logged and the setup goes on, with the size the handle then reports.
        handle->LoadScene(scene);
      } catch (const std::exception& e) {
        LogError("hall scene " + scene + ": " + e.what());
      }
    }
    // Two columns per 96 pixels and two rows per 32. The division comes first and drops the rest,
    // so the counts are even: a width of 1000 gives 20 columns, a height of 1000 gives 62 rows.
    SceneCols = static_cast<std::uint16_t>((handle->PixelWidth() / 96) * 2);
    SceneRows = static_cast<std::uint16_t>((handle->PixelHeight() / 32) * 2);
    WorldWidth = handle->PixelWidth() + kSceneMargin;
    WorldHeight = handle->PixelHeight() + kSceneMargin;
  }
  // FloorInView reads MapId, so this has to come after MapId is set.
  Buildings.SelectFloor(FloorInView());
  Buildings.LoadFloor(map, siege);
}

// --- frames ---

void TVex_KDraw::DrawPiece(std::int32_t originX, std::int32_t originY, int col, int row, int component, int layer, int mode,
                           int owner) {
  if (component <= 0 || component > 0xFFFF) return;
  if (HallInBattleScene()) {
    // The swap comes before the guardian test and the effect, so everything below sees the battle
    // picture's number.
    if (component == kBattleGate) component = kBattleGateShown;
    if (component >= kBattleFirstPillar && component <= kBattleLastPillar) component -= kBattlePillarShift;
  }
  // Figures leave here, so neither the piece cache nor a siege effect touches them.
  if (IsGuardianPicture(component)) return DrawGuardianFigure(originX, originY, col, row, component, owner);
  PieceCanvas canvas{HousingSurface(), &Parts, &Phases, &PhaseCursor, FrameCounter, WorldWidth, WorldHeight, MouseX, MouseY};
  // `mode` packs two digits: 12 is handed on as 1 and 2.
  Cache().DrawPiece(canvas, originX, originY, col, row, static_cast<std::uint16_t>(component), layer, mode / 10,
                    mode % 10, owner);
  // The siege defences' effects over their pieces, when the settings want them.
  std::int32_t x = 0, y = 0;
  const Tqe_GameSet* settings = GameSet();
  // LastDrawn fills x and y with the point the effect is laid on; if it reports no drawn piece
  // there is nothing to lay it over.
  if (!Cache().LastDrawn(x, y) || settings == nullptr || settings->Options[kOptionSiegeEffects] == 0) return;
  // An owner that is no record counts as intact.
  const int state = owner >= 0 && owner < TVex_KBuildingNPC::kRecords ? Buildings.At(0, owner).State : 0;
  DrawGateEffect(component, x, state, y);
}

void TVex_KDraw::DrawGuardianFigure(std::int32_t originX, std::int32_t originY, int col, int row, int component,
                                    int owner) {
  const MapPoint p = CellToPoint({col, row});
  const std::int32_t x = p.x - originX, y = p.y - originY;
  const int part = owner >= 0 && owner < TVex_KBuildingNPC::kRecords ? Buildings.PartAt(owner) : 0;
  // Stored before the tests below, so the label and the dimming behind the guardian have their
  // position even when no figure can be drawn.
  Buildings.LabelX = x;
  Buildings.LabelY = y;
  LastGuardianCol = col;
  LastGuardianRow = row;
  const auto& lookOf = HallBattleLinkSet().guardianLook;
  // The component must be 1001..1008, which indexes the eight entries: 1002 asks for the look of
  // record 4. Look 0 means no figure.
  const std::int32_t look = lookOf ? lookOf(kGuardianRecordOfPicture[static_cast<std::size_t>(component - 1001)]) : 0;
  Tqe_PlainPic* surface = HousingSurface();
  if (look == 0 || surface == nullptr || !MainRoleExists()) return;
  // Editing and battle views give the figure no hover object.
  void* hover = HallCacheTraits::EditingView() ? nullptr : static_cast<HitObject*>(Buildings.Module(part));
  MainRole().DrawFigure(FigureDraw{x, y, hover, look, 1, 0, FrameCounter, 0}, *surface, 1, true, 0, 0);
}

// Paints the ground layer at once and returns the standing pieces near the view for the caller to
// draw. The numbers are indices into Layers[1], not object numbers, and hold only until that layer
// changes.
std::vector<int> TVex_KDraw::CollectVisibleObjects(std::int32_t originX, std::int32_t originY) {
  BeginFrame(originX, originY);
  OriginCell = OriginToCell(originX, originY);
  const DrawingLayer& ground = Layers[0];
  for (int i = 0; i < ground.Count(); ++i) {
    const DrawingItem& e = ground.At(i);
    if (e.Picture != 0) DrawPiece(originX, originY, e.Col, e.Row, e.Picture, 0, 0, e.Owner);
  }
  std::vector<int> near;
  const DrawingLayer& standing = Layers[1];
  for (int i = 0; i < standing.Count(); ++i) {
    const DrawingItem& e = standing.At(i);
    if (e.Picture == 0) continue;
    const MapPoint p = CellToPoint({e.Col, e.Row});
    // For an origin at x = 1000 this keeps points from 600 to 2200.
    if (p.x >= originX - kNearLeft && p.x <= originX + kNearRight && p.y >= originY - kNearTop && p.y <= originY + kNearBottom)
      near.push_back(i);
  }
  return near;
}

// Paints the layers from the ground up with the pictures as entered: no wall joins and no damage
// pictures, unlike DrawComponent.
void TVex_KDraw::DrawAllComponents(std::int32_t originX, std::int32_t originY) {
  for (int l = 0; l < kLayers; ++l) {
    const DrawingLayer& layer = Layers[static_cast<std::size_t>(l)];
    for (int i = 0; i < layer.Count(); ++i) {
      const DrawingItem& e = layer.At(i);
      if (e.Picture != 0) DrawPiece(originX, originY, e.Col, e.Row, e.Picture, l, 0, e.Owner);
    }
  }
}

// Paints a whole frame, back to front: the scene, the hall's pieces, then the cursor preview and
// the block overlay on top.
void TVex_KDraw::Draw(std::int32_t originX, std::int32_t originY) {
  BeginFrame(originX, originY);
  EdgeScroll();
  // From here on the members are used in place of the parameters, so the parts of the frame share
  // the origin as it stands after EdgeScroll.
  OriginCell = OriginToCell(OriginX, OriginY);
  if (TLF_SceneHandle* scene = SceneMap()) {
    std::vector<TPTarray> visible;
    std::int32_t count = 0;
    scene->CollectVisible(OriginX, OriginY, visible, count);
    for (std::int32_t i = 0; i < count; ++i)
      scene->DrawElement(OriginX, OriginY, visible[static_cast<std::size_t>(i)].Index, 0, 0);
  }
  DrawAllComponents(OriginX, OriginY);
  if (Editing) DrawCursorPreview(OriginX, OriginY);
  if (BlockOverlay) DrawBlockedOverlay(OriginX, OriginY);
}

// Pictures in these three ranges are never seen through: 309 stays solid, while the rubble 916 may
// fade.
bool TVex_KDraw::IsFadeableComponent(int component) {
  return !((component >= 18 && component <= 32) || (component >= 305 && component <= 373) ||
           (component >= 920 && component <= 956));
}

// Null while no hall exists; the static helpers above test for that before using it.
TVex_KDraw* HallMap() { return GlobalInstance<TVex_KDraw>::Get(); }

}  // namespace xv
