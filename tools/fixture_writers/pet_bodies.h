// Bodies of message 183 about the own Q-pet, its carried items and its trips, and the pet slot
// records of sub-code 12 and 22, as the server sends them (sub-code first).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct PetFields {
  std::uint16_t kind = 52003;
  std::string_view gbkName;
  std::uint8_t tameness = 60;
  std::int32_t growth = 1200;
  std::uint8_t satiety = 80, fatigue = 20;
  std::uint8_t learning = 12, strength = 14, stamina = 16, speed = 18;
  std::uint8_t mood = 70, sickness = 0, growthPoints = 3;
  std::uint32_t boardingDate = 0;  // game date number
  std::int32_t skillExps[7] = {};
};
struct PetItem {
  std::uint16_t id = 0, value = 0;
  std::uint8_t extra = 0;
};

// Sub-code 22 (or 12 with `show`): one slot record per pet.
Bytes PetSlotsBody(const std::vector<PetFields>& pets, bool show = false);
// Sub-code 24: the current pet's state.
Bytes PetStateBody(const PetFields& pet);
// Sub-codes 35..37: 5-byte item records.
Bytes PetItemsBody(std::uint8_t subCode, const std::vector<PetItem>& items);
// Sub-code 39: own money and pet money.
Bytes PetMoneyBody(std::int32_t own, std::int32_t pet);
// Sub-code 33: the time already away and the trip's kind.
Bytes PetErrandStartBody(std::int32_t awayMs, std::uint8_t kind);
// Sub-code 38, errands 1..4 with result 1: the new pet money and the item records.
Bytes PetErrandDoneBody(std::uint8_t errand, std::int32_t petMoney, const std::vector<PetItem>& items);
// Sub-codes 40 and 41: a character's pet leaves or comes back.
Bytes PetTripBody(std::uint8_t subCode, std::int32_t characterId, std::uint16_t flag);

// The Q-pet trade: sub-code 27 (the owner, the partner and the pet's values), 28 (a player's
// entries added (mode 1) or removed (mode 2), 6 bytes each: id, value, sub byte, count 1),
// 29 (a player's money), 31 (a state and, for states 0..3, a player id).
Bytes PetTradeStartBody(std::int32_t ownerId, std::int32_t partnerId, const PetFields& pet);
Bytes PetTradeEntriesBody(std::int32_t playerId, std::uint8_t mode, const std::vector<PetItem>& entries);
Bytes PetTradeMoneyBody(std::int32_t playerId, std::uint32_t money);
Bytes PetTradeStateBody(std::uint8_t state, std::int32_t playerId = 0);

}  // namespace xv::fixture
