/*
 * Answers questions about the six lines from fixed tables: which stations a line passes, where a
 * station stands on it and what its stops are called. Lines and positions count from 1.
 * LineStations gives an empty span for an unknown line, and PositionOnLine and LineStopName rely
 * on that to turn bad lines away.
 */
#include "features/travel/cart_lines.h"

#include <array>

#include "core/text_tables_places.h"

namespace xv {
namespace {

constexpr std::uint8_t kLine1[] = {1, 10, 2, 3, 18, 4, 19, 5, 17, 1};
constexpr std::uint8_t kLine2[] = {1, 17, 5, 19, 4, 18, 3, 2, 10, 1};
constexpr std::uint8_t kLine3[] = {4, 6, 7, 3, 8, 11, 12, 10, 1, 13, 9, 4};
constexpr std::uint8_t kLine4[] = {4, 9, 13, 1, 10, 12, 11, 8, 3, 7, 6, 4};
constexpr std::uint8_t kLine5[] = {14, 16, 14};
constexpr std::uint8_t kLine6[] = {14, 15, 14};
constexpr std::array<std::span<const std::uint8_t>, kCartLineCount> kLines = {kLine1, kLine2, kLine3,
                                                                                kLine4, kLine5, kLine6};

}  // namespace

bool IsCartLine(int line) { return line >= 1 && line <= kCartLineCount; }
bool IsPortStation(int station) { return station >= kFirstPort && station <= kLastPort; }

std::span<const std::uint8_t> LineStations(int line) {
  return IsCartLine(line) ? kLines[static_cast<std::size_t>(line - 1)] : std::span<const std::uint8_t>{};
}

int PositionOnLine(int line, int station) {
  const std::span<const std::uint8_t> stations = LineStations(line);
  for (std::size_t i = 0; i < stations.size(); ++i)
    if (stations[i] == station) return static_cast<int>(i) + 1;
  return 0;
}

std::string_view CartLineName(int line) { return IsCartLine(line) ? TransportLineNames[line - 1] : std::string_view{}; }

std::string_view LineStopName(int line, int position) {
  if (position < 1 || position > static_cast<int>(LineStations(line).size())) return {};
  switch (line) {
    case 1: return LineStopsCapitalHuashan[position];
    case 2: return LineStopsReverse1[position];
    case 3: return LineStopsWestGaochang[position];
    case 4: return LineStopsReverse2[position];
    case 5: return LineStopsPort1[position];
    default: return LineStopsPort2[position];
  }
}

std::string_view CartStationName(int station) {
  return StationNames.Contains(station) ? StationNames[station] : std::string_view{};
}

}  // namespace xv
