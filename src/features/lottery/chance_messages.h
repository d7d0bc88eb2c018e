// The activity message's (50) games of chance: the mall and exchange results (95, 99, 125), the
// slot machine (96..98), the poke board (101..104), the on-line slot machine (112, 113), the
// treasure boxes (115, 116, 119) and their ranking (120).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;

void RegisterChanceSubCodes(SubCodeRouter& router);
// The treasure box's drawn item for the special box (37509): chosen by the count.
std::uint16_t SpecialBoxItem(std::uint16_t item, std::uint8_t count);
// Every window of the games of chance closed as its close button does.
void FreeChanceWindows();

}  // namespace xv
