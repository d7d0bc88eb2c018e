// The map view while the own character stands on the deck of the own ship: the deck scene with
// the crew and their children, its elements chosen by the ship's state, the deck fires on top.
#pragma once

#include <cstdint>
#include <optional>

namespace xv {

class Tqe_MapCtrl;

// The draw mode of deck element `number` (its name's value mod 1000) in ship state `state`;
// none when the element is not drawn.
std::optional<std::uint8_t> DeckElementMode(std::int32_t number, std::uint8_t state);

// Draws the deck and answers true while the own character is on it; false elsewhere.
bool DrawShipDeck(Tqe_MapCtrl& view);

}  // namespace xv
