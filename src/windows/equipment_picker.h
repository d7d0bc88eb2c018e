// The equipment picker of the shared list window: the carried items that suit an equipment action
// (a repair by an NPC or a repair kit, a combination, the socket punches, the stone removers, the
// refining stones) listed from item lists 1..4, and the requests their rows send. Also the row
// handlers and hover panels of the lists the item use fills for the grade exchange and the hole
// adding items (37395..37402, 58513).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/ods_form.h"

namespace xv {

class Tqe_Role;

// Action kinds (kept in the window's Context2).
inline constexpr std::int32_t kPickRepairByNpc = 1;
inline constexpr std::int32_t kPickCombination = 2;
inline constexpr std::int32_t kPickFirstPunch = 37407, kPickLastPunch = 37414;
inline constexpr std::int32_t kPickFirstRemover = 37415, kPickLastRemover = 37417;
inline constexpr std::int32_t kPickRepairKit = 37419;
inline constexpr std::int32_t kPickFirstRefine = 37512, kPickLastRefine = 37515;

// The refining stone's class of the four refinable ids (1..4), 0 for every other item.
std::uint8_t RefineItemClass(std::uint16_t id);

// Builds and shows the list of an action kind; any other kind shows nothing.
void ShowEquipmentPicker(TOds_Form& form, std::int32_t kind);
// The picker's filter by the window's stored kind (kind 2 reads the required item in
// PendingItem).
bool EquipmentFits(const TOds_Form& form, std::uint16_t id, std::uint16_t value, std::uint8_t quality);
// The walk: item lists 1..4 in order, each fitting entry into the next entry of the window's entry
// table, which holds 500; returns how many were taken.
std::size_t CollectFittingEquipment(TOds_Form& form, const Tqe_Role& role);

// Row-chosen handlers (1-based row; entry row - 1). A row outside the entry table does nothing.
void RepairEquipment(TOds_Form& form, std::int32_t row);
void CombineWithItem(TOds_Form& form, std::int32_t row);
void PunchInlayHole(TOds_Form& form, std::int32_t row);
void KnockOutStone(TOds_Form& form, std::int32_t row);
void UpgradeSpecialItem(TOds_Form& form, std::int32_t row);
void ExchangeGradedEquipment(TOds_Form& form, std::int32_t row);
void AddGradedEquipmentHole(TOds_Form& form, std::int32_t row);
void AddEquipmentHole(TOds_Form& form, std::int32_t row);
// Row-hover panels (0-based row), drawn while the window paints the hovered row.
void DrawSocketInfo(TOds_Form& form, std::int32_t index);
void DrawHoleInfo(TOds_Form& form, std::int32_t index);

// The lists the item use fills for items 37395..37402 and 58513: a chosen row or a hovered one of
// the list of `itemId`. False for other items.
bool ChooseEquipmentListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t row);
bool HoverEquipmentListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t index);

}  // namespace xv
