/*
 * Registers the menu's command actions by calling the five group functions one after another.
 */
#include "features/commands/commands.h"

namespace xv {

void RegisterCommandMenuCommands() {
  commands::RegisterCombatCommands();
  commands::RegisterTeamCommands();
  commands::RegisterOrgCommands();
  commands::RegisterForceCommands();
  commands::RegisterPersonalCommands();
}

}  // namespace xv
