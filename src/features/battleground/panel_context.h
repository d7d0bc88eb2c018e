// What the panel, its commands and its chat line read of the world through the battle's ports:
// the own map, the own character and the frame clock; and the panel's click-box test.
#pragma once

#include <cstdint>

#include "battle/battle_ports.h"

namespace xv::panel {

inline std::int32_t OwnMap() {
  const auto& port = BattlePortSet().ownMapId;
  return port ? port() : 0;
}

inline std::int32_t OwnCharacter() {
  const auto& port = BattlePortSet().ownCharacterId;
  return port ? port() : 0;
}

inline std::uint32_t NowMs() {
  const auto& port = BattlePortSet().frameClockMs;
  return port ? port() : 0;
}

// The point lies in the box from (left, top) up to, not including, (right, bottom).
inline bool InBox(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace xv::panel
