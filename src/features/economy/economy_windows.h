// What the bank, mail and auction windows share: the empty door that stands for a feature in the
// window registry (its windows belong to the feature's own state), and the drop of a window of
// an ended visit, and the message builder they send through.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "client/qe_stage.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "world/characters/role/qe_role.h"

namespace xv {

// The message builder while the stage controller exists.
inline Tqe_MsgSender* EconomySender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// A registry row's instance for a feature that owns its windows itself: it never shows.
class EconomyRegistryDoor : public Tqe_Form {
 public:
  void Paint() override {}
  void PaintAndHitTest(PaintHandler&) override {}
};

// The bag tabs' last first rows from the own bag, and the scroll bar set to the selected tab's
// range and first row (the deposit and auction windows' five-column bag grids).
template <std::size_t Tabs>
void RefreshBagTabScroll(std::array<std::int32_t, Tabs>& lastFirstRows, const std::array<std::int32_t, Tabs>& firstRows,
                         int selectedTab, Tqe_ScrollBar& bar) {
  const Tqe_Role* role = Role();
  for (std::size_t t = 0; t < Tabs; ++t) {
    const int n = role != nullptr ? role->ItemList(static_cast<int>(t) + 1).Count : 0;
    lastFirstRows[t] = LastFirstRowOfBag(n);
  }
  const auto tab = static_cast<std::size_t>(std::clamp(selectedTab, 1, static_cast<int>(Tabs)) - 1);
  bar.SetMax(lastFirstRows[tab]);
  bar.SetPosition(firstRows[tab]);
}

// The window out of the window manager (modal state and queues included) and freed after the
// frame; freed at once without a window manager.
template <typename W>
void DropEconomyWindow(std::unique_ptr<W>& window) {
  if (!window) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    window.reset();
    return;
  }
  handler->UnqueueShow(window.get());
  handler->UnqueueHide(window.get());
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  window->SetVisible(false);
  handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(window.release()));
}

}  // namespace xv
