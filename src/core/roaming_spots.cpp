#include "core/roaming_spots.h"

#include <string>
#include <string_view>

#include "core/constants_config.h"
#include "core/xv_log.h"

namespace xv {
namespace {

// Twenty-six spots on each of the four event cities; the x alone tells the spots apart, since
// the server names a spot by its place only.
constexpr std::int32_t kSpotMaps[] = {1300, 2800, 3300, 8100};

constexpr std::array<RoamingSpot, kRoamingSpotCount> DefaultSpots() {
  std::array<RoamingSpot, kRoamingSpotCount> spots{};
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i);
    spots[i] = {kSpotMaps[i / 26], 120 + 20 * n, 300 + 40 * (n % 8)};
  }
  return spots;
}

// "map,x,y" with optional blanks around the numbers.
bool ParseSpot(std::string_view text, RoamingSpot& spot) {
  std::int32_t values[3] = {};
  for (int k = 0; k < 3; ++k) {
    const std::size_t comma = k < 2 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return false;
    std::string_view field = text.substr(0, comma);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    const std::optional<std::int64_t> value = ParseConstantInt(field);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return false;
    values[k] = static_cast<std::int32_t>(*value);
    text.remove_prefix(k < 2 ? comma + 1 : comma);
  }
  spot = {values[0], values[1], values[2]};
  return true;
}

// Twenty spots on each of the thirteen town and field maps the roaming NPCs visit.
constexpr std::int32_t kFieldSpotMaps[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 9151, 9350, 9351, 9352};

constexpr std::array<RoamingSpot, kFieldRoamingSpotCount> DefaultFieldSpots() {
  std::array<RoamingSpot, kFieldRoamingSpotCount> spots{};
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i);
    spots[i] = {kFieldSpotMaps[i / 20], 200 + 16 * n, 400 + 40 * (n % 10)};
  }
  return spots;
}

template <std::size_t N>
std::array<RoamingSpot, N> ConfiguredSpots(std::array<RoamingSpot, N> spots, std::string_view prefix) {
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const std::string name = std::string(prefix) + std::to_string(i);
    const std::string text = ConstantText(name, "");
    if (text.empty()) continue;
    if (!ParseSpot(text, spots[i])) LogError("constant " + name + " is not map,x,y; the default spot is kept");
  }
  return spots;
}

}  // namespace

std::array<RoamingSpot, kRoamingSpotCount> RoamingSpots() { return ConfiguredSpots(DefaultSpots(), "roaming_npc.spot."); }

std::array<RoamingSpot, kFieldRoamingSpotCount> FieldRoamingSpots() {
  return ConfiguredSpots(DefaultFieldSpots(), "field_roaming_npc.spot.");
}

}  // namespace xv
