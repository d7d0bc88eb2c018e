// Work tools, item cursors, seeds and digging tools used from the inventory: the item goes onto
// the cursor (its entry marked in use as a tool) and the next click in the world works with it;
// some tell the server which tool is in hand.
#include <algorithm>
#include <array>
#include <span>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "screens/shared_dialogs.h"
#include "world/mir_high_level_skill.h"
#include "ui/ods_form.h"
#include "ui/qe_cursor.h"
#include "windows/item_use_steps.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv::item_use_steps {
namespace {

using namespace xv::literals;

// Maps whose ground takes only some gathering tools.
constexpr std::uint16_t kOreOnlyMap = 9122, kWoodOnlyMap = 9123;
// Ids that GatheringTool lets through on map 9122; any other gathering tool is turned away there.
// 45034 and 45038 come from the range row 45033 to 45040, the rest have rows of their own.
constexpr std::array<std::uint16_t, 6> kOreMapTools = {45007, 45021, 45034, 45038, 45403, 45423};
constexpr std::array<std::uint16_t, 6> kWoodMapTools = {45010, 45023, 45035, 45039, 45401, 45421};
// Gathering tools whose use is also sent to the server; the others skip TellTool.
constexpr std::array<std::uint16_t, 4> kToolsTold = {45018, 45021, 45023, 45026};
constexpr int kFishingSkill = 9;
constexpr int kRodFishingLevel = 30;
// Values for an entry's State: 4 for the tools marked through MarkInUse, 0x11 for seeds. Both stay
// below 0x80, so adding them to the kept bit cannot carry into it.
constexpr std::uint8_t kThirdListTool = 4, kFourthListTool = 0x11, kKeptBit = 0x80;
constexpr std::int32_t kDigCursorKind = 63;

bool ToolListed(std::span<const std::uint16_t> ids, std::uint16_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The entry of the use keeps its bit 0x80 and is marked in use as a tool.
void MarkInUse(const ItemUse& use, std::uint8_t mark) {
  // Lists are numbered from 1, so tab 0 is rejected along with anything above kItemLists.
  Tqe_Role* role = Role();
  if (role == nullptr || use.tab < 1 || use.tab > Tqe_Role::kItemLists) return;
  RoleItemList& list = role->ItemList(use.tab);
  // The row is checked against both the list's length and its fixed room, so a length larger than
  // the room cannot lead to a write past Entries.
  if (use.row < 0 || use.row >= std::min(list.Length, RoleItemList::kRoom)) return;
  std::uint8_t& state = list.Entries[static_cast<std::size_t>(use.row)].State;
  // All state bits but the top one are replaced: with mark 4, 0x83 becomes 0x84 and 0x03 becomes
  // 0x04.
  state = static_cast<std::uint8_t>((state & kKeptBit) + mark);
}

void TellTool(const ItemUse& use) {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendItemCmd95(use.id, use.value, use.sub);
}

// With the port unset no cursor starts, yet the callers still go on to their remaining steps.
void BeginTool(const ItemUse& use) {
  if (const auto& begin = ItemUsePortSet().beginToolCursor) begin(use.id, use.value, use.sub);
}

// Without a role the level counts as 0, which both the rod and the net refuse.
int FishingLevel() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->LifeSkills[kFishingSkill].Level : 0;
}

void SetWorkState(std::uint8_t state) {
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->SetWorkState(state);
}

// The map check comes first, so a refused tool leaves its entry, the cursor and the window
// untouched and gives no note. For example, 45001 on map 9122 is not in kOreMapTools and ends
// here, while on a map other than the two special ones it goes through.
UseOutcome GatheringTool(const ItemUse& use) {
  const std::uint16_t map = OwnMap();
  if ((map == kOreOnlyMap && !ToolListed(kOreMapTools, use.id)) || (map == kWoodOnlyMap && !ToolListed(kWoodMapTools, use.id)))
    return UseOutcome::Done;
  MarkInUse(use, kThirdListTool);
  BeginTool(use);
  Hide(use);
  if (ToolListed(kToolsTold, use.id)) TellTool(use);
  return UseOutcome::Done;
}

// Shared by rod and net, which differ only in the level test they pass in. The refusal comes
// before MarkInUse, so an entry is not left marked for a cursor that never started.
UseOutcome FishingGear(const ItemUse& use, bool levelTooLow) {
  if (levelTooLow) {
    Note("捕鱼技能等级不足"_gbk);
    return UseOutcome::Done;
  }
  MarkInUse(use, kThirdListTool);
  BeginTool(use);
  Hide(use);
  return UseOutcome::Done;
}

// Level 30 is still refused; 31 is the first that may use the rod. The net below is refused only
// at level 0.
UseOutcome FishingRod(const ItemUse& use) { return FishingGear(use, FishingLevel() <= kRodFishingLevel); }
UseOutcome FishingNet(const ItemUse& use) { return FishingGear(use, FishingLevel() == 0); }

// Unlike GatheringTool, this tells the server for every item and starts the cursor through the
// role instead of the port.
UseOutcome ItemCursor(const ItemUse& use) {
  MarkInUse(use, kThirdListTool);
  TellTool(use);
  if (Tqe_Role* role = Role()) role->BeginItemCursor(use.id, use.value, use.sub);
  Hide(use);
  return UseOutcome::Done;
}

// The inventory entry is not marked here; the work state 1 sets these tools apart from seeds,
// which use 2.
UseOutcome AdvancedWorkTool(const ItemUse& use) {
  BeginTool(use);
  Hide(use);
  SetWorkState(1);
  return UseOutcome::Done;
}

// Both refusals come before any change, so a refused seed stays unmarked in the list. An unset
// port counts as permission.
UseOutcome Seed(const ItemUse& use) {
  const ItemUsePorts& ports = ItemUsePortSet();
  if (ports.partyWorkBlocked && ports.partyWorkBlocked()) {
    Note("组队中 不能工作"_gbk);
    return UseOutcome::Done;
  }
  // Each grade has thirty ids, and the subtraction gives an index of 1 to 30 within the grade. Id
  // 59640 is above 59630 and not above 59663, so it is grade 2 with index 59640 - 59633 = 7.
  const int grade = use.id <= 59630 ? 1 : use.id <= 59663 ? 2 : 3;
  const int index = use.id - (grade == 1 ? 59600 : grade == 2 ? 59633 : 59666);
  if (ports.canExploreResource && !ports.canExploreResource(index, 9, grade)) {
    Note("此进阶技能等级不足 无法种植"_gbk);
    return UseOutcome::Done;
  }
  if (Tqe_Role* role = Role()) {
    // Seeds are marked in list 4 whatever use.tab says. A row outside that list skips the mark
    // only; the cursor still starts.
    RoleItemList& list = role->ItemList(4);
    if (use.row >= 0 && use.row < std::min(list.Length, RoleItemList::kRoom)) {
      std::uint8_t& state = list.Entries[static_cast<std::size_t>(use.row)].State;
      state = static_cast<std::uint8_t>((state & kKeptBit) + kFourthListTool);
    }
  }
  BeginTool(use);
  Hide(use);
  SetWorkState(2);
  return UseOutcome::Done;
}

// The role keeps the id, value and sub byte, because the click that digs comes after this call has
// returned.
UseOutcome DiggingTool(const ItemUse& use) {
  if (Tqe_Role* role = Role()) {
    role->Tool.DigItemId = use.id;
    role->Tool.DigItemValue = use.value;
    role->Tool.DigItemSub = use.sub;
  }
  // Ids 45251, 45302 and 45354 keep this first picture; the two tests below pick another for their
  // three ids each.
  const char* file = "cursor\\cur01_03.ani";
  if (use.id == 45204 || use.id == 45259 || use.id == 45311) file = "cursor\\cur08_03.ani";
  if (use.id == 45211 || use.id == 45266 || use.id == 45318) file = "cursor\\cur14_03.ani";
  if (Tqe_Cursor* cursor = GameCursor()) {
    // One cursor kind serves all digging tools, so its file is loaded anew at each use, before the
    // kind is selected; otherwise the previous tool's picture would remain.
    cursor->LoadCursorFile(kDigCursorKind, file);
    cursor->SetKind(kDigCursorKind);
    cursor->Armed = true;
  }
  Hide(use);
  return UseOutcome::Done;
}

// The profession kinds: the eleven life skills; the list remembers the used entry, which its
// handler uses once a profession is chosen.
UseOutcome ProfessionKinds(const ItemUse& use) {
  // The handler receives only the chosen row's number, so the order of these names decides which
  // profession a choice means.
  static constexpr std::array<std::string_view, 11> kProfessions = {
      "伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk, "猎人"_gbk, "采矿"_gbk,
      "炼铁"_gbk, "铸剑"_gbk, "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
  constexpr std::uint16_t kHeaderColour = 2113, kRowColour = 31;
  if (TOds_Form* list = OdsForm()) {
    StartServerList(*list, {280, 140, 326, 295, "cwugon2", "职业种类"_gbk, kHeaderColour, false, kRowColour, 0});
    list->HeaderTop1 = 42;
    list->SetRowHeight(20);
    list->SetTextTop(58);
    for (const std::string_view row : kProfessions) list->AddLine(row);
    list->PendingItem = use.row;
    // The id is captured by value because the choice comes after use has gone out of reach. The
    // port is looked up at the choice, so it may be filled after the list opens.
    list->OnRowChosen = [id = use.id](std::int32_t row) {
      if (const auto& chosen = ItemUsePortSet().itemListChosen) chosen(id, row);
    };
    list->ShowList(2);
  }
  Hide(use);
  return UseOutcome::Done;
}

constexpr const char* kToolFamily = "tools";

// Each row gives the first and last id of a range, both included, and the handler for it. Keep the
// array size equal to the rows: too small does not compile, too large adds empty rows at the end.
constexpr std::array<ItemUseRow, 40> kToolRows{{
    // Gathering tools.
    {45001, 45001, GatheringTool, kToolFamily},
    {45007, 45007, GatheringTool, kToolFamily},
    {45010, 45010, GatheringTool, kToolFamily},
    {45014, 45014, GatheringTool, kToolFamily},
    {45018, 45018, GatheringTool, kToolFamily},
    {45021, 45021, GatheringTool, kToolFamily},
    {45023, 45023, GatheringTool, kToolFamily},
    {45026, 45026, GatheringTool, kToolFamily},
    {45033, 45040, GatheringTool, kToolFamily},
    {45214, 45214, GatheringTool, kToolFamily},
    {45269, 45269, GatheringTool, kToolFamily},
    {45321, 45321, GatheringTool, kToolFamily},
    {45401, 45401, GatheringTool, kToolFamily},
    {45403, 45403, GatheringTool, kToolFamily},
    {45408, 45408, GatheringTool, kToolFamily},
    {45421, 45421, GatheringTool, kToolFamily},
    {45423, 45423, GatheringTool, kToolFamily},
    {45428, 45428, GatheringTool, kToolFamily},
    {45002, 45002, FishingRod, kToolFamily},
    {45405, 45405, FishingNet, kToolFamily},
    {45425, 45425, FishingNet, kToolFamily},
    // Crafting items held on the cursor.
    {45003, 45004, ItemCursor, kToolFamily},
    {45009, 45009, ItemCursor, kToolFamily},
    {45012, 45013, ItemCursor, kToolFamily},
    {45019, 45019, ItemCursor, kToolFamily},
    {45022, 45022, ItemCursor, kToolFamily},
    {45025, 45025, ItemCursor, kToolFamily},
    // The advanced skills' work tools and seeds.
    {44201, 44205, AdvancedWorkTool, kToolFamily},
    {44211, 44211, AdvancedWorkTool, kToolFamily},
    {44218, 44222, AdvancedWorkTool, kToolFamily},
    {44226, 44229, AdvancedWorkTool, kToolFamily},
    {44231, 44231, AdvancedWorkTool, kToolFamily},
    {55001, 55003, AdvancedWorkTool, kToolFamily},
    {55028, 55048, AdvancedWorkTool, kToolFamily},
    {59601, 59630, Seed, kToolFamily},
    {59634, 59663, Seed, kToolFamily},
    {59667, 59696, Seed, kToolFamily},
    // Digging tools: the target cursor.
    {45204, 45204, DiggingTool, kToolFamily},
    {45211, 45211, DiggingTool, kToolFamily},
    {45251, 45251, DiggingTool, kToolFamily},
}};

constexpr std::array<ItemUseRow, 7> kMoreDiggingRows{{
    {48033, 48033, ProfessionKinds, kToolFamily},
    {45259, 45259, DiggingTool, kToolFamily},
    {45266, 45266, DiggingTool, kToolFamily},
    {45302, 45302, DiggingTool, kToolFamily},
    {45311, 45311, DiggingTool, kToolFamily},
    {45318, 45318, DiggingTool, kToolFamily},
    {45354, 45354, DiggingTool, kToolFamily},
}};

}  // namespace

// The three tables are joined on the first call and kept for the program's life, so the returned
// span stays valid. LifeSkillRows is copied at that moment; rows it might gain later would not
// appear.
std::span<const ItemUseRow> ToolRows() {
  static const std::vector<ItemUseRow> rows = [] {
    std::vector<ItemUseRow> all(kToolRows.begin(), kToolRows.end());
    all.insert(all.end(), kMoreDiggingRows.begin(), kMoreDiggingRows.end());
    const std::span<const ItemUseRow> lifeSkills = LifeSkillRows();
    all.insert(all.end(), lifeSkills.begin(), lifeSkills.end());
    return all;
  }();
  return rows;
}

}  // namespace xv::item_use_steps
