// The cell layer of the battle frame: each field cell's screen point, and on the visible cells
// the grid, the ranges of the player's command, the special places with their labels, the camp
// markers and the field's area effects.
#include <array>
#include <initializer_list>
#include <string>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/special_cells.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr std::string_view kMarksTeleport = "传送"_gbk;
constexpr std::string_view kMarksShop = "商店"_gbk;
constexpr std::string_view kMarksRest = "休息"_gbk;
constexpr std::string_view kMarksSafe = "安全"_gbk;
constexpr std::string_view kMarksEscape = "逃跑"_gbk;
constexpr std::string_view kMarksGoal = "终点"_gbk;
constexpr std::string_view kMarksSupply = "补给点"_gbk;

bool MarksKindIn(std::uint8_t kind, std::initializer_list<std::uint8_t> kinds) {
  for (std::uint8_t k : kinds)
    if (k == kind) return true;
  return false;
}

// How a listed special cell is drawn.
enum class MarkLook : std::uint8_t { Col4Left, Col7Left, Twelve6, Twelve5 };

// A special place of a battle kind on a range of maps: up to two spans of cells (rows are y).
struct MarkPlace {
  std::uint8_t kind;
  // A mapFirst of 0 matches whatever map the player is on; otherwise both ends of the range are
  // included.
  std::int32_t mapFirst, mapLast;
  std::array<CellSpan, 2> spans;
  std::uint8_t spanCount;
  MarkLook look;
  std::string_view label;
  bool needsNoSceneEffects = false;
};

// Matching rows are drawn in table order, so later ones paint over earlier ones: in kind 11 the
// plain block 25 to 27 by 65 to 67 comes first, then its centre 26, 66 gets the goal look and
// label. The closing row has spanCount 0 and is skipped.
constexpr std::array<MarkPlace, 25> kMarkPlaces = {{
    {11, 0, 0, {{{25, 27, 65, 67}, {82, 84, 65, 67}}}, 2, MarkLook::Col4Left, {}},
    {11, 0, 0, {{{26, 26, 66, 66}, {83, 83, 66, 66}}}, 2, MarkLook::Col7Left, kMarksGoal},
    {19, 17001, 17001, {{{19, 19, 43, 69}}}, 1, MarkLook::Col4Left, kMarksTeleport},
    {19, 17001, 17001, {{{73, 74, 43, 45}}}, 1, MarkLook::Col4Left, kMarksShop},
    {19, 17002, 17002, {{{16, 16, 47, 66}, {97, 97, 49, 84}}}, 2, MarkLook::Col4Left, kMarksTeleport},
    {19, 17003, 17003, {{{102, 102, 54, 79}}}, 1, MarkLook::Col4Left, kMarksTeleport},
    {19, 17128, 17128, {{{37, 41, 51, 51}, {37, 41, 75, 75}}}, 2, MarkLook::Col4Left, kMarksShop},
    {19, 17128, 17128, {{{27, 27, 59, 63}}}, 1, MarkLook::Col7Left, kMarksRest},
    {19, 17129, 17129, {{{71, 74, 72, 72}, {71, 75, 52, 52}}}, 2, MarkLook::Col4Left, kMarksShop},
    {19, 17129, 17129, {{{88, 88, 54, 58}}}, 1, MarkLook::Col7Left, kMarksRest},
    {19, 17339, 17339, {{{78, 82, 43, 44}}}, 1, MarkLook::Col4Left, kMarksShop},
    {19, 17339, 17339, {{{28, 28, 53, 68}}}, 1, MarkLook::Col4Left, kMarksTeleport},
    {19, 17340, 17340, {{{33, 33, 54, 62}}}, 1, MarkLook::Col4Left, kMarksTeleport, true},
    {19, 17340, 17340, {{{108, 108, 60, 72}}}, 1, MarkLook::Col4Left, kMarksTeleport},
    {19, 17341, 17341, {{{80, 84, 42, 43}}}, 1, MarkLook::Col4Left, kMarksShop},
    {19, 17341, 17341, {{{105, 105, 63, 71}}}, 1, MarkLook::Col4Left, kMarksTeleport},
    {26, 17334, 17334, {{{80, 80, 36, 87}, {79, 79, 36, 87}}}, 2, MarkLook::Col4Left, kMarksSafe},
    {26, 17334, 17335, {{{21, 21, 37, 70}, {20, 20, 38, 69}}}, 2, MarkLook::Col4Left, kMarksTeleport},
    {26, 17334, 17334, {{{81, 81, 36, 86}}}, 1, MarkLook::Col7Left, kMarksEscape},
    {26, 17335, 17336, {{{81, 81, 36, 86}, {80, 80, 36, 87}}}, 2, MarkLook::Col4Left, kMarksTeleport},
    {26, 17336, 17336, {{{22, 22, 36, 71}, {21, 21, 37, 70}}}, 2, MarkLook::Col4Left, kMarksSafe},
    {26, 17336, 17336, {{{20, 20, 38, 69}}}, 1, MarkLook::Col7Left, kMarksEscape},
    {26, 17334, 17336, {{{36, 64, 47, 70}}}, 1, MarkLook::Twelve6, {}},
    {26, 17334, 17336, {{{36, 39, 56, 61}, {61, 64, 56, 61}}}, 2, MarkLook::Twelve5, {}},
    {0, 0, 0, {}, 0, MarkLook::Col4Left, {}},
}};

// One visible cell's drawing context.
struct MarkCell {
  TMyImage& chip;
  TGU& gu;
  int x, y;
  std::int32_t sx, sy;

  void Col(std::int32_t k, bool left = false) const { chip.Draw(0, k, 0, 0, 96, 33, left ? sx - 1 : sx, sy, 1, 0); }
  void Label(std::string_view text, std::int32_t dx = 30) const { gu.DrawText(1, sx + dx, sy + 10, text, 15, 0xFFFF); }
  // An index outside the table or a picture that is not loaded draws nothing, so callers need not
  // check either.
  void Twelve(std::int32_t index, std::int32_t column) const {
    if (index < 0 || index >= static_cast<std::int32_t>(gu.TwelvePictures.size())) return;
    if (TMyImage* p = gu.TwelvePictures[static_cast<std::size_t>(index)].get()) p->Draw(0, column, 0, 0, 96, 33, sx, sy, 1, 0);
  }
  void Look(MarkLook look) const {
    switch (look) {
      case MarkLook::Col4Left: Col(4, true); break;
      case MarkLook::Col7Left: Col(7, true); break;
      case MarkLook::Twelve6: Twelve(6, 3); break;
      case MarkLook::Twelve5: Twelve(5, gu.EventFrame); break;
    }
  }
  void LookAndLabel(MarkLook look, std::string_view label) const {
    Look(look);
    if (!label.empty()) Label(label);
  }
};

void MarksSpecialPlaces(TGU_Fight& f, const MarkCell& c, std::int32_t map) {
  const std::uint8_t kind = f.BattleKind;
  for (const MarkPlace& place : kMarkPlaces) {
    if (place.spanCount == 0 || place.kind != kind) continue;
    if (place.mapFirst != 0 && (map < place.mapFirst || map > place.mapLast)) continue;
    if (place.needsNoSceneEffects && !(c.gu.SceneEffectIndex[6] == -1 && c.gu.SceneEffectIndex[7] == -1)) continue;
    bool in = false;
    for (std::uint8_t i = 0; i < place.spanCount; ++i) in = in || place.spans[i].Holds(c.y, c.x);
    if (in) c.LookAndLabel(place.look, place.label);
  }
  if (MarksKindIn(kind, {23, 24, 31}) && IsTeleportCellA(f, c.y, c.x)) c.LookAndLabel(MarkLook::Col4Left, kMarksTeleport);
  if (kind == 25 && IsTeleportCellB(f, c.y, c.x)) c.LookAndLabel(MarkLook::Col4Left, kMarksTeleport);
  if (kind == 28 || kind == 29) {
    if (IsTeleportOrEscapeCell(c.y, c.x, kind, 1))
      c.LookAndLabel(MarkLook::Col4Left, kMarksTeleport);
    else if (IsTeleportOrEscapeCell(c.y, c.x, kind, 2))
      c.LookAndLabel(MarkLook::Col7Left, kMarksEscape);
  }
  if (kind == kBattlegroundKind && (map == 17128 || map == 17129 || (map >= 17164 && map <= 17172)) &&
      IsTeleportCellC(f, c.y, c.x))
    c.LookAndLabel(MarkLook::Col4Left, kMarksTeleport);
  // Camp points are stored x first, the reverse of the y, x order of the cell tests. A cell in
  // both lists gets picture 3 over picture 4.
  if (kind == 26 && map >= 17334 && map <= 17336)
    for (int list = 0; list < 2; ++list)
      for (const auto& point : f.CampPoints[static_cast<std::size_t>(list)])
        if (point[0] == c.x && point[1] == c.y) c.Twelve(list == 0 ? 4 : 3, c.gu.EventFrame);
}

// The number range is the one ZoneOf treats as headquarters. DrawCellMarks uses this to withhold
// the column 4 mark and the walk picture, though not the column 7 mark of an attack command's
// area.
bool MarksProtected(const TGU_Fight& f, int y, int x) {
  return f.BattleKind == 5 && f.BattleArg >= 9606 && f.BattleArg <= 9613 && IsGuardedCell(f, y, x);
}

// The area effects of the effect slots, for one visible cell.
void MarksAreaEffects(const MarkCell& c, const BattlePorts& ports) {
  TGU& gu = c.gu;
  struct AreaSlot {
    std::size_t slot;
    std::int32_t kind;
    std::size_t counter;
    std::int32_t figure;
  };
  // An area slot covers a square: with Radius 2 and its centre at x 50, y 60 it reaches x 48 to 52
  // and y 58 to 62. The counter runs over three strips of 194-pixel frames; at frame 15 picture 44
  // is taken, whose first frame is 12, so the source starts at 194 * 3 = 582.
  for (const AreaSlot& a : {AreaSlot{0, 60267, 69, 41132}, AreaSlot{2, 60270, 73, 41182}}) {
    const TGU::EffectSlot& s = gu.EffectSlots[a.slot];
    if (s.Kind != a.kind) continue;
    const std::int32_t dx = c.x - s.CellX, dy = c.y - s.CellY;
    if (dx < -s.Radius || dx > s.Radius || dy < -s.Radius || dy > s.Radius) continue;
    const std::int32_t frame = gu.AnimCounters[a.counter];
    const std::size_t picture = frame < 12 ? 43 : frame < 22 ? 44 : 45;
    const std::int32_t first = frame < 12 ? 0 : frame < 22 ? 12 : 22;
    if (frame >= 0 && frame <= 41)
      if (TMyImage* p = gu.EventPictures[picture].get())
        p->Draw(0, 0, 194 * (frame - first), 0, 194, 410, c.sx - 50, c.sy - 380, 1, 0);
    // The figure belongs to the centre cell alone, and is drawn even when the counter is outside 0
    // to 41 and the strip is not.
    if (dx == 0 && dy == 0 && ports.drawFigure) ports.drawFigure(a.figure, c.sx + 46, c.sy + 10);
  }
  struct FigureSlot {
    std::size_t slot;
    std::int32_t kind, figure, dx;
  };
  for (const FigureSlot& s : {FigureSlot{1, 60269, 41057, 46}, FigureSlot{4, 60269, 41057, 46},
                              FigureSlot{3, 60271, 44070, 56}}) {
    const TGU::EffectSlot& e = gu.EffectSlots[s.slot];
    if (e.Kind == s.kind && e.CellX == c.x && e.CellY == c.y && ports.drawFigure)
      ports.drawFigure(s.figure, c.sx + s.dx, c.sy + 10);
  }
}

}  // namespace

// Walks the whole grid and paints a cell's layers in code order, so later draws cover earlier
// ones. It also leaves lasting changes: screen points and visibility are stored in the cells,
// GunReady may be cleared, and the event pictures may be loaded. Without a running battle it does
// nothing.
void TMyImage::DrawCellMarks() {
  TGU_Fight* state = BattleState();
  if (!state) return;
  TGU_Fight& f = *state;
  TGU& gu = BattleCtrl();
  const BattlePorts& ports = BattlePortSet();
  Human& self = f.Side1[0];
  // Without the port the map is 0, which fits none of the map ranges tested below, so marks bound
  // to a map are not drawn.
  const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
  const std::int32_t ownId = ports.ownCharacterId ? ports.ownCharacterId() : 0;
  const std::uint8_t kind = f.BattleKind;
  const bool showCoordinates = IsListedBattleId("battle.cell_coordinate_ids", self.Id);
  const std::uint8_t action = f.Current.ActionCode;
  const bool attackAction = (action >= 2 && action <= 6) || action == 17 || action == 19 || action == 20 || action == 27;
  // The torch battle's cells animate from the event pictures, loaded when first needed.
  if (kind == 14 && f.BattleArg == 1736603 && f.EventPicturesAsked == 0) {
    // Raised so that later calls do not load the pictures again while the flag stays set.
    f.EventPicturesAsked = 1;
    gu.LoadEventPictures();
  }
  for (int y = 0; y <= f.GridMax; ++y)
    for (int x = 0; x <= f.GridMax; ++x) {
      if (!f.Ground(y, x).OnField) continue;
      FightCell& cell = f.Cell(y, x);
      // The point is refreshed even for cells that turn out hidden, because UpdateCellVisible
      // judges by it; testing first would use the previous view's position.
      cell.ScreenX = cell.BaseX + f.ViewX;
      cell.ScreenY = cell.BaseY + f.ViewY;
      if (!f.UpdateCellVisible(y, x)) continue;
      const MarkCell c{*this, gu, x, y, cell.ScreenX, cell.ScreenY};
      // With a weapon outside 14902 to 14910 a leftover GunReady would suppress the target and
      // area marks below.
      if (self.WeaponItem < 14902 || self.WeaponItem > 14910) self.GunReady = 0;
      const bool still = self.Performing != 1 && !self.Fallen;
      if (f.CtrlHeld) Draw(0, 0, 384, 49, 96, 33, c.sx, c.sy, 1, 0);
      bool marked = false;
      // An attack command's area takes column 7 and sets marked, which keeps the column 4 mark and
      // the whole walk step off the same cell.
      if (still && attackAction && cell.AreaMark && !self.GunReady) {
        c.Col(7, true);
        marked = true;
        if (self.Kind == ownId && self.UseItem && ports.drawItemIcon) ports.drawItemIcon(self.UseItem, c.sx + 29, c.sy);
      }
      if (!marked && still && !self.GunReady && !f.ContinuousMode && (cell.TargetMark || cell.AreaMark) &&
          !MarksProtected(f, y, x))
        c.Col(4);
      MarksSpecialPlaces(f, c, map);
      // Rows above 89 are those InSafeZone accepts for kind 15 outside the headquarters numbers,
      // so this limit and kZoneOtherSafe have to stay equal. Row 93 gets column 9 on top.
      if (kind == 15) {
        if (y > 89) c.Col(7, true);
        if (y == 93) c.Col(9, true);
      }
      if (MarksKindIn(kind, {23, 24, 31}) && IsExitMarkCell(f, y, x)) c.Col(9, true);
      const bool exitCell = f.Ground(y, x).ExitCell == 1;
      // With Ctrl held, an exit shows when WalkSteps is below MovePoints: 4 against 5 shows, 5
      // against 5 does not. Kind 22 is excluded here but not in the walk step below, where its
      // exits can still show.
      if (!MarksKindIn(kind, {11, 13, 15, 19, 22, 23, 24, 25, 26, 28, 31}) && f.CtrlHeld && exitCell &&
          cell.WalkSteps < self.MovePoints)
        c.Col(9);
      if (cell.WalkMark && !marked && !self.Fallen) {
        if (exitCell && !MarksKindIn(kind, {11, 13, 15, 19, 23, 24, 25, 26, 28, 31})) c.Col(9);
        // A protected cell, a special battle in which the player may not act, or a battleground
        // hold withholds the walk picture. The exit mark above does not depend on them.
        bool walkShown = !MarksProtected(f, y, x);
        if (ports.specialBattleOn && ports.specialBattleOn() && !self.ActionsAllowed) walkShown = false;
        if (kind == kBattlegroundKind && ports.battlegroundHold && ports.battlegroundHold()) walkShown = false;
        if (walkShown && gu.ChipPictureG) gu.ChipPictureG->Draw(0, 0, 0, 0, 96, 33, c.sx, c.sy + 1, 1, 0);
      }
      if (cell.EffectOn) Draw(0, Counter % 3 + 1, 0, 0, 96, 33, c.sx, c.sy, 1, 0);
      if (self.CellX == x && self.CellY == y && exitCell && self.Performing != 1 && kind != 13) c.Col(9);
      if (showCoordinates) gu.DrawText(1, c.sx + 20, c.sy + 10, std::to_string(y) + "," + std::to_string(x), 15, 0xFFFF);
      if (kind == 13) {
        // Numbers 9601 to 9605 mark ten cells, x 61 to 70, on row 85 for camp 1 and row 27 for
        // camp 2; other numbers mark two fixed cells whatever the camp.
        if (f.BattleArg < 9601 || f.BattleArg > 9605) {
          if ((x == 20 && y == 26) || (x == 32 && y == 27)) c.Col(9);
        } else if (x >= 61 && x <= 70 && ((self.Camp == 1 && y == 85) || (self.Camp == 2 && y == 27))) {
          c.Col(9);
        }
      }
      if ((map == 1750 || map == 1751) && ((x == 67 && y == 38) || (x == 54 && y == 70) || (x == 113 && y == 117))) {
        c.Col(7, true);
        c.Label(kMarksSupply, 20);
      }
      const std::int32_t campColumn = gu.TwelvePictures[1] ? gu.TwelvePictures[1]->Counter : 0;
      // Camps are read from 4 down. A count of 1 draws that camp's picture and the search goes on;
      // a higher count draws picture 5 and ends it. With 1 for camp 4 and 2 for camp 3, picture 4
      // is drawn, then picture 5 over it, and camps 2 and 1 are not looked at.
      for (int k = 4; k >= 1; --k) {
        const std::int32_t n = cell.CampOccupancy[static_cast<std::size_t>(k)];
        if (n > 1) {
          c.Twelve(5, campColumn);
          break;
        }
        if (n == 1) c.Twelve(k, campColumn);
      }
      if (kind == 14) {
        if (ports.isEventCell && ports.isEventCell(y, x)) {
          // A missing port counts as state 0 and so draws picture 1; states above 2 draw nothing.
          const std::uint8_t state = ports.controlBarEventState ? ports.controlBarEventState() : 0;
          if (state <= 1) c.Twelve(1, campColumn);
          else if (state == 2) c.Twelve(5, campColumn);
        }
        const std::int32_t blink = Counter % 3 + 1;
        if (f.BattleArg == 1736603) {
          // The lists are searched x first, unlike the y, x order of isEventCell above. A negative
          // result has to be ruled out before it serves as an index.
          const int i = f.FindListEntry(1, x, y);
          if (i >= 0 && f.List1.Records[static_cast<std::size_t>(i)].InUse) c.Twelve(5, blink);
        } else if (f.BattleArg == 1739700) {
          const int i = f.FindListEntry(2, x, y);
          if (i >= 0 && f.List2.Records[static_cast<std::size_t>(i)].InUse) {
            const std::int32_t v = f.List2.Records[static_cast<std::size_t>(i)].Value;
            // The value itself is the picture index, so other values draw nothing.
            if (v >= 1 && v <= 6) c.Twelve(v, blink);
          }
        }
      }
      // Comes last for the cell, so effects lie over its marks; cells handled later may still
      // paint over the parts that reach beyond it.
      MarksAreaEffects(c, ports);
    }
}

}  // namespace xv
