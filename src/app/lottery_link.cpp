// The six-number lottery joined to the game: its two ranges of message 151 and its ticket and
// prize windows under the registry rows that the NPC services open.
#include "app/game_wiring.h"
#include "features/lottery/lottery_messages.h"

namespace xv::app {

void ConnectLottery() {
  RegisterLotteryHandlers();
  RegisterLotteryWindows();
}

}  // namespace xv::app
