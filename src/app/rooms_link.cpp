// Gathering, farming and crafting joined to the game: the work answers' handlers, the work and
// crafting windows' links to the scene, the cursor, the own character and the shared dialogs,
// the frame's work step, the crafting tools' item uses and a crafting object clicked with an item.
#include <algorithm>
#include <array>

#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "world/mir_high_level_skill.h"
#include "features/rooms/vex_com_choose.h"
#include "features/rooms/vex_work.h"
#include "features/rooms/work_messages.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_zone_windows.h"
#include "features/shop/vex_store_form.h"
#include "client/stage_services.h"
#include "messages/family_ports.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "windows/hot_key_rules.h"
#include "windows/item_use.h"
#include "windows/item_use_steps.h"
#include "windows/item_use_study.h"
#include "windows/qe_item_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "features/stalls/stall_objects.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/role/role_tool_cursor.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"
#include "world/world_services.h"

namespace xv::app {
namespace {

using namespace xv::literals;

constexpr std::int32_t kRestCursorSlot = 15;
constexpr std::int32_t kCraftCursorKind = 48;

void RefreshCursorHotKey() {
  const Tqe_Cursor* cursor = GameCursor();
  if (Tqe_Role* role = Role(); role != nullptr && cursor != nullptr) role->RefreshHotKeySlot(cursor->HotKeySlot);
}

void SetGameCursorKind(std::int32_t kind) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
}

std::int32_t GameCursorKind() {
  const Tqe_Cursor* cursor = GameCursor();
  return cursor != nullptr ? cursor->Kind : 0;
}

// The life skill a crafting tool needs at a non-zero level; none for tools without a test.
std::optional<int> LifeSkillOfTool(std::uint16_t id) {
  constexpr std::array<std::pair<std::array<std::uint16_t, 2>, int>, 13> kTests{{
      {{45404, 45424}, 0}, {{45419, 45439}, 1}, {{45412, 45432}, 2}, {{45413, 45433}, 2}, {{45409, 45429}, 4},
      {{45410, 45430}, 4}, {{45411, 45431}, 4}, {{45402, 45422}, 5}, {{45414, 45434}, 6}, {{45406, 45426}, 9},
      {{45407, 45427}, 9}, {{45418, 45438}, 10}, {{0, 0}, 0},
  }};
  for (const auto& [ids, skill] : kTests)
    if (ids[0] != 0 && (id == ids[0] || id == ids[1])) return skill;
  return std::nullopt;
}

// A crafting tool opened from the bag: the entry marked in use as a tool and remembered as the
// work item while its window opens, the tool told to the server, the entry free again.
UseOutcome OpenCraftingTool(const ItemUse& use, bool kindChooser, std::uint16_t fillFor, bool toolMessage) {
  Tqe_Role* role = Role();
  if (role == nullptr) return UseOutcome::Done;
  if (const std::optional<int> skill = LifeSkillOfTool(use.id);
      skill && role->LifeSkills[static_cast<std::size_t>(*skill)].Level == 0) {
    item_use_steps::Note("技能等级不足.."_gbk);
    return UseOutcome::Done;
  }
  RoleItemEntry* entry = nullptr;
  if (use.tab >= 1 && use.tab <= 4 && use.row >= 0 && use.row < RoleItemList::kRoom)
    entry = &role->ItemList(use.tab).Entries[static_cast<std::size_t>(use.row)];
  if (entry != nullptr) entry->State = static_cast<std::uint8_t>((entry->State & 0x80) + 4);
  role->Tool.ToolId = use.id;
  role->Tool.ToolValue = use.value;
  role->Tool.ToolSubValue = use.sub;
  if (kindChooser)
    OpenKindsForTool(fillFor);
  else
    OpenRecipesForTool(fillFor);
  item_use_steps::Hide(use);
  if (toolMessage)
    if (Tqe_StageCtrl* ctrl = StageCtrl(); ctrl != nullptr && ctrl->MsgSender() != nullptr)
      ctrl->MsgSender()->SendItemCmd95(use.id, use.value, use.sub);
  if (entry != nullptr) entry->State = 0;
  return UseOutcome::Done;
}

UseOutcome RecipeToolWithMessage(const ItemUse& use) { return OpenCraftingTool(use, false, use.id, true); }
UseOutcome RecipeToolQuiet(const ItemUse& use) { return OpenCraftingTool(use, false, use.id, false); }
UseOutcome KindToolWithMessage(const ItemUse& use) { return OpenCraftingTool(use, true, use.id, true); }
UseOutcome TailorsNeedle(const ItemUse& use) { return OpenCraftingTool(use, true, 45006, true); }
UseOutcome PoisonBowl(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role != nullptr && role->BasicSkills[8].Level <= 59) {
    item_use_steps::Note("基毒等级未达六十级，不能使用蛊毒钵"_gbk);
    return UseOutcome::Done;
  }
  return OpenCraftingTool(use, false, use.id, false);
}

// 58098 is faction 19's: another sect's member is refused, the inventory closes and the entry is
// free again.
UseOutcome FactionRecipeTool(const ItemUse& use) {
  if (hot_key_rules::OutsideFaction19()) {
    item_use_steps::Hide(use);
    if (Tqe_Role* role = Role(); role != nullptr && use.tab >= 1 && use.tab <= 4 && use.row >= 0 && use.row < RoleItemList::kRoom)
      role->ItemList(use.tab).Entries[static_cast<std::size_t>(use.row)].State = 0;
    return UseOutcome::Done;
  }
  return OpenCraftingTool(use, false, use.id, false);
}

constexpr std::array<ItemUseRow, 2> kMoreCraftingToolRows{{
    {58098, 58098, FactionRecipeTool, "crafting"}, {45440, 45440, KindToolWithMessage, "crafting"},
}};

constexpr std::array<ItemUseRow, 40> kCraftingToolRows{{
    {45205, 45205, RecipeToolWithMessage, "crafting"}, {45209, 45209, RecipeToolWithMessage, "crafting"},
    {45212, 45213, RecipeToolWithMessage, "crafting"}, {45215, 45220, RecipeToolWithMessage, "crafting"},
    {45224, 45226, RecipeToolWithMessage, "crafting"}, {45239, 45244, RecipeToolWithMessage, "crafting"},
    {45252, 45255, RecipeToolWithMessage, "crafting"}, {45260, 45260, RecipeToolWithMessage, "crafting"},
    {45264, 45264, RecipeToolWithMessage, "crafting"}, {45267, 45268, RecipeToolWithMessage, "crafting"},
    {45270, 45275, RecipeToolWithMessage, "crafting"}, {45279, 45281, RecipeToolWithMessage, "crafting"},
    {45294, 45298, RecipeToolWithMessage, "crafting"}, {45303, 45306, RecipeToolWithMessage, "crafting"},
    {45312, 45312, RecipeToolWithMessage, "crafting"}, {45316, 45316, RecipeToolWithMessage, "crafting"},
    {45319, 45320, RecipeToolWithMessage, "crafting"}, {45322, 45327, RecipeToolWithMessage, "crafting"},
    {45331, 45333, RecipeToolWithMessage, "crafting"}, {45346, 45350, RecipeToolWithMessage, "crafting"},
    {45355, 45358, RecipeToolWithMessage, "crafting"}, {45402, 45402, RecipeToolWithMessage, "crafting"},
    {45404, 45404, RecipeToolWithMessage, "crafting"}, {45406, 45407, RecipeToolWithMessage, "crafting"},
    {45409, 45414, RecipeToolWithMessage, "crafting"}, {45418, 45419, RecipeToolWithMessage, "crafting"},
    {45422, 45422, RecipeToolWithMessage, "crafting"}, {45424, 45424, RecipeToolWithMessage, "crafting"},
    {45426, 45427, RecipeToolWithMessage, "crafting"}, {45429, 45434, RecipeToolWithMessage, "crafting"},
    {45438, 45439, RecipeToolWithMessage, "crafting"}, {45011, 45011, RecipeToolWithMessage, "crafting"},
    {45024, 45024, RecipeToolWithMessage, "crafting"}, {45017, 45017, RecipeToolQuiet, "crafting"},
    {40145, 40145, RecipeToolQuiet, "crafting"}, {45031, 45031, PoisonBowl, "crafting"},
    {45006, 45006, TailorsNeedle, "crafting"}, {45020, 45020, TailorsNeedle, "crafting"},
    {45230, 45232, KindToolWithMessage, "crafting"}, {45236, 45238, KindToolWithMessage, "crafting"},
}};

constexpr std::array<ItemUseRow, 12> kKindToolRows{{
    {45245, 45247, KindToolWithMessage, "crafting"}, {45285, 45287, KindToolWithMessage, "crafting"},
    {45291, 45293, KindToolWithMessage, "crafting"}, {45299, 45301, KindToolWithMessage, "crafting"},
    {45337, 45339, KindToolWithMessage, "crafting"}, {45343, 45345, KindToolWithMessage, "crafting"},
    {45351, 45353, KindToolWithMessage, "crafting"}, {45415, 45415, KindToolWithMessage, "crafting"},
    {45417, 45417, KindToolWithMessage, "crafting"}, {45420, 45420, KindToolWithMessage, "crafting"},
    {45435, 45435, KindToolWithMessage, "crafting"}, {45437, 45437, KindToolWithMessage, "crafting"},
}};

// A crafting object clicked with an item on the cursor: the kind chooser for the smiths' items
// on the forges, else the recipe number of the item.
void OpenRecipesOfCraftingObject(Tqe_NPC& npc) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const auto item = static_cast<std::uint16_t>(role->Tool.CursorItemId);
  const std::uint16_t object = npc.Id;
  if ((item == 45013 || item == 45025) && (object == 41002 || object == 41008 || object == 41026))
    return OpenKindsForTool(41002);
  std::uint16_t number = 0;
  if (item == 45013 || item == 45025) number = 41001;
  if (item == 45003 || item == 45004 || item == 45019) number = 41010;
  if (item == 45009 || item == 45022) number = 41011;
  if (item == 45012) number = 41037;
  if (number != 0) OpenRecipesForTool(number);
}

void ShowChoiceList(std::string_view title, const std::vector<Bytes>& rows, std::function<void(std::int32_t)> chosen,
                    std::function<void(std::int32_t, std::int32_t)> hovered) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartServerList(*list, {280, 120, 210, 238, "add005", title, 25, false, 2113, 31});
  for (const Bytes& row : rows) list->AddLine(row);
  list->OnRowChosen = std::move(chosen);
  if (hovered)
    list->OnRowHover = BoundTo(list, [hovered = std::move(hovered)](TOds_Form& f, std::int32_t index) { hovered(index, f.HoverIndex); });
  list->ShowList(2);
}

void ConnectCraftLinks() {
  CraftLinks& craft = CraftLinkSet();
  craft.askYesNo = [](std::string_view question, std::function<void(bool)> answer) {
    if (Tqe_OKCancelForm* dialog = OKCancelForm())
      dialog->AskWithTag(question, 0, [answer = std::move(answer)](bool ok, std::int32_t) { answer(ok); });
  };
  craft.ownProfession = [] { return static_cast<std::uint8_t>(item_use_steps::OwnProfession()); };
  craft.orgRank = [] {
    const Tqe_OrgManager* orgs = OrgManager();
    return orgs != nullptr ? orgs->OwnMemberRank() : -1;
  };
  craft.eventPhase = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr ? static_cast<int>(bar->EventPhase) : 0;
  };
  craft.mapId = [] { return SceneCtrl() != nullptr ? static_cast<int>(SceneCtrl()->MapId) : 0; };
  // The own character's ancient weapons (records 1..20) count against the making limit.
  craft.usedEntries = [] {
    const Tqe_StageCtrl* stage = StageCtrl();
    if (stage == nullptr) return 0;
    constexpr std::size_t kOwnRecords = 20, kItemAt = 6;
    int used = 0;
    for (std::size_t i = 0; i < kOwnRecords; ++i) {
      const auto& record = stage->AncientWeapons[i];
      if (record[kItemAt] != 0 || record[kItemAt + 1] != 0) ++used;
    }
    return used;
  };
  // The holy-beast objects stand on the counter places of map 2885, four for each kind.
  craft.placedObject = [](int index) -> std::int32_t {
    const Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr || index < 0 || static_cast<std::size_t>(index) >= bar->EventCounters.size()) return 0;
    return bar->EventCounters[static_cast<std::size_t>(index)];
  };
  // The sea headquarters' beast records keep the level the beast products are made against.
  craft.holyBeastLevel = [] { return static_cast<int>(HolyBeast().Stage); };
  craft.setWorkToolKind = [](std::uint8_t kind) {
    if (Tqe_Role* role = Role()) role->Tool.ToolSkill = kind;
  };
  craft.stopGathering = [] {
    if (TVex_Work* work = WorkAreas()) work->ResetWorkTimer();
  };
  craft.refreshToolHotKey = RefreshCursorHotKey;
  craft.loadCraftCursor = [](std::string_view file) {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->LoadTargetCursor(2, kCraftCursorKind, file);
  };
  craft.pickedValue = [] {
    const TOds_Form* list = OdsForm();
    return list != nullptr ? list->ChosenRow : -1;
  };
  craft.setPickedValue = [](std::int32_t value) {
    if (TOds_Form* list = OdsForm()) list->ChosenRow = value;
  };
  craft.showChoiceList = ShowChoiceList;
  craft.checkUseRequirements = Tqe_ItemForm::CheckManualStudy;
  craft.setUseConfirmFlag = [](bool on) { ManualOilFlag() = on; };
  StudyItemPortSet().oilAnswered = TVex_ComChooseForm2::OilAnswered;
}

// The settings' raw-material filter: automatic work hands back the gathered items whose keep
// choice is off.
constexpr int kOptionMaterialFilter = 86;

void ConnectWorkLinks() {
  WorkLinks& work = WorkLinkSet();
  work.pointedWorkKind = [] { return TileMap() != nullptr ? TileMap()->WorkTargetKind : -1; };
  // The renderer's last layer-0 entry under the mouse is the farm plot pointed at.
  work.plotUnderPointer = [] { return TileMap() != nullptr ? TileMap()->HitEntry : -1; };
  work.setRendererWorking = [](bool on) {
    if (TVex_Draw* map = TileMap()) map->WorkTargetTest = on;
  };
  work.mapId = [] { return SceneCtrl() != nullptr ? static_cast<std::int32_t>(SceneCtrl()->MapId) : 0; };
  // The tile map's work markers read the plots and areas back.
  TileMapLinks& tiles = TileMapLinkSet();
  tiles.ownMapId = [] {
    const Tqe_ManManager* men = ManManager();
    return men != nullptr && men->OwnMan != nullptr ? men->OwnMan->MapId : 0;
  };
  tiles.tileScene = [] { return SceneCtrl() != nullptr && SceneCtrl()->SceneKind == kSceneTileMap; };
  tiles.farmPlot = [](std::int32_t plot) {
    TVex_Work* areas = WorkAreas();
    const FarmPlot* p = areas != nullptr ? areas->Plot(plot) : nullptr;
    return p != nullptr ? FarmPlotView{p->Stage, p->Seed} : FarmPlotView{};
  };
  tiles.workAreaAt = [](std::int32_t x, std::int32_t y, std::int32_t type) {
    return WorkAreas() != nullptr ? WorkAreas()->AreaAt(x, y, type) : -1;
  };
  tiles.workAreaState = [](std::int32_t type, std::int32_t area) {
    return WorkAreas() != nullptr ? WorkAreas()->AreaState(type, area) : std::uint8_t{0};
  };
  ResumeWindowLinkSet().markWorkAreasResumed = [] {
    if (TVex_Work* areas = WorkAreas()) areas->MiningWaiver = 1;
  };
  work.cursorKind = GameCursorKind;
  work.setCursorKind = SetGameCursorKind;
  work.refreshToolHotKey = RefreshCursorHotKey;
  // At sea the work area is the sea itself; automatic work runs by the role's kind or the
  // cursor's held action (mode 2). The ship window sets and clears its two aboard bytes
  // together, so the one kept here (at sea) stands for both.
  work.aboardShip = [] {
    const TOds_BoatManager* boats = BoatManager();
    return boats != nullptr && boats->AtSea != 0;
  };
  work.autoWorkRunning = [] {
    const Tqe_Role* role = Role();
    const Tqe_Cursor* cursor = GameCursor();
    return (role != nullptr && role->AutoWorkKind != 0) || (cursor != nullptr && cursor->ActivityMode == 2);
  };
  // With the raw-material filter on, the items whose keep choice is off go back to the server.
  work.leaveGatheredItem = [](std::uint16_t itemId) {
    const Tqe_GameSet* settings = GameSet();
    if (settings == nullptr || settings->Options[kOptionMaterialFilter] == 0) return false;
    const auto& dropped = settings->DroppedResourceIds;
    return std::find(dropped.begin(), dropped.end(), itemId) != dropped.end();
  };

  WorkMessageLinks& messages = WorkMessageLinkSet();
  messages.finishEffect = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  };
  messages.beginRest = [] {
    // The night's rest refills the pools over the scene tick's recovery time from now on.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->RestTick = FrameClock;
    RestActive = 1;
    RestRecovering = 1;
    Tqe_Cursor* cursor = GameCursor();
    if (cursor == nullptr) return;
    cursor->LoadCursorFile(kRestCursorSlot, "cursor\\cur40_02.ani");
    cursor->SetKind(kRestCursorSlot);
    cursor->SetTargetMode(true);
  };
  messages.endRest = [] {
    // The server's end of the rest, filled or failed, ends the resting; only a new rest starts it.
    RestActive = 0;
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetTargetMode(false);
  };
  messages.cursorKind = GameCursorKind;
  messages.setCursorKind = SetGameCursorKind;
  messages.cursorWorkMode = [] { return GameCursor() != nullptr ? static_cast<std::int32_t>(GameCursor()->WorkKind) : 0; };
  messages.refreshToolHotKey = RefreshCursorHotKey;
  messages.autoWorkMode = [] { return Role() != nullptr ? Role()->AutoWorkMode : std::uint8_t{0}; };
  messages.cursorHeldSlot = [] { return GameCursor() != nullptr ? GameCursor()->HotKeySlot : kNoHotKeySlot; };
  messages.cancelCursorAction = [] {
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->CancelAction();
      cursor->HotKeySlot = kNoHotKeySlot;
    }
  };
  messages.repeatGathering = [] { return GameCursor() != nullptr && GameCursor()->BeginWork(true); };
  // The cursor's own automatic work is its held work action (activity mode 2).
  messages.cursorAutoWork = [] { return GameCursor() != nullptr && GameCursor()->ActivityMode == 2; };
  messages.stopCursorAutoWork = [] {
    if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->ActivityMode == 2) cursor->ActivityMode = 0;
  };
}

// The own character's tool and item cursors on the work areas, the farm plots, the advanced
// skills' work state and the crafting object under the mouse; the work answers drive its
// automatic work.
void ConnectToolCursor() {
  ToolCursorPorts& ports = ToolCursorPortSet();
  ports.startWork = [](std::int32_t x, std::int32_t y, std::uint16_t tool, std::uint16_t value, std::uint8_t sub) {
    TVex_Work* work = WorkAreas();
    return work != nullptr && work->StartWork(x, y, tool, value, sub);
  };
  ports.farmPlotAt = [](std::int32_t x, std::int32_t y) {
    const TVex_Work* work = WorkAreas();
    return work != nullptr ? work->AreaAt(x, y, 4) : -1;
  };
  ports.plotSown = [](std::int32_t plot) {
    TVex_Work* work = WorkAreas();
    const FarmPlot* p = work != nullptr ? work->Plot(plot) : nullptr;
    return p != nullptr && p->Seed != 0;
  };
  ports.advancedWorkState = [] { return HighLevelSkill() != nullptr ? static_cast<int>(HighLevelSkill()->WorkState) : 0; };
  ports.setAdvancedWorkState = [](int state) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->SetWorkState(static_cast<std::uint8_t>(state));
  };
  // A click with a tool on a placed item-NPC is that object's own click, not the tool's.
  ports.hoveredItemNpc = [] {
    const Tqe_MenuHandler* handler = MenuHandler();
    return handler != nullptr && dynamic_cast<const ItemNpc*>(handler->Hit) != nullptr;
  };
  ports.craftAtHoveredObject = [](std::uint16_t) {
    const Tqe_MenuHandler* handler = MenuHandler();
    if (auto* npc = handler != nullptr ? dynamic_cast<Tqe_NPC*>(handler->Hit) : nullptr) OpenRecipesOfCraftingObject(*npc);
  };
  ItemUsePortSet().beginToolCursor = [](std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
    if (Tqe_Role* role = Role()) role->BeginToolCursor(id, value, sub);
  };
  const auto continueWork = [](bool goOn) {
    if (Tqe_Role* role = Role()) role->ContinueAutoWork(goOn);
  };
  WorkLinkSet().continueAutoWork = continueWork;
  WorkMessageLinkSet().continueAutoWork = continueWork;
  WorkMessageLinkSet().startAutoWork = [](int mode) { return Role() != nullptr && Role()->StartAutoWork(mode); };
}

// Every frame: the work step while the own character works, the farm plots on the farm maps.
void WorkStep() {
  TVex_Work* work = WorkAreas();
  Tqe_Role* role = Role();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (work == nullptr || role == nullptr || scene == nullptr) return;
  if (role->WorkStep == 5) {
    const auto id = static_cast<std::uint16_t>(role->Tool.ToolId);
    if (scene->SceneKind != kSceneMiniGame) {
      work->WorkTick(id, role->Tool.ToolValue, role->Tool.ToolSubValue);
    } else if (const Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->ActivityMode == 2) {
      if (role->AutoWorkKind == 1) {
        work->LastWorkKind = 4;
        work->TendOwnPlot(id, role->Tool.ToolValue, role->Tool.ToolSubValue);
      } else {
        work->WorkTick(id, role->Tool.ToolValue, role->Tool.ToolSubValue);
      }
    }
  }
  if (scene->MapId / 100 == 95) work->GrowPlots();
}

}  // namespace

bool SynthesizeInRecipeWindow() {
  TVex_ComChooseForm2* window = ComChooseForm2();
  if (window == nullptr || window->Auto == 0) return false;
  window->CraftCursorEnded();
  return true;
}

void ConnectRoomsToWorld() {
  RegisterWorkHandlers();
  ConnectCraftLinks();
  ConnectWorkLinks();
  ConnectToolCursor();
  AddItemUseRows(kCraftingToolRows);
  AddItemUseRows(kKindToolRows);
  AddItemUseRows(kMoreCraftingToolRows);
  SceneHookSet().workSteps = WorkStep;
  // A crafting station or a shaped NPC within reach lists the recipes made at it.
  TheNpcHooks().openRecipes = [](std::uint16_t npcId) { OpenRecipesForTool(npcId); };
  // The martial-arts study, shop and recipe windows hold off team invitations while they are open.
  const auto busy = [] {
    return WindowInstance(RegisteredWindow::StudyArts) != nullptr || StoreForm() != nullptr ||
           ComChooseForm2() != nullptr;
  };
  Ports().busyWindowOpen = busy;
  Services().busyWindowOpen = busy;
  // The chooser and the recipe window may not stay open in a battle.
  BattlePortSet().closeWindow = [earlier = BattlePortSet().closeWindow](BattleWindowStep step) {
    if (step == BattleWindowStep::Crafting) return CloseCraftingWindows();
    if (earlier) earlier(step);
  };
  // The server's "等级或原料不够,无法合成" ends the automatic crafting.
  Ports().stopAutoCrafting = [] {
    if (TVex_ComChooseForm2* window = ComChooseForm2()) window->Auto = 0;
  };
}

}  // namespace xv::app
