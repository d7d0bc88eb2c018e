// Tqe_LoginForm and Tqe_DarkCodeForm: the two screens of the login stage. The login screen takes
// an account and a password, checks them locally and logs in; the set-passwords screen lets an
// account without passwords set its password and second password, each typed twice.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "client/secret_text.h"
#include "core/byte_string.h"
#include "screens/login_rules.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"
#include "ui/qe_passwd_editor.h"

namespace xv {

// What the login screens ask of the main window and the stage controller; the defaults reach
// the running game's objects, tests put their own.
struct LoginFormHooks {
  std::function<Bytes()> launcherAccount;
  std::function<SecretText()> launcherPassword;
  // The gateway of the launcher's "-gwsip" and "-gwsport" becomes the server of the first
  // attempt, which connects and logs in; later attempts log in again on the open connection.
  std::function<void(std::string_view account, const SecretText& password)> firstLogin;
  std::function<void(std::string_view account, const SecretText& password)> loginAgain;
  // The gateway's address into the remembered login, for logging in again by itself.
  std::function<void()> rememberHost;
  std::function<void()> quitGame;
  std::function<void(std::string_view password, std::string_view secondPassword)> setPasswords;
};
LoginFormHooks DefaultLoginFormHooks();

class Tqe_LoginForm : public Tqe_Form {
 public:
  explicit Tqe_LoginForm(LoginFormHooks hooks = DefaultLoginFormHooks());
  // The typed password does not outlive the window in memory.
  ~Tqe_LoginForm() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void SubmitLogin();
  // After failure kind 2 the launcher's account comes back; the password is emptied and the
  // account input focused.
  void ClearForRetry();
  void ResetAfterMessage();
  void CloseClicked();
  void FocusPassword();
  void FocusAccount();
  void SetLoginTexts(std::string_view account, std::string_view password);
  void SetAccountText(std::string_view text);

  bool Busy = false;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_DoCloseButton* CloseButton = nullptr;
  std::uint8_t LastFailureKind = 0;
  Tqe_Editor* AccountInput = nullptr;
  Tqe_PasswdEditor* PasswordInput = nullptr;
  std::int32_t AttemptCount = 0;

 private:
  LoginFormHooks hooks_;
};

class Tqe_DarkCodeForm : public Tqe_Form {
 public:
  explicit Tqe_DarkCodeForm(LoginFormHooks hooks = DefaultLoginFormHooks());
  ~Tqe_DarkCodeForm() override;

  // Not empty, and no single byte below 0x21 (a double-byte character's second byte unchecked).
  static bool IsValidPassword(std::string_view text);

  void Submit();
  void FocusFirst();
  void FocusSecond();
  void FocusThird();
  void FocusFourth();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  bool Busy = false;
  bool ErrorShown = false;
  std::uint32_t ErrorStart = 0;
  std::int32_t ErrorPicture = -1;
  std::array<Tqe_PasswdEditor*, 4> Inputs{};
  Tqe_Button* OKButton = nullptr;

 private:
  std::int32_t ErrorLeft() const { return Left + (Width - 400) / 2; }
  std::int32_t ErrorTop() const { return Top + (Height - 110) / 2; }

  LoginFormHooks hooks_;
};

// The login stage's two windows while the stage lasts.
Tqe_LoginForm* LoginForm();
Tqe_DarkCodeForm* DarkCodeForm();

}  // namespace xv
