#include "windows/road_encounters.h"

#include "core/text_tables_events.h"

namespace xv {
namespace {

// The encounters as the event tables hold them: row n - 1 of each, choice c at column c - 1.
std::array<RoadEncounter, kRoadEncounters> BuildEncounters() {
  std::array<RoadEncounter, kRoadEncounters> encounters{};
  for (int n = 0; n < kRoadEncounters; ++n) {
    RoadEncounter& e = encounters[static_cast<std::size_t>(n)];
    e.situation = RoadEventTexts[n];
    for (int c = 0; c < 4; ++c) {
      e.answers[static_cast<std::size_t>(c)] = RoadEventChoices.At(n, c);
      e.outcomes[static_cast<std::size_t>(c)] = RoadEventOutcomes.At(n, c);
    }
  }
  return encounters;
}

}  // namespace

const RoadEncounter* RoadEncounterOf(int number) {
  static const std::array<RoadEncounter, kRoadEncounters> encounters = BuildEncounters();
  return number >= 1 && number <= kRoadEncounters ? &encounters[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace xv
