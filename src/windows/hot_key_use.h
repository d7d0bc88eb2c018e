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

#include "core/byte_string.h"
#include "ui/cursor_world.h"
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

// What the hot-key use reads of the battle and of windows above the windows layer. A port that
// is needed while unset does nothing (or answers "no") and is logged once.
struct HotKeyUsePorts {
  // The battle: its input lock, its second kind byte and second lock byte, whether the own
  // fighter's map skill level allows the safe-area items.
  std::function<bool()> battleInputLocked;
  std::function<int()> battleSecondKind;
  std::function<bool()> battleSecondLock;
  std::function<bool()> mapSkillLevelMet;
  // A battle item used on maps 1750/1751 leaves the saved hot-key pages.
  std::function<void(std::uint16_t itemId)> clearItemFromSavedPages;
  // The stage controller's on-line counter.
  std::function<std::int64_t()> onlineCounter;
  // Windows opened by items: the portable stall's item window (58257; it checks the trade level
  // itself), the explanation window (58256), the bonus window's page 5 (58006), the fish-fight
  // question window (37309..37313, layout 3 or 4).
  std::function<void()> openPortableStall;
  std::function<void()> openExplanation;
  std::function<bool()> bonusWindowExists;
  std::function<void()> openBonusPage;
  std::function<void(int layout)> openFishQuestion;
  // The crafting windows of a tool: its kinds (by the tool's id) or its recipes (by its value).
  std::function<void(std::uint16_t toolId)> openCraftKinds;
  std::function<void(std::uint16_t value)> openCraftRecipes;
  // The own man is on a ship whose owner is the own character (48009).
  std::function<bool()> ownShipCaptain;

  // The cursor actions: the command menu's map picks of the camp fire, the roast meat, the
  // pumpkin and the peace tree, and the advanced skills' work-target click, armed on the cursor.
  ArmedAction pickFirePoint;
  ArmedAction pickRoastPoint;
  ArmedAction pickPumpkinPoint;
  ArmedAction pickTreePoint;
  ArmedAction workTargetClick;
  // The advanced life skills: exploring a resource (kind, grade), restoring an item, whether a
  // resource may be explored (resource, kind, grade), the second life skills' levels (0..10),
  // the extra skill flag and the advanced fishing level.
  std::function<void(int kind, int grade)> chooseResourceToExplore;
  std::function<void(std::uint16_t id, std::uint16_t value, std::uint8_t sub)> chooseItemToRestore;
  std::function<bool(int resource, int kind, int grade)> canExploreResource;
  std::function<int(int skill)> secondLifeSkillLevel;
  std::function<bool()> extraSkill;
  std::function<int()> advancedFishingLevel;
  // The own character's planting flag, its item cursor and the global tool-use flag.
  std::function<bool()> plantingFlag;
  std::function<void(std::uint16_t id, std::uint16_t value, std::uint8_t sub)> beginItemCursor;
  std::function<void()> raiseToolUseFlag;

  // The windows and prompts of later windows: the answers
  // of the wish, hunt and firework texts, the send-flowers and sky-lantern windows given the
  // item, the greeting card, the restore doll's answer, the special tools, the sect books' check
  // (it shows its refusal) and the self-castration answer.
  std::function<void(bool ok, const Bytes& text)> wishTextEntered;
  std::function<void(bool ok, const Bytes& text)> huntNameEntered;
  std::function<void(bool ok, const Bytes& text)> fireworkTextEntered;
  // The ghost window: missing or its ghost not named yet; made when missing; the name's answer;
  // its stage items listed and shown modally.
  std::function<bool()> ghostNeedsName;
  std::function<void()> openGhostWindow;
  std::function<void(bool ok, const Bytes& text)> ghostNameEntered;
  std::function<void()> showGhostStageItems;
  std::function<void(std::uint16_t id)> openGiveFlower;
  std::function<void(std::uint16_t id)> openSkyLantern;
  std::function<bool()> greetingCardExists;
  std::function<void()> openGreetingCard;
  // The rename item's (37750) tagged name prompt answered: the typed name and the item's id.
  std::function<void(bool ok, const Bytes& name, std::int32_t itemId)> renameByItem;
  std::function<void(bool ok, std::int32_t tag)> castrationAnswer;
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
// The own player entry names an organisation.
bool InOrganisation();
// The own character rides a scheduled cart or is on a ship.
bool OnCartOrShip();
}  // namespace hot_key_steps

}  // namespace xv
