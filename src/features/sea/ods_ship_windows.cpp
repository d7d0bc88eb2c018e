/*
 * One call closes the part, rebuild-list, new-ship and supply windows, the stock bar, the dock and
 * the crew windows.
 */
#include "features/sea/ods_ship_windows.h"

#include "features/sea/ods_build_ship.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_do_ship_item.h"

namespace xv {

void FreeShipWindows() {
  CloseDoShipItem();
  if (TOds_BuildStock* bar = BuildStock()) bar->CloseBar();
  FreeDock();
  CloseRebuildShipWindow();
  CloseNewBoatWindow();
  CloseSeaSupplyWindow();
  FreeCrewWindows();
}

}  // namespace xv
