// The list of resources an advanced skill lets the own character explore: opened by the exploring
// tools, a chosen row sends the exploration request with the remembered tool.
#pragma once

#include <cstdint>

namespace xv {

// The first ExploreCount(level) resources of (kind, grade) into the shared service list; without
// the entry, or at level 0, "此进阶技能等级不足 无法探勘".
void ChooseResourceToExplore(int kind, int grade);
// Row k asks for the resource at the remembered tool's base + k; a tool without a base sends
// the request with no body.
void ExploreResourceRow(std::int32_t row);

}  // namespace xv
