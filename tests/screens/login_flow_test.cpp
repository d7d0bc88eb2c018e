// The login stage's screens against the scripted test server: a new account logs in, sets its
// passwords and creates its character; an account with a character asks to enter the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "screen_fixtures.h"
#include "screens/qe_birthday_pops.h"
#include "screens/qe_login_form.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_stages.h"
#include "support/client/game_install_writer.h"
#include "support/client/test_server.h"
#include "support/resources/resource_scope.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// Seven consecutive values, so a raised or misplaced attribute shows up in the bytes of the
// creation record.
constexpr std::array<std::uint8_t, 7> kStartAttributes{8, 9, 10, 11, 12, 13, 14};

// Feeds the editor directly, one byte at a time, without going through the focus or the stage's
// key slots.
void Type(Tqe_Editor& input, std::string_view text) {
  for (char c : text) input.CharInput(c);
}

// Runs the real stage control against a test server over the local connection. While the server
// waits for a record it calls the pump, which runs client frames, so a test can block on the
// server without stalling the client.
class LoginFlow : public ::testing::Test {
 protected:
  // The order matters: data files, handlers and screens have to be in place, and host, port and
  // pump set, before LeaveStage opens the login stage.
  void SetUp() override {
    test::WriteChecksumDataFiles(resources_.dir().path());
    ASSERT_TRUE(server_.Running());
    ResetStageServices();
    ClearStageParts();
    ClearServerMessageHandlers();
    Tqe_StageCtrl::RegisterLoginAndChatHandlers();
    RegisterScreens();
    StageCtrlHooks hooks;
    hooks.processWindowQueues = [] { MenuHandler()->ProcessQueues(); };
    ctrl_ = &CreateStageCtrl(hooks);
    ctrl_->ServerHost = "127.0.0.1";
    ctrl_->ServerPort = server_.Port();
    server_.SetPump([this] { Frame(); });
    ctrl_->LeaveStage();  // the intro gives way to the login stage
  }
  void TearDown() override {
    // The pump calls Frame, which uses ctrl_, so it is removed before the stage control is
    // destroyed.
    server_.SetPump(nullptr);
    DestroyStageCtrl();
    ClearStageParts();
    ClearServerMessageHandlers();
    ResetStageServices();
  }

  // Network events are polled before the tick, so a reply that has arrived can be handled in the
  // same frame. The clock moves by a fixed 20 per frame, whatever the real time.
  void Frame() {
    ctrl_->Commute().PollEvents(1);
    ctrl_->Tick();
    FrameClock += 20;
  }
  // The body of the first record of `code` the client sends, or nothing after the time-out.
  std::optional<Bytes> Received(int code) {
    // The space after the code keeps a wait for 2 from matching a record of code 22 or 25.
    const std::string line = server_.WaitFor("RECORD 1 " + std::to_string(code) + " ");
    if (line.empty()) return std::nullopt;
    return test::ParseRecordReport(line).body;
  }
  // The body travels as hex within a text command, so zero bytes and spaces in it do no harm.
  bool Send(int code, std::string_view body) {
    return server_.Command("SEND 1 " + std::to_string(code) + " " + test_server::ToHex(body));
  }
  // Gives up silently after 300 frames, so callers check the condition again afterwards. A
  // condition that already holds runs no frame.
  void FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) Frame();
  }
  // A failed ASSERT here leaves only this helper, not the calling test.
  void LogIn(std::string_view account, std::string_view password) {
    ASSERT_EQ(ctrl_->Stage(), kStageLogin);
    Tqe_LoginForm* form = LoginForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible);
    form->SetAccountText("");
    Type(*form->AccountInput, account);
    Type(*form->PasswordInput, password);
    form->SubmitLogin();
  }

  test::ScreensScope scope_;
  test::ResourceScope resources_;
  test::TestServer server_;
  Tqe_StageCtrl* ctrl_ = nullptr;
};

// Walks the whole exchange: login (1) and its reply, new passwords (88) and their acceptance (22),
// name check (32) and its answer (37), then creation (25).
TEST_F(LoginFlow, NewAccountSetsPasswordsAndCreatesItsCharacter) {
  LogIn("newbie", "secret1");
  const auto login = Received(1);
  ASSERT_TRUE(login);
  EXPECT_NE(login->find("newbie"), Bytes::npos);

  test_server::PlayCharacter blank;
  blank.attributes = kStartAttributes;
  ASSERT_TRUE(Send(1, test_server::LoginReplyBody(test_server::play::kNewAccountMarker, blank, 0)));
  FramesUntil([] { return DarkCodeForm()->Visible; });
  ASSERT_TRUE(DarkCodeForm()->Visible);
  // The login form may still be visible in the frame where the password window appears, so its
  // hiding is waited for separately.
  FramesUntil([] { return !LoginForm()->Visible; });
  EXPECT_FALSE(LoginForm()->Visible);
  EXPECT_EQ(MenuHandler()->Focus, DarkCodeForm()->Inputs[0]);

  Tqe_DarkCodeForm& passwords = *DarkCodeForm();
  Type(*passwords.Inputs[0], "newpass1");
  // The repeat is typed in capitals and must still match, because the comparison ignores the case
  // of Latin letters.
  Type(*passwords.Inputs[1], "NEWPASS1");
  Type(*passwords.Inputs[2], "second2");
  Type(*passwords.Inputs[3], "second2");
  passwords.Submit();
  const auto set = Received(88);
  ASSERT_TRUE(set);
  EXPECT_NE(set->find("newpass1"), Bytes::npos);  // the builder's own normalisation
  EXPECT_NE(set->find("second2"), Bytes::npos);

  ASSERT_TRUE(Send(22, "\x01"));
  FramesUntil([this] { return ctrl_->Stage() == kStageNewRole; });
  ASSERT_EQ(ctrl_->Stage(), kStageNewRole);
  EXPECT_EQ(LoginForm(), nullptr);  // the login stage's windows went with it
  Tqe_NewRoleForm& form = *NewRoleForm();
  // The first attribute from the login reply has carried over the stage change into the new form.
  EXPECT_EQ(form.Attributes.Values[0], 8);
  form.MouseLeftDown(0, 742, 87);  // the third town
  // Attributes are numbered from 1 here. The five calls raise 1, 2, 3, 1, 2, which turns 8, 9, 10
  // into 10, 11, 11, the 0A 0B 0B expected in the record below.
  for (int i = 0; i < 5; ++i) form.RaiseAttribute(1 + i % 3);
  Type(*form.NameInput, "Hero");
  Type(*form.NicknameInput, "Nick");
  form.SubmitCreate();
  EXPECT_TRUE(form.Busy);
  const auto name = Received(32);
  ASSERT_TRUE(name);
  EXPECT_NE(name->find("Hero"), Bytes::npos);

  // Built by count because a plain literal holding a zero byte would become an empty string view.
  ASSERT_TRUE(Send(37, Bytes(1, '\0')));  // the name is free
  const auto create = Received(25);
  ASSERT_TRUE(create);
  // The step byte, then the record: map 2802, "Hero", "Nick", the attributes, face, body, birthday.
  const Bytes expected = Bytes("\xF2\x0A\x04Hero\x04Nick", 12) +
                         Bytes("\x0A\x0B\x0B\x0B\x0C\x0D\x0E\x01\x01\x01\x01", 11);
  // Only the last 23 bytes are compared, which leaves out the step byte in front. The map is
  // stored low byte first: F2 0A is 0x0AF2, or 2802.
  EXPECT_EQ(create->substr(create->size() - expected.size()), expected);
  EXPECT_EQ(MenuHandler()->ModalFlag, 0);
}

TEST_F(LoginFlow, ATakenNameLetsThePlayerTryAgain) {
  LogIn("newbie", "secret1");
  ASSERT_TRUE(Received(1));
  test_server::PlayCharacter blank;
  blank.attributes = kStartAttributes;
  ASSERT_TRUE(Send(1, test_server::LoginReplyBody(test_server::play::kNewAccountMarker, blank, 0)));
  FramesUntil([] { return DarkCodeForm()->Visible; });
  // Inputs 0 and 1 take the password and its repeat, 2 and 3 the second password and its repeat.
  for (int k = 0; k < 4; ++k) Type(*DarkCodeForm()->Inputs[static_cast<std::size_t>(k)], k < 2 ? "newpass1" : "second2");
  DarkCodeForm()->Submit();
  ASSERT_TRUE(Received(88));
  ASSERT_TRUE(Send(22, "\x01"));
  FramesUntil([this] { return ctrl_->Stage() == kStageNewRole; });
  ASSERT_EQ(ctrl_->Stage(), kStageNewRole);
  Tqe_NewRoleForm& form = *NewRoleForm();
  form.MouseLeftDown(0, 1, 1);
  for (int i = 0; i < 5; ++i) form.RaiseAttribute(2);
  Type(*form.NameInput, "Taken");
  Type(*form.NicknameInput, "Nick");
  form.SubmitCreate();
  ASSERT_TRUE(Received(32));
  // A 1 in this reply means the name is taken, where 0 meant it was free.
  ASSERT_TRUE(Send(37, "\x01"));
  FramesUntil([&form] { return !form.Busy; });
  EXPECT_FALSE(form.Busy);
  EXPECT_EQ(MessageForm()->Text(), Bytes("此名字已有人使用"_gbk));
  // The refusal must also stop the creation record from going out, so the server listens a little
  // longer for code 25.
  EXPECT_TRUE(server_.Quiet("RECORD 1 25 ", 200));
}

TEST_F(LoginFlow, AnAccountWithACharacterAsksToEnterTheWorld) {
  LogIn("sample", "secret1");
  ASSERT_TRUE(Received(1));
  test_server::PlayCharacter hero;
  hero.id = 10001;
  hero.name = "Hero";
  hero.attributes = kStartAttributes;
  ASSERT_TRUE(Send(1, test_server::LoginReplyBody(test_server::play::kPlayMarker, hero, 0)));
  // With the play marker the client sends this by itself, with no further input. The same code
  // carries the new character's record in the creation test.
  const auto enter = Received(25);
  ASSERT_TRUE(enter);
  // Checks the requested stage, not the current one.
  EXPECT_EQ(ctrl_->NextStage, kStageWorld);
  EXPECT_EQ(ctrl_->OwnId, 10001u);
}

// The screen opens with the account input focused: typing and Enter alone log in, no click
// needed first.
TEST_F(LoginFlow, TheScreenOpensReadyForTheKeyboard) {
  ASSERT_NE(LoginForm(), nullptr);
  EXPECT_EQ(MenuHandler()->Focus, LoginForm()->AccountInput);
  // Characters go through the stage's input slots, so this also covers their routing to the
  // focused editor.
  const auto type = [this](std::string_view text) {
    for (char c : text) ctrl_->Slots.character(c);
  };
  const auto enter = [this] {
    std::uint16_t key = 13;
    ctrl_->Slots.keyDown(key, 0);
  };
  type("typist");
  // Enter in the account input only moves the focus to the password. The second Enter, pressed
  // there, submits.
  enter();
  EXPECT_EQ(MenuHandler()->Focus, LoginForm()->PasswordInput);
  type("secret1");
  enter();
  const auto login = Received(1);
  ASSERT_TRUE(login);
  EXPECT_NE(login->find("typist"), Bytes::npos);
}

TEST_F(LoginFlow, AFailedLoginBringsTheScreenBack) {
  LogIn("nobody", "secret1");
  ASSERT_TRUE(Received(1));
  // The length is given because the body starts with a zero byte, which would otherwise end the
  // string.
  ASSERT_TRUE(Send(1, Bytes("\x00\x02", 2)));  // refused: no such account
  FramesUntil([] { return MessageForm()->Visible; });
  ASSERT_TRUE(MessageForm()->Visible);
  // The form stays busy for as long as the message is up. Closing the message is what frees it and
  // clears the password.
  EXPECT_TRUE(LoginForm()->Busy);
  MessageForm()->CloseMessage();
  EXPECT_FALSE(LoginForm()->Busy);
  EXPECT_TRUE(LoginForm()->PasswordInput->Text.empty());
  // "No such account" puts the launcher's account back: none was given here.
  EXPECT_TRUE(LoginForm()->AccountInput->Text.empty());
  Type(*LoginForm()->AccountInput, "somebody");
  Type(*LoginForm()->PasswordInput, "other12");
  LoginForm()->SubmitLogin();
  const auto again = Received(1);
  ASSERT_TRUE(again);  // logged in again on the open connection
}

}  // namespace
}  // namespace xv
