// Server message 93: numbered notices with parameters, item effects started, expired and
// refused, refused moves, the daily-login gift state, proficiency gains, a kill board, the
// point-exchange and mall lists, the single-duel invitation, a battle countdown and the result
// of a game-card top-up.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// The first body byte is the sub-code; sub-codes 1..4 and 8..11 carry a second selector.
// Fields the body does not hold read as 0 or empty; a parameter count above 5, an item id above
// 65535, a kill-board slot outside 1..5 or a score above 65535 end the message (RangeError)
// with what came before applied.
void RecvNoticeMessage(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterNoticeHandlers();

}  // namespace xv
