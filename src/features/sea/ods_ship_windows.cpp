#include "features/sea/ods_ship_windows.h"

#include <memory>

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

TOds_BuildShip* BuildShipWindow() { return Slot<TOds_BuildShip>().get(); }
TOds_BuildShip& CreateBuildShipWindow() { return Made<TOds_BuildShip>(); }
TOds_SelReBuildShip* RebuildShipWindow() { return Slot<TOds_SelReBuildShip>().get(); }
TOds_SelReBuildShip& CreateRebuildShipWindow() { return Made<TOds_SelReBuildShip>(); }
void CloseRebuildShipWindow() { Slot<TOds_SelReBuildShip>().reset(); }
TOds_SeaSupply* SeaSupplyWindow() { return Slot<TOds_SeaSupply>().get(); }
TOds_SeaSupply& CreateSeaSupplyWindow() { return Made<TOds_SeaSupply>(); }
void CloseSeaSupplyWindow() { Slot<TOds_SeaSupply>().reset(); }
TOds_InvitManGetOnShip* InvitationWindow() { return Slot<TOds_InvitManGetOnShip>().get(); }
TOds_InvitManGetOnShip& CreateInvitationWindow() { return Made<TOds_InvitManGetOnShip>(); }

void FreeShipWindows() {
  Slot<TOds_BuildShip>().reset();
  Slot<TOds_SelReBuildShip>().reset();
  Slot<TOds_SeaSupply>().reset();
  Slot<TOds_InvitManGetOnShip>().reset();
  Slot<TOds_AllotWork>().reset();
}

}  // namespace xv
