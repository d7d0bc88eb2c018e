// The general checks every command of the command menu passes before it acts, the scene groups
// and the character rules that single commands test again, all as data.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// What the checks read, taken at the moment of the command.
struct CommandCheckState {
  bool quizWindow = false;
  std::uint8_t quizFlag = 0;
  bool sectBattleWindow = false;
  std::int32_t sceneNumber = 0;
  std::int32_t sceneMode = 0;
  std::uint8_t motion = 0;           // the own man's; 4 a qinggong jump
  bool modalMask = false;
  bool gameRoomWindow = false;
  bool selfPracticeWindow = false;
  std::function<bool()> allowAction;  // the own character's command throttle (none: allowed)
  std::int16_t coma = 0;
  std::uint16_t vehicle = 0;         // 0 none; code div 100 = 5 or 6 a ferry
  std::int32_t mapNumber = 0;        // the own man's
  bool jailMap = false;
  std::int32_t appearance = 0;
  bool transferMode = false;
  bool transferCompleted = false;
  // Called once the checks reach the clearing of the two mentor-list flags.
  std::function<void()> clearMentorFlags;
};

struct CommandCheckResult {
  bool pass = false;
  std::int32_t command = 0;  // the translated number when passed
  Bytes notice;              // the refusal's notice; empty for a silent one
};

// Runs the checks in their order on a menu number. The throttle is asked only when the earlier
// checks passed, through `allowAction` (none: allowed).
CommandCheckResult CheckCommand(std::int32_t menuNumber, const CommandCheckState& state);

// Scene groups and character rules that single commands test.
enum class SceneGroup {
  Special, Quiet, Tournament, NoCommand, OrganisationHall, OrganisationHallInner, PlayerHome,
  Arena, Prison, PrivateFightFree, Port, Inn, NoAttack
};
bool InSceneGroup(SceneGroup group, std::int32_t scene);
// The notice a command gives when it refuses in the group (empty: none or per command).
std::string_view SceneGroupNotice(SceneGroup group);
bool IsStaffId(std::int64_t id);          // 71..400: single commands end silently
bool IsCombatExemptId(std::int64_t id);   // 100..300: no attack, challenge or arrest
bool IsMerchantCode(std::int32_t code);   // 11..18, 138..145

}  // namespace xv
