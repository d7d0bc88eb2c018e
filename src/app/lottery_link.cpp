// The lottery and the games of chance joined to the game: message 151's two ranges, message
// 50's games of chance, the ticket, prize and slot-prize windows under the registry rows that the
// NPC services open, and the hooks through which the inventory, the stage and the small
// confirmation dialog reach the slot machines, the poke board and the treasure boxes.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "features/event_windows/rov_ok_cancel_form.h"
#include "features/lottery/chance_messages.h"
#include "features/lottery/dru_laba.h"
#include "features/lottery/lottery_messages.h"
#include "features/lottery/rov_happy_poke.h"
#include "features/lottery/rov_laba.h"
#include "features/lottery/tb_num_gift_form.h"
#include "features/lottery/treasure_box.h"
#include "messages/activity_message.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "ui/window_registry.h"
#include "windows/item_use.h"
#include "windows/qe_item_form.h"
#include "windows/qe_item_info_form.h"
#include "world/characters/qe_npc.h"

namespace xv::app {

void ConnectLottery() {
  RegisterLotteryHandlers();
  RegisterLotteryWindows();
  RegisterChanceSubCodes(ActivityRouter());
  EstateRouter().Register(78, [](Tqe_StageCtrl&, std::string_view body) { SetLottoPeriod(body); });
  RegisterSlotPrizeChoiceWindow();
  TheNpcHooks().openSlotPrizeChoice = [] {
    EnsureWindow(RegisteredWindow::SlotPrizeChoice);
    OpenWindow(RegisteredWindow::SlotPrizeChoice);
  };
  Services().pokeBoardOpen = [] { return PokeBoard() != nullptr; };
  Services().closePokeBoard = [] { TRov_HappyPoke::Close(); };
  SmallConfirmPortSet().setSpinAllowed = [](bool allowed) {
    if (TRov_Laba* board = SlotMachineBoard()) board->SpinAllowed = allowed;
  };
  ItemUsePortSet().keyBoxRememberRow = [](int row) {
    if (TDRU_Laba* box = TreasureBoxWindow()) box->RememberedRow = row;
  };
  InventoryPortSet().showTreasureBox = [](int kind) { ShowTreasureBox(kind); };
  ItemInfoServices().slotMachineWindowExists = [] { return OnlineSlotMachine() != nullptr; };
}

}  // namespace xv::app
