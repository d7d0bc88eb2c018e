// The id of a man's child: the man's id plus a fixed offset. Ids come from the server and fill
// the whole 32-bit range, so an id whose counterpart falls outside it names no child (or parent).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace xv {

inline constexpr std::int32_t kChildOfManIdOffset = 30000000;

constexpr std::optional<std::int32_t> ChildIdOfMan(std::int32_t manId) {
  if (manId > std::numeric_limits<std::int32_t>::max() - kChildOfManIdOffset) return std::nullopt;
  return manId + kChildOfManIdOffset;
}

constexpr std::optional<std::int32_t> ManIdOfChild(std::int32_t childId) {
  if (childId < std::numeric_limits<std::int32_t>::min() + kChildOfManIdOffset) return std::nullopt;
  return childId - kChildOfManIdOffset;
}

}  // namespace xv
