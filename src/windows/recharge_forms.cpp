/*
 * Runs the top-up windows: a chooser that leads to the point-card entry or to a QR page, and a
 * month-card window with its own card entry and links to payment web pages. Windows are obtained
 * through the registry by EnsureRegistered, then shown by their Open. Channel switches and points
 * are read afresh from the own character, so a change shows without reopening. Card numbers and
 * passwords go to the server through the message sender, and the inputs are wiped afterwards. The
 * QR page draws what the QR manager holds and asks it for new pictures while there are none.
 */
#include "windows/recharge_forms.h"

#include <array>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "platform/web_browser.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"
#include "windows/qr_code_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kRechargeText = 0x0841;
// Bits of TopUpFlags, tested one by one: a value of 18 (2 + 16) offers Alipay and bank transfer,
// but neither WeChat nor the card service.
constexpr std::uint16_t kAlipayMask = 2, kWeChatMask = 4, kBankTransferMask = 16, kCardServiceMask = 32;

Tqe_MsgSender* RechargeSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

void RechargeNote(std::string_view text) { AddStageNote(text, 0); }

void RechargeMessage(std::string_view text) { ShowStageMessage(text); }

void WipeCardInput(Tqe_Editor* input) {
  // Both texts are overwritten in place before Clear, because emptying a string alone can leave
  // its characters in memory. The order matters: after Clear the sizes would no longer cover the
  // old bytes.
  WipeBytes(input->Text.data(), input->Text.size());
  WipeBytes(input->DisplayText.data(), input->DisplayText.size());
  input->Clear();
}

// A card input: the frame picture, caret, 18 bytes, small font, yellow text.
template <class T>
T& AddCardInput(Tqe_Form& form, std::int32_t left, std::int32_t top, const char* frame) {
  T& input = form.NewChild<T>();
  input.SetFontSize(0);
  input.SetMaxLength(18);
  input.FontColor = 0xFFE0;
  input.BackColor = 0;
  input.Picture = MenuPicture(frame);
  input.CaretPicture = MenuPicture("crt007");
  input.SetBounds(left, top, 152, 32);
  return input;
}

void FocusRechargeWidget(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(widget);
}

void MakeRechargeModal(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(true, window);
}

// The window leaves the registry and the window manager and is freed after this frame.
void FreeRegistered(RegisteredWindow which, Tqe_GrBasic* window) {
  Tqe_MenuHandler* m = MenuHandler();
  // The modal state is given up only when this window holds it, so another window that has become
  // modal meanwhile keeps it.
  if (m != nullptr && m->ModalFlag != 0 && m->ModalWindow == window) m->SetModal(false, window);
  // Taking the instance moves its ownership here; when the registry holds none, nothing is hidden
  // or queued.
  if (std::unique_ptr<Tqe_GrBasic> owned = TakeWindowInstance(which)) {
    owned->SetVisible(false);
    // Destruction is put off because the callers run inside a click handler of a button that
    // belongs to this window. Freeing it at once would destroy the handler while it is still
    // running.
    if (m != nullptr) m->QueueFree(std::move(owned));
  }
}

template <class T>
T* EnsureRegistered(RegisteredWindow which) {
  // The cast gives null for a missing window or one of another class, so callers test the result
  // before they open it.
  return dynamic_cast<T*>(EnsureWindow(which));
}

// The limits count bytes and include both ends. Only the length is tested, not which characters
// were typed.
bool CardFits(std::string_view text) {
  return text.size() >= Tqe_UsePointCardForm::kMinCardBytes && text.size() <= Tqe_UsePointCardForm::kMaxCardBytes;
}

std::string PointsText(std::uint32_t points) { return std::string("点数:"_gbk) + std::to_string(points); }

// Tops of links 1 to 5 relative to the window, shared by LinkAt and Paint so that the text and its
// clickable area stay together. Entry k belongs to link k + 1.
constexpr std::int32_t kLinkY[Tqe_MonthCardForm::kLinks] = {76, 92, 108, 166, 200};

}  // namespace

std::uint16_t TopUpFlags() {
  const Tqe_Role* role = Role();
  // Without an own character no bit is set, so every channel tested against these flags counts as
  // closed.
  return role != nullptr ? role->EntryValues.TopUpChannels : 0;
}

std::uint32_t OwnPoints() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->Points : 0;
}

std::string PaymentPageAddress(int link) {
  // Link numbers start at 1 and index the address table directly, so its entry 0 is not reachable
  // from here.
  if (link < 1 || link > Tqe_MonthCardForm::kLinks) return {};
  try {
    const std::u16string_view wide = TopUpPageAddresses()[link];
    // Each 16-bit unit is narrowed to one char, which keeps the text intact only while the
    // addresses are plain ASCII.
    return std::string(wide.begin(), wide.end());
  } catch (const std::exception&) {
    // A failure while the address is fetched or copied ends as an empty string, the same answer as
    // for an unknown link; OpenPaymentPage then opens nothing.
    return {};
  }
}

// ---- Tqe_SelectRechargeForm ----

Tqe_SelectRechargeForm::Tqe_SelectRechargeForm() {
  SetBounds(242, 188, 150, 50);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  // Creates a button in the row at height 160 and sets its bounds again, because the three buttons
  // differ in width.
  const auto button = [this](std::int32_t x, std::int32_t width, const char* picture) {
    Tqe_Button& b = AddDialogButton<Tqe_ModalButton>(x, 160, picture);
    b.SetBounds(x, 160, width, 20);
    return &b;
  };
  CardButton = button(20, 48, "dianka");
  CardButton->OnClick = [this] { ChooseCard(); };
  AlipayButton = button(86, 65, "an_zhifubao");
  AlipayButton->OnClick = [this] { ChooseAlipay(); };
  WeChatButton = button(168, 48, "an_weixin");
  WeChatButton->OnClick = [this] { ChooseWeChat(); };
}

void Tqe_SelectRechargeForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(Picture, {0, 0, 200, 100}, Left, Top, true);
  DrawLargeText(Left + 60, Top + 70, "充 值 选 择"_gbk, LineLook(kRechargeText, 200));
}

void Tqe_SelectRechargeForm::Open() {
  ReleaseButtons();
  SetVisible(true);
  FocusRechargeWidget(AlipayButton);
  MakeRechargeModal(this);
}

void Tqe_SelectRechargeForm::ChooseCard() {
  // The card way has no switch test, unlike the two QR ways below.
  if (auto* card = EnsureRegistered<Tqe_UsePointCardForm>(RegisteredWindow::PointCard)) card->Open();
}

void Tqe_SelectRechargeForm::ChooseAlipay() {
  if ((TopUpFlags() & kAlipayMask) != kAlipayMask) return RechargeNote("支付宝充值功能暂时未开放"_gbk);
  if (auto* page = EnsureRegistered<Tqe_PhoneRechargeForm>(RegisteredWindow::PhoneRecharge)) {
    // Mode is set before Open because one page class serves both services: Paint takes its title
    // from it and PictureNumber its picture.
    page->Mode = Tqe_PhoneRechargeForm::kAlipay;
    page->Open();
  }
}

void Tqe_SelectRechargeForm::ChooseWeChat() {
  if ((TopUpFlags() & kWeChatMask) != kWeChatMask) return RechargeNote("微信充值功能暂时未开放"_gbk);
  if (auto* page = EnsureRegistered<Tqe_PhoneRechargeForm>(RegisteredWindow::PhoneRecharge)) {
    page->Mode = Tqe_PhoneRechargeForm::kWeChat;
    page->Open();
  }
}

// ---- Tqe_UsePointCardForm ----

Tqe_UsePointCardForm::Tqe_UsePointCardForm() {
  SetBounds(242, 188, 150, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  CardNumber = &AddCardInput<Tqe_Editor>(*this, 58, 80, "cwugon26");
  CardPassword = &AddCardInput<Tqe_PasswdEditor>(*this, 58, 134, "cwugon26");
  // Enter and Tab both lead from the number to the password, and Tab leads back. Enter in the
  // password field gets no handler here, so sending takes the button.
  CardNumber->OnEnter = CardNumber->OnTab = [this](std::uint16_t&, ShiftState) { FocusRechargeWidget(CardPassword); };
  CardPassword->OnTab = [this](std::uint16_t&, ShiftState) { FocusRechargeWidget(CardNumber); };
  AddDialogButton<Tqe_ModalButton>(65, 186, "yes001").OnClick = [this] { Submit(); };
  AddDialogButton<Tqe_Button>(178, 186, "yes002").OnClick = [this] { Close(); };
}

void Tqe_UsePointCardForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(Picture, {180, 0, 260, 240}, 480, Top, true);
  DrawLargeText(Left + 90, Top + 18, "设定储值点数"_gbk, LineLook(kRechargeText, 200));
  DrawSmallText(Left + 44, Top + 70, "请输入储值卡卡号"_gbk, LineLook(kRechargeText, 192));
  DrawSmallText(Left + 44, Top + 124, "请输入储值卡密码"_gbk, LineLook(kRechargeText, 192));
}

void Tqe_UsePointCardForm::Open() {
  // Both fields start empty at every opening, since Close only hides the window and the same
  // instance can be shown again.
  WipeCardInput(CardNumber);
  WipeCardInput(CardPassword);
  ReleaseButtons();
  SetVisible(true);
  FocusRechargeWidget(CardNumber);
  MakeRechargeModal(this);
}

void Tqe_UsePointCardForm::Submit() {
  const StageServices& services = Services();
  // Either hook may be unset, so each is tested before it is called. A batch top-up that is on
  // show or still waiting blocks this one, and the typed card stays in the fields.
  const bool batchBusy = (services.batchTopUpShown && services.batchTopUpShown()) ||
                         (services.batchTopUpWaiting && services.batchTopUpWaiting());
  if (batchBusy) return RechargeMessage("内挂正在进行充值操作"_gbk);
  if (!CardFits(CardNumber->Text) || !CardFits(CardPassword->Text)) {
    // Only the password is wiped after a length error; the number stays so that it can be
    // corrected.
    WipeCardInput(CardPassword);
    return RechargeMessage("卡片资料错误，请重新输入"_gbk);
  }
  if (Tqe_MsgSender* sender = RechargeSender()) sender->SendCardTopUp(CardNumber->Text, CardPassword->Text, 0);
  // The inputs are wiped before the window is given up. FreeRegistered has to come last, as the
  // form no longer belongs to the registry afterwards.
  WipeCardInput(CardNumber);
  WipeCardInput(CardPassword);
  FreeRegistered(RegisteredWindow::PointCard, this);
}

void Tqe_UsePointCardForm::Close() {
  WipeCardInput(CardNumber);
  WipeCardInput(CardPassword);
  // Closing by hand ends the modal state and hides the form but leaves it registered, whereas a
  // submitted card frees it.
  EndModal();
  SetVisible(false);
}

// ---- Tqe_PhoneRechargeForm ----

Tqe_PhoneRechargeForm::Tqe_PhoneRechargeForm() {
  SetBounds(242, 188, 300, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.Picture = MenuPicture("cls002");
  close.SetBounds(270, 10, 16, 16);
  // The button's own hiding of its window is switched off, because CloseClicked hides the form
  // itself and takes it out of the registry.
  close.HidesOwner = false;
  close.OnClick = [this] { CloseClicked(); };
  AddDialogButton<Tqe_Button>(116, 196, "shuaxin").OnClick = [this] { RefreshClicked(); };
  // Both watches run from the start, yet the first refresh and the first picture attempt need no
  // wait: Refreshed and PictureTried are tested before the watches.
  RefreshWatch.Start();
  PictureWatch.Start();
}

std::int32_t Tqe_PhoneRechargeForm::PictureNumber() const {
  const TQRcodeManager* manager = QrManager();
  if (manager == nullptr || !manager->Ready) return -1;
  // Index 0 is the Alipay picture and 1 the WeChat one, the same order as the services in
  // PaymentUrl. Any mode other than kWeChat falls to 0.
  return manager->PictureNumbers[Mode == kWeChat ? 1 : 0];
}

void Tqe_PhoneRechargeForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(Picture, {180, 0, 260, 240}, 480, Top, true);
  const std::uint32_t points = OwnPoints();
  DrawSmallText(Left + 190, Top + 206, PointsText(points), LineLook(points == 0 ? 0xF800 : kRechargeText, 120));
  if (Mode == kAlipay) DrawLargeText(Left + 105, Top + 15, "支 付 宝"_gbk, LineLook(kRechargeText, 200));
  if (Mode == kWeChat) DrawLargeText(Left + 115, Top + 15, "微   信"_gbk, LineLook(kRechargeText, 200));
  // A number of -1 means that no pictures are ready; Paint then goes on to the attempt below
  // instead of drawing.
  if (const std::int32_t number = PictureNumber(); number >= 0) {
    DrawMenuPicture(number, Left + 79, Top + 48, false);
    return;
  }
  // No picture yet: another try at most every 5 s while the switches say top-up is offered.
  if (PictureTried && !PictureWatch.Passed(kRefreshMs)) return;
  PictureTried = true;
  // The watch restarts before the attempt, so a failed one also waits the full interval. Otherwise
  // the encoding would run again on every painted frame.
  PictureWatch.Start();
  if (TQRcodeManager* manager = QrManager(); manager != nullptr && TopUpFlags() != 0) {
    // The picture number was read earlier in this call, so a picture made here first appears at
    // the next Paint.
    manager->BuildPaymentUrls();
    if (manager->WriteQrFiles()) manager->LoadQrPictures();
  }
}

void Tqe_PhoneRechargeForm::Open() {
  ReleaseButtons();
  SetVisible(true);
  FocusRechargeWidget(this);
  MakeRechargeModal(this);
}

void Tqe_PhoneRechargeForm::RefreshClicked() {
  // The wait counts from the last accepted press, as a refused one does not restart the watch:
  // after a press at 0 s, one at 3 s is refused and one at 6 s goes through.
  if (Refreshed && !RefreshWatch.Passed(kRefreshMs)) return RechargeNote("还未到刷新时间"_gbk);
  Refreshed = true;
  RefreshWatch.Start();
  if (Tqe_MsgSender* sender = RechargeSender()) sender->SendRechargeRefresh();
}

void Tqe_PhoneRechargeForm::CloseClicked() { FreeRegistered(RegisteredWindow::PhoneRecharge, this); }

// ---- Tqe_MonthCardForm ----

Tqe_MonthCardForm::Tqe_MonthCardForm() {
  SetBounds(115, 76, 570, 449);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("lote06");
  Tqe_Button& refresh = NewChild<Tqe_Button>();
  refresh.Picture = MenuPicture("mcdfresh");
  refresh.SetBounds(310, 245, 66, 28);
  refresh.OnClick = [this] { Refresh(); };
  Tqe_Button& close = NewChild<Tqe_ModalButton>();
  close.Picture = MenuPicture("cls002");
  close.SetBounds(534, 5, 16, 16);
  close.OnClick = [this] { Close(); };
  // The two large pictures are shortcuts to text links 1 and 4 and go through the same ClickLink
  // tests. The link number is captured by value because the handler outlives this call.
  const auto picture = [this](std::int32_t top, const char* name, int link) {
    Tqe_Button& b = NewChild<Tqe_ModalButton2>();
    b.Picture = MenuPicture(name);
    b.SetBounds(30, top, 128, 64);
    b.OnClick = [this, link] { ClickLink(link); };
  };
  picture(70, "Mcd001", 1);
  picture(160, "Mcd003", 4);
  CardNumber = &AddCardInput<Tqe_Editor>(*this, 340, 90, "cwugon26");
  CardPassword = &AddCardInput<Tqe_PasswdEditor>(*this, 340, 160, "cwugon26");
  AddDialogButton<Tqe_ModalButton>(360, 206, "yes001").OnClick = [this] { SubmitCard(); };
  AddDialogButton<Tqe_Button>(420, 206, "yes002").OnClick = [this] { Close(); };
}

// Takes window coordinates and answers the link number, or -1 between and outside the links. Point
// (200, 170) lies in 166 to 197 and gives 4; (200, 130) falls in the gap after link 3, which ends
// at 123.
int Tqe_MonthCardForm::LinkAt(std::int32_t x, std::int32_t y) {
  for (int k = 0; k < kLinks; ++k) {
    const std::int32_t height = k == 3 ? 32 : 16;
    if (x >= 170 && x < 170 + 180 && y >= kLinkY[k] && y < kLinkY[k] + height) return k + 1;
  }
  return -1;
}

void Tqe_MonthCardForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 213, Top + 20, "设定储值点数"_gbk, LineLook(0xFFFF, 200));
  DrawSmallText(Left + 340, Top + 70, "请输入储值卡卡号"_gbk, LineLook(0xFFFF, 192));
  DrawSmallText(Left + 340, Top + 150, "请输入储值卡密码"_gbk, LineLook(0xFFFF, 192));
  DrawSmallText(Left + 190, Top + 260, PointsText(OwnPoints()), LineLook(2047, 280));
  for (int k = 1; k <= kLinks; ++k)
    DrawSmallText(Left + 170, Top + kLinkY[k - 1], TopUpMenu[k], LineLook(k == LinkUnderMouse ? 0xF800 : 2047, 180));
  DrawSmallText(Left + 190, Top + 315, "本游戏使用逍遥储值卡"_gbk, LineLook(0xFFE0, 520));
  // Four notes, 20 pixels apart, from Top + 340 to Top + 400.
  for (int n = 0; n <= 3; ++n) DrawSmallText(Left + 34, Top + 340 + 20 * n, TopUpNotes[n], LineLook(0xFFE0, 520));
}

void Tqe_MonthCardForm::PaintAndHitTest(PaintHandler& handler) {
  // Found before PaintWindow, so that Paint can colour the link under the mouse in the same frame.
  LinkUnderMouse = LinkAt(handler.PaintMouseX() - Left, handler.PaintMouseY() - Top);
  PaintWindow(handler);
}

void Tqe_MonthCardForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The link comes from the position of the click itself, not from LinkUnderMouse, which is only
  // as recent as the last painted frame.
  if (const int link = LinkAt(x - Left, y - Top); link > 0) ClickLink(link);
}

void Tqe_MonthCardForm::Open() {
  // This window takes the focus without becoming modal, unlike the other three.
  ReleaseButtons();
  SetVisible(true);
  FocusRechargeWidget(this);
}

void Tqe_MonthCardForm::Close() {
  WipeCardInput(CardNumber);
  WipeCardInput(CardPassword);
  EndModal();
  SetVisible(false);
}

void Tqe_MonthCardForm::Refresh() {
  // One watch for every window of the kind: reopening does not reset it.
  static TlfTime_New watch;
  // FirstRefresh lets a press through without asking the watch; later presses must wait for
  // kRefreshMs to pass since the last accepted one.
  if (!FirstRefresh && !watch.Passed(kRefreshMs)) return RechargeNote("还未到刷新时间"_gbk);
  FirstRefresh = false;
  watch.Start();
  if (Tqe_MsgSender* sender = RechargeSender()) sender->SendRechargeRefresh();
}

void Tqe_MonthCardForm::SubmitCard() {
  if (CardFits(CardNumber->Text) && CardFits(CardPassword->Text)) {
    if (Tqe_MsgSender* sender = RechargeSender()) sender->SendMonthCardTopUp(CardNumber->Text, CardPassword->Text, 0);
  } else {
    RechargeMessage("卡片资料错误，请重新输入"_gbk);
  }
  // Both fields are wiped whether the card was sent or refused, so after a length error the number
  // has to be typed again too. The window stays open for another card.
  WipeCardInput(CardNumber);
  WipeCardInput(CardPassword);
}

void Tqe_MonthCardForm::ClickLink(int link) {
  const std::uint16_t flags = TopUpFlags();
  // Links 1 to 3 depend on the bank transfer bit, 4 and 5 on the card service bit. OpenPaymentPage
  // makes its own test before the browser is called.
  if (link <= 3 && (flags & kBankTransferMask) == 0) return RechargeNote("ATM 充值功能暂时未开放"_gbk);
  if (link >= 4 && (flags & kCardServiceMask) == 0) return RechargeNote("线上购卡充值功能暂时未开放"_gbk);
  OpenPaymentPage(link);
}

void Tqe_MonthCardForm::OpenPaymentPage(int link) {
  if ((TopUpFlags() & kBankTransferMask) == 0) return RechargeNote("ATM 充值功能暂时未开放"_gbk);
  // Only the pages of the configured payment hosts, over https, and never through a shell.
  const std::string address = PaymentPageAddress(link);
  if (!address.empty()) platform::TheWebBrowser().Open(address);
}

// ---- openers ----

void OpenSelectRechargeForm() {
  if (auto* form = EnsureRegistered<Tqe_SelectRechargeForm>(RegisteredWindow::RechargeChoice)) form->Open();
}

void OpenMonthCardForm() {
  if (auto* form = EnsureRegistered<Tqe_MonthCardForm>(RegisteredWindow::MonthCard)) form->Open();
}

void RegisterRechargeForms() {
  // Wraps each maker so that it answers the common base pointer the registry works with. No form
  // is built in this function, only the makers are handed over.
  const auto make = [](RegisteredWindow which, auto maker) {
    RegisterWindowKind(which, {[maker]() -> std::unique_ptr<Tqe_GrBasic> { return maker(); }, nullptr});
  };
  make(RegisteredWindow::RechargeChoice, [] { return std::make_unique<Tqe_SelectRechargeForm>(); });
  make(RegisteredWindow::PointCard, [] { return std::make_unique<Tqe_UsePointCardForm>(); });
  make(RegisteredWindow::PhoneRecharge, [] { return std::make_unique<Tqe_PhoneRechargeForm>(); });
  make(RegisteredWindow::MonthCard, [] { return std::make_unique<Tqe_MonthCardForm>(); });
}

}  // namespace xv
