// What the tool and item cursors of the own character ask of the layers above it: the map's work
// areas and farm plots, the advanced skills' work state, the crafting objects. Unset ports answer
// no (a refused work, no plot, state 0) and do nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

struct ToolCursorPorts {
  // The work areas work the map point with the tool (TVex_Work::StartWork); true when begun.
  std::function<bool(std::int32_t x, std::int32_t y, std::uint16_t tool, std::uint16_t value, std::uint8_t sub)> startWork;
  // The farm plot (1..20) under a map point, -1 none; whether that plot is sown.
  std::function<std::int32_t(std::int32_t x, std::int32_t y)> farmPlotAt;
  std::function<bool(std::int32_t plot)> plotSown;
  // The advanced skills' work state.
  std::function<int()> advancedWorkState;
  std::function<void(int state)> setAdvancedWorkState;
  // The object under the mouse is a placed item-NPC.
  std::function<bool()> hoveredItemNpc;
  // The own character is at sea (the boat manager's two sailing flags).
  std::function<bool()> atSea;
  // The crafting object under the mouse opens its window for the held crafting item.
  std::function<void(std::uint16_t itemId)> craftAtHoveredObject;
};
ToolCursorPorts& ToolCursorPortSet();
void ResetToolCursorPorts();

// The seeds: the items a farm plot is sown with.
bool IsSeedItem(std::uint16_t itemId);

}  // namespace xv
