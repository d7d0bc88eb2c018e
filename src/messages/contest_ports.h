// What the NPC tournament's answers (169/12..24) reach in the windows above the message layer:
// the NPC tournament window and the hero-role choice window. A port left empty does nothing (a
// window that does not exist).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

struct ContestPorts {
  // Trov_NpcRaceForm: the view of sub-code 14..19 rebuilt from the body; false (nothing done)
  // while the window does not exist.
  std::function<bool(std::uint8_t subCode, std::string_view body)> showNpcRace;
  // Its lines replaced by these; false while the window does not exist.
  std::function<bool(std::vector<Bytes> lines)> setNpcRaceLines;
  // Trov_SelectNpcRole: whether it exists; made, added to the window manager and shown with the
  // mode (1 individual, 0 team).
  std::function<bool()> roleChoiceExists;
  std::function<void(std::uint8_t mode)> openRoleChoice;
  // Tqe_JoinRaceForm (169/1): made on first use and shown with the match account and password.
  std::function<void(std::string_view account, std::string_view password)> showSignUpResult;
};

ContestPorts& ContestPortSet();
void ResetContestPorts();

}  // namespace xv
