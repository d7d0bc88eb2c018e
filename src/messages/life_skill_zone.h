// Message 189's sub-codes of the advanced life skills: resource exploration with the radar (1,
// 5), work areas and their workers (2, 3, 9), the skill table and its practice (4, 7, 8, 37),
// automatic work (6, 19), item restore (10), the advanced repair between two players (11..17),
// the hired servant (34) and the alchemy furnace (35, 36). The controller of the advanced skills
// and the radar, worker, repair and furnace windows are reached through LifeSkillZonePorts; an
// unset port does nothing (or answers "no", 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <optional>

#include "core/byte_string.h"
#include "core/item_key.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

struct LifeSkillZonePorts {
  // --- the radar (Tmir_Radar), made and registered when missing ---
  std::function<bool()> radarExists;
  std::function<void()> createRadar;
  // Both timers := the frame tick, the kind, the target id and the direction mark.
  std::function<void(std::uint8_t kind, std::uint8_t direction, std::uint16_t target)> showRadarResult;
  std::function<void(std::uint8_t kind)> setRadarKind;
  // --- work areas (placed objects of category 21) and the worker window ---
  std::function<void(std::string_view body)> setWorkAreas;
  std::function<bool(std::uint16_t areaId)> workAreaExists;
  // The area's worker slot 1..4 takes the id.
  std::function<void(std::uint16_t areaId, int slot, std::uint32_t workerId)> setAreaWorker;
  // Tmir_PermitWorkerForm: made when missing, a name listed, shown modal.
  std::function<void()> openWorkerWindow;
  std::function<void(std::string_view name)> addWorkerName;
  std::function<void()> showWorkerWindow;
  // --- Tmir_HighLevelSkill ---
  std::function<void(std::string_view body)> handleWorkResult;
  std::function<void(std::string_view body)> handleWorkGain;
  std::function<void()> stopWorkLoop;
  std::function<bool()> repairAsker;
  std::function<void()> clearRepairRoles;
  // The restore entry being restored (its key); none while its index lies past 500.
  std::function<std::optional<ItemKey>()> restoringItem;
  std::function<bool()> servantMode;
  std::function<std::uint8_t()> furnaceGrade;
  std::function<std::int32_t&()> autoCount;
  // --- the repair window (Tmir_HighLevelSkillRepair) ---
  std::function<bool()> repairWindowExists;
  std::function<void()> openRepairWindow;
  // Grid 1..3: an item added (grid 1 also takes the item's life-skill record) or removed.
  std::function<void(int grid, std::uint16_t id, std::uint16_t value, std::uint8_t extra, bool add)> repairGridItem;
  std::function<void(std::uint32_t fee)> setRepairFee;
  std::function<void()> closeRepairWindow;
  // --- the alchemy furnace window (Tmir_GoldStoveForm) ---
  std::function<void()> furnaceTick;
  std::function<void()> stopFurnace;
  std::function<void()> nextSynthesis;
  std::function<void()> setFurnaceResult;
  // The cursor's kind is not 0.
  std::function<bool()> cursorBusy;
  // The furnace window exists; 189/35 and 189/36 are dropped while it does not (unset: it does).
  std::function<bool()> furnaceOpen;
};
LifeSkillZonePorts& LifeSkillZonePortSet();
void ResetLifeSkillZonePorts();

void RegisterLifeSkillSubCodes(SubCodeRouter& router);

}  // namespace xv
