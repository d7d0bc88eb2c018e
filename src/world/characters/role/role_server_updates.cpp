// The own character's values that single server messages set: status values and equipped arts,
// skill entries, deleted arts and life skills, practice-skill scaling, removed items and the
// wear of equipment.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Applies changes that name one value at a time: a kind or group picks the array, an index the
// entry, and a checked value is stored in it. Bad indexes and values throw before anything is
// written, so the old value stays. The two setters then report a change to the running battle
// through the role hooks. The remaining methods work on whole entries: they delete arts and close
// the gaps, reset or scale skills, and follow an item's wear from the warning to its removal from
// the equipment or the bag lists.
constexpr int kUpdateStatusKind = '>';
constexpr int kUpdateEquippedArtKind = 'U';
constexpr int kUpdateBasicSkillGroup = 100;
constexpr int kUpdateArtEntryGroup = 181;
constexpr int kUpdateLifeSkillGroup = 190;
// Drops the top bit of an entry's state, which is kept apart from the code: 0x82 and 0x02 both
// compare as state 2.
constexpr std::uint8_t kUpdateStateCodeMask = 0x7F;
constexpr std::uint8_t kUpdateWornOutCheckedState = 2;
// Equipment slots in this state are passed over when a worn item is looked up.
constexpr std::uint8_t kUpdateEquipmentPending = 18;

// The fixed requests some skill entries ask for, queued as they stand.
constexpr std::string_view kUpdateBasicSkillRequest = "\x2D\x03";
// The view's length is taken up to the first zero byte, so a request that contains a zero could
// not be written this way.
constexpr std::string_view kUpdateArtEntryRequest = "\x96\xCA";
constexpr std::string_view kUpdateLifeSkillRequest = "\x31\x0C\x06";

// A value outside [low, high] ends the message that carried it.
template <typename T>
T UpdateChecked(std::int64_t value, const char* what) {
  // The comparison is made in 64 bits, before the narrowing. For a 16-bit unsigned field 70000 and
  // -1 both throw, where a bare cast would store 4464 and 65535.
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    throw RangeError(std::string(what) + " out of range: " + std::to_string(value));
  return static_cast<T>(value);
}

// Accepts 0 to size - 1. The sign is tested first because the second comparison is unsigned.
std::size_t UpdateCheckedIndex(int index, std::size_t size, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= size)
    throw RangeError(std::string(what) + " index out of range: " + std::to_string(index));
  return static_cast<std::size_t>(index);
}

// Without a stage the request is dropped silently; nothing is kept for later.
void UpdateQueueFixedRequest(std::string_view request) {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(std::string(request));
}

// Tests whether the optional holds a value, not the value itself, so a running battle of kind 0
// counts too. Either hook may be unset, in which case nothing is marked.
void UpdateMarkBattleOfOwnCharacter() {
  const RoleHooks& hooks = RoleHookSet();
  const std::optional<int> battle = hooks.runningBattleKind ? hooks.runningBattleKind() : std::nullopt;
  if (battle && hooks.markOwnCharacterChanged) hooks.markOwnCharacterChanged();
}

Bytes UpdateItemNameOf(std::uint16_t id) { return ItemRecord(id).name.Text(); }

constexpr std::string_view kUpdateWearingText = " 快要损坏"_gbk;
constexpr std::string_view kUpdateWornMark = "!$*!"_gbk;
constexpr std::string_view kUpdateWornText = "损坏"_gbk;
// Wear and breakage go to the chat log's channel 11, their item links on.
constexpr int kWearChatKind = 11;
constexpr std::string_view kUpdateWornInBattleText = " 在战斗中损坏"_gbk;

}  // namespace

// An unknown kind changes no value but still reaches the battle mark. Only a status write
// refreshes the status flags. A range error leaves the function before both steps.
void Tqe_Role::SetStatusOrEquippedArt(int kind, int index, std::int64_t value) {
  if (kind == kUpdateStatusKind) {
    Status[UpdateCheckedIndex(index, Status.size(), "status")] = UpdateChecked<std::int16_t>(value, "status value");
    UpdateStatusFlags();
  } else if (kind == kUpdateEquippedArtKind) {
    EquippedArts[UpdateCheckedIndex(index, EquippedArts.size(), "equipped art")] =
        UpdateChecked<std::uint16_t>(value, "equipped art");
  }
  UpdateMarkBattleOfOwnCharacter();
}

// The group selects the array and the kind selects the field; unknown groups and kinds store
// nothing. The index is checked before the kind is looked at, so even a kind that only queues a
// request needs a valid index.
void Tqe_Role::SetSkillEntry(int group, int index, int kind, std::int64_t value) {
  if (group == kUpdateBasicSkillGroup) {
    RoleSkill& s = BasicSkills[UpdateCheckedIndex(index, BasicSkills.size(), "basic skill")];
    if (kind == 1) s.Level = UpdateChecked<std::uint16_t>(value, "skill level");
    else if (kind == 2) s.Proficiency = UpdateChecked<std::int32_t>(value, "skill proficiency");
    else if (kind == 3) UpdateQueueFixedRequest(kUpdateBasicSkillRequest);
  } else if (group == kUpdateArtEntryGroup) {
    // Kinds 1 to 4 follow the field order of a martial-art entry on the wire: first byte, level,
    // proficiency, id. Kind 5 writes nothing and queues the fixed request.
    RoleMartialArt& a = MartialArts[UpdateCheckedIndex(index, MartialArts.size(), "martial art")];
    if (kind == 1) a.First = UpdateChecked<std::uint8_t>(value, "art byte");
    else if (kind == 2) a.Level = UpdateChecked<std::uint16_t>(value, "art level");
    else if (kind == 3) a.Proficiency = UpdateChecked<std::int32_t>(value, "art proficiency");
    else if (kind == 4) a.Id = UpdateChecked<std::uint16_t>(value, "art id");
    else if (kind == 5) UpdateQueueFixedRequest(kUpdateArtEntryRequest);
  } else if (group == kUpdateLifeSkillGroup) {
    RoleLifeSkill& s = LifeSkills[UpdateCheckedIndex(index, LifeSkills.size(), "life skill")];
    if (kind == 1) s.Level = UpdateChecked<std::uint8_t>(value, "life skill level");
    else if (kind == 2) s.Proficiency = UpdateChecked<std::int32_t>(value, "life skill proficiency");
    else if (kind == 3) UpdateQueueFixedRequest(kUpdateLifeSkillRequest);
  }
  UpdateMarkBattleOfOwnCharacter();
}

// Closes gaps while keeping the order: each empty entry takes the next filled one behind it, whose
// old place is cleared so no art appears twice. Ids 5, 0, 0, 7, 9 become 5, 7, 0, 0, 9 and then 5,
// 7, 9, 0, 0.
void Tqe_Role::CompactMartialArts() {
  for (std::size_t i = 0; i + 1 < MartialArts.size(); ++i) {
    if (MartialArts[i].Id != 0) continue;
    for (std::size_t j = i + 1; j < MartialArts.size(); ++j) {
      if (MartialArts[j].Id == 0) continue;
      MartialArts[i] = MartialArts[j];
      MartialArts[j] = RoleMartialArt{};
      break;
    }
  }
}

// Changes no value itself; its whole effect is the window refresh hook, if one is set.
void Tqe_Role::RecomputeListValues() {
  if (const auto& refresh = RoleHookSet().refreshMartialArtsWindow) refresh();
}

// Expects a real art id, since 0 marks an empty entry. Every entry with the id is cleared, and the
// count goes down once for each but not below 0.
void Tqe_Role::DeleteMartialArt(std::uint16_t artId) {
  for (RoleMartialArt& a : MartialArts) {
    if (a.Id != artId) continue;
    a = RoleMartialArt{};
    if (ArtCount > 0) --ArtCount;
  }
  CompactMartialArts();
  // Equipped slots hold art ids and not list positions, so closing the gaps above does not disturb
  // them; only slots naming the deleted art are emptied.
  for (std::uint16_t& slot : EquippedArts)
    if (slot == artId) slot = 0;
}

void Tqe_Role::ResetLifeSkill(int skill, std::uint8_t level) {
  RoleLifeSkill& s = LifeSkills[UpdateCheckedIndex(skill, LifeSkills.size(), "life skill")];
  s.Level = level;
  s.Proficiency = 0;
}

// A zero denominator leaves all skills as they are. Otherwise every basic skill also loses its
// proficiency, even when its level comes out unchanged.
void Tqe_Role::ScalePracticeSkills(int numerator, int denominator) {
  if (denominator == 0) return;
  for (RoleSkill& s : BasicSkills) {
    // Multiplies before dividing, so the fraction is not lost: level 7 at 4/5 gives 28 / 5 = 5,
    // while 4 / 5 taken first would give 0.
    s.Level = static_cast<std::uint16_t>(s.Level * numerator / denominator);
    s.Proficiency = 0;
  }
}

// Finds the item by id, value and its old sub-value, first among the equipment and then in bag
// list 1 or 2. A new sub-value of 0 means it broke; anything else is stored as its remaining wear.
void Tqe_Role::ApplyEquipmentWear(std::uint16_t itemId, std::uint16_t value, std::uint8_t oldSub,
                                  std::uint8_t newSub) {
  const Bytes name = UpdateItemNameOf(itemId);
  // The warning comes before the search, so it appears even if no matching item is found.
  if (newSub >= 1 && newSub <= 5) {
    const Bytes warning = name + Bytes(kUpdateWearingText);
    AddStageNote(warning, 1);
    AddStageChatLine(warning, kWearChatKind, 1, -1);
  }
  bool matched = false;
  int wornSlot = 0;
  for (std::size_t j = 0; j < Equipment.size(); ++j) {
    RoleEquipmentSlot& slot = Equipment[j];
    if (slot.State == kUpdateEquipmentPending) continue;
    if (slot.ItemId != itemId || slot.Value != value || slot.SubValue != oldSub) continue;
    if (newSub == 0) slot.ItemId = 0;
    else slot.SubValue = newSub;
    matched = true;
    // Kept 1-based, so that 0 can mean the item was not found among the equipment.
    wornSlot = static_cast<int>(j) + 1;
    break;
  }
  const int listNumber = ListOfItem(itemId);
  // Skipped once an equipped item matched, so one message wears down one item even if an identical
  // one lies in the bag.
  if (!matched && (listNumber == 1 || listNumber == 2)) {
    RoleItemList& list = ItemList(listNumber);
    for (int i = 0; i < list.Length; ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != itemId || e.Value != value || e.SubValue != oldSub ||
          (e.State & kUpdateStateCodeMask) != kUpdateWornOutCheckedState)
        continue;
      if (newSub == 0) {
        // Clears the entry in place and lowers both counters. Length stays, because it bounds the
        // positions to scan and not the number of items.
        e = RoleItemEntry{};
        --list.Count;
        --TotalItemCount;
      } else {
        e.SubValue = newSub;
      }
      matched = true;
      break;
    }
  }
  if (!matched || newSub != 0) return;
  AddStageNote(Bytes(kUpdateWornMark) + name + Bytes(kUpdateWornText), 2);
  const RoleHooks& hooks = RoleHookSet();
  const bool inBattle = hooks.runningBattleKind && hooks.runningBattleKind();
  AddStageChatLine(name + Bytes(inBattle ? kUpdateWornInBattleText : kUpdateWornText), kWearChatKind, 1, -1);
  Tqe_ManManager* men = ManManager();
  // An item that broke in the bag list has no worn slot, so the slot its item record names is used
  // instead.
  const int lookSlot = wornSlot != 0 ? wornSlot : ItemRecord(itemId).equipSlot;
  if (men && men->OwnMan && lookSlot != 0) men->OwnMan->ClearLook(lookSlot);
  // A weapon broken in battle takes its arts out of the battle's lists.
  RoleEquipmentSlotChanged(lookSlot);
}

}  // namespace xv
