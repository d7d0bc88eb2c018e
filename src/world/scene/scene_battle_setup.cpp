// The scene's side of a battle the server started: the set-up record that the battle takes into
// its state (side records, enemy list and totals) and the event pack's follow-up events.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/npc_table.h"
#include "core/xv_log.h"
#include "platform/game_path.h"
#include "resources/resource_root.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// Fills PendingBattleSetUp from scratch by one of two ways. PrepareBattle works from a set-up id,
// may first lay out a zone's hall and lists at most one enemy; PrepareEffectBattle works from the
// war description of an event pack effect and lists up to 255. Both write two side records, index
// 0 for the own side and 1 for the other, and list enemies only when the field, war kind or side
// selection allows it. The second then settles the pack's win and lose events, its waiting flag
// and the option command that goes with them.
constexpr std::size_t kEnemyNameRoom = 20;
// A set-up id of 1234567 gives the enemy the fighter id 101234567 and the NPC number 34567, the
// last five decimal digits.
constexpr std::int32_t kNpcIdBase = 100000000;
constexpr std::int32_t kNpcNumberModulus = 100000;
constexpr std::uint32_t kNoviceExperience = 500;
constexpr int kBusyOption = 5;
// Side-record bytes: side, own-side flag, a (word), b, c (word), d, e, spare, f (word), g
// (dword), mode, mode 2.
constexpr std::size_t kSideAt = 0, kOwnSideAt = 1, kValueAAt = 2, kValueBAt = 4, kValueCAt = 5, kValueDAt = 7,
                      kValueEAt = 8, kValueFAt = 10, kValueGAt = 12, kModeAt = 16, kClearedBytes = 16;

using SideRecord = Tqe_SceneCtrl::SideRecord;

// Low byte first, whatever the machine's own order: 0x1234 at offset 2 puts 0x34 in byte 2 and
// 0x12 in byte 3. Bits above the 16th are dropped, so a value that must not be cut goes through
// Fits first.
void PutWord(SideRecord& r, std::size_t at, std::uint32_t v) {
  r[at] = static_cast<std::uint8_t>(v);
  r[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The low word goes first, so 0x12345678 at offset 12 becomes 78 56 34 12 in bytes 12 to 15 and
// ends just before the mode byte at 16.
void PutDWord(SideRecord& r, std::size_t at, std::uint32_t v) {
  PutWord(r, at, v);
  PutWord(r, at + 2, v >> 16);
}

// A value that does not fit its field stops the preparation, as a range fault does.
std::uint32_t Fits(std::int64_t v, std::int64_t most, const char* what) {
  // Both ends are allowed: with a limit of 255, 255 passes and 256 throws. The value comes in as
  // 64 bits so that the test sees it before it is narrowed.
  if (v < 0 || v > most) throw RangeError(std::string("battle set-up: ") + what + " " + std::to_string(v) + " out of range");
  return static_cast<std::uint32_t>(v);
}

// These kinds get no enemy in PrepareBattle, and in PrepareEffectBattle they take the branch that
// tests the field id before any event is set.
bool SpecialField(std::uint8_t fieldKind) { return fieldKind == 5 || fieldKind == 6 || fieldKind == 8; }
bool GetsEnemyList(std::uint8_t sideSelect) { return sideSelect == 0 || sideSelect == 2; }

// The zone maps that stand for field ids 999901..999915 in the zone battles.
std::int32_t ZoneFieldMap(std::int32_t fieldId) {
  // An id outside the list comes back unchanged, so callers must still test the range before they
  // treat the result as a 16-bit map id.
  switch (fieldId) {
    case 999901: case 999911: return 9601;
    case 999902: case 999912: return 9602;
    case 999903: case 999913: return 9603;
    case 999914: return 9604;
    case 999915: return 9605;
    default: return fieldId;
  }
}

std::int32_t OwnManId() {
  const Tqe_ManManager* men = ManManager();
  return men && men->OwnMan ? men->OwnMan->Id : 0;
}

// A novice fights one enemy alone: experience at most 500 and no walking group with members.
bool NoviceAlone() {
  // Without a role nobody counts as a novice, while a missing group manager counts as having no
  // group. Experience of exactly 500 still qualifies.
  const Tqe_Role* role = Role();
  if (!role || role->Experience > kNoviceExperience) return false;
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* group = groups ? groups->OwnGroupOf() : nullptr;
  return group == nullptr || group->MemberCount == 0;
}

// The limit counts bytes, not characters. A shorter or empty name passes through whole.
Bytes CutName(std::string_view name) { return Bytes(name.substr(0, kEnemyNameRoom)); }

Tqe_MsgSender* SetUpSender() { return StageCtrl() ? StageCtrl()->MsgSender() : nullptr; }

constexpr std::size_t kObstacleFileBytes = 12000;
constexpr std::size_t kObstacleRecordBytes = 4;
constexpr std::int32_t kObstacleFileBase = 9600;
constexpr std::uint8_t kBombWarKind = 15;
constexpr std::int32_t kMostExtraFighterCell = 250;

// Narrower than ZoneFieldMap: 999911 to 999915 are mapped there but do not count here.
bool SiegeZoneField(std::int32_t fieldId) { return fieldId >= 999901 && fieldId <= 999903; }

// The zone's obstacle file, "dat\Bomb<n>.dat" for the bomb battles, "dat\NpcRace<n>.dat" for
// the others: its parts in file order, nothing when the file does not exist. A file shorter
// than its 3,000 records is read as far as it goes.
std::optional<std::vector<Tqe_SceneCtrl::HallPart>> ReadObstacleFile(std::uint8_t warKind, std::int32_t fieldId) {
  // The field id must already be the zone map's: 9603 % 9600 is 3, so war kind 15 opens
  // "dat\Bomb3.dat" and the other kinds "dat\NpcRace3.dat".
  const std::string name = std::string(warKind == kBombWarKind ? "dat\\Bomb" : "dat\\NpcRace") +
                           std::to_string(fieldId % kObstacleFileBase) + ".dat";
  std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(name);
  // No file differs from a file without parts: on nullopt the caller leaves the map alone, on an
  // empty list it still sets up the hall.
  if (!file) return std::nullopt;
  // The buffer starts as zeros, so whatever a short file does not fill reads as part 0, which
  // ReadObstacleParts skips.
  std::string bytes(kObstacleFileBytes, '\0');
  const std::size_t got = file->Read(bytes.data(), bytes.size());
  if (got < bytes.size())
    LogError("battle set-up: " + name + " holds " + std::to_string(got) + " of its " +
             std::to_string(kObstacleFileBytes) + " bytes; the rest is taken as empty");
  return ReadObstacleParts(bytes);
}

// The stage controller's fighters placed on the zone grid; a cell beyond the grid or an id
// wider than the cell's 16 bits places nothing.
void TakeExtraFighters(Tqe_SceneCtrl::BattleSetUp& b) {
  const Tqe_StageCtrl* stage = StageCtrl();
  if (!stage) return;
  for (std::size_t i = 0; i < stage->ZoneFighterPlacements.size(); ++i) {
    const Tqe_StageCtrl::ZoneFighterPlacement& p = stage->ZoneFighterPlacements[i];
    // Id 0 marks an unused placement and is passed over without a log line.
    if (p.Id == 0) continue;
    // Tested before the casts below: 250 fits a byte and 0xFFFF a word, so nothing that gets past
    // here is cut.
    if (p.Col > kMostExtraFighterCell || p.Row > kMostExtraFighterCell || p.Id < 0 || p.Id > 0xFFFF) {
      LogError("battle set-up: extra fighter " + std::to_string(p.Id) + " at " + std::to_string(p.Col) + "," +
               std::to_string(p.Row) + " skipped");
      continue;
    }
    // The cell takes the row before the column, the reverse of the order in the log line above.
    b.ExtraFighterCells.push_back({static_cast<std::uint8_t>(p.Row), static_cast<std::uint8_t>(p.Col), static_cast<std::uint16_t>(p.Id)});
    if (i > 0) b.ExtraFighters = 1;
  }
}

}  // namespace

// Each record is four bytes: the part, two bytes kept with it, and a fourth that is not read. The
// bytes 5, 10, 20, 0 give part 5 with 10 and 20.
std::vector<Tqe_SceneCtrl::HallPart> ReadObstacleParts(std::string_view bytes) {
  std::vector<Tqe_SceneCtrl::HallPart> parts;
  const std::size_t size = std::min(bytes.size(), kObstacleFileBytes);
  // A record must fit whole, so 10 bytes give the records at 0 and 4 and the last two bytes are
  // ignored. Anything past 12,000 bytes is ignored as well.
  for (std::size_t at = 0; at + kObstacleRecordBytes <= size; at += kObstacleRecordBytes) {
    const auto part = static_cast<std::uint8_t>(bytes[at]);
    // An empty record does not end the list; later ones are still read.
    if (part == 0) continue;
    parts.push_back({part, static_cast<std::uint8_t>(bytes[at + 1]), static_cast<std::uint8_t>(bytes[at + 2])});
  }
  return parts;
}

void Tqe_SceneCtrl::SetUpZoneHall(std::uint16_t mapId, const std::vector<HallPart>& parts) {
  // The floor scene is entered before the parts are handed over, so the layout hook works on a
  // floor that has been set up.
  EnterFloorScene(kSceneZoneMap, mapId);
  if (const auto& layOut = SceneHookSet().layOutHallFloor) layOut(mapId, parts);
}

void Tqe_SceneCtrl::PrepareBattle(std::int32_t setupId, std::uint8_t startOption, std::uint16_t objectIndex,
                                  std::int32_t setupValue, std::int32_t fieldId, std::uint8_t fieldKind,
                                  std::uint8_t sideMode, std::uint8_t warKind, std::uint8_t sideSelect,
                                  std::uint8_t startFlag) {
  BattleSetUp& b = PendingBattleSetUp;
  // Drops all that an earlier battle left, so fields not written below hold their defaults.
  b = BattleSetUp{};
  b.StartOption = startOption != 0 ? 1 : 0;
  b.StartFlag = startFlag;
  b.SideSelect = sideSelect;
  b.WarKindByte = warKind;
  b.FieldId = fieldId;
  b.FieldKind = fieldKind;
  b.SetupId = setupId;
  // A zone's siege and the zone battles play on the zone's own map, laid out as its hall.
  if (warKind == 13 && SiegeZoneField(fieldId)) {
    b.FieldId = ZoneFieldMap(fieldId);
    // The own man's id replaces the given set-up id, and the enemy's fighter id and NPC number
    // below are then worked out from it.
    b.SetupId = OwnManId();
    SetUpZoneHall(static_cast<std::uint16_t>(b.FieldId), {});
  }
  if (warKind == 13 && fieldId == 13600) b.FieldId = 136;
  // Kind 12 counts only on 999901 to 999903, and the test uses the id as it was passed in, not the
  // one already mapped.
  if (warKind == 11 || warKind == 15 || (warKind == 12 && SiegeZoneField(fieldId))) {
    b.FieldId = ZoneFieldMap(b.FieldId);
    b.SetupId = OwnManId();
    // Without its obstacle file the zone map stays as it is.
    const auto parts = ReadObstacleFile(warKind, b.FieldId);
    // ZoneFieldMap lets unknown ids through, and the cast to 16 bits would turn 999999 into map
    // 16959. Such a field is logged and no hall is entered.
    if (parts && (b.FieldId < 0 || b.FieldId > 0xFFFF))
      LogError("battle set-up: field " + std::to_string(b.FieldId) + " is no zone map; its hall is not set up");
    else if (parts)
      SetUpZoneHall(static_cast<std::uint16_t>(b.FieldId), *parts);
    // Runs whether or not the obstacle file was found.
    TakeExtraFighters(b);
  }
  // Clears bytes 0 to 15 only; the mode bytes from 16 on keep what BattleSetUp gave them until
  // they are written.
  for (SideRecord& r : b.SideRecords) std::fill(r.begin(), r.begin() + kClearedBytes, std::uint8_t{0});
  b.SideRecords[1][kSideAt] = 1;
  b.SideRecords[0][kOwnSideAt] = 1;
  b.SideRecords[0][kModeAt] = sideMode;
  if (!SpecialField(b.FieldKind) && GetsEnemyList(b.SideSelect)) {
    BattleEnemy e;
    // The enemy's id is taken in 32 bits, as the server takes it: a set-up id near the top of
    // the range wraps instead of overflowing.
    e.FighterId = static_cast<std::int32_t>(static_cast<std::uint32_t>(kNpcIdBase) + static_cast<std::uint32_t>(b.SetupId));
    e.NpcNumber = static_cast<std::uint16_t>(b.SetupId % kNpcNumberModulus);
    e.ObjectIndex = objectIndex;
    const TVex_objArray* objects = SceneObjects();
    if (objectIndex >= kMaxSceneObjects) LogError("battle set-up: object index " + std::to_string(objectIndex) + " beyond the scene's objects");
    // An object's own name comes first. Index 0 means no object; that, an index out of range or a
    // missing object list falls back to the NPC table, and a number the table lacks leaves the
    // name as it was.
    if (objectIndex != 0 && objectIndex < kMaxSceneObjects && objects) {
      e.Name = CutName(objects->At(objectIndex).Name);
    } else if (const std::uint16_t slot = FindNpc(e.NpcNumber); slot != 0) {
      e.Name = CutName(NpcTable[slot].name.View());
    }
    e.Count = 1;
    b.Enemies.push_back(std::move(e));
    b.EnemyCount = 1;
    b.EnemyTotal = 1;
  }
  b.SetupValue = setupValue;
}

// Each Fits test runs before the pack's events are touched, so a RangeError leaves them and the
// waiting flag unchanged, though PendingBattleSetUp is then only partly filled.
void Tqe_SceneCtrl::PrepareEffectBattle(std::int32_t setupId, std::uint8_t sideSelect, std::uint8_t fieldKind,
                                        std::uint8_t sideMode, std::uint8_t warKind, std::int32_t fieldId,
                                        std::uint8_t optionByte, std::uint8_t startFlag, std::int32_t setupValue,
                                        std::uint16_t effectIndex) {
  BattleSetUp& b = PendingBattleSetUp;
  b = BattleSetUp{};
  // Only 1 sets the option here, while PrepareBattle takes any value but 0.
  b.StartOption = optionByte == 1 ? 1 : 0;
  b.StartFlag = startFlag;
  b.SideSelect = sideSelect;
  b.EffectIndex = effectIndex;
  b.FieldKind = fieldKind;
  b.SetupId = setupId;
  b.WarKindByte = warKind;
  b.FieldId = fieldId;
  TVex_EventPack* pack = EventPack();
  const TVex_Effect* effect = pack ? pack->EffectAt(effectIndex) : nullptr;
  // An effect the pack does not have gives an empty war description: the battle still starts.
  static const TVex_War kNoWar{};
  if (!effect) LogError("battle set-up: no war description for effect " + std::to_string(effectIndex));
  const TVex_War& war = effect ? effect->War : kNoWar;

  SideRecord& own = b.SideRecords[0];
  own[kSideAt] = 0;
  own[kOwnSideAt] = 1;
  // When a kind occurs twice, the later record overwrites the earlier; other kinds are ignored.
  for (const TVex_WarRecord& r : war.Rules) {
    // Value a is cut to 16 bits without a test, so -1 is stored as 0xFFFF, while value c must fit
    // or the preparation stops.
    if (r.Kind == 1) PutWord(own, kValueAAt, static_cast<std::uint16_t>(r.Value));
    if (r.Kind == 2) PutWord(own, kValueCAt, Fits(r.Value2, 0xFFFF, "rule value c"));
  }
  SideRecord& other = b.SideRecords[1];
  other[kSideAt] = 1;
  other[kOwnSideAt] = 0;
  for (const TVex_WarRecord& r : war.Settings) {
    switch (r.Kind) {
      case 1: PutWord(other, kValueAAt, static_cast<std::uint16_t>(r.Value)); break;
      case 2: other[kValueBAt] = static_cast<std::uint8_t>(Fits(r.Value2, 0xFF, "setting value b")); break;
      case 3: PutWord(other, kValueCAt, Fits(r.Value2, 0xFFFF, "setting value c")); break;
      case 4:
        other[kValueDAt] = static_cast<std::uint8_t>(Fits(r.Value3, 0xFF, "setting value d"));
        other[kValueEAt] = static_cast<std::uint8_t>(Fits(r.Value4, 0xFF, "setting value e"));
        break;
      case 5:
        PutWord(other, kValueFAt, static_cast<std::uint16_t>(r.Value));
        PutDWord(other, kValueGAt, static_cast<std::uint32_t>(r.Value2));
        break;
      default: break;
    }
  }
  own[kModeAt] = sideMode;
  // For the other war kinds the option, the extra and the enemy list stay at their defaults.
  if (warKind == 1 || warKind == 4 || warKind == 8 || warKind == 12) {
    b.WarOption = war.Option;
    b.WarExtra = war.HasExtra == 1 ? static_cast<std::uint8_t>(Fits(war.Extra, 0xFF, "war extra")) : 0;
    if (GetsEnemyList(b.SideSelect)) {
      const bool novice = NoviceAlone();
      std::size_t count = war.Enemies.size();
      if (count > kMaxBattleEnemies) {
        LogError("battle set-up: " + std::to_string(count) + " enemies, the first 255 taken");
        count = kMaxBattleEnemies;
      }
      if (novice && count > 1) count = 1;
      // Summed as an int so that the cap sees the true total: counts of 200 and 100 make 300, and
      // EnemyTotal becomes 255 while each entry keeps its own count.
      int total = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const TVex_WarEnemy& w = war.Enemies[i];
        BattleEnemy e;
        e.NpcNumber = static_cast<std::uint16_t>(w.Id);
        e.Name = CutName(w.Name);
        e.Extra = w.Extra;
        e.Count = w.Count;
        total += w.Count;
        b.Enemies.push_back(std::move(e));
      }
      b.EnemyCount = static_cast<std::uint8_t>(count);
      if (total > 0xFF) {
        LogError("battle set-up: an enemy total of " + std::to_string(total) + ", 255 taken");
        total = 0xFF;
      }
      b.EnemyTotal = static_cast<std::uint8_t>(total);
      // Comes after the cap and overrides the sum, so a novice's total is 1 even if the one enemy
      // left has a higher count.
      if (novice) b.EnemyTotal = 1;
    }
  }
  b.SetupValue = setupValue;
  if (!pack) return;
  Tqe_MsgSender* sender = SetUpSender();
  if (SpecialField(b.FieldKind)) {
    // A special field outside 5601 to 5708 has no follow-up: both events become -1, nothing waits
    // and no command is sent.
    if (b.FieldId < 5601 || b.FieldId > 5708) {
      pack->BattleWinEvent = pack->BattleLoseEvent = -1;
      pack->FWaitResult = false;
      return;
    }
    // With no event set beforehand, or on field kind 6, the pack's events stay as they are and
    // only the waiting ends.
    if ((pack->BattleWinEvent == -1 && pack->BattleLoseEvent == -1) || b.FieldKind == 6) {
      pack->FWaitResult = false;
      if (sender) sender->SendCmd36Flag(kBusyOption);
      return;
    }
    pack->BattleWinEvent = war.WinEvent;
    pack->BattleLoseEvent = war.LoseEvent;
    pack->FWaitResult = true;
    if (sender) sender->SendCmd36Clear(kBusyOption);
  } else {
    pack->BattleWinEvent = war.WinEvent;
    pack->BattleLoseEvent = war.LoseEvent;
  }
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* ownMan = men ? men->OwnMan : nullptr;
  // A group member who does not lead keeps the events just set but does not wait for the result.
  if (ownMan && ownMan->GroupId != 0 && !ownMan->IsGroupLeader) {
    pack->FWaitResult = false;
    return;
  }
  // One event is enough to wait: a win event of 12 with a lose event of -1 still sets FWaitResult.
  const bool none = pack->BattleWinEvent == -1 && pack->BattleLoseEvent == -1;
  pack->FWaitResult = !none;
  if (sender) none ? sender->SendCmd36Flag(kBusyOption) : sender->SendCmd36Clear(kBusyOption);
}

}  // namespace xv
