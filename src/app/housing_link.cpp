// The estate message's ports to the housing controller and its command list.
#include "app/game_wiring.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_world.h"
#include "messages/estate_plots.h"
#include "world/world_input.h"

namespace xv::app {

void ConnectHousingToEstates() {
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
}

}  // namespace xv::app
