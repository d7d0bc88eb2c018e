// The expired account's card rules, the gift pick's choice and the real-name registration: what
// each card number leads to, what the registration sends and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "screens/screen_fixtures.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"
#include "windows/account_card_forms.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// DecideCard turns a number and a password into a rule and a text. For the AskMethod rules the
// text is ready to send: gf12 with pw becomes GF, the digits filled with zeros to eight, then @#@
// and the password filled with blanks to ten characters.
TEST(CardRules, TheCardNumberChoosesWhatFollows) {
  struct Case {
    const char* number;
    CardRule rule;
    const char* text;
  };
  // Neighbouring rows fix the borders: GD253100 still asks while GD253101 goes at once, and
  // letters after GF give the same SendPending as the unknown prefix AB. The gf row comes out in
  // capitals, the td row keeps its case, and its blank is dropped before 7 is filled to 00000007.
  const Case cases[] = {
      {"GF123456789", CardRule::SendAsTyped, ""},  // 11 characters, whatever the prefix
      {"gf12", CardRule::AskMethodGF, "GF00000012@#@pw        "},
      {"GD253101", CardRule::SendNow, ""},
      {"GD253100", CardRule::AskMethodGD, "GD00253100@#@pw        "},
      {"GH426200", CardRule::GiftPick, ""},
      {"GH475596", CardRule::SendPending, ""},  // outside the gift range: sent at once
      {"td 7", CardRule::OtherAccount, "td00000007"},
      {"AB12", CardRule::SendPending, ""},
      {"GFxyz", CardRule::SendPending, ""},
  };
  for (const Case& c : cases) {
    const CardDecision d = DecideCard(c.number, "pw");
    EXPECT_EQ(d.rule, c.rule) << c.number;
    EXPECT_EQ(d.text, c.text) << c.number;
  }
  // Longer input is cut at ten, the width of each half around @#@.
  EXPECT_EQ(TenCharacters("abcdefghijkl"), "abcdefghij");
}

class RealNameTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    RegisterAccountCardForms();
    // Drops whatever entering the stage may have queued, so that Sent() returns just the messages
    // of the test itself.
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    WorldTest::TearDown();
  }
  // Copies the messages before emptying, because the reference looks into the very queue that
  // ClearSendQueues empties. Reading consumes: a second call returns only what was queued in
  // between.
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  Tqe_MonthCardForm3& Registration() {
    OpenRealNameRegistration();
    return *dynamic_cast<Tqe_MonthCardForm3*>(WindowInstance(RegisteredWindow::RealName));
  }
  // A member is built before SetUp runs, so the pictures are in place when the stage is entered
  // and the windows are made.
  ScreensScope scope{{{"add002", 200, 240}, {"m9_001", 96, 20}, {"m9_002", 96, 20}, {"cwugon26", 152, 32}}};
};

TEST_F(RealNameTest, AValidAdultIsSentWithoutBlanksAndInLowerCase) {
  Tqe_MonthCardForm3& form = Registration();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, &form);
  form.Name->Text = Bytes("张 三"_gbk);  // two full-width characters and a blank
  form.IdentityNumber->Text = "11010519800101018x";
  form.Submit();
  const std::vector<Bytes> sent = Sent();
  // The typed name has five bytes in GBK and the sent one four, hence the length 04 00, low byte
  // first; the 18 characters of the number give 12 00.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(Bytes("张三"_gbk)), std::string::npos);
  EXPECT_NE(sent[0].find("11010519800101018x"), std::string::npos);
  // The login code, the registration kind, then each text after its 16-bit length.
  EXPECT_EQ(sent[0], Bytes("\x01\x01\x04\x00", 4) + Bytes("张三"_gbk) + Bytes("\x12\x00", 2) + "11010519800101018x");
  EXPECT_TRUE(form.IdentityNumber->Text.empty());
  CloseRealNameRegistration();
  EXPECT_EQ(WindowInstance(RegisteredWindow::RealName), nullptr);
}

TEST_F(RealNameTest, ShortNamesWrongNumbersAndMinorsAreRefusedInTheClient) {
  constexpr std::string_view kUnfit = "您所提供的认证资讯不规范"_gbk;
  constexpr std::string_view kMinor = "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。"_gbk;
  constexpr std::string_view kOne = "张"_gbk, kTwo = "张三"_gbk;
  struct Case {
    std::string_view name;
    const char* number;
    std::string_view box;
  };
  // In order: a name of one character, a number of 17 digits, a wrong check digit (the weighted
  // sum 136 leaves 4 modulo 11, which calls for 8, not 9), and a number whose check digit X is
  // right but whose birth date is 1 January 2015.
  const Case cases[] = {{kOne, "110105198001011238", kUnfit},
                        {kTwo, "11010519800101123", kUnfit},
                        {kTwo, "110105198001011239", kUnfit},
                        {kTwo, "11010520150101005X", kMinor}};
  for (const Case& c : cases) {
    // The recorded boxes outlive a round of the loop, and the comparison below expects exactly
    // one.
    services.Boxes.clear();
    Tqe_MonthCardForm3& form = Registration();
    form.Name->Text = Bytes(c.name);
    form.IdentityNumber->Text = c.number;
    form.Submit();
    EXPECT_TRUE(Sent().empty()) << c.number;
    EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes(c.box)}) << c.number;
    EXPECT_TRUE(form.Name->Text.empty());
  }
}

// The top-up recipient sends nothing: Enter in the account goes on to the password, and Enter in
// the password presses OK, whose pressed look ends by hiding the window.
using CardRecipientTest = RealNameTest;
TEST_F(CardRecipientTest, EnterInThePasswordPressesOkWhichOnlyHidesTheWindow) {
  auto* form = dynamic_cast<Tqe_MonthCardForm2*>(EnsureWindow(RegisteredWindow::CardRecipient));
  ASSERT_NE(form, nullptr);
  form->Reset();
  EXPECT_TRUE(form->Visible);
  std::uint16_t enter = 13;
  form->Account->OnEnter(enter, 0);
  EXPECT_EQ(MenuHandler()->Focus, form->AccountPassword);
  form->AccountPassword->OnEnter(enter, 0);
  EXPECT_EQ(form->OkButton->State, 1);
  FrameClock += 1000;
  // The clock has moved on, so this paint ends the pressed look; the hiding itself is only queued
  // and takes effect in ProcessQueues.
  form->OkButton->Paint();
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(form->Visible);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv::test
