/*
 * Applies the server's life-skill messages to the own role and to the windows that show them. The
 * registered lambdas all enter LifeSkillSubCode, which drops everything while there is no own role
 * and otherwise picks the handler; a handler reads its body front to back through a BodyCursor.
 * Lasting results go into the role's sheet, its LifeSkillWork or its items, while windows and the
 * skill controller are reached through one shared set of ports. The servant kind stored by
 * ServantState is later used by FurnaceResult for its money limit.
 */
#include "messages/life_skill_zone.h"

#include <algorithm>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "world/mir_high_level_skill.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint16_t kEnergyAttribute = 22;
// Practice goes on at an energy of exactly 40 and stops at 39.
constexpr std::uint16_t kPracticeEnergyFloor = 40;
constexpr int kAreaWorkers = 4;
// One level byte and a four-byte experience.
constexpr std::size_t kLifeSkillRecordBytes = 5;

// The one port set behind every handler and the public accessors. Being a function-local static,
// it is built on first use, so it may be filled from other static initialisers.
LifeSkillZonePorts& ZonePortsSlot() {
  static LifeSkillZonePorts ports;
  return ports;
}

// Calling an empty std::function throws, so an unset port is tested first and skipped.
void RunZonePort(const std::function<void()>& port) {
  if (port) port();
}

// An unset port answers false, so it reads the same as "window missing" or "mode off".
bool AskZonePort(const std::function<bool()>& port) { return port && port(); }

// A player whose name is not known gives an empty string, and the notice then starts with its
// fixed text.
Bytes NameOf(std::uint32_t id) { return KnownPlayerName(static_cast<std::int32_t>(id)).value_or(Bytes()); }

bool IsOwnId(std::uint32_t id) { return Role() != nullptr && Role()->OwnId == id; }

// Tests the sign bit: 0x7FFFFFFF passes, 0x80000000 and above throw.
std::uint32_t NotNegative(std::uint32_t value) {
  if (static_cast<std::int32_t>(value) < 0) throw RangeError("message 189: a negative value where none may be");
  return value;
}

void RadarResult(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  const LifeSkillZonePorts& p = ZonePortsSlot();
  if (result == 1) {
    // The radar has to exist before its result can be shown, so a missing one is made first.
    if (!AskZonePort(p.radarExists)) RunZonePort(p.createRadar);
    const std::uint8_t kind = in.Byte(), direction = in.Byte();
    const std::uint16_t target = in.Word();
    if (p.showRadarResult) p.showRadarResult(kind, direction, target);
  } else if (result == 2) {
    Notice("已经没有资源可探勘了"_gbk);
  } else if (result == 3) {
    Notice("你目前的资源区已经有3个了 不能在探勘了"_gbk);
  }
}

void WorkPermitResult(std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t player = in.DWord();
  const std::uint8_t result = in.Byte();
  const std::uint16_t area = in.Word();
  switch (result) {
    case 1:
      if (IsOwnId(player)) {
        // Only a permit for the own character changes the role; one for another player just gives
        // a notice.
        Role()->LifeSkillWork.WorkAreaId = area;
        Notice("你已被授权在此资源区工作"_gbk);
      } else {
        Notice(NameOf(player) + Bytes("已被授权使用此资源区"_gbk));
      }
      return;
    case 2: return Notice("人数已满 授权失败"_gbk);
    case 3: return Notice("被授权人技能不足 授权失败"_gbk);
    case 4: return Notice("对方在别的资源区已被授权 一个人只能被授权一个工作区"_gbk);
    default: return;
  }
}

// Records of 8 bytes fill the advanced-skill entries in order; a 17th is a range error. A record
// keeps the entry's own layout: grade (sun, moon, star; 0 for kinds without grades), then the
// life-skill kind, whose 0 marks a free entry, then level and experience.
void AdvancedSkillRecords(std::string_view body) {
  BodyCursor in(body);
  auto& skills = Role()->Sheet.AdvancedSkills;
  std::size_t index = 0;
  // A tail shorter than a record is ignored: 19 bytes fill two entries and leave three bytes
  // unread. Entries after the last record are not touched.
  while (in.Remaining() >= 8) {
    if (index >= skills.size()) throw RangeError("message 189/4: a 17th advanced skill");
    RoleSheetValues::AdvancedSkill& s = skills[index++];
    s.Grade = in.Byte();
    s.Kind = in.Byte();
    s.Level = in.Word();
    s.Proficiency = static_cast<std::int32_t>(in.DWord());
  }
}

// The pair names an entry in the entry's own field order: its grade (sun, moon, star) byte first,
// then its life-skill byte, as the records of sub-code 4 and the work results give them.
void DeleteAdvancedSkill(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t grade = in.Byte(), kind = in.Byte();
  auto& skills = Role()->Sheet.AdvancedSkills;
  const auto found = std::find_if(skills.begin(), skills.end(), [&](const RoleSheetValues::AdvancedSkill& s) {
    // The test for a used entry keeps a pair with kind 0 from matching a free entry and reporting
    // a deletion.
    return s.Kind != 0 && s.Kind == kind && s.Grade == grade;
  });
  // Clearing sets the kind to 0, which the partition below takes as free: kinds 3, 5, 7 become 3,
  // 0, 7 after deleting 5, and then 3, 7, 0.
  if (found != skills.end()) {
    *found = {};
    Notice("删除成功"_gbk);
  }
  // Used entries first, in their order.
  std::stable_partition(skills.begin(), skills.end(), [](const RoleSheetValues::AdvancedSkill& s) { return s.Kind != 0; });
}

// Level, experience and energy arrive as new totals that replace the old ones, not as gains to
// add. The energy is stored even if no entry has this grade and kind.
void SkillPractice(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t grade = in.Byte(), kind = in.Byte(), level = in.Byte();
  const std::uint32_t experience = in.DWord();
  const std::uint16_t energy = in.Word();
  Tqe_Role& role = *Role();
  for (RoleSheetValues::AdvancedSkill& s : role.Sheet.AdvancedSkills)
    if (s.Kind == kind && s.Grade == grade) {
      s.Proficiency = static_cast<std::int32_t>(experience);
      s.Level = level;
      break;
    }
  role.SetAttribute(kEnergyAttribute, energy);
  if (energy < kPracticeEnergyFloor) {
    RunZonePort(ZonePortsSlot().stopWorkLoop);
    Notice("精不足 无法修炼"_gbk);
  }
  if (AskZonePort(ZonePortsSlot().cursorBusy)) Notice("进阶技能 修练中..."_gbk);
}

void WorkerList(std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t area = in.Word();
  const LifeSkillZonePorts& p = ZonePortsSlot();
  // Without a port to confirm the area, or for an area it does not know, no window is opened.
  if (!p.workAreaExists || !p.workAreaExists(area)) return;
  RunZonePort(p.openWorkerWindow);
  // The area keeps four workers; ids past them are read and left.
  for (int slot = 1; in.Remaining() >= 4; ++slot) {
    const std::uint32_t id = in.DWord();
    // The id has already been read here, so skipping it still moves the cursor on and the loop
    // ends. With five ids, four take slots 1 to 4 and the fifth is dropped.
    if (slot > kAreaWorkers) continue;
    if (p.setAreaWorker) p.setAreaWorker(area, slot, id);
    // A worker without a known name still holds his slot in the area; he is only left out of the
    // window's list.
    if (const auto name = KnownPlayerName(static_cast<std::int32_t>(id)); name && p.addWorkerName) p.addWorkerName(*name);
  }
  // Shown last, after the names are in, because the window is modal.
  RunZonePort(p.showWorkerWindow);
}

void RestoreResult(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  // A restore index past the list does nothing at all.
  std::optional<ItemKey> restoring;
  // An unset port leaves nothing to remove, yet the new items are still added. A port that is set
  // but returns no key ends the handler before any notice.
  if (const auto& port = ZonePortsSlot().restoringItem) {
    restoring = port();
    if (!restoring) return;
  }
  Notice(result == 1 ? "还原成功"_gbk : "还原失败"_gbk);
  Tqe_Role& role = *Role();
  // The item is looked for among the ready ones first; the hot-key state is tried only when that
  // removal reports false.
  if (restoring && !role.RemoveItem(*restoring, ItemState::Ready)) role.RemoveItem(*restoring, ItemState::OnHotKeys);
  while (in.Remaining() >= 5) {
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t extra = in.Byte();
    role.AddItem({id, value, extra}, ItemState::Ready);
  }
}

void RepairRequest(std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t player = in.DWord();
  // This value is read for its range check alone and is not used afterwards.
  NotNegative(in.DWord());
  // The own request gives no notice, but the window opens for either side.
  if (!IsOwnId(player)) Notice(NameOf(player) + Bytes("要修复你的物品"_gbk));
  const LifeSkillZonePorts& p = ZonePortsSlot();
  if (!AskZonePort(p.repairWindowExists)) RunZonePort(p.openRepairWindow);
}

void CloseRepair() {
  RunZonePort(ZonePortsSlot().clearRepairRoles);
  RunZonePort(ZonePortsSlot().closeRepairWindow);
}

void CancelRepair() {
  Notice("对方已取消要修复"_gbk);
  CloseRepair();
}

// Sub-code 17 carries the answer to a request and is handled before the window check, so it works
// with no repair window. The others need the window: 16 sets the fee, 12 and 13 add an item to
// grid 1 or 2, 14 takes one out of grid 2, and 15 adds to or removes from grid 3.
void RepairExchange(std::uint8_t subCode, std::string_view body) {
  BodyCursor in(body);
  const LifeSkillZonePorts& p = ZonePortsSlot();
  if (subCode == 17) {
    const std::uint32_t player = in.DWord();
    const std::uint8_t result = in.Byte();
    // Asked once, before any port that clears the repair roles runs, so that the choice of notice
    // rests on the role held when the answer came.
    const bool asker = AskZonePort(p.repairAsker);
    if (result == 1) {
      if (asker) return Notice("对方已同意要你修复"_gbk);
      Notice("对方已同意要修复"_gbk);
      RunZonePort(p.clearRepairRoles);
    } else if (result == 2) {
      if (asker && !IsOwnId(player)) Notice("对方已拒绝要你修复"_gbk);
      if (!asker) Notice("对方已取消要修复"_gbk);
      CloseRepair();
    } else if (result == 3) {
      if (!IsOwnId(player)) Notice("对方断线 停止修复"_gbk);
      CloseRepair();
    }
    return;
  }
  if (!AskZonePort(p.repairWindowExists)) return;
  if (subCode == 16) {
    const std::uint32_t fee = in.DWord();
    if (p.setRepairFee) p.setRepairFee(fee);
    return;
  }
  // Only sub-code 15 has an operation byte, and it stands before the item; reading it for the
  // others would shift all the fields after it.
  const std::uint8_t operation = subCode == 15 ? in.Byte() : 1;
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t extra = in.Byte();
  if (subCode == 14) {
    if (p.repairGridItem) p.repairGridItem(2, id, value, extra, false);
    return;
  }
  // Sub-codes 12, 13 and 15 end in a byte that must be 1; any other value cancels the whole repair
  // instead of changing a grid.
  if (in.Byte() != 1) return CancelRepair();
  const int grid = subCode == 12 ? 1 : subCode == 13 ? 2 : 3;
  // For sub-code 15, operation 1 adds and 2 removes; other operations are ignored.
  if (p.repairGridItem && (subCode != 15 || operation == 1 || operation == 2))
    p.repairGridItem(grid, id, value, extra, subCode != 15 || operation == 1);
}

void ServantState(std::string_view body) {
  BodyCursor in(body);
  RoleLifeSkillWork& work = Role()->LifeSkillWork;
  work.ServantKind = in.Byte();
  work.ServantValue = in.Word();
  work.ServantTime = in.DWord();
}

void StopSynthesis() { RunZonePort(ZonePortsSlot().stopFurnace); }

// The synthesis is the server's: its items are added and its result shown also when the furnace
// window was closed meanwhile (the window's own steps then find no window).
void FurnaceResult(std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t extra = in.Byte(), count = in.Byte();
  Tqe_Role& role = *Role();
  // The count means separate items: 3 makes three AddItem calls with the same key.
  for (int i = 0; i < count; ++i) role.AddItem({id, value, extra}, ItemState::Ready);
  const LifeSkillZonePorts& p = ZonePortsSlot();
  const int grade = p.furnaceGrade ? p.furnaceGrade() : 0;
  // A hired servant is bounded by the role's money and leaves the automatic count alone; without
  // one, each result uses up one of the count.
  if (AskZonePort(p.servantMode)) {
    if (role.Money < FurnaceMoneyThreshold(grade, role.LifeSkillWork.ServantKind)) {
      StopSynthesis();
      Notice("雇用仆人状态下 金钱不足"_gbk);
      return;
    }
  } else if (p.autoCount) {
    --p.autoCount();
  }
  // A count of 3 drops to 2 and the next synthesis starts; a count of 1 drops to 0 and the furnace
  // stops. With no count port it stops after one.
  if (p.autoCount && p.autoCount() != 0)
    RunZonePort(p.nextSynthesis);
  else
    StopSynthesis();
  // An item id of 0 stands for a failed synthesis.
  Notice(id != 0 ? Bytes("得到"_gbk) + ItemName(id) : Bytes("合成失败"_gbk));
  RunZonePort(p.setFurnaceResult);
}

// The life-skill table cleared and refilled from 5-byte records; a short body leaves the rest
// cleared.
void LifeSkillTable(std::string_view body) {
  auto& table = Role()->Sheet.ThirdTierSkills;
  table = {};
  BodyCursor in(body);
  for (RoleSheetValues::TierSkill& skill : table) {
    // A body of 12 bytes fills two entries; the two bytes left over are too few for a third.
    if (in.Remaining() < kLifeSkillRecordBytes) break;
    skill.Level = in.Byte();
    skill.Proficiency = static_cast<std::int32_t>(in.DWord());
  }
}

void LifeSkillSubCode(std::uint8_t subCode, std::string_view body) {
  const LifeSkillZonePorts& p = ZonePortsSlot();
  // The handlers below dereference Role() without testing it, so this check must stay ahead of the
  // switch.
  if (Role() == nullptr) return;
  switch (subCode) {
    case 1: return RadarResult(body);
    case 2:
      if (p.setWorkAreas) p.setWorkAreas(body);
      return;
    case 3: return WorkPermitResult(body);
    case 4: return AdvancedSkillRecords(body);
    case 5: {
      BodyCursor in(body);
      const std::uint8_t kind = in.Byte();
      if (AskZonePort(p.radarExists) && p.setRadarKind) p.setRadarKind(kind);
      return;
    }
    case 6:
      if (p.handleWorkResult) p.handleWorkResult(body);
      return;
    case 7: return DeleteAdvancedSkill(body);
    case 8: return SkillPractice(body);
    case 9: return WorkerList(body);
    case 10: return RestoreResult(body);
    case 11: return RepairRequest(body);
    case 19:
      if (p.handleWorkGain) p.handleWorkGain(body);
      return;
    case 34: return ServantState(body);
    case 35:
      // Here an unset port counts as an open window, unlike AskZonePort, which would answer false.
      if (p.furnaceOpen && !p.furnaceOpen()) return;
      return RunZonePort(p.furnaceTick);
    case 36: return FurnaceResult(body);
    case 37: return LifeSkillTable(body);
    default:
      if (subCode >= 12 && subCode <= 17) RepairExchange(subCode, body);
      return;
  }
}

}  // namespace

LifeSkillZonePorts& LifeSkillZonePortSet() { return ZonePortsSlot(); }
// Replaces the whole set, so every port is empty again.
void ResetLifeSkillZonePorts() { ZonePortsSlot() = LifeSkillZonePorts{}; }

void RegisterLifeSkillSubCodes(SubCodeRouter& router) {
  for (int sub : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 34, 35, 36, 37})
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl&, std::string_view body) {
      LifeSkillSubCode(static_cast<std::uint8_t>(sub), body);
    });
}

}  // namespace xv
