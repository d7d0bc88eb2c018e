// The town scene ("town"): the sample map's town NPCs west of the start point, each answered as
// the scene of its service answers the woodcutter in the scripted tests: the shopkeeper's shop,
// the banker's and the postmaster's next service, the gaming-house hand's slot machine, the
// strongbox keeper's strongbox, the rebirth elder's rebirth window, the swordsmith's weapon
// categories, the carter's timetable board and ticket office, the lottery seller's ticket window.
// The woodcutter keeps his question.
// The own character carries the items scene's bag with the shop scene's teas and carving knife,
// the slot machine's ticket and a cart ticket.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::town_scene {

inline constexpr std::string_view kName = "town";

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

struct TalkAnswer {
  std::string note;
  std::vector<Bytes> records;
};
// The answer to a town NPC's talk (map, event); none for other events.
std::optional<TalkAnswer> Talk(std::uint16_t map, std::uint16_t event);

}  // namespace xv::test_server::town_scene
