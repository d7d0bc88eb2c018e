/*
 * Builds and frees the login, role-creation and note windows and fills the stage services with
 * functions that reach them. RegisterScreens hands the stage a build and a free step for each
 * group; the login and role windows live in one static StageWindows, and the menu handler gets raw
 * pointers to them. The getters return null while a window does not exist, so the service
 * functions look the window up when called and test it.
 */
#include "screens/screen_stages.h"

#include <memory>

#include "client/qe_stage.h"
#include "client/qe_stage_login.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "screens/new_role_path.h"
#include "screens/qe_birthday_pops.h"
#include "screens/qe_command_form.h"
#include "screens/qe_sys_button.h"
#include "screens/qe_control_form.h"
#include "screens/qe_login_form.h"
#include "screens/qe_new_role_form.h"
#include "screens/ods_note_pop.h"
#include "screens/qe_note_form.h"
#include "screens/qe_note_form2.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// Owns the windows, so a member is null before its build step and after its free step.
struct StageWindows {
  std::unique_ptr<Tqe_LoginForm> login;
  std::unique_ptr<Tqe_DarkCodeForm> darkCode;
  std::unique_ptr<Tqe_NewRoleForm> newRole;
  std::unique_ptr<Tqe_MonthPop> month;
  std::unique_ptr<Tqe_DatePop> day;
};

StageWindows& Windows() {
  static StageWindows windows;
  return windows;
}

void AddWindow(Tqe_GrBasic* window) {
  // Without a handler the window exists but is not registered.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(window);
}

template <class T>
void FreeWindow(std::unique_ptr<T>& window) {
  if (!window) return;
  // Unregistered first, as the handler was given a raw pointer that reset would leave dangling.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(window.get());
  window.reset();
}

void SetStageCursorKind(int kind) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
}

}  // namespace

Tqe_LoginForm* LoginForm() { return Windows().login.get(); }
Tqe_DarkCodeForm* DarkCodeForm() { return Windows().darkCode.get(); }
Tqe_NewRoleForm* NewRoleForm() { return Windows().newRole.get(); }
Tqe_MonthPop* MonthPop() { return Windows().month.get(); }
Tqe_DatePop* DatePop() { return Windows().day.get(); }

void BuildLoginWindows() {
  StageWindows& w = Windows();
  w.login = std::make_unique<Tqe_LoginForm>();
  AddWindow(w.login.get());
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetWindowVisible(w.login.get(), true);
  // The screen opens ready to type: the account input has the focus (and its caret), so the
  // keyboard alone logs in (Enter moves on to the password, Enter there submits).
  w.login->FocusAccount();
  // Registered but not shown here; focusSetPasswords puts the focus on it when called.
  w.darkCode = std::make_unique<Tqe_DarkCodeForm>();
  AddWindow(w.darkCode.get());
  // A remembered login fills the fields; the stage controller then logs in with it.
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr || ctrl->RememberedAccount.empty()) return;
  // Unscrambled only when an account is remembered; without a controller or an account the fields
  // stay as the form made them.
  const SecretText password(UnscrambleSavedPassword(ctrl->SavedPassword));
  w.login->SetLoginTexts(ctrl->RememberedAccount, password.Reveal());
}

void FreeLoginWindows() {
  FreeWindow(Windows().login);
  FreeWindow(Windows().darkCode);
}

void BuildNewRoleWindows() {
  StageWindows& w = Windows();
  w.newRole = std::make_unique<Tqe_NewRoleForm>();
  ResetProfessionPathChoice();
  w.month = std::make_unique<Tqe_MonthPop>();
  w.day = std::make_unique<Tqe_DatePop>();
  // The pops have to exist by now, because the form is given plain pointers to them and
  // StageWindows stays their owner.
  w.newRole->SetBirthdayPops(w.month.get(), w.day.get());
  AddWindow(w.newRole.get());
  AddWindow(w.month.get());
  AddWindow(w.day.get());
  w.newRole->FocusName();
}

void FreeNewRoleWindows() {
  // Taken down in the reverse of the order they were registered, the form last.
  FreeWindow(Windows().day);
  FreeWindow(Windows().month);
  FreeWindow(Windows().newRole);
}

namespace {

void BuildNoteForm() {
  Tqe_NoteForm& note = CreateNoteForm();
  AddWindow(&note);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetWindowVisible(&note, true);
  CreateNoteForm2();
  // Placed once both note forms have been created; the bar may be missing, and then nothing is
  // placed.
  if (Tqe_ControlForm* bar = ControlForm()) bar->PlaceLogToggles();
}

void FreeNoteForm() {
  Tqe_MenuHandler* handler = MenuHandler();
  // The form leaves the handler before it is destroyed, so the handler keeps no pointer to it.
  if (handler != nullptr && NoteForm() != nullptr) handler->RemoveWindow(NoteForm());
  DestroyNoteForm();
  DestroyNoteForm2();
}

void ConnectDialogServices(StageServices& s) {
  s.showMessage = [](std::string_view text) {
    if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage(text);
  };
  s.showMessageThen = [](std::string_view text, std::function<void()> then) {
    if (Tqe_MessageForm* box = MessageForm()) {
      box->ShowMessageThen(text, std::move(then));
    } else if (then) {
      // With no message box the follow-up runs at once, so the caller's flow does not stall
      // waiting for a press.
      then();
    }
  };
  s.clearModalState = [] {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, nullptr);
  };
  s.setCursorKind = [](int kind) { SetStageCursorKind(kind); };
}

void ConnectLoginServices(StageServices& s) {
  // Looks the form up at call time: the login stage's build step makes a new one, so a captured
  // pointer would go stale.
  s.loginWindowVisible = [] { return LoginForm() != nullptr && LoginForm()->Visible; };
  s.setLoginLastError = [](std::uint8_t error) {
    if (Tqe_LoginForm* form = LoginForm()) form->LastFailureKind = error;
  };
  s.reenableLogin = [] {
    if (Tqe_LoginForm* form = LoginForm()) form->ResetAfterMessage();
  };
  s.hideLoginWindow = [] {
    if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && LoginForm() != nullptr) {
      handler->QueueHide(LoginForm());
    }
  };
  s.focusSetPasswords = [] {
    if (Tqe_DarkCodeForm* form = DarkCodeForm()) form->FocusFirst();
  };
  s.clearNewRoleBusy = [] {
    if (Tqe_NewRoleForm* form = NewRoleForm()) form->Busy = false;
  };
  s.buildCreateRecord = [] {
    Bytes record;
    // Without the form the caller gets an empty record.
    if (const Tqe_NewRoleForm* form = NewRoleForm()) form->BuildCreateRecord(record);
    return record;
  };
}

}  // namespace

void RegisterScreens() {
  // In each pair the first function builds the group and the second frees it.
  RegisterStagePart(StagePart::LoginWindows,
                    {[](Tqe_StageCtrl&) { BuildLoginWindows(); }, [](Tqe_StageCtrl&) { FreeLoginWindows(); }});
  RegisterStagePart(StagePart::NewRoleWindows, {[](Tqe_StageCtrl&) { BuildNewRoleWindows(); },
                                                [](Tqe_StageCtrl&) { FreeNewRoleWindows(); }});
  RegisterStagePart(StagePart::WorldShownWindows,
                    {[](Tqe_StageCtrl&) { BuildNoteForm(); }, [](Tqe_StageCtrl&) { FreeNoteForm(); }});
  StageServices& services = Services();
  ConnectDialogServices(services);
  ConnectLoginServices(services);
  ConnectNoteFormServices();
  ConnectNoteForm2Services();
  ConnectNotePop();
  ConnectControlForm();
  ConnectCommandForm();
  ConnectSystemButtons();
}

}  // namespace xv
