// Arbitrary answer records for every line builder of the tournament query windows: the first
// byte picks the builder, the rest is its record. A record builds its lines or is refused with
// the game's error, and no builder may read past the record.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "features/event_windows/tournament_windows.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_tournament_records) {
  if (size < 1) return 0;
  const std::string_view record(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<xv::Bytes> lines;
  namespace lines_of = xv::tournament_lines;
  try {
    switch (data[0] % 12) {
      case 0: lines_of::OwnSchedule(lines, record, false); break;
      case 1: lines_of::OwnSchedule(lines, record, true); break;
      case 2: lines_of::PlayerSchedule(lines, record, (data[0] & 0x80) != 0); break;
      case 3: lines_of::WugonResults(lines, record); break;
      case 4: lines_of::SectResults(lines, record); break;
      case 5: lines_of::TopEight(lines, record); break;
      case 6: lines_of::History(lines, 3, 2, record, (data[0] & 0x80) != 0 ? std::size_t{7} : SIZE_MAX); break;
      case 7: lines_of::TeamSchedule(lines, record, false); break;
      case 8: lines_of::TeamSchedule(lines, record, true); break;
      case 9: lines_of::TeamResults(lines, record); break;
      case 10: lines_of::TeamMembers(lines, record); break;
      default: lines_of::NamedTeam(lines, record); break;
    }
  } catch (const xv::GameError&) {
    // A cut results record is refused.
  }
  for (const xv::Bytes& line : lines) (void)lines_of::LineAdvance(line.size());
  return 0;
}
