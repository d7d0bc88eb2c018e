#include "core/qe_find_diamond_path.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "core/qe_find_path.h"

namespace xv {

namespace {

constexpr std::int32_t kStepCost = 10;
constexpr std::int32_t kTurnCost = 11;

// Among equal costs the discovery order bends the route; this order is part of the result.
constexpr std::array<Tqe_FindDiamondPath::Cell, 8> kNeighbours{{
    {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

void CheckRange(std::int32_t value, std::int32_t limit, const char* what) {
  if (value < 0 || value > limit) {
    throw RangeError(std::string("diamond path ") + what + " out of range: " + std::to_string(value));
  }
}

}  // namespace

void Tqe_FindDiamondPath::SetSize(std::int32_t jCount, std::int32_t iCount) {
  CheckRange(jCount, kMaxCount, "size");
  CheckRange(iCount, kMaxCount, "size");
  nodes_.assign(static_cast<std::size_t>(iCount) * static_cast<std::size_t>(jCount), {});
  jCount_ = jCount;
  iCount_ = iCount;
}

void Tqe_FindDiamondPath::SetCapacity(std::int32_t n) {
  CheckRange(n, kMaxCount * kMaxCount, "capacity");
  corners_.assign(static_cast<std::size_t>(n), {});
  waypoints_.assign(static_cast<std::size_t>(n), {});
  capacity_ = n;
  cornerCount_ = 0;
  waypointCount_ = 0;
}

void Tqe_FindDiamondPath::SetWaypointCount(std::int32_t n) {
  CheckRange(n, capacity_, "waypoint count");
  waypointCount_ = n;
}

void Tqe_FindDiamondPath::Reset() {
  for (TDiamondNode& node : nodes_) {
    node.ParentI = node.ParentJ = -1;
    node.NextI = node.NextJ = -1;
    node.Open = 1;
  }
}

void Tqe_FindDiamondPath::SetBlocked(std::int32_t i, std::int32_t j, std::uint8_t flag) {
  if (!Inside(i, j)) throw RangeError("diamond path node out of range");
  At(i, j).Blocked = flag;
}

const TDiamondNode& Tqe_FindDiamondPath::Node(std::int32_t i, std::int32_t j) const {
  if (!Inside(i, j)) throw RangeError("diamond path node out of range");
  return nodes_[static_cast<std::size_t>(i) * static_cast<std::size_t>(jCount_) +
                static_cast<std::size_t>(j)];
}

std::int32_t Tqe_FindDiamondPath::Estimate(std::int32_t i, std::int32_t j) const {
  return kStepCost * std::max(std::abs(target_.I - i), std::abs(target_.J - j));
}

bool Tqe_FindDiamondPath::Find(std::int32_t startI, std::int32_t startJ, std::int32_t targetI,
                               std::int32_t targetJ) {
  if (startI == targetI && startJ == targetJ) return true;
  // A target outside is never discovered; failing now spares the exhaustive search.
  if (!Inside(startI, startJ) || !Inside(targetI, targetJ)) return false;
  start_ = {startI, startJ};
  target_ = {targetI, targetJ};
  TDiamondNode& start = At(startI, startJ);
  start.G = 0;
  start.F = Estimate(startI, startJ);
  tail_ = start_;
  Expand(start_);
  start.Open = 0;
  // Each round closes one open node, so the grid's node count bounds the search even when
  // the caller skipped Reset and left stale links behind.
  for (std::size_t round = 0; round < nodes_.size(); ++round) {
    Cell best;
    if (!PickBest(best)) return false;
    if (best == target_) return BuildCorners();
    Expand(best);
    At(best.I, best.J).Open = 0;
  }
  return false;
}

void Tqe_FindDiamondPath::Expand(Cell c) {
  const TDiamondNode& from = At(c.I, c.J);
  for (const Cell& d : kNeighbours) {
    const Cell n{c.I + d.I, c.J + d.J};
    if (!Inside(n.I, n.J)) continue;
    TDiamondNode& node = At(n.I, n.J);
    if (node.Blocked != 0 || node.Open == 0) continue;
    if (node.ParentI == -1) {
      node.G = from.G + kStepCost;
      node.F = node.G + Estimate(n.I, n.J);
      node.ParentI = static_cast<std::int8_t>(c.I);
      node.ParentJ = static_cast<std::int8_t>(c.J);
      TDiamondNode& tail = At(tail_.I, tail_.J);
      tail.NextI = static_cast<std::int8_t>(n.I);
      tail.NextJ = static_cast<std::int8_t>(n.J);
      tail_ = n;
      continue;
    }
    // A turn costs extra only when a node already reached is reached again.
    const bool straight = d.I == c.I - from.ParentI && d.J == c.J - from.ParentJ;
    const std::int32_t g = from.G + (straight ? kStepCost : kTurnCost);
    if (g < node.G) {
      node.G = g;
      node.F = g + Estimate(n.I, n.J);
      node.ParentI = static_cast<std::int8_t>(c.I);
      node.ParentJ = static_cast<std::int8_t>(c.J);
    }
  }
}

bool Tqe_FindDiamondPath::PickBest(Cell& best) {
  bool found = false;
  std::int32_t bestF = 0;
  const TDiamondNode& start = At(start_.I, start_.J);
  Cell n{start.NextI, start.NextJ};
  for (std::size_t steps = 0; n.I != -1 && steps < nodes_.size(); ++steps) {
    if (!Inside(n.I, n.J)) break;
    const TDiamondNode& node = At(n.I, n.J);
    // Only a strictly smaller F replaces the choice: the earlier discovery wins a tie.
    if (node.Open == 1 && (!found || node.F < bestF)) {
      best = n;
      bestF = node.F;
      found = true;
    }
    n = {node.NextI, node.NextJ};
  }
  return found;
}

bool Tqe_FindDiamondPath::BuildCorners() {
  cornerCount_ = 0;
  int previous = -1;
  int direction = 0;
  Cell u = target_;
  for (std::size_t steps = 0; u != start_; ++steps) {
    const TDiamondNode& node = At(u.I, u.J);
    const Cell parent{node.ParentI, node.ParentJ};
    if (steps == nodes_.size() || !Inside(parent.I, parent.J)) {
      cornerCount_ = 0;
      return false;
    }
    const int step = StepDirection(u.I - parent.I, u.J - parent.J);
    if (step >= 0) direction = step;
    if (direction != previous) {
      if (cornerCount_ == capacity_) {
        cornerCount_ = 0;
        return false;
      }
      corners_[static_cast<std::size_t>(cornerCount_++)] = u;
      previous = direction;
    }
    u = parent;
  }
  return true;
}

}  // namespace xv
