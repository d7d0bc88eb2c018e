// Small operations of the battle state that the battle's other rules call: fighter look-ups, the
// keyed cell lists, the corpse ring, the horse capture, the battleground's target rule and
// minimap report, and a few labels.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle_codecs.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/request_queue.h"
#include "core/xv_log.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

constexpr std::int32_t kFirstHorseKind = 40116, kLastHorseKind = 40122;
constexpr std::uint8_t kHorseLimitState = 14, kHorseFleeState = 13;
// The search in HorseCapture starts one above this, so an exit exactly 98 steps away still counts.
constexpr int kFarthestFlee = 98;
constexpr std::uint8_t kMinimapCode = 0xD1;
constexpr std::uint8_t kMinimapSlotSub = 0x06, kMinimapArtSub = 0x07, kMinimapBandSub = 0x0E;
constexpr std::uint8_t kAttackedState = 11;
constexpr std::uint8_t kReportFacingCode = 231;
constexpr std::size_t kAttackerIdAt = 5;  // body bytes 6..9
constexpr std::int32_t kRandomTagBound = 128;

void BattleNote(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

// Writes the low 16 bits, low byte first: 0x1234 goes out as 34 12. Higher bits are dropped.
void AppendU16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void AppendI32(std::string& out, std::int32_t value) {
  // Shifting the unsigned form keeps the bit pattern of negative values, so -1 is written as four
  // FF bytes.
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// Returns the first match or -1. Fallen and hidden fighters are passed over, unlike in
// AllFightersIndexOf, which finds them too. Both the count and the array size bound the loop, so a
// count above the capacity cannot read past the array.
int TGU_Fight::FindLivingByKind(std::int32_t kind) const {
  for (int i = 0; i < FighterCount && i < kAllFighterSlots; ++i) {
    const Human& h = AllFighters[static_cast<std::size_t>(i)];
    if (h.InUse != 0 && h.Fallen == 0 && h.Hidden == 0 && h.Kind == kind) return i;
  }
  return -1;
}

int TGU_Fight::AllFightersIndexOf(std::int32_t id) const {
  // Id 0 names nobody here, so a slot in use whose id is still 0 is not returned.
  if (id == 0) return -1;
  for (int i = 0; i < FighterCount && i < kAllFighterSlots; ++i) {
    const Human& h = AllFighters[static_cast<std::size_t>(i)];
    if (h.InUse != 0 && h.Id == id) return i;
  }
  return -1;
}

int TGU_Fight::FindSide1ById(std::int32_t id) const {
  for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
    const Human& h = Side1[static_cast<std::size_t>(i)];
    if (h.InUse != 0 && h.Id == id) return i;
  }
  return -1;
}

// Scales health to 36 steps. The divisor is MaxHp + 1, so health at or below the maximum stays
// under 36: 99 of 99 gives 99 * 36 / 100 = 35, and 50 of 99 gives 18. It also keeps a MaxHp of 0
// from dividing by zero. An id not found gives 0.
std::int32_t TGU_Fight::HealthShare(std::int32_t id) const {
  constexpr std::int64_t kShareSteps = 36;
  std::int64_t share = 0;
  for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
    const Human& h = Side1[static_cast<std::size_t>(i)];
    // Widened before adding 1, so the largest 32-bit MaxHp does not overflow.
    const std::int64_t room = static_cast<std::int64_t>(h.MaxHp) + 1;
    if (h.InUse != 0 && h.Id == id && room > 0) share = h.Hp * kShareSteps / room;
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, INT32_MIN, INT32_MAX));
}

bool TGU_Fight::IsBattleCommander(std::int32_t id) const {
  constexpr std::uint8_t kCommandedKind = 14;
  constexpr std::int32_t kCommandedBattle = 1739700;
  constexpr std::size_t kCommanders = 4;
  // Outside this one battle nobody is a commander, and list 3 is not read.
  if (BattleKind != kCommandedKind || BattleArg != kCommandedBattle) return false;
  for (std::size_t i = 0; i < kCommanders; ++i)
    if (List3.Records[i].Value == id) return true;
  return false;
}

// The order of the tests matters: a fallen fighter shows no name, not even the player's own, while
// the player's standing fighter shows it whatever its flags say.
bool TGU_Fight::IsNameShown(const Human& h) const {
  if (h.Fallen != 0) return false;
  const auto& own = BattlePortSet().ownCharacterId;
  if (own && h.Kind == own()) return true;
  return h.Hidden != 0 || h.ActFlagOn != 1;
}

bool TGU_Fight::IsBigBattle() const {
  return BattleKind == 5 || BattleKind == 11 || BattleKind == 13 || BattleKind == 15 ||
         (BattleArg >= 9601 && BattleArg <= 9603);
}

// Bits are numbered from 1, so index 3 tests the value 4. An index outside 1..8 gives false, which
// also keeps the shift in range.
bool TGU_Fight::FlagBit(int index, std::uint8_t flags) {
  return index >= 1 && index <= 8 && ((flags >> (index - 1)) & 1) != 0;
}

void TGU_Fight::CancelContinuous() {
  // Leaving early keeps the note from appearing when nothing was running.
  if (ContinuousMode == 0) return;
  ContinuousMode = 0;
  ContinuousArmed = 0;
  BattleNote("取消连续动作"_gbk);
}

KeyedList& TGU_Fight::List(int list) {
  switch (list) {
    case 1: return List1;
    case 2: return List2;
    case 3: return List3;
    default: throw RangeError("keyed list " + std::to_string(list) + " outside 1..3");
  }
}

int TGU_Fight::FindListEntry(int list, std::int32_t key1, std::int32_t key2) {
  // Checked here because List throws for a bad number, whereas a search should just answer -1.
  if (list < 1 || list > 3) return -1;
  const KeyedList& l = List(list);
  // Runs over the full capacity, not just the records in use, so a caller must compare the result
  // with Count before relying on it, as ListAddOrRemove does.
  for (int i = 0; i < kListCapacity; ++i) {
    const ListRecord& r = l.Records[static_cast<std::size_t>(i)];
    if (r.Key1 == key1 && r.Key2 == key2) return i;
  }
  return -1;
}

// Records in use fill the front of the list without gaps, and Count is the next free place. Adding
// does not look for an equal key pair, so a pair can be stored twice, and a removal takes out only
// the first. A bad list number throws for both operations.
void TGU_Fight::ListAddOrRemove(std::uint8_t key1, std::uint8_t key2, int list, std::uint16_t value, bool remove) {
  KeyedList& l = List(list);
  if (!remove) {
    if (l.Count >= kListCapacity) {
      LogError("keyed list " + std::to_string(list) + " is full; record " + std::to_string(key1) + "," +
               std::to_string(key2) + " refused");
      return;
    }
    l.Records[static_cast<std::size_t>(l.Count)] = ListRecord{1, value, key1, key2};
    ++l.Count;
    return;
  }
  const int at = FindListEntry(list, key1, key2);
  // A match among the records past the count is a cleared record, not one to remove.
  if (at < 0 || at >= l.Count) return;
  // The last record fills the hole, so removal does not keep the order. With three records,
  // removing index 0 moves record 2 there, clears place 2 and leaves a count of 2.
  l.Records[static_cast<std::size_t>(at)] = l.Records[static_cast<std::size_t>(l.Count - 1)];
  l.Records[static_cast<std::size_t>(l.Count - 1)] = ListRecord{};
  --l.Count;
}

// Fallen must already be set on the fighter, otherwise nothing is stored. Once the ring has
// wrapped, each new corpse overwrites the oldest record.
void TGU_Fight::AddCorpse(int side, int index) {
  const Human& h = side == 1 ? Fighter1(index) : Fighter2(index);
  if (h.Fallen == 0) return;
  CorpseRecord& r = Corpses[BattleIndex(CorpsePos, 0, kCorpseSlots - 1, "corpse ring")];
  r.CellX = h.CellX;
  r.CellY = h.CellY;
  r.BodyState = h.SizeSub;
  // The sum is cut to one byte: cells 10 and 12 with facing 3 give 25, and a sum of 304 would give
  // 48.
  r.Mark = static_cast<std::uint8_t>(h.CellX + h.CellY + h.Facing);
  CorpsePos = CorpsePos >= kCorpseSlots - 1 ? 0 : static_cast<std::uint8_t>(CorpsePos + 1);
}

// Acts only on side 2 fighters whose kind lies in the horse range. State 14 just tells the player
// the limit is reached; state 13 starts the horse fleeing towards the nearest exit cell.
void TGU_Fight::HorseCapture(std::uint8_t state, int side2Index) {
  Human& horse = Fighter2(side2Index);
  if (horse.Kind < kFirstHorseKind || horse.Kind > kLastHorseKind) return;
  if (state == kHorseLimitState) {
    BattleNote("拥有马的数量己达上限,无法再捕捉"_gbk);
  } else if (state == kHorseFleeState) {
    horse.Fleeing = 1;
    horse.Fled = 0;
    int best = kFarthestFlee + 1;
    for (int y = 0; y <= GridMax && y < kTerrainSize; ++y)
      for (int x = 0; x <= GridMax && x < kTerrainSize; ++x) {
        if (Ground(y, x).ExitCell != 1) continue;
        // Distance is counted in rows plus columns: from (10, 10) to an exit at (12, 7) it is 2 +
        // 3 = 5. The strict comparison below keeps the first of equally near exits in row order.
        // If no exit qualifies, the flee cell keeps its former value.
        const int distance = std::abs(y - horse.CellY) + std::abs(x - horse.CellX);
        if (distance < best) {
          best = distance;
          horse.FleeCellY = y;
          horse.FleeCellX = x;
        }
      }
  }
}

void TGU_Fight::SetKind14ExitText() {
  if (BattleKind != 14 || (BattleArg != 645500 && BattleArg != 645600 && BattleArg != 819100)) return;
  BattlePorts& ports = BattlePortSet();
  // The text is stored before the display port runs. Without a text port it becomes empty, and the
  // display port is still called.
  ExitText = ports.controlBarText ? ports.controlBarText() : std::string();
  RunBattlePort(ports.showEventText);
}

void TGU_Fight::SetPeaceLabel() {
  const auto& mode = BattlePortSet().commandFormMode;
  // A missing port counts as mode 0. An unknown mode leaves the label as it was.
  switch (mode ? mode() : 0) {
    case 0: ModeSwitchLabel = GbkString<"和平(L)">(); break;
    case 1: ModeSwitchLabel = GbkString<"服务(L)">(); break;
    case 2: ModeSwitchLabel = GbkString<"全体(L)">(); break;
    default: break;
  }
}

// True for the player's own cell and its eight neighbours, diagonals included.
bool TGU_Fight::NearPlayer(int y, int x) const {
  return std::abs(y - Side1[0].CellY) <= 1 && std::abs(x - Side1[0].CellX) <= 1;
}

// Does more than search: a hit also writes the object's anchor into the player's action cell, so
// the action targets the anchor whichever covered cell was given. The first object covering the
// cell wins, and a miss leaves the action cell unchanged.
bool TGU_Fight::FindObjectAt(int y, int x) {
  for (int i = 0; i < FieldObjectCount && i < kFieldObjectSlots; ++i) {
    const FieldObject& o = FieldObjects[static_cast<std::size_t>(i)];
    if (o.Number == 0) continue;
    // The anchor is the corner with the highest row and column. An object anchored at (10, 8) with
    // 2 rows and 3 columns covers rows 9 to 10 and columns 6 to 8.
    if (y > o.AnchorRow || y < o.AnchorRow - o.Rows + 1 || x > o.AnchorCol || x < o.AnchorCol - o.Cols + 1) continue;
    Side1[0].ActionCellY = static_cast<std::uint8_t>(o.AnchorRow);
    Side1[0].ActionCellX = static_cast<std::uint8_t>(o.AnchorCol);
    return true;
  }
  return false;
}

// Gives the move's duration plus an extra wait, or 0 when the pending art is no longer the one the
// player has set.
std::int32_t TGU_Fight::CastDelay() const {
  const Human& player = Side1[0];
  if (PendingArtId != player.ArtId) return 0;
  const bool knows3004 = KnowsArt3004();
  int slowdown = knows3004 ? SlowdownOfValue(player.ArtLevel) : 10;
  if (IsSpecialMoveId(player.ArtId)) slowdown = 0;
  const std::int32_t duration = SkillMoveDuration(player.ArtId, slowdown);
  // The extra wait shrinks with the slowdown: 0 gives 500 / 11 = 45, 5 gives 83 and 10 gives the
  // full 500. The divisor relies on the slowdown staying below 11.
  return duration + (knows3004 || slowdown == 0 ? 500 / (11 - slowdown) : 500);
}

// Decides whether the current battleground skill may be aimed at this cell. Some refusals also add
// a note for the player; the cooldown and kinds 13 to 15 refuse silently.
bool TGU_Fight::BattlegroundTargetAllowed(int y, int x) {
  BattlePorts& ports = BattlePortSet();
  const BattlegroundSkill skill = ports.battlegroundSkill ? ports.battlegroundSkill() : BattlegroundSkill{};
  const std::uint32_t now = ports.frameClockMs ? ports.frameClockMs() : 0;
  // The stamp is in milliseconds and the cooldown in seconds: with a cooldown of 5 the target is
  // refused until 5000 ms have passed.
  if (skill.state == 2 && now - skill.stampMs < skill.cooldownSeconds * 1000u) return false;
  const bool own = Side1[0].CellY == y && Side1[0].CellX == x;
  const std::int32_t art = Side1[0].ArtId;
  switch (skill.kind) {
    case 1:
      if (skill.slotMode == 2 && own) {
        BattleNote("不能对自己施展"_gbk);
        return false;
      }
      return true;
    case 3:
    case 4:
      if (own && art == (skill.kind == 3 ? 408901 : 409101)) {
        BattleNote("请点选「小地图」"_gbk);
        return false;
      }
      return true;
    case 13: return !(own && (art == 413101 || art == 413301));
    // Reversed compared with its neighbours: here the own cell is refused unless the art is one of
    // these two, while kinds 13 and 15 refuse it only for the arts they name.
    case 14: return !own || art == 413501 || art == 413601;
    case 15: return !(own && art == 413901);
    default: return true;
  }
}

int TGU_Fight::MinimapBand(int xOffset, int yOffset) {
  struct Band {
    int lowest, highest, band;
  };
  static constexpr Band kBands[] = {{1, 13, 23},   {14, 25, 21},  {26, 37, 19},   {38, 50, 17},
                                    {51, 63, 15},  {64, 75, 13},  {76, 87, 11},   {88, 100, 9},
                                    {101, 113, 7}, {114, 125, 5}, {126, 137, 3},  {138, 190, 1}};
  int band = 0;
  for (const Band& b : kBands)
    if (yOffset >= b.lowest && yOffset <= b.highest) band = b.band;
  return xOffset > 30 ? band + 1 : band;
}

// Queues up to three requests in a fixed order: the pending slot if there is one, the art with the
// player's position, then the clicked band.
void TGU_Fight::ReportMinimapClick(int xOffset, int yOffset, std::int32_t artGroup) {
  const int band = MinimapBand(xOffset, yOffset);
  if (BattleKind != kBattlegroundKind) return;
  BattlePorts& ports = BattlePortSet();
  const BattlegroundSkill skill = ports.battlegroundSkill ? ports.battlegroundSkill() : BattlegroundSkill{};
  if (skill.pendingSlot != 0) {
    std::string slot{static_cast<char>(kMinimapCode), static_cast<char>(kMinimapSlotSub), static_cast<char>(skill.pendingSlot)};
    AppendU16(slot, skill.slotValue);
    AppendI32(slot, ports.ownCharacterId ? ports.ownCharacterId() : 0);
    QueueRequest(slot);
    // Cleared once the request is queued, so the next click does not send the same slot again.
    RunBattlePort(ports.clearPendingBattlegroundSlot);
  }
  const Human& self = Side1[0];
  std::string art{static_cast<char>(kMinimapCode), static_cast<char>(kMinimapArtSub)};
  AppendI32(art, self.Id);
  AppendU16(art, static_cast<std::uint32_t>(artGroup));
  // The player's cell is written twice, row before column, which brings this request to 16 bytes.
  for (int i = 0; i < 2; ++i) {
    AppendU16(art, self.CellY);
    AppendU16(art, self.CellX);
  }
  QueueRequest(art);
  // Each band owns four neighbouring values and the draw picks among them: band 17 with a draw of
  // 3 sends 68 - 3 = 65.
  const int value = 4 * band - BattleCtrl().Random(4);
  QueueRequest(std::string{static_cast<char>(kMinimapCode), static_cast<char>(kMinimapBandSub), static_cast<char>(value & 0xFF)});
}

// The message is a 4-byte sum, a count byte and 10 bytes for each side 2 fighter in use, so three
// fighters make 35 bytes. Field order and widths are part of the format.
void TGU_Fight::BuildRosterReport(std::uint8_t code) {
  std::vector<const Human*> roster;
  for (int i = 0; i < Side2Count && i < kSideSlots; ++i)
    if (Side2[static_cast<std::size_t>(i)].InUse != 0) roster.push_back(&Side2[static_cast<std::size_t>(i)]);
  BattlePorts& ports = BattlePortSet();
  const auto ownId = static_cast<std::uint32_t>(ports.ownCharacterId ? ports.ownCharacterId() : 0);
  // The first entry and one more chosen at random carry check values; the others random tags.
  const int checked = roster.size() >= 2 ? 1 + BattleCtrl().Random(static_cast<std::int32_t>(roster.size()) - 1) : 0;
  std::string body(1, static_cast<char>(roster.size()));
  for (std::size_t k = 0; k < roster.size(); ++k) {
    const Human& h = *roster[k];
    AppendI32(body, h.Id);
    body += static_cast<char>(h.Camp);
    body += static_cast<char>(h.DestCellY);
    body += static_cast<char>(h.DestCellX);
    const bool check = k == 0 || static_cast<int>(k) == checked;
    const std::uint8_t tag = check ? RosterCheckTag(h.DestCellY, h.DestCellX, ownId)
                                   : static_cast<std::uint8_t>(BattleCtrl().Random(kRandomTagBound));
    body += static_cast<char>(tag);
    AppendU16(body, h.NameIndex);
  }
  std::uint32_t sum = 0;
  // Bytes are added as unsigned, since plain char may be signed and 0xF0 would then count as -16
  // instead of 240. The sum covers the count byte but not itself.
  for (char c : body) sum += static_cast<std::uint8_t>(c);
  std::string message;
  AppendI32(message, static_cast<std::int32_t>(sum));
  message += body;
  if (ports.sendCoded) ports.sendCoded(code, message);
}

// Facings run from 0, towards smaller y, through 2 for smaller x and 4 for larger y to 6 for
// larger x, with the odd numbers as diagonals between them. From (100, 100) to (140, 70) the ratio
// is 30 / 40, about 0.75, which gives 7. Equal points keep the current facing.
std::uint8_t TGU_Fight::FacingBetween(int fromX, int fromY, int toX, int toY, std::uint8_t current) {
  const double dx = std::abs(toX - fromX), dy = std::abs(toY - fromY);
  // The small addend avoids a division by zero for a vertical line, whose large ratio then falls
  // through to the last two direction tests.
  const double r = dy / (dx + 0.001);
  const bool diagonal = r > 0.25 && r < 2;
  if (toX > fromX && toY < fromY && diagonal) return 7;
  if (toX > fromX && toY > fromY && diagonal) return 5;
  if (toX < fromX && toY < fromY && diagonal) return 1;
  if (toX < fromX && toY > fromY && diagonal) return 3;
  if (toX < fromX && r <= 0.25) return 2;
  if (toX > fromX && r <= 0.25) return 6;
  if (toY < fromY) return 0;
  if (toY > fromY) return 4;
  return current;
}

void TGU_Fight::ReportFacing(int mode, int value) {
  // In mode 0 the player's own fighter is reported and value is ignored; otherwise value is an
  // index into side 2.
  const Human& h = mode == 0 ? Side1[0] : Fighter2(value);
  std::string body;
  AppendI32(body, h.Id);
  body += static_cast<char>(h.Facing);
  if (const auto& send = BattlePortSet().sendCoded) send(kReportFacingCode, body);
}

void TGU_Fight::FaceAttacker(int side, std::uint8_t state, int index, std::string_view body) {
  if (state != kAttackedState) return;
  // A body too short for the attacker's id reads it as 0, as every received 32-bit field does; the
  // turn and its report still follow.
  const std::int32_t attacker = body.size() > kAttackerIdAt ? StrToI32(body.substr(kAttackerIdAt)) : 0;
  // Side 0 means Side1 here and any other number Side2, whereas AddCorpse takes 1 for Side1.
  const bool first = side == 0;
  Human& fighter = first ? Fighter1(index) : Fighter2(index);
  const auto& others = first ? Side1 : Side2;
  const int count = first ? Side1Count : Side2Count;
  for (int i = 0; i < count && i < kSideSlots; ++i) {
    const Human& other = others[static_cast<std::size_t>(i)];
    if (other.Id != attacker) continue;
    fighter.Facing = FacingBetween(fighter.PixelX, fighter.PixelY, other.PixelX, other.PixelY, fighter.Facing);
    break;
  }
  // Comes after the turn, because ReportFacing reads the new facing from the fighter. On this side
  // only the player's own fighter, index 0, is reported.
  if (first && index == 0) ReportFacing(0, 0);
  if (!first && DrivesNpcs != 0) ReportFacing(0, 1);
}

}  // namespace xv
