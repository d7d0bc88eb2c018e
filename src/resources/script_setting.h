// Which script the display shows: the configured ChineseType (0 simplified, 1 traditional),
// which the main window reads from its settings at start, and the test of the system's locale.
#pragma once

#include <cstdint>

namespace xv {

std::int32_t ChineseType();
void SetChineseType(std::int32_t type);

// With false: true when the configured ChineseType is 0 (pictures with lettering then use their
// "s" variants). With true: true when the platform delivers typed text as GBK (every locale but
// zh_TW, zh_HK and zh_MO, whose typed text is BIG5), read afresh.
bool IsSimplifiedMode(bool checkSystem);

}  // namespace xv
