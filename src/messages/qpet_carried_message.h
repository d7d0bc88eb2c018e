// What the own current Q-pet carries: the two views of the stage controller's carried-item state,
// kept in step by message 183's sub-codes 35 (the whole list), 36 (items put on the pet), 37
// (items taken back) and 39 (money moved between the owner and the pet), and changed item by item
// by the errand answers.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/family_state.h"

namespace xv {

class Tqe_StageCtrl;

// The first empty cell of each view takes the item; a full view is left as it is. The weight
// does not change.
void AddQPetItem(QPetCarriedState& state, std::uint16_t id, std::uint16_t value, std::uint8_t extra);
// Empties, in each view, the first cell whose id, value and extra byte all match.
void RemoveQPetItem(QPetCarriedState& state, std::uint16_t id, std::uint16_t value, std::uint8_t extra);
// In each view, the first cell whose id and value match takes the new extra byte.
void SetQPetItemState(QPetCarriedState& state, std::uint16_t id, std::uint16_t value, std::uint8_t extra);
// Both views, the weight, the errand window's items and the three remembered lists emptied.
void ClearQPetCarried(QPetCarriedState& state);
// An item's weight byte from the item table; an id without a row weighs 0 (logged).
std::int32_t QPetItemWeight(std::uint16_t id);
bool QPetCarriesItems(const QPetCarriedState& state);

// Sub-code 35's body (5-byte records to the end): both views rebuilt and the weight summed.
void LoadQPetItems(Tqe_StageCtrl& ctrl, std::string_view body);

// Sub-codes 35, 36, 37 and 39 into the companion message's table; the abandon answer's clearing.
void RegisterQPetItemRows();

}  // namespace xv
