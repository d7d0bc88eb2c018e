// The organisation replies (messages 78..92). So far message 90: the recall vote's notices and,
// under its sub-code 3, the server's answer to the new character's reroll.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// Sub-code 3: seven attribute bytes for the new character, taken only while the new-character
// screen exists; the screen reloads its points from them.
void HandleRecallVote(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterOrgHandlers();

}  // namespace xv
