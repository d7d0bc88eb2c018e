// The economy-windows scene ("economy-windows"): the maze event's explored cells 1, 7 and 18
// (169/98, with the skipped byte 19) come with the world, and the own character carries the maze
// map; the play mode's portal leads into the yard (picture scene 1305, map group 13), whose
// region the world map shows.
#pragma once

#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::economy_windows_scene {

inline constexpr std::string_view kName = "economy-windows";

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

}  // namespace xv::test_server::economy_windows_scene
