// The furnishing notices scene: in the sample account's world the server reminds the player of a
// land tax and a house loan falling due, tells him a house was taken for its unpaid tax, and
// probes the client, which answers at once with the shared furniture probe value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace xv::test_server
