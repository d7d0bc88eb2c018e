// The six public transport lines as the ticket office, the destination window and the timetable
// board know them: the stations of each line by position, the line's display name of each
// position and its ticket item. Lines 1..4 are carts, 5 and 6 ferries.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace xv {

inline constexpr int kCartLineCount = 6;
inline constexpr std::uint16_t kCartTicketBase = 38000;  // + line
inline constexpr std::uint16_t kFirstCartPass = 38101, kLastCartPass = 38105;
inline constexpr int kFirstPort = 14, kLastPort = 16;

bool IsCartLine(int line);
bool IsPortStation(int station);
// The stations of the line by position (position 1 first); empty outside 1..6.
std::span<const std::uint8_t> LineStations(int line);
// The first position that holds the station on the line; 0 when none.
int PositionOnLine(int line, int station);
// The line's name ("京华上行线" ...); empty outside 1..6.
std::string_view CartLineName(int line);
// The line's display name of a position; empty outside the line.
std::string_view LineStopName(int line, int position);
// Stations 1..19; empty for others.
std::string_view CartStationName(int station);

}  // namespace xv
