// Work tools and crafting items held on the cursor: what a click with them does, and the
// automatic work that repeats a granted work request at the same place, driven by the server's
// answers, until the tools run out or the player cancels.
#include "world/characters/role/role_tool_cursor.h"

#include <algorithm>
#include <array>
#include <span>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/tilemap/vex_draw.h"
#include "world/tilemap/work_objects.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

// OnToolClick and DoAutoWorkStep branch on these kinds: 20 puts the tool away, 21 asks for work,
// and 22 matches no case, so a click during work does nothing. Kinds 23 and 24 play the same two
// parts for crafting items in OnItemCursorClick.
constexpr std::int32_t kCursorTool = 20, kCursorToolOverWork = 21, kCursorWorking = 22, kCursorItem = 23,
                       kCursorItemOverObject = 24;
// The value of WorkStep while a granted work runs. Both the click and the automatic step return at
// once on it, so a second request cannot start over the first.
constexpr std::uint8_t kWorkRunning = 5;
constexpr std::uint8_t kAutoRestoreDuringWork = 2;
constexpr std::uint8_t kEndWorkAction = 3;
constexpr std::uint8_t kAutoWorkMode = 2;

// The span only views its list, so a row must point at an array that outlives the table, as the
// constants below do.
struct ToolSkillRow {
  std::uint8_t skill;
  std::span<const std::uint16_t> tools;
};
constexpr std::array<std::uint16_t, 4> kSkill1 = {45010, 45023, 45035, 45039};
constexpr std::array<std::uint16_t, 3> kSkill2 = {45011, 45012, 45024};
constexpr std::array<std::uint16_t, 2> kSkill3 = {45009, 45022};
constexpr std::array<std::uint16_t, 2> kSkill4 = {45006, 45020};
constexpr std::array<std::uint16_t, 1> kSkill5 = {45008};
constexpr std::array<std::uint16_t, 4> kSkill6 = {45007, 45021, 45034, 45038};
constexpr std::array<std::uint16_t, 2> kSkill7 = {45013, 45025};
constexpr std::array<std::uint16_t, 6> kSkill9 = {45014, 45015, 45026, 45027, 45036, 45040};
constexpr std::array<std::uint16_t, 5> kSkill10 = {45001, 45002, 45018, 45033, 45037};
constexpr std::array<std::uint16_t, 3> kSkill11 = {45003, 45004, 45019};
constexpr std::array<std::uint16_t, 2> kSkill201 = {45403, 45423};
constexpr std::array<std::uint16_t, 2> kSkill206 = {45401, 45421};
constexpr std::array<std::uint16_t, 2> kSkill209 = {45408, 45428};
constexpr std::array<std::uint16_t, 2> kSkill210 = {45405, 45425};
// No tool id stands in two of these lists, and SetToolKind relies on that: it scans every row
// without stopping, so with a duplicate the last row would win.
constexpr std::array<ToolSkillRow, 14> kToolSkills = {{{1, kSkill1},
                                                       {2, kSkill2},
                                                       {3, kSkill3},
                                                       {4, kSkill4},
                                                       {5, kSkill5},
                                                       {6, kSkill6},
                                                       {7, kSkill7},
                                                       {9, kSkill9},
                                                       {10, kSkill10},
                                                       {11, kSkill11},
                                                       {201, kSkill201},
                                                       {206, kSkill206},
                                                       {209, kSkill209},
                                                       {210, kSkill210}}};

// These four lists decide the kind of automatic work and are separate from the skill rows above.
// Tool 45214, for example, is farming work here but belongs to no skill row. A new tool may need
// an entry in both places, and in the repeating list too.
constexpr std::array<std::uint16_t, 9> kFarmingTools = {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428};
constexpr std::array<std::uint16_t, 7> kFishingTools = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
constexpr std::array<std::uint16_t, 6> kMiningTools = {45007, 45021, 45034, 45038, 45401, 45421};
constexpr std::array<std::uint16_t, 6> kChoppingTools = {45010, 45023, 45035, 45039, 45403, 45423};
// The farming tools without 45036 and 45040, which therefore skip the test on sown plots in
// OnToolClick.
constexpr std::array<std::uint16_t, 7> kHoes = {45014, 45026, 45214, 45269, 45321, 45408, 45428};
constexpr std::array<std::uint16_t, 2> kAdvancedHoes = {45408, 45428};
constexpr std::array<std::uint16_t, 3> kMasterHoes = {45214, 45269, 45321};
constexpr std::array<std::uint16_t, 5> kMendingHoes = {45214, 45269, 45321, 45408, 45428};
// The tools the automatic work takes up again by themselves.
constexpr std::array<std::uint16_t, 28> kRepeatingTools = {45001, 45002, 45007, 45010, 45014, 45018, 45021,
                                                           45023, 45026, 45033, 45034, 45035, 45036, 45037,
                                                           45038, 45039, 45040, 45214, 45269, 45321, 45401,
                                                           45403, 45405, 45408, 45421, 45423, 45425, 45428};

// The range test must come before the narrowing: 110550 cut to 16 bits is 45014 and would
// otherwise pass for a hoe.
bool ToolIn(std::span<const std::uint16_t> ids, std::uint32_t id) {
  return id <= 0xFFFF && std::find(ids.begin(), ids.end(), static_cast<std::uint16_t>(id)) != ids.end();
}

// The result goes into AutoWorkKind, where 1 makes ContinueAutoWork look for seeds and 2 to 4
// repeat the held tool alone. 0 means that the tool is in none of the four lists.
std::uint8_t WorkKindOfTool(std::uint32_t tool) {
  if (ToolIn(kFarmingTools, tool)) return 1;
  if (ToolIn(kFishingTools, tool)) return 2;
  if (ToolIn(kMiningTools, tool)) return 3;
  if (ToolIn(kChoppingTools, tool)) return 4;
  return 0;
}

void ToolNote(std::string_view text) { AddStageNote(text, 0); }

// The mouse position in the view and the view's origin on the map; their sum is the map point.
// Whatever is absent, handler or view, leaves its pair at 0.
struct ToolMouse {
  std::int32_t x = 0, y = 0, originX = 0, originY = 0;
};

ToolMouse ToolMousePoint() {
  ToolMouse m;
  if (const Tqe_MenuHandler* handler = MenuHandler()) {
    m.x = handler->MouseX;
    m.y = handler->MouseY;
  }
  if (const Tqe_MapCtrl* view = MapView()) {
    m.originX = view->OriginX;
    m.originY = view->OriginY;
  }
  return m;
}

const Tqe_Man* ToolOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

// Without a cursor the answer is 0, which none of the click handlers' cases match.
std::int32_t ToolCursorKind() {
  const Tqe_Cursor* cursor = GameCursor();
  return cursor ? cursor->Kind : 0;
}

void SetToolCursorKind(std::int32_t kind) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
}

// Both the click and the automatic step ask for work here, and both release the tool on false, so
// an unset port ends in the same way as a refused work.
bool StartToolWork(std::int32_t x, std::int32_t y, const RoleToolState& tool) {
  const auto& start = ToolCursorPortSet().startWork;
  return start && start(x, y, static_cast<std::uint16_t>(tool.ToolId), tool.ToolValue, tool.ToolSubValue);
}

}  // namespace

// One shared, changeable set made on first use. Whatever the installed functions capture must live
// until they are replaced or reset.
ToolCursorPorts& ToolCursorPortSet() {
  static ToolCursorPorts ports;
  return ports;
}

// Assigning an empty set drops all the functions together, along with whatever they captured.
void ResetToolCursorPorts() { ToolCursorPortSet() = {}; }

bool IsSeedItem(std::uint16_t itemId) { return IsWorkObjectId(itemId); }

// The skill is cleared first, so a tool of no row leaves both fields 0 rather than those of the
// tool held before. Tool 45023 gives skill 1 and ToolSkillItem 45023.
void Tqe_Role::SetToolKind(std::uint16_t toolId) {
  Tool.ToolSkill = 0;
  for (const ToolSkillRow& row : kToolSkills)
    if (ToolIn(row.tools, toolId)) Tool.ToolSkill = row.skill;
  Tool.ToolSkillItem = Tool.ToolSkill != 0 ? toolId : 0;
}

// The part shared by a fresh pick-up and a repeated work. It neither loads cursor pictures nor
// arms a click; BeginToolCursor adds those around it. The kind always starts at 20, so a caller
// that wants work at once must set 21 afterwards.
void Tqe_Role::HoldTool(std::uint16_t toolId, std::uint16_t value, std::uint8_t sub) {
  SetToolKind(toolId);
  Tool.ToolId = toolId;
  Tool.ToolValue = value;
  Tool.ToolSubValue = sub;
  SetToolCursorKind(kCursorTool);
  if (TVex_Draw* tiles = TileMap()) tiles->WorkTargetTest = true;
}

// The armed action captures this role, so the role must outlive the action on the cursor.
void Tqe_Role::BeginToolCursor(std::uint16_t toolId, std::uint16_t value, std::uint8_t sub) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->LoadToolCursors(toolId);
  HoldTool(toolId, value, sub);
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ArmAction([this](std::int32_t, platform::ShiftState) { OnToolClick(); });
}

void Tqe_Role::BeginItemCursor(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub) {
  Tool.CursorItemId = itemId;
  // The value is kept signed, so 65535 becomes -1 here; ReleaseCursorItem casts it back to the
  // same 16 bits before it names the item.
  Tool.CursorItemValue = static_cast<std::int16_t>(value);
  Tool.CursorItemSub = sub;
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->LoadItemCursors(itemId);
  cursor->SetKind(kCursorItem);
  cursor->ArmAction([this](std::int32_t, platform::ShiftState) { OnItemCursorClick(); });
}

// The state to clear depends on the item: UsePending for seeds and items of list 4, OnCursor for
// other tools. The function itself zeroes only ToolSkill and leaves WorkStep alone, so callers
// that end a work reset that themselves.
bool Tqe_Role::ReleaseTool() {
  const auto tool = static_cast<std::uint16_t>(Tool.ToolId);
  const ItemState held = IsSeedItem(tool) || ListOfItem(tool) == 4 ? ItemState::UsePending : ItemState::OnCursor;
  Tool.ToolSkill = 0;
  return ClearItemState({tool, Tool.ToolValue, Tool.ToolSubValue}, held);
}

bool Tqe_Role::ReleaseCursorItem() {
  return ClearItemState({static_cast<std::uint16_t>(Tool.CursorItemId), static_cast<std::uint16_t>(Tool.CursorItemValue),
                         Tool.CursorItemSub},
                        ItemState::OnCursor);
}

// The tests run from the most specific to the general: a placed item-NPC, a sown plot, the scene,
// then the cursor kind. The first two return with the tool still in hand, while a wrong scene
// releases it.
void Tqe_Role::OnToolClick() {
  const ToolCursorPorts& ports = ToolCursorPortSet();
  if (ports.hoveredItemNpc && ports.hoveredItemNpc()) return;
  const ToolMouse mouse = ToolMousePoint();
  const std::int32_t mapX = mouse.x + mouse.originX, mapY = mouse.y + mouse.originY;
  // A hoe on a sown plot tends it only when it suits the advanced skills' work.
  if (ToolIn(kHoes, Tool.ToolId) && ports.farmPlotAt && ports.plotSown) {
    const std::int32_t plot = ports.farmPlotAt(mapX, mapY);
    if (plot >= 1 && plot <= 20 && ports.plotSown(plot)) {
      const int state = ports.advancedWorkState ? ports.advancedWorkState() : 0;
      // In state 2, hoe 45014 is turned back while 45214 goes on. The tool stays on the cursor, so
      // the player can click elsewhere with it.
      if ((state == 3 && !ToolIn(kAdvancedHoes, Tool.ToolId)) || (state == 2 && !ToolIn(kMasterHoes, Tool.ToolId))) {
        ToolNote("锄头工具不符"_gbk);
        return;
      }
      if (state == 3 && ToolIn(kMendingHoes, Tool.ToolId)) {
        if (ports.setAdvancedWorkState) ports.setAdvancedWorkState(1);
        ToolNote("锄头工具不符"_gbk);
        return;
      }
    }
  }
  // A click works only in scene kind 0, while DoAutoWorkStep also goes on in kind 3.
  if (TheSceneLink().SceneKind() != 0) {
    ReleaseTool();
    return;
  }
  switch (ToolCursorKind()) {
    case kCursorToolOverWork: {
      const bool atSea = ports.atSea && ports.atSea();
      const Tqe_Man* own = ToolOwnMan();
      // At sea the distance is not tested, and the own man is then not needed either. On land a
      // missing own man counts as too far.
      if (!atSea && (own == nullptr ||
                     !own->InWorkRange(static_cast<std::uint16_t>(Tool.ToolId), mouse.x, mouse.y, mouse.originX, mouse.originY))) {
        ToolNote("距离太远，无法工作"_gbk);
        WorkStep = 0;
        ReleaseTool();
        return;
      }
      if (WorkStep == kWorkRunning) return;
      if (!StartToolWork(mapX, mapY, Tool)) {
        ReleaseTool();
        WorkStep = 0;
        return;
      }
      // A granted seed is only remembered for StartAutoWork's mode 1. It sets neither WorkStep nor
      // the working cursor, since the repeating is set up by the tool's own work below.
      if (IsSeedItem(static_cast<std::uint16_t>(Tool.ToolId))) {
        Tool.SeedId = static_cast<std::uint16_t>(Tool.ToolId);
        return;
      }
      WorkStep = kWorkRunning;
      SetToolCursorKind(kCursorWorking);
      if (const std::uint8_t kind = WorkKindOfTool(Tool.ToolId); kind != 0) AutoWorkKind = kind;
      // The map point is stored, not the mouse position, so the repeated work hits the same place
      // after the view has scrolled. With the mouse at 300 and the origin at 1200, WorkX is 1500.
      Tool.WorkX = static_cast<std::uint16_t>(mapX);
      Tool.WorkY = static_cast<std::uint16_t>(mapY);
      if (const TVex_Draw* tiles = TileMap()) {
        // StartAutoWork writes this area back to HitEntry before each repeat, when the mouse may
        // be over something else.
        Tool.WorkArea = static_cast<std::uint8_t>(tiles->HitEntry);
        Tool.WorkAreaValue = tiles->HoverObjectId;
      }
      AutoRestoreMode = kAutoRestoreDuringWork;
      // The stage's copy is taken from the role's fields, so it must come after all of them are
      // set. ContinueAutoWork clears it when the work ends.
      if (Tqe_StageCtrl* stage = StageCtrl()) {
        AutoWorkBlock& remembered = stage->ResumeActivity.AutoWork;
        remembered.WorkKind = AutoWorkKind;
        remembered.X = Tool.WorkX;
        remembered.Y = Tool.WorkY;
        remembered.Plot = Tool.WorkArea;
        remembered.Value = static_cast<std::uint32_t>(Tool.WorkAreaValue);
        remembered.Mode = AutoRestoreMode;
        remembered.ToolItem = static_cast<std::uint16_t>(Tool.ToolId);
      }
      ToolNote("自动做技能启动"_gbk);
      return;
    }
    case kCursorTool:
      ReleaseTool();
      WorkStep = 0;
      return;
    default:
      return;
  }
}

// Away from a crafting object the click puts the item back. Over one, distance decides: too far
// also puts it back, with a note, while in range the item goes to the crafting port and is not
// released here.
void Tqe_Role::OnItemCursorClick() {
  if (ToolCursorKind() != kCursorItemOverObject) {
    ReleaseCursorItem();
    return;
  }
  const ToolMouse mouse = ToolMousePoint();
  const Tqe_Man* own = ToolOwnMan();
  const auto item = static_cast<std::uint16_t>(Tool.CursorItemId);
  if (own == nullptr || !own->InCraftRange(item, mouse.x, mouse.y, mouse.originX, mouse.originY)) {
    ReleaseCursorItem();
    ToolNote("距离太远，无法合成物品"_gbk);
    return;
  }
  if (const auto& craft = ToolCursorPortSet().craftAtHoveredObject) craft(item);
}

// Mode 1 takes up the seed and mode 2 the working tool; other modes are refused. It prepares the
// cursor as if the mouse were over the remembered place, then makes the request through
// DoAutoWorkStep, whose answer it returns.
bool Tqe_Role::StartAutoWork(int mode) {
  if (AutoWorkKind < 1 || AutoWorkKind > 4) return false;
  std::uint16_t hold = 0;
  std::optional<ToolEntry> entry;
  if (mode == 1) {
    // The tool in hand is saved before the seed replaces it, so that mode 2 can find it again.
    Tool.WorkToolId = static_cast<std::uint16_t>(Tool.ToolId);
    hold = Tool.SeedId;
  } else if (mode == kAutoWorkMode) {
    // After sowing, ToolId is the seed, which is not in the repeating list. WorkToolId then keeps
    // the tool saved by mode 1, say 45014, and that one is taken up again.
    if (ToolIn(kRepeatingTools, Tool.ToolId))
      Tool.WorkToolId = static_cast<std::uint16_t>(Tool.ToolId);
    hold = Tool.WorkToolId;
  } else {
    return false;
  }
  // The entry is looked up anew on each round because its value and sub value go into the request.
  // With none left, ContinueAutoWork(false) clears the whole automatic work; with false it never
  // calls back here, so the two cannot loop.
  entry = FindToolEntry(hold);
  if (!entry) {
    ContinueAutoWork(false);
    return false;
  }
  // Left at 5 from the last round, WorkStep would make DoAutoWorkStep return without a request.
  if (mode == kAutoWorkMode) WorkStep = 0;
  HoldTool(hold, entry->Value, entry->SubValue);
  if (TVex_Draw* tiles = TileMap()) tiles->HitEntry = Tool.WorkArea;
  // HoldTool has just set kind 20, which DoAutoWorkStep would take as a tool to put away, so 21
  // must be set after it.
  SetToolCursorKind(kCursorToolOverWork);
  return DoAutoWorkStep();
}

// The click's request without mouse, distance test or notes: it uses the stored WorkX and WorkY.
// True means that a request was begun; a refusal releases the tool and resets WorkStep.
bool Tqe_Role::DoAutoWorkStep() {
  const std::uint8_t scene = TheSceneLink().SceneKind();
  if (scene != 0 && scene != 3) {
    ReleaseTool();
    return false;
  }
  switch (ToolCursorKind()) {
    case kCursorToolOverWork:
      if (WorkStep == kWorkRunning) return false;
      if (!StartToolWork(Tool.WorkX, Tool.WorkY, Tool)) {
        ReleaseTool();
        WorkStep = 0;
        return false;
      }
      if (IsSeedItem(static_cast<std::uint16_t>(Tool.ToolId))) return true;
      SetToolCursorKind(kCursorWorking);
      WorkStep = kWorkRunning;
      return true;
    case kCursorTool:
      ReleaseTool();
      WorkStep = 0;
      return false;
    default:
      return false;
  }
}

// Either starts another round and returns, or falls through to the clean-up, which also runs when
// no automatic work was on. Going on needs at least one piece of the tool, and for farming both a
// seed and the saved tool.
void Tqe_Role::ContinueAutoWork(bool goOn) {
  if (AutoWorkKind != 0) {
    if (!goOn) {
      ToolNote("取消自动"_gbk);
    } else if (AutoWorkKind == 1) {
      if (Tool.SeedId != 0 && CountItem(Tool.SeedId) >= 1) {
        if (Tool.WorkToolId != 0 && CountItem(Tool.WorkToolId) >= 1) {
          StartAutoWork(1);
          return;
        }
        ToolNote("取消自动"_gbk);
      }
    } else if (Tool.ToolId != 0 && CountItem(static_cast<std::uint16_t>(Tool.ToolId)) >= 1) {
      StartAutoWork(kAutoWorkMode);
      return;
    }
  }
  // Clearing AutoWorkKind makes StartAutoWork refuse until a new click grants work.
  AutoWorkKind = 0;
  Tool.WorkX = Tool.WorkY = 0;
  Tool.SeedId = 0;
  Tool.WorkToolId = 0;
  Tool.WorkAreaValue = 0;
  AutoRestoreMode = 0;
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->ClearResumeActivity();
  Tool.ToolSkill = 0;
  // WorkKind is zeroed before the end action goes out, so a second cancel sends nothing more.
  if (Tqe_Cursor* cursor = GameCursor(); cursor && (cursor->WorkKind == 1 || cursor->WorkKind == 2)) {
    cursor->WorkKind = 0;
    SendToolAction(kEndWorkAction);
  }
}

}  // namespace xv
