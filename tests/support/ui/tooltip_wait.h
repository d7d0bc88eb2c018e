// An item cell's tooltip wait on the frame tick: the mouse comes in at one tick, the cell is
// painted at the last tick of the 400 ms wait and twice just after it.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game_clock.h"
#include "ui/item_info_port.h"

namespace xv::test {

struct TooltipWait {
  std::vector<std::uint16_t> atTheLimit;  // item ids shown by the paint at enter + 400
  std::vector<std::uint16_t> after;       // item ids shown by the two paints at enter + 401
};

template <typename Cell>
TooltipWait WaitForTooltip(Cell& cell, std::uint32_t enter) {
  TooltipWait seen;
  std::vector<std::uint16_t>* into = &seen.atTheLimit;
  SetItemInfoHook([&into](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t) {
    into->push_back(id);
  });
  FrameClock = enter;
  cell.MouseEnter();
  FrameClock = enter + 400;
  cell.Paint();
  into = &seen.after;
  FrameClock = enter + 401;
  cell.Paint();
  cell.Paint();
  SetItemInfoHook({});
  return seen;
}

}  // namespace xv::test
