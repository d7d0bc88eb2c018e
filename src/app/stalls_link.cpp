// The stalls joined to the world: what their windows read of the scene and the own man, the
// item uses that open them, the closing from outside and the rented stall's row refresh.
#include <array>

#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "features/stalls/rov_face_off_form2.h"
#include "features/stalls/stall_money_form.h"
#include "features/stalls/stall_windows.h"
#include "messages/family_ports.h"
#include "screens/qe_control_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/world_services.h"

namespace xv::app {
namespace {

Tqe_Man* StallOwnMan() { return ManManager() != nullptr ? ManManager()->OwnMan : nullptr; }

// Once the stall's item window opens the inventory closes and the item goes on with the
// category step; the portable stall's refusal ends the use there.
UseOutcome OpenedStallItem(const ItemUse& use, StallKind kind) {
  if (!UseStallItem(kind)) return UseOutcome::Done;
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && use.form != nullptr) handler->QueueHide(use.form);
  return UseOutcome::Category;
}

UseOutcome UsePortableStallItem(const ItemUse& use) { return OpenedStallItem(use, StallKind::Portable); }
UseOutcome UseRentedStallItem(const ItemUse& use) { return OpenedStallItem(use, StallKind::Rented); }

constexpr std::array<ItemUseRow, 2> kStallItemRows{{
    {kStallItem, kStallItem, UsePortableStallItem, "stalls"},
    {kRentedStallItem, kRentedStallItem, UseRentedStallItem, "stalls"},
}};

}  // namespace

void ConnectStallsToWorld() {
  StallLinks& links = StallLinkSet();
  links.sceneKind = [] { return SceneCtrl() != nullptr ? static_cast<int>(SceneCtrl()->SceneKind) : 0; };
  links.mapId = [] { return SceneCtrl() != nullptr ? static_cast<int>(SceneCtrl()->MapId) : 0; };
  links.ownPosition = []() -> std::optional<std::pair<int, int>> {
    const Tqe_Man* own = StallOwnMan();
    if (own == nullptr) return std::nullopt;
    return std::pair{own->GetX(), own->GetY()};
  };
  links.haltOwnMan = [] {
    if (Tqe_Man* own = StallOwnMan()) own->Halt();
  };
  links.tileBlocked16 = [](int column, int row) { return TileMap() == nullptr || TileMap()->IsBlocked16(column, row); };
  // The cells that a placed object (a work area) covers, as the walk planner sees them.
  links.itemNpcCell = [](int column, int row) {
    const auto& covers = TheCharacterHooks().placedObjectCovers;
    return covers && covers(column, row);
  };
  links.sceneBlockedCell = [](int row, int column) {
    return SceneMap() == nullptr || SceneMap()->IsBlockedCell(row, column);
  };
  links.rentTerm = [] { return ControlForm() != nullptr ? static_cast<std::int64_t>(ControlForm()->RentTerm1) : 0; };
  links.rentedStallOpen = [] { return ControlForm() != nullptr && ControlForm()->OwnStallOpen == 1; };
  links.setRentedStallOpen = [](bool open) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->OwnStallOpen = open ? 1 : 0;
  };
  links.rentMoney = [] { return ControlForm() != nullptr ? ControlForm()->RentMoney : 0u; };
  links.openCarpetChooser = ShowStallCarpetChooser;
  links.openMoneyBox = [] { Trov_InputEditForm_Money::Open(); };
  AddItemUseRows(kStallItemRows);
  // The activity reset takes the portable stall down; entering the stall market (map 66) sends
  // the take-down itself and closes the windows here.
  // The interruption sends the take-down itself: the port only closes the windows.
  Ports().closeStallWindows = [] { CloseStallWindows(StallKind::Portable); };
  // Entering the stall market takes the own stall down: its open flag (the bar's, as the stall
  // messages keep it), the alchemy furnace with its cursor, and the portable stall's windows.
  SetMapChangeStepAction(OwnMapChangeStep::LeaveStallMarket, [](const OwnMapChange&) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->OwnStallOpen = 0;
    if (Ports().closeFurnace) Ports().closeFurnace();
    CloseStallWindows(StallKind::Portable);
  });
  RoleHookSet().rentedStallRowChanged = [](const StallEntryView& entry, bool putBack, bool shownOnly) {
    TK_StallInOutItemForm* window = TK_StallInOutItemForm::Instance();
    if (window == nullptr || (shownOnly && !window->Visible)) return;
    window->UpdateRow(StallGoodsRecord::From(entry), putBack);
  };
  Services().finishSceneEffect = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  };
}

}  // namespace xv::app
