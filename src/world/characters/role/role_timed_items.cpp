// The own character's items that run down (escort goods, contracts, letters, food, timed items),
// the faction equipment on map entry, the contract items behind the followers, and the marriage
// question's answer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/sorted_spans.h"
#include "ui/qe_cursor.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

// Runs down the counters of carried items and acts on the ones that expire. An item's SubValue is
// its remaining count; at the end the entry's id is set to 0, the counters drop and a report
// fitting the item is shown. Id tables decide which items never age, which message applies and
// which entry counts as a contract. The same tables drive the faction equipment, which is
// requested or returned depending on the map entered, and the lookup of items an NPC wants. The
// marriage answer either sends a command or arms the cursor for a choice.
constexpr std::uint8_t kNeverRunsDown = 200;
// One bit of the entry's state that is kept when the state code is reset.
constexpr std::uint8_t kTimedShopMark = 0x80;

// A span includes both ends, so a single id is written twice, as in {47163, 47163}. The spans are
// kept in ascending order for the sorted lookup.
constexpr NumberSpan kEscortPackages[] = {{47001, 47036}, {47091, 47114}, {47163, 47163}};
constexpr NumberSpan kBodyguardContracts[] = {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}};
constexpr NumberSpan kPostLetters[] = {{47073, 47084}, {47139, 47146}, {47162, 47162}};
constexpr NumberSpan kProtectionContracts[] = {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};
constexpr NumberSpan kMercenaryContracts[] = {{43001, 43010}};
constexpr NumberSpan kPetCertificates[] = {{52001, 52019}};
// Consulted only for list 3; items in lists 4 and 5 are exempt only through the counter value
// kNeverRunsDown.
constexpr NumberSpan kNeverAgeing[] = {
    {11179, 11179}, {12180, 12180}, {13104, 13104}, {14094, 14094}, {15118, 15118}, {18119, 18119},
    {33550, 33557}, {33618, 33622}, {33624, 33635}, {33727, 33728}, {33742, 33742}, {33782, 33813},
    {35053, 35053}, {40781, 40781}, {40840, 40840}, {48040, 48040}, {48042, 48043}, {57001, 57999},
    {58134, 58134}, {58204, 58204}, {58514, 58517}, {58522, 58525}, {58527, 58527}, {58536, 58538},
    {63031, 63036}, {63531, 63531}};
constexpr std::array<std::uint8_t, 6> kNeverAgeingCategories = {18, 19, 20, 28, 35, 38};
constexpr std::array<std::uint16_t, 6> kFactionEquipment = {11128, 12122, 13062, 14050, 15073, 18057};

struct FactionHome {
  std::uint16_t faction;
  std::uint16_t map;
};
constexpr FactionHome kFactionHomes[] = {{10, 1710}, {15, 1713}, {19, 1714}, {23, 1715}, {32, 1718}, {36, 1720}};
constexpr std::array<std::uint16_t, 7> kFactionReturnMaps = {2100, 2201, 2401, 3100, 4000, 5100, 5101};
constexpr std::uint16_t kContestVenue = 1744, kContestVenueOld = 64, kFoundedFactionMap = 2000;
constexpr int kFactionEquipmentRoom = 385;
constexpr int kAskFactionEquipment = 9, kReturnFactionEquipment = 10;

// Rows with fewer npcs or items are filled up with zeros, so 0 has to be ignored when a row is
// searched.
struct NpcWish {
  std::array<std::int32_t, 6> npcs;
  std::array<std::uint16_t, 3> items;
};
constexpr NpcWish kNpcWishes[] = {
    {{41001, 41002, 41007, 41008, 41025, 41026}, {45013, 45025}},
    {{41010, 41055}, {45003, 45004, 45019}},
    {{41011, 41029}, {45009, 45022}},
    {{41037}, {45012}},
};

constexpr std::int32_t kMarriageCursorKind = 6;

bool InSpans(std::span<const NumberSpan> spans, std::uint16_t id) { return InSortedSpans(spans, id); }

// Either ground is enough: the id lies in a listed span, or the item's kind is one of the listed
// categories.
bool NeverAges(std::uint16_t id) {
  if (InSpans(kNeverAgeing, id)) return true;
  const std::uint8_t category = ItemRecord(id).kind;
  for (const std::uint8_t c : kNeverAgeingCategories)
    if (c == category) return true;
  return false;
}

Bytes TimedItemName(std::uint16_t id) { return ItemRecord(id).name.Text(); }

void WornOutReport(std::uint16_t id) { AddStageNote(TimedItemName(id) + Bytes("损坏"_gbk), 2); }

// Shows exactly one message: the first span that fits returns, and everything else is reported as
// worn out.
void ThirdListReport(std::uint16_t id) {
  if (InSpans(kEscortPackages, id)) return AddStageNote("代送镖局包裹失败！"_gbk, 2);
  if (InSpans(kBodyguardContracts, id)) return AddStageNote("保镖失败！"_gbk, 2);
  if (InSpans(kPostLetters, id)) return AddStageNote("代送驿站信件失败！"_gbk, 2);
  WornOutReport(id);
}

// The failure note and the hook's notice are independent, so a protection contract can show both.
// A notice of type 1 goes to the stage notes and type 2 to the chat log; other types show nothing.
void FifthListReport(std::uint16_t id) {
  if (InSpans(kProtectionContracts, id)) AddStageNote("保护雇主失败！"_gbk, 2);
  const auto& expiry = RoleHookSet().itemExpiry;
  const std::optional<std::pair<int, Bytes>> notice = expiry ? expiry(id) : std::nullopt;
  if (!notice) return;
  if (notice->first == 1) AddStageNote(notice->second, 0);
  else if (notice->first == 2) AddStageChatLine(notice->second, 11, 1, -1);
}

// Empty entries are skipped by the test for 0, and the scan stops at the list's length or its
// room, whichever comes first.
bool HoldsFactionEquipment(const RoleItemList& list) {
  for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
    const std::uint16_t id = list.Entries[static_cast<std::size_t>(i)].ItemId;
    for (const std::uint16_t f : kFactionEquipment)
      if (id != 0 && id == f) return true;
  }
  return false;
}

void SendFactionEquipmentCommand(int subCode, std::uint16_t faction) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || stage->MsgSender() == nullptr) return;
  // Low byte first, so faction 10 is sent as 10, 0. The length is given explicitly because the
  // array has no terminator and its high byte may be zero.
  const char body[2] = {static_cast<char>(faction & 0xFF), static_cast<char>(faction >> 8)};
  stage->MsgSender()->SendContestCommand(subCode, std::string_view(body, 2));
}

// The first entry of the list whose id lies in the spans: its id, or 0 when its counter is 0.
std::optional<std::uint16_t> FirstContract(const RoleItemList& list, std::span<const NumberSpan> spans) {
  for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    // The first matching entry decides, even with a counter of 0; a later contract that still has
    // time left is not looked at.
    if (e.ItemId != 0 && InSpans(spans, e.ItemId)) return e.SubValue != 0 ? e.ItemId : std::uint16_t{0};
  }
  return std::nullopt;
}

}  // namespace

// Performs one step of ageing. Lists 3 and 4 take the entry's state into account, while list 5 is
// counted down without looking at it.
void Tqe_Role::AgeTimedItems() {
  // Leaves a hole and does not move the other entries, so the loops can go on by index while they
  // remove.
  const auto remove = [this](RoleItemList& list, RoleItemEntry& e) {
    e.ItemId = 0;
    --list.Count;
    --TotalItemCount;
  };
  for (const int listNumber : {3, 4}) {
    RoleItemList& list = ItemList(listNumber);
    for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId == 0 || e.SubValue == kNeverRunsDown) continue;
      if (listNumber == 3 && NeverAges(e.ItemId)) continue;
      // Saved before the removal, which sets the entry's id to 0 while the report still needs it.
      const std::uint16_t id = e.ItemId;
      const auto report = [listNumber, id] { listNumber == 3 ? ThirdListReport(id) : WornOutReport(id); };
      // Holds the counter from before this step, so the ground drop and the hot-key entry are
      // looked up by the value they were stored with.
      const ItemKey key{e.ItemId, e.Value, e.SubValue};
      // Resetting the state to this clears the code but keeps the top bit: 0x83 becomes 0x80 and
      // 0x03 becomes 0.
      const std::uint8_t mark = e.State & kTimedShopMark;
      switch (static_cast<ItemState>(StateCodeOf(e.State))) {
        case ItemState::Ready:
        case ItemState::ForAuction:
          break;
        case ItemState::OfferedForSale:
          // An offered item at its last count goes at once; it is not counted down again.
          e.State = mark;
          if (e.SubValue > 1) {
            --e.SubValue;
          } else {
            remove(list, e);
            report();
          }
          // Skips the shared countdown below; without it an offered item at 5 would drop to 3
          // instead of 4.
          continue;
        case ItemState::UsePending:
          e.State = mark;
          break;
        case ItemState::DropPending:
          // An item waiting to be dropped has its ground entry withdrawn first, then ages in the
          // bag like the others.
          if (Tqe_GdItemManager* ground = xv::GroundItems()) ground->RemoveOwnDrop(key);
          e.State = mark;
          break;
        case ItemState::OnHotKeys:
          DecrementHotKeyItem(key);
          break;
        // Entries in any other state do not age in this step.
        default:
          continue;
      }
      // A counter already at 0 cannot run down further: it is gone like one at 1.
      if (e.SubValue > 1) {
        --e.SubValue;
      } else {
        remove(list, e);
        report();
      }
    }
  }
  // No exemption by id or kind applies here, and the expired item gets the report of the fifth
  // list.
  RoleItemList& fifth = ItemList(5);
  for (int i = 0; i < fifth.Length && i < RoleItemList::kRoom; ++i) {
    RoleItemEntry& e = fifth.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId == 0 || e.SubValue == kNeverRunsDown) continue;
    if (e.SubValue > 1) {
      --e.SubValue;
      continue;
    }
    const std::uint16_t id = e.ItemId;
    remove(fifth, e);
    FifthListReport(id);
  }
}

// Takes the same loss from every item in lists 4 and 5, whatever its state. A negative amount
// counts as 0.
void Tqe_Role::SpoilItems(int amount) {
  const int loss = amount < 0 ? 0 : amount;
  for (const int listNumber : {4, 5}) {
    RoleItemList& list = ItemList(listNumber);
    for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId == 0 || e.SubValue == kNeverRunsDown) continue;
      // The loss must be smaller than the counter for the item to survive: with a counter of 5, a
      // loss of 4 leaves 1 and a loss of 5 removes it. This also keeps the subtraction from going
      // below 0.
      if (loss < e.SubValue) {
        e.SubValue = static_cast<std::uint8_t>(e.SubValue - loss);
        continue;
      }
      const std::uint16_t id = e.ItemId;
      e.ItemId = 0;
      --list.Count;
      --TotalItemCount;
      if (listNumber == 4) AddStageNote(TimedItemName(id) + Bytes("腐坏"_gbk), 2);
      else FifthListReport(id);
    }
  }
  // Runs once after both lists are done, so that no entry changes its index during the scan.
  CompactItemLists();
  const Tqe_ManManager* men = ManManager();
  // The ride loses 4 per call, whatever the amount. The lower bound keeps the unsigned value above
  // 0: 5 becomes 1, while 4 stays 4.
  if (men && men->OwnMan && men->OwnMan->Horse && RideRecord.Growth > 4 && RideRecord.Growth < 10000000)
    RideRecord.Growth -= 4;
}

// Works in two stages: at a contest venue banned equipment is taken off first, then the map and
// faction decide whether faction equipment is requested, returned or left alone.
void Tqe_Role::CheckFactionEquipmentOnEntry() {
  const std::uint16_t map = TheSceneLink().MapId();
  const std::uint16_t faction = GetFactionId();
  if (map == kContestVenueOld || map == kContestVenue) {
    bool tookOff = false;
    for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
      // Slots are numbered from 1 and the array from 0. The id is read before Unequip because the
      // ban test needs it.
      const std::uint16_t id = Equipment[static_cast<std::size_t>(slot - 1)].ItemId;
      if (id == 0 || !IsContestBannedItem(id)) continue;
      Unequip(slot);
      tookOff = true;
    }
    if (tookOff) AddStageNote("进入武林大会会场，卸下总坛装备"_gbk, 0);
  }
  // Looks at list 1 after the unequip loop, so it reflects what that loop left there.
  const bool held = HoldsFactionEquipment(ItemList(1));
  // The note about a full bag is only a warning, from 386 items on; it stops no request. The
  // request itself goes out only if no faction equipment is held.
  const auto askForEquipment = [this, held, faction] {
    if (ItemCount() > kFactionEquipmentRoom) AddStageNote("身上物品太多，门派装备可能放不下"_gbk, 0);
    if (!held) SendFactionEquipmentCommand(kAskFactionEquipment, faction);
  };
  const Tqe_FactionManager* factions = FactionManager();
  // The caller chooses the answer for when there is no faction manager or the sect has no flag: a
  // home faction then counts as allowed, a founded one as not.
  const auto sectFlag = [factions](std::uint16_t sect, bool whenMissing) {
    const int index = Tqe_FactionManager::FlaggedSectIndex(sect);
    if (factions == nullptr || index < 0) return whenMissing;
    return static_cast<bool>(factions->SectFlags[static_cast<std::size_t>(index)]);
  };
  const FactionHome* home = nullptr;
  for (const FactionHome& h : kFactionHomes)
    if (h.faction == faction) home = &h;

  // Everything except a founded faction on one of its two maps is settled in this branch,
  // including a founded faction elsewhere, which has no home in the table and so sends nothing.
  if (faction <= 100 || (map != kContestVenue && map != kFoundedFactionMap)) {
    // Among the hall maps only the faction's own one leads to a request. A member of faction 10
    // asks on map 1710, while on 1713 nothing is sent, not even a return.
    if (map >= 1706 && map <= 1721 && home != nullptr) {
      if (map == home->map && sectFlag(faction, true)) askForEquipment();
      return;
    }
    bool returnMap = false;
    for (const std::uint16_t m : kFactionReturnMaps) returnMap = returnMap || m == map;
    if (returnMap && home != nullptr && held) SendFactionEquipmentCommand(kReturnFactionEquipment, faction);
    return;
  }
  // A founded faction (id above 100) has its hall at the contest venue.
  constexpr std::uint16_t kFoundedSect = 101;
  // For faction 150, say, map 1744 requests the equipment if the flag is set, and map 2000 returns
  // it if held.
  if (map == kContestVenue) {
    if (sectFlag(kFoundedSect, false)) askForEquipment();
  } else if (held) {
    SendFactionEquipmentCommand(kReturnFactionEquipment, faction);
  }
}

bool Tqe_Role::NpcWantsItem(std::int32_t npcId, std::uint16_t itemId) {
  for (const NpcWish& wish : kNpcWishes) {
    bool npcListed = false;
    for (const std::int32_t n : wish.npcs) npcListed = npcListed || (n != 0 && n == npcId);
    // The search goes on to later rows, so an npc may be listed in several of them and its wishes
    // add up.
    if (!npcListed) continue;
    for (const std::uint16_t item : wish.items)
      if (item != 0 && item == itemId) return true;
  }
  return false;
}

bool Tqe_Role::CursorItemWantedByHoveredNpc() const {
  const auto& hovered = RoleHookSet().hoveredNpcId;
  const std::optional<std::int32_t> npc = hovered ? hovered() : std::nullopt;
  // The npc is tested first; with no hook or nothing hovered the answer is false and the cursor
  // item is not read.
  return npc && NpcWantsItem(*npc, static_cast<std::uint16_t>(Tool.CursorItemId));
}

std::uint16_t Tqe_Role::BodyguardContractItem() const {
  // A contract in list 3 whose counter is 0 still yields a result, namely 0, and ends the search.
  // List 5 is consulted only when list 3 has no such contract at all.
  if (const auto third = FirstContract(ItemList(3), kBodyguardContracts)) return *third;
  return FirstContract(ItemList(5), kProtectionContracts).value_or(0);
}

std::uint16_t Tqe_Role::MercenaryContractItem() const {
  return FirstContract(ItemList(3), kMercenaryContracts).value_or(0);
}

std::uint16_t Tqe_Role::PetCertificateItem() const {
  return FirstContract(ItemList(5), kPetCertificates).value_or(0);
}

// A refusal and unknown modes do nothing. Mode 0 sends the command at once, while mode 1 only
// prepares the choice of a partner.
void Tqe_Role::OnMarriageQuestion(bool confirmed, int mode) {
  if (!confirmed) return;
  if (mode == 0) {
    Tqe_StageCtrl* stage = StageCtrl();
    if (stage != nullptr && stage->MsgSender() != nullptr) stage->MsgSender()->SendWeddingCommand(std::string_view("\x01", 1));
    return;
  }
  if (mode != 1) return;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetKind(kMarriageCursorKind);
    // Runs later, when the cursor's action fires, so the hook is looked up at that moment and not
    // when the question is answered.
    cursor->ArmAction([](std::int32_t, platform::ShiftState) {
      if (const auto& choose = RoleHookSet().choosePartner) choose();
    });
  }
  AddStageNote("请慎重点选你的结婚对象"_gbk, 0);
}

}  // namespace xv
