// The cross-server battle windows' sample pictures: the lobby and table panels, the list frame,
// the seat plate, the camp box and marks, the seat marks, the footer plate, the buttons (two
// frames, released and pressed), the thumb, the record window's search box and button; and the
// two NPCs of the battle maps, rows of the sample NPC table.
#pragma once

#include <cstdint>
#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

inline constexpr std::uint16_t kSampleLobbyNpcId = 41246;
inline constexpr std::uint16_t kSampleRankingNpcId = 41247;
// The battle map's number; it loads the lantern gate's picture scene (dat\SceneAlias.txt).
inline constexpr std::uint16_t kSampleArenaMapId = 15044;

std::vector<NamedPicture> CrossServerPictures(FontFace& font);

}  // namespace xv::sample
