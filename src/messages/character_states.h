// Message 185's character-state row (29): the status flags of characters on the map, mirrored
// into a running battle through the battle's ports.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// What the rows reach in the battle layer above; unset hooks do nothing.
struct CharacterStatePorts {
  // The fighter of the character id hidden (value 2 shows it) or its status word set.
  std::function<void(std::int32_t id, std::uint8_t value)> setFighterHidden;
  std::function<void(std::int32_t id, std::uint8_t value, int state)> setFighterStatus;
  // 190/18: every hidden fighter shown.
  std::function<void()> revealHiddenFighters;
};
CharacterStatePorts& CharacterStatePortSet();

// 29: records of u32 character id (not negative), u8 kind, u8 value.
void HandleCharacterStates(Tqe_StageCtrl& ctrl, std::string_view body);

}  // namespace xv
