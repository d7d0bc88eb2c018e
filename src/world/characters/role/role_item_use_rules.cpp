// The own character's rules around item use that the hot-key bar, the inventory and the
// assistant share: where items may be used, how many entries lie on the hot keys, the
// assistant's use by id, the sort of the item lists, and the periodic recovery tick.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/sorted_spans.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

// The maps where items that need the open city and field maps may be used.
constexpr NumberSpan kSceneItemMaps[] = {
    {1000, 1000}, {1300, 1306}, {2000, 2000}, {2800, 2803}, {3000, 3000}, {3300, 3305}, {4000, 4000},
    {5000, 5000}, {6000, 6000}, {6460, 6462}, {7000, 7000}, {8000, 8000}, {8100, 8106}, {9000, 9000},
    {9151, 9151}, {9350, 9352}, {10701, 10704}, {17108, 17108},
};

// The maps where no special item may be used.
constexpr NumberSpan kItemBannedMaps[] = {
    {2, 2}, {65, 65}, {67, 69}, {74, 74}, {87, 87}, {96, 98}, {101, 108}, {111, 112}, {117, 119}, {121, 121},
    {123, 130}, {141, 162}, {1206, 1206}, {1253, 1273}, {1326, 1326}, {1332, 1332}, {1344, 1346},
    {1348, 1350}, {1362, 1367}, {1405, 1408}, {1504, 1504}, {1512, 1512}, {1618, 1636}, {1802, 1802},
    {1909, 1910}, {1921, 1925}, {2106, 2107}, {2110, 2111}, {2206, 2206}, {2220, 2221}, {2223, 2244},
    {2260, 2263}, {2403, 2403}, {2410, 2410}, {2417, 2446}, {2450, 2450}, {2455, 2466}, {2481, 2493},
    {2505, 2505}, {2508, 2508}, {2510, 2510}, {2701, 2701}, {2836, 2838}, {2848, 2850}, {2871, 2874},
    {2877, 2877}, {2886, 2886}, {3102, 3102}, {3207, 3214}, {3324, 3324}, {3329, 3332}, {3347, 3356},
    {3406, 3409}, {3504, 3505}, {3708, 3708}, {3812, 3812}, {4103, 4103}, {4110, 4110}, {4115, 4116},
    {4203, 4204}, {4301, 4301}, {4306, 4306}, {4309, 4309}, {4385, 4385}, {4388, 4388}, {4392, 4395},
    {4406, 4409}, {4505, 4505}, {4771, 4772}, {4801, 4801}, {4805, 4829}, {4912, 4912}, {5102, 5102},
    {5104, 5105}, {5202, 5206}, {5211, 5216}, {5305, 5306}, {5401, 5405}, {6117, 6120}, {6305, 6310},
    {6401, 6401}, {6452, 6452}, {6458, 6459}, {7110, 7110}, {7113, 7116}, {7120, 7120}, {8144, 8166},
    {8169, 8175}, {8194, 8203}, {9116, 9121}, {9140, 9141}, {9855, 9856}, {10100, 10103}, {10110, 10111},
    {10200, 10201}, {10203, 10230}, {10300, 10326}, {10330, 10332}, {10400, 10404}, {10500, 10501},
    {10508, 10514}, {10644, 10648}, {11000, 11020}, {11200, 11399}, {12000, 12200}, {15935, 15949},
};

// Escort goods: holding any of them anywhere blocks special items.
constexpr NumberSpan kEscortGoodsIds[] = {{47001, 47163}, {51019, 51054}, {51204, 51209}, {51283, 51320}};

// The action number CanUseItemHere hands to the scene link's IsActionBanned.
constexpr int kBannedItemAction = 4;
// SortItemLists compares this with the whole State byte, not with the code from StateCodeOf.
constexpr std::uint8_t kSortedOutState = 17;

void UseRuleNote(std::string_view text) { AddStageNote(text, 0); }

// Null when there is no manager or no own character yet; the callers here treat null as a
// character without a group.
const Tqe_Man* UseRulesOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// The group rule both scene checks share: a member who does not lead is refused.
bool GroupMemberRefused(const Tqe_Man* own) {
  // A null character and a group id of 0 both count as ungrouped, so the refusal and its note are
  // left to members who do not lead.
  if (own == nullptr || own->GroupId == 0 || own->IsGroupLeader != 0) return false;
  UseRuleNote("队员无法使用此物品"_gbk);
  return true;
}

// ---- the recovery tick ----

constexpr int kPoolFactionJingShen = 26;
constexpr int kPoolFactionQi = 12;
constexpr int kPoolFactionInner = 23;
// Indexes into Status. A nonzero value in any of them stops the recovery of all four pools for
// that tick.
constexpr std::array<std::size_t, 22> kHarmfulStatuses{2, 3, 5, 8, 9, 11, 12, 13, 14, 15, 16,
                                                        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
// Each of these holds its own drain per tick: a value of 15 takes 15 off Qi. All of them are in
// kHarmfulStatuses too, so Qi does not recover in the tick in which they drain it.
constexpr std::array<std::size_t, 13> kQiDrainStatuses{11, 12, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr std::size_t kPoisonSkill = 8;  // the ninth basic skill

// 3 x maximum x factor to the nearest integer (halves to even), in hundredths of the factor.
std::int64_t ThreeTimesScaled(std::int64_t maximum, std::int64_t factorHundredths) {
  // Integer arithmetic keeps the rounding exact. A maximum of 50 with factor 105 gives 15750, so q
  // is 157 with rest 50, and the odd q goes up to 158. A maximum of 30 gives 9450, and the even 94
  // stays.
  const std::int64_t n = 3 * maximum * factorHundredths;
  std::int64_t q = n / 100;
  const std::int64_t r = n % 100;
  if (r > 50 || (r == 50 && (q % 2) != 0)) ++q;
  return q;
}

// Moves a pool by `amount` towards its maximum, never past it.
template <typename T>
void Recover(T& pool, std::int64_t maximum, std::int64_t amount) {
  // The difference is taken in 64 bits with a sign, so a pool already above its maximum gives a
  // negative number and is left as it is instead of being cut down.
  const std::int64_t missing = maximum - static_cast<std::int64_t>(pool);
  if (missing <= 0) return;
  pool = static_cast<T>(pool + std::min(amount, missing));
}

// A drain of d on 气: all of it when d is not smaller, else d off; kept within 0..maximum.
void DrainQi(std::int32_t& qi, std::int32_t maxQi, std::int64_t d) {
  if (d >= qi) {
    qi = 0;
    return;
  }
  const std::int64_t left = static_cast<std::int64_t>(qi) - d;
  // A negative d raises Qi, which is why there is an upper bound. The bound is the larger of
  // maximum and current value: with 98 of 100 and d = -5 the result is 100, while 120 of 100 with
  // d = 10 becomes 110 and is not pulled down to 100.
  qi = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(maxQi, qi)));
}

// No item is used in a cart or aboard a ship; said to the player.
bool RidingRefusesItems(const Tqe_Role& role) {
  // A cart counts with any nonzero id, a ship only with a positive one. The cart is tested first,
  // so one note at most is shown.
  if (role.CartId != 0) {
    UseRuleNote("坐马车时无法使用此物品"_gbk);
    return true;
  }
  if (role.ShipId > 0) {
    UseRuleNote("坐船时无法使用此物品"_gbk);
    return true;
  }
  return false;
}

}  // namespace

// Works from a list of allowed maps, while CanUseItemHere works from a list of banned ones. The
// tests stop at the first refusal, so the player is told one reason per call; calling this is not
// silent.
bool Tqe_Role::CanUseItemInScene() const {
  if (!InSortedSpans(kSceneItemMaps, TheSceneLink().MapId())) {
    UseRuleNote("此场景无法使用此物品"_gbk);
    return false;
  }
  if (RidingRefusesItems(*this)) return false;
  const Tqe_Man* own = UseRulesOwnMan();
  if (GroupMemberRefused(own)) return false;
  // Members who do not lead have been refused above, so a nonzero group id here means the group's
  // leader.
  if (own != nullptr && own->GroupId != 0 && BattleExists()) {
    UseRuleNote("战斗中无法使用此物品"_gbk);
    return false;
  }
  return true;
}

// Refuses by map, scene ban, escort goods, riding, group, then battle and horse, and ends at the
// first that applies. Since the refusals add stage notes, call it when the player really tries to
// use something, not to poll.
bool Tqe_Role::CanUseItemHere() const {
  if (InSortedSpans(kItemBannedMaps, TheSceneLink().MapId())) {
    UseRuleNote("此场景无法使用此物品"_gbk);
    return false;
  }
  // This refusal returns without adding a note here, unlike the others in this method.
  if (TheSceneLink().IsActionBanned(kBannedItemAction)) return false;
  if (HasEscortGoods()) {
    UseRuleNote("运镖时无法使用此物品"_gbk);
    return false;
  }
  if (RidingRefusesItems(*this)) return false;
  const Tqe_Man* own = UseRulesOwnMan();
  if (GroupMemberRefused(own)) return false;
  // The battle and horse tests apply to a character without a group; a group leader passes over
  // both. A null own character still gets the battle test, but has no horse to look at.
  if (own == nullptr || own->GroupId == 0) {
    if (BattleExists()) {
      UseRuleNote("战斗中无法使用此物品"_gbk);
      return false;
    }
    if (own != nullptr && own->Horse) {
      UseRuleNote("带马时无法使用此物品"_gbk);
      return false;
    }
  }
  // Wider than HasEscortGoods above, which looks at lists 3 and 5 with its own id table. This pass
  // goes through all lists and whole entry arrays with the spans of kEscortGoodsIds: id 47001, for
  // example, is caught here and not there.
  for (const RoleItemList& list : ItemLists)
    for (const RoleItemEntry& e : list.Entries)
      if (e.ItemId != 0 && InSortedSpans(kEscortGoodsIds, e.ItemId)) {
        UseRuleNote("运镖时无法使用此物品"_gbk);
        return false;
      }
  return true;
}

bool Tqe_Role::CanUseSummonItem() const { return CanUseItemHere(); }

std::int16_t Tqe_Role::CountItemOnHotKeys(std::uint16_t itemId) const {
  // ListOfItem gives 0 for an unknown item, and the fifth list is left out as well, so both count
  // as 0 entries on the hot keys.
  const int l = ListOfItem(itemId);
  if (l < 1 || l > 4) return 0;
  const RoleItemList& list = ItemList(l);
  // Counts entries, not their Amount, and runs over the whole array instead of the used length.
  return static_cast<std::int16_t>(std::count_if(list.Entries.begin(), list.Entries.end(), [itemId](const RoleItemEntry& e) {
    return e.ItemId == itemId && StateCodeOf(e.State) == StateByte(ItemState::OnHotKeys);
  }));
}

// Like CountItemOnHotKeys, but the value and sub value must match too, so pieces of one id in
// different condition are counted apart.
std::int16_t Tqe_Role::CountHotKeyEntries(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) const {
  const int l = ListOfItem(itemId);
  if (l < 1 || l > 4) return 0;
  const RoleItemList& list = ItemList(l);
  return static_cast<std::int16_t>(std::count_if(list.Entries.begin(), list.Entries.end(), [&](const RoleItemEntry& e) {
    return e.ItemId == itemId && e.Value == value && e.SubValue == sub &&
           StateCodeOf(e.State) == StateByte(ItemState::OnHotKeys);
  }));
}

void Tqe_Role::AssistantUseItem(int mode, std::uint16_t itemId) {
  // Passes UseItem the position of the first entry with this id, whatever its state, and reports
  // whether there was one. The result says that an entry was found, not that the use succeeded.
  const auto useFirst = [this, itemId](int l) {
    const RoleItemList& list = ItemList(l);
    for (int i = 0; i < RoleItemList::kRoom; ++i)
      if (list.Entries[static_cast<std::size_t>(i)].ItemId == itemId) {
        UseItem(l, i, 0);
        return true;
      }
    return false;
  };
  // Emptied entries have ItemId 0, so without this test an id of 0 would match the first hole in a
  // list.
  if (itemId == 0) return;
  if (mode == 1) useFirst(3);
  if (mode == 2) useFirst(4);
  // List 4 is tried only when list 3 holds no such item, so one call uses one item at most.
  if (mode == 3 && !useFirst(3)) useFirst(4);
}

// Sorts lists 1 to 4 in place by ascending id. Whole entries are swapped, state and shop value
// included, so an index taken before the call may name another item afterwards. Length and the
// counts stay unchanged.
void Tqe_Role::SortItemLists() {
  for (int l = 1; l <= 4; ++l) {
    RoleItemList& list = ItemList(l);
    const int length = std::clamp(list.Length, 0, RoleItemList::kRoom);
    for (int i = 0; i < length; ++i)
      for (int j = i + 1; j < length; ++j) {
        RoleItemEntry& a = list.Entries[static_cast<std::size_t>(i)];
        RoleItemEntry& b = list.Entries[static_cast<std::size_t>(j)];
        // An empty entry swaps with whatever follows, which moves holes back: ids 30, 0, 10 become
        // 10, 0, 30 and then 10, 30, 0. The test of b against 0 is needed because an empty b would
        // otherwise pass for the smallest id and move forward.
        if (a.ItemId == 0 || a.State == kSortedOutState || (b.ItemId != 0 && b.ItemId < a.ItemId)) std::swap(a, b);
      }
  }
}

// The order of steps matters: fed is judged before this tick's loss, recovery comes before the
// drains, and the status flags are refreshed last, from the final values.
void Tqe_Role::RecoveryTick() {
  // Done before fed is worked out, so an active drink recovery makes an empty Drink count as
  // filled in this same tick.
  if (Recovery.Drink != 0) Drink = 100;
  const bool fed = Fullness != 0 && Drink != 0;
  const Tqe_Man* own = UseRulesOwnMan();
  if (Experience > 100 && (own == nullptr || !own->Follower4)) {
    const auto& stopped = RoleHookSet().needsLossStopped;
    const std::pair<bool, bool> stop = stopped ? stopped() : std::pair<bool, bool>(false, false);
    // The comparison prevents the unsigned byte from wrapping: 5 becomes 1, and 4 or less becomes
    // 0. The first flag of the pair stops the loss of Fullness, the second that of Drink.
    if (!stop.first) Fullness = static_cast<std::uint8_t>(Fullness > 4 ? Fullness - 4 : 0);
    if (!stop.second) Drink = static_cast<std::uint8_t>(Drink > 4 ? Drink - 4 : 0);
  }
  // Repeated after the loss above, so that Drink ends the tick at 100 and not at 96.
  if (Recovery.Drink != 0) Drink = 100;
  if (Recovery.FoodAndDrink != 0) Drink = Fullness = 100;
  MedicineTaken = 0;
  const bool healthy = fed && std::none_of(kHarmfulStatuses.begin(), kHarmfulStatuses.end(),
                                           [this](std::size_t s) { return Status[s] != 0; });
  // Status 7 halves the recovery of Jing, Qi and Shen; inner force below does not use the divisor.
  const std::int64_t divisor = Status[7] != 0 ? 2 : 1;
  const int faction = GetFactionId();
  const auto factor = [this, faction](int poolFaction) -> std::int64_t {
    // Gives hundredths: in the matching faction level 10 yields 101 and level 100 yields 110.
    // Integer division means that levels 10 to 19 give the same factor.
    return faction == poolFaction && SchoolSkillLevel >= 10 ? 100 + SchoolSkillLevel / 10 : 100;
  };
  if (healthy) {
    // Without a bonus this is 30 percent of the maximum: 1000 gives 3000 / 10 = 300, or 150 while
    // Status 7 is set.
    Recover(Jing, MaxJing, ThreeTimesScaled(MaxJing, factor(kPoolFactionJingShen)) / (10 * divisor));
    Recover(Qi, MaxQi, ThreeTimesScaled(MaxQi, factor(kPoolFactionQi)) / (10 * divisor));
    Recover(Shen, MaxShen, ThreeTimesScaled(MaxShen, factor(kPoolFactionJingShen)) / (10 * divisor));
  }
  // Status 4 stops inner force alone. The gain is at least 1, since a maximum of 3 would give 9 /
  // 10 = 0 and never fill.
  if (Status[4] == 0 && Status[9] == 0 && healthy && InnerForce < MaxInnerForce)
    Recover(InnerForce, MaxInnerForce,
            std::max<std::int64_t>(1, ThreeTimesScaled(MaxInnerForce, factor(kPoolFactionInner)) / 10));
  if (Status[2] != 0) DrainQi(Qi, MaxQi, MaxQi / 10);
  // The sign is turned round: a status of -30 drains 30, and a positive one would restore Qi up to
  // the maximum.
  if (Status[5] != 0) DrainQi(Qi, MaxQi, -static_cast<std::int64_t>(Status[5]));
  for (std::size_t s : kQiDrainStatuses) DrainQi(Qi, MaxQi, Status[s]);
  if (Status[8] != 0) DrainQi(Qi, MaxQi, MaxQi / 10);
  // Wears off by 20 a tick: 45, 25, 5, then 0. Anything below 20 goes straight to 0, so the value
  // does not step past zero.
  if (Status[9] != 0) Status[9] = static_cast<std::int16_t>(Status[9] < 20 ? 0 : Status[9] - 20);
  if (Status[14] != 0) {
    // The 1 keeps the divisor above zero when both other parts round to 0. Skill level 80 and
    // Constitution 40 give 8 + 1 + 5 = 14; with Status 13 at -70 and Status 14 at 4 the drain is
    // 280 / 14 = 20.
    const std::int64_t resist = BasicSkills[kPoisonSkill].Level / 10 + 1 + Constitution / 8;
    std::int64_t d = (-static_cast<std::int64_t>(Status[13]) * Status[14]) / resist;
    // While Status 14 is set the drain is at least 1, also when the division rounds to 0 or Status
    // 13 is not negative.
    if (d <= 0) d = 1;
    DrainQi(Qi, MaxQi, d);
  }
  if (own != nullptr) UpdateStatusFlags();
}

}  // namespace xv
