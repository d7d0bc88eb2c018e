#include "battle/event_battle_modes.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kMarkCells = 25, kMarkOneCell = 26, kFlagCarriers = 27, kRoles = 37, kRoleTally = 38,
                       kFieldCast = 55, kShowCellMark = 57, kFieldItems = 58, kFieldGameTally = 59,
                       kClearFieldCell = 60, kFieldState = 70, kLeaderCast = 75;
constexpr std::uint16_t kFlagItem = 40941;
constexpr int kMarkedCellEntries = 12;
// The square whose old flag marks a new list clears, and the highest cells of the own field
// game's table and of the battle grid.
constexpr int kMarkClearEdge = 150;
constexpr int kFieldGameEdge = Tqe_Role::kFieldGameCells - 1;
constexpr int kBattleEdge = kTerrainSize - 1;
constexpr std::int32_t kFieldCastArt = 112901;
constexpr std::int32_t kFieldCastCount = 10;
constexpr std::uint8_t kSlowState = 8, kStateCount = 12, kFirstBannerState = 10;
constexpr std::uint32_t kSlowStateMs = 90000;
constexpr std::uint8_t kSlowRange = 7, kNormalRange = 4;
constexpr std::uint8_t kRoleBattleKind = 13;
constexpr int kRoleEntries = 80;
constexpr std::uint8_t kLeaderMode = 2;
// The leader's art by battle number 1..8.
constexpr std::array<std::int32_t, 8> kLeaderArts = {383701, 383601, 383501, 383801, 383401, 424801, 424901, 425001};

std::int32_t EventId(BodyCursor& in, const char* what) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError(std::string("message 169: negative ") + what);
  return id;
}

// A cell of the battle grid, (x, y) 16-bit: beyond the grid ends the message.
std::uint16_t BattleCoordinate(BodyCursor& in) {
  const std::uint16_t v = in.Word();
  if (v > kBattleEdge) throw RangeError("message 169: battle cell " + std::to_string(v) + " beyond the grid");
  return v;
}

// A cell of the own field-game table, (row, column) bytes: beyond 150 ends the message.
std::uint8_t FieldCoordinate(BodyCursor& in) {
  const std::uint8_t v = in.Byte();
  if (v > kFieldGameEdge) throw RangeError("message 169: field cell " + std::to_string(v) + " beyond 150");
  return v;
}

Tqe_Role::FieldGameCell* OwnFieldCell(int row, int col) {
  Tqe_Role* role = Role();
  if (role == nullptr) return nullptr;
  return &role->FieldGameCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool KnownPlayer(const Tqe_StageCtrl& ctrl, std::int32_t id) {
  if (static_cast<std::uint32_t>(id) == ctrl.OwnId) return true;
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->IndexOfId(id) >= 0;
}

// A cast the server starts on a fighter: origin its own cell, target (col, row).
void StartCast(Human& h, std::int32_t art, std::int32_t count, std::uint8_t col, std::uint8_t row) {
  h.ActionStage = 0;
  h.Performing = 3;
  h.CastFlag = 1;
  h.ArtId = art;
  h.CastCount = count;
  h.ActionCellX = h.CellX;
  h.ActionCellY = h.CellY;
  h.ClickCellX = col;
  h.ClickCellY = row;
}

// (16-bit x, 16-bit y) records, at most 12: the marked-cell list is rebuilt, the old flag marks
// inside 0..150 cleared and the listed cells marked (the second and later set the cell-items
// flag). A 13th record, a cut one or a cell off the grid ends the message before the grid changes.
void MarkCells(Tqe_StageCtrl& ctrl, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  auto& list = ctrl.Families.MarkedCells;
  list = {};
  BodyCursor in(body);
  for (int k = 1; in.Remaining() > 0; ++k) {
    if (k > kMarkedCellEntries) throw RangeError("message 169/25: a 13th marked cell");
    const std::uint16_t x = BattleCoordinate(in);
    const std::uint16_t y = BattleCoordinate(in);
    list[static_cast<std::size_t>(k)] = {kFlagItem, x, y};
  }
  for (int y = 0; y <= kMarkClearEdge; ++y)
    for (int x = 0; x <= kMarkClearEdge; ++x) {
      FightCell& cell = f->Cell(y, x);
      if (cell.ObjectKind != kFlagItem) continue;
      cell.ObjectKind = 0;
      cell.ObjectExtra = 0;
      cell.ObjectSpare = {};
    }
  for (int k = 1; k <= kMarkedCellEntries; ++k) {
    const auto& e = list[static_cast<std::size_t>(k)];
    if (e.Item == 0) continue;
    FightCell& cell = f->Cell(e.Y, e.X);
    cell.ObjectSpare = {static_cast<std::uint8_t>(e.Y), static_cast<std::uint8_t>(e.X)};
    cell.ObjectKind = static_cast<std::uint16_t>(e.Item);
    if (k >= 2) f->ItemOverlayOn = 1;
  }
}

// Mode 0 clears the cell's item, mode 1 puts the flag item on it; other modes nothing.
void MarkOneCell(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t mode = in.Byte();
  const std::uint16_t x = BattleCoordinate(in);
  const std::uint16_t y = BattleCoordinate(in);
  FightCell& cell = f->Cell(y, x);
  if (mode == 0) {
    cell.ObjectKind = 0;
    cell.ObjectExtra = 0;
  } else if (mode == 1) {
    cell.ObjectKind = kFlagItem;
    f->ItemOverlayOn = 1;
  }
}

// (32-bit unit key, camp) records: camps 1 and 2 name their flag's carrier, others are skipped.
void FlagCarriers(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::int32_t key = EventId(in, "flag carrier");
    const std::uint8_t camp = in.Byte();
    if (camp == 1 || camp == 2) f->FlagCarriers[camp - 1u] = key;
  }
}

// The whole field-game table and state cleared, then each (row, column, item) record's item.
void FieldItems(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  role->FieldGameCells = {};
  role->FieldGameState = 0;
  role->FieldGameStateTime = 0;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint8_t row = FieldCoordinate(in);
    const std::uint8_t col = FieldCoordinate(in);
    const std::uint8_t item = in.Byte();
    role->FieldGameCells[row][col].Item = item;
  }
}

void ClearFieldCell(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t row = FieldCoordinate(in);
  const std::uint8_t col = FieldCoordinate(in);
  if (Tqe_Role::FieldGameCell* cell = OwnFieldCell(row, col)) *cell = {};
}

// A player's mark on a field-game cell; in a battle his first side-1 fighter casts at it.
void FieldCast(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = EventId(in, "player id");
  const std::uint8_t row = FieldCoordinate(in);
  const std::uint8_t col = FieldCoordinate(in);
  const std::uint8_t mark = in.Byte();
  if (Tqe_Role::FieldGameCell* cell = OwnFieldCell(row, col)) cell->Mark = mark;
  TGU_Fight* f = BattleState();
  if (f == nullptr || !KnownPlayer(ctrl, id)) return;
  const FoundFighter found = FindFighterById(*f, id, f->FighterCount);
  if (found.side != 1) return;
  StartCast(*found.fighter, kFieldCastArt, kFieldCastCount, col, row);
}

// The own cell's mark is shown on the battle cell (an empty mark too), then the cell cleared.
void ShowCellMark(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t row = FieldCoordinate(in);
  const std::uint8_t col = FieldCoordinate(in);
  Tqe_Role::FieldGameCell* cell = OwnFieldCell(row, col);
  if (TGU_Fight* f = BattleState())
    f->AreaMarks[row][col] = {static_cast<std::uint8_t>(cell != nullptr ? cell->Mark : 0), 1, 0};
  if (cell != nullptr) *cell = {};
}

// States 1..12 are kept with their time (others clear it); in a battle 10..12 show the banner
// of kind 1..3 and the player's fighter walks 7 cells in state 8, else 4.
void FieldState(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t state = BodyCursor(body).Byte();
  const bool kept = state >= 1 && state <= kStateCount;
  if (Tqe_Role* role = Role()) {
    role->FieldGameState = kept ? state : 0;
    role->FieldGameStateTime = kept ? FrameClock : 0;
  }
  TGU_Fight* f = BattleState();
  if (f == nullptr) return;
  if (state >= kFirstBannerState && state <= kStateCount) {
    f->HallEffectType = static_cast<std::uint8_t>(state - kFirstBannerState + 1);
    f->HallEffectActive = 1;
    f->HallEffectCounter = 0;
  }
  f->Side1[0].MovePoints = state == kSlowState ? kSlowRange : kNormalRange;
}

// (32-bit character id, role, two bytes) records: a listed character changes its role, a new
// one takes the first free of the 80 entries (none free: dropped). Role bytes 41 and 42 are
// roles 22 and 23. In a role battle the character's fighter shows the own kill tally.
void Roles(Tqe_StageCtrl&, std::string_view body) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  auto& entries = scene->HeroRoleFighters;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::int32_t id = EventId(in, "character id");
    std::uint8_t role = in.Byte();
    const std::uint8_t a = in.Byte();
    const std::uint8_t b = in.Byte();
    if (role == 41) role = 22;
    if (role == 42) role = 23;
    const auto listed = std::find_if(entries.begin() + 1, entries.begin() + kRoleEntries + 1,
                                     [id](const auto& e) { return id != 0 && e.CharacterId == id; });
    const auto target = listed != entries.begin() + kRoleEntries + 1
                            ? listed
                            : std::find_if(entries.begin() + 1, entries.begin() + kRoleEntries + 1,
                                           [](const auto& e) { return e.CharacterId == 0; });
    if (target != entries.begin() + kRoleEntries + 1) *target = {id, role, a, b};
    TGU_Fight* f = BattleState();
    const Tqe_Role* own = Role();
    if (f == nullptr || f->BattleKind != kRoleBattleKind || own == nullptr) continue;
    const int last = std::min<int>(f->FighterCount, kAllFighterSlots);
    for (int i = 0; i < last; ++i) {
      Human& h = f->AllFighters[static_cast<std::size_t>(i)];
      if (h.Id != id) continue;
      h.KillsLeft = own->RoleBattleTally;
      break;
    }
  }
}

void RoleTally(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint16_t tally = BodyCursor(body).Word();
  Tqe_SceneCtrl* scene = SceneCtrl();
  Tqe_Role* role = Role();
  if (scene == nullptr || role == nullptr || ctrl.OwnId == 0) return;
  const auto& entries = scene->HeroRoleFighters;
  const bool listed = std::any_of(entries.begin() + 1, entries.begin() + kRoleEntries + 1, [&ctrl](const auto& e) {
    return static_cast<std::uint32_t>(e.CharacterId) == ctrl.OwnId;
  });
  if (listed) role->RoleBattleTally = tally;
}

void FieldGameTally(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t tally = BodyCursor(body).Word();
  if (Tqe_Role* role = Role()) role->FieldGameTally = tally;
}

// The first side-2 fighter casts the leader art of the battle number (other numbers keep its
// art) once, at its own cell.
void LeaderCast(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t id = EventId(in, "player id");
  const std::uint8_t mode = in.Byte();
  TGU_Fight* f = BattleState();
  if (f == nullptr || mode != kLeaderMode || !KnownPlayer(ctrl, id)) return;
  Human& leader = f->Side2[0];
  const std::int32_t number = f->BattleArg;
  const std::int32_t art = number >= 1 && number <= 8 ? kLeaderArts[static_cast<std::size_t>(number - 1)] : leader.ArtId;
  StartCast(leader, art, 1, leader.CellX, leader.CellY);
}

}  // namespace

void RegisterEventBattleModes(SubCodeRouter& router) {
  router.Register(kMarkCells, MarkCells);
  router.Register(kMarkOneCell, MarkOneCell);
  router.Register(kFlagCarriers, FlagCarriers);
  router.Register(kFieldItems, FieldItems);
  router.Register(kClearFieldCell, ClearFieldCell);
  router.Register(kFieldCast, FieldCast);
  router.Register(kShowCellMark, ShowCellMark);
  router.Register(kFieldState, FieldState);
  router.Register(kRoles, Roles);
  router.Register(kRoleTally, RoleTally);
  router.Register(kFieldGameTally, FieldGameTally);
  router.Register(kLeaderCast, LeaderCast);

  BattlePorts& ports = BattlePortSet();
  ports.ownFieldMarks = [](int row, int col) -> std::pair<std::uint8_t, std::uint8_t> {
    if (row < 0 || col < 0 || row > kFieldGameEdge || col > kFieldGameEdge) return {0, 0};
    const Tqe_Role::FieldGameCell* cell = OwnFieldCell(row, col);
    return cell != nullptr ? std::pair{cell->Mark, cell->Item} : std::pair<std::uint8_t, std::uint8_t>{0, 0};
  };
  // The same table is the walk's blocked-cell map in battle kind 15: a cell with a mark or an
  // item cannot be walked onto. A battle's start wipes it (the tally and timed state stay); the
  // server fills it again for the new field.
  ports.ownEventCellSet = [](int row, int col) {
    if (row < 0 || col < 0 || row > kFieldGameEdge || col > kFieldGameEdge) return false;
    const Tqe_Role::FieldGameCell* cell = OwnFieldCell(row, col);
    return cell != nullptr && (cell->Mark != 0 || cell->Item != 0);
  };
  ports.clearOwnEventCells = [] {
    if (Tqe_Role* role = Role()) role->FieldGameCells = {};
  };
  ports.ownKillTally = [](int which) -> std::uint16_t {
    const Tqe_Role* role = Role();
    if (role == nullptr) return 0;
    return which == 1 ? role->RoleBattleTally : which == 2 ? role->FieldGameTally : 0;
  };
  // State 8 runs out 90 seconds after it was set; the state is cleared then.
  ports.ownSlowStateExpired = [] {
    Tqe_Role* role = Role();
    if (role == nullptr || role->FieldGameState != kSlowState) return false;
    if (FrameClock - role->FieldGameStateTime < kSlowStateMs) return false;
    role->FieldGameState = 0;
    role->FieldGameStateTime = 0;
    return true;
  };
}

}  // namespace xv
