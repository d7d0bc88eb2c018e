// The hall's pieces on the field of a hall battle: the battle lists the hall's standing pieces
// among its fighters and draws each through the hall's drawer (its damage state, wall joins, the
// upper piece of its object and the defences' effects); the overhead pieces go over the field in
// place of the scene's top layer. The hall's cell (x, y) is the battle's cell (row x, column y):
// both grids then lie on the screen alike, so one shift per object puts its pieces on the cells
// its footprint blocks.
#include <algorithm>
#include <vector>

#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "features/housing/hall_draw.h"
#include "ui/game_clock.h"

namespace xv::app {
namespace {

// The battle's view of the hall's standing pieces, built once per frame (the battle asks for the
// list for every piece it draws).
struct HallFieldPieces {
  std::uint32_t frame = 0;
  const TGU_Fight* battle = nullptr;
  int count = -1;
  std::vector<HallComponent> list;
  // The last standing entry of each object: its upper piece is drawn after it.
  std::vector<int> lastEntry;
};

HallFieldPieces& FieldPieces() {
  static HallFieldPieces pieces;
  return pieces;
}

bool OnBattleGrid(const TGU_Fight& f, int row, int col) {
  return row >= 0 && col >= 0 && row <= f.GridMax && col <= f.GridMax && row <= kCellHighest && col <= kCellHighest;
}

const HallFieldPieces& BuildFieldPieces(const TVex_KDraw& hall, const TGU_Fight& f) {
  HallFieldPieces& p = FieldPieces();
  const DrawingLayer& standing = hall.Layer(1);
  if (p.frame == FrameClock && p.battle == &f && p.count == standing.Count()) return p;
  p.frame = FrameClock;
  p.battle = &f;
  p.count = standing.Count();
  p.list.assign(static_cast<std::size_t>(p.count), HallComponent{0, 0, -1});
  p.lastEntry.assign(TVex_KBuildingNPC::kRecords, -1);
  for (int i = 0; i < p.count; ++i) {
    const DrawingItem& e = standing.At(i);
    if (e.Picture == 0 || e.Owner < 0 || e.Owner >= TVex_KBuildingNPC::kRecords) continue;
    // Sorted among the fighters by the top corner of the piece's own cell.
    const int row = e.Col, col = e.Row;
    if (!OnBattleGrid(f, row, col)) continue;
    const FightCell& cell = f.Cell(row, col);
    p.list[static_cast<std::size_t>(i)] = {cell.BaseX, cell.BaseY, e.Owner};
    p.lastEntry[static_cast<std::size_t>(e.Owner)] = i;
  }
  return p;
}

// The hall origin that puts the object's anchor cell on the screen point of its battle cell's
// top corner (x, y); false when the object is not on the battle grid.
bool OriginOfObject(const TVex_KDraw& hall, int object, std::int32_t x, std::int32_t y, std::int32_t& ox,
                    std::int32_t& oy) {
  if (object < 0 || object >= TVex_KBuildingNPC::kRecords) return false;
  const TVex_KBuildingNPC::Record& r = hall.Buildings.At(0, object);
  if (r.Part == 0) return false;
  const MapPoint centre = hall.CellToPoint({r.X, r.Y});
  ox = centre.x - (x + 48);
  oy = centre.y - (y + 16);
  return true;
}

// The zone map's buildings of a hall battle (the traps, which shake when struck): their object
// numbers as last listed and each one's shake frame.
struct ZoneBuildingList {
  std::vector<std::int32_t> objects;
  std::vector<std::uint8_t> shake;
};

ZoneBuildingList& ZoneBuildings() {
  static ZoneBuildingList list;
  return list;
}

bool IsTrapType(std::uint16_t type) { return type >= 46001 && type <= 46999; }

}  // namespace

void ConnectHallDrawingToBattle() {
  BattlePorts& ports = BattlePortSet();
  ports.hallComponents = [] {
    const TVex_KDraw* hall = HallMap();
    const TGU_Fight* f = BattleState();
    if (hall == nullptr || f == nullptr) return std::vector<HallComponent>{};
    return BuildFieldPieces(*hall, *f).list;
  };
  // (x, y) is the anchor cell's screen corner lowered by 20 pixels (and shifted by kind). The
  // object's colour frame and colour are the drawer's effect and tint digits: frame 1 shows the
  // piece see-through, colours 6 and 8 tint it, colour 10 is the see-through mode itself.
  ports.drawHallComponent = [](int component, std::int32_t x, std::int32_t y, std::uint8_t colourFrame,
                               std::uint8_t colour) {
    TVex_KDraw* hall = HallMap();
    const TGU_Fight* f = BattleState();
    if (hall == nullptr || f == nullptr || component < 0 || component >= hall->Layer(1).Count()) return;
    const DrawingItem& e = hall->Layer(1).At(component);
    std::int32_t ox = 0, oy = 0;
    if (!OriginOfObject(*hall, e.Owner, x, y - 20, ox, oy)) return;
    hall->DrawComponent(ox, oy, component, 10 * colourFrame + colour);
    const HallFieldPieces& pieces = BuildFieldPieces(*hall, *f);
    if (pieces.lastEntry[static_cast<std::size_t>(e.Owner)] != component) return;
    const TVex_KBuildingNPC::Record& r = hall->Buildings.At(0, e.Owner);
    if (r.State == 0) hall->DrawUpperOfObject(ox, oy, r.X, r.Y, e.Owner);
  };
  ports.zoneBuildings = [] {
    ZoneBuildingList& list = ZoneBuildings();
    list.objects.clear();
    if (const TVex_KDraw* hall = HallMap())
      for (int i = 0; i < std::min(hall->Buildings.Count(0), TVex_KBuildingNPC::kRecords); ++i)
        if (hall->Buildings.At(0, i).Part != 0 && IsTrapType(hall->Buildings.At(0, i).TypeCode)) list.objects.push_back(i);
    list.shake.resize(list.objects.size(), 0);
    return list.objects;
  };
  ports.setZoneShakeFrame = [](int index, std::uint8_t frame) {
    ZoneBuildingList& list = ZoneBuildings();
    if (index >= 0 && index < static_cast<int>(list.shake.size())) list.shake[static_cast<std::size_t>(index)] = frame;
  };
  // A shaking building drawn again over its place, two pixels aside by turns; (x, y) is the
  // field's point at the screen's top-left corner.
  ports.drawZoneBuilding = [](int index, std::int32_t x, std::int32_t y) {
    TVex_KDraw* hall = HallMap();
    const TGU_Fight* f = BattleState();
    const ZoneBuildingList& list = ZoneBuildings();
    if (hall == nullptr || f == nullptr || index < 0 || index >= static_cast<int>(list.objects.size())) return;
    const int object = list.objects[static_cast<std::size_t>(index)];
    const TVex_KBuildingNPC::Record& r = hall->Buildings.At(0, object);
    if (!OnBattleGrid(*f, r.X, r.Y)) return;
    const FightCell& cell = f->Cell(r.X, r.Y);
    const std::int32_t aside = list.shake[static_cast<std::size_t>(index)] % 2 == 0 ? 2 : -2;
    std::int32_t ox = 0, oy = 0;
    if (!OriginOfObject(*hall, object, cell.BaseX - x + aside, cell.BaseY - y, ox, oy)) return;
    const DrawingLayer& standing = hall->Layer(1);
    for (int i = 0; i < standing.Count(); ++i)
      if (standing.At(i).Picture != 0 && standing.At(i).Owner == object) hall->DrawComponent(ox, oy, i);
  };
  ports.isBuildingCell = [](std::int32_t object, int row, int col) {
    const TVex_KDraw* hall = HallMap();
    if (hall == nullptr || object < 0 || object >= TVex_KBuildingNPC::kRecords) return false;
    const TVex_KBuildingNPC::Record& r = hall->Buildings.At(0, object);
    return r.Part != 0 && row > r.X - r.Width && row <= r.X && col > r.Y - r.Depth && col <= r.Y;
  };
  ports.setBuildingState = [](std::int32_t object, std::uint8_t state) {
    if (TVex_KDraw* hall = HallMap(); hall != nullptr && object >= 0 && object < TVex_KBuildingNPC::kRecords)
      hall->Buildings.SetObjectState(object, state);
  };
  // The overhead pieces of objects that have no standing piece (those are drawn with it).
  ports.drawHallOverhead = [] {
    TVex_KDraw* hall = HallMap();
    const TGU_Fight* f = BattleState();
    if (hall == nullptr || f == nullptr) return;
    const HallFieldPieces& pieces = BuildFieldPieces(*hall, *f);
    const DrawingLayer& overhead = hall->Layer(2);
    for (int i = 0; i < overhead.Count(); ++i) {
      const DrawingItem& e = overhead.At(i);
      if (e.Picture == 0 || e.Owner < 0 || e.Owner >= TVex_KBuildingNPC::kRecords) continue;
      if (pieces.lastEntry[static_cast<std::size_t>(e.Owner)] >= 0) continue;
      const TVex_KBuildingNPC::Record& r = hall->Buildings.At(0, e.Owner);
      if (!OnBattleGrid(*f, r.X, r.Y)) continue;
      const FightCell& cell = f->Cell(r.X, r.Y);
      std::int32_t ox = 0, oy = 0;
      if (OriginOfObject(*hall, e.Owner, cell.ScreenX, cell.ScreenY, ox, oy)) hall->DrawUpperComponent(ox, oy, i);
    }
  };
}

}  // namespace xv::app
