#include "battle/skill_tables.h"

namespace xv {

// Until the lists are filled from the role, every command's list stays as it is.
void TGU_Fight::RebuildSkillTables() {}

}  // namespace xv
