// The lane markers of the race maps: seven groups of a base map and twenty instances, whose
// numbered markers move to their lane and show while the race stage they belong to is on.
#include <array>

#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

struct Lane {
  std::uint16_t x, y;
};

// A marker's number carries both its stage and its lane: (number - stageBase) / stageDivisor is
// the stage, the last digit the lane. In the 17153 group, 171531002 gives 1002 / 100 = stage 10
// and lane 2 at (836, 901).
struct LaneGroup {
  std::int32_t baseMap;
  std::int32_t firstInstance;
  std::int64_t firstNumber, lastNumber;
  std::int64_t stageBase;
  std::int32_t stageDivisor;
  std::array<Lane, 6> lanes;  // by last digit; (0, 0) names no lane
  std::int32_t depthFirst, depthLast, depthBase;
};

// 17158 has two rows with the same maps, told apart only by their number ranges, so those ranges
// must not overlap.
constexpr std::array<LaneGroup, 8> kLaneGroups = {{
    {17152, 17176, 17152011, 17152011 + 193, 17152000, 10,
     {{{0, 0}, {516, 1059}, {766, 1059}, {1016, 1059}, {1266, 1059}, {0, 0}}}, 5, 20, 75},
    {17153, 17196, 171530101, 171532004, 171530000, 100,
     {{{0, 0}, {586, 901}, {836, 901}, {1083, 900}, {1333, 900}, {0, 0}}}, 5, 20, 74},
    {17154, 17216, 171540101, 171541203, 171540000, 100,
     {{{0, 0}, {1170, 708}, {1420, 708}, {1670, 708}, {0, 0}, {0, 0}}}, 4, 12, 58},
    {17155, 17236, 171550101, 171552004, 171550000, 100,
     {{{0, 0}, {787, 686}, {1037, 686}, {1287, 684}, {1520, 684}, {0, 0}}}, 5, 20, 67},
    {17156, 17256, 171560101, 171562004, 171560000, 100,
     {{{0, 0}, {678, 738}, {928, 738}, {1178, 738}, {1428, 738}, {0, 0}}}, 1, 20, 67},
    {17157, 17276, 17157011, 17157204, 17157000, 10,
     {{{0, 0}, {659, 698}, {909, 698}, {1159, 698}, {1409, 698}, {0, 0}}}, 5, 20, 66},
    {17158, 17296, 17158031, 17158103, 17158000, 10,
     {{{0, 0}, {155, 1155}, {405, 1155}, {655, 1155}, {0, 0}, {0, 0}}}, 3, 10, 67},
    {17158, 17296, 17158111, 17158225, 17158000, 10,
     {{{0, 0}, {483, 826}, {733, 826}, {983, 826}, {1233, 826}, {1483, 826}}}, 5, 20, 67},
}};

// The instance range is half open: 17176 covers 17176 to 17195, the numbers that the built-in
// alias rows send to 17152.
bool InGroup(const LaneGroup& g, std::int32_t map) {
  return map == g.baseMap || (map >= g.firstInstance && map < g.firstInstance + 20);
}

}  // namespace

// The query also writes to the element: position and depth change even when the answer is false.
// Without the map hook the map is 0, which is in no group.
bool TLF_SceneHandle::LaneObjectShown(std::int32_t index, std::int64_t n) {
  const auto& own = SceneMapHookSet().ownMapId;
  const std::int32_t map = own ? own() : 0;
  for (const LaneGroup& g : kLaneGroups) {
    if (!InGroup(g, map) || n < g.firstNumber || n > g.lastNumber) continue;
    TElmHandle& e = Element(kObjectLayer, index);
    // Digits 0 and 6 to 9 fall on the empty lane 0, which leaves the marker where it stands.
    const Lane lane = g.lanes[static_cast<std::size_t>(n % 10 < 6 ? n % 10 : 0)];
    if (lane.x != 0 || lane.y != 0) {
      e.X = lane.x;
      e.Y = lane.y;
    }
    const auto stage = static_cast<std::int32_t>((n - g.stageBase) / g.stageDivisor);
    // Stage 10 of the 17153 group gets depth row 10 + 74 = 84; stages outside the range keep their
    // row.
    if (stage >= g.depthFirst && stage <= g.depthLast) e.DepthRow = static_cast<std::int16_t>(stage + g.depthBase);
    const auto& flag = SceneMapHookSet().eventStageSet;
    // The bounds come first, so the hook is asked only for stages 1 to 22; with no hook the marker
    // stays hidden.
    return stage >= 1 && stage <= 22 && flag && flag(stage);
  }
  // Objects that no group claims are shown.
  return true;
}

}  // namespace xv
