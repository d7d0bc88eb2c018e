// The game room's sub-codes of the mini-game message (184): table pages, reservations, openings,
// joins, seats, starts, closings and the players present, handed to the lobby; and the end of a
// running board game when the other player leaves its table.
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

void HandleTablePage(Tqe_StageCtrl& ctrl, std::string_view body);        // 32
void HandleTableReservation(Tqe_StageCtrl& ctrl, std::string_view body); // 33
void HandleTableOpening(Tqe_StageCtrl& ctrl, std::string_view body);     // 35
void HandleJoinResult(Tqe_StageCtrl& ctrl, std::string_view body);       // 36
void HandleSeatTaken(Tqe_StageCtrl& ctrl, std::string_view body);        // 37
void HandleSeatLeft(Tqe_StageCtrl& ctrl, std::string_view body);         // 38
void HandleTableStart(Tqe_StageCtrl& ctrl, std::string_view body);       // 39
void HandleTableClosing(Tqe_StageCtrl& ctrl, std::string_view body);     // 40
void HandleRoomPlayers(Tqe_StageCtrl& ctrl, std::string_view body);      // 41
void HandleRoomPlayerChange(Tqe_StageCtrl& ctrl, std::string_view body); // 42

// Sub-codes 32..42 into the mini-game family's router.
void RegisterGameRoomSubCodes(SubCodeRouter& router);

}  // namespace xv
