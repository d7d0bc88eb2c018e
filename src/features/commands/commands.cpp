#include "features/commands/commands.h"

namespace xv {

void RegisterCommandMenuCommands() {
  commands::RegisterCombatCommands();
  commands::RegisterTeamCommands();
  commands::RegisterOrgCommands();
}

}  // namespace xv
