/*
 * Runs the item that sits on a hot-key cell. UseHotKeySlot turns the cell into a HotKeyUse and
 * sends it through the scene and battle refusals, ChainEnds, a rule row for the id and, last, the
 * rule for the item's kind; each stage can end the use, with a note or silently. The rules change
 * shared state directly: the role, the cursor, the advanced skills and the command form. Services
 * from elsewhere come through port sets, whose functions are tested before they are called.
 * ConnectHotKeyUse has to run before other windows reach this code through their ports.
 */
#include "windows/hot_key_use.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/sorted_spans.h"
#include "core/xv_log.h"
#include "world/mir_high_level_skill.h"
#include "messages/rule_checks.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "windows/item_use.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/scene/qe_scene.h"

namespace xv {

namespace hot_key_steps {

void Note(std::string_view text) { AddStageNote(text, 0); }

// Matches on id, value and sub together, so another item with the same id but a different value
// does not count. A missing role and an item that is not held both give an empty result, and
// callers treat them alike.
std::optional<Tqe_Role::FoundEntry> Find(const HotKeyUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return std::nullopt;
  return role->FindItem(ItemKey{use.id, use.value, use.sub});
}

// Used when the item was found and is about to be used. Forget and ForgetAll are for a cell whose
// item is no longer held.
void Release(int slot) {
  if (Tqe_Role* role = Role()) role->ClearHotKeySlot(slot);
}

// Zeroes the cell's record in place. An ItemId of 0 is what UseHotKeySlot takes for an empty cell,
// so the next press on it does nothing. The range check is needed because HotKeys is indexed
// directly here.
void Forget(int slot) {
  Tqe_Role* role = Role();
  if (role == nullptr || slot < 0 || slot >= Tqe_Role::kHotKeySlots) return;
  HotKeyRecord& key = role->HotKeys[static_cast<std::size_t>(slot)];
  key.ItemId = 0;
  key.Value = 0;
  key.SubValue = 0;
  key.Amount = 0;
}

// Leaves the clearing to the role, where Forget zeroes four fields itself; the rules choose
// between the two when the item is missing.
void ForgetAll(int slot) {
  if (Tqe_Role* role = Role()) role->ClearHotKeySlotRecord(slot);
}

namespace {

// Looks the item up first, because UseItem needs its list and index. If it is gone, the cell's
// record is dropped instead, and forgetAll picks which of the two ways is taken. The cell is
// released before UseItem runs.
void UseFound(const HotKeyUse& use, bool forgetAll) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  const std::optional<Tqe_Role::FoundEntry> found = Find(use);
  if (!found) return forgetAll ? ForgetAll(use.slot) : Forget(use.slot);
  Release(use.slot);
  role->UseItem(found->list, found->index, 0);
}

}  // namespace

void Use(const HotKeyUse& use) { UseFound(use, false); }
void UseOrForgetAll(const HotKeyUse& use) { UseFound(use, true); }

// Settles the cell without using the item: released when the item is held, forgotten when it is
// not. The caller carries out the effect itself.
void Take(const HotKeyUse& use) {
  if (Find(use)) return Release(use.slot);
  Forget(use.slot);
}

// Unlike Take, leaves the cell as it is when the item is not held.
void TakeReleaseOnly(const HotKeyUse& use) {
  if (Find(use)) Release(use.slot);
}

void SetPendingSlot(int slot) {
  // The slot is narrowed to a byte, so values outside 0 to 255 would not survive the store.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = static_cast<std::uint8_t>(slot);
}

void MissingPort(std::string_view name) {
  // The set lives as long as the program, so a port name is logged on its first miss only and
  // repeated key presses do not flood the log.
  static std::set<std::string, std::less<>> logged;
  if (logged.insert(std::string(name)).second) LogInfo("hot-key item use: no " + std::string(name) + " yet");
}

bool InBattle() { return BattleExists(); }
std::optional<int> WarKind() { return item_use_steps::BattleKind(); }

// An unset port counts as "not our turn". Battle rules that ask here then stop before they touch
// the cell or the bag.
bool CommandTurn() {
  const auto& ready = ItemUsePortSet().battleSelfReady;
  if (!ready) MissingPort("battle turn");
  return ready && ready();
}

// Gives 0 when there is no scene, a number that none of the map tests in UseHotKeySlot matches.
std::uint16_t SceneMap() { return SceneCtrl() != nullptr ? SceneCtrl()->MapId : 0; }

namespace {

// The organisation id is read from the player list and not from the role, so the role's own id is
// first turned into an index there. Callers must handle a null result.
const Tqe_Player* OwnPlayerEntry(const Tqe_Role& role) {
  const Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr ? players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(role.OwnId))) : nullptr;
}

}  // namespace

bool InOrganisation() {
  const Tqe_Role* role = Role();
  const Tqe_Player* entry = role != nullptr ? OwnPlayerEntry(*role) : nullptr;
  return entry != nullptr && entry->OrgId != 0;
}

bool OnCartOrShip() {
  const Tqe_Role* role = Role();
  return role != nullptr && (role->CartId != 0 || role->ShipId != 0);
}

}  // namespace hot_key_steps

namespace {


bool AnyOf(std::initializer_list<int> values, int v) { return std::find(values.begin(), values.end(), v) != values.end(); }

// ---- the chain's id lists ----

constexpr NumberSpan kMerchantBarredItems[] = {{28285, 28310}, {35001, 35054}, {40787, 40787}, {44001, 44400},
                                               {45001, 45360}, {56001, 57999}, {58494, 58495}, {63554, 63554},
                                               {63576, 63576}};
// The spans in these tables are in ascending order and do not overlap; put a new range in its
// place, because InSortedSpans is the lookup used on them. Both ends belong to a span, so a single
// id is written twice, as in {28046, 28046}.
constexpr NumberSpan kSilentItems[] = {{33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57499}, {57701, 57860}};
constexpr NumberSpan kCrossServerSilent[] = {{37122, 37124}, {37162, 37163}};
constexpr NumberSpan kSealedInBattle[] = {{28046, 28046}, {28094, 28095}, {28143, 28143}, {28172, 28172}, {58084, 58085}};
constexpr NumberSpan kNotUsedFromCells[] = {{58518, 58520}, {58522, 58522}};
constexpr NumberSpan kSpecialSceneItems[] = {{28055, 28056}, {28168, 28168}, {28173, 28173}, {28205, 28205},
                                             {28267, 28268}, {28331, 28331}, {48016, 48016}};

// The test is "greater than", so a faint value of 30 still allows items and 31 refuses them.
constexpr int kFaintLimit = 30;
constexpr std::size_t kSealStatus = 10;

// Judged by the appearance of the player's own figure on the scene. While there is no such figure
// the answer is false and the merchant list is not applied.
bool MerchantFigure() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr && item_use_steps::IsMerchantCode(men->OwnMan->GetAppearance());
}

// Without an own figure the player counts as not leading, so a role with a party id is refused
// until the figure exists.
bool PartyMemberNotLeader(const Tqe_Role& role) {
  const std::uint16_t party = role.GetPartyId();
  const Tqe_ManManager* men = ManManager();
  const bool leads = men != nullptr && men->OwnMan != nullptr && men->OwnMan->IsGroupLeader != 0;
  return party != 0 && !leads;
}

bool CellInParty(const Tqe_Role& role) { return role.GetPartyId() != 0; }

// True when a step of the chain ended the use.
bool ChainEnds(const Tqe_Role& role, const HotKeyUse& use) {
  // The order decides which note the player sees, since the first match ends the use. Note returns
  // nothing, so "return Note(...), true" shows the text and then yields true; a bare "return true"
  // ends the use without a word.
  const std::uint16_t id = use.id;
  if (!CanUseItem(id)) return hot_key_steps::Note("使用条件不符"_gbk), true;
  if (item_use_steps::OwnMap() == 1802) return hot_key_steps::Note("狱中不能使用任何物品"_gbk), true;
  if (MerchantFigure() && InSortedSpans(kMerchantBarredItems, id)) return hot_key_steps::Note("商人,不能使用此指令"_gbk), true;
  if (InSortedSpans(kSilentItems, id)) return true;
  if (role.FaintValue() > kFaintLimit) return hot_key_steps::Note("昏迷状态下无法使用"_gbk), true;
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr && stage->Commute().CrossServerMode && InSortedSpans(kCrossServerSilent, id)) return true;
  if (InSortedSpans(kSealedInBattle, id) && hot_key_steps::InBattle() && role.Status[kSealStatus] != 0) return true;
  if ((id == 48013 || id == 48014) && PartyMemberNotLeader(role)) return hot_key_steps::Note("队员无法使用此物品"_gbk), true;
  // The pending slot is reset once the general refusals are passed, so a slot left by an earlier
  // use cannot be taken for this one. Kind30 sets it again after it starts a battle use.
  hot_key_steps::SetPendingSlot(kNoHotKeySlot);
  if (InSortedSpans(kNotUsedFromCells, id)) return true;
  if (InSortedSpans(kSpecialSceneItems, id)) {
    const std::uint16_t own = item_use_steps::OwnMap();
    if (own == 1744 || own == 1755) return hot_key_steps::Note("特殊场景,不能使用此物品"_gbk), true;
    if (hot_key_steps::InBattle() && IsBattleItemAllowed()) return hot_key_steps::Note("特殊战役不能使用此物品"_gbk), true;
  }
  // Id 45307 lies between the two ranges and is not treated as a tool, so neither the party test
  // nor the skill test applies to it.
  const bool advancedTool = (id >= 45201 && id <= 45306) || (id >= 45308 && id <= 45358);
  const bool lifeTool = id >= 45401 && id <= 45440;
  if (advancedTool || lifeTool) {
    if (CellInParty(role)) return hot_key_steps::Note("组队中 不能工作"_gbk), true;
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    // Advanced tools and life tools are looked up by different skill queries. A missing skill
    // object counts as not having the skill.
    const bool has = skills != nullptr && (advancedTool ? skills->HasSkillForTool(id) : skills->HasLifeSkillForTool(id));
    if (!has) return hot_key_steps::Note("无此进阶技能 无法使用此工具"_gbk), true;
  }
  // Each group of boxes depends on its own flag in the role's hot-key state: 31701 to 31705 on the
  // first, 31706 to 31708 on the second. A flag of 0 refuses the group.
  if ((id >= 31701 && id <= 31705 && role.HotKeyItems.FirstBoxFlag == 0) ||
      (id >= 31706 && id <= 31708 && role.HotKeyItems.SecondBoxFlag == 0))
    return hot_key_steps::Note("使用条件不符"_gbk), true;
  // Catches the ids of this block that kSilentItems leaves out, such as 57000 or 57600. They end
  // silently too, but only after the checks above, so they can still be refused with a note.
  return id >= 56001 && id <= 57999;
}

// ---- the consumables ----

struct AttributePillRow {
  std::uint16_t id;
  // Keep the code in the row and do not compute it from the id: the two do not run in step, for
  // example 28326 has 35 while 28327 has 34.
  int code;
  std::string_view name;
};

const std::array<AttributePillRow, 7>& AttributePills() {
  static const std::array<AttributePillRow, 7> rows{{{28324, 32, "悟性"_gbk},
                                                     {28325, 33, "福缘"_gbk},
                                                     {28326, 35, "机敏"_gbk},
                                                     {28327, 34, "定力"_gbk},
                                                     {28328, 31, "胆识"_gbk},
                                                     {28329, 30, "臂力"_gbk},
                                                     {28330, 36, "根骨"_gbk}}};
  return rows;
}

constexpr int kCompareAtLeast = 0;  // the attribute comparison's "at least"

// The critical and dodge pills' records are the advanced skills' buff slots 16 and 17.
bool TimedPillRecord(const HotKeyUse& use, int slot, std::string_view busy) {
  // True means the pill is still running and the use must stop. Without a skill object or a slot
  // the function returns false, so the pill is used but no record is kept.
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return false;
  Tmir_HighLevelSkill::BuffSlot* record = skills->Buff(slot);
  if (record == nullptr) return false;
  // A non-zero Running marks the slot as taken. That is why the clock value written below is
  // raised from 0 to 1: a pill started at clock 0 would otherwise look idle.
  if (record->Running != 0) return hot_key_steps::Note(busy), true;
  *record = {use.id, use.value, use.sub, static_cast<std::int32_t>(FrameClock == 0 ? 1 : FrameClock)};
  return false;
}

// Steps 1..12 outside a battle; true when a step stopped the use.
bool PeacefulStops(Tqe_Role& role, const HotKeyUse& use) {
  // Effects are applied as the steps go by, and a false result tells Consumable to go on and use
  // the item itself. A new refusal for an id therefore belongs before the state changes for that
  // id.
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_CommandForm& menu = CommandForm();
  const std::uint16_t id = use.id;
  if (id == 31142) {
    role.Fullness = 100;
    role.Drink = 100;
    role.HotKeyItems.Item31142Flag = 1;
  }
  if (id == 28252 || id == 28253 || id == 28331) return hot_key_steps::Note("此物品只能在战斗中使用..."_gbk), true;
  if (id == 28165 || id == 28201 || id == 63555) {
    // QuickSpending is set a few lines below and not cleared in this function, so a second pill of
    // this group is refused for as long as it stays set.
    if (menu.QuickSpending) return hot_key_steps::Note("药效尚未消除 无法使用此物品"_gbk), true;
    if (role.LearningPoints < 1000) return hot_key_steps::Note("学点不够 至少要1000点"_gbk), true;
    menu.SpendingStopwatch = FrameClock;
    menu.QuickSpending = 1;
    menu.RememberedItemId = id;
    // Item 63555 gets a step interval ten times as long as the other two, 2500 against 250, and
    // also records when the spending started.
    menu.StepInterval = id == 63555 ? 2500 : 250;
    if (id == 63555) menu.PointSpendingStart = FrameClock;
    hot_key_steps::Note("你现在是快速消点状态 快去消点吧!"_gbk);
  }
  if (id == 28176 || id == 48025 || (id >= 28185 && id <= 28196) || id == 28275) {
    // One doubling at a time: any non-zero kind blocks all items of this group, whichever of them
    // set it.
    if (skills != nullptr && skills->DoublingKind != 0) return hot_key_steps::Note("药效尚未消除 无法使用此物品"_gbk), true;
    menu.SpendingStopwatch = FrameClock;
    // The kind follows from the id: 28176 gives 1, 48025 gives 2, 28196 and 28275 give 4, and the
    // rest, 28185 to 28195, give 3. The test for 28196 has to come before the fallback, as that id
    // is also inside the range.
    if (skills != nullptr)
      skills->DoublingKind = id == 28176 ? 1 : id == 48025 ? 2 : (id == 28196 || id == 28275) ? 4 : 3;
    hot_key_steps::Note("你现在是熟练度加倍加成状态!"_gbk);
  }
  if (id == 31128) {
    hot_key_steps::Note("吃了法国面包 饱食度将维持一天"_gbk);
    if (skills != nullptr) skills->BreadFlag = 1;
  } else if (id == 31129) {
    hot_key_steps::Note("喝了矿泉水 饮水度度将维持一天"_gbk);
    if (skills != nullptr) skills->WaterFlag = 1;
  } else if (id == 58258) {
    if (const auto& flash = ItemUsePortSet().flashMapView) flash();
  }
  if (const item_use_steps::PillTimerRow* pill = item_use_steps::PillTimerOf(id)) {
    // The table row holds a pointer to a member of role.Pills, so one piece of code serves each
    // timed pill. A running timer refuses the pill; otherwise the timer is restarted from now with
    // the row's duration.
    RolePillTimer& timer = role.Pills.*(pill->timer);
    if (item_use_steps::PillTimerRuns(timer)) return hot_key_steps::Note(pill->runningText), true;
    timer = {NowDateTime(), pill->seconds, 1};
    hot_key_steps::Note(pill->startText);
    // These two pills also switch on their automatic use, in addition to the timer.
    if (id == 28203) {
      role.Pills.AutoPractice = 1;
      hot_key_steps::Note("开始,自动使用「练功丹」"_gbk);
    } else if (id == 28204) {
      role.Pills.AutoInnerPractice = 1;
      hot_key_steps::Note("开始,自动使用「内力练功丹」"_gbk);
    }
  }
  if (id == 28322 && TimedPillRecord(use, 16, "爆击丹药效中..."_gbk)) return true;
  if (id == 28323 && TimedPillRecord(use, 17, "闪避丹药效中..."_gbk)) return true;
  // A pill is refused once its attribute has reached 100: at 99 it can still be taken, at 100 it
  // cannot.
  for (const AttributePillRow& pill : AttributePills())
    if (pill.id == id && role.CompareAttribute(pill.code, kCompareAtLeast, 100))
      return hot_key_steps::Note(Bytes(pill.name) + Bytes("已达上限"_gbk)), true;
  if (id == 28343 && role.HotKeyItems.Condition28343 == 0) return hot_key_steps::Note("使用条件不符"_gbk), true;
  return false;
}

// The war kinds in which the duel pills may not be eaten; true after the refusal.
bool DuelPillRefused() {
  // Outside a war there is no kind and nothing is refused. Of the listed kinds, 11, 13, 14 and 15
  // have no test of their own and share the last message.
  const std::optional<int> kind = hot_key_steps::WarKind();
  if (!kind || !AnyOf({6, 10, 11, 13, 14, 15, 18, 32}, *kind)) return false;
  if (*kind == 6 || *kind == 18) return hot_key_steps::Note("武林大会,无法食用此丹药"_gbk), true;
  if (*kind == 10) return hot_key_steps::Note("门派比武,无法食用此丹药"_gbk), true;
  if (*kind == 32) return hot_key_steps::Note("模拟比武,无法食用此丹药"_gbk), true;
  return hot_key_steps::Note("名门之战,无法食用此丹药"_gbk), true;
}

bool InPracticeCaves(std::uint16_t map) { return map >= 13000 && map <= 13185; }

void BeginBattleUse(const HotKeyUse& use) {
  // An unset port only logs, and the caller carries on with its remaining steps.
  if (const auto& begin = ItemUsePortSet().beginBattleItemUse) return begin(use.id, use.value, use.sub);
  hot_key_steps::MissingPort("battle item use");
}

void BattleConsumable(Tqe_Role& role, const HotKeyUse& use) {
  const std::uint16_t id = use.id;
  // These ids are the spending and doubling items that PeacefulStops handles, plus 28351 to 28353.
  // They are turned away before any battle state is looked at.
  if (AnyOf({28165, 28176, 28201, 28275, 48025, 63555}, id) || (id >= 28185 && id <= 28196) ||
      (id >= 28351 && id <= 28353))
    return hot_key_steps::Note("战斗中不能使用此物品"_gbk);
  const std::optional<int> kind = hot_key_steps::WarKind();
  if (id == 28202) {
    if (kind && AnyOf({6, 10, 32}, *kind)) return hot_key_steps::Note("此类战役，不能使用此物品"_gbk);
    if (item_use_steps::PillTimerRuns(role.Pills.AntiEvil)) return hot_key_steps::Note("「煞气不减丹」药效时间未过，不能使用此物品"_gbk);
  }
  const std::uint16_t own = item_use_steps::OwnMap();
  if (id == 28203) {
    if (item_use_steps::PillTimerRuns(role.Pills.Practice)) return hot_key_steps::Note("「练功丹」药效时间未过，不能使用此物品"_gbk);
    // The practice pills work in battle only on maps 13000 to 13185, tested on the player's own
    // map.
    if (!InPracticeCaves(own)) return hot_key_steps::Note("此场景不能使用「练功丹」"_gbk);
    role.Pills.AutoPractice = 1;
  }
  if (id == 28204) {
    if (item_use_steps::PillTimerRuns(role.Pills.InnerPractice))
      return hot_key_steps::Note("「内力练功丹」药效时间未过，不能使用此物品"_gbk);
    if (!InPracticeCaves(own)) return hot_key_steps::Note("此场景不能使用「内力练功丹」"_gbk);
    role.Pills.AutoInnerPractice = 1;
  }
  if (id == 28252 && role.Qi < 10000) return hot_key_steps::Note("你的血量太低了, 先治疗一下吧!"_gbk);
  // The limit is half of the maximum: with a maximum of 5000, an inner force of 2499 is refused
  // and 2500 is enough.
  if (id == 28253 && role.InnerForce < role.MaxInnerForce / 2) return hot_key_steps::Note("你的内力太少了, 先补充一下吧!"_gbk);
  if ((id == 28252 || id == 28253) && DuelPillRefused()) return;
  const auto& second = HotKeyUsePortSet().battleSecondKind;
  // Ends without a note when the second battle kind is 6 or it is not the player's turn. The cell
  // and the bag entry are still untouched at this point.
  if ((second && second() == 6) || !hot_key_steps::CommandTurn()) return;
  // On these two maps the bag is neither searched nor reduced. The use is started from the cell's
  // values alone, and the id is then cleared from the saved pages.
  if (own == 1750 || own == 1751) {
    BeginBattleUse(use);
    if (const auto& clear = HotKeyUsePortSet().clearItemFromSavedPages) return clear(id);
    return hot_key_steps::MissingPort("saved pages");
  }
  // The position is looked up before the cell is released and is used again for the deletion, so
  // nothing in between may move entries in that list.
  const std::optional<Tqe_Role::FoundEntry> found = hot_key_steps::Find(use);
  if (!found) return hot_key_steps::ForgetAll(use.slot);
  hot_key_steps::Release(use.slot);
  BeginBattleUse(use);
  role.DeleteItemAt(found->list, found->index);
}

// Items without a table row, or with a useAction other than 1, are left alone and the cell keeps
// them.
void DefaultRule(const HotKeyUse& use) {
  if (ItemIndexOf(use.id) != 0 && ItemRecord(use.id).useAction == 1) hot_key_steps::Use(use);
}

bool BattleOnSharedMaps(int field) { return field >= 9601 && field <= 9603; }

void HiddenWeapon(const HotKeyUse& use) {
  if (!hot_key_steps::InBattle()) return;
  const std::optional<int> kind = hot_key_steps::WarKind();
  const auto& fieldOf = ItemUsePortSet().battleField;
  const int field = fieldOf ? fieldOf() : 0;
  // Kinds 5, 11, 13 and 15 have the safe-zone rule on every field, kind 12 only on fields 9601 to
  // 9603. An unset field port gives 0, which is outside that range.
  if (kind && (AnyOf({5, 11, 13, 15}, *kind) || (*kind == 12 && BattleOnSharedMaps(field)))) {
    const auto& zone = ItemUsePortSet().battleSafeZone;
    if (zone && zone() >= 90) return hot_key_steps::Note("安全区内无法使用暗器"_gbk);
  }
  if (!hot_key_steps::CommandTurn()) return;
  // These weapons end here silently, before the bag is searched, so their cell stays as it is.
  if (AnyOf({16013, 16016, 16017, 16020, 16050, 16051}, use.id)) return;
  if (!hot_key_steps::Find(use)) return hot_key_steps::ForgetAll(use.slot);
  hot_key_steps::Release(use.slot);
  BeginBattleUse(use);
}

void Consumable(const HotKeyUse& use, std::uint8_t kind) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  const bool battle = hot_key_steps::InBattle();
  const std::optional<int> war = hot_key_steps::WarKind();
  const auto& fieldOf = ItemUsePortSet().battleField;
  // The field port is asked only after the other conditions hold; when it is unset, 0 stands in
  // and the rule does not apply.
  if (kind >= 18 && kind <= 21 && battle && war == 12 && BattleOnSharedMaps(fieldOf ? fieldOf() : 0))
    return hot_key_steps::Note("团体切磋模式不可使用"_gbk);
  // Only kinds 18, 19, 20 and 32 take the battle path. The other kinds except 38 go on to
  // PeacefulStops even during a battle.
  if (battle && AnyOf({18, 19, 20, 32}, kind)) return BattleConsumable(*role, use);
  if (kind == 38) {
    const auto& second = HotKeyUsePortSet().battleSecondKind;
    // Kind 38 works only in a battle, on the player's turn and outside war kinds 6, 9, 18 and 32.
    // Each miss ends without a note and leaves the cell alone.
    if (!battle || (second && second() == 6) || (war && AnyOf({6, 9, 18, 32}, *war)) || !hot_key_steps::CommandTurn()) return;
    const std::optional<Tqe_Role::FoundEntry> found = hot_key_steps::Find(use);
    if (!found) return hot_key_steps::ForgetAll(use.slot);
    hot_key_steps::Release(use.slot);
    role->UseItem(found->list, found->index, 0);
    // Reported after UseItem, so a use that was refused above or whose item was missing is never
    // noted.
    if (const auto& note = ItemUsePortSet().noteOncePerBattleItem) note(use.id);
    return;
  }
  if (!PeacefulStops(*role, use)) hot_key_steps::Use(use);
}

constexpr std::uint32_t kBookGapMs = 5000;

// Items 58372..58383: taken off the cell; while the advanced skills report another such item in
// use the player confirms first (the inventory's answer uses the entry), else it is used at once.
void BoxItem(const HotKeyUse& use) {
  Tqe_Role* role = Role();
  const std::optional<Tqe_Role::FoundEntry> found = hot_key_steps::Find(use);
  if (!found) return hot_key_steps::Forget(use.slot);
  hot_key_steps::Release(use.slot);
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (skills != nullptr && !skills->InUseName.empty() && ask != nullptr) {
    // The answer uses the entry of the third list only while it still holds this item.
    if (found->list != 3) return;
    // The question is answered later, when the entry at this index may have changed. The item's
    // identity is stored beside the index passed as the tag, so both are known when the answer
    // comes.
    SetPendingQuestionItem(ItemKey{use.id, use.value, use.sub});
    ask->AskWithTag(Bytes(skills->InUseName) + Bytes(" 使用中"_gbk) + Bytes("确定要使用吗?"_gbk), found->index,
                    [](bool ok, std::int32_t tag) {
                      if (Tqe_ItemForm* inventory = InventoryForm()) inventory->OnAnswerUseItem(ok, tag);
                    });
    return;
  }
  if (role != nullptr) role->UseItem(found->list, found->index, 0);
}

void Kind30(const HotKeyUse& use) {
  // Call the check once per use, since it can do more than check: it may raise a counter, start a
  // scroll record or open a prompt.
  if (CanUseKind30Item(use.id, use.value, use.sub)) hot_key_steps::UseOrForgetAll(use);
  const std::uint16_t id = use.id;
  if (hot_key_steps::InBattle() && ((id >= 58027 && id <= 58031) || id == 58179)) {
    const auto& lock = HotKeyUsePortSet().battleSecondLock;
    if (!hot_key_steps::CommandTurn() || (lock && lock())) return;
    if (id == 58179) {
      const auto& ice = ItemUsePortSet().canUseIceTalisman;
      // An unset port counts as not qualified, so the talisman is refused with the note.
      if (!ice || !ice()) return hot_key_steps::Note("资格不符,无法使用"_gbk);
    }
    const auto& met = HotKeyUsePortSet().mapSkillLevelMet;
    if (hot_key_steps::WarKind() == 5 && met && met())
      return hot_key_steps::Note(id == 58179 ? "安全区内无法使用冰符"_gbk : "安全区内无法使用蛊雷"_gbk);
    BeginBattleUse(use);
    // ChainEnds had reset the pending slot; setting it here ties the battle use just started to
    // this cell.
    hot_key_steps::SetPendingSlot(use.slot);
  }
  if (id == 58424) {
    if (const auto& firework = ItemUsePortSet().fireworkAtPointer) firework();
    if (const auto& flash = ItemUsePortSet().flashMapView) flash();
  }
  if (id >= 58372 && id <= 58383) BoxItem(use);
  DefaultRule(use);
}

}  // namespace

HotKeyUsePorts& HotKeyUsePortSet() {
  static HotKeyUsePorts ports;
  return ports;
}

void RunHotKeyKindRule(const HotKeyUse& use) {
  // An id without a table row gets kind 0, which falls through to DefaultRule and does nothing
  // there.
  const std::uint8_t kind = ItemIndexOf(use.id) != 0 ? ItemRecord(use.id).kind : 0;
  if (kind == 6) return HiddenWeapon(use);
  if ((kind >= 18 && kind <= 24) || kind == 27 || kind == 32 || kind == 33 || kind == 38) return Consumable(use, kind);
  if (kind == 25) {
    const Tqe_Cursor* cursor = GameCursor();
    // More than 5000 must have passed since the cursor's TimedStart: with a start of 12000, a
    // press at 17000 reads nothing and one at 17001 reads the book. Without a cursor there is no
    // wait. DefaultRule runs in either case.
    if (cursor == nullptr || FrameClock - cursor->TimedStart > kBookGapMs)
      if (Tqe_Role* role = Role()) role->ReadBook({use.id, use.value, use.sub});
    return DefaultRule(use);
  }
  if (kind == 30) return Kind30(use);
  DefaultRule(use);
}

void UseHotKeySlot(int slot) {
  // The slot is checked here because it indexes HotKeys further down.
  if (slot < 0 || slot >= Tqe_Role::kHotKeySlots) return;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene != nullptr && scene->SceneKind == 3) return;
  if (hot_key_steps::InBattle()) {
    const auto& locked = HotKeyUsePortSet().battleInputLocked;
    if (locked && locked()) return;
    const auto& clay = RoleHookSet().clayFigureValue;
    if (clay && clay() != 0) return hot_key_steps::Note("绝学泥偶效用仍在,不得使用此指令"_gbk);
  }
  if (const auto& shark = ControlFormServices().sharkRaceMenuShown; shark && shark()) return;
  const std::uint16_t map = hot_key_steps::SceneMap();
  if ((map >= 1741 && map <= 1743) || map == 6457) return hot_key_steps::Note("特殊场景不能使用此指令"_gbk);
  const auto& quiz = ItemUsePortSet().quizFlag;
  if (AnyOf({1300, 2800, 3300, 8100}, map) && quiz && quiz()) return hot_key_steps::Note("「智力大挑战活动尚未结束」"_gbk);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  const HotKeyRecord& key = role->HotKeys[static_cast<std::size_t>(slot)];
  // The cell's values are taken over before any rule runs, because Release and the Forget
  // functions may clear the record while the rule still needs the id.
  const HotKeyUse use{slot, key.ItemId, key.Value, key.SubValue};
  if (use.id == 0 || ChainEnds(*role, use)) return;
  // A row for the single id goes before the rule for its kind. If the row reports anything but
  // Done, the kind rule still runs.
  if (const HotKeyRuleRow* row = FindHotKeyRuleRow(use.id); row != nullptr && row->run(use) == HotKeyOutcome::Done) return;
  RunHotKeyKindRule(use);
}

// ---- the item checks ----

bool CanUseItem(std::uint16_t itemId) {
  const Tqe_Role* role = Role();
  // Without a role or a table row there is nothing to test against, so the item passes.
  if (role == nullptr || ItemIndexOf(itemId) == 0) return true;
  const ItemData& item = ItemRecord(itemId);
  const bool food = (item.effects[0].attribute == 40 && item.effects[1].attribute == 52) ||
                    (item.effects[0].attribute == 52 && item.effects[1].attribute == 40);
  // Food that would bring the fullness above 100 is refused: at 75, an amount of 25 is allowed and
  // 26 is not. The sum is made in 64 bits so that a large amount cannot overflow.
  if (food && static_cast<std::int64_t>(item.effects[1].amount) + role->Fullness > 100) {
    hot_key_steps::Note("饱食度太高，无法食用"_gbk);
    return false;
  }
  std::uint16_t art = item.requiredArt;
  int level = item.requiredArtLevel;
  // Art 3616 can stand in for 3607. When 3607 is below 60 and 3616 has reached it, the test below
  // runs on 3616 with 60 in place of the item's own level.
  if (art == 3607 && role->SkillLevel(3607) < 60 && role->SkillLevel(3616) >= 60) {
    art = 3616;
    level = 60;
  }
  // A required art of 0 means no requirement; the test for 0 keeps it from matching a list entry
  // whose Id is 0.
  const auto known = std::find_if(role->MartialArts.begin(), role->MartialArts.end(),
                                  [art](const RoleMartialArt& a) { return art != 0 && a.Id == art; });
  if (known != role->MartialArts.end() && known->Level < level) return false;
  const std::int32_t code = item.secondRequirement;
  const std::int64_t least = item.secondRequirementMin;
  if (code == 170 && role->ReadingLevel < least) return false;
  if (code == 172 && role->TradeLevel < least) return false;
  // 170 and 172 are codes of their own and must stay out of the decoding below: 172 would be read
  // as skill 17 with digit 2 and be refused.
  if (code != 0 && code != 170 && code != 172) {
    // The last digit picks what is compared and the digits before it pick the skill. Code 31 gives
    // skill 3 and digit 1, its level; code 142 gives skill 14 and digit 2, its proficiency. Any
    // other last digit sets no requirement here.
    const std::int32_t skill = (code / 10) % 100;
    const int digit = code % 10;
    if (digit == 1 || digit == 2) {
      // A skill number past the fifteen basic skills can never be met.
      if (skill < 0 || skill >= static_cast<std::int32_t>(role->BasicSkills.size())) return false;
      const RoleSkill& s = role->BasicSkills[static_cast<std::size_t>(skill)];
      if (digit == 1 && s.Level < least) return false;
      if (digit == 2 && s.Proficiency < least) return false;
    }
  }
  return item.requiredSex == 0 || item.requiredSex == role->Sex;
}

// Counts may be negative, which takes weight and pieces off the sums. An id without a table row
// clears known and is left out, so the totals are complete only while known is true.
ItemListSum SumItemList(std::span<const std::pair<std::uint16_t, int>> items) {
  ItemListSum sum;
  for (const auto& [id, count] : items) {
    if (ItemIndexOf(id) == 0) {
      sum.known = false;
      continue;
    }
    sum.weight += static_cast<std::int64_t>(ItemRecord(id).weight) * count;
    sum.count += count;
  }
  return sum;
}

namespace {

constexpr NumberSpan kKind30Always[] = {
    {28314, 28314}, {28317, 28317}, {28319, 28321}, {33558, 33607}, {37206, 37209}, {37216, 37216},
    {37218, 37224}, {37227, 37253}, {37258, 37267}, {37278, 37278}, {37282, 37282}, {37285, 37286},
    {37288, 37288}, {37290, 37292}, {37294, 37295}, {37420, 37420}, {37762, 37762}, {40937, 40941},
    {40953, 40953}, {40975, 40978}, {48011, 48011}, {58133, 58135}, {58213, 58213}, {58424, 58424},
    {58496, 58501}, {58504, 58506}, {58583, 58584}, {58996, 58997}, {63560, 63560}};

constexpr std::int64_t kBoxExpCeiling = 20'000'000;
constexpr std::int64_t kSmallBoxExpFloor = 5'000'000;
constexpr int kHeldItemCeiling = 301;
constexpr std::uint32_t kMoneyCeiling = 5'800'000;
constexpr std::int64_t kEffectItemsOnline = 480'000;
constexpr std::array<std::uint16_t, 7> kEffectLimits{800, 800, 650, 650, 450, 500, 250};

bool NoRoom() {
  hot_key_steps::Note("空间或负重不足"_gbk);
  return false;
}

// Checks that the box can be opened and its contents carried. The box itself is listed with a
// count of -1, because its own weight and place become free.
bool BoxFits(const Tqe_Role& role, std::uint16_t box) {
  const std::int64_t exp = role.CombatExp64();
  if (exp > kBoxExpCeiling) return hot_key_steps::Note("已超过使用之实战上限"_gbk), false;
  if (box == 28316 && exp < kSmallBoxExpFloor) return hot_key_steps::Note("未达使用之实战上限"_gbk), false;
  const std::array<std::pair<std::uint16_t, int>, 5> contents =
      box == 28315 ? std::array<std::pair<std::uint16_t, int>, 5>{{{58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}}}
                   : std::array<std::pair<std::uint16_t, int>, 5>{{{58182, 10}, {40270, 3}, {63555, 2}, {28199, 1}, {28316, -1}}};
  const ItemListSum sum = SumItemList(contents);
  if (!sum.known) {
    LogInfo("hot-key item use: a box content has no item row; box " + std::to_string(box) + " refused");
    return NoRoom();
  }
  // For box 28315 the counts add up to 10 + 3 + 5 + 1 - 1 = 18, so 282 held items still pass (300)
  // and 283 do not (301). Box 28316 adds 15, so its limit is 285.
  if (role.MaxLoad() >= role.CurrentLoad() + sum.weight && role.HeldItemCount(false) + sum.count < kHeldItemCeiling)
    return true;
  return NoRoom();
}

bool GenderAndNoFaction(const Tqe_Role& role, std::uint8_t gender) {
  if (role.GetFactionId() != 0 || role.Sex != gender) return hot_key_steps::Note("使用条件不符"_gbk), false;
  return true;
}

// The result has the opposite sense to TimedPillRecord: true means the scroll may be used. A
// missing slot refuses here, while the pills go on without one.
bool ScrollRecord(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, int slot, std::string_view busy) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tmir_HighLevelSkill::BuffSlot* record = skills != nullptr ? skills->Buff(slot) : nullptr;
  if (record == nullptr) return false;
  if (record->Running != 0) return hot_key_steps::Note(busy), false;
  *record = {itemId, value, sub, static_cast<std::int32_t>(FrameClock == 0 ? 1 : FrameClock)};
  return true;
}

}  // namespace

// True tells the caller to use the item. False covers refusals as well as items whose action was
// already started here, such as a command or a prompt, so it does not always mean that nothing
// happened.
bool CanUseKind30Item(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  Tqe_Role* role = Role();
  if (role == nullptr) return false;
  if (InSortedSpans(kKind30Always, itemId)) return true;
  RoleHotKeyItemState& own = role->HotKeyItems;
  switch (itemId) {
    case 28315:
    case 28316:
      return BoxFits(*role, itemId);
    case 37217:
    case 37296:
    case 37301:
    case 37302:
      // The current load may equal the maximum, but at least one of the 300 places must be free:
      // 299 held items pass, 300 do not.
      if (role->MaxLoad() >= role->CurrentLoad() && role->HeldItemCount(false) < 300) return true;
      return NoRoom();
    case 33777:
    case 37731:
      return GenderAndNoFaction(*role, 1);
    case 37729:
    case 37730:
      return GenderAndNoFaction(*role, 2);
    case 37299:
      if (own.HeavenHammer != 0) return hot_key_steps::Note("天命锤效果仍在"_gbk), false;
      // Counted as soon as the check passes, before the item is used. A second call would find the
      // counter set and refuse.
      ++own.HeavenHammer;
      return true;
    case 37306:
      if (own.GoldHammer != 0) return hot_key_steps::Note("黄金锤效果仍在"_gbk), false;
      ++own.GoldHammer;
      return true;
    case 37307:
      if (hot_key_steps::InBattle()) return hot_key_steps::Note("战斗中不能使用此物品"_gbk), false;
      return true;
    case 37321:
      if (role->Money <= kMoneyCeiling) return true;
      return hot_key_steps::Note("身上金钱空间不足。不可使用"_gbk), false;
    case 37339:
      return ScrollRecord(itemId, value, sub, 14, "无极武卷使用中..."_gbk);
    case 37340:
      return ScrollRecord(itemId, value, sub, 15, "无极铠卷使用中..."_gbk);
    case 37466:
      CommandForm().RunCommand(8019);
      // The command takes over from here; false keeps the caller from using the item as well.
      return false;
    case 37589:
      if (hot_key_steps::InOrganisation()) return true;
      return hot_key_steps::Note("你未加入组织"_gbk), false;
    case 37750:
      // The name arrives later through the callback, with the item id as its tag, so the function
      // returns false at once and leaves the rest to the rename port.
      if (Tqe_TextInputForm* prompt = TextInputForm())
        prompt->AskTextWithTag("确定选择「更改名称」"_gbk, itemId, [](bool ok, const Bytes& name, std::int32_t id) {
          if (const auto& rename = HotKeyUsePortSet().renameByItem) rename(ok, name, id);
        });
      return false;
    case 64819:
      if (hot_key_steps::InOrganisation()) return true;
      return hot_key_steps::Note("没有组织不能使用"_gbk), false;
    default:
      break;
  }
  if (itemId >= 48044 && itemId <= 48103) {
    const auto& online = HotKeyUsePortSet().onlineCounter;
    if (!online) hot_key_steps::MissingPort("on-line counter");
    // An unset counter refuses just like a value below the threshold, and neither shows the player
    // a note.
    if (!online || online() < kEffectItemsOnline) return false;
    // Five ids in a row share one effect counter: 48060 gives 16 / 5 = 3, whose limit is 650. Only
    // seven counters exist, so ids from 48079 on give 7 or more and are refused.
    const int k = (itemId - 48044) / 5;
    if (k > 6) return false;
    if (own.EffectCounters[static_cast<std::size_t>(k)] < kEffectLimits[static_cast<std::size_t>(k)]) return true;
    return hot_key_steps::Note("该效果已达上限"_gbk), false;
  }
  return false;
}

bool CanPutOnShortcutBar(std::uint16_t itemId) {
  if (itemId == 23045 || itemId == 23046) return false;
  static constexpr NumberSpan kNeverOnCells[] = {{28263, 28263}, {28285, 28305}, {28309, 28310}, {28344, 28344},
                                                 {37284, 37284}, {37300, 37300}, {37338, 37338}, {37368, 37368}};
  const ItemData& item = ItemRecord(itemId);
  // The item's fields are looked at only when this is true, so an id without a row is judged by
  // the span list alone.
  const bool known = ItemIndexOf(itemId) != 0;
  const bool opensWindow = known && item.useAction == 1 && (item.useParameter == 3 || item.useParameter == 4);
  if ((known && item.kind == 44) || opensWindow || InSortedSpans(kNeverOnCells, itemId)) {
    hot_key_steps::Note("此物品不能放置快捷列上"_gbk);
    return false;
  }
  return true;
}

// Hands the entry points to the ports through which the control form, the item-use code and the
// inventory call them. Run it again if any of these four ports is reset.
void ConnectHotKeyUse() {
  ControlFormServices().useHotKeySlot = UseHotKeySlot;
  ItemUsePortSet().canUseItem = CanUseItem;
  ItemUsePortSet().canUseKind30Item = CanUseKind30Item;
  InventoryPortSet().canPutOnShortcutBar = CanPutOnShortcutBar;
}

}  // namespace xv
