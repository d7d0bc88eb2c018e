// The lists of two travel helpers: the owl that searches resources and the zov talisman that
// remembers places.
#pragma once

#include <cstdint>

namespace xv {

// The owl's list (item 58384, "寻找资源"): rows 1..3 send it out for a resource while it is at home,
// row 4 calls it back while it is out; either way 0x9E 0x33 with the row.
void ChooseOwlSearch(std::int32_t row);

// The zov talisman's list (item 58118, used from the bag or a hot key, after the place test).
void OpenQiankunList();
// Row 1: the place, when it can be remembered, is asked about ("您想记忆这个地点吗？", tag 1,
// answered by the own character); row 2: 0x99 0x20 0x00 while no memory slot is chosen.
void ChooseQiankunAction(std::int32_t row);

}  // namespace xv
