// The hot-key bar's rules of the cursor actions (the next click in the world finishes the use),
// the work tools, the crafting tools and the seeds. The click answers and the advanced skills
// are ports until their windows and the skills exist; a missing one is logged once.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/sorted_spans.h"
#include "world/mir_high_level_skill.h"
#include "screens/qe_command_form.h"
#include "ui/cursor_world.h"
#include "ui/qe_cursor.h"
#include "windows/hot_key_rules.h"
#include "windows/hot_key_use.h"
#include "windows/item_use.h"
#include "windows/life_skill_steps.h"
#include "windows/qe_item_form.h"
#include "world/scene/qe_scene.h"

namespace xv {
// A namespace of this file's own, so that its helpers never meet other item-use files' helpers
// of the same name in one unity unit.
namespace hot_key_tool_rules {
namespace {

namespace hkt = hot_key_steps;
using ToolOut = HotKeyOutcome;

// State codes that SetEntryState writes into an inventory entry. Code 4 goes on an entry used as a
// tool, 17 on seeds and on the items of AdvancedWorkTool. Both fit the seven bits that
// SetEntryState may change.
constexpr std::uint8_t kToolMark = 4;
constexpr std::uint8_t kSeedMark = 17;
// Positions in the role's own skill arrays: this one indexes LifeSkills, the next one indexes
// BasicSkills, so the two can't be swapped.
constexpr std::size_t kFishingLife = 9;
constexpr std::size_t kPoisonBasic = 8;

// ---- the cursor ----

using life_skill_steps::ArmToolCursor;

// A missing scene controller counts as kind 0, so BuildFigure is not refused for lack of a scene.
bool SceneModeZero() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene == nullptr || scene->SceneKind == 0;
}

// Uses nothing itself: the item id is left in the cursor's ItemIndex and the slot is made pending
// for the click that follows. Id 58590 arms cursor 70; the other id routed here, 37380, arms
// cursor 71.
ToolOut CursorItemOnCharacter(const HotKeyUse& use) {
  const bool ring = use.id == 58590;
  if (Tqe_Cursor* cursor = ArmToolCursor(ring ? 70 : 71, ring ? "cursor\\Cur62_02.ani" : "cursor\\cur24_02.ani", nullptr))
    cursor->ItemIndex = use.id;
  // The slot becomes pending even when no cursor was there to arm.
  hkt::SetPendingSlot(use.slot);
  return ToolOut::Done;
}

// Unlike CursorItemOnCharacter, this leaves no item id on the cursor; the pending slot is the one
// trace of what was pressed.
ToolOut BusyCursor56(const HotKeyUse& use) {
  ArmToolCursor(56, "cursor\\Cur59_02.ani", nullptr);
  hkt::SetPendingSlot(use.slot);
  return ToolOut::Done;
}

// The water balloon, the snowball and the firecrackers: refused by the inventory's blocking
// reasons, each with its own four texts.
ToolOut ThrowItem(const HotKeyUse& use) {
  // One throwable item: its id, its cursor file and its refusal texts. The texts stand in the
  // order of BlockReason's codes 1 to 4, so reordering them would show the wrong notice.
  struct Throw {
    std::uint16_t id;
    std::string_view file;
    std::array<std::string_view, 4> refusals;
  };
  static const std::array<Throw, 3> kThrows{{
      {58465, "cursor\\cur68_02.ani", {"骑马不能丢水球"_gbk, "坐马车不能丢水球"_gbk, "航海不能丢水球"_gbk, "目前状态不能丢水球"_gbk}},
      {58107, "cursor\\cur60_02.ani",
       {"骑马不能进行雪球pk"_gbk, "坐马车不能进行雪球pk"_gbk, "航海不能进行雪球pk"_gbk, "目前状态不能进行雪球pk"_gbk}},
      {58109, "cursor\\cur63_02.ani", {"骑马不能放鞭炮"_gbk, "坐马车不能放鞭炮"_gbk, "航海不能放鞭炮"_gbk, "目前状态不能放鞭炮"_gbk}},
  }};
  const auto row = std::find_if(kThrows.begin(), kThrows.end(), [&](const Throw& t) { return t.id == use.id; });
  // The ids here must match the ThrowItem rows in ToolRuleRows; an id routed here without an entry
  // in kThrows does nothing.
  if (row == kThrows.end()) return ToolOut::Done;
  const int reason = Tqe_ItemForm::BlockReason(1);
  // Reason codes start at 1 and the texts at 0: reason 3 for item 58109 shows index 2, the sailing
  // text. A code outside 1 to 4 does not refuse the throw.
  if (reason >= 1 && reason <= 4) return hkt::Note(row->refusals[static_cast<std::size_t>(reason - 1)]), ToolOut::Done;
  // Reached only after the refusals, so a refused throw leaves the slot as it was. No pending slot
  // is set on this path.
  hkt::Release(use.slot);
  ArmToolCursor(57, row->file, nullptr);
  return ToolOut::Done;
}

// The sand castle and the snowman.
ToolOut BuildFigure(const HotKeyUse& use) {
  // Two ids are routed here, 63012 and 58106; this flag picks both the refusal text and the cursor
  // number, 102 or 59, while the cursor file is shared.
  const bool castle = use.id == 63012;
  // Membership is tested before the place, so a player who fails both sees just the membership
  // notice.
  if (!hkt::InOrganisation()) return hkt::Note("你不是组织成员"_gbk), ToolOut::Done;
  if (!SceneModeZero()) return hkt::Note(castle ? "此地不能堆沙堡"_gbk : "此地不能堆雪人"_gbk), ToolOut::Done;
  hkt::Release(use.slot);
  ArmToolCursor(castle ? 102 : 59, "cursor\\Cur61_02.ani", nullptr);
  return ToolOut::Done;
}

// Sets up the cursor by hand instead of through ArmToolCursor, because the item's id, value and
// sub-value must travel with it as command arguments. In battle it returns silently with the slot
// untouched.
ToolOut FireworkCursor(const HotKeyUse& use) {
  if (BattleExists()) return ToolOut::Done;
  if (hkt::Find(use)) {
    hkt::Release(use.slot);
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->LoadCursorFile(44, "cursor\\cur46_01.ani");
      // The id is narrowed to a signed 16-bit number. Ids here lie above 32767, so 37007 is stored
      // as 37007 - 65536 = -28529; a reader has to cast back to unsigned to get the id again.
      cursor->SetCommandArgs(static_cast<std::int16_t>(use.id), static_cast<std::int16_t>(use.value), use.sub);
      // The old action is cancelled before the new kind is set and armed; cancelling later would
      // act on the firework's own action instead.
      cursor->CancelAction();
      cursor->SetKind(44);
      cursor->ArmAction(nullptr);
    }
  }
  // Runs whether or not the item was found, so a slot whose item is gone is forgotten as well.
  hkt::Forget(use.slot);
  hkt::SetPendingSlot(use.slot);
  return ToolOut::Done;
}

// The pumpkin and the peace tree.
ToolOut PlantFigure(const HotKeyUse& use) {
  // The slot becomes pending only when ArmPlanting reports success; otherwise the press leaves no
  // trace here.
  if (life_skill_steps::ArmPlanting(use.id)) hkt::SetPendingSlot(use.slot);
  return ToolOut::Done;
}

ToolOut Campfire(const HotKeyUse&) {
  life_skill_steps::ArmCampfire();
  return ToolOut::Done;
}

ToolOut Barbecue(const HotKeyUse&) {
  life_skill_steps::ArmRoast();
  return ToolOut::Done;
}

// The digging tools: the tool item is kept and the cursor waits for the spot.
ToolOut DigTool(const HotKeyUse& use) {
  // Tool id to cursor file. The ids must stay the same as the DigTool rows in ToolRuleRows, since
  // an id without an entry here returns before anything is stored.
  static constexpr std::array<std::pair<std::uint16_t, std::string_view>, 9> kDigFiles{{
      {45204, "cursor\\cur08_03.ani"}, {45259, "cursor\\cur08_03.ani"}, {45311, "cursor\\cur08_03.ani"},
      {45211, "cursor\\cur14_03.ani"}, {45266, "cursor\\cur14_03.ani"}, {45318, "cursor\\cur14_03.ani"},
      {45251, "cursor\\cur01_04.ani"}, {45302, "cursor\\cur01_04.ani"}, {45354, "cursor\\cur01_04.ani"},
  }};
  const auto row = std::find_if(kDigFiles.begin(), kDigFiles.end(), [&](const auto& d) { return d.first == use.id; });
  if (row == kDigFiles.end()) return ToolOut::Done;
  // The whole triple is stored, as id, value and sub-value together tell one item from another.
  // GatheringTool sets the same three fields back to zero for some of its tools.
  if (Tqe_Role* role = Role()) {
    role->Tool.ToolId = use.id;
    role->Tool.ToolValue = use.value;
    role->Tool.ToolSubValue = use.sub;
  }
  hkt::Take(use);
  ArmToolCursor(63, row->second, nullptr);
  return ToolOut::Done;
}

// Leaves the item in the command menu's memory, then arms cursor kind 6 with the port's click
// answer. It returns KindRule rather than Done, also when there is no cursor.
ToolOut WorkTarget(const HotKeyUse& use) {
  hot_key_rules::RememberItem(use);
  hkt::Take(use);
  // Set for these two ids only; the other tools routed here leave the flag at whatever it was.
  if (use.id == 45416 || use.id == 45436) CommandForm().SecondWork = 1;
  if (Tqe_Cursor* cursor = GameCursor()) {
    const ArmedAction& answer = HotKeyUsePortSet().workTargetClick;
    // An unset port is logged, and the cursor still takes kind 6 with an empty answer.
    if (!answer) hkt::MissingPort("OnWorkTargetClick");
    cursor->SetKind(6);
    cursor->ArmAction(answer);
  }
  return ToolOut::KindRule;
}

// ---- the crafting tools ----

void CraftSend(const HotKeyUse& use) {
  if (Tqe_MsgSender* sender = hot_key_rules::Sender()) sender->SendItemCmd95(use.id, use.value, use.sub);
}

// forget; find → (mark), the window, the pending slot, the tool message, unmark.
enum class CraftWindow : std::uint8_t { Kinds, Recipes };

// Both window ports take just an item id, so one function serves both. An unset port is logged and
// the caller carries on with its remaining steps.
void OpenCraftWindow(CraftWindow window, std::uint16_t id) {
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  const auto& open = window == CraftWindow::Kinds ? ports.openCraftKinds : ports.openCraftRecipes;
  if (!open) return hkt::MissingPort(window == CraftWindow::Kinds ? "openCraftKinds" : "openCraftRecipes");
  open(id);
}

// Shared course of the crafting tools. The windowItem may differ from the pressed item, while the
// message always carries the pressed one. When the search finds nothing, the slot stays forgotten
// and no window opens.
ToolOut CraftOpen(const HotKeyUse& use, CraftWindow window, std::uint16_t windowItem, bool mark, bool send) {
  hkt::Forget(use.slot);
  const std::optional<Tqe_Role::FoundEntry> found = hkt::Find(use);
  if (!found) return ToolOut::Done;
  if (mark) hot_key_rules::SetEntryState(*found, kToolMark);
  OpenCraftWindow(window, windowItem);
  hkt::SetPendingSlot(use.slot);
  if (send) CraftSend(use);
  // Clears the state also when mark was false. It writes to the list position found before the
  // window opened, so nothing in between may move that entry.
  hot_key_rules::SetEntryState(*found, 0);
  return ToolOut::Done;
}

ToolOut CraftKindsMarked(const HotKeyUse& use) { return CraftOpen(use, CraftWindow::Kinds, use.id, true, true); }
// Item 45020 opens the window of 45006, but the message still names 45020 because CraftSend reads
// the use and not the window's item.
ToolOut CraftKinds45006(const HotKeyUse& use) { return CraftOpen(use, CraftWindow::Kinds, 45006, false, true); }
ToolOut CraftRecipesPlain(const HotKeyUse& use) { return CraftOpen(use, CraftWindow::Recipes, use.id, false, true); }

// Written out instead of calling CraftOpen, because two of its three ids need exceptions: 40145
// sets no pending slot and 58098 has a faction test and a rebinding. No tool message is sent.
ToolOut CraftRecipesNoMessage(const HotKeyUse& use) {
  // Tested before Forget, so a member of another faction keeps the slot as it was.
  // OutsideFaction19 shows the notice itself.
  if (use.id == 58098 && hot_key_rules::OutsideFaction19()) return ToolOut::Done;
  hkt::Forget(use.slot);
  const std::optional<Tqe_Role::FoundEntry> found = hkt::Find(use);
  if (!found) return ToolOut::Done;
  hot_key_rules::SetEntryState(*found, kToolMark);
  OpenCraftWindow(CraftWindow::Recipes, use.id);
  if (use.id != 40145) hkt::SetPendingSlot(use.slot);
  hot_key_rules::SetEntryState(*found, 0);
  // Forget has already run on this slot, so 58098 writes the record again: the entry's index and
  // the flag that FindRecordedEntry looks for. Only list 3 qualifies, since the record holds an
  // index without a list number.
  if (use.id == 58098)
    if (Tqe_Role* role = Role(); role != nullptr && found->list == 3) {
      HotKeyRecord& key = role->HotKeys[static_cast<std::size_t>(use.slot)];
      key.EntryIndex = static_cast<std::uint16_t>(found->index);
      key.Bound = 1;
    }
  return ToolOut::Done;
}

// Level 60 is the lowest that passes, and a missing role gets the same notice as a low level. The
// search merely gates the window: no entry is marked and the slot is neither forgotten nor made
// pending.
ToolOut PoisonBowl(const HotKeyUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr || role->BasicSkills[kPoisonBasic].Level < 60)
    return hkt::Note("基毒等级未达六十级，不能使用蛊毒钵"_gbk), ToolOut::Done;
  if (hkt::Find(use)) OpenCraftWindow(CraftWindow::Recipes, 45031);
  return ToolOut::Done;
}

// The life-skill crafting tools that need a second life skill (by pair) or the extra skill.
bool CraftSkillMissing(std::uint16_t id) {
  // Two item ids that share one requirement. The skill is the number handed to
  // secondLifeSkillLevel, or -1 for the extra skill.
  struct Need {
    std::uint16_t first, second;
    int skill;  // -1: the extra skill flag
  };
  static constexpr std::array<Need, 12> kNeeds{{{45404, 45424, 0}, {45419, 45439, 1}, {45412, 45432, 2},
                                                {45413, 45433, 2}, {45409, 45429, 4}, {45410, 45430, 4},
                                                {45402, 45422, 5}, {45414, 45434, 6}, {45418, 45438, 10},
                                                {45406, 45426, -1}, {45407, 45427, -1}, {45411, 45431, -1}}};
  const auto need = std::find_if(kNeeds.begin(), kNeeds.end(), [id](const Need& n) { return n.first == id || n.second == id; });
  // A tool without an entry needs no second skill: 45205 passes here, while 45404 and 45424 both
  // need skill 0 above level 0.
  if (need == kNeeds.end()) return false;
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  if (need->skill < 0) {
    if (!ports.extraSkill) hkt::MissingPort("advanced skills' extra skill");
    // An unset port counts as a missing skill, so the tool is refused until the port exists. The
    // same holds for the second life skills below.
    return !ports.extraSkill || !ports.extraSkill();
  }
  if (!ports.secondLifeSkillLevel) hkt::MissingPort("second life skills");
  return !ports.secondLifeSkillLevel || ports.secondLifeSkillLevel(need->skill) == 0;
}

ToolOut CraftRecipesMarked(const HotKeyUse& use) {
  // Comes before CraftOpen because that forgets the slot at once; a refused tool keeps its slot.
  if (CraftSkillMissing(use.id)) return hkt::Note("技能等级不足.."_gbk), ToolOut::Done;
  return CraftOpen(use, CraftWindow::Recipes, use.id, true, true);
}

// ---- exploring and restoring ----

ToolOut Explore(const HotKeyUse& use) {
  // (kind, grade) by the position of the id within its three tiers of ten tools.
  static constexpr std::array<std::uint16_t, 10> kFirstTier{45201, 45202, 45203, 45206, 45207, 45208, 45210, 45221, 45222, 45223};
  // Read with the index found in kFirstTier, so the two arrays must keep the same order and
  // length.
  static constexpr std::array<std::pair<int, int>, 10> kTargets{
      {{6, 1}, {6, 2}, {6, 3}, {1, 1}, {1, 2}, {1, 3}, {10, 1}, {9, 1}, {9, 2}, {9, 3}}};
  static constexpr std::array<int, 3> kTierOffsets{0, 55, 107};
  if (hkt::OnCartOrShip()) return hkt::Note("在渡轮上无法探勘"_gbk), ToolOut::Done;
  hot_key_rules::RememberItem(use);
  hkt::Take(use);
  // The tiers do not overlap (the first ends at 45223, the second starts at 45256), so an id
  // matches once at most and the order of the offsets does not matter.
  for (int offset : kTierOffsets)
    for (std::size_t i = 0; i < kFirstTier.size(); ++i)
      if (kFirstTier[i] + offset == use.id) {
        const auto& choose = HotKeyUsePortSet().chooseResourceToExplore;
        if (!choose) return hkt::MissingPort("ChooseResourceToExplore"), ToolOut::Done;
        choose(kTargets[i].first, kTargets[i].second);
        return ToolOut::Done;
      }
  return ToolOut::Done;
}

// Returns KindRule whether or not the restore port is set, whereas Explore ends with Done.
ToolOut Restore(const HotKeyUse& use) {
  hot_key_rules::RememberItem(use);
  hkt::Take(use);
  if (const auto& restore = HotKeyUsePortSet().chooseItemToRestore) {
    restore(use.id, use.value, use.sub);
  } else {
    hkt::MissingPort("ChooseItemToRestore");
  }
  return ToolOut::KindRule;
}

// ---- the tool cursors ----

void BeginToolCursor(const HotKeyUse& use) {
  // This port belongs to the item-use set, not to the hot-key set that the other ports of these
  // rules come from.
  if (const auto& begin = ItemUsePortSet().beginToolCursor) return begin(use.id, use.value, use.sub);
  hkt::MissingPort("tool cursor");
}

// The slot's recorded list-3 entry when its index flag is set and it still holds the item; else
// the usual search.
std::optional<Tqe_Role::FoundEntry> FindRecordedEntry(const HotKeyUse& use) {
  // With the flag set, only the recorded position counts: if it holds another item now, the result
  // is empty and no other entry is searched for. The search runs only while the flag is not 1.
  const Tqe_Role* role = Role();
  if (role == nullptr) return std::nullopt;
  const HotKeyRecord& key = role->HotKeys[static_cast<std::size_t>(use.slot)];
  if (key.Bound != 1) return hkt::Find(use);
  // The recorded index is checked against the list's room before it is used to read the array.
  if (key.EntryIndex >= RoleItemList::kRoom) return std::nullopt;
  const RoleItemEntry& e = role->ItemList(3).Entries[key.EntryIndex];
  // Value and sub-value must match too, so another piece with the same item id is not taken for
  // the recorded one.
  if (e.ItemId != use.id || e.Value != use.value || e.SubValue != use.sub) return std::nullopt;
  return Tqe_Role::FoundEntry{3, key.EntryIndex};
}

// The found entry marked in use as a tool and its cursor begun; the slot forgotten and pending.
ToolOut ToolInHand(const HotKeyUse& use, std::optional<Tqe_Role::FoundEntry> found) {
  // The caller has already searched, and it must: FindRecordedEntry reads the slot's record, which
  // has to happen before Forget below. The mark stays on the entry here, unlike in CraftOpen.
  if (found) {
    hot_key_rules::SetEntryState(*found, kToolMark);
    BeginToolCursor(use);
  }
  hkt::Forget(use.slot);
  hkt::SetPendingSlot(use.slot);
  return ToolOut::Done;
}

// On maps 9122 and 9123 only the six tools listed for each work, and others are dropped without a
// notice: 45403 works on 9122 but does nothing on 9123. Elsewhere these lists do not apply.
ToolOut GatheringTool(const HotKeyUse& use) {
  static constexpr std::array<std::uint16_t, 6> kOn9122{45403, 45423, 45007, 45021, 45034, 45038};
  static constexpr std::array<std::uint16_t, 6> kOn9123{45401, 45421, 45010, 45023, 45035, 45039};
  const std::uint16_t map = hkt::SceneMap();
  const auto allowed = [&](const auto& list) { return std::find(list.begin(), list.end(), use.id) != list.end(); };
  if ((map == 9122 && !allowed(kOn9122)) || (map == 9123 && !allowed(kOn9123))) return ToolOut::Done;
  Tqe_Role* role = Role();
  if (role == nullptr) return ToolOut::Done;
  // These tools drop the digging tool that DigTool stored in the role, even when the search below
  // then finds no entry.
  if (use.id == 45214 || use.id == 45269 || use.id == 45321) {
    role->Tool.ToolId = 0;
    role->Tool.ToolValue = 0;
    role->Tool.ToolSubValue = 0;
  }
  return ToolInHand(use, FindRecordedEntry(use));
}

// Item 45002 is judged by the role's own fishing level, the other two ids by the advanced level
// from the port.
ToolOut FishingTool(const HotKeyUse& use) {
  const Tqe_Role* role = Role();
  int level = 0;
  if (use.id == 45002) {
    level = role != nullptr ? role->LifeSkills[kFishingLife].Level : 0;
  } else if (const auto& advanced = HotKeyUsePortSet().advancedFishingLevel) {
    level = advanced();
  } else {
    hkt::MissingPort("advanced fishing level");
  }
  // Level 31 is the lowest that passes. A missing role or an unset port leaves the level at 0,
  // which is refused here.
  if (level <= 30) return hkt::Note("捕鱼技能等级不足"_gbk), ToolOut::Done;
  return ToolInHand(use, hkt::Find(use));
}

// Each port is tested by itself, so a missing flag port does not keep the item cursor from
// starting. The entry keeps its tool mark afterwards.
ToolOut ItemCursorTool(const HotKeyUse& use) {
  if (const std::optional<Tqe_Role::FoundEntry> found = hkt::Find(use)) {
    hot_key_rules::SetEntryState(*found, kToolMark);
    CraftSend(use);
    const HotKeyUsePorts& ports = HotKeyUsePortSet();
    if (ports.raiseToolUseFlag) {
      ports.raiseToolUseFlag();
    } else {
      hkt::MissingPort("tool-use flag");
    }
    if (ports.beginItemCursor) {
      ports.beginItemCursor(use.id, use.value, use.sub);
    } else {
      hkt::MissingPort("item cursor");
    }
  }
  hkt::Forget(use.slot);
  hkt::SetPendingSlot(use.slot);
  return ToolOut::Done;
}

void SetWorkState(std::uint8_t state) {
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->SetWorkState(state);
}

// Ids 16121 to 16125 need the planting flag and set work state 3; the other ids have no such test
// and set state 1.
ToolOut AdvancedWorkTool(const HotKeyUse& use) {
  const bool planting = use.id >= 16121 && use.id <= 16125;
  if (planting) {
    const auto& flag = HotKeyUsePortSet().plantingFlag;
    if (!flag) hkt::MissingPort("planting flag");
    // An unset port is treated like a flag that is off. The return comes before Forget, so the
    // slot is kept.
    if (!flag || !flag()) return hkt::Note("技能等级不足.."_gbk), ToolOut::Done;
  }
  if (const std::optional<Tqe_Role::FoundEntry> found = hkt::Find(use)) {
    hot_key_rules::SetEntryState(*found, kSeedMark);
    BeginToolCursor(use);
  }
  hkt::Forget(use.slot);
  // Set even when the item was not found. No slot is made pending here, unlike in ToolInHand.
  SetWorkState(planting ? 3 : 1);
  return ToolOut::Done;
}

ToolOut Seed(const HotKeyUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return ToolOut::Done;
  if (role->GetPartyId() != 0) return hkt::Note("组队中 不能工作"_gbk), ToolOut::Done;
  // Each grade is a block of 30 ids with three unused ids between blocks. Seed 59640 is grade 2
  // and resource 59640 - 59633 = 7; the first seed of each block gives resource 1, the last 30.
  const int grade = use.id <= 59630 ? 1 : use.id <= 59663 ? 2 : 3;
  const int resource = use.id - (grade == 1 ? 59600 : grade == 2 ? 59633 : 59666);
  const auto& can = HotKeyUsePortSet().canExploreResource;
  if (!can) hkt::MissingPort("CanExploreResource");
  // Without the port no seed can be planted: the refusal is the same as for a low skill, and the
  // slot is kept.
  if (!can || !can(resource, 9, grade)) return hkt::Note("此进阶技能等级不足 无法种植"_gbk), ToolOut::Done;
  // The work state is set before the search, so it also changes when the seed is no longer there.
  SetWorkState(2);
  if (const std::optional<Tqe_Role::FoundEntry> found = hkt::Find(use)) {
    hot_key_rules::SetEntryState(*found, kSeedMark);
    BeginToolCursor(use);
  }
  hkt::Forget(use.slot);
  return ToolOut::Done;
}

// Labels that go into the fourth field of each row, naming the table the rule belongs to.
constexpr const char* kD = "cursor actions";
constexpr const char* kE = "tools and seeds";

using IdSpan = std::pair<std::uint16_t, std::uint16_t>;

// Both ends of a span belong to it, so a single item is written with its id twice.
void AddToolRows(std::vector<HotKeyRuleRow>& rows, std::initializer_list<IdSpan> spans, HotKeyCase run, const char* table) {
  for (const auto& [first, last] : spans) rows.push_back({first, last, run, table});
}

// Built once, on the first call, and not changed afterwards, which keeps the span handed out by
// CursorAndToolRows valid. Rows are grouped by handler and not by id: 58590 stands before 37380.
const std::vector<HotKeyRuleRow>& ToolRuleRows() {
  static const std::vector<HotKeyRuleRow> rows = [] {
    std::vector<HotKeyRuleRow> r;
    // Table D.
    AddToolRows(r, {{58590, 58590}, {37380, 37380}}, CursorItemOnCharacter, kD);
    AddToolRows(r, {{40992, 40992}, {58215, 58215}}, BusyCursor56, kD);
    AddToolRows(r, {{58465, 58465}, {58107, 58107}, {58109, 58109}}, ThrowItem, kD);
    AddToolRows(r, {{63012, 63012}, {58106, 58106}}, BuildFigure, kD);
    // The gap at 37012 is deliberate: that id is routed to FireworkText in the window rows, and a
    // span across it would claim it twice.
    AddToolRows(r, {{37007, 37011}, {37013, 37015}}, FireworkCursor, kD);
    AddToolRows(r, {{44232, 44232}, {44234, 44234}}, PlantFigure, kD);
    AddToolRows(r, {{45028, 45028}}, Campfire, kD);
    AddToolRows(r, {{45029, 45029}}, Barbecue, kD);
    AddToolRows(r, {{45204, 45204}, {45259, 45259}, {45311, 45311}, {45211, 45211}, {45266, 45266}, {45318, 45318},
                    {45251, 45251}, {45302, 45302}, {45354, 45354}},
                DigTool, kD);
    AddToolRows(r, {{45233, 45235}, {45288, 45290}, {45340, 45342}, {45416, 45416}, {45436, 45436}}, WorkTarget, kD);
    // Table E.
    AddToolRows(r, {{45230, 45232}, {45236, 45238}, {45245, 45247}, {45285, 45287}, {45291, 45293}, {45299, 45301},
                    {45337, 45339}, {45343, 45345}, {45351, 45353}, {45415, 45415}, {45417, 45417}, {45420, 45420},
                    {45435, 45435}, {45437, 45437}, {45440, 45440}},
                CraftKindsMarked, kE);
    AddToolRows(r, {{45006, 45006}, {45020, 45020}}, CraftKinds45006, kE);
    AddToolRows(r, {{45011, 45011}, {45024, 45024}}, CraftRecipesPlain, kE);
    AddToolRows(r, {{45017, 45017}, {40145, 40145}, {58098, 58098}}, CraftRecipesNoMessage, kE);
    AddToolRows(r, {{45031, 45031}}, PoisonBowl, kE);
    // The ids from 45402 on are exactly those in CraftSkillMissing's table; the ones below it pass
    // that test without a second skill. A new tool that needs one must be added in both places.
    AddToolRows(r, {{45205, 45205}, {45209, 45209}, {45212, 45213}, {45215, 45220}, {45224, 45226}, {45239, 45244},
                    {45252, 45255}, {45260, 45260}, {45264, 45264}, {45267, 45268}, {45270, 45275}, {45279, 45281},
                    {45294, 45298}, {45303, 45306}, {45312, 45312}, {45316, 45316}, {45319, 45320}, {45322, 45327},
                    {45331, 45333}, {45346, 45350}, {45355, 45358}, {45402, 45402}, {45404, 45404}, {45406, 45407},
                    {45409, 45414}, {45418, 45419}, {45422, 45422}, {45424, 45424}, {45426, 45427}, {45429, 45434},
                    {45438, 45439}},
                CraftRecipesMarked, kE);
    // These are the thirty ids that Explore can resolve, ten per tier. An id added here alone
    // would be remembered and taken but choose no target.
    AddToolRows(r, {{45201, 45203}, {45206, 45208}, {45210, 45210}, {45221, 45223}, {45256, 45258}, {45261, 45263},
                    {45265, 45265}, {45276, 45278}, {45308, 45310}, {45313, 45315}, {45317, 45317}, {45328, 45330}},
                Explore, kE);
    AddToolRows(r, {{45227, 45229}, {45282, 45284}, {45334, 45336}}, Restore, kE);
    AddToolRows(r, {{45001, 45001}, {45007, 45007}, {45010, 45010}, {45014, 45014}, {45018, 45018}, {45021, 45021},
                    {45023, 45023}, {45026, 45026}, {45033, 45040}, {45214, 45214}, {45269, 45269}, {45321, 45321},
                    {45401, 45401}, {45403, 45403}, {45408, 45408}, {45421, 45421}, {45423, 45423}, {45428, 45428}},
                GatheringTool, kE);
    AddToolRows(r, {{45002, 45002}, {45405, 45405}, {45425, 45425}}, FishingTool, kE);
    AddToolRows(r, {{45003, 45004}, {45009, 45009}, {45012, 45013}, {45019, 45019}, {45022, 45022}, {45025, 45025}},
                ItemCursorTool, kE);
    AddToolRows(r, {{16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229}, {44231, 44231},
                    {55001, 55003}, {55028, 55048}},
                AdvancedWorkTool, kE);
    // Seed's arithmetic rests on these exact spans; an id from a gap, such as 59633, would come
    // out as resource 0 of grade 2.
    AddToolRows(r, {{59601, 59630}, {59634, 59663}, {59667, 59696}}, Seed, kE);
    return r;
  }();
  return rows;
}

}  // namespace
}  // namespace hot_key_tool_rules

std::span<const HotKeyRuleRow> hot_key_rules::CursorAndToolRows() { return hot_key_tool_rules::ToolRuleRows(); }

}  // namespace xv
