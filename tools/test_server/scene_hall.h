// The hall scene: the sample character founds an organisation, whose first seat (grade 1) may lay
// out its hall (79), is taken into the organisation hall 9601 (8, then 49) and the server lays out
// its floor (180/8: a row of stone walls, a wooden wall and a weapon rack).
// The request to build (0x93 4) is answered with the start of building and the materials
// (180/5/1); the submitted layout (0x93 5) with success (180/6/1) and the floor as submitted
// (180/8); leaving the editor (0x93 7) with nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::hall_scene {

inline constexpr std::string_view kName = "hall";
inline constexpr std::uint16_t kHallMap = 9601;
// The own character stands on cell (40, 66) of the hall: world point (4250, 712).
inline constexpr std::uint16_t kOwnX = 4250, kOwnY = 712;
inline constexpr std::uint8_t kHallCode = 180, kHallCommand = 0x93, kOrgFounded = 79, kHeadquartersOwners = 157;
inline constexpr std::uint16_t kHallOrgId = 4;
inline constexpr std::uint8_t kLayout = 8, kBuilding = 5, kBuildResult = 6;
inline constexpr std::uint8_t kBuildRequest = 4, kSubmit = 5, kLeave = 7;
// The materials granted: stone walls (part 1) and the weapon racks (36).
inline constexpr std::uint16_t kStoneWalls = 5, kWeaponRacks = 2;
inline constexpr int kFoundedMs = 50, kIntoHallMs = 100, kLayoutMs = 300;

struct HallPart {
  std::uint8_t part, col, row;
};
// The floor the server lays out first.
std::vector<HallPart> FirstLayout();

ServerScene Scene(std::uint32_t ownId);

// The siege-hall scene ("hall-records"): the same organisation, taken into the siege hall 9606
// instead, whose floor holds two stone pillars; its hall commands are answered as above, so
// the editor's saved layouts can be stored and put back by input. The own character stands on
// cell (100, 100) of the hall: world point (3402, 716).
inline constexpr std::string_view kSiegeHallName = "hall-records";
inline constexpr std::uint16_t kSiegeHallMap = 9606;
inline constexpr std::uint16_t kSiegeOwnX = 3402, kSiegeOwnY = 716;
std::vector<HallPart> SiegeHallLayout();
ServerScene SiegeHallScene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The answers to the hall commands; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::hall_scene
