// Message 169's horse race on map 6457 (81..86: the riders, the sprint allowance, the track, the
// speed changes, the standings and the riders' walks) and the notices of a start outside an
// event's opening time (39, 71 and 80, the horse race's), registered into the event table.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kRaceRiders = 81, kRaceSprintAllowance = 82, kRaceTrack = 83, kRaceSpeed = 84,
                              kRaceStandings = 85, kRaceRiderWalk = 86;
inline constexpr std::uint8_t kClosedEventA = 39, kClosedEventB = 71, kHorseRaceClosed = 80;

void ReadRaceRiders(Tqe_StageCtrl& ctrl, std::string_view body);
void ReadRaceSpeed(Tqe_StageCtrl& ctrl, std::string_view body);
void ShowRaceStandings(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterHorseRaceSubCodes(SubCodeRouter& router);
// "yyyy/m/d , hh:mm:ss"; empty for a value that is no date.
Bytes OpeningTimeText(double days);

}  // namespace xv
