// Ground items and field objects (228, 232, 240..243) and the siege structures (250, 251): items
// lying on cells and picked up, the org-hall objects of the hall sieges with their guards, hit
// points and strike flags, and the structures of the siege maps whose fall opens their cells.
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "core/qe_util.h"

namespace xv {
namespace {

// Keeps the items, hall objects and siege structures of the battle state in step with the
// messages. Object and structure ids are turned into slots, and the hit point handlers then
// compare the stored id, so a record for something else in that slot is skipped. FieldObjectsSetup
// fills the object slots that FieldObjectHp and FieldObjectFlags work on, and reads the
// GuardObject that GuardObjectIndex stores, so that number must arrive first to count. Hit points
// of 0 lead to DestroyFieldObject or, for structures, to OpenStructureFootprint.
constexpr std::int32_t kFieldHpAtSetUp = 35;

// A cell of a message, checked against the grid in use.
void FieldCheckCell(const TGU_Fight& state, int row, int col) {
  // GridMax itself is a valid row or column: with 50, cell 50 passes and 51 throws. The callers
  // pass unsigned bytes, so there is no lower bound to test.
  if (row > state.GridMax || col > state.GridMax) throw RangeError("cell " + std::to_string(row) + "," + std::to_string(col));
}

bool FieldHallSiege(const TGU_Fight& state) {
  const std::int32_t a = state.BattleArg;
  return (a >= 9601 && a <= 9613) || (a >= 9701 && a <= 9705);
}

bool FieldIn(std::int32_t v, std::int32_t first, std::int32_t last) { return v >= first && v <= last; }
bool FieldGuardedKind(std::int32_t k) { return FieldIn(k, 44003, 44999) && k != 44008; }
bool FieldIdolItem(std::uint16_t item) { return FieldIn(item, 40421, 40425) || FieldIn(item, 33731, 33733); }

// Without the port the name is empty and the note shows just the words around it.
std::string FieldItemName(std::uint16_t item) {
  const auto& name = BattlePortSet().itemName;
  return name ? name(item) : std::string();
}

void FieldNote(std::string_view text) { BattleNoteLine(text, 0); }

}  // namespace

namespace battle_messages {

// A record is row, column and an item word, 4 bytes. A bad cell or item throws at that record,
// with the earlier items already placed.
void GroundItems(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 4; ++k) {
    const std::size_t at = 1 + 4 * k;
    const int row = body.Byte(at), col = body.Byte(at + 1);
    const std::uint16_t item = body.WordAt(at + 2);
    FieldCheckCell(state, row, col);
    const std::uint16_t index = ItemIndexOf(item);
    // Tested before ItemTable is read with it and before the cell is touched.
    if (index >= kItemTableRoom) throw RangeError("item index " + std::to_string(index));
    FightCell& cell = state.Cell(row, col);
    cell.ObjectKind = item;
    cell.ObjectClass = ItemTable[index].fullValue;
    NoteItemPlaced(state, row, col);
  }
  state.GroundDirty = 1;
}

void ItemPickedUp(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  // Pick-ups by side 2 are ignored as a whole, so their cell keeps its item here.
  if (id >= kSide2IdBase) return;
  const int row = body.Byte(5), col = body.Byte(6);
  FieldCheckCell(state, row, col);
  const FoundFighter found = FindFighterById(state, id, state.Side1Count);
  if (!found) return;
  FightCell& cell = state.Cell(row, col);
  // Read before the cell is cleared below, because the note needs the item's name.
  const std::uint16_t item = cell.ObjectKind;
  const bool contest = state.BattleKind == 11 || state.BattleKind == 13;
  // Outside the contests, kinds 11 and 13, the player's own pick-ups alone are told. In a contest
  // those of other side-1 fighters are told too, and the idol items add the finder's name.
  if (!contest && state.Side1[0].Id == id) {
    FieldNote(CutOnCharacter(std::string("捡到"_gbk) + FieldItemName(item), 68));
  } else if (contest) {
    if (FieldIdolItem(item)) {
      // The limits follow the GBK lengths: 21 bytes for name and space, 4 more for the
      // two-character verb make 25, and 7 for the space and three characters make 32. A long name
      // is cut, not the words after it.
      std::string note = CutOnCharacter(std::string(found.fighter->ShortName.View()) + " ", 21);
      note = CutOnCharacter(note + std::string("捡到"_gbk), 25);
      note = CutOnCharacter(note + std::string(" 守护神"_gbk), 32);
      FieldNote(note);
    } else {
      FieldNote(CutOnCharacter(std::string("捡到"_gbk) + FieldItemName(item), 68));
    }
  }
  // Called while the cell still holds the item; the clearing follows.
  NoteItemTaken(state, row, col);
  cell.ObjectKind = 0;
  cell.ObjectExtra = 0;
}

// Works in two passes: the hall list builds the objects and their ids, then the body's records set
// hit points by those ids. The second pass finds nothing to match unless the first has run.
void FieldObjectsSetup(TGU_Fight& state, const BattleBody& body) {
  if (!FieldHallSiege(state)) return;
  const BattlePorts& ports = BattlePortSet();
  const std::uint8_t tag = body.Byte(1);
  // The last two digits pick the layer: 9613 gives 26, and 9601 and 9701 both give 2.
  if (ports.restoreHallLayer) ports.restoreHallLayer((state.BattleArg % 100) * 2);
  const std::vector<HallObjectRecord> hall = ports.hallObjects ? ports.hallObjects() : std::vector<HallObjectRecord>{};
  state.FieldObjectCount = static_cast<std::int32_t>(hall.size());
  for (std::size_t i = 0; i < hall.size(); ++i) {
    // The last slot is left unfilled: with 10 slots, index 8 is the highest accepted.
    if (i >= kFieldObjectSlots - 1) throw RangeError("hall object " + std::to_string(i));
    const HallObjectRecord& record = hall[i];
    FieldObject& o = state.FieldObjects[i];
    o.InUse = 1;
    o.Kind = record.Kind;
    o.Number = record.Code;
    o.Id = kFieldObjectIdBase + static_cast<std::int32_t>(i) * kIdSlotStep + o.Number;
    o.NpcIndex = NpcSlotIndex[o.Kind];
    o.State = record.State;
    o.Hp = kFieldHpAtSetUp;
    o.Tag = tag;
    const bool guarded = FieldGuardedKind(o.Kind);
    const bool tower = FieldIn(o.Kind, 41391, 41399);
    if (!guarded && !tower) continue;
    for (int j = 0; j < state.Side2Count && j < kSideSlots; ++j) {
      Human& guard = state.Side2[static_cast<std::size_t>(j)];
      // A tower takes the first side-2 slot whatever its kind; a guarded object looks on for a
      // fighter of a guarded kind.
      if (!tower && !FieldGuardedKind(guard.Kind)) continue;
      state.GuardKind = static_cast<std::uint16_t>(guard.Kind);
      // The id is built again with GuardObject in place of the list position, and the guard
      // receives the same id as its owner, which ties the two together.
      o.Id = kFieldObjectIdBase + state.GuardObject * kIdSlotStep + o.Number;
      guard.OwnerId = o.Id;
      guard.ObjectIndex = state.GuardObject;
      break;
    }
  }
  // Records start at 2, after the tag. The tag does not disturb the count: two records make 11
  // bytes, and 11 / 5 is 2.
  for (std::size_t k = 0; k < body.Length() / 5; ++k) {
    const std::size_t at = 2 + 5 * k;
    const std::int32_t id = body.DWordAt(at);
    const int v = FieldObjectSlotOf(id);
    FieldObject& o = state.FieldObjects[static_cast<std::size_t>(v)];
    if (o.Id != id) continue;
    o.Hp = body.Byte(at + 4);
    ShowObjectDamage(state, v);
    if (o.Hp < 1) DestroyFieldObject(state, v);
  }
  state.MarksDirty = 1;
}

void GuardObjectIndex(TGU_Fight& state, const BattleBody& body) {
  state.GuardObject = body.WordAt(1);
  state.MergePending = 0;
}

void FieldObjectHp(TGU_Fight& state, const BattleBody& body) {
  const BattlePorts& ports = BattlePortSet();
  for (std::size_t k = 0; k < body.Length() / 5; ++k) {
    const std::size_t at = 1 + 5 * k;
    const std::int32_t id = body.DWordAt(at);
    const int v = FieldObjectSlotOf(id);
    FieldObject& o = state.FieldObjects[static_cast<std::size_t>(v)];
    if (o.InUse == 0 || o.Id != id) continue;
    o.Hp = body.Byte(at + 4);
    const bool shaker = FieldIn(o.Kind, 46001, 46999);
    // Shaking objects restart their shake on a report and are not destroyed here, even at 0 hit
    // points.
    if (shaker) {
      o.ShakeFrames = 0;
      if (ports.setZoneShakeFrame) ports.setZoneShakeFrame(v, 0);
      o.Flags[0] = 2;
      o.Shake = 2;
    }
    ShowObjectDamage(state, v);
    if (o.Hp >= 1 || shaker) continue;
    // The kind is read before the object is destroyed, and the count does not go below 0.
    if (IsSacredObjectKind(o.Kind) && state.SacredCount >= 1) --state.SacredCount;
    DestroyFieldObject(state, v);
    state.MarksDirty = 1;
  }
}

void FieldObjectFlags(TGU_Fight& state, const BattleBody& body) {
  const int v = FieldObjectSlotOf(body.DWordAt(1));
  FieldObject& o = state.FieldObjects[static_cast<std::size_t>(v)];
  if (o.InUse == 0) return;
  // The struck cell is kept as sent: its users compare it with fighters' cells or draw at it
  // through the bounded cell look-up, so a cell off this field strikes no one.
  o.Flags = {body.Byte(5), body.Byte(6), body.Byte(7)};
}

// Camp and hit points are set but not the structure's Id, which StructureHp compares; the Id has
// to be in the slot already. State is 0 while hit points remain and 2 at 0.
void StructureStates(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 6; ++k) {
    const std::size_t at = 1 + 6 * k;
    const int v = StructureSlotOf(body.DWordAt(at));
    BattleStructure& s = state.Structures[static_cast<std::size_t>(v)];
    s.InUse = 1;
    s.Camp = body.Byte(at + 4);
    s.Hp = body.Byte(at + 5);
    s.State = s.Hp >= 1 ? 0 : 2;
  }
  state.MarksDirty = 1;
}

void StructureHp(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 5; ++k) {
    const std::size_t at = 1 + 5 * k;
    const std::int32_t id = body.DWordAt(at);
    const int v = StructureSlotOf(id);
    BattleStructure& s = state.Structures[static_cast<std::size_t>(v)];
    if (s.InUse == 0 || s.Id != id) continue;
    const std::int32_t h = body.Byte(at + 4);
    // An index outside the table gives 0 instead of reading past it.
    const std::int32_t maxHp =
        s.NpcIndex >= 0 && s.NpcIndex < kNpcTableRoom ? NpcTable[static_cast<std::size_t>(s.NpcIndex)].fighterValue37 : 0;
    // Half or less counts as damaged: with a maximum of 75 the half is 37, so 37 sets state 1 and
    // 38 does not. At 0 hit points the state 2 set below replaces it, so this test must stay
    // first.
    if (maxHp / 2 >= h) s.State = 1;
    s.Hp = h;
    if (s.Hp >= 1) continue;
    s.State = 2;
    if (s.Type == 107) state.CampCleared = 1;
    // Types 100..199 leave their cells as they are when they fall.
    if (s.Type < 100 || s.Type > 199) OpenStructureFootprint(state, v);
  }
}

}  // namespace battle_messages
}  // namespace xv
