// The NPC service effects join the scene's effect interpreter; the windows their rows open that
// no feature has registered get recording stand-ins. The fort war's refusals read the command
// menu, the organisations' sea base and the own ship.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/npc_services.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::app {
namespace {

constexpr std::size_t kSeaBasePlace = 8;  // the ninth hall place
constexpr std::uint8_t kGhostBoat = 7;

// The own organisation holds the sea base.
bool OwnsSeaBase() {
  const Tqe_Role* role = Role();
  const Tqe_OrgManager* orgs = OrgManager();
  if (role == nullptr || orgs == nullptr || role->GetOrgId() == 0) return false;
  return orgs->PlaceOwners[kSeaBasePlace] == role->GetOrgId();
}

}  // namespace

void ConnectNpcServices() {
  RegisterNpcServiceEffects();
  RegisterServiceWindowStandIns();
  NpcServicePortSet().ownsSeaBase = OwnsSeaBase;
  StageServices& services = Services();
  services.inHeadquartersOrg = OwnsSeaBase;
  services.fortWarBlocked = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr && menu->FortWarBlock != 0;
  };
  services.onGhostBoat = [] {
    const TOds_BoatManager* boats = BoatManager();
    const TOds_Boat* ship = boats != nullptr ? boats->OwnShip() : nullptr;
    return ship != nullptr && ship->Kind == kGhostBoat;
  };
}

}  // namespace xv::app
