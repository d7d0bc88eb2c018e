/*
 * Runs a small modal window in which the player types three numbers and sends them to the server
 * as one ticket. The registry builds the window through the factory given in
 * RegisterNumberLotteryWindow, whose second callback calls Show to focus the first field. From
 * then on each painted frame keeps it modal, and the buttons lead either to Submit, which checks
 * money and fields before sending, or straight to Close. Close takes the window out of the
 * registry, so LotteryWindow and Close share that one row as their state.
 */
#include "features/lottery/lf_lottery_handle.h"

#include <charconv>
#include <memory>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/lottery/lottery_common.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint16_t kLotteryYellow = 0xFFE0;
constexpr std::int32_t kLotteryHighest = 31;

void FocusLotteryField(Tqe_Editor* field) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(field);
}

}  // namespace

TLF_LotteryHandle* LotteryWindow() {
  return static_cast<TLF_LotteryHandle*>(WindowInstance(RegisteredWindow::Lottery));
}

TLF_LotteryHandle::TLF_LotteryHandle() {
  SetBounds(350, 150, 200, 100);
  Picture = MenuPicture("flw001");
  const std::int32_t lefts[] = {33, 78, 122};
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    Tqe_Editor& field = NewChild<Tqe_Editor>();
    field.SetBounds(lefts[i], 32, 30, 20);
    field.FontColor = kLotteryYellow;
    field.CaretPicture = MenuPicture("crt007");
    field.SetMaxLength(2);
    field.SetVisible(true);
    Fields[i] = &field;
  }
  // A second loop is needed because each handler captures its neighbour's pointer by value, and
  // that neighbour must already exist: field 0 needs field 1, and field 2 wraps to (2 + 1) % 3 =
  // 0.
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    Tqe_Editor* next = Fields[(i + 1) % Fields.size()];
    Fields[i]->OnTab = [next](std::uint16_t&, ShiftState) { FocusLotteryField(next); };
  }
  CancelButton = &AddPictureButton(*this, 95, 70, 48, 20, LetteredPicture("flw003"));
  CancelButton->OnClick = [] { Close(); };
  OkButton = &AddPictureButton(*this, 39, 70, 48, 20, LetteredPicture("flw002"));
  OkButton->OnClick = [this] { Submit(); };
  PromptLabel = &NewChild<Tqe_FixedLabel>();
  PromptLabel->SetBounds(20, 55, 200, 15);
  PromptLabel->SetFontColor(kLotteryYellow);
  PromptLabel->SetBackColor(0);
  PromptLabel->SetCaption("请输入介于0-31数字"_gbk);
  PromptLabel->SetVisible(true);
}

void TLF_LotteryHandle::Show() {
  SetVisible(true);
  FocusLotteryField(Fields[0]);
}

void TLF_LotteryHandle::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TLF_LotteryHandle::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Takes the modal state back if another window holds it; the comparison avoids calling SetModal
  // again on every frame.
  if (Tqe_MenuHandler* menus = MenuHandler(); menus != nullptr && menus->ModalWindow != this) menus->SetModal(true, this);
  Paint();
  DrawSmallText(Left - 2, Top + 5, "请输入介于0-31数字"_gbk, TextLook{kLotteryYellow, 0, 200, 30, true, 0});
  Tqe_Form::PaintAndHitTest(handler);
}

std::optional<std::int32_t> TLF_LotteryHandle::TicketNumber(std::string_view text) {
  std::int32_t value = -1;
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes no plus sign, and `at` must reach the end: "07" gives 7,
  // while "1a" stops early and "32" exceeds the limit, so both give nullopt.
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || at != end || value < 0 || value > kLotteryHighest) return std::nullopt;
  return value;
}

void TLF_LotteryHandle::Submit() {
  const Tqe_Role* role = Role();
  // This is the class's own price of 300, not the 2000 of the same name in lottery_tickets.h. A
  // refusal here or at a field leaves the window open.
  if (role == nullptr || role->Money < kTicketPrice) return lottery::Note("钱不够"_gbk);
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    const std::optional<std::int32_t> number = TicketNumber(Fields[i]->Text);
    if (!number) return lottery::Note("请于每个栏位输入 0 - 31 的数字"_gbk);
    Numbers[i] = *number;
  }
  if (Tqe_MsgSender* sender = lottery::Sender())
    sender->SendLotteryNumbers(static_cast<std::uint8_t>(Numbers[0]), static_cast<std::uint8_t>(Numbers[1]),
                               static_cast<std::uint8_t>(Numbers[2]));
  Close();
}

void TLF_LotteryHandle::Close() {
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::Lottery);
  if (!window) return;
  window->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // SetModal needs the pointer before the move empties `window`. Deletion is queued because
    // Close may be running inside the window's own button click.
    handler->SetModal(false, window.get());
    handler->QueueFree(std::move(window));
  }
}

void RegisterNumberLotteryWindow() {
  RegisterWindowKind(RegisteredWindow::Lottery,
                     {[] { return std::make_unique<TLF_LotteryHandle>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        static_cast<TLF_LotteryHandle&>(window).Show();
                      }});
}

}  // namespace xv
