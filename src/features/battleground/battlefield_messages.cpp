// The frame of message 252: the subcommand table and the reading and look-ups its rows share.
#include "features/battleground/battlefield_messages.h"

#include <array>
#include <cstring>

#include "battle/battle_entry.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_frame.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv {
namespace battlefield {
namespace {

// One row per subcommand: its group of the mode, what one entry holds, its handler.
struct Row {
  // The number places the row in the lookup table. Dispatch uses only this and the handler; group
  // and entry are descriptive text and do not steer the reading.
  std::uint8_t sub;
  const char* group;
  const char* entry;
  Handler handler;
};

// The order of rows does not matter, since each is placed by its own number, but a number must
// appear once: of two equal ones the later would win. Rows 50..54 share a handler, and the context
// does not carry the subcommand number, so they are all treated alike.
constexpr std::array kRows = {
    Row{2, "roster", "i32 id, u8 hero shown, u8 hero whose NPC goes", RosterChoice},
    Row{3, "roster", "u8 kind, then (i32 id, u8 hero) lists", RosterFill},
    Row{4, "start", "u8 mode, list of (i32 id, blocks A, B, C)", BattleStart},
    Row{5, "records", "list of (i32 id, block A)", RecordBlockA},
    Row{6, "records", "list of (i32 id, block E)", RecordEffects},
    Row{7, "records", "list of (i32 id, block B)", RecordHitPoints},
    Row{8, "field", "list of (i32 id, i32 hit points)", HitPoints},
    Row{9, "records", "list of (i32 id, i32 power)", RecordPower},
    Row{10, "records", "list of (i32 id, i32 gold)", RecordGold},
    Row{11, "records", "list of (i32 id, block I)", RecordItems},
    Row{12, "records", "list of (i32 id, i16 bonus, 2 bytes)", RecordAttackBonus},
    Row{13, "records", "list of (i32 id, i16 bonus, 2 bytes)", RecordAttribute2Bonus},
    Row{14, "records", "list of (i32 id, i16 bonus, 2 bytes)", RecordAttribute3Bonus},
    Row{15, "records", "list of (i32 id, i16 bonus, 2 bytes)", RecordAttribute4Bonus},
    Row{16, "records", "list of (i32 id, i16 bonus, 2 bytes)", RecordAttribute5Bonus},
    Row{17, "records", "list of (i32 id, i32 experience)", RecordExperience},
    Row{18, "records", "list of (i32 id, i32 experience needed)", RecordExperienceNeeded},
    Row{19, "records", "list of (i32 id, u8 sight)", RecordSight},
    Row{20, "records", "list of (i32 id, u16 step)", RecordStep},
    Row{21, "records", "list of (i32 id, u8 slot, u8 level, u8 points)", RecordSkillLevel},
    Row{22, "field", "list of (i32 id, u16 old row, old column, new row, new column)", Moves},
    Row{23, "items", "i32 id, u8 slot, u16 item", ItemCheck},
    Row{24, "field", "i32 id, u16 skill, u16 row 1, column 1, row 2, column 2", Action},
    Row{25, "items", "i32, u16, i32", Ignored25},
    Row{26, "items", "i32 id, u8 slot, u16 item, u8 count", ItemSlot},
    Row{27, "items", "list of (u16 item, u16 row, u16 column, u8 kind)", GroundItems},
    Row{28, "items", "i32 id, u16 item, u16 row, u16 column", PickUp},
    Row{29, "start", "u8 flag", UnitCommands},
    Row{30, "start", "i32 id", LeaveField},
    Row{31, "items", "u16 first, u16 second, u16 skill, u8 byte", PlaceEffect},
    Row{32, "items", "u16, u16, u16 skill", ClearEffect},
    Row{33, "field", "i32 id, u16 row, u16 column, u8 facing", PlainAttack},
    Row{34, "field", "i32 id, u16 row, u16 column", PlaceOnCell},
    Row{35, "field", "i32 unit id, then camp, row, column, facing, spare, sight, i32 owner, 20-byte block", AddUnit},
    Row{36, "start", "list of (i32 id, blocks A, B, C, I)", JoinWithPanel},
    Row{37, "start", "list of (i32 id, blocks A, B, C, I)", JoinQuietly},
    Row{38, "field", "list of (i32 unit id, 20-byte hit-point block)", StructureStates},
    Row{39, "items", "list of (u16 first, u16 second, u16 skill, u8 byte)", AllEffects},
    Row{40, "start", "none", SpecialBattleStep},
    Row{41, "records", "list of (i32 id, u8 level, u8 points)", RecordLevel},
    Row{42, "start", "u16 row, u16 column, u8 flag", BackToField},
    Row{43, "field", "list of (i32 unit id, 12 mark bytes)", UnitMarks},
    Row{44, "field", "list of (i32 id, u16 row, u16 column, u8 map)", PartyMarkers},
    Row{45, "field", "i32 id", Miss},
    Row{46, "roster", "list of (i32 id, u8 hero, i32 gold, block I)", RosterAndStore},
    Row{47, "roster", "none", RosterClear},
    Row{48, "start", "none", OwnFall},
    Row{49, "items", "u8 slot", Cooldown},
    Row{50, "records", "list of (i32 id, u16 value, 2 bytes)", RecordRaisedValues},
    Row{51, "records", "list of (i32 id, u16 value, 2 bytes)", RecordRaisedValues},
    Row{52, "records", "list of (i32 id, u16 value, 2 bytes)", RecordRaisedValues},
    Row{53, "records", "list of (i32 id, u16 value, 2 bytes)", RecordRaisedValues},
    Row{54, "records", "list of (i32 id, u16 value, 2 bytes)", RecordRaisedValues},
};

// Sizes the lookup table and bounds the check of incoming numbers, so it must rise together with a
// new highest row.
constexpr std::uint8_t kLastSubcommand = 54;

// The table by subcommand number; 0, 1 and numbers without a row stay empty.
constexpr std::array<const Row*, kLastSubcommand + 1> RowsBySubcommand() {
  // The empty braces set every entry to null, which is how a number without a row is recognised.
  std::array<const Row*, kLastSubcommand + 1> by{};
  // The table is built at compile time, so a row numbered above the last subcommand stops the
  // build instead of writing past the end. The pointers stay valid because kRows lives as long as
  // the program.
  for (const Row& r : kRows) by[r.sub] = &r;
  return by;
}
constexpr auto kRowsBySubcommand = RowsBySubcommand();
// Numbering starts at 2, so the 53 rows equal 54 - 1.
static_assert(kRows.size() == kLastSubcommand - 1, "every subcommand 2..54 has its row");

// The structure slots live with the battle controller, entries 1..7.
std::int32_t& ControllerStructureSlot(int slot) {
  // Slot 0 is what StructureSlotOfKind returns for other kinds, so passing its result on unchecked
  // for such a kind ends in this error. The returned reference is writable: LeaveField stores -1
  // through it.
  if (slot < 1 || slot > 7) throw RangeError("structure slot outside 1..7");
  return BattleCtrl().SceneEffectIndex[static_cast<std::size_t>(slot)];
}

}  // namespace

std::uint8_t Reader::U8() {
  if (at_ >= bytes_.size()) throw RangeError("message 252: byte past the end");
  return static_cast<std::uint8_t>(bytes_[at_++]);
}
// The low byte is read in its own statement, because the operands of | may be evaluated in either
// order. Bytes 0x34 0x12 give 0x1234.
std::uint16_t Reader::U16() {
  const std::uint8_t lo = U8();
  return static_cast<std::uint16_t>(lo | (U8() << 8));
}
std::int16_t Reader::I16() { return static_cast<std::int16_t>(U16()); }
// Builds the value from the last byte down, in unsigned arithmetic so that the shifts cannot
// overflow a signed type. Bytes 04 F1 19 00 grow through 0x19 and 0x19F1 to 0x19F104, which is
// 1700100.
std::int32_t Reader::I32() {
  const std::string_view b = Take(4);
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}
// Amounts such as hit points can be read through this too, so a negative one raises the same error
// as a negative id.
std::int32_t Reader::Id() {
  const std::int32_t v = I32();
  if (v < 0) throw RangeError("message 252: a negative id or amount");
  return v;
}
// The position never passes the end, so the subtraction cannot wrap, while adding a large n to the
// position could. A failed call leaves the position where it was. The result is a view into the
// message body and must not outlive it.
std::string_view Reader::Take(std::size_t n) {
  if (bytes_.size() - at_ < n) throw RangeError("message 252: field past the end");
  const std::string_view out = bytes_.substr(at_, n);
  at_ += n;
  return out;
}

// Without a port the id is 0, so callers must not take the result as proof that a character
// exists.
std::int32_t OwnId() {
  const auto& port = BattlePortSet().ownCharacterId;
  return port ? port() : 0;
}
std::int32_t OwnRoleId() {
  const auto& port = BattlegroundPortSet().ownRoleId;
  return port ? port() : OwnId();
}
// Without a port the map is 0, which lies outside the map ranges the handlers test, so their
// map-specific steps are skipped.
std::int32_t CurrentMap() {
  const auto& port = BattlePortSet().ownMapId;
  return port ? port() : 0;
}
// Both ends belong to the range.
bool MapIn(std::int32_t map, std::int32_t first, std::int32_t last) { return map >= first && map <= last; }
Trov_Warkind_19_Form* Panel() { return BattlegroundPanel(); }
void Notice(std::string_view text, int colour) {
  if (const auto& port = BattlegroundPortSet().notice) port(text, colour);
}
// Record number 0 means not found and becomes null here. Otherwise the pointer leads to the record
// itself, so writing through it changes the roster's data.
BattlefieldPlayer* RecordOf(std::int32_t id) {
  const int r = FindBattlefieldPlayer(id);
  return r == 0 ? nullptr : &BattlefieldPlayerRecord(r);
}
// The divisor is a floating-point number; an integer one would turn every result into 0.
double RandomFraction() { return BattleCtrl().Random(1000) / 10000.0; }
void RestartReadiness(Human& h) {
  h.Readiness = 0;
  h.Battleground.ReadinessValue = RandomFraction();
}
// The current and saved values share a single random draw, so they start out equal, between 1 and
// 1.0999.
void RestartStepClock(Human& h) {
  Human::BattlegroundValues& v = h.Battleground;
  v.StepCount = v.SavedStepCount = 1;
  v.StepValue = v.SavedStepValue = 1 + RandomFraction();
  v.FollowCounter = 0;
}
// The search stops at kSideSlots even if the count passed is larger, which keeps the index inside
// Side1. A slot not in use is skipped even when it still holds the id.
int FighterSlot(TGU_Fight& f, std::int32_t id, int count, int from) {
  for (int i = from; i < count && i < kSideSlots; ++i) {
    const Human& h = f.Side1[static_cast<std::size_t>(i)];
    if (h.InUse != 0 && h.Id == id) return i;
  }
  return -1;
}
// The id itself names the slot: 112300045 leaves 12300045 after the modulo, and dividing by 100000
// gives unit 123. No search is needed.
int UnitSlot(TGU_Fight& f, std::int32_t id) {
  if (id < kSide2IdBase) return -1;
  const int index = (id % kSide2IdBase) / kIdSlotStep;
  // The id's index digits reach 999 against 250 units.
  if (index >= kSideSlots) return -1;
  const Human& u = f.Side2[static_cast<std::size_t>(index)];
  // Different ids can lead to the same index, so the whole id is compared before the unit is
  // accepted.
  return u.InUse != 0 && u.Id == id ? index : -1;
}
void CheckCell(const TGU_Fight&, int row, int col) {
  // The grid's table ends at its last index whatever part of it the field lays out; a round
  // whose field was not laid out still keeps its fighters' cells.
  if (row < 0 || col < 0 || row > kCellHighest || col > kCellHighest) throw RangeError("message 252: cell outside the grid");
}
void MarkChanged(TGU_Fight& f) {
  f.Side1Changed = 1;
  f.CommandsChanged = 1;
  f.MarksDirty = 1;
}
// Handlers call this after changing a fighter's fields, so that the recount meets the final state.
void Settle(TGU_Fight& f) {
  f.MergePending = 1;
  f.UpdateFighterCounts();
  f.CountSides();
  MarkChanged(f);
}
// Kinds 60328..60332 hold slots 1..5 and 60880, 60881 slots 6 and 7; a structure that leaves
// the field empties the very slot its arrival filled.
int StructureSlotOfKind(std::int32_t kind) {
  if (kind >= 60328 && kind <= 60332) return kind - 60327;
  if (kind == 60880 || kind == 60881) return kind - 60874;
  return 0;
}
std::int32_t& StructureSlot(int slot) { return ControllerStructureSlot(slot); }

}  // namespace battlefield

// The range test comes first because the byte can reach 255 while the table ends at 54.
bool BattlefieldSubcommandKnown(std::uint8_t sub) {
  return sub <= battlefield::kLastSubcommand && battlefield::kRowsBySubcommand[sub] != nullptr;
}

// An empty body or an unknown subcommand is dropped silently. A payload cut short is different:
// the reader's RangeError passes through to the caller, and whatever the handler had already
// applied stays.
void HandleBattlefieldMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) return;
  // The cast comes before any use as an index, since a plain char may be negative.
  const auto sub = static_cast<std::uint8_t>(body[0]);
  if (!BattlefieldSubcommandKnown(sub)) return;
  // The reader starts behind the subcommand byte, so handlers see only their own fields. The
  // context refers to this local reader and must not be kept after the handler returns.
  battlefield::Reader in(body.substr(1));
  battlefield::Context c{ctrl, in};
  battlefield::kRowsBySubcommand[sub]->handler(c);
}

void RegisterBattlefieldHandler() { RegisterServerMessageHandler(252, HandleBattlefieldMessage); }

// Starts the battle by building a battle entry body locally and passing it to the usual entry
// handler; bytes not set here stay zero. Callers must run it before making fighters, which need a
// running battle.
void StartBattlefieldBattle(Tqe_StageCtrl& ctrl, std::int32_t battleNumber) {
  std::string body(kBattleEntryBodySize, '\0');
  body[7] = 1;
  body[8] = 1;
  body[9] = static_cast<char>(kBattlegroundKind);
  body[11] = 1;
  const auto n = static_cast<std::uint32_t>(battleNumber);
  // The number goes into bytes 12..15 with the lowest byte first: 1700100 becomes 04 F1 19 00.
  for (int i = 0; i < 4; ++i) body[static_cast<std::size_t>(12 + i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  HandleBattleEntry(ctrl, body);
  // The round's fighters come from message 252, not from a roster of the battle: the battle's
  // set-up, its map first, runs at once so that they are made on the field.
  if (!BattleState()) return;
  TGU& gu = BattleCtrl();
  // Set before the set-up runs, because no separate fighter roster follows for this battle.
  gu.FightersReceived = 1;
  gu.RunBattleSetup();
}

}  // namespace xv
