// The hall's objects on screen: the wall pieces joined with their neighbours, the pictures that
// stand in for damaged siege defences, the upper parts the battle scene draws, the objects under
// a battle cell and the guardians' hover labels.
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/housing/hall_draw.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

// Stands in for an object of any type once its state is 1 or 2; HallDamagedPiece asks no table for
// those.
constexpr int kRubble = 916;
// A stone wall without a neighbour to the right or below becomes the post; a wooden one that is
// not in a plain straight run becomes the joint.
constexpr int kLonePost = 7, kWoodenJoint = 17;
// Added to the origin, not to the point: screen y is map y minus the origin, so a larger origin
// raises the piece.
constexpr std::int32_t kUpperPieceLift = 160;

// A damaged defence's component drawn in place of another: components first..last of the type
// become component + add (or `fixed` when set), shifted left and up.
struct DamageSubstitute {
  // Compared with the record's TypeCode, not with its part number.
  std::uint16_t type;
  int first, last;
  // Used when `fixed` is 0: component 306 of type 45025 in state 3 becomes 306 + 7 = 313.
  int add;
  int fixed;
  // DrawComponent adds these to the origin, which is why positive numbers move the picture left
  // and up.
  int left, up;
};

// State 3 (damaged).
constexpr DamageSubstitute kDamaged[] = {
    {45023, 356, 358, 3, 0, 0, 0},   {45024, 365, 367, 3, 0, 0, 0},   {45025, 309, 309, 0, 316, 48, 0},
    {45025, 305, 308, 7, 0, 0, 0},   {45025, 310, 311, 7, 0, 0, 0},   {45026, 326, 330, 5, 0, 0, 0},
    {45027, 341, 345, 5, 0, 0, 0},   {45028, 18, 20, 3, 0, 0, 0},     {45028, 33, 35, 3, 0, 0, 0},
    {45029, 27, 29, 3, 0, 0, 0},     {45029, 42, 44, 3, 0, 0, 0},
};

// State 4 (badly damaged); the wooden pillar (45029) is not drawn at all.
constexpr DamageSubstitute kBadlyDamaged[] = {
    {45023, 356, 358, 6, 0, 0, 0},   {45023, 359, 361, 3, 0, 0, 0},   {45024, 365, 367, 6, 0, 0, 0},
    {45024, 368, 370, 3, 0, 0, 0},   {45025, 309, 309, 0, 323, 48, 16}, {45025, 310, 310, 0, 324, 48, 0},
    {45025, 305, 308, 14, 0, 0, 0},  {45025, 311, 311, 14, 0, 0, 0},  {45025, 316, 316, 0, 323, 48, 0},
    {45025, 312, 315, 7, 0, 0, 0},   {45025, 317, 318, 7, 0, 0, 0},   {45026, 326, 330, 10, 0, 0, 0},
    {45026, 331, 335, 5, 0, 0, 0},   {45027, 341, 345, 10, 0, 0, 0},  {45027, 346, 350, 5, 0, 0, 0},
    {45028, 18, 20, 6, 0, 0, 0},     {45028, 33, 35, 6, 0, 0, 0},     {45028, 21, 23, 3, 0, 0, 0},
    {45028, 36, 38, 3, 0, 0, 0},
};

// Returns the first row whose type and component range match, or null. Within one type the ranges
// of a table do not overlap, so the order of rows does not matter; keep it so when adding one.
template <std::size_t N>
const DamageSubstitute* FindSubstitute(const DamageSubstitute (&table)[N], std::uint16_t type, int component) {
  for (const DamageSubstitute& s : table)
    if (s.type == type && component >= s.first && component <= s.last) return &s;
  return nullptr;
}

struct GuardianLabelOffset {
  int x, y;
};
// One guardian part's name and where it is written, as pixel offsets from the figure's screen
// point. Negative y lies above that point, so the larger stages have their names higher up.
struct GuardianLabel {
  std::uint16_t part;
  std::string_view name;
  std::array<GuardianLabelOffset, 6> offsets;  // by growth stage
};

// Parts 160, 161 and 162 repeat the offsets of 96, 95 and 97 in that order, so moving a label of
// one usually means moving its twin too.
const GuardianLabel kGuardianLabels[] = {
    {93, "玄武"_gbk, {{{-47, -121}, {-60, -160}, {-47, -180}, {-47, -200}, {-47, -220}, {-47, -360}}}},
    {94, "朱雀"_gbk, {{{-48, -241}, {-47, -286}, {-47, -341}, {-70, -331}, {-47, -331}, {-47, -331}}}},
    {95, "白虎"_gbk, {{{-9, -177}, {-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}}}},
    {96, "青龙"_gbk, {{{-42, -244}, {-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}}}},
    {97, "麒麟"_gbk, {{{-37, -192}, {-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}}}},
    {160, "圣鼎"_gbk, {{{-42, -244}, {-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}}}},
    {161, "战狼"_gbk, {{{-9, -177}, {-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}}}},
    {162, "灵蛇"_gbk, {{{-37, -192}, {-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}}}},
};

// The defences' effects: sheets 7..39 of "pic\\Tenth.mrg", the counters' step and ends.
constexpr int kFirstGateSheet = 7, kLastGateSheet = 39;
// The test is strictly greater, so a counter moves at the earliest 81 ms after its last step.
constexpr std::uint32_t kGateStepMs = 80;
// Last values, not counts: S runs through 54 frames (0..53), U through 17 (0..16).
constexpr int kGateLastS = 53, kGateLastU = 16;
constexpr int kGateEffectBattleKind = 5;

struct GateOffset {
  std::int32_t dx, dy;
};

// Appends a cut of a sheet, its top edge always at row 0. Once the fixed array is full further
// pieces are dropped silently, so a new effect must fit the array's size.
void AddGatePiece(GateEffectPieces& out, int sheet, std::int32_t sourceX, std::int32_t w, std::int32_t h, GateOffset at) {
  if (out.Count >= static_cast<int>(out.Pieces.size())) return;
  out.Pieces[static_cast<std::size_t>(out.Count++)] = {sheet, sourceX, w, h, at.dx, at.dy};
}

// The three phases of the S counter: the sheets of each (left, right) and the frame in them.
struct GatePhase {
  int left, right, frame;
};
// Splits S into runs of 14, 20 and 20 frames and makes the frame relative to its run: s = 20 takes
// the second pair with frame 6, s = 53 the third pair with frame 19. The limits belong with
// kGateLastS; change them together.
GatePhase GatePhaseOf(int s, const std::array<std::pair<int, int>, 3>& sheets) {
  if (s <= 13) return {sheets[0].first, sheets[0].second, s};
  if (s <= 33) return {sheets[1].first, sheets[1].second, s - 14};
  return {sheets[2].first, sheets[2].second, s - 34};
}

}  // namespace

// Without a scene controller the answer is false, so the hall is then drawn with its everyday
// pictures.
bool HallInBattleScene() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && scene->SceneKind == kSceneBattle;
}

// Works from its arguments alone. Part 93 with status 2 and stage 3 gives the offset (-47, -200)
// in large white letters. A part missing from the table, like a status outside 0..3, comes back
// without a name, which DrawHoverLabel takes as nothing to write.
HallGuardianLabel HallGuardianLabelOf(int part, int status, int stage) {
  for (const GuardianLabel& g : kGuardianLabels) {
    if (g.part != part) continue;
    HallGuardianLabel label;
    label.Name = g.name;
    // The stage counts only with a non-zero status; a stage outside 0..5 falls back to the first
    // offset, which keeps the index inside the six entries.
    const GuardianLabelOffset o = g.offsets[static_cast<std::size_t>(status != 0 && stage >= 0 && stage <= 5 ? stage : 0)];
    label.Dx = o.x;
    label.Dy = o.y;
    switch (status) {
      case 0: label.Colour = 0xFFE0; break;
      case 1: label.Colour = 0xF800; label.Large = true; break;
      case 2: label.Colour = 0xFFFF; label.Large = true; break;
      case 3: label.Colour = 0x001F; label.Large = true; break;
      default: label.Name = {}; break;
    }
    return label;
  }
  return {};
}

// Writes the name beside the point DrawGuardianFigure last stored in LabelX and LabelY. The figure
// must therefore have been drawn before the label, and the point is shared by the guardians of the
// hall.
void TVex_NPCModule::DrawHoverLabel() const {
  const TVex_KDraw* hall = HallMap();
  if (hall == nullptr || !ChineseExists()) return;
  const auto& status = HallBattleLinkSet().guardianStatus;
  // With no status hook the guardian counts as status 0, stage 0, and gets the small label.
  const auto [state, stage] = status ? status(Part) : std::pair<int, int>{0, 0};
  const HallGuardianLabel label = HallGuardianLabelOf(Part, state, stage);
  const auto& screen = SceneMapHookSet().screen;
  Tqe_PlainPic* surface = screen ? screen() : nullptr;
  if (label.Name.empty() || surface == nullptr) return;
  const std::int32_t x = hall->Buildings.LabelX + label.Dx, y = hall->Buildings.LabelY + label.Dy;
  if (label.Large)
    Chinese().DrawStringLargeToPic(x, y, 0, label.Colour, 0, 200, 15, label.Name, *surface, 1);
  else
    Chinese().DrawStringToPic(x, y, 0, label.Colour, 0, 200, 15, label.Name, *surface, 1);
}

// Picks the pictures for a wall cell from its neighbours and returns how many entries of `out` are
// in use. For stone component 2: nothing right or below gives 7; below only gives 5 and 9; right
// only gives 2 and 9; both give 9 alone. Left and above do not matter to stone, as those
// neighbours draw their own link.
int HallJoinedPieces(int component, bool right, bool below, bool left, bool above, std::array<int, 2>& out) {
  if (component >= 1 && component <= 3) {
    const int bits = (right ? 2 : 0) | (below ? 1 : 0);
    switch (bits) {
      case 0: out = {kLonePost, 0}; return 1;
      case 1: out = {component + 3, component + 7}; return 2;
      case 2: out = {component, component + 7}; return 2;
      default: out = {component + 7, 0}; return 1;
    }
  }
  // Wooden walls look at four sides. Component 5 with just left and right joined (bits 5) gives
  // 12, with just above and below (bits 10) gives 15; ends, corners and crossings take the joint
  // 17.
  if (component >= 4 && component <= 6) {
    const int bits = (right ? 4 : 0) | (below ? 2 : 0) | (left ? 1 : 0) | (above ? 8 : 0);
    out = {bits == 5 ? component + 7 : bits == 10 ? component + 10 : kWoodenJoint, 0};
    return 1;
  }
  // Components outside 1..6 are no walls and pass through unchanged, so callers may send any
  // picture here.
  out = {component, 0};
  return 1;
}

// Draws an intact component, worked out afresh from the neighbouring grid cells at each call.
// Nothing about the joins is stored, so a wall that falls in battle changes its neighbours' look
// at the next draw.
void TVex_KDraw::DrawJoinedComponent(std::int32_t originX, std::int32_t originY, int object, int component, int layer, int col,
                                     int row, int mode) {
  const bool stone = component >= 1 && component <= 3, wooden = component >= 4 && component <= 6;
  const int low = stone ? 1 : 4, high = stone ? 3 : 6;
  const bool battle = HallInBattleScene();
  // A neighbour joins when it lies in the grid and holds a wall of the same material on the same
  // layer. In battle a neighbour in state 2 no longer joins. An object number past the records is
  // tested first, because such a number has no record to look up.
  const auto joins = [&](int c, int r) {
    if (!(stone || wooden) || c < 0 || c >= kGridCells || r < 0 || r >= kGridCells) return false;
    const GridCell& cell = GridAt(c, r, layer);
    if (cell.Component < low || cell.Component > high) return false;
    return !battle || cell.Object >= TVex_KBuildingNPC::kRecords ||
           Buildings.At(0, static_cast<int>(cell.Object)).State != 2;
  };
  std::array<int, 2> pieces{};
  // Right is the next column and below the next row; the argument order is right, below, left,
  // above.
  const int n = HallJoinedPieces(component, joins(col + 1, row), joins(col, row + 1), joins(col - 1, row),
                                 joins(col, row - 1), pieces);
  for (int i = 0; i < n; ++i) {
    const int piece = pieces[static_cast<std::size_t>(i)];
    // The upper piece of a stone wall stands a storey higher.
    const bool upper = stone && piece == component + 7;
    // Each piece carries its object: the pointer finds a guardian or a rest place through it.
    DrawPiece(originX, upper ? originY + kUpperPieceLift : originY, col, row, piece, layer, mode, object);
  }
}

// Maps a component and its state to the picture shown. Type 45025, component 309 in state 4 gives
// 323, shifted 48 left and 16 up. In states 3 and 4 a component without a table row gives an empty
// piece, which the caller does not draw.
HallDrawnPiece HallDamagedPiece(std::uint16_t type, int component, int state) {
  if (state == 0) return {component, 0, 0};
  if (state == 1 || state == 2) return {kRubble, 0, 0};
  const DamageSubstitute* s = nullptr;
  if (state == 3) s = FindSubstitute(kDamaged, type, component);
  if (state == 4) s = FindSubstitute(kBadlyDamaged, type, component);
  if (s == nullptr) return {};
  return {s->fixed != 0 ? s->fixed : component + s->add, s->left, s->up};
}

// Finds a drawing entry together with the record of its owner. `record` is written only when the
// result is not null, so test the result first. An index beyond the list's capacity throws, while
// one past the filled part, or an owner that is no record, gives null.
const DrawingItem* TVex_KDraw::EntryWithRecord(int layer, int entry, const TVex_KBuildingNPC::Record*& record) const {
  if (entry < 0 || entry >= DrawingLayer::kItems) throw RangeError("hall entry " + std::to_string(entry) + " outside");
  const DrawingLayer& list = Layers[static_cast<std::size_t>(layer)];
  if (entry >= list.Count()) return nullptr;
  const DrawingItem& e = list.At(entry);
  if (e.Owner < 0 || e.Owner >= TVex_KBuildingNPC::kRecords) return nullptr;
  const std::int32_t siege = SiegeMap();
  // A running siege decides the floor ahead of MapId, by the same choice as FloorInView.
  const int floor = siege != 0 ? TVex_KBuildingNPC::SiegeFloorOfMap(siege) : TVex_KBuildingNPC::FloorOfMap(MapId);
  record = &Buildings.At(floor, e.Owner);
  return &e;
}

bool TVex_KDraw::ObjectOnScreen(std::int32_t originX, std::int32_t originY, const DrawingItem& e,
                                const TVex_KBuildingNPC::Record& r, int screens) const {
  // The grid geometry's first cell index is the column; the object's height class adds rows.
  return TGUGridGeometry::CellOnScreen(e.Col, e.Row, -originX, -originY, WorldWidth, WorldHeight, r.Height,
                                       static_cast<std::uint8_t>(screens));
}

// Draws one entry of the standing layer according to its owner's state; `entry` is an index into
// Layers[1], as CollectVisibleObjects returns it.
void TVex_KDraw::DrawComponent(std::int32_t originX, std::int32_t originY, int entry, int mode) {
  const TVex_KBuildingNPC::Record* r = nullptr;
  const DrawingItem* e = EntryWithRecord(1, entry, r);
  if (e == nullptr) return;
  // In a siege battle only the intact and the destroyed are drawn.
  if (SiegeMap() != 0 && r->State > 2) return;
  // In the map view an object whose cell lies off the view is left out; the siege halls look two
  // screens down. The battle scene places the pieces at its own field points (its origins are not
  // the hall view's), so there the field decides what is seen.
  if (SiegeMap() == 0 && !HallInBattleScene() &&
      !ObjectOnScreen(originX, originY, *e, *r, IsSiegeHallMap(MapId) ? 2 : 1))
    return;
  if (r->State == 0) return DrawJoinedComponent(originX, originY, e->Owner, e->Picture, 1, e->Col, e->Row, mode);
  // State 0 has left above, so this handles damage alone: states 1 and 2 give rubble, and 3 and 4
  // get here only outside a siege.
  const HallDrawnPiece piece = HallDamagedPiece(r->TypeCode, e->Picture, r->State);
  if (piece.Component != 0)
    DrawPiece(originX + piece.Left, originY + piece.Up, e->Col, e->Row, piece.Component, 1, mode, e->Owner);
}

void TVex_KDraw::DrawUpperComponent(std::int32_t originX, std::int32_t originY, int entry) {
  const TVex_KBuildingNPC::Record* r = nullptr;
  const DrawingItem* e = EntryWithRecord(2, entry, r);
  // The entry comes from layer 2 but is drawn as layer 1, so a wall piece looks for its neighbours
  // among the standing walls.
  if (e != nullptr && r->State == 0) DrawJoinedComponent(originX, originY, e->Owner, e->Picture, 1, e->Col, e->Row);
}

// Looks up the object's upper picture by owner, whatever cell it was stored with, and draws it at
// the cell given.
void TVex_KDraw::DrawUpperOfObject(std::int32_t originX, std::int32_t originY, int col, int row, int object) {
  const DrawingLayer& upper = Layers[2];
  int component = 0;
  // The loop does not stop at a match: with several upper pictures the last one in the list is
  // drawn.
  for (int i = 0; i < upper.Count(); ++i)
    if (upper.At(i).Picture != 0 && upper.At(i).Owner == object) component = upper.At(i).Picture;
  // The battle puts the object's upper piece over its standing ones as it is: no wall joins.
  if (component != 0) DrawPiece(originX, originY, col, row, component, 1, 0, object);
}

// Components whose drawing moves the U counter on, the same eight that GateEffectOf has cases for.
// One added there that moves with u belongs here too, or it would stand still unless another of
// these is drawn.
bool GateEffectUsesU(int component) {
  switch (component) {
    case 356: case 357: case 360: case 363: case 365: case 366: case 369: case 372: return true;
    default: return false;
  }
}

// Lists the effect's cuts without drawing or changing anything. Frames lie side by side in a
// sheet, so the source x is the frame times its width. Among the cases, 360 and 363 are the
// damaged and badly damaged pictures of 357 (+3, +6), and 369 and 372 those of 366.
GateEffectPieces GateEffectOf(int component, int state, int s, int u) {
  GateEffectPieces out;
  const bool bad = state == 4;
  switch (component) {
    case 356: {
      // The gas pillar: four puffs a side, only the lowest when badly damaged.
      constexpr GateOffset kLeft[] = {{-116, 6}, {-118, 66}, {-122, 132}, {-127, 201}};
      for (int k = bad ? 3 : 0; k < 4; ++k) {
        // The frames of these two sheets begin 7 pixels in: u = 16 cuts columns 3079 up to 3271.
        AddGatePiece(out, 39, u * 192 + 7, 192, 130, kLeft[k]);
        AddGatePiece(out, 36, u * 192 + 7, 192, 130, {-kLeft[k].dx, kLeft[k].dy});
      }
      break;
    }
    case 357: case 360: case 363: {
      constexpr GateOffset kLeft[] = {{-201, 101}, {-203, 161}, {-207, 227}, {-212, 295}};
      constexpr GateOffset kRight[] = {{71, 96}, {73, 156}, {77, 222}, {82, 291}};
      // The badly damaged 363 keeps just the lowest puff of the four.
      for (int k = component == 363 ? 3 : 0; k < 4; ++k) {
        AddGatePiece(out, 38, u * 231, 231, 143, kLeft[k]);
        AddGatePiece(out, 37, u * 231, 231, 143, kRight[k]);
      }
      break;
    }
    case 365: {
      const GatePhase p = GatePhaseOf(s, {{{30, 33}, {30, 34}, {32, 35}}});
      if (bad) {
        // The lowest of the three rows below: 147 + 46 * 2 = 239 on the left, 145 + 92 = 237 on
        // the right.
        AddGatePiece(out, p.left, p.frame * 147, 147, 92, {-66, 239});
        AddGatePiece(out, p.right, p.frame * 147, 147, 92, {102, 237});
        break;
      }
      for (int k = 0; k < 3; ++k) {
        AddGatePiece(out, p.left, p.frame * 147, 147, 92, {-66, 147 + 46 * k});
        AddGatePiece(out, p.right, p.frame * 147, 147, 92, {102, 145 + 46 * k});
      }
      break;
    }
    case 366: case 369: case 372: {
      // In state 4 the effect belongs to the substitute 372 alone.
      if (bad && component != 372) break;
      const GatePhase p = GatePhaseOf(s, {{{24, 27}, {25, 28}, {26, 29}}});
      for (int k = component == 372 ? 2 : 0; k < 3; ++k) {
        AddGatePiece(out, p.left, p.frame * 185, 185, 151, {-154, 177 + 46 * k});
        AddGatePiece(out, p.right, p.frame * 185, 185, 143, {62, 175 + 46 * k});
      }
      break;
    }
    default:
      break;
  }
  return out;
}

// Plays the effect at a piece's drawn point; note that the state stands between x and y. It needs
// the battle hook to report kind 5. The counters are members, so the defences on screen move in
// step however many are drawn in a frame.
void TVex_KDraw::DrawGateEffect(int component, std::int32_t x, int state, std::int32_t y) {
  const auto& kind = HallBattleLinkSet().battleKind;
  if (!kind || kind() != kGateEffectBattleKind) return;
  const std::uint32_t now = FrameClock;
  // One frame per step even after a long pause: the animation waits rather than skips.
  if (now - GateStepS > kGateStepMs) {
    GateStepS = now;
    GateCounterS = GateCounterS >= kGateLastS ? 0 : GateCounterS + 1;
  }
  if (GateEffectUsesU(component) && now - GateStepU > kGateStepMs) {
    GateStepU = now;
    GateCounterU = GateCounterU >= kGateLastU ? 0 : GateCounterU + 1;
  }
  const GateEffectPieces effect = GateEffectOf(component, state, GateCounterS, GateCounterU);
  Tqe_PlainPic* screen = HousingSurface();
  if (effect.Count == 0 || screen == nullptr) return;
  // Loaded at the first effect drawn. The loop adds 33 sheets even when the archive fails to open,
  // so the load is not tried again at each draw and the index by sheet number stays valid.
  if (gateSheets_.empty()) {
    std::unique_ptr<Tqe_MrgFile> archive;
    try {
      archive = std::make_unique<Tqe_MrgFile>("pic\\Tenth.mrg");
    } catch (const std::exception& e) {
      LogError(std::string("hall effects: ") + e.what());
    }
    for (int n = kFirstGateSheet; n <= kLastGateSheet; ++n) {
      auto& sheet = gateSheets_.emplace_back(std::make_unique<Tqe_Mem8bit>());
      sheet->SetKeyMask(1);
      sheet->SetKeyColour(0);
      if (archive == nullptr) continue;
      const std::int32_t index = archive->MrgIndexOf(std::to_string(n));
      // A sheet missing from the archive keeps its place without a picture; the size test before
      // drawing passes over it.
      if (index < 0) continue;
      archive->MrgSeek(index, 0);
      sheet->LoadFromMrg(*archive, index);
    }
  }
  for (int i = 0; i < effect.Count; ++i) {
    const GateEffectPiece& p = effect.Pieces[static_cast<std::size_t>(i)];
    // Sheet 7 is at index 0 and sheet 39 at index 32.
    const Tqe_Mem8bit& sheet = *gateSheets_[static_cast<std::size_t>(p.Sheet - kFirstGateSheet)];
    if (sheet.Width() < p.SourceX + p.Width || sheet.Height() < p.Height) continue;
    screen->DrawAdditiveClipped(x + p.Dx, y + p.Dy, sheet, {p.SourceX, 0, p.SourceX + p.Width, p.Height}, 1);
  }
}

// Refills Picks with the records of floor 0 whose footprint covers the cell, in record order.
// Unused places hold -1, and objects beyond the array's size are left out.
void TVex_KDraw::PickFloorObjects(int col, int row) {
  Picks.fill(-1);
  PickCount = 0;
  for (int i = 0; i < TVex_KBuildingNPC::kRecords && PickCount < static_cast<int>(Picks.size()); ++i) {
    const TVex_KBuildingNPC::Record& r = Buildings.At(0, i);
    // A record's X and Y are the last cell of its footprint: X = 30 with Width 3 covers columns
    // 28..30. Part 0 marks a free record.
    if (r.Part != 0 && col > r.X - r.Width && col <= r.X && row > r.Y - r.Depth && row <= r.Y)
      Picks[static_cast<std::size_t>(PickCount++)] = i;
  }
}

}  // namespace xv
