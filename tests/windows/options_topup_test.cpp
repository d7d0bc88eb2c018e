// The option, channel and inner-force dialogs, the password change, the top-up windows and the
// player guide: what each sends, keeps and tells the player, driven through their own clicks and
// buttons, with the messages read back from the connection's queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage_login.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "platform/clock.h"
#include "platform/web_browser.h"
#include "resources/qr_picture.h"
#include "screens/screen_fixtures.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"
#include "windows/join_race_form.h"
#include "windows/new_info_form.h"
#include "messages/character_messages.h"
#include "windows/option_dialogs.h"
#include "windows/qe_chg_passwd_form.h"
#include "windows/qr_code_manager.h"
#include "windows/recharge_forms.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

std::vector<PictureSpec> DialogPictures() {
  return {{"ash004", 300, 400}, {"add002", 200, 240}, {"add003", 238, 200}, {"add005", 238, 210},
          {"add007", 254, 300}, {"yes001", 96, 20},   {"yes002", 96, 20},   {"yes003", 132, 32},
          {"crt007", 2, 24},    {"cls002", 32, 16},   {"lote06", 570, 449}, {"cwugon26", 152, 32}};
}

class OptionsTopUpTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The message builder is made with the login stage.
    StageCtrl()->EnterStage(kStageLogin);
    StageCtrl()->EnterStage(kStageWorld);
    CreateGameSet({});
    menus = MenuHandler();
    RegisterOptionDialogs();
    RegisterChgPasswdForm();
    RegisterRechargeForms();
    RegisterNewInfoForm();
    FullScreenMode = 0;
    StageCtrl()->Commute().ClearSendQueues();
    BuildTopUpPageAddresses();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    ReleaseTopUpPageAddresses();
    platform::SetWebBrowser(std::make_unique<platform::SystemWebBrowser>());
    platform::ResetClocksForTests();
    FreeQrManager();
    DestroyGameSet();
    FullScreenMode = 0;
    WorldTest::TearDown();
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  // A left press at window coordinates of `w`.
  static void PressAt(Tqe_GrBasic& w, int x, int y) { w.MouseLeftDown({}, w.Left + x, w.Top + y); }
  static void Type(Tqe_Editor& e, std::string_view text) {
    e.Clear();
    for (char c : text) e.CharInput(c);
  }

  ScreensScope scope{DialogPictures()};
  Tqe_MenuHandler* menus = nullptr;
};

// Item k of the option dialog, at the middle of its hit rectangle.
void ToggleOption(Tqe_SpecialForm& form, int k) {
  const GridItemPlace p = OptionGridItem(k, 20, 110, 25, 40, 120);
  form.MouseLeftDown({}, form.Left + p.hitLeft + 40, form.Top + p.top + 8);
}

TEST_F(OptionsTopUpTest, TheOptionDialogSendsItsPairsKeepsItsBytesAndTellsOfTheNextScreenMode) {
  GameSet()->Options[60] = 1;  // switch 1, sent as 7
  GameSet()->Options[81] = 1;  // switch 22, sent as 14 with its states swapped
  OpenSpecialForm();
  Tqe_SpecialForm& form = *SpecialForm();
  EXPECT_EQ(form.Label(1), "切磋叫战 开"_gbk);
  EXPECT_EQ(form.Label(23), "视窗模式"_gbk);
  ToggleOption(form, 2);   // 接受参战 on
  ToggleOption(form, 5);   // 显示人名 on, kept only
  ToggleOption(form, 30);  // 人物置中 on: shows its off label
  EXPECT_EQ(form.Label(30), "人物置中 关"_gbk);
  ToggleOption(form, 23);
  form.Confirm();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(1), Bytes("\x07\x01\x06\x01\x03\x02\x04\x02\x08\x02\x0A\x02\x0B\x02\x0C\x02\x0D\x02\x0E\x02"
                                     "\x0F\x02\x10\x02",
                                     24));
  EXPECT_EQ(GameSet()->Options[61], 1);
  EXPECT_EQ(GameSet()->Options[64], 1);
  EXPECT_EQ(GameSet()->Options[89], 1);
  EXPECT_EQ(FullScreenMode, 1);
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("您的显示模式将会在下次执行时变更"_gbk)});

  // The screen mode switched twice and a switch turned, then Cancel: nothing kept or said.
  services.Boxes.clear();
  OpenSpecialForm();
  ToggleOption(form, 23);
  ToggleOption(form, 23);
  ToggleOption(form, 5);
  form.CancelButton->OnClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GameSet()->Options[64], 1);
  OpenSpecialForm();
  EXPECT_EQ(form.Switches[5], 1);
  form.Confirm();
  EXPECT_TRUE(services.Boxes.empty());
  EXPECT_EQ(FullScreenMode, 1);
}

TEST_F(OptionsTopUpTest, TheReconnectionPasswordIsKeptScrambledInMemoryAndGoesWithACancel) {
  OpenSpecialForm();
  Tqe_SpecialForm& form = *SpecialForm();
  Tqe_TextInputForm& prompt = *TextInputForm();
  // The prompt refused: the switch is off again.
  ToggleOption(form, 21);
  EXPECT_TRUE(prompt.MaskedEditor->Visible);
  EXPECT_FALSE(prompt.PlainEditor->Visible);
  prompt.Answer(false, "");
  EXPECT_EQ(form.Switches[21], 0);
  EXPECT_TRUE(StageCtrl()->SavedPassword.empty());
  // Confirmed: stored at once, upper-cased and scrambled, at most 16 bytes.
  ToggleOption(form, 21);
  prompt.Answer(true, "secret1234567890xyz");
  EXPECT_EQ(form.Switches[21], 1);
  EXPECT_EQ(UnscrambleSavedPassword(StageCtrl()->SavedPassword), "SECRET1234567890");
  // The dialog cancelled: the switch is not kept, and neither is the password.
  form.CancelButton->OnClick();
  EXPECT_TRUE(StageCtrl()->SavedPassword.empty());
  EXPECT_EQ(StageCtrl()->AutoReconnect, 0);
  // Confirmed through OK: kept, and reconnection on.
  OpenSpecialForm();
  ToggleOption(form, 21);
  prompt.Answer(true, "pw123456");
  form.Confirm();
  EXPECT_EQ(StageCtrl()->AutoReconnect, 1);
  EXPECT_EQ(UnscrambleSavedPassword(StageCtrl()->SavedPassword), "PW123456");
}

// With reconnection already on, the password it reconnects with stays through a refused prompt
// and a cancelled dialog; a password confirmed in the prompt is kept at once.
TEST_F(OptionsTopUpTest, ACancelLeavesAReconnectionThatIsOnItsPassword) {
  StageCtrl()->AutoReconnect = 1;
  StageCtrl()->SavedPassword = UnscrambleSavedPassword("OLD12345");
  struct Case {
    bool ok;
    const char* typed;
    const char* kept;
  };
  for (const Case& c : {Case{false, "", "OLD12345"}, Case{true, "new12345", "NEW12345"}}) {
    OpenSpecialForm();
    Tqe_SpecialForm& form = *SpecialForm();
    form.Switches[21] = 0;
    ToggleOption(form, 21);
    TextInputForm()->Answer(c.ok, c.typed);
    form.CancelButton->OnClick();
    EXPECT_EQ(StageCtrl()->AutoReconnect, 1) << c.ok;
    EXPECT_EQ(UnscrambleSavedPassword(StageCtrl()->SavedPassword), c.kept) << c.ok;
  }
}

TEST_F(OptionsTopUpTest, TheChannelDialogNeverTouchesChannel9AndSendsAllThirteen) {
  GameSet()->Options[24] = 1;  // channel 9
  GameSet()->Options[16] = 1;  // channel 1
  OpenChannelForm();
  Tqe_ChannelForm& form = *ChannelForm();
  // Item 9 is channel 10 (option byte 25); item 1 channel 1.
  for (int k : {1, 9}) {
    const GridItemPlace p = OptionGridItem(k, 20, 110, 25, 20, 110);
    PressAt(form, p.hitLeft + 10, p.top + 5);
  }
  form.Confirm();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(1), Bytes("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00\x08\x00\x09\x01\x0A\x01"
                                     "\x0B\x00\x0C\x00\x0D\x00",
                                     26));
  EXPECT_EQ(GameSet()->Options[16], 0);
  EXPECT_EQ(GameSet()->Options[24], 1);
  EXPECT_EQ(GameSet()->Options[25], 1);
}

TEST_F(OptionsTopUpTest, TheInnerForceDialogSendsOnlyAChange) {
  OwnRole().InnerForceShare = 70;
  OpenInpowerForm();
  menus->ProcessQueues();
  Tqe_InpowerForm& form = *InpowerForm();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.Level, 70);
  form.Confirm();
  EXPECT_TRUE(Sent().empty());
  const GridItemPlace tenth = OptionGridItem(3, 20, 110, 45, 20, 110);
  PressAt(form, tenth.hitLeft + 10, tenth.top + 5);
  form.Confirm();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0].back()), 30);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("设定内力为三成功力"_gbk)});
  EXPECT_EQ(OwnRole().InnerForceShare, 30);
}

TEST_F(OptionsTopUpTest, TheNewPasswordMustBePrintableTypedTwiceAndFitTheRule) {
  struct Case {
    std::string_view current, fresh, again, second;
    std::string_view note;  // empty: sent
  };
  const Case cases[] = {
      {"old123", "new\x01pw", "new\x01pw", "dark12", "密码请用英文字母或数字"_gbk},
      {"old123", "newpw1", "newpw2", "dark12", "新密码输入错误"_gbk},
      {"old123", "", "", "dark12", "新密码输入错误"_gbk},
      // Letter case does not count: the texts are upper-cased before the comparison.
      {"old123", "newpw1", "NEWPW1", "dark12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fresh));
    services.Notes.clear();
    OpenChgPasswdForm();
    Tqe_ChgPasswdForm& form = *ChgPasswdForm();
    form.Inputs[0]->Text = Bytes(c.current);
    form.Inputs[1]->Text = Bytes(c.fresh);
    form.Inputs[2]->Text = Bytes(c.again);
    form.Inputs[3]->Text = Bytes(c.second);
    form.Confirm();
    const std::vector<Bytes> sent = Sent();
    if (!c.note.empty()) {
      EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes(c.note)});
      EXPECT_TRUE(sent.empty());
      // The current and second passwords stay for the next try.
      EXPECT_EQ(form.Inputs[0]->Text, c.current);
      EXPECT_EQ(form.Inputs[3]->Text, c.second);
      EXPECT_TRUE(form.Inputs[1]->Text.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("newpw1"), std::string::npos);
    EXPECT_NE(sent[0].find("old123"), std::string::npos);
    // Freed once sent: the next opening makes a fresh window.
    EXPECT_EQ(ChgPasswdForm(), nullptr);
  }
}

TEST_F(OptionsTopUpTest, TheCardEntryTakesTenToTwentyBytesAndTheChoiceFollowsTheSwitches) {
  OwnRole().EntryValues.TopUpChannels = 2;
  OpenSelectRechargeForm();
  auto* choice = dynamic_cast<Tqe_SelectRechargeForm*>(WindowInstance(RegisteredWindow::RechargeChoice));
  ASSERT_NE(choice, nullptr);
  choice->ChooseWeChat();
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("微信充值功能暂时未开放"_gbk)});
  EXPECT_EQ(WindowInstance(RegisteredWindow::PhoneRecharge), nullptr);
  choice->ChooseAlipay();
  auto* page = dynamic_cast<Tqe_PhoneRechargeForm*>(WindowInstance(RegisteredWindow::PhoneRecharge));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Mode, Tqe_PhoneRechargeForm::kAlipay);

  choice->ChooseCard();
  auto* card = dynamic_cast<Tqe_UsePointCardForm*>(WindowInstance(RegisteredWindow::PointCard));
  ASSERT_NE(card, nullptr);
  Type(*card->CardNumber, "123456789");
  Type(*card->CardPassword, "abcdefghij");
  card->Submit();
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("卡片资料错误，请重新输入"_gbk)});
  EXPECT_TRUE(Sent().empty());
  Type(*card->CardNumber, "1234567890123456789");
  EXPECT_EQ(card->CardNumber->Text, "123456789012345678");  // the input holds 18
  Type(*card->CardNumber, "1234567890");
  Type(*card->CardPassword, "abcdefghij");
  card->Submit();
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("1234567890"), std::string::npos);
  EXPECT_EQ(WindowInstance(RegisteredWindow::PointCard), nullptr);
}

// While the assistant's batch top-up window is shown, or waits for a card's answer, a single
// card is not sent.
TEST_F(OptionsTopUpTest, TheCardEntryWaitsForTheBatchWindow) {
  struct Case {
    bool shown, waiting, sent;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.shown) + std::to_string(c.waiting));
    Sent();
    services.Boxes.clear();
    Services().batchTopUpShown = [&c] { return c.shown; };
    Services().batchTopUpWaiting = [&c] { return c.waiting; };
    OpenSelectRechargeForm();
    auto* choice = dynamic_cast<Tqe_SelectRechargeForm*>(WindowInstance(RegisteredWindow::RechargeChoice));
    ASSERT_NE(choice, nullptr);
    choice->ChooseCard();
    auto* card = dynamic_cast<Tqe_UsePointCardForm*>(WindowInstance(RegisteredWindow::PointCard));
    ASSERT_NE(card, nullptr);
    Type(*card->CardNumber, "1234567890");
    Type(*card->CardPassword, "abcdefghij");
    card->Submit();
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(services.Boxes, c.sent ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes("内挂正在进行充值操作"_gbk)});
  }
  Services().batchTopUpShown = nullptr;
  Services().batchTopUpWaiting = nullptr;
}

TEST_F(OptionsTopUpTest, RefreshesWaitFiveSecondsButTheFirstIsAlwaysTaken) {
  std::uint64_t now = 50'000'000;
  platform::SetWallClockFromElapsedForTests([&now] { return now; });
  OwnRole().EntryValues.TopUpChannels = 2 | 16;
  OpenSelectRechargeForm();
  dynamic_cast<Tqe_SelectRechargeForm*>(WindowInstance(RegisteredWindow::RechargeChoice))->ChooseAlipay();
  auto& page = *dynamic_cast<Tqe_PhoneRechargeForm*>(WindowInstance(RegisteredWindow::PhoneRecharge));
  OpenMonthCardForm();
  auto& month = *dynamic_cast<Tqe_MonthCardForm*>(WindowInstance(RegisteredWindow::MonthCard));
  for (auto refresh : {std::function<void()>([&] { page.RefreshClicked(); }), std::function<void()>([&] { month.Refresh(); })}) {
    services.Notes.clear();
    refresh();
    now += 4000;
    refresh();
    now += 1000;
    refresh();
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("还未到刷新时间"_gbk)});
  }
  // The top-up window reopened keeps its watch.
  month.Close();
  OpenMonthCardForm();
  services.Notes.clear();
  month.Refresh();
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("还未到刷新时间"_gbk)});
}

TEST_F(OptionsTopUpTest, PaymentLinksOpenOnlyTheConfiguredPagesWhenTheirSwitchIsOn) {
  auto browser = std::make_unique<platform::RecordingWebBrowser>();
  platform::RecordingWebBrowser& opened = *browser;
  platform::SetWebBrowser(std::move(browser));
  OpenMonthCardForm();
  auto& month = *dynamic_cast<Tqe_MonthCardForm*>(WindowInstance(RegisteredWindow::MonthCard));
  OwnRole().EntryValues.TopUpChannels = 32;
  month.ClickLink(1);  // needs 16
  month.ClickLink(4);  // 32 is on, but every page needs 16
  EXPECT_EQ(services.NoteTexts(), (std::vector<Bytes>{Bytes("ATM 充值功能暂时未开放"_gbk), Bytes("ATM 充值功能暂时未开放"_gbk)}));
  EXPECT_TRUE(opened.opened.empty());
  OwnRole().EntryValues.TopUpChannels = 16 | 32;
  EXPECT_EQ(Tqe_MonthCardForm::LinkAt(175, 167 + 20), 4);  // the fourth link is two lines high
  PressAt(month, 175, 80);
  month.ClickLink(4);
  EXPECT_EQ(opened.opened, (std::vector<std::string>{"https://pay.example.invalid/atm/xvqfree/",
                                                     "https://card.example.invalid/agreement?gameid=ul"}));
  // Card numbers of 10..20 bytes go to the server; any other is refused, the inputs emptied both ways.
  Type(*month.CardNumber, "GD12345678");
  Type(*month.CardPassword, "short");
  month.SubmitCard();
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("卡片资料错误，请重新输入"_gbk)});
  EXPECT_TRUE(month.CardNumber->Text.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OptionsTopUpTest, PaymentAddressesFollowTheServerBandAndCarryTheAccountEncoded) {
  struct Case {
    std::int32_t server;
    int service;
    std::string_view url;
  };
  const Case cases[] = {
      {17, 0, "https://h/RkPay/index/index/gsid/17/user/ab%20c%2F1"},
      {150, 1, "https://h/Pay/Index/windex/gsid/150/user/ab%20c%2F1"},
      {250, 0, "https://h/Wnpay/index/index/gsid/250/user/ab%20c%2F1"},
      {0, 1, "https://h/Pay/Index/windex/gsid/0/user/ab%20c%2F1"},
      {350, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TQRcodeManager::PaymentUrl(c.service, c.server, "ab c/1", "h"), c.url) << c.server;
  // Line breaks of an address are left out of its code; both pictures made, they take the cache's
  // two reserved numbers.
  CreateQrManager();
  TQRcodeManager& qr = *QrManager();
  qr.Urls = {"https://a/b\r\nc", "https://a/d"};
  EXPECT_TRUE(qr.WriteQrFiles());
  EXPECT_EQ(qr.Streams[0], *EncodeQrPicture("https://a/bc"));
  EXPECT_TRUE(qr.LoadQrPictures());
  EXPECT_EQ(qr.PictureNumbers[1], qr.PictureNumbers[0] + 1);
  // Outside the world stage the manager does nothing.
  StageCtrl()->EnterStage(kStageLogin);
  EXPECT_FALSE(QrManager()->BuildPaymentUrls());
  EXPECT_FALSE(QrManager()->WriteQrFiles());
}

TEST_F(OptionsTopUpTest, TheGuideShowsPagesByTopicAndItsLastTopicLeavesForTheRules) {
  struct Case {
    int topic;
    const char* name;
  };
  for (const Case& c : {Case{0, "n001_1"}, Case{1, "n201"}, Case{2, "n003_2"}, Case{9, "n010_1"}})
    EXPECT_EQ(Tqe_NewInfoForm::PageName(c.topic, c.topic == 2 ? 1 : 0), c.name);
  OpenNewInfoForm();
  menus->ProcessQueues();
  auto& guide = *dynamic_cast<Tqe_NewInfoForm*>(WindowInstance(RegisteredWindow::PlayerGuide));
  // OK with no topic chosen: the first topic's page; any press ends it.
  guide.MouseRightDown({}, guide.Left + 5, guide.Top + 5);
  EXPECT_FALSE(guide.PageMode);
  guide.Confirm();
  EXPECT_TRUE(guide.PageMode);
  guide.MouseRightDown({}, 0, 0);
  EXPECT_FALSE(guide.PageMode);
  // Topic 3 (the second row's first label) turns three pages.
  PressAt(guide, 35, 45 + 5);
  EXPECT_EQ(guide.Topic, 2);
  guide.Confirm();
  for (int press = 0; press < 2; ++press) {
    guide.MouseLeftDown({}, 0, 0);
    EXPECT_TRUE(guide.PageMode);
  }
  guide.MouseLeftDown({}, 0, 0);
  EXPECT_FALSE(guide.PageMode);
  EXPECT_EQ(guide.PageCounter, 0);
}

TEST_F(OptionsTopUpTest, TheSignUpResultShowsTheMatchAccountAndPasswordUntilItsOk) {
  RegisterJoinRaceForm();
  HandleRaceSignUp(*StageCtrl(), Bytes("\x01") + "account-01" + "secret-002" + "rest");
  menus->ProcessQueues();
  auto* form = dynamic_cast<Tqe_JoinRaceForm*>(WindowInstance(RegisteredWindow::SignUpResult));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(form->AccountLabel->Caption, "account-01");
  EXPECT_EQ(form->PasswordLabel->Caption, "secret-002");
  EXPECT_EQ(menus->ModalWindow, form);
  form->OKButton->OnClick();
  menus->ProcessQueues();
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(menus->ModalFlag, 0);
  // A second answer uses the same window.
  HandleRaceSignUp(*StageCtrl(), Bytes("\x01") + "account-02" + "secret-003");
  menus->ProcessQueues();
  EXPECT_EQ(WindowInstance(RegisteredWindow::SignUpResult), form);
  EXPECT_EQ(form->AccountLabel->Caption, "account-02");
  EXPECT_TRUE(form->Visible);
}

}  // namespace
}  // namespace xv::test
