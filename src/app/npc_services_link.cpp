// The NPC service effects join the scene's effect interpreter; the windows their rows open that
// no feature has registered get recording stand-ins.
#include "app/game_wiring.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/npc_services.h"
#include "windows/ods_study_wugon.h"

namespace xv::app {

void ConnectNpcServices() {
  RegisterNpcServiceEffects();
  RegisterStudyWindow();
  RegisterServiceWindowStandIns();
}

}  // namespace xv::app
