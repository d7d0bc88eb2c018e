// The hall siege scene ("hallsiege"): the sample character's organisation founded and holding
// the first headquarters (79, 157/6), he is taken into its hall 9601 (8, then 49) and the server lays out its floor (180/8: three stone walls, the gas pillar
// and a weapon rack beside the hall's banners and guardian). It shows the hall's bids (180/1,
// fifteen organisations) and later the hall cabinet's contents (180/7, the materials of one
// palette), then starts a siege of the hall (209, kind 5 on 9601) with the own fighter and one
// enemy, sets the hall's objects up (169/72 without records, then 240 with the hit points: the
// middle wall destroyed) and lets the own fighter act (213, 223).
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::hall_siege_scene {

inline constexpr std::string_view kName = "hallsiege";
inline constexpr std::uint16_t kHallMap = 9601;
// The own character stands on cell (40, 66) of the hall: world point (4250, 712); in the siege
// the same cell is the battle's row 40, column 66.
inline constexpr std::uint16_t kOwnX = 4250, kOwnY = 712;
inline constexpr std::uint8_t kOwnRow = 40, kOwnColumn = 66;
inline constexpr std::int32_t kEnemyId = 100000000 + 0 * 100000 + 60001;
inline constexpr std::uint8_t kEnemyRow = 36, kEnemyColumn = 68;
// The own organisation founded and holding the first headquarters (79, 157/6) before the hall.
inline constexpr std::uint16_t kHallOrgId = 4;
inline constexpr std::uint8_t kOrgFounded = 79, kHeadquartersOwners = 157;
inline constexpr int kFoundedMs = 50;
inline constexpr int kIntoHallMs = 100, kLayoutMs = 300, kBidsMs = 600, kCabinetMs = 4000, kSiegeMs = 6000;
inline constexpr int kBids = 15;
// The objects of floor 2 in the order laid: walls 0..2, the gas pillar 3, the rack 4, then the
// hall's eight banners and its guardian.
inline constexpr int kFallenWall = 1, kGasPillar = 3;

ServerScene Scene(std::uint32_t ownId);

}  // namespace xv::test_server::hall_siege_scene
