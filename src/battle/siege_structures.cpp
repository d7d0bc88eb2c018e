#include "battle/siege_structures.h"

#include "battle/gu_fight.h"

namespace xv {

// The structures' footprints and their mark bytes come with the siege battles.
void MarkTargetStructure(TGU_Fight& /*f*/, int /*row*/, int /*col*/) {}

void MarkAreaStructure(TGU_Fight& /*f*/, int /*row*/, int /*col*/) {}

void ClearAreaMarks(TGU_Fight& /*f*/) {}

void PlaceSiegeEngine(TGU_Fight& f, int side2Index) {
  Human& h = f.Fighter2(side2Index);
  const bool second = f.BattleArg == 990300;
  if (!second && f.BattleArg != 990200) return;
  const int i = side2Index;
  int x = 0, y = 0;
  if (h.Kind == 50001 || h.Kind == 50003) {
    x = i + (second ? 50 : 49);
    y = second ? 53 : 68;
  } else if (h.Kind == 50002 && i <= 8) {
    // Slot 0 and 1 have their own cells; the odd rest stands on the near row, the even rest on
    // the far one.
    if (i == 0) {
      x = second ? 34 : 37;
      y = second ? 27 : 35;
    } else if (i == 1) {
      x = second ? 48 : 52;
      y = second ? 53 : 68;
    } else if (i == 3 || i == 5 || i == 8) {
      x = i + (second ? 34 : 40);
      y = second ? 27 : 35;
    } else {
      x = i + (second ? 46 : 49);
      y = second ? 53 : 68;
    }
  } else {
    return;
  }
  h.CellX = h.DestCellX = static_cast<std::uint8_t>(x);
  h.CellY = h.DestCellY = static_cast<std::uint8_t>(y);
}

}  // namespace xv
