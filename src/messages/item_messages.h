// The stage controller's handlers of the own character's items, the items lying on the ground
// and the remains of fallen players: the server's answers to item requests settle the own
// lists, and the ground and remains tables follow the map. RegisterItemHandlers() puts the family
// into the dispatcher's table.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "world/characters/ground_items.h"

namespace xv {

class Tqe_StageCtrl;

// What the item messages reach above them; an empty port does nothing.
struct ItemMessagePorts {
  // One of the advanced-skill holder's bonus totals for a bonus item changes by `delta`.
  std::function<void(std::uint16_t itemId, int delta)> changeSkillBonus;
  // A removed ground place that no ground item matched goes to the thrown-items table.
  std::function<void(const GroundPlace& place)> gushItemRemoved;
  // The own man starts the timed effect of a used item of kind 27.
  std::function<void(std::uint16_t itemId)> startTimedEffect;
  // The own work kind (3, 4 or 5 while working) and whether the advanced-skill holder is in a
  // work mode.
  std::function<int()> ownWorkKind;
  std::function<bool()> advancedSkillWorking;
};
ItemMessagePorts& ItemMessagePortSet();
void ResetItemMessagePorts();

void HandleItemsRemoved(Tqe_StageCtrl& ctrl, std::string_view body);          // 11
void HandleItemsDropped(Tqe_StageCtrl& ctrl, std::string_view body);          // 13
void HandleItemPickedUp(Tqe_StageCtrl& ctrl, std::string_view body);          // 16
void HandleGroundObjectChanged(Tqe_StageCtrl& ctrl, std::string_view body);   // 17
void HandleItemList(Tqe_StageCtrl& ctrl, std::string_view body);              // 36
void HandleLootRight(Tqe_StageCtrl& ctrl, std::string_view body);             // 41
void HandleGroundObjects(Tqe_StageCtrl& ctrl, std::string_view body);         // 53
void HandleGroundItems(Tqe_StageCtrl& ctrl, std::string_view body);           // 61
void HandleRemains(Tqe_StageCtrl& ctrl, std::string_view body);               // 66
void HandleRemainsUpdate(Tqe_StageCtrl& ctrl, std::string_view body);         // 131
void HandleRemainsRefused(Tqe_StageCtrl& ctrl, std::string_view body);        // 132
void HandlePickUpFailed(Tqe_StageCtrl& ctrl, std::string_view body);          // 168
void RegisterItemHandlers();

}  // namespace xv
