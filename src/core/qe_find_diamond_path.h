// Walking routes on the diamond cell grids of homes and halls: a best-first search with a
// cost per step and per turn, listing the target and the cells where the route turns.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace xv {

struct TDiamondNode {
  std::uint8_t Blocked = 0;
  // Wider than the 16 bits a 28 x 28 grid needs, so that no grid size can wrap a cost.
  std::int32_t G = 0;
  std::int32_t F = 0;
  // Links are signed bytes; SetSize keeps every index of the grid below 128.
  std::int8_t ParentI = 0;
  std::int8_t ParentJ = 0;
  std::uint8_t Open = 0;
  std::int8_t NextI = 0;
  std::int8_t NextJ = 0;
};

class Tqe_FindDiamondPath {
 public:
  struct Cell {
    std::int32_t I = 0;
    std::int32_t J = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  struct Waypoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
  };

  // Highest count of either index that the signed 8-bit links can address.
  static constexpr std::int32_t kMaxCount = 128;

  // Note the order: the count of the second index comes first. Raises RangeError outside
  // 0 .. kMaxCount; every node is then all zero.
  void SetSize(std::int32_t jCount, std::int32_t iCount);
  // Raises RangeError outside 0 .. kMaxCount squared (no route has more corners than the
  // largest grid has nodes). Forgets the corners and waypoints.
  void SetCapacity(std::int32_t n);
  // Unlinks every node and opens it; blocked flags and costs stay.
  void Reset();
  // Raises RangeError outside the grid.
  void SetBlocked(std::int32_t i, std::int32_t j, std::uint8_t flag);
  // True at once when start equals target. Fails for a start or target outside the grid,
  // for an unreachable target, and for a route with more turns than `Capacity` (the corner
  // list is then empty).
  bool Find(std::int32_t startI, std::int32_t startJ, std::int32_t targetI, std::int32_t targetJ);

  std::int32_t ICount() const { return iCount_; }
  std::int32_t JCount() const { return jCount_; }
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t CornerCount() const { return cornerCount_; }
  // The target first, then the turns back towards the start (which is never listed).
  std::span<const Cell> Corners() const {
    return {corners_.data(), static_cast<std::size_t>(cornerCount_)};
  }
  // Raises RangeError outside the grid.
  const TDiamondNode& Node(std::int32_t i, std::int32_t j) const;

  // The caller's pixel waypoints: `Capacity` entries, of which WaypointCount() are in use.
  std::span<Waypoint> Waypoints() { return waypoints_; }
  std::span<const Waypoint> Waypoints() const { return waypoints_; }
  std::int32_t WaypointCount() const { return waypointCount_; }
  // Raises RangeError outside 0 .. Capacity.
  void SetWaypointCount(std::int32_t n);

 private:
  bool Inside(std::int32_t i, std::int32_t j) const {
    return i >= 0 && i < iCount_ && j >= 0 && j < jCount_;
  }
  TDiamondNode& At(std::int32_t i, std::int32_t j) {
    return nodes_[static_cast<std::size_t>(i) * static_cast<std::size_t>(jCount_) +
                  static_cast<std::size_t>(j)];
  }
  std::int32_t Estimate(std::int32_t i, std::int32_t j) const;
  void Expand(Cell c);
  bool PickBest(Cell& best);
  bool BuildCorners();

  std::vector<TDiamondNode> nodes_;  // ICount rows of JCount nodes, [i][j]
  std::int32_t jCount_ = 0;
  std::int32_t iCount_ = 0;
  Cell start_;
  Cell target_;
  Cell tail_;
  std::int32_t capacity_ = 0;
  std::int32_t cornerCount_ = 0;
  std::vector<Cell> corners_;
  std::int32_t waypointCount_ = 0;
  std::vector<Waypoint> waypoints_;
};

}  // namespace xv
