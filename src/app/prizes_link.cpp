// The prize windows joined to the game: the daily login gift window by command 8030 and by the
// login's gift state, the exchange window by command 8029.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "features/prizes/day_login_form.h"
#include "features/prizes/item_exchange.h"
#include "screens/qe_command_form.h"

namespace xv::app {

namespace {
constexpr std::int32_t kExchangeCommand = 8029, kDailyGiftCommand = 8030;
}  // namespace

void ConnectPrizes() {
  Services().openDailyGift = [] { OpenDayLogin(); };
  RegisterCommandAction(kDailyGiftCommand, [](Tqe_CommandForm&) { OpenDayLogin(); });
  RegisterCommandAction(kExchangeCommand, [](Tqe_CommandForm&) { OpenItemExchange(); });
}

}  // namespace xv::app
