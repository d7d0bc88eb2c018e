// The carts and ferries: the ticket office's and the timetable board's registry windows, and the
// vehicle table joined to the world: the frame's clock and map, the own character and the men on
// the map, the scene tick's step, the frame's depth list and the press on a vehicle.
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_wiring.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/xv_log.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"
#include "features/travel/ods_cart.h"
#include "features/travel/ods_cart_button.h"
#include "features/travel/ods_cart_goal.h"
#include "features/travel/ods_cart_manager.h"
#include "features/travel/ods_cart_schedule.h"
#include "screens/qe_control_form.h"
#include "features/travel/ods_cart_ticket.h"
#include "messages/mini_game_ports.h"
#include "windows/vex_map_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/window_registry.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ods_child_man.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/world_population.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/world_services.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

// The kind of an escort's convoy cart following its man.
constexpr std::int32_t kConvoyCart = 0;

// Null while there is no man manager or no own man yet, so callers test the result before using
// it.
Tqe_Man* OwnMan() {
  Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// Must run once. Several hooks below are wrapped around whatever was set before, so a second run
// would wrap the cart's own step again and update the vehicles twice per tick. Hooks of the same
// name set earlier survive; a later plain assignment would drop the cart step. The lambdas hold no
// game pointers and look up their manager at each call, so they can be set before the world
// exists.
void LinkCartsToWorld() {
  CartWorldLinks& w = CartWorld();
  w.clock = [] {
    CartClock c;
    c.now = GameTickMs();
    // Without a scene only the tick is filled in; minute, map and tile-map flag keep the defaults
    // of CartClock.
    if (const Tqe_SceneCtrl* scene = SceneCtrl()) {
      c.gameMinute = scene->GameMinuteOfDay();
      c.mapId = scene->MapId;
      c.tileMap = scene->SceneKind == kSceneTileMap;
    }
    return c;
  };
  // 0 stands for no own character here, as it does for the cart id below, so neither call needs a
  // role to exist.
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
    // Passing the man's present Direction back moves him without turning him.
    if (Tqe_Man* man = WorldManOfId(id)) man->PlaceAt(x, y, man->Direction);
  };
  w.ownPosition = [](std::int32_t& x, std::int32_t& y) {
    const Tqe_Man* own = OwnMan();
    // On false, x and y are left untouched, so the caller must not read them.
    if (own == nullptr) return false;
    x = own->GetX();
    y = own->GetY();
    return true;
  };
  w.setViewOrigin = [](std::int32_t x, std::int32_t y) {
    // The view is steered by a focus point and not by its corner: an origin of (100, 50) asks for
    // the focus (500, 320). SetFocus has the last word on the origin here, unlike in
    // setOriginExactly.
    if (Tqe_MapCtrl* view = MapView()) view->SetFocus(x + 400, y + 270);
  };
  w.addDrawItem = [](const TOds_Cart& cart, std::int32_t x, std::int32_t y) {
    // The list takes the vehicle's address, which comes back as the untyped pointer in
    // hooks.drawCart. The vehicle must therefore stay in place until the list has been drawn.
    if (Tqe_MapCtrl* view = MapView()) view->AddDrawItem(&cart, DrawKind::Cart, 0, x, y);
  };
  w.itemCount = [](std::uint16_t item) { return Role() != nullptr ? Role()->CountItem(item) : 0; };
  w.gameRoomOpen = [] { return WindowInstance(RegisteredWindow::GameRoom) != nullptr; };
  w.openDestination = [](const TOds_Cart& cart) { OpenCartGoal(cart.Id, cart.Route, cart.StationId); };
  // Lists the party without the own man, the leader first. With leader 5, own man 7 and Members
  // {7, 0, 9} the result is {5, 9}. It is empty without a group, so callers can loop over it
  // unchecked.
  w.partyMembers = [] {
    std::vector<std::int32_t> members;
    const Tqe_Man* own = OwnMan();
    const Tqe_GroupManager* groups = GroupManager();
    // A man's GroupId is looked up as his leader's id, and 0 means he is in no group.
    const Tqe_Group* group = own != nullptr && own->GroupId != 0 && groups != nullptr ? groups->GroupOfLeader(own->GroupId) : nullptr;
    if (group == nullptr) return members;
    if (group->LeaderId != own->Id) members.push_back(group->LeaderId);
    // Both bounds are needed: MemberCount says how many entries are in use, kMembers keeps the
    // index inside the array if the count is larger. Empty places hold 0 and are skipped.
    for (int i = 0; i < group->MemberCount && i < Tqe_Group::kMembers; ++i)
      if (const std::int32_t id = group->Members[static_cast<std::size_t>(i)]; id != 0 && id != own->Id) members.push_back(id);
    return members;
  };
  w.leadsParty = [] {
    const Tqe_Man* own = OwnMan();
    const Tqe_GroupManager* groups = GroupManager();
    const Tqe_Group* group = own != nullptr && own->GroupId != 0 && groups != nullptr ? groups->GroupOfLeader(own->GroupId) : nullptr;
    return group != nullptr && group->LeaderId == own->Id;
  };
  // One convoy in the party is enough. The own role's goods are asked first, then the cart
  // following the own man, then those following the other members.
  w.escortGoods = [] {
    if (Role() != nullptr && Role()->HasEscortGoods()) return true;
    // Accepts null, because a member who is not on this map has no man here; such a member's
    // convoy goes uncounted.
    const auto convoy = [](const Tqe_Man* man) {
      return man != nullptr && man->Follower1 != nullptr && man->Follower1->Kind == kConvoyCart;
    };
    if (convoy(OwnMan())) return true;
    for (const std::int32_t id : CartWorld().partyMembers())
      if (convoy(WorldManOfId(id))) return true;
    return false;
  };
  w.withHorse = [] {
    const Tqe_Man* own = OwnMan();
    return own != nullptr && own->Horse != nullptr;
  };
  w.loadInterior = [](std::string_view name) {
    TLF_SceneHandle* scene = SceneMap();
    if (scene == nullptr) return;
    // A scene that fails to load is logged and goes no further. The caller gets no result, so it
    // cannot tell that the interior is missing.
    try {
      scene->LoadScene(name);
    } catch (const std::exception& e) {
      LogError("cart interior " + std::string(name) + ": " + e.what());
    }
  };
  w.showRidingButtons = [](bool shown) { QueueVehicleButtons(shown); };
  w.setLeaveCaption = [](std::string_view caption) { SetLeaveButtonCaption(caption); };
  w.updateWeather = [](std::uint16_t map) {
    // The hook is fetched at each call, so it may be set after this link is made; until then the
    // call does nothing.
    if (const auto& weather = SceneHookSet().updateSceneWeather) weather(map);
  };
  w.placeChildBeside = [](std::int32_t manId, std::int32_t cart) {
    Tqe_ManManager* men = ManManager();
    if (TOds_ChildManager* children = ChildManager(); children != nullptr && men != nullptr)
      children->PlaceChildBeside(men->IndexOfId(manId), cart);
  };
  w.setChildRiding = [](std::int32_t manId, std::int32_t cart) {
    TOds_ChildManager* children = ChildManager();
    TOds_ChildMan* child = children != nullptr ? children->ChildOfMan(manId) : nullptr;
    // A child with a running activity keeps its CartId, whatever cart is passed.
    if (child != nullptr && child->Activity == 0) child->CartId = cart;
  };
  w.clearActivity = [](std::int32_t manId) {
    if (Tqe_Man* man = WorldManOfId(manId)) man->ActivityShown = 0;
  };
  w.mapGeometry = [] {
    const Tqe_MapCtrl* view = MapView();
    return view != nullptr ? CartMapGeometry{view->MapWidth, view->MapHeight, view->MaxOriginX, view->MaxOriginY}
                           : CartMapGeometry{};
  };
  w.setMapGeometry = [](const CartMapGeometry& g) {
    if (Tqe_MapCtrl* view = MapView()) {
      // The origin limits are written after the size, so the given values are the ones that stand
      // whatever SetMapSize does to them.
      view->SetMapSize(g.width, g.height);
      view->MaxOriginX = g.maxOriginX;
      view->MaxOriginY = g.maxOriginY;
    }
  };
  w.setOriginExactly = [](std::int32_t x, std::int32_t y) {
    if (Tqe_MapCtrl* view = MapView()) {
      // SetFocus may settle on another origin than the one asked for, so the origin is overwritten
      // afterwards. In the reverse order the exact x and y could be lost.
      view->SetFocus(x + 400, y + 245);
      view->OriginX = x;
      view->OriginY = y;
    }
  };
  // At its map's edge the ridden vehicle waits out the scene's timed action under the edge
  // cursor, in target mode, before the rider can press anything on the map again.
  w.edgeCursor = [] {
    constexpr std::int32_t kEdgeCursor = 55;
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->LoadCursorFile(kEdgeCursor, "cursor\\cur40_02.ani");
      cursor->SetKind(kEdgeCursor);
      cursor->SetTargetMode(true);
    }
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->TimedActionTick = FrameClock;
      scene->TimedActionOn = 1;
    }
  };
  // Nearby chat from a vehicle goes to its other passengers on the map while the vehicle is shown
  // from inside; seen from outside, the characters on screen hear it.
  ControlFormServices().cartPassengers = []() -> std::optional<std::vector<std::uint32_t>> {
    const TOds_CartManager* carts = CartManager();
    // No value means the chat is not limited to the vehicle; an empty list means the own man sits
    // inside with nobody else.
    if (carts == nullptr || !carts->InsideView || carts->OwnSlot() < 0) return std::nullopt;
    const Bytes list = carts->FellowPassengerList();
    std::vector<std::uint32_t> ids;
    // The first byte is not part of an id. After it come four-byte ids, lowest byte first: 34 12
    // 00 00 in hex gives 0x1234, or 4660. An incomplete id at the end is ignored. The cast to
    // uint8_t keeps bytes from 0x80 up from spreading their sign over the higher bits.
    for (std::size_t at = 1; at + 4 <= list.size(); at += 4) {
      std::uint32_t id = 0;
      for (std::size_t b = 0; b < 4; ++b) id |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(list[at + b])) << (8 * b);
      ids.push_back(id);
    }
    return ids;
  };

  SceneHooks& hooks = SceneHookSet();
  // The capture copies the old hook before the assignment replaces it, so the earlier managers
  // still run, and run before the vehicles.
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
  hooks.drawItemNpcOverlays = [previous = hooks.drawItemNpcOverlays](Tqe_MapCtrl& view) {
    if (previous) previous(view);
    const Tqe_MenuHandler* menu = MenuHandler();
    // The cast gives null both when nothing is under the pointer and when it is something other
    // than a vehicle, so the label appears for vehicles alone.
    if (const auto* cart = menu != nullptr ? dynamic_cast<const TOds_Cart*>(menu->Hit) : nullptr)
      cart->DrawInfoLabel(view.OriginX, view.OriginY);
  };
  // The inside view: the interior scene with the riders on their seats (a cart's at the
  // screen's corner, a ferry's at the view origin) instead of the map.
  MapViewLinkSet().drawRideScene = [](Tqe_MapCtrl& view) {
    const TOds_CartManager* carts = CartManager();
    const TOds_Cart* own = carts != nullptr ? carts->CartAt(carts->OwnSlot()) : nullptr;
    // False tells the view that no ride scene was drawn.
    if (own == nullptr || !carts->InsideView) return false;
    MapViewLinks& links = MapViewLinkSet();
    // The floor scene gathers its figures through this shared hook, so it is swapped for the
    // riders' collector during the one draw and put back below. Left in place, it would make the
    // ordinary map gather riders only.
    auto collect = std::move(links.collectDrawables);
    links.collectDrawables = [](Tqe_MapCtrl& v) {
      if (Tqe_ManManager* men = ManManager()) men->AddCartRidersToDrawList(v.OriginX, v.OriginY);
    };
    const std::int32_t originX = view.OriginX, originY = view.OriginY;
    // The collector reads the same origin, so floor and riders shift together. With the view at
    // (1200, 800) a cart's interior is drawn from (0, 0) and a ferry's from (1200, 800); the saved
    // origin is restored before the map needs it.
    if (!own->IsFerry()) view.OriginX = view.OriginY = 0;
    view.DrawFloorScene({}, {});
    view.OriginX = originX;
    view.OriginY = originY;
    links.collectDrawables = std::move(collect);
    return true;
  };
  TheCharacterHooks().cartViewActive = [] {
    const TOds_CartManager* carts = CartManager();
    return carts != nullptr && carts->InsideView && carts->OwnSlot() != -1;
  };
  // Takes a copy, so the character hook must be set first, and replacing that one later leaves the
  // children's unchanged.
  TheChildHooks().cartViewActive = TheCharacterHooks().cartViewActive;
  // The view switch leaves a vehicle's inside view, else the own ship's deck; with neither it
  // only hides the buttons again.
  StageWorld().toggleVehicleView = [] {
    TOds_CartManager* carts = CartManager();
    TOds_BoatManager* boats = BoatManager();
    // A vehicle's inside view takes precedence over the deck; the deck is left only when no inside
    // view is open.
    if ((carts == nullptr || !carts->InsideView) && boats != nullptr && boats->OnDeck != 0)
      boats->LeaveDeck();
    else if (carts != nullptr)
      carts->LeaveInsideView();
  };
  TheSeaLinks().showDeckSwitch = [](bool shown) {
    // Hiding covers the vehicle buttons as a group, while showing brings up the view switch alone.
    if (!shown) return QueueVehicleButtons(false);
    if (TOds_CartButton* button = VehicleButtonOf(VehicleButton::ViewSwitch))
      if (Tqe_MenuHandler* m = MenuHandler()) m->QueueShow(button);
  };
  StageWorld().getOffCart = [] {
    if (TOds_CartManager* carts = CartManager()) carts->GetOffCart();
  };
  SetMapChangeStepAction(OwnMapChangeStep::ClearCarts, [](const OwnMapChange&) {
    if (TOds_CartManager* carts = CartManager()) carts->ClearCarts();
  });
  ScenePiecePresses& presses = ScenePiecePressHooks();
  // A press on a vehicle counts as handled even when it is refused, so it does not fall through to
  // the earlier hook. Presses on anything else are passed on to it.
  presses.left = [previous = presses.left](HitObject* hit) {
    if (auto* cart = dynamic_cast<TOds_Cart*>(hit)) {
      // A party member who does not lead it can only press a moving vehicle.
      const Tqe_Man* own = OwnMan();
      const bool follower = own != nullptr && own->InGroup != 0 && own->IsGroupLeader == 0;
      if (!follower || cart->Moving == 1)
        if (TOds_CartManager* carts = CartManager()) carts->OnCartClicked(*cart);
      return true;
    }
    return previous && previous(hit);
  };
}

}  // namespace

// Call once at start-up, because LinkCartsToWorld wraps existing hooks. The ports set after it
// only read the vehicle table and give no value when the man in question is not riding.
void ConnectTravel() {
  RegisterVehicleButtons();
  RegisterCartTicketWindow();
  RegisterCartScheduleWindow();
  LinkCartsToWorld();
  // The riders of the own scheduled vehicle: its id and the occupants of its twenty seats.
  TheCharacterHooks().ownCartRiders = []() -> std::optional<std::pair<std::int32_t, std::array<std::int32_t, 20>>> {
    const TOds_CartManager* carts = CartManager();
    const int slot = carts != nullptr ? carts->OwnSlot() : -1;
    const TOds_Cart* cart = slot >= 0 ? carts->CartAt(slot) : nullptr;
    if (cart == nullptr) return std::nullopt;
    std::array<std::int32_t, 20> seats{};
    // Seats count from 1 and the array from 0, so seat 1 lands at index 0 and seat 20 at index 19.
    // kCartSeats must not exceed 20, as the index is not checked.
    for (int seat = 1; seat <= kCartSeats; ++seat) seats[static_cast<std::size_t>(seat - 1)] = carts->SeatOccupant(slot, seat);
    return std::pair<std::int32_t, std::array<std::int32_t, 20>>{cart->Id, seats};
  };
  // The world map marks the own character at its vehicle; a man who rides is where his vehicle is.
  MapFormPortSet().vehiclePosition = []() -> std::optional<CanvasPoint> {
    const TOds_CartManager* carts = CartManager();
    const int slot = carts != nullptr ? carts->OwnSlot() : -1;
    const TOds_Cart* cart = slot >= 0 ? carts->CartAt(slot) : nullptr;
    if (cart == nullptr) return std::nullopt;
    return CanvasPoint{cart->X, cart->Y};
  };
  MiniGamePortSet().vehicleOf = [](std::int32_t manId) -> std::optional<VehiclePlace> {
    const Tqe_ManManager* men = ManManager();
    // Two steps lead to the vehicle: the man's id gives his place in the man table, then his
    // CartId gives the slot in the vehicle table. The map comes from the man, the position from
    // the vehicle. A CartId of 0 means on foot.
    const Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(manId)) : nullptr;
    const TOds_CartManager* carts = CartManager();
    if (man == nullptr || man->CartId == 0 || carts == nullptr) return std::nullopt;
    const TOds_Cart* cart = carts->CartAt(carts->IndexOfCart(man->CartId));
    if (cart == nullptr) return std::nullopt;
    return VehiclePlace{man->MapId, cart->X, cart->Y};
  };
}

}  // namespace xv::app
