// The field's low layers and markers: the wall of one field layout, the decorations placed on
// cells of the camp battles, the items lying on cells, the gate and cell marker figures of some
// battle maps, the timed area marks, the kill tally and the snake animation.
#include <string>
#include <vector>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr std::int32_t kMarkAreaFigure = 42007;
constexpr std::int32_t kMarkGateFigure = 10762;
constexpr std::int32_t kMarkPostFigure = 41131;
constexpr std::int32_t kMarkSnakeFigure = 10614;
// Counted in calls of DrawAreaMarks, not in milliseconds.
constexpr std::uint8_t kMarkAreaLifetime = 100;
constexpr int kMarkAreaIndexLimit = 151;
// Rows stop at 89 although columns may go up to 150, so the area figures have a lower limit
// downwards than sideways.
constexpr int kMarkAreaRowLimit = 90;
constexpr std::uint16_t kMarkTallyColour = 0xFFE0;
constexpr std::string_view kMarkTallyLabel = "『 累计人斩值 』:"_gbk;

struct MarkerCell {
  std::uint8_t col, row;
};

// A marker row: battle kind, event range (0, 0 any), the own map for kind 19 (0 any), figure
// and cells (column, row). Later rows replace earlier ones for the same cell.
struct MarkRow {
  std::uint8_t kind;
  std::int32_t eventFirst, eventLast;
  std::int32_t map;
  std::int32_t figure;
  std::vector<MarkerCell> cells;
};

// Both end rows are included: (76, 37, 41) gives the five cells from row 37 to row 41. The counter
// is an int, so a last row of 255 would still end the loop.
std::vector<MarkerCell> MarkColumn(std::uint8_t col, std::uint8_t firstRow, std::uint8_t lastRow) {
  std::vector<MarkerCell> cells;
  for (int r = firstRow; r <= lastRow; ++r) cells.push_back({col, static_cast<std::uint8_t>(r)});
  return cells;
}

// The table is built at the first call and shared by reference afterwards. The posts of kind 15
// are not in it; DrawCellMarks works them out from the column.
const std::vector<MarkRow>& MarkRows() {
  static const std::vector<MarkRow> rows = {
      {19, 0, 0, 17128, 10763, MarkColumn(76, 37, 41)},
      {19, 0, 0, 17129, 10763, MarkColumn(73, 70, 74)},
      {20, 0, 0, 0, 41133, {{70, 32}, {55, 31}, {52, 58}, {62, 75}, {76, 65}, {55, 28}, {68, 77}, {72, 66}, {54, 46},
                            {56, 43}, {54, 80}, {53, 82}, {74, 80}, {74, 74}, {80, 55}, {80, 53}, {80, 51}, {80, 49},
                            {54, 43}, {54, 49}}},
      {20, 0, 0, 0, 41087, {{55, 77}, {60, 29}}},
      {20, 0, 0, 0, 41129, {{51, 33}, {65, 42}, {66, 42}, {53, 53}, {60, 79}, {49, 65}, {50, 65}, {51, 65}}},
      {20, 0, 0, 0, 41130, {{63, 61}, {64, 61}, {65, 61}, {66, 61}, {67, 61}}},
      {20, 0, 0, 0, 41131, {{73, 90}}},
      {14, 1713400, 1713400, 0, 41133, {{53, 24}, {57, 23}, {75, 46}, {66, 51}, {50, 60}, {53, 81}, {71, 83}, {78, 88},
                                        {68, 63}, {72, 53}, {66, 40}, {62, 30}, {76, 30}, {54, 39}}},
      {14, 1713400, 1713400, 0, 41145, {{49, 27}, {64, 38}, {65, 48}, {66, 78}}},
      {14, 1713400, 1713400, 0, 41146, {{63, 81}, {51, 84}, {51, 53}, {51, 67}, {61, 27}}},
      {13, 9601, 9603, 0, 41133, {{52, 73}, {57, 75}, {54, 62}, {57, 67}, {55, 68}, {54, 30}, {51, 30}, {54, 36},
                                  {55, 39}, {52, 40}, {51, 73}, {77, 36}, {72, 33}, {69, 26}, {66, 20}, {72, 58},
                                  {78, 33}, {76, 41}, {80, 43}, {57, 51}, {54, 51}, {58, 58}, {49, 53}, {49, 48},
                                  {51, 43}, {45, 83}, {48, 88}, {55, 88}, {72, 85}, {69, 90}, {83, 59}, {83, 51},
                                  {51, 20}, {83, 71}}},
      {13, 9601, 9603, 0, 41128, {{57, 27}, {58, 48}}},
      {13, 9601, 9603, 0, 41130, {{84, 75}, {82, 75}, {84, 77}}},
  };
  return rows;
}

// Gives 0 when the port is not set. A row that names a map then does not match, while rows with
// map 0 still do.
std::int32_t MarkOwnMap() {
  const auto& map = BattlePortSet().ownMapId;
  return map ? map() : 0;
}

// True while Ctrl is held by a staff character; DrawFieldDecorations then draws nothing, which
// leaves the cells beneath uncovered.
bool MarkStaffCtrl(const TGU_Fight& f) {
  const auto& own = BattlePortSet().ownCharacterId;
  return f.CtrlHeld != 0 && own && IsStaffCharacter(own());
}

// The cell's screen point refreshed from its base and the view.
FightCell& MarkRefresh(TGU_Fight& f, int row, int col) {
  FightCell& c = f.Cell(row, col);
  // The point is written into the shared cell, not just returned. DrawAreaMarkShape reads the
  // stored point without refreshing it, so it depends on an earlier refresh. A base of 300 with a
  // view of -120 gives 180.
  c.ScreenX = c.BaseX + f.ViewX;
  c.ScreenY = c.BaseY + f.ViewY;
  return c;
}

void MarkFigure(std::int32_t figure, std::int32_t x, std::int32_t y) {
  TheFighterCanvas().Figure(figure, 1, 0, 3, x, y, 0, false);
}

void MarkItem(std::uint16_t item, std::int32_t x, std::int32_t y) {
  if (const auto& icon = BattlePortSet().drawItemIcon) icon(item, x, y);
}

void MarkItemName(std::string_view name, std::int32_t x, std::int32_t y) {
  // The start moves 4 to the left for each byte, not each character: a name of four GBK characters
  // has 8 bytes and starts at x + 16, and one of six characters starts at x.
  TheFighterCanvas().Label(1, x - 4 * static_cast<std::int32_t>(name.size()) + 48, y, name, kMarkTallyColour);
}

std::string MarkItemNameOf(std::uint16_t item) {
  const auto& name = BattlePortSet().itemName;
  return name ? name(item) : std::string();
}

}  // namespace

void RegisterFieldMarkLayers() {
  static const std::pair<std::string_view, void (TGU::*)()> kLayers[] = {
      {"DrawWallPicture", &TGU::DrawWallPicture}, {"DrawFieldDecorations", &TGU::DrawFieldDecorations},
      {"DrawCellPictures", &TGU::DrawCellPictures}, {"DrawGateMarks", &TGU::DrawGateMarks},
      {"DrawAreaMarks", &TGU::DrawAreaMarks},     {"DrawCellMarks", &TGU::DrawCellMarks}};
  // Layers are matched by name, and the drawing order is that of BattleFrameLayers, not of the
  // table above. A name that matches no layer is passed over silently, so a renamed layer loses
  // its drawing without an error.
  for (BattleFrameLayer& layer : BattleFrameLayers())
    for (const auto& entry : kLayers)
      if (layer.name == entry.first) {
        // The lambda holds just the member pointer and asks for BattleCtrl() at each draw, so no
        // object is bound at registration.
        const auto member = entry.second;
        layer.draw = [member] { (BattleCtrl().*member)(); };
      }
}

void TGU::DrawWallPicture() {
  TGU_Fight* f = BattleState();
  if (!f || f->BattleKind != 4 || f->FieldLayout != 2) return;
  FighterCanvas& canvas = TheFighterCanvas();
  // Orientations 0 and 1 have their own picture and offset; with any other value no wall is drawn.
  if (f->FieldOrientation == 0)
    canvas.Cell(Picture10200.get(), 0, 0, 0, 0, 728, 407, f->ViewX + 527, f->ViewY + 98, 0);
  else if (f->FieldOrientation == 1)
    canvas.Cell(Picture11200.get(), 0, 0, 0, 0, 728, 407, f->ViewX - 3, f->ViewY + 99, 0);
}

void TGU::DrawFieldDecorations() {
  TGU_Fight* f = BattleState();
  if (!f || MarkStaffCtrl(*f) || (f->BattleKind != 4 && f->BattleKind != 9)) return;
  FighterCanvas& canvas = TheFighterCanvas();
  for (int row = 0; row <= f->GridMax; ++row)
    for (int col = 0; col <= f->GridMax; ++col) {
      if (!f->Ground(row, col).OnField) continue;
      const FightCell& c = f->Cell(row, col);
      if (!c.Visible) continue;
      const std::int32_t x = c.BaseX + f->ViewX, y = c.BaseY + f->ViewY;
      // AreaType[0] picks the frame and AreaType[1] the shape. Shapes 1, 3 and 9 have a picture
      // here; other values draw nothing.
      const std::int32_t frame = c.AreaType[0];
      switch (c.AreaType[1]) {
        case 1:
          canvas.Cell(ObjectPicture.get(), 0, frame, 0, 0, 100, 50, x, y - 26, 0);
          break;
        case 3:
          // This shape alone depends on DecorationSet: set 3 takes it from 450 instead of 250.
          canvas.Cell(ObjectPicture.get(), 0, frame, 0, f->DecorationSet == 3 ? 450 : 250, 100, 100, x - 3, y - 43, 0);
          break;
        case 9:
          canvas.Cell(ObjectPicture.get(), 0, frame, 0, 150, 150, 100, x - 25, y - 38, 0);
          break;
        default:
          break;
      }
    }
}

// Draws item icons by one of four ways, chosen by battle kind. Kinds 5 and 7 use listed cells, 13
// the prize list, and 15 the two marks that a port gives for a cell. These return early, so
// ItemOverlayOn matters just for the remaining kinds, which scan the whole grid.
void TGU::DrawCellPictures() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const std::uint8_t kind = f->BattleKind;
  const bool ctrl = f->CtrlHeld != 0;
  if (kind == 5 || kind == 7) {
    // The marked cell, then the listed item cells.
    const auto drawCellItem = [f](int col, int row) {
      // The grid limits must be tested before Ground and Cell are indexed, since the coordinates
      // come from lists and not from a loop over the grid. An ObjectKind of 0 means that there is
      // no item to draw.
      if (row > f->GridMax || col > f->GridMax || !f->Ground(row, col).OnField || !f->Cell(row, col).Visible ||
          f->Cell(row, col).ObjectKind == 0)
        return;
      const FightCell& c = MarkRefresh(*f, row, col);
      MarkItem(c.ObjectKind, c.ScreenX + 29, c.ScreenY - 6);
    };
    drawCellItem(f->MarkedCells[0][0], f->MarkedCells[0][1]);
    for (const BattleItemEntry& e : f->ItemEntries) drawCellItem(e.Col, e.Row);
    return;
  }
  if (kind == 13) {
    for (const TGU_Fight::PrizeCell& p : f->PrizeCells) {
      // The item comes from the prize entry, not from the cell's ObjectKind. An entry with item 0
      // is empty, and the limits are again tested before the cell is read.
      if (p.Item == 0 || p.Row > f->GridMax || p.Col > f->GridMax || !f->Cell(p.Row, p.Col).Visible) continue;
      const FightCell& c = MarkRefresh(*f, p.Row, p.Col);
      MarkItem(p.Item, c.ScreenX + 29, c.ScreenY - 5);
      if (ctrl) MarkItemName(MarkItemNameOf(p.Item), c.ScreenX, c.ScreenY);
    }
    return;
  }
  if (kind == 15) {
    // Both tables are indexed by the mark's value, and 0 stands for no icon. Bomb value 5 gives
    // item 58029, while 8 gives nothing.
    static constexpr std::uint16_t kBombItems[10] = {0, 0, 0, 0, 58028, 58029, 58030, 58031, 0, 58027};
    static constexpr std::uint16_t kBuffItems[10] = {0, 28055, 28056, 28059, 28060, 28042, 28043, 28036, 26022, 58027};
    const auto& marks = BattlePortSet().ownFieldMarks;
    if (!marks) return;
    for (int row = 0; row <= f->GridMax; ++row)
      for (int col = 0; col <= f->GridMax; ++col) {
        if (!f->Ground(row, col).OnField || !f->Cell(row, col).Visible) continue;
        const auto [bomb, buff] = marks(row, col);
        const FightCell& c = f->Cell(row, col);
        const std::int32_t x = c.BaseX + f->ViewX, y = c.BaseY + f->ViewY;
        // The range test must stay first, as it keeps the index inside the ten entries.
        if (bomb < 10 && kBombItems[bomb] != 0) {
          MarkItem(kBombItems[bomb], x + 29, y - 5);
          static constexpr std::string_view kBombNames[10] = {"", "", "", "", "", "特制炸弹"_gbk, "疯狂炸弹"_gbk, "遥控炸弹"_gbk, "", "普通炸弹"_gbk};
          if (ctrl && !kBombNames[bomb].empty()) MarkItemName(kBombNames[bomb], x, y);
        }
        // A cell may carry both marks. The buff icon is then drawn second, at the same point as
        // the bomb's. Value 9 takes a fixed name instead of asking the itemName port.
        if (buff >= 1 && buff <= 9) {
          MarkItem(kBuffItems[buff], x + 29, y - 5);
          if (ctrl) MarkItemName(buff == 9 ? std::string("普通炸弹"_gbk) : MarkItemNameOf(kBuffItems[buff]), x, y);
        }
      }
    return;
  }
  if (f->ItemOverlayOn == 0) return;
  const std::uint8_t ownCamp = f->Side1[0].Camp;
  const bool eventCells = kind == 14 && f->BattleArg == 1736603;
  for (int row = 0; row <= f->GridMax; ++row)
    for (int col = 0; col <= f->GridMax; ++col) {
      if (!f->Ground(row, col).OnField || !f->Cell(row, col).Visible) continue;
      FightCell& c = f->Cell(row, col);
      if (c.ObjectKind != 0) {
        MarkRefresh(*f, row, col);
        // Leaving here skips the rest of the cell, including its event entry below.
        if (!f->UpdateCellVisible(row, col)) continue;
        // Items 58027 to 58030 are drawn just for the camp stored in ObjectExtra: item 58028 with
        // ObjectExtra 2 does not appear for a player of camp 1. They also sit 6 lower than other
        // items.
        if (c.ObjectKind < 58027 || c.ObjectKind > 58030)
          MarkItem(c.ObjectKind, c.ScreenX + 29, c.ScreenY - 6);
        else if (c.ObjectExtra == ownCamp)
          MarkItem(c.ObjectKind, c.ScreenX + 29, c.ScreenY);
      }
      // The event cells of the second event list, each showing the item its entry holds.
      if (eventCells) {
        const int i = f->FindListEntry(2, col, row);
        if (i < 0) continue;
        const ListRecord& e = f->List2.Records[static_cast<std::size_t>(i)];
        // The value must fit the 16-bit item number; without the upper limit 65536 would be cut to
        // 0 and 65537 to 1.
        if (e.InUse == 0 || e.Value <= 0 || e.Value > 0xFFFF) continue;
        MarkRefresh(*f, row, col);
        MarkItem(static_cast<std::uint16_t>(e.Value), c.ScreenX + 29, c.ScreenY - 6);
      }
    }
}

// The loop runs for any battle kind because it does more than draw: it refreshes the screen point
// of the cells on the field and calls UpdateCellVisible for them. Returning early for other kinds
// would drop that work, whose stored points DrawAreaMarkShape reads.
void TGU::DrawGateMarks() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const std::int32_t map = f->BattleKind == kBattlegroundKind ? MarkOwnMap() : 0;
  for (int row = 0; row <= f->GridMax; ++row)
    for (int col = 0; col <= f->GridMax; ++col) {
      if (!f->Ground(row, col).OnField) continue;
      const FightCell& c = MarkRefresh(*f, row, col);
      if (!f->UpdateCellVisible(row, col) || f->BattleKind != kBattlegroundKind) continue;
      // The gate is four cells high on map 17128 (rows 38 to 41) and five on map 17129 (rows 70 to
      // 74). On other maps the test is false.
      const bool gate = (map == 17128 && col == 50 && row >= 38 && row <= 41) || (map == 17129 && col == 51 && row >= 70 && row <= 74);
      if (gate) MarkFigure(kMarkGateFigure, c.ScreenX + 40, c.ScreenY + 24);
    }
}

void TGU::DrawAreaMarks() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  // AreaMarks is indexed directly, so the last index is held below kTerrainSize even when the grid
  // is larger.
  const int last = f->GridMax < kTerrainSize ? f->GridMax : kTerrainSize - 1;
  for (int row = 0; row <= last; ++row)
    for (int col = 0; col <= last; ++col) {
      TGU_Fight::AreaMarkRecord& m = f->AreaMarks[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (m.Active == 0) continue;
      // Age grows by one with each drawing, and the test is "greater than": a mark that starts at
      // age 0 is drawn 101 times, at ages 0 to 100, before it is cleared.
      if (m.Age > kMarkAreaLifetime) {
        m.Active = 0;
        m.Age = 0;
        break;
      }
      ++m.Age;
      DrawAreaMarkShape(m.Kind, row, col);
    }
}

// Draws a cross around the cell, with arms of 7, 8 or 4 cells by kind, and for kind 6 also the
// space between the arms. Kind 7 gives 1 + 4 * 4 = 17 cells where the field allows it. Kinds
// without an arm length draw nothing.
void TGU::DrawAreaMarkShape(std::uint8_t kind, int row, int col) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  int arm = 0;
  switch (kind) {
    case 5: arm = 7; break;
    case 6: arm = 8; break;
    case 7: case 9: arm = 4; break;
    default: return;
  }
  const auto draw = [f](int r, int c) {
    // Arms may reach past the field: a cross at row 2 with an arm of 7 begins at row -5. These
    // tests must run before Ground and Cell are indexed.
    if (r < 0 || c < 0 || r >= kMarkAreaIndexLimit || c >= kMarkAreaIndexLimit || r >= kMarkAreaRowLimit) return;
    if (r > f->GridMax || c > f->GridMax || !f->Ground(r, c).OnField) return;
    const FightCell& cell = f->Cell(r, c);
    if (!cell.Visible) return;
    MarkFigure(kMarkAreaFigure, cell.ScreenX + 50, cell.ScreenY + 50);
  };
  for (int r = row - arm; r <= row + arm; ++r) draw(r, col);
  // The centre was drawn with the column, so it is left out here and not drawn twice.
  for (int c = col - arm; c <= col + arm; ++c)
    if (c != col) draw(row, c);
  // Kind 6 becomes a filled diamond: 33 cells of the cross and four quadrants of 28 cells, 145 in
  // all before the field's edges cut it.
  if (kind != 6) return;
  // The four quadrants between the arms: every cell at most 8 steps away.
  for (int dr = arm - 1; dr >= 1; --dr)  // above-left, by rows, the nearest last
    for (int dc = arm - dr; dc >= 1; --dc) draw(row - dr, col - dc);
  // The inner limit keeps dr + dc at 8 or less: column 1 takes rows 1 to 7, and column 7 takes row
  // 1 alone.
  for (int dc = 1; dc <= arm - 1; ++dc)  // below-right, by columns, the nearest first
    for (int dr = 1; dr <= arm - dc; ++dr) draw(row + dr, col + dc);
  for (int dc = arm - 1; dc >= 1; --dc)  // below-left, by columns, the nearest last
    for (int dr = 1; dr <= arm - dc; ++dr) draw(row + dr, col - dc);
  for (int dr = arm - 1; dr >= 1; --dr)  // above-right, by rows, the nearest last
    for (int dc = 1; dc <= arm - dr; ++dc) draw(row - dr, col + dc);
}

// Returns the marker figure of a cell, or 0 for none. The event stands between col and row in the
// parameters, and the compiler will not notice swapped integers. For kind 20, column 73 and row 90
// give 41131.
std::int32_t TGU::CellMarkPicture(std::uint8_t kind, int col, std::int32_t event, int row) const {
  const std::int32_t map = kind == kBattlegroundKind ? MarkOwnMap() : 0;
  std::int32_t figure = 0;
  for (const MarkRow& r : MarkRows()) {
    if (r.kind != kind || (r.eventFirst != 0 && (event < r.eventFirst || event > r.eventLast)) || (r.map != 0 && r.map != map))
      continue;
    // The search does not stop at a match, because a later row must be able to replace an earlier
    // one.
    for (const MarkerCell& c : r.cells)
      if (c.col == col && c.row == row) figure = r.figure;
  }
  return figure;
}

void TGU::DrawCellMarks() {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const std::uint8_t kind = f->BattleKind;
  for (int row = 0; row <= f->GridMax; ++row)
    for (int col = 0; col <= f->GridMax; ++col) {
      if (!f->Ground(row, col).OnField) continue;
      const FightCell& c = MarkRefresh(*f, row, col);
      if (!f->UpdateCellVisible(row, col)) continue;
      if (kind == 13 || kind == 14 || kind == 20) {
        const std::int32_t figure = CellMarkPicture(kind, col, f->BattleArg, row);
        // Markers of these kinds sit 15 below the cell's point, those of the battleground 24.
        if (figure >= 1) MarkFigure(figure, c.ScreenX + 40, c.ScreenY + 15);
      } else if (kind == 15) {
        // The posts stand on row 89 at every sixth column from 46 to 82: 46, 52, 58, 64, 70, 76
        // and 82, seven in all.
        if (row == 89 && col >= 46 && col <= 82 && (col - 46) % 6 == 0) MarkFigure(kMarkPostFigure, c.ScreenX + 40, c.ScreenY + 15);
      } else if (kind == kBattlegroundKind) {
        const std::int32_t figure = CellMarkPicture(kind, col, f->BattleArg, row);
        if (figure >= 1) MarkFigure(figure, c.ScreenX + 40, c.ScreenY + 24);
      }
    }
  const auto& tally = BattlePortSet().ownKillTally;
  const auto tallyLine = [&tally](int which, std::int32_t y) {
    // Without the port the line is still drawn, with a tally of 0.
    const std::string text = std::string(kMarkTallyLabel) + std::to_string(tally ? tally(which) : 0);
    TheFighterCanvas().Label(1, 60, y, text, kMarkTallyColour);
  };
  // The first argument tells the port which tally is wanted: 1, 2 or 3 by battle kind. Kind 13
  // shows its line for events 9601 to 9603 alone.
  if (kind == 13 && f->BattleArg >= 9601 && f->BattleArg <= 9603) tallyLine(1, 40);
  if (kind == 15) tallyLine(2, 40);
  if (kind == 26) tallyLine(3, 50);
  // Called last, so the snake is drawn after the cell markers and the tally. It returns at once
  // while SnakeFlag is 0.
  DrawSnakeAnimation();
}

void TGU::DrawSnakeAnimation() {
  TGU_Fight* f = BattleState();
  if (!f || f->SnakeFlag == 0) return;
  // Neither counter is advanced here. The step is a reference so that the end of the animation can
  // set it back to 0, while counter 5 is just read, as the picture's row.
  std::int32_t& step = AnimCounters[6];
  const std::int32_t row = AnimCounters[5];
  // The whole group moves down 7 for each step. At step 10 the offset is 70, so a place with dy
  // -90 is drawn at y -20; at step 41 the offset is 287.
  const std::int32_t s = 7 * step;
  struct SnakePlace {
    int picture;
    std::int32_t x, dy;
  };
  static constexpr SnakePlace kPlaces[] = {{1, 180, 0},   {1, 550, -90}, {1, 10, -130}, {2, 280, 0},  {2, 20, 30},
                                           {2, 610, -10}, {2, 440, -120}, {3, 410, 0},  {3, 160, -50}, {3, 680, -50},
                                           {4, 520, 0},   {4, 80, -40}};
  FighterCanvas& canvas = TheFighterCanvas();
  for (const SnakePlace& p : kPlaces) {
    TMyImage* picture = EventPictures[static_cast<std::size_t>(p.picture)].get();
    if (picture == nullptr) continue;
    const std::int32_t h = p.picture == 1 ? 144 : 96;
    canvas.Cell(picture, row, 0, 0, 0, 144, h, p.x, s + p.dy, 0);
  }
  TheFighterCanvas().Figure(kMarkSnakeFigure, 1, 4, 2, 410, s + 70, 0, false);
  // The test follows the drawing, so the last step is still shown. Clearing the flag ends the
  // animation, and slots 1 to 4 are freed until LoadSnakePictures fills them again.
  if (step >= 41) {
    f->SnakeFlag = 0;
    step = 0;
    for (int n = 1; n <= 4; ++n) EventPictures[static_cast<std::size_t>(n)].reset();
  }
}

}  // namespace xv
