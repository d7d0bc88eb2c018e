// The party, duel and title replies (messages 42..47 and 50): parties and map groups kept in
// step, the team invitation and the duel challenge put to the player, the world-wide lists of
// marked players; message 50's other sub-codes handed on to the activities.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// A party formed (its name cut to 20 bytes; a map group for a leader on the map) and dissolved.
void HandlePartyFormed(Tqe_StageCtrl& ctrl, std::string_view body);      // 42
void HandlePartyDissolved(Tqe_StageCtrl& ctrl, std::string_view body);   // 43
// A member expelled (44) or gone by himself (45; for the leader the whole party ends).
void HandleMemberExpelled(Tqe_StageCtrl& ctrl, std::string_view body);  // 44
void HandleMemberLeft(Tqe_StageCtrl& ctrl, std::string_view body);      // 45
void HandleTeamInvitation(Tqe_StageCtrl& ctrl, std::string_view body);   // 46
// A member joined (sub-code 1), the refused-join notice and the world-wide lists (2..12).
void HandlePartyAndLists(Tqe_StageCtrl& ctrl, std::string_view body);    // 47
void HandleDuelAndActivity(Tqe_StageCtrl& ctrl, std::string_view body);  // 50
void RegisterPartyHandlers();

}  // namespace xv
