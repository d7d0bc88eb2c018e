/*
 * Keeps one shared profession path; resetting assigns in place, so references stay valid.
 */
#include "screens/new_role_path.h"

namespace xv {

NewRoleProfessionPath& ProfessionPathChoice() {
  static NewRoleProfessionPath path;
  return path;
}

void ResetProfessionPathChoice() { ProfessionPathChoice() = {}; }

}  // namespace xv
