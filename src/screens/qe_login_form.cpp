/*
 * Runs the login screen and the set-passwords screen, with their effects on the game going through
 * LoginFormHooks. A login goes from the inputs through upper-casing and the local check to
 * firstLogin or loginAgain, depending on AttemptCount. The set-passwords screen checks four inputs
 * together and either sends two passwords or shows an error picture for a while in place of
 * itself. In both windows Busy blocks a second submission, and typed passwords are overwritten in
 * memory before they are dropped.
 */
#include "screens/qe_login_form.h"

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "screens/login_marker.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "screens/typed_text_rules.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// The inputs of both screens: 10 bytes, large glyphs, yellow on black, caret "crt007".
template <class T>
T& AddInput(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width) {
  T& input = form.NewChild<T>();
  input.SetFontSize(2);
  input.SetMaxLength(10);
  input.FontColor = 0xFFE0;
  input.BackColor = 0;
  input.CaretPicture = MenuPicture("crt007");
  input.SetBounds(left, top, width, 26);
  return input;
}

void Focus(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(widget);
}

void SetCursorKind(std::int32_t kind) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
}

// The typed text in upper case, wiped from memory when it goes.
struct UpperText {
  explicit UpperText(std::string_view typed) : text(UpperCaseTyped(typed)) {}
  ~UpperText() { WipeBytes(text.data(), text.size()); }
  Bytes text;
};

// Both strings are overwritten while they still have their full length; after Clear their sizes
// would no longer cover the typed bytes. A null input is skipped, so the destructors can call this
// without a check.
void WipeInput(Tqe_Editor* input) {
  if (input == nullptr) return;
  WipeBytes(input->Text.data(), input->Text.size());
  WipeBytes(input->DisplayText.data(), input->DisplayText.size());
  input->Clear();
}

}  // namespace

// The lambdas capture nothing and look up the main window and stage controller at each call, so
// the hooks can be made before those objects exist. With either one absent, a hook returns an
// empty value or does nothing.
LoginFormHooks DefaultLoginFormHooks() {
  LoginFormHooks h;
  h.launcherAccount = [] { return Form1() != nullptr ? Form1()->Launcher().account : Bytes(); };
  h.launcherPassword = [] {
    return Form1() != nullptr ? Form1()->Launcher().password : SecretText();
  };
  h.firstLogin = [](std::string_view account, const SecretText& password) {
    Tqe_StageCtrl* ctrl = StageCtrl();
    if (ctrl == nullptr) return;
    if (Form1() != nullptr) {
      // The server address has to be in the controller before ConnectAndLogin runs. Without a main
      // window the controller keeps the host and port it already has.
      ctrl->ServerHost = Form1()->Launcher().gatewayAddress;
      ctrl->ServerPort = Form1()->Launcher().gatewayPort;
    }
    ctrl->ConnectAndLogin(account, password);
  };
  h.loginAgain = [](std::string_view account, const SecretText& password) {
    if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->ResendLogin(account, password);
  };
  h.rememberHost = [] {
    Tqe_StageCtrl* ctrl = StageCtrl();
    if (ctrl != nullptr && Form1() != nullptr) {
      // At most 15 bytes are kept; a shorter or empty address is copied whole, since substr from
      // position 0 cannot go out of range.
      ctrl->RememberedHost = Form1()->Launcher().gatewayAddress.substr(0, 15);
    }
  };
  h.quitGame = [] {
    if (Tqe_StageCtrl* ctrl = StageCtrl()) {
      ctrl->Commute().Disconnect();
      ctrl->QuitFromLogin();
    }
  };
  h.setPasswords = [](std::string_view password, std::string_view second) {
    Tqe_StageCtrl* ctrl = StageCtrl();
    if (ctrl == nullptr) return;
    // Both passwords are stored in the controller before sending, and they are stored even when
    // there is no sender.
    ctrl->SetNewPassword(password);
    ctrl->SetNewSecondPassword(second);
    if (Tqe_MsgSender* sender = ctrl->MsgSender()) sender->SendSetPasswords(password, second);
  };
  return h;
}

// ---- Tqe_LoginForm ----

Tqe_LoginForm::Tqe_LoginForm(LoginFormHooks hooks) : hooks_(std::move(hooks)) {
  SetBounds(105, 170, 591, 284);
  Picture = LetteredPicture("log010");
  OKButton = &NewChild<Tqe_Button>();
  OKButton->SetBounds(159, 215, 48, 20);
  OKButton->Picture = LetteredPicture("log011");
  OKButton->OnClick = [this] { SubmitLogin(); };
  ClearButton = &NewChild<Tqe_Button>();
  ClearButton->SetBounds(285, 215, 48, 20);
  ClearButton->Picture = LetteredPicture("log012");
  ClearButton->OnClick = [this] { ClearForRetry(); };
  CloseButton = &NewChild<Tqe_DoCloseButton>();
  CloseButton->SetBounds(409, 215, 48, 20);
  CloseButton->Picture = LetteredPicture("log013");
  CloseButton->OnClick = [this] { CloseClicked(); };
  AccountInput = &AddInput<Tqe_Editor>(*this, 274, 92, 130);
  // Enter moves from the account to the password and then submits, while Tab only switches between
  // the two inputs.
  AccountInput->OnEnter = [this](std::uint16_t&, ShiftState) { FocusPassword(); };
  AccountInput->OnTab = [this](std::uint16_t&, ShiftState) { FocusPassword(); };
  PasswordInput = &AddInput<Tqe_PasswdEditor>(*this, 274, 152, 130);
  PasswordInput->OnEnter = [this](std::uint16_t&, ShiftState) { SubmitLogin(); };
  PasswordInput->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccount(); };
  SetAccountText("");
  TouchLoginMarker(1);
  SetAccountText(hooks_.launcherAccount ? hooks_.launcherAccount() : Bytes());
  if (hooks_.launcherPassword) {
    const SecretText password = hooks_.launcherPassword();
    if (!password.empty()) PasswordInput->SetText(password.Reveal());
  }
}

Tqe_LoginForm::~Tqe_LoginForm() { WipeInput(PasswordInput); }

// Busy is set before the check and stays set after a login was sent, so repeated clicks or Enter
// presses do nothing. After a refusal it is released by ResetAfterMessage, either when the message
// closes or at once if there is no message window.
void Tqe_LoginForm::SubmitLogin() {
  if (Busy) return;
  Busy = true;
  const UpperText account(AccountInput->Text);
  const UpperText password(PasswordInput->Text);
  if (const auto refusal = LoginRefusal(account.text, password.text)) {
    if (Tqe_MessageForm* box = MessageForm()) {
      // The continuation looks the form up again instead of capturing this, because the login
      // window may be gone by the time the message is closed.
      box->ShowMessageThen(*refusal, [] {
        if (Tqe_LoginForm* form = LoginForm()) form->ResetAfterMessage();
      });
    } else {
      ResetAfterMessage();
    }
    return;
  }
  // Only attempts that pass the local check count. Two refused tries followed by a good one give
  // AttemptCount 1 and use firstLogin; the next good one gives 2 and uses loginAgain.
  ++AttemptCount;
  SetCursorKind(11);
  const SecretText secret(password.text);
  if (AttemptCount == 1) {
    if (hooks_.firstLogin) hooks_.firstLogin(account.text, secret);
  } else if (hooks_.loginAgain) {
    hooks_.loginAgain(account.text, secret);
  }
  if (hooks_.rememberHost) hooks_.rememberHost();
  TouchLoginMarker(2);
}

void Tqe_LoginForm::ClearForRetry() {
  if (LastFailureKind == 2) SetAccountText(hooks_.launcherAccount ? hooks_.launcherAccount() : Bytes());
  WipeInput(PasswordInput);
  FocusAccount();
}

// Also the way back after a refused login: the password is wiped and the account focused before
// Busy lets the next attempt in.
void Tqe_LoginForm::ResetAfterMessage() {
  ClearForRetry();
  Busy = false;
}

void Tqe_LoginForm::CloseClicked() {
  if (hooks_.quitGame) hooks_.quitGame();
}

void Tqe_LoginForm::FocusPassword() { Focus(PasswordInput); }

void Tqe_LoginForm::FocusAccount() { Focus(AccountInput); }

void Tqe_LoginForm::SetLoginTexts(std::string_view account, std::string_view password) {
  SetAccountText(account);
  PasswordInput->SetText(password);
}

void Tqe_LoginForm::SetAccountText(std::string_view text) { AccountInput->SetText(text); }

void Tqe_LoginForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tqe_LoginForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// ---- Tqe_DarkCodeForm ----

Tqe_DarkCodeForm::Tqe_DarkCodeForm(LoginFormHooks hooks) : hooks_(std::move(hooks)) {
  SetBounds(100, 5, 591, 588);
  Picture = LetteredPicture("xchgps");
  // The inputs stand 60 apart, with tops at 95, 155, 215 and 275. The first two take the password
  // and its repeat, the last two the second password and its repeat.
  for (std::size_t k = 0; k < Inputs.size(); ++k) {
    Inputs[k] = &AddInput<Tqe_PasswdEditor>(*this, 260, 95 + 60 * static_cast<std::int32_t>(k), 146);
  }
  const auto next = [this](std::size_t k) {
    // The remainder closes the ring: from input 3, (3 + 1) % 4 leads back to input 0.
    return [this, k](std::uint16_t&, ShiftState) { Focus(Inputs[(k + 1) % Inputs.size()]); };
  };
  for (std::size_t k = 0; k < Inputs.size(); ++k) {
    Inputs[k]->OnTab = next(k);
    Inputs[k]->OnEnter = next(k);
  }
  // This must follow the loop, which gave the last input the same Enter handler as the others; its
  // Tab still goes round to the first.
  Inputs[3]->OnEnter = [this](std::uint16_t&, ShiftState) { Submit(); };
  OKButton = &NewChild<Tqe_Button>();
  OKButton->SetBounds(482, 507, 48, 20);
  OKButton->Picture = LetteredPicture("log011");
  OKButton->OnClick = [this] { Submit(); };
}

Tqe_DarkCodeForm::~Tqe_DarkCodeForm() {
  for (Tqe_PasswdEditor* input : Inputs) WipeInput(input);
}

bool Tqe_DarkCodeForm::IsValidPassword(std::string_view text) { return IsPrintableGbkText(text); }

// Unlike the login screen, Busy is set only once the check has passed, so a refused entry can be
// corrected and submitted again while the error picture is still up. The inputs keep their texts
// after a refusal, and only one text of each pair is sent.
void Tqe_DarkCodeForm::Submit() {
  if (Busy) return;
  const UpperText password(Inputs[0]->Text);
  const UpperText again(Inputs[1]->Text);
  const UpperText second(Inputs[2]->Text);
  const UpperText secondAgain(Inputs[3]->Text);
  const DarkCodeError error = CheckNewPasswords(password.text, again.text, second.text, secondAgain.text);
  if (error == DarkCodeError::None) {
    Busy = true;
    if (hooks_.setPasswords) hooks_.setPasswords(password.text, second.text);
    return;
  }
  ErrorPicture = MenuPicture(DarkCodeErrorPicture(error, IsSimplifiedMode(false)));
  ErrorShown = true;
  ErrorStart = FrameClock;
}

void Tqe_DarkCodeForm::FocusFirst() { Focus(Inputs[0]); }
void Tqe_DarkCodeForm::FocusSecond() { Focus(Inputs[1]); }
void Tqe_DarkCodeForm::FocusThird() { Focus(Inputs[2]); }
void Tqe_DarkCodeForm::FocusFourth() { Focus(Inputs[3]); }

void Tqe_DarkCodeForm::Paint() {
  // Painting itself ends the error display. An error started at clock 5000 is still drawn at 7000
  // and gone at the first painting after that.
  if (ErrorShown && FrameClock - ErrorStart > 2000) ErrorShown = false;
  if (ErrorShown) {
    // The picture is centred as 400 by 110 within the form: at the constructor's bounds its left
    // is 100 + 191 / 2 = 195 and its top 5 + 478 / 2 = 244.
    DrawMenuPicture(ErrorPicture, ErrorLeft(), ErrorTop(), true);
  } else {
    DrawMenuPicture(Picture, Left, Top, true);
  }
}

void Tqe_DarkCodeForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Paint comes before the test of ErrorShown because it may clear the flag; the inputs then
  // return in the same frame as the form's picture.
  Paint();
  const std::int32_t mx = handler.PaintMouseX();
  const std::int32_t my = handler.PaintMouseY();
  if (ErrorShown) {
    // The error picture replaces the whole screen: no child is painted or hit.
    if (MenuPictureOpaqueAt(ErrorPicture, mx - ErrorLeft(), my - ErrorTop())) handler.ClaimHit(this);
    return;
  }
  if (MenuPictureOpaqueAt(Picture, mx - Left, my - Top)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
