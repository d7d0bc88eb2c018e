// What the men's companions share: the walk along a straight segment (horses, followers, pets and
// monsters move alike), the formation of up to three followers behind a man, and the snapping of
// a follower's place to free ground.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace xv {

class Tqe_Man;

// The point reached after `elapsed` ms at `speed` (pixels per 2000 ms) on the segment from start
// to target: truncated toward zero, x + 1 when x + y is odd, never past the target.
std::pair<std::int32_t, std::int32_t> StepAlongSegment(std::int32_t startX, std::int32_t startY, std::int32_t targetX,
                                                       std::int32_t targetY, std::int32_t speed, std::uint32_t elapsed);
// A jump's arc between two map points on the ground plane of the tilted view (the men's and the
// children's jumps): its start there, its velocity per 5 ms (z up is negative) and the point
// of the arc t ms after the start (z above 0: landed).
struct JumpArc {
  float startX = 0, startY = 0;
  float velX = 0, velY = 0, velZ = 0;
};
JumpArc JumpArcBetween(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
struct JumpArcPoint {
  float x = 0, y = 0, z = 0;
};
JumpArcPoint JumpArcAt(float startX, float startY, float startZ, float velX, float velY, float velZ, float t);

// A segment longer than 3000 px in x or y is jumped, not walked.
bool SegmentTooLong(std::int32_t dx, std::int32_t dy);

// The offset of place p (0..n-1) of a formation of n (1..3) companions behind a man facing
// `facing`: tile maps (scene kind 0) and the other maps (1, 6, 8); none in other kinds or for a
// place outside the table.
std::optional<std::pair<std::int32_t, std::int32_t>> CompanionOffset(std::uint8_t sceneKind, int n, int p,
                                                                     std::uint8_t facing);

// The companion's place behind its man: the formation offset added to (x, y), negatives to 0;
// on tile maps and scenes the point moves to the nearest free cell within 50 rings; on zone and
// home maps, when the man cannot reach it, to the cell nearest it that he reaches.
std::pair<std::int32_t, std::int32_t> FormationPlace(const Tqe_Man& man, std::int32_t x, std::int32_t y, int n, int p);

// One companion's walk toward its place, never stepping back: the per-frame step of followers and
// horses. Answers whether the companion still walks.
struct CompanionWalk {
  std::int32_t X = 0, Y = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::int32_t TargetX = 0, TargetY = 0;
  std::uint32_t SegmentTime = 0;

  void Begin(std::int32_t targetX, std::int32_t targetY, std::uint32_t now);
  void Stop(std::uint32_t now);
  // One frame at `speed`: false once the companion stands at its target (or jumped there).
  bool Step(std::int32_t speed, std::uint32_t now);
};

}  // namespace xv
