// The event message's (169) special battle modes and field marks: the marked cells of the flag
// item 40941 (25, 26) and the flag carriers (27); the field game of battle kind 15, whose cells
// carry marks and items on the own character (58, 60, 55, 57) and whose timed state shows a
// banner and sets the player's move range (70); the role battles of kind 13 with their roles
// (37) and kill tallies (38, 59); and the leader's art cast (75).
#pragma once

namespace xv {

class SubCodeRouter;

// The sub-codes into the event table, and the battle ports that read the own character's field
// game: its cell marks, kill tallies and the state that runs out after 90 seconds.
void RegisterEventBattleModes(SubCodeRouter& router);

}  // namespace xv
