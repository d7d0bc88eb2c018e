// The screens' part of the stage machine and of the stage controller's services: the login
// windows, the new-character windows and the message window built and freed with their stages,
// and the shared dialogs, the cursor and the login screens offered to the reply handlers.
#pragma once

namespace xv {

class Tqe_NewRoleForm;
class Tqe_MonthPop;
class Tqe_DatePop;

// Registers the stage parts and fills the stage controller's services; once at start-up,
// after the stage parts' table is cleared and before the first stage is entered.
void RegisterScreens();

// The new-character stage's windows while the stage lasts.
Tqe_NewRoleForm* NewRoleForm();
Tqe_MonthPop* MonthPop();
Tqe_DatePop* DatePop();

// Builds and frees the stages' windows (what the stage parts run).
void BuildLoginWindows();
void FreeLoginWindows();
void BuildNewRoleWindows();
void FreeNewRoleWindows();

}  // namespace xv
