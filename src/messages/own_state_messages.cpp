/*
 * Applies the server's updates of the own character: equipped arts, skills, items, attributes,
 * sect, wear and timed states. RegisterOwnStateHandlers enters one handler for each message code;
 * a handler checks the body's length, fetches the role through OwnRole and passes the decoded
 * fields to it. List messages run through ForEachEntry, so entries ahead of a cut one stay
 * applied. Windows are not called directly but through hooks that may be unset.
 */
#include "messages/own_state_messages.h"

#include <string>
#include <utility>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kArtSlotCode = 110;
constexpr std::uint8_t kSlotValuesCode = 114;
constexpr std::uint8_t kSkillValuesCode = 118;
constexpr std::uint8_t kItemsGrantedCode = 119;
constexpr std::uint8_t kSkillsDeletedCode = 122;
constexpr std::uint8_t kAttributesCode = 123;
constexpr std::uint8_t kSectLeaveCode = 124;
constexpr std::uint8_t kEquipmentWearCode = 147;
constexpr std::uint8_t kItemUseStatesCode = 153;
constexpr std::uint8_t kRoleRecordCode = 159;

// Entry sizes follow from the fields read: 114 has two bytes and a five-byte value (7), 118 three
// bytes and the value (8), 119 two words and two bytes (6), 123 one byte and the value (6). Change
// a size together with the offsets in its handler.
constexpr std::size_t kValue5Bytes = 5;
constexpr std::size_t kSlotEntryBytes = 7;
constexpr std::size_t kSkillEntryBytes = 8;
constexpr std::size_t kGrantEntryBytes = 6;
constexpr std::size_t kAttributeEntryBytes = 6;
constexpr std::uint16_t kWarningLetterFromMaster = 58119;
constexpr std::uint16_t kSectLetter = 58137;
constexpr int kSectLetterCount = 4;
constexpr std::uint8_t kMartialArtsKind = 2;
constexpr std::uint8_t kLifeSkillsKind = 3;
// The speed level at which the light-body effect counts as over; levels above it count as active.
constexpr std::int32_t kLightBodyLevel = 20;

constexpr std::string_view kArtSwitchFailed = "武功切换失败, 请稍候再试"_gbk;
constexpr std::string_view kMasterWarning = "你的师父寄警告函给你  "_gbk;
constexpr std::string_view kDeleted = "删除成功"_gbk;
constexpr std::string_view kLeftSect = "你已经脱离门派"_gbk;
constexpr std::string_view kCannotLeaveSect = "无法背叛门派"_gbk;
constexpr std::string_view kSmokeOn = "使用守护者之烟"_gbk;
constexpr std::string_view kSmokeOff = "守护者之烟失效了"_gbk;
constexpr std::string_view kLightBodyOn = "你感到身轻如燕..."_gbk;
constexpr std::string_view kLightBodyOff = "轻功效果已结束"_gbk;

// Each whole entry of `size` bytes in turn; a cut entry at the end ends the message.
template <typename Fn>
void ForEachEntry(std::string_view body, std::size_t size, std::uint8_t code, Fn fn) {
  // The length is checked before each entry is cut out, which also keeps remove_prefix within the
  // view. With 7-byte entries, a body of 16 bytes applies two and then fails on the 2 left over.
  // An empty body calls nothing and is no error.
  for (; !body.empty(); body.remove_prefix(size)) {
    RequireBodyBytes(body, size, code);
    fn(body.substr(0, size));
  }
}

// Gives the handlers a reference they need not test; without a record the message ends in
// GameError. List handlers call it before their loop, so this happens even for an empty list.
Tqe_Role& OwnRole() {
  if (!Role()) throw GameError("no own character record");
  return *Role();
}

Tqe_Man* OwnManOnMap() { return ManManager() ? ManManager()->OwnMan : nullptr; }

std::int64_t Value5At(std::string_view entry, std::size_t at) { return FlaggedIntOf(entry.substr(at, kValue5Bytes)); }

// The own player's sect given up: the player entry's sect, the own character's and the sect
// table's own-sect flag.
void ClearOwnSect() {
  Tqe_Role& role = OwnRole();
  Tqe_PlayerManager* players = PlayerManager();
  // The own entry may be absent from the player table, in which case just the role and the sect
  // table are changed.
  if (Tqe_Player* own = players ? players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(role.OwnId))) : nullptr)
    own->SetFactionName({});
  role.SetFactionId(0);
  if (Tqe_FactionManager* factions = FactionManager()) factions->OwnSectFlag = 0;
}

// The lighter form for leave results 3 and 4: the role's faction id and the player entry's faction
// name stay as they are, unlike in ClearOwnSect.
void ClearOwnSectFlag() {
  if (Tqe_FactionManager* factions = FactionManager()) factions->OwnSectFlag = 0;
}

}  // namespace

void HandleArtSlot(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 3, kArtSlotCode);
  const std::uint8_t slot = ByteAt0(body, 0);
  // WordAt counts positions from 1 while ByteAt0 counts from 0, here and in the handlers below.
  // The word at 2 is therefore the second and third byte, right after the slot, which makes the 3
  // bytes required above.
  const std::uint16_t art = WordAt(body, 2);
  Tqe_Role& role = OwnRole();
  // The slot comes from the server and indexes the array below, so it is tested before anything
  // changes.
  if (slot >= role.EquippedArts.size()) throw RangeError("message 110: art slot " + std::to_string(slot));
  // The server reports a refused switch by sending the art the slot already holds. If slot 2 holds
  // art 31 and the message says 2 and 31, the note appears and the assignment changes nothing; the
  // hooks still run.
  if (role.EquippedArts[slot] == art) AddStageNote(kArtSwitchFailed);
  role.EquippedArts[slot] = art;
  // The window's marks and the battle's usable arts follow the server's slots.
  if (const auto& refresh = RoleHookSet().refreshMartialArtsWindow) refresh();
  if (const auto& rebuild = RoleHookSet().rebuildSkillTables) rebuild();
}

void HandleSlotValues(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role& role = OwnRole();
  ForEachEntry(body, kSlotEntryBytes, kSlotValuesCode, [&role](std::string_view e) {
    role.SetStatusOrEquippedArt(ByteAt0(e, 0), ByteAt0(e, 1), Value5At(e, 2));
  });
}

void HandleSkillValues(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role& role = OwnRole();
  ForEachEntry(body, kSkillEntryBytes, kSkillValuesCode, [&role](std::string_view e) {
    role.SetSkillEntry(ByteAt0(e, 0), ByteAt0(e, 1), ByteAt0(e, 2), Value5At(e, 3));
  });
}

void HandleItemsGranted(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role& role = OwnRole();
  ForEachEntry(body, kGrantEntryBytes, kItemsGrantedCode, [&role](std::string_view e) {
    const ItemKey item{WordAt(e, 1), WordAt(e, 3), ByteAt0(e, 4)};
    // The last byte is a count, up to 255, and each copy is added by its own call. A count of 0
    // adds none, yet the warning letter's note below still appears, once for the entry.
    for (int n = ByteAt0(e, 5); n > 0; --n) role.AddItem(item, ItemState::Ready);
    if (item.id == kWarningLetterFromMaster) AddStageNote(kMasterWarning);
  });
}

void HandleSkillsDeleted(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 1, kSkillsDeletedCode);
  const std::uint8_t kind = ByteAt0(body, 0);
  Tqe_Role& role = OwnRole();
  // A life skill's entry has a third byte after the id, which ResetLifeSkill takes; other kinds
  // have the id alone. An unknown kind is walked in steps of 2 without changing a skill, and still
  // gets the refresh and the note.
  const std::size_t size = kind == kLifeSkillsKind ? 3 : 2;
  ForEachEntry(body.substr(1), size, kSkillsDeletedCode, [&](std::string_view e) {
    const std::uint16_t id = WordAt(e, 1);
    if (kind == kLifeSkillsKind) role.ResetLifeSkill(id, ByteAt0(e, 2));
    else if (kind == kMartialArtsKind) role.DeleteMartialArt(id);
  });
  // Reached after the whole list: a cut entry skips both the refresh and the note, though the
  // deletions before it stand.
  if (const auto& refresh = SkillDeletionRefresh()) refresh();
  AddStageNote(kDeleted);
}

std::function<void()>& SkillDeletionRefresh() {
  // Created on the first call, so it can be filled from any file's start-up code whatever the
  // order of initialisation. Callers get a reference to the one shared function and must test it
  // for empty before running it.
  static std::function<void()> refresh;
  return refresh;
}

void HandleAttributes(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role& role = OwnRole();
  ForEachEntry(body, kAttributeEntryBytes, kAttributesCode,
               [&role](std::string_view e) { role.SetAttribute(ByteAt0(e, 0), Value5At(e, 1)); });
}

// The first byte is the server's result. Results 1 and 5 clear the sect fully and take the sect
// letters; 1 also scales the practice skills. Results 3 and 4 clear just the sect table's flag,
// and 3 does so without a note. Result 2 is a refusal and changes nothing.
void HandleSectLeave(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireBodyBytes(body, 1, kSectLeaveCode);
  Tqe_Role& role = OwnRole();
  // Leaving scales the practice skills alone; the martial arts the server changes it reports itself.
  switch (ByteAt0(body, 0)) {
    case 1:
      role.RemoveItemsByIdState(kSectLetter, ItemState::Ready, kSectLetterCount);
      AddStageNote(kLeftSect);
      ctrl.DropItemRange53818();
      role.ScalePracticeSkills(1, 2);
      ClearOwnSect();
      return;
    case 2:
      AddStageNote(kCannotLeaveSect);
      return;
    case 3:
      role.ScalePracticeSkills(4, 5);
      ClearOwnSectFlag();
      return;
    case 4:
      role.ScalePracticeSkills(1, 2);
      ClearOwnSectFlag();
      ctrl.DropItemRange53818();
      AddStageNote(kLeftSect);
      return;
    case 5:
      role.RemoveItemsByIdState(kSectLetter, ItemState::Ready, kSectLetterCount);
      AddStageNote(kLeftSect);
      ctrl.DropItemRange53818();
      ClearOwnSect();
      return;
    default:
      return;
  }
}

void HandleEquipmentWear(Tqe_StageCtrl&, std::string_view body) {
  RequireBodyBytes(body, 6, kEquipmentWearCode);
  OwnRole().ApplyEquipmentWear(WordAt(body, 1), WordAt(body, 3), ByteAt0(body, 4), ByteAt0(body, 5));
}

void HandleItemUseStates(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireBodyBytes(body, 1, kItemUseStatesCode);
  const std::uint8_t sub = ByteAt0(body, 0);
  // Sub-code 4 needs no action and leaves before the status update at the end, as 0 does further
  // down.
  if (sub == 4) return;
  if (sub == 5 || sub == 6) {
    // The longer form is checked here because the other sub-codes are complete with one byte:
    // sub-code, four bytes of id, then the level.
    RequireBodyBytes(body, 6, kItemUseStatesCode);
    const std::int32_t id = DWordOf(body.substr(1));
    const std::uint8_t level = ByteAt0(body, 5);
    if (sub == 5 && id == static_cast<std::int32_t>(ctrl.OwnId)) {
      // A level of 25 announces the effect, exactly 20 its end, and a lower one gives no note.
      // Sub-code 6 changes the speed silently, for the own man too.
      if (level > kLightBodyLevel) AddStageNote(kLightBodyOn, 1);
      else if (level == kLightBodyLevel) AddStageNote(kLightBodyOff, 1);
    }
    if (Tqe_Man* man = WorldManOfId(id)) {
      // RebaseWalk has to come before SetSpeedLevel, while the old level is still in force.
      man->RebaseWalk();
      man->SetSpeedLevel(level);
    }
    return;
  }
  if (sub == 0) return;
  // The guardian smoke shows as the own man's status flag.
  if (sub == 1 || sub == 2) {
    OwnRole().StatusFlag = sub == 1 ? 1 : 0;
    AddStageNote(sub == 1 ? kSmokeOn : kSmokeOff);
  } else if (sub == 3) {
    ctrl.InContest = true;
  }
  // Runs after StatusFlag is set, so the update sees the new value. Role is tested again because
  // sub-code 3 gets here without having gone through OwnRole.
  if (OwnManOnMap() && Role()) Role()->UpdateStatusFlags();
}

void HandleRoleRecord(Tqe_StageCtrl&, std::string_view body) { OwnRole().ApplyNamedRecord(body); }

void RegisterOwnStateHandlers() {
  const std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> handlers[] = {
      {kArtSlotCode, HandleArtSlot},           {kSlotValuesCode, HandleSlotValues},
      {kSkillValuesCode, HandleSkillValues},   {kItemsGrantedCode, HandleItemsGranted},
      {kSkillsDeletedCode, HandleSkillsDeleted}, {kAttributesCode, HandleAttributes},
      {kSectLeaveCode, HandleSectLeave},       {kEquipmentWearCode, HandleEquipmentWear},
      {kItemUseStatesCode, HandleItemUseStates}, {kRoleRecordCode, HandleRoleRecord},
  };
  for (const auto& [code, handler] : handlers) RegisterServerMessageHandler(code, handler);
}

}  // namespace xv
