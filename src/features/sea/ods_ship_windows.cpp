#include "features/sea/ods_ship_windows.h"

#include <memory>

#include "features/sea/ods_build_ship.h"

namespace xv {
namespace {

template <typename T>
std::unique_ptr<T>& Slot() {
  static std::unique_ptr<T> instance;
  return instance;
}

template <typename T>
T& Made() {
  if (!Slot<T>()) Slot<T>() = std::make_unique<T>();
  return *Slot<T>();
}

}  // namespace

TOds_SelReBuildShip* RebuildShipWindow() { return Slot<TOds_SelReBuildShip>().get(); }
TOds_SelReBuildShip& CreateRebuildShipWindow() { return Made<TOds_SelReBuildShip>(); }
void CloseRebuildShipWindow() { Slot<TOds_SelReBuildShip>().reset(); }
TOds_SeaSupply* SeaSupplyWindow() { return Slot<TOds_SeaSupply>().get(); }
TOds_SeaSupply& CreateSeaSupplyWindow() { return Made<TOds_SeaSupply>(); }
void CloseSeaSupplyWindow() { Slot<TOds_SeaSupply>().reset(); }
TOds_InvitManGetOnShip* InvitationWindow() { return Slot<TOds_InvitManGetOnShip>().get(); }
TOds_InvitManGetOnShip& CreateInvitationWindow() { return Made<TOds_InvitManGetOnShip>(); }

void FreeShipWindows() {
  FreeDock();
  Slot<TOds_SelReBuildShip>().reset();
  Slot<TOds_SeaSupply>().reset();
  Slot<TOds_InvitManGetOnShip>().reset();
  Slot<TOds_AllotWork>().reset();
}

}  // namespace xv
