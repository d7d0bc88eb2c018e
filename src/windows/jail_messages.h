// The flower effect over a character (158) and the jail's messages (175): the prisoner list into
// the jail list window, a rescue's outcome, the answer to an arrest, the own rescue and a
// prisoner's change of look.
#pragma once

#include <functional>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// Filled by the command menu's public-enemy arrest: the fight against the character it chose.
struct JailPorts {
  std::function<void()> startFightWithChosen;
};
JailPorts& JailPortSet();

void HandleFlowerEffectMessage(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleJailMessage(Tqe_StageCtrl& ctrl, std::string_view body);
// The prisoner records after 175/1's two leading bytes into the jail list window.
void ReadJailList(std::string_view body);
void RegisterJailHandlers();

}  // namespace xv
