/*
 * Answers item and cell questions for a battle and draws one fighter with its effects. The outside
 * data comes through function ports in BattlePortSet, and an unset port counts as no data, so the
 * code returns false, uses 0 or skips the step. DrawFighterFigure first lets the fighter's
 * equipment choose overlays and flags, then draws the figure by map and flags, and last adds the
 * pictures driven by the shared AnimCounters.
 */
#include <array>

#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "resources/qe_mem8bit.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kQueryStealth = "隐身中"_gbk;

bool QueryIn(std::uint16_t id, std::initializer_list<std::uint16_t> ids) {
  for (const std::uint16_t i : ids)
    if (i == id) return true;
  return false;
}

// A row (p, q, flag) of a guarded-cell list matching cell (u, v).
bool QueryListHolds(const std::array<GuardedCellLists::Triple, 15>& list, int u, int v) {
  // The coordinates are crossed: p is compared with v and q with u. Cell (3, 7) therefore matches
  // a row with p = 7 and q = 3, and a row whose flag is unset matches no cell.
  for (const GuardedCellLists::Triple& t : list)
    if (t.p == v && t.q == u && t.flag) return true;
  return false;
}

}  // namespace

bool TGU::IsListedItem(std::uint16_t id1, std::uint16_t id2, std::uint16_t id3) {
  const auto& table = BattlePortSet().listedItems;
  if (!table) return false;
  // Zero entries are skipped, so an argument of 0 never counts as a listed item.
  for (const std::uint16_t id : table())
    if (id != 0 && (id == id1 || id == id2 || id == id3)) return true;
  return false;
}

bool TGU::IsGuardedCell(int u, int v) {
  const TGU_Fight* f = BattleState();
  const auto& cells = BattlePortSet().guardedCells;
  if (!f || !cells) return false;
  const GuardedCellLists lists = cells();
  switch (f->BattleArg) {
    case 211200: return QueryListHolds(lists.lists[1], u, v);
    case 1713300: return QueryListHolds(lists.lists[2], u, v);
    // This battle has two lists: mode 0 uses list 3 with no time limit, mode 1 uses list 0 under
    // the condition below, and other modes guard nothing.
    case 211400: {
      if (lists.mode == 0) return QueryListHolds(lists.lists[3], u, v);
      if (lists.mode != 1) return false;
      const auto& clock = BattlePortSet().frameClockMs;
      const std::uint32_t now = clock ? clock() : 0;
      // Whole seconds are compared. With startMs 5000 a clock of 16999 gives 11 and the list still
      // holds, while 17000 gives 12 and it lapses unless armed is set.
      const bool live = lists.armed || (now - lists.startMs) / 1000 < 12;
      return live && QueryListHolds(lists.lists[0], u, v);
    }
    default: return false;
  }
}

// Shifts x and y in place; a kind or level without an entry adds 0. For kind 44005, level 2 moves
// the picture by (40, 50) and level 3 by (20, 50).
void TGU::ObjectPictureOffset(std::int32_t kind, std::int32_t& x, std::int32_t& y) {
  const auto& levelOf = BattlePortSet().objectKindLevel;
  const std::uint8_t level = levelOf ? levelOf(kind) : 0;
  std::int32_t dx = 0, dy = 0;
  if (kind == 44003 || kind == 44004 || kind == 44006 || kind == 41391) {
    if (level >= 1 && level <= 5) dx = 60, dy = 20;
  } else if (kind == 44005 || kind == 41392) {
    if (level >= 1 && level <= 2) dx = 40, dy = 50;
    else if (level >= 3 && level <= 5) dx = 20, dy = 50;
  } else if (kind == 44007 || kind == 41393) {
    static constexpr std::array<std::array<std::int32_t, 2>, 5> kMoves = {{{20, 70}, {50, 70}, {50, 60}, {60, 60}, {80, 40}}};
    // The check keeps level - 1 inside the five rows: level 3 reads row 2 and moves by (50, 60).
    if (level >= 1 && level <= 5) {
      dx = kMoves[static_cast<std::size_t>(level - 1)][0];
      dy = kMoves[static_cast<std::size_t>(level - 1)][1];
    }
  }
  x += dx;
  y += dy;
}

void TGU::DrawFighterFigure(std::int32_t x, std::int32_t y, std::int32_t direction, std::int32_t frame,
                            std::uint8_t pose, int fighter) {
  TGU_Fight* f = BattleState();
  if (!f || fighter < 0 || fighter >= kAllFighterSlots) return;
  const Human& h = f->AllFighters[static_cast<std::size_t>(fighter)];
  const BattlePorts& ports = BattlePortSet();
  FighterCanvas& canvas = TheFighterCanvas();
  const std::int32_t style = FigureStyle(pose, fighter);
  const std::int32_t figure = h.NpcPicture;
  bool normal = true, stealth = false, glow = false;
  if (h.Battleground.Record != 0 && ports.equipmentSetItems) {
    for (const std::uint16_t item : ports.equipmentSetItems(h.Battleground.Record)) {
      if (item == 0) continue;
      // Index 0 means that the item has no overlay. The others are written as a number less 24, so
      // 52 - 24 draws EventPictures[28].
      std::size_t picture = 0;
      if (QueryIn(item, {4082, 4102, 4111, 4213, 4228})) picture = 52 - 24;
      else if (QueryIn(item, {4087, 4104})) picture = 53 - 24;
      else if (QueryIn(item, {4121, 4123})) picture = 51 - 24;
      if (picture != 0)
        canvas.Cell(EventPictures[picture].get(), 0, AnimCounters[72], 0, 0, 290, 290, x - 150, y - 190, 11);
      if (item == 4110 || item == 4126) {
        // The substitute figure is drawn at once, and clearing normal keeps the fighter's own
        // picture from being drawn as well.
        canvas.Figure(item == 4110 ? 10686 : 10681, style, direction, frame, x, y, 0, false);
        normal = false;
      }
      if (item == 4167 || item == 4222) {
        normal = false;
        stealth = true;
      }
      if (QueryIn(item, {4153, 4159, 4164, 4171, 4176, 4177, 4192, 4201, 4220, 4221, 4245})) glow = true;
    }
  }
  const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
  const std::int32_t own = ports.ownCharacterId ? ports.ownCharacterId() : 0;
  // Without a port, own is 0; the test for 0 keeps a fighter of Kind 0 from passing as the
  // player's own.
  const bool self = own != 0 && h.Kind == own;
  // On these maps the figure carries its status effect code. The glow and stealth branches belong
  // to the other maps, so a fighter with normal cleared gets no further figure here.
  if (map >= 17011 && map <= 17090) {
    if (normal) canvas.Figure(figure, style, direction, frame, x, y, StatusEffectCode(0, fighter), false);
  } else if (normal) {
    canvas.Figure(figure, style, direction, frame, x, y, 0, false);
    TMyImage* glowPicture = EventPictures[48].get();
    if (glow && glowPicture && glowPicture->Picture)
      canvas.Cell(glowPicture, 0, 0, 0, 0, glowPicture->Picture->Width(), glowPicture->Picture->Height(), x - 162,
                  y - 240, 11);
  } else if (stealth && self) {
    // A stealthed fighter is drawn and labelled only for its own player; for others this branch is
    // skipped and no figure appears.
    canvas.Figure(figure, style, direction, frame, x, y, 10, false);
    canvas.Label(1, x - 20, y - 35, kQueryStealth, 31);
  }
  // Counters 70 and 83 draw at fixed screen positions whichever fighter is passed, while 71
  // follows the player's own fighter. Counter 70 is passed less one, so its first running value,
  // 1, gives 0.
  if (AnimCounters[70] > 0)
    canvas.Cell(EventPictures[46].get(), 0, AnimCounters[70] - 1, 0, 0, 640, 480, 0, 0, 0);
  if (AnimCounters[83] > 0)
    canvas.Cell(EventPictures[38].get(), 0, AnimCounters[83], 0, 0, 500, 400, 210, 50, 11);
  if (AnimCounters[71] > 0 && self)
    canvas.Cell(EventPictures[47].get(), 0, AnimCounters[71], 0, 0, 250, 390, x - 130, y - 330, 11);
}

}  // namespace xv
