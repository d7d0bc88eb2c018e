/*
 * Runs the player's gathering work and keeps the state of the advanced skills. Work is reported to
 * the server as start, step and end actions, while the cursor, the scene's timed action and the
 * own figure's busy state are changed locally to match. The server's result comes back through
 * HandleWorkResult, which updates the bag and the skill entry. The CurrentWork methods repeat the
 * stored kind and target with whatever tool the role holds at that moment. Tick drives the porter
 * hook, repeated practice and the timers, in that order.
 */
#include "world/mir_high_level_skill.h"

#include <algorithm>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "core/single_instance.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kFieldWork = 4;
constexpr std::uint8_t kStartAction = 1, kStepAction = 2, kEndAction = 3;
// Tick recognises a finished practice by cursor 88, so the work cursor must have a different
// number.
constexpr std::int32_t kPracticeCursor = 88, kWorkCursor = 63;
constexpr std::size_t kWorkResultBytes = 10, kGainedNameBytes = 69;
constexpr std::uint16_t kHighestItemIndex = 30000;

// Does nothing when there is no stage or sender; callers are not told.
void Send(std::uint8_t action, std::uint8_t kind, std::uint16_t target, std::uint16_t toolId, std::uint16_t toolValue,
          std::uint8_t toolSub) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendWorkAction(action, kind, target, toolId, toolValue, toolSub, 0);
}

void SetOwnBusy(bool busy) {
  Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr) men->OwnMan->MotionState = busy ? kMotionBusyA : kMotionStanding;
}

}  // namespace

void Tmir_HighLevelSkill::StartWork(std::uint8_t kind, std::uint16_t target, std::uint16_t toolId,
                                    std::uint16_t toolValue, std::uint8_t toolSub) {
  // Field work neither marks the figure busy nor shows the note, but it is still sent.
  if (kind != kFieldWork) {
    SetOwnBusy(true);
    AddStageNote("工作中... 自动做进阶技能启动"_gbk);
  }
  Send(kStartAction, kind, target, toolId, toolValue, toolSub);
}

void Tmir_HighLevelSkill::StepWork(std::uint8_t kind, std::uint16_t target, std::uint16_t toolId,
                                   std::uint16_t toolValue, std::uint8_t toolSub) {
  Send(kStepAction, kind, target, toolId, toolValue, toolSub);
}

// The local state is reset whether or not the message could be sent, and for field work as well.
void Tmir_HighLevelSkill::EndWork(std::uint8_t kind, std::uint16_t target, std::uint16_t toolId, std::uint16_t toolValue,
                                  std::uint8_t toolSub) {
  SetOwnBusy(false);
  Send(kEndAction, kind, target, toolId, toolValue, toolSub);
  WorkState = 1;
  ResultEntry = 0;
  BookEntry = 0;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetKind(0);
    cursor->Armed = false;
  }
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->TimedActionOn = 0;
  AddStageNote("工作结束"_gbk);
}

void Tmir_HighLevelSkill::RestartCurrentWork() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kWorkCursor);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    // The tick is stamped before the action is switched on, so the timed action counts from this
    // frame.
    scene->TimedActionTick = FrameClock;
    scene->TimedActionOn = 1;
  }
  StartWork(WorkKind, WorkTarget, static_cast<std::uint16_t>(role->Tool.ToolId), role->Tool.ToolValue,
            role->Tool.ToolSubValue);
}

void Tmir_HighLevelSkill::StepCurrentWork() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  StepWork(WorkKind, WorkTarget, static_cast<std::uint16_t>(role->Tool.ToolId), role->Tool.ToolValue,
           role->Tool.ToolSubValue);
}

void Tmir_HighLevelSkill::EndCurrentWork() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  EndWork(WorkKind, WorkTarget, static_cast<std::uint16_t>(role->Tool.ToolId), role->Tool.ToolValue,
          role->Tool.ToolSubValue);
}

// Resets local state only: no end action is sent and no note appears.
void Tmir_HighLevelSkill::DropWorkForMapChange() {
  WorkKind = 0;
  WorkState = 1;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    scene->TimedActionOn = 0;
    scene->TimedActionTick = 0;
  }
}

void Tmir_HighLevelSkill::HandleWorkResult(std::string_view body) {
  // The body is a word, four bytes and a double word, 2 + 4 + 4 = 10 bytes; a shorter one is
  // dropped before any read.
  if (body.size() < kWorkResultBytes) return;
  BodyCursor in(body);
  const std::uint16_t itemId = in.Word();
  const std::uint8_t count = in.Byte(), grade = in.Byte(), kind = in.Byte(), level = in.Byte();
  const auto experience = static_cast<std::int32_t>(in.DWord());
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // A count of 0 is a failed attempt. The note depends on the current work, and the skill entry
  // below is still updated.
  if (count == 0) {
    switch (WorkKind) {
      case 1: AddStageNote("好硬的木头,手都长水泡了..."_gbk); break;
      case 2: AddStageNote("鱼都不吃饵,等到快睡着..."_gbk); break;
      case 3: AddStageNote("好难挖,手都长水泡了..."_gbk); break;
      default: break;
    }
  } else {
    // Leaves before the item count and the skill are touched, so a result with such an id changes
    // nothing.
    if (ItemIndexOf(itemId) > kHighestItemIndex) return;
    AddStageNote(std::string("得到 "_gbk) + CutOnCharacter(ItemName(itemId), kGainedNameBytes));
    role->ChangeItemCount(itemId, count, 0);
  }
  auto& skills = role->Sheet.AdvancedSkills;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    auto& entry = skills[i];
    if (entry.Kind != kind || entry.Grade != grade) continue;
    entry.Level = level;
    entry.Proficiency = experience;
    // Stored from 1 upwards, because EndWork uses 0 for "no entry": the first skill becomes 1.
    ResultEntry = static_cast<std::uint8_t>(i + 1);
    ResultTick = FrameClock;
    return;
  }
}

// Takes the first match in item list 3 and copies its values to the caller and to the held tool,
// whose ToolId is not changed. On false the outputs keep their old contents.
bool Tmir_HighLevelSkill::FindSpareTool(std::uint16_t itemId, std::uint16_t& value, std::uint8_t& sub) {
  Tqe_Role* role = Role();
  if (role == nullptr) return false;
  for (const RoleItemEntry& e : role->ItemList(3).Entries) {
    if (e.ItemId != itemId) continue;
    value = e.Value;
    sub = e.SubValue;
    role->Tool.ToolValue = value;
    role->Tool.ToolSubValue = sub;
    return true;
  }
  return false;
}

bool Tmir_HighLevelSkill::HasVigourForWorkStep() const {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  // Strength and constitution lower the need: 40 and 40 give 30 - 80 / 8 = 20. A sum of 248 gives
  // -1, so the comparison is kept signed.
  const std::int32_t threshold = 30 - (static_cast<std::int32_t>(role->Strength) + role->Constitution) / 8;
  return static_cast<std::int32_t>(role->Jing) >= threshold;
}

// The point must be in view coordinates, since the map origin is taken off the figure's position.
// With no tool held every point is in reach.
bool Tmir_HighLevelSkill::IsWithinToolReach(std::int32_t x, std::int32_t y) const {
  const Tqe_Role* role = Role();
  const std::uint16_t tool = role != nullptr ? static_cast<std::uint16_t>(role->Tool.ToolId) : 0;
  if (tool == 0) return true;
  const Tqe_ManManager* men = ManManager();
  const Tqe_MapCtrl* view = MapView();
  if (men == nullptr || men->OwnMan == nullptr) return false;
  const std::int64_t sx = men->OwnMan->GetX() - (view != nullptr ? view->OriginX : 0);
  const std::int64_t sy = men->OwnMan->GetY() - (view != nullptr ? view->OriginY : 0);
  // Squared distances are compared, in 64 bits, so no root is needed. 80 across and 80 down gives
  // 12800, just within the shortest reach; 32400 is 180 squared.
  const std::int64_t d = (sx - x) * (sx - x) + (sy - y) * (sy - y);
  switch (tool) {
    case 45204: case 45251: case 45259: case 45302: case 45311: case 45354: return d <= 12800;
    case 45211: case 45266: case 45318: return d <= 32400;
    default: return d <= 32800;
  }
}

bool Tmir_HighLevelSkill::ToolFitsWorkArea(std::uint16_t toolId, std::uint8_t areaType) {
  switch (toolId) {
    case 45251: case 45302: case 45354: return areaType == 1;
    case 45211: case 45266: case 45318: return areaType == 2;
    case 45204: case 45259: case 45311: return areaType == 3;
    default: return false;
  }
}

bool Tmir_HighLevelSkill::HasSkillLevel(std::uint8_t type, std::uint8_t kind, std::uint16_t level) const {
  const Tqe_Role* role = Role();
  return role != nullptr && HasSkillLevel(*role, type, kind, level);
}

// Types 20 and 24 accept any grade, 21 to 23 stand for grades 1 to 3, and other types are compared
// as the grade itself. Type 22 with level 5 therefore needs grade 2 at level 5 or higher. Kind 0
// matches nothing, which keeps empty entries out.
bool Tmir_HighLevelSkill::HasSkillLevel(const Tqe_Role& role, int type, int kind, int level) {
  const bool anyGrade = type == 20 || type == 24;
  const int grade = type >= 21 && type <= 23 ? type - 20 : type;
  return std::any_of(role.Sheet.AdvancedSkills.begin(), role.Sheet.AdvancedSkills.end(), [&](const auto& e) {
    return e.Kind == kind && e.Kind != 0 && (anyGrade || e.Grade == grade) && e.Level >= level;
  });
}

// Returned by reference so that another module can install its function; while it is empty, Tick
// skips it.
std::function<void(std::uint32_t now)>& PorterDepositHook() {
  static std::function<void(std::uint32_t)> hook;
  return hook;
}

std::function<std::uint8_t*()>& PracticeSynthesisFlagHook() {
  static std::function<std::uint8_t*()> hook;
  return hook;
}

void Tmir_HighLevelSkill::Tick() {
  if (const auto& porter = PorterDepositHook()) porter(FrameClock);
  if (PracticeTick != 0) {
    // With no practice pending, a cursor still set to practice means it has just stopped, so
    // cursor and figure are put back. Testing the cursor keeps this from ending the busy state of
    // other work.
    RepeatPractice();
  } else if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->Kind == kPracticeCursor) {
    cursor->SetKind(0);
    cursor->SetTargetMode(false);
    SetOwnBusy(false);
  }
  TickTimers();
}

// Reads pairs of number and level. Numbers outside 1 to 4 are skipped, an odd last byte is
// ignored, and levels not mentioned keep their value.
void Tmir_HighLevelSkill::SetBonusLevels(std::string_view records) {
  for (std::size_t at = 0; at + 2 <= records.size(); at += 2) {
    const auto number = static_cast<std::uint8_t>(records[at]);
    if (number >= 1 && number <= 4) BonusLevels[number - 1u] = static_cast<std::uint8_t>(records[at + 1]);
  }
}

// Slots count from 1; anything outside gives null, so check before use.
Tmir_HighLevelSkill::BuffSlot* Tmir_HighLevelSkill::Buff(int slot) {
  if (slot < 1 || slot > kBuffSlots) return nullptr;
  return &BuffSlots[static_cast<std::size_t>(slot - 1)];
}

// A slot out of range counts as not busy.
bool Tmir_HighLevelSkill::BuffBusy(int slot) const {
  return slot >= 1 && slot <= kBuffSlots && BuffSlots[static_cast<std::size_t>(slot - 1)].Running != 0;
}

bool Tmir_HighLevelSkill::DefencePillBusy(int slot) const {
  return slot >= 1 && slot <= kDefencePillSlots && DefencePills[static_cast<std::size_t>(slot - 1)] != 0;
}

// Level picks the row and kind the column, both from 1: level 3 with kind 2 gives 420. Out of
// range gives 0.
std::uint32_t FurnaceMoneyThreshold(int level, int kind) {
  static constexpr std::uint32_t kThresholds[4][2] = {{220, 340}, {220, 370}, {320, 420}, {320, 470}};
  if (level < 1 || level > 4 || kind < 1 || kind > 2) return 0;
  return kThresholds[level - 1][kind - 1];
}

Tmir_HighLevelSkill* HighLevelSkill() { return GlobalInstance<Tmir_HighLevelSkill>::Get(); }

}  // namespace xv
