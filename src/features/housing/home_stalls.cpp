#include "features/housing/home_stalls.h"

#include <memory>

#include "client/msg_sender.h"
#include "features/housing/housing_world.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

template <class W>
std::unique_ptr<W>& StallSlot() {
  static std::unique_ptr<W> form;
  return form;
}

template <class W>
W& OpenStallWindow() {
  std::unique_ptr<W>& slot = StallSlot<W>();
  if (slot == nullptr) {
    slot = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  return *slot;
}

// Freed after the frame: a window closes inside one of its own clicks.
template <class W>
void CloseStallWindow() {
  std::unique_ptr<W> window = std::move(StallSlot<W>());
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

void ShowStallModal(Tqe_Form& form) {
  form.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&form);
    handler->SetModal(true, &form);
  }
}

// The list sized from the home handle's row counter.
void SizeStallFromCounter(SellStallList& list) {
  const Tmir_homeHandle* home = HomeHandle();
  list.RowCount = home != nullptr ? home->SellRowCount : 0;
  list.ScrollStep = SellStallList::ScrollStepOf(list.RowCount);
  list.VisibleRows = list.RowCount < list.TopRow + SellStallList::kShownRows ? list.RowCount : SellStallList::kShownRows;
}

}  // namespace

Tmir_RegraterForm::Tmir_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  Visible = false;
}

void Tmir_RegraterForm::ShowStall() {
  for (int i = 0; i < OrderCount && i < kOrders; ++i) {
    BuyUpOrder& order = Orders[static_cast<std::size_t>(i)];
    for (const BuyUpKind& kind : Kinds) {
      if (kind.KindId != order.KindId) continue;
      order.Name = kind.Name.substr(0, 10);
      order.KindWord = kind.KindWord;
      order.KindByte = kind.KindByte;
      order.KindValue = kind.KindValue;
      break;
    }
    if (order.Slot >= 1 && order.Slot <= kOrders) SlotMarks[static_cast<std::size_t>(order.Slot - 1)] = order.Slot;
  }
  ShowStallModal(*this);
}

void Tmir_RegraterForm::CloseStall() {
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd29();
  CloseStallWindow<Tmir_RegraterForm>();
}

Tmir_ChandleryForm::Tmir_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  Visible = false;
}

void Tmir_ChandleryForm::ShowStall() {
  SizeStallFromCounter(List);
  ShowStallModal(*this);
}

void Tmir_ChandleryForm::AddRow(std::string_view name, std::uint16_t itemId, std::int32_t price, std::int32_t itemValue,
                                std::uint8_t itemByte, std::uint16_t count) {
  Tmir_homeHandle* home = HomeHandle();
  for (SellRow& row : List.Rows) {
    if (row.Listed == 1) continue;
    row = SellRow{Bytes(name.substr(0, 10)), itemId, count, itemByte, itemValue, price, 1, 0, 0};
    if (home != nullptr) row.Number = ++home->SellRowCount;
    return;
  }
}

void Tmir_ChandleryForm::Close() {
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd28();
  CloseStallWindow<Tmir_ChandleryForm>();
}

Tmir_Chandlery_BuyerForm::Tmir_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  Visible = false;
}

void Tmir_Chandlery_BuyerForm::ShowStall() {
  SizeStallFromCounter(List);
  ShowStallModal(*this);
}

void Tmir_Chandlery_BuyerForm::CloseAfterPurchase() {
  Cart.clear();
  PurchasePending = false;
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

void Tmir_Chandlery_BuyerForm::Close() {
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd28();
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

Tmir_RegraterForm* RegraterForm() { return StallSlot<Tmir_RegraterForm>().get(); }
Tmir_ChandleryForm* ChandleryForm() { return StallSlot<Tmir_ChandleryForm>().get(); }
Tmir_Chandlery_BuyerForm* ChandleryBuyerForm() { return StallSlot<Tmir_Chandlery_BuyerForm>().get(); }
Tmir_RegraterForm& OpenRegraterForm() { return OpenStallWindow<Tmir_RegraterForm>(); }
Tmir_ChandleryForm& OpenChandleryForm() { return OpenStallWindow<Tmir_ChandleryForm>(); }
Tmir_Chandlery_BuyerForm& OpenChandleryBuyerForm() { return OpenStallWindow<Tmir_Chandlery_BuyerForm>(); }

void ResetHomeStalls() {
  CloseStallWindow<Tmir_RegraterForm>();
  CloseStallWindow<Tmir_ChandleryForm>();
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

}  // namespace xv
