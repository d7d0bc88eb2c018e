// The town scene ("town"): the sample map's town NPCs west of the start point, each answered as
// the scene of its service answers the woodcutter in the scripted tests: the shopkeeper's shop,
// the banker's and the postmaster's next service, the gaming-house hand's slot machine, the
// strongbox keeper's strongbox, the rebirth elder's rebirth window, the swordsmith's weapon
// categories, the carter's timetable board and ticket office, the lottery seller's ticket window.
// In the far row the herald starts the battleground round that waits for the player, the envoy
// the cross-server lobby, the crier the quiz and the clan battle, the duel master and the clock
// master their games in turn, the thrower a shower of goods around himself; their scenes' requests
// are answered from then on. In the games-of-chance row south of it the shark master gives the
// pet shark and opens its window, at his next talk the fish-fight arena; the dice banker brings
// the dice scene's party and opens the dice table; the slot keeper gives the online time and the
// slot machine's prize choice; the box keeper opens the poke board, at his next talk gives the treasure boxes; the master of
// ceremonies brings the daily gift's state, which opens the gift window; the hall guide takes the
// player into hall 9601 with the holy-beast scene, whose way out leads back. The woodcutter keeps
// his question.
// The own character carries the items scene's bag with the shop scene's teas and carving knife,
// the slot machine's ticket, a cart ticket, and the card album with its three cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::town_scene {

inline constexpr std::string_view kName = "town";

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

// The point above the thrower's place that his goods fly out of.
std::pair<std::uint16_t, std::uint16_t> ThrowerSource();

struct TalkAnswer {
  std::string note;
  std::vector<Bytes> records;
  std::vector<SceneStep> steps;  // from now
  std::string_view scene;        // the scene whose requests are answered from now on; none when empty
};
// The answer to a town NPC's talk (map, event) of the own character `ownId`; none for other
// events.
std::optional<TalkAnswer> Talk(std::uint16_t map, std::uint16_t event, std::uint32_t ownId);

}  // namespace xv::test_server::town_scene
