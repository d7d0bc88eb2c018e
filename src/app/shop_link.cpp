// The NPC shop joined to the game: the dispatcher's handlers and the effect kind that opens a
// shop, the command window's pending-service marker that the close undoes, and what the points
// answers open.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/game_wiring.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/shop/shop_messages.h"
#include "features/shop/vex_store.h"
#include "features/shop/vex_store_form.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "windows/server_list.h"
#include "world/characters/world_population.h"

namespace xv::app {

void ConnectShop() {
  using namespace xv::literals;
  RegisterShopHandlers();
  ShopCloseLinks& close = ShopCloseLinkSet();
  close.pendingServiceMarker = [] {
    const Tqe_CommandForm* form = CommandFormIfMade();
    return form != nullptr ? form->PendingValueOf(PendingFeature::ItemId).value_or(0) : 0;
  };
  close.clearPendingServiceMarker = [] {
    if (Tqe_CommandForm* form = CommandFormIfMade()) form->SetPendingValue(PendingFeature::ItemId, 0);
  };
  // The result notice 39 lets the open shop take its next sale.
  Ports().shopSellReady = [] {
    if (TVex_Store* store = CurrentStore()) store->CloseAllowed = 1;
  };
  PointsLinks& points = PointsLinkSet();
  points.askMonthFee = [] {
    if (Tqe_OKCancelForm* dialog = OKCancelForm())
      dialog->AskWithText("点数确定要转成月费吗？"_gbk, "", [](bool yes, const Bytes&) {
        if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->AnswerMonthFee(yes);
      });
  };
  points.showOldMonthFeeList = [] { BuildServerList(255, 114, {}); };
  // Headquarters 1..n take the organisation ids in order; ids past the ninth have no headquarters.
  points.setHeadquartersOwners = [](std::string_view body) {
    if (Tqe_OrgManager* orgs = OrgManager()) orgs->LoadZoneOwners(body);
  };
}

}  // namespace xv::app
