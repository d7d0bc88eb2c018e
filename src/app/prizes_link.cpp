// The prize windows joined to the game: the champion contest's sign-up and prize windows by 169,
// the daily login gift window by command 8030 and by the login's gift state, the exchange window
// by command 8029, the card album's use from the bag, the guardian god items' window with the god
// records of 169/186 and the NPC service's test for a boarded god.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "features/npc_services/npc_services.h"
#include "features/prizes/card_system.h"
#include "features/prizes/day_login_form.h"
#include "features/prizes/guardian_god_form.h"
#include "features/prizes/item_exchange.h"
#include "features/prizes/xv_king_box.h"
#include "features/prizes/xv_king_form.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "windows/item_use.h"
#include "windows/qe_item_form.h"
#include "world/world_services.h"

namespace xv::app {

namespace {
constexpr std::int32_t kExchangeCommand = 8029, kDailyGiftCommand = 8030;
constexpr std::uint8_t kGuardianRecordsSubCode = 186;
}  // namespace

void ConnectPrizes() {
  Services().openDailyGift = [] { OpenDayLogin(); };
  RegisterCommandAction(kDailyGiftCommand, [](Tqe_CommandForm&) { OpenDayLogin(); });
  RegisterCommandAction(kExchangeCommand, [](Tqe_CommandForm&) { OpenItemExchange(); });
  ItemUsePortSet().openCardCollection = [] { OpenCardSystem(); };
  InventoryPortSet().openGuardianWindow = [](int record) { OpenGuardianGod(record); };
  NpcServicePortSet().guardianSpirit = [] { return GuardianSpiritHeld(); };
  EventRouter().Register(kGuardianRecordsSubCode, ReadGuardianRecords);
  // The champion contest's sign-up board (169/170 makes it, 171 and 172 refresh an open one).
  EventPortSet().showChampionTeams = [](bool create) { ShowKingForm(create); };
  // The champion contest's prizes (169/175, 176), also closed by a map change.
  EventPortSet().showChampionPrizes = [](std::size_t filled) { ShowKingBox(static_cast<std::int32_t>(filled)); };
  EventPortSet().closeChampionPrizes = [] { TXV_KingBox::Close(); };
  SetMapChangeStepAction(OwnMapChangeStep::CloseChampionPrize, [](const OwnMapChange&) { TXV_KingBox::Close(); });
}

}  // namespace xv::app
