#include "windows/account_card_forms.h"

#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/identity_check.h"
#include "core/net_common.h"
#include "core/text_helpers.h"
#include "screens/screen_drawing.h"
#include "screens/typed_text_rules.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kCardTextBytes = 10;
constexpr std::uint8_t kCardListKind = 255, kGfMethodPage = 135, kGdMethodPage = 134;
constexpr std::int64_t kGdDirectAbove = 253100, kGiftLow = 426199, kGiftHigh = 475596;
constexpr char kLoginCode = 1, kRegistrationKind = 1;
constexpr std::size_t kMinNameBytes = 4, kIdentityBytes = 18;

void WipeAccountInput(Tqe_Editor* input) {
  WipeBytes(input->Text.data(), input->Text.size());
  WipeBytes(input->DisplayText.data(), input->DisplayText.size());
  input->Clear();
}

template <class T>
T& AddAccountInput(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, const char* frame,
                   std::int32_t maxLength) {
  T& input = form.NewChild<T>();
  input.SetFontSize(0);
  input.SetMaxLength(maxLength);
  input.FontColor = 0xFFE0;
  input.BackColor = 0;
  input.Picture = MenuPicture(frame);
  input.CaretPicture = MenuPicture("crt007");
  input.SetBounds(left, top, width, 32);
  return input;
}

void FocusAccountWidget(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(widget);
}

Tqe_MsgSender* AccountSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

// The prefix (upper-cased) and number of a card whose rest, blanks trimmed, is a decimal number.
std::optional<std::int64_t> CardNumberPart(std::string_view card) {
  if (card.size() < 2) return std::nullopt;
  std::string_view rest = card.substr(2);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  if (rest.empty() || rest.size() > 9) return std::nullopt;
  std::int64_t n = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

Bytes EightDigits(std::int64_t n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.8lld", static_cast<long long>(n));
  return buffer;
}

template <class T>
T* EnsureAccountWindow(RegisteredWindow which) {
  return dynamic_cast<T*>(EnsureWindow(which));
}

void FreeAccountWindow(RegisteredWindow which) {
  if (std::unique_ptr<Tqe_GrBasic> owned = TakeWindowInstance(which)) {
    owned->SetVisible(false);
    if (Tqe_MenuHandler* m = MenuHandler()) m->QueueFree(std::move(owned));
  }
}

}  // namespace

Bytes TenCharacters(std::string_view text) {
  Bytes out(text.substr(0, kCardTextBytes));
  out.resize(kCardTextBytes, ' ');
  return out;
}

CardDecision DecideCard(std::string_view number, std::string_view password) {
  if (number.size() > kCardTextBytes || password.size() > kCardTextBytes) return {CardRule::SendAsTyped, {}};
  const Bytes n10 = TenCharacters(number), p10 = TenCharacters(password);
  const Bytes prefix = UpperCaseTyped(n10.substr(0, 2));
  const std::optional<std::int64_t> n = CardNumberPart(n10);
  if (!n) return {CardRule::SendPending, {}};
  if (prefix == "GF") return {CardRule::AskMethodGF, "GF" + EightDigits(*n) + "@#@" + p10};
  if (prefix == "GD" && *n > kGdDirectAbove) return {CardRule::SendNow, {}};
  if (prefix == "GD") return {CardRule::AskMethodGD, "GD" + EightDigits(*n) + "@#@" + p10};
  if (prefix == "GH" && *n > kGiftLow && *n < kGiftHigh) return {CardRule::GiftPick, {}};
  if (prefix == "TD" || prefix == "JF" || prefix == "TE") return {CardRule::OtherAccount, n10.substr(0, 2) + EightDigits(*n)};
  return {CardRule::SendPending, {}};
}

// ---- Tqe_SaveMonthCardForm ----

Tqe_SaveMonthCardForm::Tqe_SaveMonthCardForm() {
  SetBounds(250, 150, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  CardNumber = &AddAccountInput<Tqe_Editor>(*this, 48, 80, 132, "yes003", 16);
  CardPassword = &AddAccountInput<Tqe_PasswdEditor>(*this, 48, 134, 132, "yes003", 16);
  CardNumber->OnEnter = CardNumber->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccountWidget(CardPassword); };
  CardPassword->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  CardPassword->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccountWidget(CardNumber); };
  AddDialogButton<Tqe_ModalButton>(35, 186, "yes001").OnClick = [this] { Confirm(); };
  AddDialogButton<Tqe_ModalButton>(148, 186, "yes002").OnClick = [] {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->CloseSession();
  };
}

void Tqe_SaveMonthCardForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 34, Top + 20, "帐号已到期，请重新储值"_gbk, LineLook(2113, 180, 0, 18));
  DrawSmallText(Left + 34, Top + 70, "请输入储值卡卡号"_gbk, LineLook(2113, 192, 0, 18));
  DrawSmallText(Left + 34, Top + 124, "请输入储值卡密码"_gbk, LineLook(2113, 192, 0, 18));
}

void Tqe_SaveMonthCardForm::Open() {
  WipeAccountInput(CardNumber);
  WipeAccountInput(CardPassword);
  ReleaseButtons();
  SetVisible(true);
  FocusAccountWidget(CardNumber);
}

void Tqe_SaveMonthCardForm::Confirm() {
  Bytes number = CardNumber->Text, password = CardPassword->Text;
  const CardDecision d = DecideCard(number, password);
  Bytes n10 = TenCharacters(number), p10 = TenCharacters(password);
  Tqe_MsgSender* sender = AccountSender();
  switch (d.rule) {
    case CardRule::SendAsTyped:
      if (sender) sender->SendCardRecharge(number, password, 0);
      break;
    case CardRule::AskMethodGF: BuildServerList(kCardListKind, kGfMethodPage, d.text); break;
    case CardRule::AskMethodGD: BuildServerList(kCardListKind, kGdMethodPage, d.text); break;
    case CardRule::SendNow:
    case CardRule::SendPending:
      if (sender) sender->SendCardRecharge(n10, p10, 0);
      break;
    case CardRule::GiftPick:
      if (auto* gift = EnsureAccountWindow<Tqe_ShoesOrDrug>(RegisteredWindow::CardGift)) gift->Open(n10, p10, 2);
      break;
    case CardRule::OtherAccount:
      if (auto* other = EnsureAccountWindow<Tqe_MonthCardForm2>(RegisteredWindow::CardRecipient)) {
        other->Reset();
        other->CardNumber = d.text;
        other->CardPassword = p10;
      }
      break;
  }
  for (Bytes* secret : {&number, &password, &n10, &p10}) WipeBytes(secret->data(), secret->size());
  WipeAccountInput(CardNumber);
  WipeAccountInput(CardPassword);
  FreeAccountWindow(RegisteredWindow::CardEntry);
}

// ---- Tqe_ShoesOrDrug ----

Tqe_ShoesOrDrug::Tqe_ShoesOrDrug() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add009");
  AddDialogButton<Tqe_ModalButton>(30, 89, "yes001").OnClick = [this] { Confirm(); };
  AddDialogButton<Tqe_ModalButton>(112, 89, "yes002").OnClick = [this] { Cancel(); };
}

namespace {
constexpr std::array<std::array<std::string_view, 2>, 2> kGifts = {{{"无敌落跑鞋"_gbk, "避晕药"_gbk},
                                                                    {"迷宫记录仪"_gbk, "无敌落跑鞋"_gbk}}};
}  // namespace

void Tqe_ShoesOrDrug::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 40, Top + 20, "请点选赠送道具"_gbk, LineLook(2113, 192, 0, 18));
  const Tqe_MenuHandler* m = MenuHandler();
  for (int i = 1; i <= 2; ++i) {
    const std::string_view name = kGifts[static_cast<std::size_t>(Kind == 2 ? 1 : 0)][static_cast<std::size_t>(i - 1)];
    const std::int32_t x = Left + 40, y = Top + 20 + 20 * i, w = 8 * static_cast<std::int32_t>(name.size()) + 2;
    const bool hover = m != nullptr && m->MouseX >= x && m->MouseX < x + w && m->MouseY >= y && m->MouseY < y + 16;
    TextLook look = LineLook(2113, 192, 0, 18);
    if (i == Choice) look = LineLook(0xF800, 192, 0, 18);
    else if (hover) look = LineLook(31, 192, 2016, 18);
    DrawSmallText(x, y, name, look);
  }
}

void Tqe_ShoesOrDrug::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int i = 1; i <= 2; ++i) {
    const std::string_view name = kGifts[static_cast<std::size_t>(Kind == 2 ? 1 : 0)][static_cast<std::size_t>(i - 1)];
    const std::int32_t rx = x - Left - 40, ry = y - Top - 20 - 20 * i;
    if (rx >= 0 && rx < 8 * static_cast<std::int32_t>(name.size()) + 2 && ry >= 0 && ry < 16) {
      Choice = i;
      return;
    }
  }
}

void Tqe_ShoesOrDrug::Open(std::string_view number, std::string_view password, std::uint8_t kind) {
  Number = Bytes(number);
  Password = Bytes(password);
  Kind = kind;
  Choice = 1;
  BeginModal();
  SetVisible(true);
}

void Tqe_ShoesOrDrug::Confirm() {
  if (Tqe_MsgSender* sender = AccountSender()) sender->SendCardRecharge(Number, Password, Choice);
  WipeBytes(Password.data(), Password.size());
  Password.clear();
  Number.clear();
}

void Tqe_ShoesOrDrug::Cancel() {
  WipeBytes(Password.data(), Password.size());
  Password.clear();
  Number.clear();
  OpenSaveMonthCardForm();
}

// ---- Tqe_MonthCardForm2 ----

Tqe_MonthCardForm2::Tqe_MonthCardForm2() {
  SetBounds(250, 150, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  Account = &AddAccountInput<Tqe_Editor>(*this, 48, 80, 132, "yes003", 10);
  AccountPassword = &AddAccountInput<Tqe_PasswdEditor>(*this, 48, 134, 132, "yes003", 10);
  Account->OnEnter = Account->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccountWidget(AccountPassword); };
  AccountPassword->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccountWidget(Account); };
  // No request is defined for a top-up to another account: OK, and Enter in the password, only
  // press the button, which hides the window.
  OkButton = &AddDialogButton<Tqe_ModalButton>(35, 186, "yes001");
  AccountPassword->OnEnter = [this](std::uint16_t&, ShiftState) { OkButton->MouseLeftDown(0, 0, 0); };
  AddDialogButton<Tqe_ModalButton>(148, 186, "yes002").OnClick = [this] { CloseAndFree(); };
}

void Tqe_MonthCardForm2::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 34, Top + 20, "设定受储值玩家资料"_gbk, LineLook(0x0841, 180, 0, 18));
  DrawSmallText(Left + 34, Top + 70, "请输入受储值人帐号"_gbk, LineLook(0x0841, 192, 0, 18));
  DrawSmallText(Left + 34, Top + 124, "请输入受储值人密码"_gbk, LineLook(0x0841, 192, 0, 18));
}

void Tqe_MonthCardForm2::Reset() {
  WipeAccountInput(Account);
  WipeAccountInput(AccountPassword);
  WipeBytes(CardPassword.data(), CardPassword.size());
  CardPassword.clear();
  CardNumber.clear();
  ReleaseButtons();
  SetVisible(true);
  FocusAccountWidget(Account);
}

void Tqe_MonthCardForm2::CloseAndFree() {
  WipeAccountInput(AccountPassword);
  WipeBytes(CardPassword.data(), CardPassword.size());
  FreeAccountWindow(RegisteredWindow::CardRecipient);
}

// ---- Tqe_MonthCardForm3 ----

Tqe_MonthCardForm3::Tqe_MonthCardForm3() {
  SetBounds(242, 188, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  Name = &AddAccountInput<Tqe_Editor>(*this, 28, 80, 152, "cwugon26", 18);
  IdentityNumber = &AddAccountInput<Tqe_PasswdEditor>(*this, 28, 134, 152, "cwugon26", 18);
  Name->OnEnter = Name->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccountWidget(IdentityNumber); };
  IdentityNumber->OnTab = [this](std::uint16_t&, ShiftState) { FocusAccountWidget(Name); };
  AddDialogButton<Tqe_ModalButton>(148, 186, "m9_002").OnClick = [this] { Submit(); };
  AddDialogButton<Tqe_Button>(35, 186, "m9_001").OnClick = [this] { Reset(); };
}

void Tqe_MonthCardForm3::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(Picture, {180, 0, 260, 240}, 480, Top, true);
  DrawLargeText(Left + 20, Top + 18, "网络游戏防沉迷登记系统"_gbk, LineLook(0x0841, 280, 0, 18));
  DrawSmallText(Left + 60, Top + 46, "请认真填写以下资料"_gbk, LineLook(0x0841, 180, 0, 18));
  DrawSmallText(Left + 14, Top + 70, "真实姓名:"_gbk, LineLook(0x0841, 192, 0, 18));
  DrawSmallText(Left + 14, Top + 124, "身份证号:"_gbk, LineLook(0x0841, 192, 0, 18));
}

void Tqe_MonthCardForm3::Reset() {
  WipeAccountInput(Name);
  WipeAccountInput(IdentityNumber);
  ReleaseButtons();
  SetVisible(true);
  FocusAccountWidget(Name);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(true, this);
}

void Tqe_MonthCardForm3::Submit() {
  Bytes name = UpperCaseTyped(Name->Text), number = UpperCaseTyped(IdentityNumber->Text);
  WipeAccountInput(Name);
  WipeAccountInput(IdentityNumber);
  const auto refuse = [](std::string_view text, std::function<void()> then) { ShowStageMessageThen(text, std::move(then)); };
  if (name.size() < kMinNameBytes || number.size() != kIdentityBytes) {
    refuse("您所提供的认证资讯不规范"_gbk, [] { OpenRealNameRegistration(); });
  } else if (const std::uint8_t r = CheckIdentityNumber(number); r >= 1 && r <= 7) {
    refuse("您所提供的认证资讯不规范"_gbk, [] { OpenRealNameRegistration(); });
  } else if (r == 8) {
    refuse("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。"_gbk, [] {
      if (Tqe_StageCtrl* stage = StageCtrl()) stage->CloseSession();
    });
  } else if (Tqe_StageCtrl* stage = StageCtrl()) {
    TNetCommon_Write writer;
    writer.WriteByte(kLoginCode);
    writer.WriteByte(kRegistrationKind);
    writer.WriteString16(StripBlanksLower(name));
    writer.WriteString16(StripBlanksLower(number));
    Bytes message = writer.GetBuffer();
    stage->Commute().QueueMessage(message);
    WipeBytes(message.data(), message.size());
    writer.Clear();
  }
  WipeBytes(name.data(), name.size());
  WipeBytes(number.data(), number.size());
}

void Tqe_MonthCardForm3::CloseRegistration() {
  WipeAccountInput(Name);
  WipeAccountInput(IdentityNumber);
  EndModal();
  SetVisible(false);
}

// ---- openers ----

void OpenSaveMonthCardForm() {
  if (auto* form = EnsureAccountWindow<Tqe_SaveMonthCardForm>(RegisteredWindow::CardEntry)) form->Open();
}

void OpenRealNameRegistration() {
  if (auto* form = EnsureAccountWindow<Tqe_MonthCardForm3>(RegisteredWindow::RealName)) form->Reset();
}

void CloseRealNameRegistration() {
  if (auto* form = dynamic_cast<Tqe_MonthCardForm3*>(WindowInstance(RegisteredWindow::RealName))) {
    form->CloseRegistration();
    FreeAccountWindow(RegisteredWindow::RealName);
  }
}

void RefocusRealNameRegistration() {
  if (auto* form = dynamic_cast<Tqe_MonthCardForm3*>(WindowInstance(RegisteredWindow::RealName))) form->Reset();
}

void RegisterAccountCardForms() {
  const auto kind = [](RegisteredWindow which, auto maker) {
    RegisterWindowKind(which, {[maker]() -> std::unique_ptr<Tqe_GrBasic> { return maker(); }, nullptr});
  };
  kind(RegisteredWindow::CardEntry, [] { return std::make_unique<Tqe_SaveMonthCardForm>(); });
  kind(RegisteredWindow::CardGift, [] { return std::make_unique<Tqe_ShoesOrDrug>(); });
  kind(RegisteredWindow::CardRecipient, [] { return std::make_unique<Tqe_MonthCardForm2>(); });
  kind(RegisteredWindow::RealName, [] { return std::make_unique<Tqe_MonthCardForm3>(); });
}

}  // namespace xv
