// The four routes of the checkpoint race map: numbered checkpoints and a finish point, each with
// the kind that also picks its marker picture.
#pragma once

#include <cstdint>

namespace xv {

inline constexpr int kCheckpointRaceMap = 6457;
inline constexpr int kCheckpointRoutes = 4;
inline constexpr int kCheckpointsPerRoute = 75;

struct RoutePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  // 0 the finish point, 1..12 an ordinary checkpoint, 255 an empty slot.
  std::uint8_t kind = 255;
};

// The own character's run along a route: the walk requests on the race map report its
// checkpoints and its finish.
struct RaceState {
  std::uint8_t route = 0;       // 1..4 while racing
  std::uint8_t checkpoint = 0;  // 1..75
  std::uint8_t running = 0;     // clicks on the race map walk only while set
};

// Route 1..4, point 1..75; anything else raises RangeError.
const RoutePoint& CheckpointAt(int route, int point);

}  // namespace xv
