// Item use from the control bar's hot-key cells: a fixed chain of scene and state checks, then
// the rules of particular item ids (one ordered table of rows, hot_key_rules.cpp), then a rule by
// item kind. Also the item checks the inventory shares: CanUseItem, CanUseKind30Item,
// SumItemList and CanPutOnShortcutBar.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "world/characters/role/qe_role.h"

namespace xv {

// One use, read from the hot-key slot.
struct HotKeyUse {
  int slot = 0;  // 0..7
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
};

// A rule ends the use, or hands it on to the rule by item kind.
enum class HotKeyOutcome : std::uint8_t { Done, KindRule };
using HotKeyCase = HotKeyOutcome (*)(const HotKeyUse& use);

// One row of the id rules: ids first..last (inclusive) run the case; `table` names its group.
struct HotKeyRuleRow {
  std::uint16_t first;
  std::uint16_t last;
  HotKeyCase run;
  const char* table;
};
std::span<const HotKeyRuleRow> HotKeyRuleRows();
// The first row holding the id; none for ids that go to the rule by item kind.
const HotKeyRuleRow* FindHotKeyRuleRow(std::uint16_t id);

// What the hot-key use reads of the battle and of windows above the windows layer or not built
// yet. A port that is needed while unset does nothing (or answers "no") and is logged once.
struct HotKeyUsePorts {
  // The battle: its input lock, its second kind byte and second lock byte, whether the own
  // fighter's map skill level allows the safe-area items.
  std::function<bool()> battleInputLocked;
  std::function<int()> battleSecondKind;
  std::function<bool()> battleSecondLock;
  std::function<bool()> mapSkillLevelMet;
  // A battle item used on maps 1750/1751 leaves the saved hot-key pages.
  std::function<void(std::uint16_t itemId)> clearItemFromSavedPages;
  // The stage controller's on-line counter and experience high count.
  std::function<std::int64_t()> onlineCounter;
  std::function<std::uint8_t()> experienceHighCount;
  // Windows opened by items: the portable stall's item window (58257; it checks the trade level
  // itself), the explanation window (58256), the bonus window's page 5 (58006), the fish-fight
  // question window (37309..37313, layout 3 or 4).
  std::function<void()> openPortableStall;
  std::function<void()> openExplanation;
  std::function<bool()> bonusWindowExists;
  std::function<void()> openBonusPage;
  std::function<void(int layout)> openFishQuestion;
  // The own man is on a ship whose owner is the own character (48009).
  std::function<bool()> ownShipCaptain;
};
HotKeyUsePorts& HotKeyUsePortSet();

// The right press of cell `slot` (or its key).
void UseHotKeySlot(int slot);
// The rule by item kind (what an id rule hands on).
void RunHotKeyKindRule(const HotKeyUse& use);

bool CanUseItem(std::uint16_t itemId);
// Shows its own refusals.
bool CanUseKind30Item(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
// The weight (item weight x count) and the count of a list of (item id, count); `known` is false
// when an id has no item row (its weight unknown).
struct ItemListSum {
  std::int64_t weight = 0;
  std::int64_t count = 0;
  bool known = true;
};
ItemListSum SumItemList(std::span<const std::pair<std::uint16_t, int>> items);
// Shows "此物品不能放置快捷列上" when it refuses (not for 23045 and 23046).
bool CanPutOnShortcutBar(std::uint16_t itemId);

// The control bar's use hook and the inventory's two item-check ports.
void ConnectHotKeyUse();

// The small verbs of the rules, on the own character and its hot-key slot.
namespace hot_key_steps {
void Note(std::string_view text);
std::optional<Tqe_Role::FoundEntry> Find(const HotKeyUse& use);
// Empties the slot and takes its entry off the hot keys.
void Release(int slot);
// The entry is gone: id, value, sub-value and the fifth byte cleared; all: every field.
void Forget(int slot);
void ForgetAll(int slot);
// find; found: release and use the entry (the use message); not found: forget.
void Use(const HotKeyUse& use);
// As Use, but a vanished entry forgets the whole slot.
void UseOrForgetAll(const HotKeyUse& use);
// find; release when found, forget when not (nothing sent). ReleaseOnly: nothing when not found.
void Take(const HotKeyUse& use);
void TakeReleaseOnly(const HotKeyUse& use);
void SetPendingSlot(int slot);
// A port needed while unset: logged once by name.
void MissingPort(std::string_view name);
bool InBattle();
std::optional<int> WarKind();
// The own fighter may act now (command phase, own turn).
bool CommandTurn();
std::uint16_t SceneMap();
}  // namespace hot_key_steps

}  // namespace xv
