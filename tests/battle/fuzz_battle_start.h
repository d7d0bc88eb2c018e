// The fuzz targets' battle: entered with a fixed start message whose kind the input's first byte
// picks, so the bodies that follow meet a battle state.
#pragma once

#include <cstdint>

#include "battle/battle_entry.h"
#include "core/errors.h"
#include "fixture_writers/battle_records.h"

namespace xv::fuzz {

// False when the start message was refused (no battle runs then).
inline bool EnterFuzzBattle(Tqe_StageCtrl& ctrl, std::uint8_t pick) {
  fixture::BattleEntryFields start;
  start.kind = static_cast<std::uint8_t>(pick % 33);
  try {
    HandleBattleEntry(ctrl, fixture::BattleEntryBody(start));
  } catch (const GameError&) {
    return false;
  }
  return true;
}

}  // namespace xv::fuzz
