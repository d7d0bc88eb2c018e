// The housing scene: the sample character is given money (123) and taken into the sample
// village 21000 (8, then 49), whose parcel list (188/16) holds his house on parcel 1 and a
// neighbour's bare parcel 5. His purchase of a parcel (0x9E sub-code 1) is answered with the
// purchase result (188/1) and the parcel's new record (188/34), and a moment later the map change
// into the ground floor of his house (8, then 49).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::housing_scene {

inline constexpr std::string_view kName = "housing";
inline constexpr std::uint8_t kHomeCommand = 0x9E, kBuyParcel = 1;
inline constexpr std::uint32_t kMoney = 2000000;
inline constexpr std::uint32_t kNeighbourId = 20041;
inline constexpr std::uint8_t kNeighbourParcel = 5;
inline constexpr int kIntoVillageMs = 100, kParcelListMs = 200, kIntoHouseMs = 1000;

ServerScene Scene(std::uint32_t ownId);
// The answer to a purchase request of a village parcel; none for other messages or bodies.
std::optional<std::vector<SceneStep>> Answer(std::uint8_t code, std::string_view body, std::uint32_t ownId);

}  // namespace xv::test_server::housing_scene
