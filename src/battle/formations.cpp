/*
 * Works out which cells a formation covers, who counts as a member and which art it lends to an
 * attack. For a field formation, PlaceFormation sets the player's FormationArt,
 * UpdateFormationCell writes the pattern into the cells' effect fields, and CountFormationMembers
 * compares the fighters standing there with the number required. The resulting InFormation flag is
 * what UseFormationArt relies on, so the cells must be marked before the count and the count made
 * before the attack. Group formations take another path: they raise per-cell counters, and the
 * holder remembers its cells so that the same ones can be lowered again.
 */
#include "battle/formations.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "battle/skill_tables.h"

namespace xv {
namespace {

// Nine formations plus entry 0, which stands for "no formation" and is where unknown art codes end
// up.
constexpr int kFormationFormations = 10;
// The position in this table is the formation number that indexes the tables below, so all of them
// must keep the same order.
constexpr std::array<std::int32_t, kFormationFormations> kFormationFormationArts = {0,      101901, 111301, 230601, 261501,
                                                                  190701, 121201, 361101, 212301, 223301};
// Equals the number of x marks in each pattern (formation 4 has 2 + 3 + 2 = 7). Fighters sharing a
// cell are not counted, so a pattern with fewer marks than members could not be completed.
constexpr std::array<int, kFormationFormations> kFormationMembers = {0, 3, 7, 7, 7, 5, 4, 3, 3, 5};
constexpr std::array<int, kFormationFormations> kFormationClassA = {10, 3, 2, 2, 4, 2, 2, 11, 2, 11};
constexpr std::array<int, kFormationFormations> kFormationClassB = {10, 3, 11, 11, 11, 2, 11, 11, 2, 11};
// The leading digits of the art code: 101901 / 10000 = 10. A skill number belongs to the family
// when dividing it by 100 gives the same value, as 1019 / 100 does.
constexpr std::array<int, kFormationFormations> kFormationFamily = {0, 10, 11, 23, 26, 19, 12, 36, 21, 22};

// The 5 x 5 patterns, row 0 first; the centre (2, 2) is the deploying fighter's cell.
using FormationPattern = std::array<const char*, 5>;
constexpr std::array<FormationPattern, kFormationFormations> kFormationPatterns = {{
    {".....", ".....", ".....", ".....", "....."},
    {".....", ".x.x.", "..x..", ".....", "....."},
    {".....", ".....", "x.x.x", ".x.x.", "x...x"},
    {"..x..", "x...x", "..x..", "x...x", "..x.."},
    {".....", ".x.x.", "x.x.x", ".x.x.", "....."},
    {".....", ".....", "..x..", ".x.x.", "x...x"},
    {".....", ".....", "..x..", ".x.x.", "..x.."},
    {".....", ".....", "..x..", ".x.x.", "....."},
    {".....", ".....", "..x..", ".x.x.", "....."},
    {".....", ".x.x.", "..x..", ".x.x.", "....."},
}};

// The group formations' five cells (dx, dy) around the holder, formations 1..4.
struct FormationOffset {
  int dx, dy;
};
// Entry 0 is empty so that the formation number can be used as the index directly.
constexpr std::array<std::array<FormationOffset, 5>, 5> kFormationGroupShapes = {{
    {},
    {{{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}}},
    {{{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}}},
    {{{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}}},
    {{{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}}},
}};

constexpr std::int32_t kFormationFirstGroupArt = 4127, kFormationLastGroupArt = 4130;
// Art 4127 minus this base gives group formation 1, and 4130 gives 4.
constexpr std::int32_t kFormationGroupArtBase = 4126;

// An unknown code has number 0, so the index stays inside the table and yields its neutral entry.
template <typename Table>
int FormationLookup(const Table& table, std::int32_t artCode) {
  return table[static_cast<std::size_t>(FormationNumber(artCode))];
}

bool FormationOnField(const TGU_Fight& f, int row, int col) {
  return row >= 0 && col >= 0 && row < kTerrainSize && col < kTerrainSize &&
         f.Terrain[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].OnField != 0;
}

void FormationClearEffect(FightCell& c) {
  c.EffectOn = 0;
  c.EffectCamp = 0;
  c.EffectArt = 0;
  c.EffectMembers = 0;
  c.EffectFamily = 0;
  // 10 is the class the tables give for "no formation"; it asks for weapon code 20.
  c.EffectClassA = c.EffectClassB = 10;
}

// The player's fighter takes the own character's formation values.
void FormationTakeOwnFormationValues(TGU_Fight& f) {
  const auto& port = BattlePortSet().ownFormationValues;
  // Without the port the fighter keeps the values it already has.
  if (!port) return;
  TakeFormationValues(f.Side1[0], port());
}

int FormationOwnWeaponCode(const TGU_Fight& f) {
  const auto& port = BattlePortSet().weaponCode;
  return port ? port() : WeaponClass(f.Side1[0].WeaponItem);
}

// A command 3 or 27 being chosen while the player is ready is cancelled.
void FormationCancelPendingArtCommand(TGU_Fight& f) {
  const std::uint8_t code = f.Current.ActionCode;
  // Performing must still be 0, so an action already under way is left alone.
  if (f.Side1[0].Performing == 0 && (code == 3 || code == 27) && f.SelfReady()) CancelAction(f);
}

// The skill slots to clear are read from the effect on the cell the fighter stands on at this
// moment. Under art 101901 both classes are 3, so only slot 3 is cleared.
void FormationClearMemberValues(TGU_Fight& f, Human& h) {
  h.FormationCount = 0;
  h.FormationSkillArt = 0;
  const FightCell& c = f.Cell(h.CellY, h.CellX);
  const int a = FormationClassA(c.EffectArt), b = FormationClassB(c.EffectArt);
  if (a >= 0 && a < 12) h.FormationSkills[static_cast<std::size_t>(a)] = 0;
  if (b >= 0 && b < 12) h.FormationSkills[static_cast<std::size_t>(b)] = 0;
  h.InFormation = 0;
}

}  // namespace

void TakeFormationValues(Human& h, const BattleFormationValues& v) {
  h.FormationSkills[0] = 0;
  h.FormationSkills[2] = v.skills[0];
  h.FormationSkills[3] = v.skills[1];
  h.FormationSkills[4] = v.skills[2];
  // 2307 / 100 = 23 is the family of formation 3, whereas 3800 / 100 = 38 matches no family and
  // the skill would never count.
  h.FormationSkills[11] = static_cast<std::int16_t>(v.skills[3] == 3800 ? 2307 : v.skills[3]);
  // Rebuilds the art code from the shorter number: 1019 becomes 101901. A value of 0 becomes 1,
  // which is no formation's art.
  h.FormationSkillArt = v.formation * 100 + 1;
}

int FormationNumber(std::int32_t artCode) {
  for (std::size_t n = 1; n < kFormationFormationArts.size(); ++n)
    if (kFormationFormationArts[n] == artCode) return static_cast<int>(n);
  return 0;
}

int FormationMembers(std::int32_t artCode) { return FormationLookup(kFormationMembers, artCode); }
int FormationClassA(std::int32_t artCode) { return FormationLookup(kFormationClassA, artCode); }
int FormationClassB(std::int32_t artCode) { return FormationLookup(kFormationClassB, artCode); }
int FormationFamily(std::int32_t artCode) { return FormationLookup(kFormationFamily, artCode); }

int WeaponOfClassA(int formationClass) {
  switch (formationClass) {
    case 2: return 12;
    case 3: return 15;
    case 4: return 13;
    case 11: return 0;
    default: return 20;
  }
}

// Class 11 therefore accepts two weapon codes, 0 and 18; for the other classes both functions
// agree.
int WeaponOfClassB(int formationClass) { return formationClass == 11 ? 18 : WeaponOfClassA(formationClass); }

int SkillSlotOfWeapon(int weapon) {
  switch (weapon) {
    case 0: case 18: return 11;
    case 12: return 2;
    case 13: return 4;
    case 15: return 3;
    // Slot 0 is the one TakeFormationValues keeps at 0, so for a fighter filled by it an unlisted
    // weapon finds no skill and is not counted.
    default: return 0;
  }
}

std::uint8_t InFormationPattern(const TGU_Fight& f, int row, int col, int fighter) {
  const Human& c = f.Side1[BattleIndex(fighter, 0, kSideSlots - 1, "side 1")];
  const int ry = row - c.CellY, rx = col - c.CellX;
  if (std::abs(ry) + std::abs(rx) > 4 || std::abs(ry) > 2 || std::abs(rx) > 2) return 0;
  const int dy = ry + 2, dx = rx + 2;
  int r = 0, k = 0;
  // Turns the field offset into pattern coordinates. The two outer cells of formation 1 lie one
  // row up (row - 1) for facings 6 and 7, one row down for 2 and 3, one column left for 0 and 1,
  // and one column right for 4 and 5.
  switch (c.Facing) {
    case 0: case 1: r = dx; k = dy; break;
    case 2: case 3: r = 4 - dy; k = dx; break;
    case 4: case 5: r = 4 - dx; k = 4 - dy; break;
    case 6: case 7: r = dy; k = dx; break;
    default: return 0;
  }
  // An art that is no field formation picks the all-dots pattern, so no cell belongs to it.
  const FormationPattern& p = kFormationPatterns[static_cast<std::size_t>(FormationNumber(c.FormationArt))];
  return p[static_cast<std::size_t>(r)][k] == 'x' ? 1 : 0;
}

void UpdateFormationCell(TGU_Fight& f, int row, int col, int fighter) {
  if (!FormationOnField(f, row, col)) return;
  const Human& h = f.Side1[BattleIndex(fighter, 0, kSideSlots - 1, "side 1")];
  if (h.InUse == 0 || h.Fallen != 0) return;
  FightCell& c = f.Cell(row, col);
  // The cell is not covered by this fighter. An effect with the fighter's own current art stays,
  // as does one of another camp; anything else of its camp is cleared. With FormationArt at 0 the
  // first exception falls away, which is how a lifted formation disappears.
  if (h.FormationArt == 0 || InFormationPattern(f, row, col, fighter) == 0) {
    if (h.FormationArt != 0 && h.FormationArt == c.EffectArt) return;
    if (c.EffectCamp != h.Camp) return;
    FormationClearEffect(c);
    return;
  }
  // An existing effect is never overwritten: whoever marked the cell first keeps it, and the
  // overlap is only reported through FormationTouched.
  if (c.EffectOn != 0) {
    f.FormationTouched = 1;
    return;
  }
  const std::uint8_t type = c.AreaType[1];
  // A cell out of walking reach whose area type is 2 to 7 or 9 cannot carry the formation. Type 8
  // does not block it.
  if (c.WalkSteps >= kOutOfReach && ((type >= 2 && type <= 7) || type == 9)) {
    f.FormationTouched = 1;
    return;
  }
  // The table values are copied into the cell, so the member count can work from the cell alone
  // without finding the fighter who deployed the formation.
  c.EffectOn = 1;
  c.EffectCamp = h.Camp;
  c.EffectArt = h.FormationArt;
  c.EffectMembers = static_cast<std::uint8_t>(FormationMembers(h.FormationArt));
  c.EffectFamily = static_cast<std::uint16_t>(FormationFamily(h.FormationArt));
  c.EffectClassA = static_cast<std::uint8_t>(FormationClassA(h.FormationArt));
  c.EffectClassB = static_cast<std::uint8_t>(FormationClassB(h.FormationArt));
  f.CellEffectsOn = 1;
}

// Two passes: the first counts valid members per camp, the second compares each fighter's cell
// with the finished count. They cannot be merged, because a fighter early in the list would be
// judged on a partial count.
void CountFormationMembers(TGU_Fight& f) {
  // Comes first because the loop below checks the player's fighter against these values.
  FormationTakeOwnFormationValues(f);
  std::array<int, 256> counts{};
  const int n = f.Side1Count < kSideSlots ? f.Side1Count : kSideSlots;
  for (int j = 0; j < n; ++j) {
    const Human& h = f.Side1[static_cast<std::size_t>(j)];
    if (h.InUse == 0 || h.Fallen != 0) continue;
    const FightCell& c = f.Cell(h.CellY, h.CellX);
    if (c.EffectOn == 0 || c.EffectCamp != h.Camp || h.FormationSkillArt == 0 || h.FormationSkillArt != c.EffectArt) continue;
    // The slot and the weapon test go by the weapon his man holds on the map; a fighter whose man
    // is not on the map is not counted.
    std::uint16_t held = h.WeaponItem;
    if (const auto& man = BattlePortSet().manWeaponItem) {
      const std::optional<std::uint16_t> item = man(h.Id);
      if (!item) continue;
      held = *item;
    }
    const int w = WeaponClass(held);
    // For the player's fighter the weapon test uses the own character's code, while the skill slot
    // still follows the held item.
    const int v = j == 0 ? FormationOwnWeaponCode(f) : w;
    // Weapon code 15 leads to slot 3; a skill of 1019 there gives 1019 / 100 = 10 and fits
    // formation 1.
    const std::int16_t skill = h.FormationSkills[static_cast<std::size_t>(SkillSlotOfWeapon(w))];
    if (skill == 0 || skill / 100 != c.EffectFamily) continue;
    bool shared = false;
    // When two standing fighters share a cell, neither of them is counted.
    for (int k = 0; k < n && !shared; ++k) {
      const Human& o = f.Side1[static_cast<std::size_t>(k)];
      shared = k != j && o.InUse != 0 && o.Fallen == 0 && o.CellX == h.CellX && o.CellY == h.CellY;
    }
    if (shared) continue;
    // One match among the weapon codes of the cell's two classes is enough.
    if (v != WeaponOfClassA(c.EffectClassA) && v != WeaponOfClassB(c.EffectClassA) && v != WeaponOfClassA(c.EffectClassB) &&
        v != WeaponOfClassB(c.EffectClassB))
      continue;
    ++counts[h.Camp];
  }
  Human& self = f.Side1[0];
  // Saved before the loop below overwrites it; the break test at the end needs the old value.
  const std::uint8_t previous = self.InFormation;
  for (int k = 0; k < n; ++k) {
    Human& h = f.Side1[static_cast<std::size_t>(k)];
    // Camp 255 is passed over and keeps its previous count and flag.
    if (h.Camp == 255) continue;
    h.FormationCount = static_cast<std::uint8_t>(counts[h.Camp]);
    const FightCell& c = f.Cell(h.CellY, h.CellX);
    const std::uint8_t was = h.InFormation;
    // The count must match exactly: with 3 required, 4 counted fighters do not complete the
    // formation. The count is per camp, not per formation. The fighter judged here need not have
    // passed the weapon and skill tests itself; standing on a marked cell of its camp is enough.
    h.InFormation = c.EffectMembers != 0 && c.EffectCamp == h.Camp && c.EffectMembers == h.FormationCount ? 1 : 0;
    if (k == 0 && was == 0 && h.InFormation == 1 && h.FormationArt != 0) SendBattleCommand(232, 1, 0);
  }
  // Completion is announced only when the player deployed the formation, but a break is announced
  // whoever deployed it.
  if (previous == 1 && self.InFormation == 0) {
    SendBattleCommand(232, 0, 0);
    FormationCancelPendingArtCommand(f);
  }
}

void UseFormationArt(TGU_Fight& f, std::int32_t art) {
  Human& self = f.Side1[0];
  if (self.InFormation == 0) return;
  const std::int32_t e = f.Cell(self.CellY, self.CellX).EffectArt;
  const int family = FormationFamily(e);
  // The attack must belong to the formation's family: 1019 / 100 = 10 fits formation 1. Art 3800
  // is admitted for family 23 as a special case, since its own quotient is 38.
  if (family != art / 100 && !(art == 3800 && family == 23)) return;
  self.ArtId = (e / 100) * 100 + 1;
  // The level is looked up by the short number, 1019 for art 101901. Without the port ArtLevel
  // stays unchanged.
  if (const auto& level = BattlePortSet().ownSkillLevel) self.ArtLevel = static_cast<std::uint16_t>(level(e / 100));
}

void SendGroupFormation(std::int32_t value) {
  std::string body(4, '\0');
  // Writes the value lowest byte first: 412701 is 0x064C1D and goes out as 1D 4C 06 00. The
  // unsigned cast keeps the shift well defined for negative values.
  for (int i = 0; i < 4; ++i) body[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  body += '\x01';
  if (const auto& send = BattlePortSet().sendCoded) send(236, body);
}

void PlaceFormation(TGU_Fight& f) {
  TableStructure& list = f.Button(kCommandFormation);
  // A choice outside 1..Count falls back to the last entry of the list.
  const int entry = f.Current.ActionSub >= 1 && f.Current.ActionSub <= list.Count ? f.Current.ActionSub : list.Count;
  const std::int32_t a = list.Art(entry).ArtId;
  Human& self = f.Side1[0];
  if (a >= kFormationFirstGroupArt && a <= kFormationLastGroupArt) {
    // A fighter holds either a field or a group formation, so the field formation is withdrawn
    // before the group one is announced.
    if (self.FormationArt != 0) {
      self.FormationArt = 0;
      SendBattleCommand(236, 0, 0);
    }
    // Choosing the group formation already held switches it off, and this path returns without
    // ending the action.
    if (self.GroupFormation == a * 100 + 1) {
      SendGroupFormation(0);
      return;
    }
    if (self.GroupFormation != 0) SendGroupFormation(0);
    SendGroupFormation(a * 100 + 1);
    f.EndAction(true);
    return;
  }
  if (self.GroupFormation != 0) SendGroupFormation(0);
  SendBattleCommand(231, 0, 0);
  // Switching to a different field formation sends 236 with the art at 0 first, then again with
  // the new art. Choosing the same one skips the first message.
  if (self.FormationArt != 0 && self.FormationArt != a * 100 + 1) {
    self.FormationArt = 0;
    SendBattleCommand(236, 0, 0);
  }
  self.FormationArt = a * 100 + 1;
  SendBattleCommand(236, 0, 0);
  f.EndAction(true);
}

void LiftPlayerFormation(TGU_Fight& f) {
  Human& self = f.Side1[0];
  if (self.FormationArt == 0) return;
  // Cleared before the range is marked, because UpdateFormationCell removes the fighter's marks
  // only once its art no longer matches theirs.
  self.FormationArt = 0;
  MarkCommandRange(f, 4, 0);
  SendBattleCommand(236, 0, 0);
}

void TGU_Fight::RemoveFieldFormation(int side1Index) {
  Human& h = Fighter1(side1Index);
  h.FormationArt = 0;
  FormationClearMemberValues(*this, h);
  FormationTouched = 0;
  CellEffectsOn = 0;
  MarkCommandRange(*this, 4, side1Index);
  const int n = Side1Count < kSideSlots ? Side1Count : kSideSlots;
  // The whole camp loses its membership, not just the fighter who deployed the formation. The 232
  // goes out only when the player belongs to that camp.
  for (int j = 0; j < n; ++j) {
    Human& o = Side1[static_cast<std::size_t>(j)];
    if (o.Camp != h.Camp) continue;
    FormationClearMemberValues(*this, o);
    if (j == 0) SendBattleCommand(232, 0, 0);
  }
  if (h.Camp == Side1[0].Camp) FormationCancelPendingArtCommand(*this);
}

// Does not set GroupFormation itself. Unless the caller stores the matching code,
// RemoveGroupFormation returns early and the counters stay raised.
void TGU_Fight::AddGroupFormation(int side1Index, int k) {
  Human& h = Fighter1(side1Index);
  if (k < 1 || k > 4) return;
  for (std::size_t i = 0; i < 5; ++i) {
    const FormationOffset o = kFormationGroupShapes[static_cast<std::size_t>(k)][i];
    const int x = h.CellX + o.dx, y = h.CellY + o.dy;
    if (x < 0 || y < 0 || x > kCellHighest || y > kCellHighest) continue;
    ++Cell(y, x).CampOccupancy[static_cast<std::size_t>(k)];
    // The cells are recorded because the fighter may have moved by the time the formation is
    // removed.
    h.GroupFormationCells[i].Col = static_cast<std::uint8_t>(x);
    h.GroupFormationCells[i].Row = static_cast<std::uint8_t>(y);
  }
}

void TGU_Fight::RemoveGroupFormation(int side1Index) {
  Human& h = Fighter1(side1Index);
  if (h.GroupFormation < (kFormationFirstGroupArt * 100 + 1) || h.GroupFormation > (kFormationLastGroupArt * 100 + 1)) return;
  // 412801 / 100 - 4126 = 2. It is taken before GroupFormation is reset, since the loop needs it
  // to pick the counter.
  const int n = h.GroupFormation / 100 - kFormationGroupArtBase;
  h.GroupFormation = 0;
  h.GroupFormationState = {};
  for (GroupFormationCell& cell : h.GroupFormationCells) {
    if (n >= 1 && n <= 4) {
      std::int32_t& count = Cell(cell.Row, cell.Col).CampOccupancy[static_cast<std::size_t>(n)];
      // The counter stops at 0 even if a cell is released more often than it was taken.
      if (count > 0) --count;
    }
    cell = {};
  }
}

}  // namespace xv
