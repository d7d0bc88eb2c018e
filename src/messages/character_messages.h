// The stage controller's handlers of the characters on the map and of the players, factions,
// guilds and parties the server tells about: they read the server's records and call the
// character, player and population tables. Each Register…Handlers() puts its family into the
// dispatcher's table.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// Other characters on the map.
void HandleMenEnter(Tqe_StageCtrl& ctrl, std::string_view body);     // 2
void HandleMenWalk(Tqe_StageCtrl& ctrl, std::string_view body);      // 6
void HandleManPlaced(Tqe_StageCtrl& ctrl, std::string_view body);    // 7
void HandleEquip(Tqe_StageCtrl& ctrl, std::string_view body);        // 23
void HandleUnequip(Tqe_StageCtrl& ctrl, std::string_view body);      // 24
void HandleMenRecords(Tqe_StageCtrl& ctrl, std::string_view body);   // 48
void HandleMenRecords2(Tqe_StageCtrl& ctrl, std::string_view body);  // 97
void HandleManLeaves(Tqe_StageCtrl& ctrl, std::string_view body);    // 98
void HandleManMoved(Tqe_StageCtrl& ctrl, std::string_view body);     // 113
void HandleManVehicle(Tqe_StageCtrl& ctrl, std::string_view body);   // 134
void HandleManMark(Tqe_StageCtrl& ctrl, std::string_view body);      // 135
void RegisterCharacterHandlers();

// Players, factions, guilds, parties and small replies.
void HandleMessage3(Tqe_StageCtrl& ctrl, std::string_view body);        // 3
void HandleGameDate(Tqe_StageCtrl& ctrl, std::string_view body);        // 51
void HandlePlayerRecords(Tqe_StageCtrl& ctrl, std::string_view body);   // 64
void HandleFactionRecord(Tqe_StageCtrl& ctrl, std::string_view body);   // 67
void HandleOrgRecords(Tqe_StageCtrl& ctrl, std::string_view body);      // 68
void HandlePartyRecords(Tqe_StageCtrl& ctrl, std::string_view body);    // 69
void HandleFriendOnline(Tqe_StageCtrl& ctrl, std::string_view body);    // 96
void HandleRoleFlags(Tqe_StageCtrl& ctrl, std::string_view body);       // 138
void HandlePlayerValue(Tqe_StageCtrl& ctrl, std::string_view body);     // 150
void HandleRaceSignUp(Tqe_StageCtrl& ctrl, std::string_view body);      // 169
void HandleRoleRecords(Tqe_StageCtrl& ctrl, std::string_view body);     // 170
void RegisterPlayerHandlers();

}  // namespace xv
