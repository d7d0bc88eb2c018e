// Message 183: the player's companions. The first body byte is the sub-code: 1..9 the hired
// mercenaries, 10..26 and 32 the Q-pets' state, care and remarks, 50 and 51 the little-ghost pet;
// the Q-pet trade (27..31), carried items (35..37, 39), errands (33, 34, 38, 40..44) and battle
// traps (52..55) are rows their features register; 0, 45..49 and 56 and above are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "messages/family_common.h"
#include "world/characters/role/role_features.h"

namespace xv {

class Tqe_StageCtrl;

// The rows of the sub-codes; the built ones are registered with the handler.
SubCodeRouter& CompanionRouter();
void HandleCompanionMessage(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterCompanionHandler();

// What the companion rows open of the windows above them; unset ports are logged once.
struct CompanionPorts {
  // The boarded-pets window, made and registered on first use, refreshed.
  std::function<void()> showBoardedPets;
  // The little-ghost window (opened when absent): a field (1 age, 2 hp, 3 hunger, 4 special
  // skill, 5 experience, 6 maximum hp; any other only opens it) and its name.
  std::function<void(int field, std::int32_t value)> setGhostField;
  std::function<void(std::string_view name)> setGhostName;
  // The mercenary window: its purpose (2 take, 3 dismiss; 0 when it does not exist), its list
  // set to the records of the server's list (the window made when absent) and opened or closed,
  // and its first entry's level, experience, qi and maximum qi renewed (nothing while absent).
  std::function<int()> mercenaryWindowPurpose;
  std::function<void(bool open, const std::vector<RoleMercenaryRecord>& list)> showMercenaryList;
  std::function<void(std::uint16_t level, std::int32_t exp, std::int32_t qi, std::int32_t maxQi)>
      renewFirstMercenaryEntry;
  // The running battle's own mercenary fighter takes the new action mode.
  std::function<void(std::uint8_t mode)> setOwnUnitTactic;
  // The pet trade window's trade flag: read and cleared.
  std::function<bool()> takePetTradeFlag;
  // The Q-pet's carried items and their requests forgotten (the pet was abandoned).
  std::function<void()> clearPetCarried;
  // Whether the pet bank window exists.
  std::function<bool()> petBankExists;
};
CompanionPorts& CompanionPortSet();

}  // namespace xv
