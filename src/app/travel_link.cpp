// The carts and ferries: the ticket office's and the timetable board's registry windows, and the
// vehicle table joined to the world: the frame's clock and map, the own character and the men on
// the map, the scene tick's step, the frame's depth list and the press on a vehicle.
#include "app/game_wiring.h"
#include "features/travel/ods_cart_goal.h"
#include "features/travel/ods_cart_manager.h"
#include "features/travel/ods_cart_schedule.h"
#include "features/travel/ods_cart_ticket.h"
#include "ui/game_clock.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

Tqe_Man* OwnMan() {
  Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

void LinkCartsToWorld() {
  CartWorldLinks& w = CartWorld();
  w.clock = [] {
    CartClock c;
    c.now = GameTickMs();
    if (const Tqe_SceneCtrl* scene = SceneCtrl()) {
      c.gameMinute = scene->GameMinuteOfDay();
      c.mapId = scene->MapId;
      c.tileMap = scene->SceneKind == kSceneTileMap;
    }
    return c;
  };
  w.ownId = [] { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; };
  w.ownCartId = [] { return Role() != nullptr ? Role()->CartId : std::uint16_t{0}; };
  w.setOwnCartId = [](std::uint16_t id) {
    if (Tqe_Role* role = Role()) role->CartId = id;
  };
  w.onMap = [](std::int32_t id) { return WorldManOfId(id) != nullptr; };
  w.setRiding = [](std::int32_t id, std::int32_t cart) {
    if (Tqe_Man* man = WorldManOfId(id)) man->CartId = cart;
  };
  w.placeMan = [](std::int32_t id, std::int32_t x, std::int32_t y) {
    if (Tqe_Man* man = WorldManOfId(id)) man->PlaceAt(x, y, man->Direction);
  };
  w.ownPosition = [](std::int32_t& x, std::int32_t& y) {
    const Tqe_Man* own = OwnMan();
    if (own == nullptr) return false;
    x = own->GetX();
    y = own->GetY();
    return true;
  };
  w.setViewOrigin = [](std::int32_t x, std::int32_t y) {
    if (Tqe_MapCtrl* view = MapView()) view->SetFocus(x + 400, y + 270);
  };
  w.addDrawItem = [](const TOds_Cart& cart, std::int32_t x, std::int32_t y) {
    if (Tqe_MapCtrl* view = MapView()) view->AddDrawItem(&cart, DrawKind::Cart, 0, x, y);
  };
  w.itemCount = [](std::uint16_t item) { return Role() != nullptr ? Role()->CountItem(item) : 0; };
  w.gameRoomOpen = [] { return WindowInstance(RegisteredWindow::GameRoom) != nullptr; };
  w.openDestination = [](const TOds_Cart& cart) { OpenCartGoal(cart.Id, cart.Route, cart.StationId); };

  SceneHooks& hooks = SceneHookSet();
  hooks.updateManagers = [previous = hooks.updateManagers] {
    if (previous) previous();
    if (TOds_CartManager* carts = CartManager()) carts->Update();
  };
  hooks.collectCarts = [](std::int32_t x, std::int32_t y) {
    if (TOds_CartManager* carts = CartManager()) carts->AddVisible(x, y);
  };
  hooks.drawCart = [](const void* cart, std::int32_t x, std::int32_t y) {
    // The depth list holds the table's own vehicles.
    const_cast<TOds_Cart*>(static_cast<const TOds_Cart*>(cart))->Draw(x, y, GameTickMs());
  };
  ScenePiecePresses& presses = ScenePiecePressHooks();
  presses.left = [previous = presses.left](HitObject* hit, bool modal) {
    if (auto* cart = dynamic_cast<TOds_Cart*>(hit)) {
      if (!modal)
        if (TOds_CartManager* carts = CartManager()) carts->OnCartClicked(*cart);
      return true;
    }
    return previous && previous(hit, modal);
  };
}

}  // namespace

void ConnectTravel() {
  RegisterCartTicketWindow();
  RegisterCartScheduleWindow();
  LinkCartsToWorld();
}

}  // namespace xv::app
