// The eleven road encounters of the dialogue window: each a situation, four answers and the
// outcome line the server's variant 1..4 picks.
#pragma once

#include <array>
#include <string_view>

namespace xv {

struct RoadEncounter {
  std::string_view situation;
  std::array<std::string_view, 4> answers;
  std::array<std::string_view, 4> outcomes;
};

inline constexpr int kRoadEncounters = 11;
// Encounter 1..11; none outside.
const RoadEncounter* RoadEncounterOf(int number);

}  // namespace xv
