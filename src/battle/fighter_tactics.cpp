#include "battle/fighter_tactics.h"

#include <array>
#include <cstdint>

#include "battle/gu_fight.h"

namespace xv {

void InitFighterTactics(TGU_Fight& f, int unit) {
  // The defaults; the NPC record's values and the presets by kind come with the automatic fighting.
  static constexpr std::array<std::uint8_t, 13> kTacticsDefaults = {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
  auto& record = f.Tactics[BattleIndex(unit, 0, kSideSlots - 1, "side 2")];
  for (std::size_t i = 0; i < kTacticsDefaults.size(); ++i) record[i] = kTacticsDefaults[i];
}

}  // namespace xv
