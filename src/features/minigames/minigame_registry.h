// The games of this folder registered with the mini-game host by number, and the bag item that
// starts the jigsaw.
#pragma once

namespace xv {

// Jigsaw levels 0, 1, 2, 3, 1 for the numbers 24, 33, 34, 35, 50; the shark games 57 and 58.
void RegisterMiniGames();
// The mover games: 3 (dodging), 4 (jumping), 5/25/64 (birds), 6/26/51/63 (paper), 7/49 (poison),
// 8 (eagle). Part of RegisterMiniGames.
void RegisterMoverGames();
// The clock and key games: 14/47/48/52/60 (catching), 28 (blade duel). Part of RegisterMiniGames.
void RegisterClockGames();
// Item 58464 used from the bag: the item window hidden, the command window's item-game flag set,
// game 50 started.
void RegisterMiniGameItemUse();

}  // namespace xv
