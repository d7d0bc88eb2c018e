// The furnishing notices scene: in the sample account's world the server reminds the player of a
// land tax and a house loan falling due, tells him a house was taken for its unpaid tax, and
// probes the client, which answers at once with the shared furniture probe value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace furnishing_scene {
inline constexpr const char* kName = "furnishing-notices";
inline constexpr std::uint16_t kVillage = 21000, kTown = 22006, kOtherTown = 22004;
inline constexpr std::uint8_t kPlot = 3, kDaysLeft = 5, kTakenPlot = 12, kLoanPlot = 1, kLoanDays = 9;

ServerScene Scene();
// The report line of the client's probe answer (0x1C 1 1 and the value), none for other messages.
std::optional<std::string> ProbeAnswerNote(std::uint8_t code, std::string_view body);
}  // namespace furnishing_scene

// The furnishing scene: the sample character stands in his house (floor 23001 of parcel 1 of
// the village 21000, whose parcel list follows) and carries a furniture item. His furnishing
// request (0x9D 01) is granted with one unit of the first group in stock (187/1); his layout
// (0x9D 02, three bytes a part) is committed (187/2 result 1) and the floor sent back with it
// (187/3); the end of furnishing (0x9D 03) is noted.
namespace furnish_scene {
inline constexpr const char* kName = "furnishing";
inline constexpr std::uint16_t kHouseFloor = 23001;
inline constexpr std::uint8_t kHouseStyle = 1;
inline constexpr std::uint8_t kStockGroup = 1;  // parts 1..4, the large cabinets
inline constexpr std::uint16_t kStock = 1;
inline constexpr int kIntoHouseMs = 100, kParcelListMs = 200;

ServerScene Scene(std::uint32_t ownId);
std::vector<items_scene::WorldItem> Items();
// The answer to a furnishing request; none for other messages.
std::optional<std::pair<std::string, std::vector<SceneStep>>> Answer(std::uint8_t code, std::string_view body);
}  // namespace furnish_scene

// The cabinet scene: the sample character stands in his house as in the furnishing scene, whose
// floor (sent when a map entry is done) holds a large sundries cabinet (part 1) at cell (22, 24)
// in slot 1, and he carries three teas. A use of the cabinet (0x9D 05) is granted (187/5); its contents (0x9D 06) are two jades
// (187/6); an item stored (0x9D 07) is acknowledged (187/7), one taken out (0x9D 08) is given
// (187/8) and the close (0x9D 0E) is noted.
namespace cabinet_scene {
inline constexpr const char* kName = "cabinet";
inline constexpr std::uint8_t kCabinetPart = 1, kCabinetCol = 22, kCabinetRow = 24, kCabinetSlot = 1;
inline constexpr int kTeas = 3;

ServerScene Scene(std::uint32_t ownId);
// The floor's layout, sent at each map entry done.
SceneStep FloorStep();
std::vector<items_scene::WorldItem> Items();
// The answer to a cabinet request; none for other messages.
std::optional<std::pair<std::string, std::vector<SceneStep>>> Answer(std::uint8_t code, std::string_view body);
}  // namespace cabinet_scene

}  // namespace xv::test_server
