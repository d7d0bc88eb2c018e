/*
 * Runs the window that takes money out of the rented stall. One instance lives in a static cell:
 * Open fills it, Close empties it and queues the window for freeing. While shown it holds focus
 * and modality; Confirm, reached by the Enter key or the first button, takes the focus back after
 * a refused entry or sends the amount and closes. The stall's money is fetched anew for each
 * painting and each check.
 */
#include "features/stalls/stall_money_form.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/stalls/stall_windows.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// The largest entry, 999999999, also fits the four bytes in which Confirm sends it.
constexpr int kMoneyFormDigits = 9;
constexpr int kMoneyFormSubCode = 50;

std::unique_ptr<Trov_InputEditForm_Money>& MoneyFormCell() {
  static std::unique_ptr<Trov_InputEditForm_Money> cell;
  return cell;
}

std::int64_t MoneyFormStallMoney() {
  // The box's money is a signed count on the wire's side.
  const auto& link = StallLinkSet().rentMoney;
  // Without a link the box counts as empty, so every amount above 0 is refused.
  return link ? static_cast<std::int32_t>(link()) : 0;
}

void MoneyFormNote(std::string_view text) { AddStageNote(text, 2); }

}  // namespace

Trov_InputEditForm_Money::Trov_InputEditForm_Money() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = MenuPicture("add004");
  Tqe_Editor& editor = NewChild<Tqe_Editor>();
  editor.SetBounds(18, 45, 140, 32);
  editor.SetMaxLength(kMoneyFormDigits);
  editor.Picture = MenuPicture("yes003");
  editor.FontColor = 0xFFE0;
  editor.BackColor = 0;
  editor.OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  editor.SetVisible(true);
  AmountEditor = &editor;
  AddPictureButton(*this, 30, 102, 48, 20, LetteredPicture("flw002")).OnClick = [this] { Confirm(); };
  AddPictureButton(*this, 112, 102, 48, 20, LetteredPicture("flw003")).OnClick = [] { Close(); };
}

Trov_InputEditForm_Money* Trov_InputEditForm_Money::Instance() { return MoneyFormCell().get(); }

Trov_InputEditForm_Money* Trov_InputEditForm_Money::Open() {
  auto& cell = MoneyFormCell();
  // Returns null when the window is already open, not the open window; Instance gives that one.
  if (cell) return nullptr;
  cell = std::make_unique<Trov_InputEditForm_Money>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  cell->SetVisible(true);
  cell->Refocus();
  return cell.get();
}

void Trov_InputEditForm_Money::Refocus() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(AmountEditor);
    handler->SetModal(true, this);
  }
}

void Trov_InputEditForm_Money::Close() {
  // Emptying the cell first makes Instance return null from here on, and a second Close ends at
  // the next line.
  std::unique_ptr<Trov_InputEditForm_Money> window = std::move(MoneyFormCell());
  if (!window) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  // Focus and modality go back to the rented stall's window, if still open, once this one has
  // given them up.
  if (TK_StallInOutItemForm* stall = TK_StallInOutItemForm::Instance()) {
    handler->SetFocusControl(stall);
    handler->SetModal(true, stall);
  }
  // Close can be running inside a callback of this window's own button or editor, so the window is
  // queued instead of being destroyed under that call.
  handler->QueueFree(std::move(window));
}

// An empty text passes, which is why Confirm tests for that first; std::stoll would throw on it.
bool Trov_InputEditForm_Money::IsDigits(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void Trov_InputEditForm_Money::Confirm() {
  const std::string text = AmountEditor->Text;
  if (text.empty()) {
    MoneyFormNote("请输入正确数字"_gbk);
    return Refocus();
  }
  // An empty note means refusing without a message; the entry is cleared and focused again either
  // way.
  const auto refuse = [this](std::string_view note) {
    if (!note.empty()) MoneyFormNote(note);
    AmountEditor->Clear();
    Refocus();
  };
  if (!IsDigits(text)) return refuse({});
  // Nine digits at most, so the sum with the money carried cannot overflow 64 bits.
  const std::int64_t amount = std::stoll(text);
  const Tqe_Role* role = Role();
  const std::int64_t carried = role != nullptr ? role->Money : 0;
  // With 5999000 carried, 1000 reaches the limit exactly and passes, while 2000 is refused.
  if (carried + amount > kMoneyLimit) return refuse("玩家金额上限已满"_gbk);
  if (amount > MoneyFormStallMoney()) return refuse("随身摊内无那么多金额！"_gbk);
  // Zero sends nothing and leaves the window open with its text.
  if (amount == 0) return;
  Tqe_MsgSender* sender = StallLinkSet().sender ? StallLinkSet().sender() : nullptr;
  if (sender == nullptr && StageCtrl() != nullptr) sender = StageCtrl()->MsgSender();
  if (sender != nullptr) {
    const auto a = static_cast<std::uint32_t>(amount);
    Bytes body;
    // Low byte first: 1000 is 0x3E8 and goes out as E8 03 00 00. Neither the box nor the money
    // carried is changed here.
    for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>((a >> shift) & 0xFF);
    sender->SendStallCommand(kMoneyFormSubCode, body);
  }
  Close();
}

void Trov_InputEditForm_Money::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Trov_InputEditForm_Money::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawSmallText(Left + 20, Top + 21, Bytes("摊位内金额:"_gbk) + std::to_string(MoneyFormStallMoney()),
                LineLook(31, 200));
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
