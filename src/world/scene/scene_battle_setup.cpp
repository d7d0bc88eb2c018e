// The scene's side of a battle the server started: the set-up record that the battle takes into
// its state (side records, enemy list and totals) and the event pack's follow-up events.
#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/npc_table.h"
#include "core/xv_log.h"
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

constexpr std::size_t kEnemyNameRoom = 20;
constexpr std::int32_t kNpcIdBase = 100000000;
constexpr std::int32_t kNpcNumberModulus = 100000;
constexpr std::uint32_t kNoviceExperience = 500;
constexpr int kBusyOption = 5;
// Side-record bytes: side, own-side flag, a (word), b, c (word), d, e, spare, f (word), g
// (dword), mode, mode 2.
constexpr std::size_t kSideAt = 0, kOwnSideAt = 1, kValueAAt = 2, kValueBAt = 4, kValueCAt = 5, kValueDAt = 7,
                      kValueEAt = 8, kValueFAt = 10, kValueGAt = 12, kModeAt = 16, kClearedBytes = 16;

using SideRecord = Tqe_SceneCtrl::SideRecord;

void PutWord(SideRecord& r, std::size_t at, std::uint32_t v) {
  r[at] = static_cast<std::uint8_t>(v);
  r[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void PutDWord(SideRecord& r, std::size_t at, std::uint32_t v) {
  PutWord(r, at, v);
  PutWord(r, at + 2, v >> 16);
}

// A value that does not fit its field stops the preparation, as a range fault does.
std::uint32_t Fits(std::int64_t v, std::int64_t most, const char* what) {
  if (v < 0 || v > most) throw RangeError(std::string("battle set-up: ") + what + " " + std::to_string(v) + " out of range");
  return static_cast<std::uint32_t>(v);
}

bool SpecialField(std::uint8_t fieldKind) { return fieldKind == 5 || fieldKind == 6 || fieldKind == 8; }
bool GetsEnemyList(std::uint8_t sideSelect) { return sideSelect == 0 || sideSelect == 2; }

// The zone maps that stand for field ids 999901..999915 in the zone battles.
std::int32_t ZoneFieldMap(std::int32_t fieldId) {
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
  const Tqe_Role* role = Role();
  if (!role || role->Experience > kNoviceExperience) return false;
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* group = groups ? groups->OwnGroupOf() : nullptr;
  return group == nullptr || group->MemberCount == 0;
}

Bytes CutName(std::string_view name) { return Bytes(name.substr(0, kEnemyNameRoom)); }

Tqe_MsgSender* SetUpSender() { return StageCtrl() ? StageCtrl()->MsgSender() : nullptr; }

}  // namespace

void Tqe_SceneCtrl::PrepareBattle(std::int32_t setupId, std::uint8_t startOption, std::uint16_t objectIndex,
                                  std::int32_t setupValue, std::int32_t fieldId, std::uint8_t fieldKind,
                                  std::uint8_t sideMode, std::uint8_t warKind, std::uint8_t sideSelect,
                                  std::uint8_t startFlag) {
  BattleSetUp& b = PendingBattleSetUp;
  b = BattleSetUp{};
  b.StartOption = startOption != 0 ? 1 : 0;
  b.StartFlag = startFlag;
  b.SideSelect = sideSelect;
  b.WarKindByte = warKind;
  b.FieldId = fieldId;
  b.FieldKind = fieldKind;
  b.SetupId = setupId;
  // A zone's siege and the zone battles play on the zone's own map; its hall scene and
  // obstacles belong to the hall builder, which the client does not have yet.
  if (warKind == 13 && fieldId >= 999901 && fieldId <= 999903) {
    b.FieldId = ZoneFieldMap(fieldId);
    b.SetupId = OwnManId();
  }
  if (warKind == 13 && fieldId == 13600) b.FieldId = 136;
  if (warKind == 11 || warKind == 15 || (warKind == 12 && fieldId >= 999901 && fieldId <= 999903)) {
    b.FieldId = ZoneFieldMap(b.FieldId);
    b.SetupId = OwnManId();
  }
  for (SideRecord& r : b.SideRecords) std::fill(r.begin(), r.begin() + kClearedBytes, std::uint8_t{0});
  b.SideRecords[1][kSideAt] = 1;
  b.SideRecords[0][kOwnSideAt] = 1;
  b.SideRecords[0][kModeAt] = sideMode;
  if (!SpecialField(b.FieldKind) && GetsEnemyList(b.SideSelect)) {
    BattleEnemy e;
    e.FighterId = kNpcIdBase + b.SetupId;
    e.NpcNumber = static_cast<std::uint16_t>(b.SetupId % kNpcNumberModulus);
    e.ObjectIndex = objectIndex;
    const TVex_objArray* objects = SceneObjects();
    if (objectIndex >= kMaxSceneObjects) LogError("battle set-up: object index " + std::to_string(objectIndex) + " beyond the scene's objects");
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

void Tqe_SceneCtrl::PrepareEffectBattle(std::int32_t setupId, std::uint8_t sideSelect, std::uint8_t fieldKind,
                                        std::uint8_t sideMode, std::uint8_t warKind, std::int32_t fieldId,
                                        std::uint8_t optionByte, std::uint8_t startFlag, std::int32_t setupValue,
                                        std::uint16_t effectIndex) {
  BattleSetUp& b = PendingBattleSetUp;
  b = BattleSetUp{};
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
  for (const TVex_WarRecord& r : war.Rules) {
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
      if (novice) b.EnemyTotal = 1;
    }
  }
  b.SetupValue = setupValue;
  if (!pack) return;
  Tqe_MsgSender* sender = SetUpSender();
  if (SpecialField(b.FieldKind)) {
    if (b.FieldId < 5601 || b.FieldId > 5708) {
      pack->BattleWinEvent = pack->BattleLoseEvent = -1;
      pack->FWaitResult = false;
      return;
    }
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
  if (ownMan && ownMan->GroupId != 0 && !ownMan->IsGroupLeader) {
    pack->FWaitResult = false;
    return;
  }
  const bool none = pack->BattleWinEvent == -1 && pack->BattleLoseEvent == -1;
  pack->FWaitResult = !none;
  if (sender) none ? sender->SendCmd36Flag(kBusyOption) : sender->SendCmd36Clear(kBusyOption);
}

}  // namespace xv
