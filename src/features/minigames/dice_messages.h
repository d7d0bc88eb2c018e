// The dice tables' and the word lottery's messages: 154 (a dice table opens), 155 (a throw's
// result), 171 (the team dice), 164..166 (a ticket bought, the draw, the broadcast).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

inline constexpr std::uint16_t kWordLotteryTicket = 40322;

void HandleDiceAndLockList(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleDiceResult(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleTeamDice(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleWordLotteryBought(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleWordLotteryDraw(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleWordLotteryNews(Tqe_StageCtrl& ctrl, std::string_view body);

// The six messages into the dispatcher's table and both tables' scene forwarders.
void RegisterDiceMessageHandlers();

}  // namespace xv
