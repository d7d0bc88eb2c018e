// The battle's own set-up once the field is laid out: which commands are open, the two sides'
// fighters, and every fighter on its start cell.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <initializer_list>

#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/fighter_tactics.h"
#include "battle/gu_fight.h"
#include "battle/skill_tables.h"
#include "battle/battle_actions.h"
#include "battle/battle_messages.h"
#include "battle/siege_structures.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"

namespace xv {
namespace {

// Subtracted from a cell's screen point to give a figure's pixel position: a cell at (481, 391)
// puts the figure at (400, 300).
constexpr int kSetUpFigureX = 81, kSetUpFigureY = 91;
constexpr std::uint8_t kSetUpSpectator = 6;

bool SetUpKindIn(std::uint8_t kind, std::initializer_list<int> kinds) {
  for (const int k : kinds)
    if (k == kind) return true;
  return false;
}

// For kind 12 these events switch on the fixed hall start. For kind 13 they switch off that kind's
// own start cells and facings.
bool SetUpArenaEvent(std::int32_t arg) { return arg >= 9601 && arg <= 9603; }

// The three roles that open their own battles and leave side 2 to the server.
bool SetUpOwnOpening(std::uint8_t role) { return role == 5 || role == 6 || role == 8; }

// Clears Open and leaves Label and Pressed alone, so a later line may open the same command again,
// as kind 13 does with command 10.
void SetUpClose(TGU_Fight& f, std::initializer_list<int> codes) {
  for (const int code : codes) f.Button(code).Open = 0;
}

// Both ends are included: (15, 21) closes seven commands.
void SetUpCloseRange(TGU_Fight& f, int first, int last) {
  for (int code = first; code <= last; ++code) f.Button(code).Open = 0;
}

void SetUpSend(std::uint8_t code) {
  if (const auto& send = BattlePortSet().sendBattleCommand) send(code, 0, 0);
}

// A fighter standing on cell (x, y), facing the point `toward`.
void SetUpStand(TGU_Fight& f, Human& h, int x, int y, int towardX, int towardY) {
  // Cells are addressed row first, Cell(y, x), while this function takes the column first.
  // Swapping the two puts the fighter on the mirrored cell.
  const FightCell& cell = f.Cell(y, x);
  // The cell is kept in bytes, so x and y must lie between 0 and 255.
  h.DestCellX = h.CellX = static_cast<std::uint8_t>(x);
  h.DestCellY = h.CellY = static_cast<std::uint8_t>(y);
  // The position and both walk fields get the same value, so no distance from an earlier cell is
  // left between them.
  h.PixelX = h.WalkDX = h.WalkFromX = cell.ScreenX - kSetUpFigureX;
  h.PixelY = h.WalkDY = h.WalkFromY = cell.ScreenY - kSetUpFigureY;
  // PlaceFighters passes over fighters with this flag set, which is what stops a second cell being
  // handed to the same one.
  h.Placed = 1;
  h.Facing = TGU_Fight::FacingBetween(cell.ScreenX, cell.ScreenY, towardX, towardY, h.Facing);
}

}  // namespace

// Opens every command from 1 up, then closes by rule. The general rules come first and the switch
// on the kind last, so where both touch a command the kind decides.
void TGU_Fight::SetCommandAvailability() {
  const BattlePorts& ports = BattlePortSet();
  // Without the port the map counts as 0, which matches none of the map numbers tested below.
  // Commands 28 and 29 then close, and so does 4 in kind 10.
  const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
  for (int i = 1; i < kCommandCodes; ++i) {
    TableStructure& b = Button(i);
    b.Open = 1;
    b.Pressed = 0;
    b.Label.Assign(BattleCommandLabels[i]);
  }
  const Human& self = Side1[0];
  const bool kind5Role = self.Kind5Role == 1 || self.Kind5Role == 2;
  // In kind 10, command 4 stays open on maps 1706 to 1715, 1717 and 1718. Map 1716 lies in the gap
  // and closes it.
  if (BattleKind == 10 && !((map >= 1706 && map <= 1715) || map == 1717 || map == 1718)) SetUpClose(*this, {4});
  SetUpClose(*this, {8, 11, 21});
  if (!BuffCommandsOpen()) SetUpCloseRange(*this, 22, 26);
  if (kind5Role || !HasSpecialArt(*this)) SetUpClose(*this, {27});
  if (map != 1750 && map != 1751) SetUpClose(*this, {28, 29});
  // Commands 30 to 33 stand for battle items 1 to 4, hence the offset of 29: command 32 asks for
  // item 3.
  for (int code = 30; code <= 33; ++code)
    Button(code).Open = HasBattleItem(*this, code - 29) ? 1 : 0;
  if (BattleKind != 26) SetUpClose(*this, {34});

  // Shared by kinds 11 and 13. Kind 13 takes command 10 back afterwards, so a change here has to
  // be checked against both.
  static constexpr auto kFieldCommands = {5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 27};
  switch (BattleKind) {
    case 5:
      if (kind5Role) {
        SetUpClose(*this, {2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 27});
        SetUpCloseRange(*this, 15, 21);
      }
      break;
    case 6:
      if (map == 64) SetUpClose(*this, {1, 4, 5, 18, 19});
      break;
    case 11:
    case 13:
      SetUpClose(*this, kFieldCommands);
      // The upper bound is 9605, not the 9603 of SetUpArenaEvent, so the helper cannot stand in
      // for this test.
      if (BattleKind == 13 && !(BattleArg >= 9601 && BattleArg <= 9605)) {
        SetUpClose(*this, {4, 6, 22, 23, 24, 25, 26, 28});
        // Has to follow the closing of kFieldCommands, which contains 10.
        Button(10).Open = 1;
      }
      break;
    case 12:
      if (map == 2807) SetUpClose(*this, {4, 5, 6, 9, 10});
      break;
    case 14:
      // An unset port counts as a flag of 0. Of commands 1 to 21 only 1 and 14 escape the closing.
      if (BattleArg == 211400 && !(ports.controlBarBattleFlag && ports.controlBarBattleFlag() != 0)) {
        SetUpCloseRange(*this, 2, 13);
        SetUpCloseRange(*this, 15, 21);
        SetUpClose(*this, {27});
      }
      break;
    case 15:
      // Replaces the labels the loop at the top assigned. Only commands 2 to 4 have a siege
      // wording; the others keep their ordinary text.
      for (int code = 2; code <= 4; ++code) Button(code).Label.Assign(SiegeCommandLabels[code]);
      SetUpCloseRange(*this, 5, 9);
      SetUpCloseRange(*this, 11, 13);
      SetUpCloseRange(*this, 15, 21);
      SetUpClose(*this, {27});
      break;
    case 25:
      SetUpClose(*this, {4, 5, 6});
      break;
    case 32:
      if (map == 2807) SetUpClose(*this, {4, 5, 18, 19});
      break;
    default:
      break;
  }
  LoadButtonLayout();
}

// Fills Side1[0]. The battleground kind keeps the id, name and points already in the slot; other
// kinds read them from the ports, and some then overwrite the points with fixed or troop values.
void TGU_Fight::InitPlayerFighter() {
  const BattlePorts& ports = BattlePortSet();
  Human& self = Side1[0];
  self.InUse = 1;
  // The weapon in hand, which the firearm rules of the own fighter read.
  self.WeaponItem = ports.ownWeaponItem ? ports.ownWeaponItem() : 0;
  if (TGTime* timer = FighterTimer(1, 0)) timer->Reset();
  if (BattleKind == kBattlegroundKind) {
    for (int s = 1; s < kStatusCounters; ++s) self.StatusCounter(s) = 0;
    self.Kind = self.Id;
  } else {
    const std::int32_t own = ports.ownCharacterId ? ports.ownCharacterId() : 0;
    self.Kind = self.Id = own;
    const BattleCharacter me = ports.characterById ? ports.characterById(own) : BattleCharacter{};
    // The plain name goes in first and remains if the connection is down or no role name is to be
    // had.
    self.ShortName.Assign(me.name);
    if (ports.connectionUp && ports.connectionUp() && ports.shortRoleName)
      self.ShortName.Assign(ports.shortRoleName(me.prefix) + " " + me.name);
    if (ports.ownRoleHp) self.Hp = ports.ownRoleHp();
    // Hp has to be read before this, since it stands in for the maximum when the character has no
    // record.
    self.MaxHp = me.found ? me.maxHp : self.Hp;
    if (ports.ownRoleMp) self.Mp = ports.ownRoleMp();
    if (BattleKind == 15) {
      self.Mp = self.Hp = self.MaxHp = 1000;
    } else if (BattleKind == 13) {
      // The range keeps the index inside the troop rows used here. With another troop type the
      // fighter keeps the points read from the ports.
      if (self.TroopType >= 1 && self.TroopType <= 23) {
        const Eminent_Fight& troop = EminentFights[self.TroopType];
        self.Mp = troop.amount;
        self.Hp = self.MaxHp = troop.hp;
      }
    } else if (BattleKind == 11) {
      self.Mp = 1000;
      // A result of 0 means no figure for this troop type, and the hit points read above stay.
      if (const std::int32_t hp = Kind11TroopHp(self.TroopType); hp != 0) self.Hp = self.MaxHp = hp;
    }
    // Hidden also has effects in PlaceFighters: the fixed start is skipped and the fighter's cell
    // is cleared to (0, 0).
    if (SelfRole == kSetUpSpectator) self.Hidden = 1;
    if (ports.ownRoleStatus)
      for (int s = 1; s < kStatusCounters; ++s) self.StatusCounter(s) = ports.ownRoleStatus(s);
  }
  RebuildSkillTables(*this);
}

// Slots are filled from the map's markers in kind 3, or from SpawnList in the spawn kinds. The
// last loop then readies the first Side2Planned of them with look, timer, camp, tactics and size.
void TGU_Fight::InitSide2Fighters() {
  int j = 0;
  // Gives the free slot at j, or null once the side is full. It does not advance j; the caller
  // does so after filling the slot, because the id is worked out from j.
  const auto next = [&]() -> Human* { return j < kSideSlots ? &Side2[static_cast<std::size_t>(j)] : nullptr; };
  if (BattleKind == 3) {
    // The row-by-row order is a contract with PlaceFighters, which walks the markers the same way
    // and gives the nth marker's cell to slot n. Changing one order alone would put fighters on
    // each other's cells.
    for (int y = 0; y <= GridMax; ++y)
      for (int x = 0; x <= GridMax; ++x) {
        const FightCell& cell = Cell(y, x);
        Human* h = cell.NpcMarker != 0 ? next() : nullptr;
        if (!h) continue;
        h->Kind = cell.NpcMarker;
        // The slot is part of the id, so two fighters of one kind in slots 0 and 1 differ by
        // kIdSlotStep.
        h->Id = kSide2IdBase + kIdSlotStep * j + cell.NpcMarker;
        h->NpcIndex = NpcSlotIndex[cell.NpcMarker];
        h->Camp = cell.NpcCamp;
        NoteCamp(cell.NpcCamp);
        ++j;
      }
    Side2Planned = static_cast<std::uint8_t>(j);
  }
  // Comes before the count of start cells, so the cell at row 27, column 34 is not counted as one.
  if (BattleKind == 8 && BattleArg == 990300) Ground(27, 34).Blocked = 0;
  const bool spawnKind = SetUpKindIn(BattleKind, {1, 29, 31, 32}) || (BattleKind >= 4 && BattleKind <= 15) ||
                         (BattleKind >= 17 && BattleKind <= 27);
  if (spawnKind && (AutoFightPlan == 0 || AutoFightPlan == 2)) {
    // Stays -1 when no cap applies. A 0 is a real result: no start cells, so no fighters planned.
    int starts = -1;
    if (SetUpKindIn(BattleKind, {4, 8, 9})) {
      starts = 0;
      for (int y = 0; y <= GridMax; ++y)
        for (int x = 0; x <= GridMax; ++x)
          if (Ground(y, x).Blocked == 2) ++starts;
    } else if (SetUpKindIn(BattleKind, {1, 7, 10, 12, 14, 17, 19, 20, 21, 22, 27, 29})) {
      // The first interior start cell of camp 2 and its neighbours on the field.
      for (int y = 1; y < GridMax && starts < 0; ++y)
        for (int x = 1; x < GridMax && starts < 0; ++x) {
          // The loops stay off the outermost rows and columns so that the neighbours at -1 and +1
          // remain within 0 to GridMax. The count runs from 1 to 9: a start cell with three
          // neighbours on the field gives 4.
          if (Ground(y, x).Blocked != 2) continue;
          starts = 1;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if ((dx != 0 || dy != 0) && Ground(y + dy, x + dx).OnField) ++starts;
        }
    }
    // The cap can only lower the plan: 12 planned and 9 starts give 9, while 5 planned stay 5.
    if (starts >= 0 && starts < Side2Planned) Side2Planned = static_cast<std::uint8_t>(starts);
    for (const SpawnRecord& r : SpawnList) {
      if (r.Kind == 0) continue;
      for (int n = 0; n < r.Count; ++n) {
        Human* h = next();
        // Leaves only the inner loop. Later records find the side full at once and add nothing.
        if (!h) break;
        h->Id = kSide2IdBase + kIdSlotStep * j + r.Kind;
        h->Kind = r.Kind;
        h->NameIndex = r.NameIndex;
        h->NpcIndex = NpcSlotIndex[r.Kind];
        // The name by its index among the scene's object names (the NPC record's for index 0),
        // unless the start data name the fighter themselves.
        if (r.Name.length != 0) {
          h->ShortName = r.Name;
        } else if (r.NameIndex == 0) {
          h->ShortName.Assign(NpcNameOfKind(r.Kind));
        } else {
          const auto& objectName = BattlePortSet().sceneObjectName;
          h->ShortName.Assign(objectName ? objectName(r.NameIndex) : std::string());
        }
        ++j;
      }
    }
  }
  // In the remaining kinds a fighter keeps the camp it already has, such as the marker's camp in
  // kind 3.
  const bool campTwo = SetUpKindIn(BattleKind, {1, 4, 8, 9, 10, 12, 17, 29, 31}) || (BattleKind >= 19 && BattleKind <= 27);
  const auto& initTactics = BattlePortSet().initFighterTactics;
  for (int k = 0; k < Side2Planned && k < kSideSlots; ++k) {
    Human& h = Side2[static_cast<std::size_t>(k)];
    if (BattleKind == 3) h.ShortName.Assign(NpcNameOfKind(h.Kind));
    if (BattleKind != 9 && !SetUpOwnOpening(SelfRole)) {
      // The fighter stands with its NPC record's hit points and size: a fighter left at 0 hit
      // points counts as already fallen, so no hit report could ever take it out of the battle.
      h.InUse = 1;
      // Has to run before SetUnitSize below, which works from the Size taken over here.
      TakeNpcLook(h, true);
      if (TGTime* timer = FighterTimer(2, k)) timer->Reset();
      ApplyMountTable(h);
    }
    if (campTwo) {
      h.Camp = 2;
      NoteCamp(2);
      if (initTactics) initTactics(k);
    }
    // Copied after the port call, so that anything the call put into Tactics is in the copy too.
    h.TacticsCopy = Tactics[static_cast<std::size_t>(k)];
    if (h.InUse && !h.Fallen) SetUnitSize(k);
  }
}

// Turns the size class into SizeX and SizeY. Class 5 gives SizeX 2 and SizeY 1, and a class not
// listed, such as 6, is reset to 0. Kinds 50001 to 50005 are tested first because they also end up
// as class 4, but with 21 instead of 1.
void TGU_Fight::SetUnitSize(int side2Index) {
  Human& h = Fighter2(side2Index);
  if (h.Kind >= 50001 && h.Kind <= 50005) {
    h.SizeY = h.SizeX = 21;
    h.Size = 4;
    h.SizeSub = 2;
    return;
  }
  switch (h.Size) {
    case 3: h.SizeY = h.SizeX = 2; break;
    case 4: h.SizeY = h.SizeX = 1; break;
    case 5: h.SizeY = 1; h.SizeX = 2; break;
    case 8: h.SizeY = 7; h.SizeX = 0; break;
    case 9: h.SizeY = 2; h.SizeX = 0; break;
    default: h.SizeY = h.SizeX = 0; h.Size = 0; break;
  }
}

// Steps 2, 3 and 6 go by the Placed flag, while step 4 goes by a cell still at (0, 0). The
// trimming therefore has to come after every step that can place a side-2 fighter.
void TGU_Fight::PlaceFighters() {
  const bool ownOpening = SetUpOwnOpening(SelfRole);
  // 1. The survey: the centre of each camp's start area and the spread of its fighters.
  int c1x = 0, c1y = 0, c2x = 0, c2y = 0, marks1 = 0, marks2 = 0;
  for (int y = 0; y <= GridMax; ++y)
    for (int x = 0; x <= GridMax; ++x) {
      const TerrainCell& t = Ground(y, x);
      if (!t.OnField || !IsDeployCell(*this, y, x)) continue;
      const FightCell& c = Cell(y, x);
      // Each match overwrites the one before, so the point kept is that of the camp's last start
      // cell in row order. It serves only as a point to face.
      if (t.Blocked == 1) c1x = c.ScreenX, c1y = c.ScreenY, ++marks1;
      if (t.Blocked == 2) c2x = c.ScreenX, c2y = c.ScreenY, ++marks2;
    }
  // Both camps take the smaller count: 6 and 14 marks become 6 and 6.
  marks1 = marks2 = std::min(marks1, marks2);
  if (SetUpKindIn(BattleKind, {5, 11, 13, 15}) || (BattleKind == 12 && SetUpArenaEvent(BattleArg))) {
    marks1 = 10;
    marks2 = 20;
  }
  std::array<int, 3> spread{};
  // The floor of 1 avoids a division by zero in the modulo below when a camp has no start cells.
  const std::array<int, 3> modulus{std::max(marks1, 1), std::max(marks2, 1), std::max(marks1, 1)};
  // Camp 1 looks towards camp 2's point, and every other camp towards camp 1's.
  const auto otherCentre = [&](std::uint8_t camp, int& x, int& y) {
    x = camp == 1 ? c2x : c1x;
    y = camp == 1 ? c2y : c1y;
  };
  Human& self = Side1[0];
  const auto placeSelf = [&](int x, int y) {
    // The old cell has to be saved first, because SetUpStand overwrites it.
    self.PrevCellX = self.CellX;
    self.PrevCellY = self.CellY;
    int tx = 0, ty = 0;
    otherCentre(self.Camp, tx, ty);
    SetUpStand(*this, self, x, y, tx, ty);
    // The row is the second argument and the column the last one.
    if (!ownOpening) AddCellWeights(0, y, self.Size, self.Camp, x);
    CenterViewOnSelf(self.PixelX, self.PixelY);
    SetUpSend(227);
  };

  // 2. The map's NPC markers, and the player on the first cell of its camp.
  if (BattleKind == 3) {
    int j = 0;
    if (!ownOpening)
      for (int y = 0; y <= GridMax; ++y)
        for (int x = 0; x <= GridMax && j < kSideSlots; ++x) {
          if (Cell(y, x).NpcMarker == 0) continue;
          Human& h = Side2[static_cast<std::size_t>(j++)];
          int tx = 0, ty = 0;
          otherCentre(h.Camp, tx, ty);
          SetUpStand(*this, h, x, y, tx, ty);
          AddCellWeights(0, y, h.Size, h.Camp, x);
        }
    // Events 5601 to 5603 use camp 1's cells whatever the player's camp. A camp of 0 finds no
    // cell, as 0 is the value of unmarked ground.
    const std::uint8_t want = BattleArg >= 5601 && BattleArg <= 5603 ? 1 : self.Camp;
    for (int y = 0; y <= GridMax && !self.Placed; ++y)
      for (int x = 0; x <= GridMax && !self.Placed; ++x)
        if (Ground(y, x).Blocked == want && want != 0) placeSelf(x, y);
  }

  // 3. One pass over the start areas.
  if (SetUpKindIn(BattleKind, {1, 4, 5, 6, 7, 8, 9, 10, 12, 17, 18, 22, 32})) {
    const bool shifted = SetUpKindIn(BattleKind, {4, 8, 9, 10}) && AutoFightPlan != 3;
    for (int y = 0; y <= GridMax; ++y)
      for (int x = 0; x <= GridMax; ++x) {
        const TerrainCell& t = Ground(y, x);
        if (!t.OnField || !IsDeployCell(*this, y, x)) continue;
        // The break after a placement limits a cell to one side-1 fighter, and the loop below
        // likewise to one of side 2.
        for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
          Human& h = Side1[static_cast<std::size_t>(i)];
          if (!h.InUse || h.Placed) continue;
          // Camps 3 and up have no start marks of their own on this side: they share camp 2's in
          // kinds 7 and 8, and camp 1's elsewhere.
          const std::uint8_t cls = h.Camp >= 3 ? (BattleKind == 7 || BattleKind == 8 ? 2 : 1) : h.Camp;
          if (cls == 0 || cls != t.Blocked) continue;
          const int m = modulus[cls - 1];
          // Spreads the slots over the cells. With m = 4, the camp's first cell accepts slots 0,
          // 4, 8 and so on, the second 1 and 5, the third 2 and 6. From the fourth cell on any
          // waiting slot is taken, so nobody is held back by the pattern.
          if (i % m != spread[cls - 1] && spread[cls - 1] < m - 1) continue;
          if (i == 0) {
            placeSelf(x, y);
          } else {
            int tx = 0, ty = 0;
            otherCentre(h.Camp, tx, ty);
            h.Placed = 1;
            h.Facing = FacingBetween(Cell(y, x).ScreenX, Cell(y, x).ScreenY, tx, ty, h.Facing);
            if (!ownOpening) AddCellWeights(0, y, h.Size, h.Camp, x);
          }
          break;
        }
        for (int j = 0; j < Side2Count && j < kSideSlots; ++j) {
          Human& h = Side2[static_cast<std::size_t>(j)];
          // The limits of 1 to 149 keep the neighbour test below within indexes 0 to 150.
          if (!h.InUse || h.Placed || y < 1 || y > 149 || x < 1 || x > 149) continue;
          // These kinds get no cell here and stay unplaced. 44008 falls between the two ranges and
          // is placed normally.
          if ((h.Kind >= 44003 && h.Kind <= 44007) || (h.Kind >= 44009 && h.Kind <= 44999) ||
              (h.Kind >= 41391 && h.Kind <= 41399))
            continue;
          bool fits = t.Blocked == h.Camp;
          // In kind 1 a cell next to a start cell will do as well, which widens the area by one
          // ring.
          if (!fits && BattleKind == 1)
            for (int dy = -1; dy <= 1 && !fits; ++dy)
              for (int dx = -1; dx <= 1 && !fits; ++dx)
                fits = (dx != 0 || dy != 0) && Ground(y + dy, x + dx).Blocked == h.Camp;
          if (!fits || CampWeight(y, x, h.Camp) > 98) continue;
          int px = x, py = y;
          if (shifted && h.Camp != self.Camp) {
            // The shared random table spreads a foreign camp around its cell.
            px = std::clamp(x + RandomByte((x + 2 * y + j) % 256, 3) - 1, 1, 149);
            // The two indexes weigh x and y differently, so the shifts are drawn apart: x = 60, y
            // = 50, j = 3 reads entry 163 for the column and 173 for the row. They depend only on
            // cell, slot and table.
            py = std::clamp(y + RandomByte((2 * x + y + j) % 256, 3) - 1, 1, 149);
          }
          int tx = 0, ty = 0;
          otherCentre(h.Camp, tx, ty);
          SetUpStand(*this, h, px, py, tx, ty);
          // A siege engine keeps its fixed cell of the siege map whatever cell it was given.
          if (BattleKind == 8) PlaceSiegeEngine(*this, j);
          // Uses the fighter's own cell instead of (px, py), since a siege engine may have ended
          // up elsewhere. A fighter without hit points adds no weight.
          if (h.Hp > 0) AddCellWeights(0, h.CellY, h.Size, h.Camp, h.CellX);
          break;
        }
        // Counts every start cell passed, whether or not someone took it. The counter stops at the
        // modulus, which keeps the any-slot rule in force.
        if (t.Blocked >= 1 && t.Blocked <= 2) {
          int& counter = spread[t.Blocked - 1];
          if (counter < modulus[t.Blocked - 1]) ++counter;
        }
      }
  }

  // 4. The kinds with a fixed start cell.
  const bool fixedStart = SetUpKindIn(BattleKind, {5, 7, 11, 13, 15, 19, 22}) ||
                          (BattleKind == 12 && SetUpArenaEvent(BattleArg));
  // Catches a player whom the pass above did not place: a cell of (0, 0) means none was given.
  if (fixedStart && SelfRole != kSetUpSpectator && !self.Hidden && self.CellX == 0 && self.CellY == 0)
    PlacePlayerAtStart(c1x, c1y, c2x, c2y);

  // 5. Hidden side-1 fighters leave the grid.
  for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
    Human& h = Side1[static_cast<std::size_t>(i)];
    if (!h.InUse || !h.Hidden) continue;
    h.PrevCellX = h.CellX;
    h.PrevCellY = h.CellY;
    h.CellX = h.CellY = 0;
  }

  // 6. Side-2 fighters without a start cell leave the battle.
  const bool trims = SetUpKindIn(BattleKind, {1, 6, 7, 12, 31, 32}) || (BattleKind >= 17 && BattleKind <= 26);
  if (trims && !ownOpening && AutoFightPlan != 1) {
    int placed = 0;
    for (Human& h : Side2) {
      if (!h.InUse) continue;
      if (h.Placed)
        ++placed;
      else
        h.InUse = 0;
    }
    if (placed < Side2Planned) Side2Planned = static_cast<std::uint8_t>(placed);
  }

  // 7. The kinds' fixed facings.
  if (BattleKind == 15) self.Facing = 7;
  // Has to come after the placing, because SetUpStand sets a facing of its own.
  if (BattleKind == 13 && !SetUpArenaEvent(BattleArg)) {
    self.Facing = 5;
    self.ShownFrame = 0;
    for (Human& h : Side2) {
      if (!h.InUse || h.Placed) continue;
      if (h.Kind == 58130) h.Facing = 1, h.ShownFrame = 0;
      if (h.Kind == 58128 || h.Kind == 58129) h.Facing = 3, h.ShownFrame = 0;
    }
  }
  UpdateFighterCounts();
  ShowMoveRange(*this);
}

// The narrow cases are tested before the general hall row, since kinds 5 and 13 belong to both.
// Kind 5 with event 9607 starts camp 1 at (104, 75); with event 9601 it falls through to (60, 20).
void TGU_Fight::PlacePlayerAtStart(int camp1X, int camp1Y, int camp2X, int camp2Y) {
  Human& self = Side1[0];
  const bool campOne = self.Camp == 1;
  int x = self.CellX, y = self.CellY;
  const bool arena = SetUpKindIn(BattleKind, {5, 11, 13, 15}) || (BattleKind == 12 && SetUpArenaEvent(BattleArg));
  if (BattleKind == 7) {
    x = campOne ? 47 : 48;
    y = campOne ? 45 : 62;
  } else if (BattleKind == 13 && !SetUpArenaEvent(BattleArg)) {
    x = campOne ? 20 : 32;
    y = campOne ? 26 : 27;
  } else if (BattleKind == 5 && BattleArg >= 9606 && BattleArg <= 9613) {
    // The other camp has a single cell for all eight events; only camp 1's start depends on the
    // event.
    if (!campOne) {
      x = 105, y = 162;
    } else if (BattleArg == 9606) {
      x = 101, y = 74;
    } else if (BattleArg == 9607) {
      x = 104, y = 75;
    } else if (BattleArg == 9610 || BattleArg == 9611) {
      x = 102, y = 74;
    } else {
      x = 101, y = 77;
    }
  } else if (arena) {
    x = 60;
    y = campOne ? 20 : 93;
  }
  const int tx = campOne ? camp2X : camp1X, ty = campOne ? camp2Y : camp1Y;
  SetUpStand(*this, self, x, y, tx, ty);
  // Unlike placeSelf, this path neither saves the previous cell nor centres the view.
  if (!SetUpOwnOpening(SelfRole)) AddCellWeights(0, y, self.Size, self.Camp, x);
  SetUpSend(227);
}

// The order matters. Fighters must fill their slots before PlaceFighters can hand out cells, and
// the counts are refreshed first because its main pass loops up to Side1Count and Side2Count.
void TGU_Fight::SetUpBattle() {
  SetCommandAvailability();
  InitPlayerFighter();
  InitSide2Fighters();
  UpdateFighterCounts();
  LayOutCells();
  // The siege map's structures block their cells before anyone is placed.
  if (BattleKind == 8) SetUpStructuresFromScene(*this);
  PlaceFighters();
  CountSides();
  MergeSides();
  if (!SetUpOwnOpening(SelfRole)) UpdateFighterCounts();
  EndAction(true);
  // Read only now, since the trimming in PlaceFighters may have lowered the plan.
  Side2Placed = Side2Planned;
  SetUpDone = 1;
}

}  // namespace xv
