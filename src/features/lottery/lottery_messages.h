// Message 151's lottery ranges: the word-ball cards (11..30, HandleLotteryCardMessage) and the
// six-number lottery (31..50, HandleLuckyNumberMessage). Both take the whole body, sub-code
// first. A field of which no byte is left ends a message's handling (RangeError); a 16- or
// 32-bit field cut inside takes its missing high bytes as 0.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

void HandleLotteryCardMessage(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleLuckyNumberMessage(Tqe_StageCtrl& ctrl, std::string_view body);

// The two handlers into the dispatcher, the ticket and prize windows into the window registry
// (rows SelectNumber and NumberGift), the command menu's word-ball entry (8018).
void RegisterLotteryHandlers();
void RegisterLotteryWindows();
// Every lottery window freed (tests, the client's end).
void FreeLotteryWindows();

}  // namespace xv
