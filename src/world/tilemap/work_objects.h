// The map objects the own character works at without walking up to them first.
#pragma once

#include <cstdint>

namespace xv {

// True for the ids of the work-object set, false for every other id.
bool IsWorkObjectId(std::uint16_t id);

// Whether the held tool's item id fits the work-place marker kind under the mouse (1..4; kind 4
// also takes every work object); any other kind fits nothing.
bool ToolFitsWorkPlace(std::int32_t markerKind, std::uint16_t toolId);

}  // namespace xv
