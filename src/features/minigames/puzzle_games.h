// The puzzle and duel games registered with the mini-game host by number.
#pragma once

namespace xv {

// 1/62 (drinking contest), 2/18/46 (acupoint lights), 9/19 (needle tattoo), 16 (healing),
// 20 (falling-ball duel), 32 (spot the difference), and the tattoo's hidden extra-life key.
// Part of RegisterMiniGames.
void RegisterPuzzleGames();

}  // namespace xv
