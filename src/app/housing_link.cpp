// The estate message's ports to the housing controller and its command list.
#include "app/game_wiring.h"

#include <algorithm>
#include <functional>

#include "features/commands/command_world.h"
#include "features/housing/hall_editor.h"
#include "features/housing/hall_windows.h"
#include "features/housing/game_board.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_furnishing.h"
#include "features/housing/home_stalls.h"
#include "features/housing/home_layout.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_world.h"
#include "features/housing/estate_plots.h"
#include "features/housing/zone_store_res_form.h"
#include "screens/qe_sys_button.h"
#include "world/events/vex_event_pack.h"
#include "features/housing/home_handle.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

constexpr std::uint16_t kTaxItem = 63063;
constexpr std::uint16_t kHouseDeed = 40840;

// The first entry of the item in the own character's list 3; -1 without one.
int HousingBagIndex(std::uint16_t itemId, const std::function<bool(const RoleItemEntry&)>& fits) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return -1;
  const RoleItemList& bag = role->ItemList(3);
  for (int i = 0; i < std::min(bag.Length, RoleItemList::kRoom); ++i) {
    const RoleItemEntry& e = bag.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId == itemId && fits(e)) return i;
  }
  return -1;
}

// The tax command and the tax item ask for the own plots with the request flag set; the item
// also sets the command window's tax flag, which lets the list pay with the item.
void ConnectHouseTax() {
  CommandMenuPortSet().wantTaxList = [] {
    if (Tmir_homeHandle* home = HomeHandle()) home->TaxListWanted = true;
  };
  HousingPorts& ports = HousingPortSet();
  ports.taxFlag = [] { return CommandForm().TaxFlag != 0; };
  ports.clearTaxFlag = [] { CommandForm().TaxFlag = 0; };
  EstatePortSet().clearHouseCommandMark = [] { CommandForm().TaxFlag = 0; };
  ports.holdsDeed = [](std::uint16_t floorOne, std::uint16_t floorTwo) {
    return HousingBagIndex(kHouseDeed, [&](const RoleItemEntry& e) { return e.Value == floorOne || e.Value == floorTwo; }) >= 0;
  };
  ports.taxItemPosition = [] { return HousingBagIndex(kTaxItem, [](const RoleItemEntry&) { return true; }); };
  ports.useTaxItem = [](int position) {
    if (Tqe_Role* role = Role()) role->UseItem(3, position, 0);
  };
}

}  // namespace

void ConnectHousingToEstates() {
  // Inside the hall interiors the system buttons give way to the construction window.
  SysButtonWindowSet().hallToolWindowExists = [] { return ZoneWorkForm() != nullptr; };
  EstatePorts& estate = EstatePortSet();
  estate.houseMapId = [](std::uint16_t map, std::uint8_t parcel) { return Tmir_homeHandle::HouseMapId(map, parcel); };
  estate.placePlots = [] {
    if (Tmir_homeHandle* home = HomeHandle()) {
      home->PlaceParcels();
      home->PlaceSigns();
    }
  };
  estate.preparePickUp = PreparePickUpList;
  estate.freePickUp = FreePickUpList;
  estate.showPickUp = ShowPickUpList;
  ParcelClickHook() = [](int x, int y) {
    Tmir_homeHandle* home = HomeHandle();
    if (home == nullptr || home->InLot == 0) return false;
    home->Hit = false;
    home->HitTestParcel(x, y);
    const bool hit = home->Hit;
    home->Hit = false;
    return hit;
  };
  HousingPortSet().finishEffect = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  };
  HomeMouseMoveHook() = [](int x, int y) {
    if (TROV_KDraw* drawer = HomeMap()) drawer->SetMousePos(x, y);
  };
  HomeEditorPressHooks() = {.leftDown = FurnishLeftPress, .leftUp = FurnishLeftRelease, .rightDown = FurnishRightPress};
  // Placed furniture under the mouse takes the press: the left one only in the home view.
  ScenePiecePressHooks().left = [](HitObject* hit) {
    const auto* module = dynamic_cast<TROV_NPCModule*>(hit);
    if (module == nullptr) return false;
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene != nullptr && scene->SceneKind == kSceneHouse) module->LeftClick();
    return true;
  };
  // In the hall view a cabinet or a place to rest under the mouse takes the left press.
  ScenePiecePressHooks().left = [home = ScenePiecePressHooks().left](HitObject* hit) {
    if (home && home(hit)) return true;
    const auto* module = dynamic_cast<TVex_NPCModule*>(hit);
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (module == nullptr || scene == nullptr || scene->SceneKind != kSceneZoneMap ||
        !(IsHallCabinet(module->Part) || IsHallRestPlace(module->Part)))
      return false;
    ClickHallObject(module->Part);
    return true;
  };
  ScenePiecePressHooks().right = [](HitObject* hit) {
    const auto* module = dynamic_cast<TROV_NPCModule*>(hit);
    if (module == nullptr) return false;
    module->RightClick();
    return true;
  };
  HallMouseMoveHook() = [](int x, int y) {
    if (TVex_KDraw* hall = HallMap()) hall->SetMousePos(x, y);
  };
  HallEditorPressHooks() = {.leftDown = HallEditorLeftPress, .leftUp = HallEditorLeftRelease, .rightDown = HallEditorRightPress};
  CommandWorldPortSet().requestZoneBuilding = RequestZoneBuilding;
  ConnectHouseTax();
  RegisterHomeAttributeCommand();
  RegisterHomeStallWindows();
  RegisterGameBoard();
  RegisterZoneStoreRes();
  // A house entrance under the mouse marks its house's label; it and a portal into the house lead
  // only where the parcel list has a house.
  const auto houseOpen = [](std::int32_t floorOneMap) {
    const Tmir_homeHandle* home = HomeHandle();
    return home != nullptr && floorOneMap >= 0 && floorOneMap <= 0xFFFF &&
           home->HasHouseAt(static_cast<std::uint16_t>(floorOneMap));
  };
  EventPackPorts& events = EventPackPortSet();
  events.setHoveredPortal = [](std::int32_t target) {
    if (Tmir_homeHandle* home = HomeHandle()) home->HoverPortal(target);
  };
  events.hasHouseMap = houseOpen;
  SceneEffectPortSet().homeMapOpen = houseOpen;
  SceneEffectPortSet().houseExit = [](std::uint16_t floorMap) {
    Tmir_homeHandle* home = HomeHandle();
    return home != nullptr ? home->ExitOfHouse(floorMap) : std::nullopt;
  };
}

}  // namespace xv::app
