#include "battle/formations.h"

#include <array>

#include "battle/gu_fight.h"

namespace xv {

int FormationNumber(std::int32_t artCode) {
  static constexpr std::array<std::int32_t, 10> kFormationArts = {0, 101901, 111301, 230601, 261501,
                                                                   190701, 121201, 361101, 212301, 223301};
  for (std::size_t n = 1; n < kFormationArts.size(); ++n)
    if (kFormationArts[n] == artCode) return static_cast<int>(n);
  return 0;
}

int FormationMembers(std::int32_t artCode) {
  static constexpr std::array<int, 10> kFormationMemberCounts = {0, 3, 7, 7, 7, 5, 4, 3, 3, 5};
  return kFormationMemberCounts[static_cast<std::size_t>(FormationNumber(artCode))];
}

// The formation patterns and their cell effects come with the formation arts.
void UpdateFormationCell(TGU_Fight& /*f*/, int /*row*/, int /*col*/, int /*fighter*/) {}

void CountFormationMembers(TGU_Fight& /*f*/) {}

}  // namespace xv
