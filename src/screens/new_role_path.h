// The profession path of the new-character screen: which of the two paths the path pop-up chose,
// its flag, and the eight profession codes the screen offers in its order. A new screen starts
// from the defaults.
#pragma once

#include <array>
#include <cstdint>

namespace xv {

struct NewRoleProfessionPath {
  std::uint8_t Path = 0;
  std::uint8_t Flag = 0;
  std::array<std::uint8_t, 8> Codes{1, 128, 1, 128, 4, 8, 132, 134};
};
NewRoleProfessionPath& ProfessionPathChoice();
void ResetProfessionPathChoice();

}  // namespace xv
