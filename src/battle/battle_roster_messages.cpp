// The roster messages: characters joining side 1 (219), the full roster placed on its cells
// (220) and the roster refreshed without cells (221).
#include <cstring>

#include "battle/battle_codecs.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"

namespace xv {
namespace {

constexpr std::int32_t kRosterBoundUnitKind = 38179;
constexpr std::int32_t kRosterSharedHpKind = 38520;
constexpr std::int32_t kRosterKindModulus = 100000;
// A roster record of this length has a one-byte status field. Any other length is read with a
// two-byte field, which moves what follows by one byte.
constexpr std::size_t kRosterShortRecord = 20;
// Id 4, camp 1, hit points 4, name index 2 and status 1 make 12 bytes.
constexpr std::size_t kRosterJoinByteStatusRecord = 12;
// Id 4, hit points 4, name index 2 and status 1 make 11 bytes; the camp is sent once for the whole
// message.
constexpr std::size_t kRosterUpdateByteStatusRecord = 11;
constexpr std::int32_t kRosterOwnJoinOrderBound = 250;

const NpcRecord* RosterNpcOfKind(std::int32_t kind) {
  // NpcSlotIndex is looked up by 16-bit kind, so other kinds give null, and callers then fall back
  // to zeros or an empty name. The slot found goes through BattleIndex, with the table's first and
  // last index as limits, before it selects a record.
  if (kind < 0 || kind > 0xFFFF) return nullptr;
  return &NpcTable[BattleIndex(NpcSlotIndex[static_cast<std::size_t>(kind)], 0, kNpcTableRoom - 1, "NPC record")];
}

int RosterNpcIndex(std::int32_t kind) {
  return kind < 0 || kind > 0xFFFF ? 0 : NpcSlotIndex[static_cast<std::size_t>(kind)];
}

}  // namespace

// Gives the fixed hit points of a troop type in battle kind 11, for example 30000 for type 13 and
// 12000 for type 28. Type 0 and types above 36 give 0, which Roster takes as "keep the hit points
// from the message".
std::int32_t Kind11TroopHp(std::uint8_t type) {
  if (type >= 1 && type <= 12) return 40000;
  if (type >= 13 && type <= 24) return 30000;
  if (type >= 25 && type <= 27) return 20000;
  switch (type) {
    case 28: return 12000;
    case 29: return 15000;
    case 30: return 20000;
    case 31: return 18000;
    case 32: return 21000;
    case 33: return 20000;
    default: break;
  }
  if (type >= 34 && type <= 36) return 50000;
  return 0;
}

namespace {

// Compares by h.Id, so the id must be set before the call. The mark is set here and never cleared.
void RosterKind28Test(TGU_Fight& state, Human& h) {
  if (state.BattleKind != 28) return;
  const auto& ids = BattlePortSet().kind28Ids;
  if (!ids) return;
  for (std::int32_t id : ids())
    if (id == h.Id) h.TallyListed = 1;
}

// Roster starts at 1 to keep slot 0 for the own character, while CharactersJoin starts at 0.
int RosterFreeSide1Slot(const TGU_Fight& state, int from) {
  for (int k = from; k < kSideSlots; ++k)
    if (!state.Side1[static_cast<std::size_t>(k)].InUse) return k;
  return -1;
}

bool RosterBoundUnitIsKind(TGU_Fight& state, const Human& h, std::int32_t kind) {
  // BoundIndex -1 stands for no bound unit and is tested first, so that it never reaches Fighter2.
  return h.BoundIndex != -1 && state.Fighter2(h.BoundIndex).Kind == kind;
}

// A roster record's camp, cell and facing.
void RosterTakeCell(TGU_Fight& state, Human& h, const BattleBody& body, std::size_t at) {
  // Y comes before X in the record. Only the cell numbers are stored here; the caller runs
  // PlaceOnCell later, once it has decided whether a hidden fighter's cell is reset.
  h.InUse = 1;
  h.Camp = body.Byte(at + 4);
  state.NoteCamp(h.Camp);
  h.CellY = body.Byte(at + 5);
  h.CellX = body.Byte(at + 6);
  h.Facing = body.Byte(at + 7);
}

}  // namespace

BattleCharacter CharacterForBattle(std::int32_t id) {
  const auto& port = BattlePortSet().characterById;
  // Ports are optional: an unset one yields a default-made character instead of a call to an empty
  // function.
  return port ? port(id) : BattleCharacter{};
}

bool IsOwnCharacterId(std::int32_t id) {
  const auto& own = BattlePortSet().ownCharacterId;
  // With the port unset no id counts as the own one, and the roster messages then treat each
  // character as somebody else.
  return own && id == own();
}

void TakeCharacterLook(Human& h, const BattleCharacter& c) {
  h.NpcValue1 = c.profession;
  h.NpcValue2 = c.appearance;
  const BattlePorts& ports = BattlePortSet();
  if (ports.namePrefixOn && ports.namePrefixOn()) {
    // The prefix is used as it stands when no shortening port is set.
    const std::string prefix = ports.shortRoleName ? ports.shortRoleName(c.prefix) : c.prefix;
    h.ShortName.Assign(prefix + " " + c.name);
  } else {
    h.ShortName.Assign(c.name);
  }
}

void TakeNpcLook(Human& h, bool withHitPoints) {
  // h.Kind must be set before this call, since every value here is looked up by it.
  h.NpcIndex = RosterNpcIndex(h.Kind);
  const NpcRecord* npc = RosterNpcOfKind(h.Kind);
  h.NpcValue1 = npc ? static_cast<std::int16_t>(npc->portrait) : 0;
  h.NpcValue2 = npc ? static_cast<std::int16_t>(npc->figure) : 0;
  // The figure the field draws for the fighter, from the NPC record like its look values.
  h.NpcPicture = npc ? static_cast<std::int16_t>(npc->figure) : 0;
  // The roster handlers pass false because they take hit points from the message.
  if (withHitPoints) {
    h.Hp = npc ? npc->battleHitPoints : 0;
    h.MaxHp = npc ? npc->fighterValue37 : 0;
  }
  const std::uint8_t size = npc ? npc->battleDigits : 0;
  // One number packs two sizes as decimal digits: 23 gives Size 2 and SizeSub 3.
  h.SizeRaw = size;
  h.SizeSub = size % 10;
  h.Size = size / 10;
}

std::string_view NpcNameOfKind(std::int32_t kind) {
  const NpcRecord* npc = RosterNpcOfKind(kind);
  return npc ? npc->name.View() : std::string_view{};
}

void SetStatusFromBits(Human& h, std::uint32_t bits) {
  // Counting starts at 1, so Status[0] is left untouched. Each other counter is overwritten with 1
  // or 0, which drops any higher count it held.
  for (unsigned s = 1; s < kStatusCounters; ++s) h.Status[s] = StatusBitOfType(s, bits) ? 1 : 0;
}

// Needs Kind and OwnerId already set, and has to follow the other MaxHp assignments because a
// matching table entry replaces them. If an owner is listed more than once, the last entry wins.
void ApplyMountTable(Human& h) {
  if (h.Kind != 60236 && h.Kind != 60237) return;
  const auto& table = BattlePortSet().mountTable;
  if (!table || h.OwnerId == 0) return;
  for (const auto& [owner, value] : table())
    if (owner == h.OwnerId) h.MaxHp = value;
}

void CopyTactics(TGU_Fight& state, int side2Index) {
  Human& h = state.Fighter2(side2Index);
  h.TacticsCopy = state.Tactics[static_cast<std::size_t>(side2Index)];
}

namespace battle_messages {

namespace {

// A character of side 1 in the first free slot from `from` on, with its id, join order and look:
// its slot, or -1 when side 1 is full. `c` receives the character's record.
int RosterJoinSide1(TGU_Fight& state, int from, std::int32_t id, std::size_t order, BattleCharacter& c) {
  // The slot is not marked in use here. The caller must set InUse before the next join, or the
  // same slot would be handed out again.
  const int k = RosterFreeSide1Slot(state, from);
  if (k < 0) return -1;
  Human& h = state.Side1[static_cast<std::size_t>(k)];
  h.Id = id;
  h.Kind = id;
  h.JoinOrder = static_cast<std::uint8_t>(order);
  c = CharacterForBattle(id);
  h.NpcIndex = c.found ? c.index : 0;
  TakeCharacterLook(h, c);
  return k;
}

}  // namespace

void CharactersJoin(TGU_Fight& state, const BattleBody& body) {
  const std::size_t L = body.Byte(1);
  // The length is a divisor on the next line, so 0 has to be refused first.
  if (L == 0) throw RangeError("record length 0");
  // Byte 1 holds the record length and records start at byte 2. A body length of 25 with records
  // of 12 gives (25 - 1) / 12 = 2 records, at 2 and 14; an incomplete one at the end is dropped.
  const std::size_t n = (body.Length() - 1) / L;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = 2 + i * L;
    const std::int32_t id = body.DWordAt(at);
    // Side 2 ids are passed over, but they still use up a value of i, so join orders can have
    // gaps.
    if (id >= kSide2IdBase) continue;
    BattleCharacter c;
    const int k = RosterJoinSide1(state, 0, id, i, c);
    if (k < 0) continue;
    Human& h = state.Side1[static_cast<std::size_t>(k)];
    h.EntryCode = c.entryCode;
    h.InUse = 1;
    h.Camp = body.Byte(at + 4);
    state.NoteCamp(h.Camp);
    h.Hp = body.DWordAt(at + 5);
    // This message brings no position, so cell, pixels and walk offset are cleared in case the
    // slot was used before.
    h.WalkDX = h.WalkDY = 0;
    h.CellX = h.CellY = 0;
    h.PixelX = h.PixelY = 0;
    h.Hidden = 2;
    if (!c.found) h.Hp = 0;
    // Taking the larger value keeps MaxHp from falling below the current hit points, also when the
    // character's record is unknown.
    h.MaxHp = std::max(c.maxHp, h.Hp);
    h.NameIndex = body.WordAt(at + 9);
    // Slot 0 keeps the statuses it has; other slots take the bits sent, one byte or two depending
    // on the record length.
    if (k != 0) SetStatusFromBits(h, L == kRosterJoinByteStatusRecord ? body.Byte(at + 11) : body.WordAt(at + 11));
    CopyManFlagsToFighter(state, k);
    h.Fallen = 0;
    RosterKind28Test(state, h);
    state.KnockOutFighter(k, 1);
    state.CancelOutcome(h.Camp);
  }
  // Done once after all records: the end requests are raised from a state in which everyone who
  // joined has been counted.
  state.UpdateFighterCounts();
  state.CountSides();
  RaiseEndRequests(state);
}

void Roster(TGU_Fight& state, const BattleBody& body) {
  state.SetKind14ExitText();
  const std::size_t n = body.WordAt(1);
  // An empty roster returns before FightersReceived is set, though the exit text above has been
  // set by then.
  if (n == 0) return;
  // The record length is worked out from the count: body length 42 with 2 records gives 40 / 2 =
  // 20. The min stops the unsigned subtraction from wrapping on a very short body, which ends in
  // length 0 and the error below.
  const std::size_t L = (body.Length() - std::min<std::size_t>(body.Length(), 2)) / n;
  if (L == 0) throw RangeError("record length 0");
  // x is the extra status byte. Hidden is at offset 15 and the owner at 16 in a short record, at
  // 16 and 17 in a long one.
  const std::size_t x = L == kRosterShortRecord ? 0 : 1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = 3 + i * L;
    const std::int32_t id = body.DWordAt(at);
    if (id < kSide2IdBase && IsOwnCharacterId(id)) {
      Human& h = state.Side1[0];
      h.Id = id;
      h.Kind = id;
      // The own character gets a random join order, where others get their record's position; the
      // bound of 250 keeps it within a byte.
      h.JoinOrder = static_cast<std::uint8_t>(BattleCtrl().Random(kRosterOwnJoinOrderBound));
      const BattleCharacter c = CharacterForBattle(id);
      h.NpcIndex = c.index;
      TakeCharacterLook(h, c);
      RosterTakeCell(state, h, body, at);
      h.Hp = body.DWordAt(at + 8);
      h.NameIndex = body.WordAt(at + 12);
      h.Hidden = body.Byte(at + 15 + x);
      // A hidden fighter is moved to cell 0, 0 before PlaceOnCell works from these numbers.
      if (h.Hidden) h.CellY = h.CellX = 0;
      // The same bound unit has opposite effects: it hides the own character here and makes
      // another character visible below.
      if (RosterBoundUnitIsKind(state, h, kRosterBoundUnitKind)) h.Hidden = 1;
      h.OwnerId = body.DWordAt(at + 16 + x);
      state.PlaceOnCell(h);
      RosterKind28Test(state, h);
      h.ActFlagOn = BattleCtrl().SelfCopy.ActFlagOn;
      h.ActFlag = BattleCtrl().SelfCopy.ActFlag;
      h.Fallen = 0;
      state.KnockOutFighter(0, 1);
    } else if (id < kSide2IdBase) {
      BattleCharacter c;
      const int k = RosterJoinSide1(state, 1, id, i, c);
      if (k < 0) continue;
      Human& h = state.Side1[static_cast<std::size_t>(k)];
      RosterTakeCell(state, h, body, at);
      h.Hp = body.DWordAt(at + 8);
      // In battle kind 12 a character without a known record keeps the hit points sent; in other
      // kinds it enters with 0.
      if (!c.found && state.BattleKind != 12) h.Hp = 0;
      h.MaxHp = std::max(c.maxHp, h.Hp);
      h.NameIndex = body.WordAt(at + 12);
      const auto& troop = BattlePortSet().troopEntry;
      if (state.BattleKind == 13 && troop) {
        if (const auto entry = troop(13, h.Id)) {
          h.TroopType = entry->type;
          // The table's value replaces the MaxHp worked out above, and only for types the table
          // contains.
          if (EminentFights.Contains(entry->type)) h.MaxHp = EminentFights[entry->type].hp;
          h.TroopGrade = entry->grade;
        }
      }
      if (state.BattleKind == 11) {
        if (troop)
          if (const auto entry = troop(11, h.Id)) h.TroopType = entry->type;
        h.Mp = 1000;
        // Current and maximum hit points are both replaced. A type without a fixed value returns 0
        // and leaves them as they were.
        if (const std::int32_t hp = Kind11TroopHp(h.TroopType)) h.Hp = h.MaxHp = hp;
      }
      SetStatusFromBits(h, x ? body.WordAt(at + 14) : body.Byte(at + 14));
      CopyManFlagsToFighter(state, k);
      h.Hidden = body.Byte(at + 15 + x);
      if (h.Hidden) h.CellY = h.CellX = 0;
      if (RosterBoundUnitIsKind(state, h, kRosterBoundUnitKind)) h.Hidden = 0;
      h.OwnerId = body.DWordAt(at + 16 + x);
      h.Fallen = 0;
      state.PlaceOnCell(h);
      // Long records may carry a maximum of their own: flag at 21, value at 22. Being read last,
      // it overrides the character, troop and table values.
      if (x && body.Byte(at + 21) == 1) h.MaxHp = body.DWordAt(at + 22);
      state.KnockOutFighter(k, 1);
      if (h.Hp > 0) state.AddCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
    } else {
      const int j = Side2SlotOf(id);
      Human& h = state.Side2[static_cast<std::size_t>(j)];
      // A side 2 id always maps to its own slot, so a fighter already there is kept and the record
      // ignored.
      if (h.InUse) continue;
      h.Id = id;
      // The last five decimal digits of the id are the kind, so an id ending in 38179 is the bound
      // unit tested below.
      h.Kind = id % kRosterKindModulus;
      TakeNpcLook(h, false);
      RosterTakeCell(state, h, body, at);
      // Facing 255 on these two kinds means "as the own character". It copies slot 0's facing at
      // this moment, so a record for the own character further on in the message does not change
      // it.
      if ((h.Kind == 60236 || h.Kind == 60237) && h.Facing == 255) {
        h.FacingCopied = 1;
        h.Facing = state.Side1[0].Facing;
      }
      if (state.BattleKind == 7 && h.Kind >= 22074 && h.Kind <= 22108 && h.Facing == 0) h.Facing = 3;
      state.PlaceOnCell(h);
      h.Hp = body.DWordAt(at + 8);
      const NpcRecord* npc = RosterNpcOfKind(h.Kind);
      h.MaxHp = npc ? npc->fighterValue37 : 0;
      state.SetUnitSize(j);
      h.NameIndex = body.WordAt(at + 12);
      SetStatusFromBits(h, x ? body.WordAt(at + 14) : body.Byte(at + 14));
      h.Hidden = body.Byte(at + 15 + x);
      h.OwnerId = body.DWordAt(at + 16 + x);
      if (x && body.Byte(at + 21) == 1) h.MaxHp = body.DWordAt(at + 22);
      // Finds the owner's side 1 slot. Records are handled in order, so the owner is found if it
      // was already in its slot or came earlier in the message.
      if (h.OwnerId > 0 && h.OwnerId < kFieldObjectIdBase) {
        for (int k = 0; k < kSideSlots; ++k)
          if (state.Side1[static_cast<std::size_t>(k)].Id == h.OwnerId) {
            h.ObjectIndex = k;
            break;
          }
      }
      if (h.Kind == kRosterBoundUnitKind) h.Hidden = h.OwnerId == state.Side1[0].Id ? 0 : 1;
      // Relies on ObjectIndex from the owner search above, and replaces the maximum from the NPC
      // record or the message.
      if (h.Kind == kRosterSharedHpKind) h.MaxHp = state.Fighter1(h.ObjectIndex).MaxHp;
      ApplyMountTable(h);
      h.Fallen = 0;
      if (h.NameIndex == 0) {
        h.ShortName.Assign(NpcNameOfKind(h.Kind));
      } else {
        const auto& objectName = BattlePortSet().sceneObjectName;
        h.ShortName.Assign(objectName ? objectName(h.NameIndex) : std::string());
      }
      state.KnockOutFighter(j, 2);
      // A name set for the whole of side 2 wins over both the NPC name and the scene object's
      // name.
      if (state.Side2Name.length) h.ShortName = state.Side2Name;
      // Only fighters with hit points left add weight to the field. Size must be known by now,
      // which is why the look and unit size are set earlier.
      if (h.Hp > 0) state.AddCellWeights(1, h.CellY, h.Size, h.Camp, h.CellX);
      InitFighterTactics(state, j);
      // Must follow InitFighterTactics, so that the fighter's copy holds the tactics just set up.
      CopyTactics(state, j);
    }
  }
  BattleCtrl().FightersReceived = 1;
  state.UpdateFighterCounts();
  state.CountSides();
  RaiseEndRequests(state);
}

void RosterUpdate(TGU_Fight& state, const BattleBody& body) {
  const std::size_t n = body.Byte(1);
  const std::uint8_t camp = body.Byte(2);
  if (n == 0) throw RangeError("record count 0");
  // Body length 24 with 2 records gives 22 / 2 = 11, the form with one status byte.
  const std::size_t L = (body.Length() - 2) / n;
  if (L == 0) throw RangeError("record length 0");
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = 3 + i * L;
    const std::int32_t id = body.DWordAt(at);
    auto statusBits = [&] { return L == kRosterUpdateByteStatusRecord ? body.Byte(at + 10) : body.WordAt(at + 10); };
    if (id < kSide2IdBase && IsOwnCharacterId(id)) {
      // For the own character the update leaves MaxHp, statuses and cell alone; only identity,
      // look, hit points, name index and camp are renewed.
      Human& h = state.Side1[0];
      h.InUse = 1;
      h.JoinOrder = static_cast<std::uint8_t>(i);
      h.Id = id;
      const BattleCharacter c = CharacterForBattle(id);
      h.NpcIndex = c.index;
      TakeCharacterLook(h, c);
      h.Hp = body.DWordAt(at + 4);
      h.NameIndex = body.WordAt(at + 8);
      h.Fallen = 0;
      h.Camp = camp;
      state.NoteCamp(camp);
    } else if (id < kSide2IdBase) {
      int k = -1;
      for (int s = 1; s < kSideSlots && k < 0; ++s) {
        const Human& slot = state.Side1[static_cast<std::size_t>(s)];
        // Takes the first slot from 1 on that is free or already holds this id, so a known
        // character can be refreshed in place. Roster, by contrast, looks for free slots only.
        if (!slot.InUse || slot.Id == id) k = s;
      }
      if (k < 0) continue;
      Human& h = state.Side1[static_cast<std::size_t>(k)];
      h.InUse = 1;
      h.JoinOrder = static_cast<std::uint8_t>(i);
      h.Id = id;
      const BattleCharacter c = CharacterForBattle(id);
      h.NpcIndex = c.found ? c.index : 0;
      TakeCharacterLook(h, c);
      // An unknown character gets 0 hit points whatever was sent, and MaxHp below is then the
      // default record's value or 0, whichever is larger.
      h.Hp = c.found ? body.DWordAt(at + 4) : 0;
      h.MaxHp = std::max(c.maxHp, h.Hp);
      h.NameIndex = body.WordAt(at + 8);
      SetStatusFromBits(h, statusBits());
      CopyManFlagsToFighter(state, k);
      h.Fallen = 0;
      h.Camp = camp;
      state.NoteCamp(camp);
    } else {
      const int j = Side2SlotOf(id);
      Human& h = state.Side2[static_cast<std::size_t>(j)];
      if (h.InUse) continue;
      h.InUse = 1;
      h.JoinOrder = static_cast<std::uint8_t>(i);
      h.Id = id;
      h.Kind = id % kRosterKindModulus;
      TakeNpcLook(h, false);
      h.Hp = body.DWordAt(at + 4);
      const NpcRecord* npc = RosterNpcOfKind(h.Kind);
      h.MaxHp = npc ? npc->fighterValue37 : 0;
      state.SetUnitSize(j);
      h.NameIndex = body.WordAt(at + 8);
      const auto& objectName = BattlePortSet().sceneObjectName;
      // The name comes from the scene object even for name index 0, where Roster would use the
      // NPC's name.
      h.ShortName.Assign(objectName ? objectName(h.NameIndex) : std::string());
      SetStatusFromBits(h, statusBits());
      ApplyMountTable(h);
      h.Fallen = 0;
      h.Camp = camp;
      state.NoteCamp(camp);
    }
  }
  BattleCtrl().FightersReceived = 1;
  state.UpdateFighterCounts();
  state.CountSides();
  // The end of the fight is not raised directly as in the other two handlers; this flag is set
  // instead, after the sides have been counted.
  state.OutcomeCheck = 1;
  state.MarksDirty = 1;
}

}  // namespace battle_messages
}  // namespace xv
