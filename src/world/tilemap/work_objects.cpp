/*
 * Answers two questions about item ids from fixed tables: whether an id belongs to the work-object
 * set, and whether a tool suits a marker kind. The set is a list of ranges and the tools are
 * listed singly; kind 4 joins the two by falling back on the set. No state is kept, so calls may
 * come in any order.
 */
#include "world/tilemap/work_objects.h"

#include <algorithm>
#include <array>
#include <span>

namespace xv {
namespace {

struct IdRange {
  std::uint16_t from, to;
};

// Both ends of a range belong to it: 44222 is in, 44223 is not. The array size is written out, so
// a new row needs a larger count.
constexpr std::array<IdRange, 11> kWorkObjectRanges = {{{16121, 16125},
                                                       {44201, 44205},
                                                       {44211, 44211},
                                                       {44218, 44222},
                                                       {44226, 44229},
                                                       {44231, 44231},
                                                       {55001, 55003},
                                                       {55028, 55048},
                                                       {59601, 59630},
                                                       {59634, 59663},
                                                       {59667, 59696}}};

// The tools that each work-place marker kind 1..4 takes.
constexpr std::array<std::uint16_t, 6> kKind1Tools = {45010, 45023, 45035, 45039, 45403, 45423};
constexpr std::array<std::uint16_t, 7> kKind2Tools = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
constexpr std::array<std::uint16_t, 6> kKind3Tools = {45007, 45021, 45034, 45038, 45401, 45421};
constexpr std::array<std::uint16_t, 9> kKind4Tools = {45014, 45026, 45214, 45269, 45321, 45036, 45040, 45408, 45428};

bool Listed(std::span<const std::uint16_t> ids, std::uint16_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool IsWorkObjectId(std::uint16_t id) {
  return std::any_of(kWorkObjectRanges.begin(), kWorkObjectRanges.end(),
                     [id](const IdRange& r) { return id >= r.from && id <= r.to; });
}

bool ToolFitsWorkPlace(std::int32_t markerKind, std::uint16_t toolId) {
  switch (markerKind) {
    case 1:
      return Listed(kKind1Tools, toolId);
    case 2:
      return Listed(kKind2Tools, toolId);
    case 3:
      return Listed(kKind3Tools, toolId);
    case 4:
      // Tool 45014 passes by the list, 59601 by the ranges.
      return Listed(kKind4Tools, toolId) || IsWorkObjectId(toolId);
    default:
      return false;
  }
}

}  // namespace xv
