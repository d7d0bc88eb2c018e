#include "screens/qe_login_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "client/prl_files.h"
#include "core/gbk_text.h"
#include "platform/game_path.h"
#include "platform/virtual_keys.h"
#include "screen_fixtures.h"
#include "support/common/temp_dir.h"
#include "screens/screen_drawing.h"
#include "screens/screen_stages.h"
#include "support/ui/golden_image.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// The tests show simplified characters: pictures with lettering are their "s" variants.
const std::vector<test::PictureSpec> kLoginPictures = {
    {"log010s", 591, 284},  {"log011s", 96, 20},    {"log012s", 96, 20},
    {"log013s", 96, 20},    {"xchgpss", 591, 588},  {"pserrs", 400, 110},
    {"dpserrs", 400, 110},  {"psscopes", 400, 110}, {"dpsscops", 400, 110},
    {"crt007", 2, 24},      {"add004", 196, 144},   {"yes001", 96, 20},
};

struct Calls {
  std::vector<std::string> logins;  // "first ACCOUNT PASSWORD" / "again ..."
  std::vector<std::string> passwords;
  int quits = 0;
};

LoginFormHooks Recording(Calls& calls) {
  LoginFormHooks h;
  h.launcherAccount = [] { return Bytes("launcher"); };
  h.launcherPassword = [] { return SecretText(); };
  h.firstLogin = [&calls](std::string_view a, const SecretText& p) {
    calls.logins.push_back("first " + Bytes(a) + " " + p.Reveal());
  };
  h.loginAgain = [&calls](std::string_view a, const SecretText& p) {
    calls.logins.push_back("again " + Bytes(a) + " " + p.Reveal());
  };
  h.quitGame = [&calls] { ++calls.quits; };
  h.setPasswords = [&calls](std::string_view p, std::string_view s) {
    calls.passwords.push_back(Bytes(p) + "/" + Bytes(s));
  };
  return h;
}

void TypeInto(Tqe_Editor& input, std::string_view text) {
  for (char c : text) input.CharInput(c);
}

class LoginFormTest : public ::testing::Test {
 protected:
  LoginFormTest() { SetPrlRootForTests(&files_); }
  ~LoginFormTest() override { SetPrlRootForTests(nullptr); }

  void CloseMessage() {
    MessageForm()->CloseMessage();
    MenuHandler()->ProcessQueues();
  }

  test::ScreensScope scope_{kLoginPictures};
  test::TempDir dir_;
  platform::GameFiles files_{dir_.path()};
  Calls calls_;
};

TEST_F(LoginFormTest, LocalChecksShowTheirTextAndKeepTheScreenUsable) {
  Tqe_LoginForm form(Recording(calls_));
  EXPECT_EQ(form.AccountInput->Text, "launcher");
  form.SetAccountText("");
  form.SubmitLogin();
  EXPECT_EQ(MessageForm()->Text(), Bytes("账号未填写"_gbk));
  EXPECT_TRUE(form.Busy);
  form.SubmitLogin();  // busy: nothing
  CloseMessage();
  // ResetAfterMessage runs through the live login window only; this one is a local window.
  form.ResetAfterMessage();
  EXPECT_FALSE(form.Busy);

  struct Case {
    std::string account, password;
    std::string_view text;
  };
  const Case cases[] = {
      {"abc", "12345", "账号或密码太简单,请重新输入"_gbk},
      {"abcd", "", "密码未填写"_gbk},
      {"abcd", "1234", "账号或密码太简单,请重新输入"_gbk},
  };
  for (const Case& c : cases) {
    form.SetAccountText(c.account);
    form.PasswordInput->SetText(c.password);
    form.SubmitLogin();
    EXPECT_EQ(MessageForm()->Text(), Bytes(c.text)) << c.account << "/" << c.password;
    form.ResetAfterMessage();
    EXPECT_TRUE(form.PasswordInput->Text.empty());
    EXPECT_EQ(MenuHandler()->Focus, form.AccountInput);
  }
  EXPECT_TRUE(calls_.logins.empty());
  EXPECT_EQ(form.AttemptCount, 0);

  // A refused attempt is not counted: the first valid one still connects.
  form.SetAccountText("abcd");
  form.PasswordInput->SetText("pw345");
  form.SubmitLogin();
  EXPECT_EQ(calls_.logins, (std::vector<std::string>{"first ABCD PW345"}));
  EXPECT_EQ(GameCursor()->Kind, 11);
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "prlfile" / "login.dat"));
  form.SubmitLogin();  // waiting for the reply: nothing
  EXPECT_EQ(calls_.logins.size(), 1u);
  form.LastFailureKind = 2;  // no such account: the launcher's account comes back
  form.ResetAfterMessage();
  EXPECT_EQ(form.AccountInput->Text, "launcher");
  form.PasswordInput->SetText("again1");
  form.SubmitLogin();
  EXPECT_EQ(calls_.logins.back(), "again LAUNCHER AGAIN1");
}

TEST_F(LoginFormTest, EnterAndTabMoveBetweenTheInputs) {
  Tqe_LoginForm form(Recording(calls_));
  MenuHandler()->AddWindow(&form);
  form.FocusAccount();
  std::uint16_t key = platform::VK_TAB;
  form.AccountInput->KeyDown(key, 0);
  EXPECT_EQ(MenuHandler()->Focus, form.PasswordInput);
  TypeInto(*form.PasswordInput, "secret");
  key = platform::VK_RETURN;
  form.PasswordInput->KeyDown(key, 0);
  EXPECT_EQ(calls_.logins, (std::vector<std::string>{"first LAUNCHER SECRET"}));
  form.CloseButton->MouseLeftDown(0, 0, 0);
  FrameClock += 300;
  MenuHandler()->PaintWindows();
  EXPECT_EQ(calls_.quits, 1);
  MenuHandler()->RemoveWindow(&form);
}

TEST_F(LoginFormTest, SetPasswordsRules) {
  Tqe_DarkCodeForm form(Recording(calls_));
  MenuHandler()->AddWindow(&form);
  MenuHandler()->SetWindowVisible(&form, true);
  EXPECT_TRUE(Tqe_DarkCodeForm::IsValidPassword("AB\xC4\xE3" "CD"));
  EXPECT_FALSE(Tqe_DarkCodeForm::IsValidPassword("AB CD"));
  auto fill = [&](std::string a, std::string b, std::string c, std::string d) {
    form.Inputs[0]->SetText(a);
    form.Inputs[1]->SetText(b);
    form.Inputs[2]->SetText(c);
    form.Inputs[3]->SetText(d);
  };
  FrameClock = 100000;
  fill("abcdef", "abcdeg", "123456", "123456");
  form.Submit();
  EXPECT_TRUE(form.ErrorShown);
  EXPECT_EQ(form.ErrorPicture, MenuPicture("pserrs"));
  fill("abcde", "ABCDE", "123456", "123456");
  form.Submit();
  EXPECT_EQ(form.ErrorPicture, MenuPicture("psscopes"));
  // While the error shows, the inputs are neither painted nor hit.
  MenuHandler()->SetMousePos(100 + 260 + 5, 5 + 95 + 5);
  MenuHandler()->PaintWindows();
  EXPECT_NE(MenuHandler()->Hit, form.Inputs[0]);
  FrameClock += 2001;
  MenuHandler()->PaintWindows();
  EXPECT_FALSE(form.ErrorShown);
  EXPECT_EQ(form.Inputs[0]->Text, "abcde");  // the typed texts stay

  fill("abcdef", "ABCDEF", "12 456", "12 456");
  form.Submit();
  EXPECT_EQ(form.ErrorPicture, MenuPicture("dpsscops"));
  EXPECT_TRUE(calls_.passwords.empty());
  fill("abcdef", "ABCDEF", "123456", "123456");
  form.Submit();
  form.Submit();  // busy for good
  EXPECT_EQ(calls_.passwords, (std::vector<std::string>{"ABCDEF/123456"}));
  EXPECT_TRUE(form.Busy);
  MenuHandler()->RemoveWindow(&form);
}

TEST_F(LoginFormTest, GoldenLoginScreen) {
  Tqe_LoginForm form(Recording(calls_));
  Tqe_MenuHandler& handler = *MenuHandler();
  handler.AddWindow(&form);
  form.SetAccountText("hero");
  form.PasswordInput->SetText("pw\xC4\xE3");
  form.FocusPassword();
  form.PasswordInput->BlinkTime = 5;  // the caret shows at the next paint
  form.PasswordInput->BlinkPhase = 0;
  handler.SetMousePos(5, 5);
  handler.PaintWindows();
  EXPECT_EQ(form.PasswordInput->Masked, "****");
  EXPECT_EQ(test::CompareWithGolden(scope_.canvas(), test::ScreensGoldenFolder() / "login.ppm"), "");
  handler.RemoveWindow(&form);
}

}  // namespace
}  // namespace xv
