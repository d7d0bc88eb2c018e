/*
 * Keeps the stack of top-level windows and routes focus, mouse hits, the modal state and deferred
 * window changes through one object. In a frame, TrackHover turns the last hit into enter and
 * leave events and empties the slot; PaintWindows then lets windows claim it from bottom to top,
 * so the last claim stands. Queued shows, hides and frees wait for ProcessQueues. Apart from
 * FreeQueue, the widget pointers held here do not own their targets, so RemoveWindow and
 * ForgetHitObject must clear them before the targets go.
 */
#include "ui/qe_menu_handler.h"

#include <algorithm>

#include <string>

#include "core/request_queue.h"
#include "resources/hover_pick.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/shared_windows.h"
#include "ui/tb_image.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

std::unique_ptr<Tqe_MenuHandler>& MenuHandlerInstance() {
  static std::unique_ptr<Tqe_MenuHandler> handler;
  return handler;
}

// Null for a null hit and for a hit object that is not a widget.
Tqe_GrBasic* WidgetOfHit(HitObject* object) { return dynamic_cast<Tqe_GrBasic*>(object); }

// The arena rule: on this map in transfer mode the server is asked instead of a window opening.
constexpr std::int32_t kArenaLobbyMap = 15044, kArenaRequestMap = 15049;
constexpr std::string_view kArenaRequest = "1a";
constexpr std::int32_t kArenaBattleNpc = 41246;
constexpr std::int32_t kArenaOptionNpc = 41247;
constexpr std::int32_t kArenaOptionLines = 5;
constexpr std::int32_t kArenaOptionKind = 255;

// Without the null test, a null window would match a shared window that does not exist.
bool Is(const Tqe_GrBasic* window, SharedWindow which) {
  return window != nullptr && window == SharedWindowOf(which);
}

}  // namespace

Tqe_MenuHandler::Tqe_MenuHandler() {
  WatchHitObjects(this);
  // Pictures drawn with hover picking name the object under the mouse; they are hit objects.
  SetHoverReceiver([this](void* target) { Hit = static_cast<HitObject*>(target); });
}

Tqe_MenuHandler::~Tqe_MenuHandler() {
  // The receiver's lambda holds this handler's address, so it goes first.
  SetHoverReceiver(nullptr);
  ShowQueue.clear();
  HideQueue.clear();
  // A window's destructor may queue further windows, so the loop runs until the queue stays empty.
  // Swapping the queue out keeps such additions from changing the vector being walked.
  while (!FreeQueue.empty()) {
    std::vector<std::unique_ptr<Tqe_GrBasic>> freeing;
    freeing.swap(FreeQueue);
    for (auto& window : freeing) {
      RemoveWindow(window.get());
      window.reset();
    }
  }
  // Comes last so that the handler is still a watcher while the windows above are destroyed.
  UnwatchHitObjects(this);
}

void Tqe_MenuHandler::AddWindow(Tqe_GrBasic* window) {
  Windows.Add(window);
  ++WindowCount;
}

// The window must still be alive, since it is asked what it contains; callers free it afterwards.
// For a window that is not registered nothing is cleared.
void Tqe_MenuHandler::RemoveWindow(Tqe_GrBasic* window) {
  const std::int32_t index = Windows.IndexOf(window);
  if (index < 0 || window == nullptr) return;
  Windows.Delete(index);
  --WindowCount;
  if (window->Contains(Focus)) Focus = nullptr;
  if (window->Contains(Hit)) Hit = nullptr;
  if (window->Contains(PrevHit)) PrevHit = nullptr;
  // Beyond focus and hover, nothing may keep pointing into a window that is about to go.
  if (ModalWindow != nullptr && window->Contains(ModalWindow)) {
    ModalWindow = nullptr;
    ModalFlag = 0;
  }
  if (Popup != nullptr && window->Contains(Popup)) Popup = nullptr;
  if (PopList != nullptr && window->Contains(PopList)) PopList = nullptr;
  if (DragWidget != nullptr && window->Contains(DragWidget)) DragWidget = nullptr;
}

// Searches from the top for the window holding the widget, shows and raises it, then focuses the
// widget. A null widget just drops the focus. A widget in no registered window is recorded as
// Focus without being told.
Tqe_GrBasic* Tqe_MenuHandler::SetFocusControl(Tqe_GrBasic* widget) {
  if (widget == Focus) return Focus;
  if (Focus != nullptr) Focus->SetFocused(false);
  if (widget != nullptr) {
    for (std::int32_t i = Windows.Count() - 1; i >= 0; --i) {
      Tqe_GrBasic* window = Windows.Items(i);
      if (window == nullptr || !window->Contains(widget)) continue;
      window->SetVisible(true);
      Windows.BringToTop(i);
      widget->SetFocused(true);
      break;
    }
  }
  // Read after the callbacks above: if one of them destroyed the old focus, ForgetHitObject has
  // set Focus to null and no dead pointer is returned.
  Tqe_GrBasic* previous = Focus;
  Focus = widget;
  return previous;
}

void Tqe_MenuHandler::FocusHitWidget() {
  if (Focus == Hit) return;
  if (Focus != nullptr) Focus->SetFocused(false);
  Tqe_GrBasic* hit = WidgetOfHit(Hit);
  if (hit == nullptr) {
    Focus = nullptr;
    return;
  }
  for (std::int32_t i = Windows.Count() - 1; i >= 0; --i) {
    Tqe_GrBasic* window = Windows.Items(i);
    if (window == nullptr || !window->Contains(hit)) continue;
    // BringToTop reorders the list being walked, so the search ends with this window.
    Windows.BringToTop(i);
    hit->SetFocused(true);
    Focus = hit;
    return;
  }
}

// Clearing PrevHit as well means the widget last under the mouse gets no leave event at the next
// TrackHover.
void Tqe_MenuHandler::ReleaseFocus() {
  PrevHit = nullptr;
  Hit = nullptr;
  if (Focus != nullptr) Focus->SetFocused(false);
  Focus = nullptr;
  ModalFlag = 0;
  ModalWindow = nullptr;
}

// An unregistered window does not have its visibility changed, yet hiding it still clears the
// focus, hit and modal state that refer to it.
void Tqe_MenuHandler::SetWindowVisible(Tqe_GrBasic* window, bool visible) {
  if (window == nullptr) return;
  if (Windows.IndexOf(window) >= 0) window->SetVisible(visible);
  if (visible) return;
  if (window->Contains(Focus)) {
    Focus = nullptr;
    window->SetFocused(false);
  }
  if (window == Hit) Hit = nullptr;
  if (ModalFlag != 0 && window == ModalWindow) {
    ModalFlag = 0;
    ModalWindow = nullptr;
  }
}

void Tqe_MenuHandler::UnqueueShow(const HitObject* widget) {
  if (dynamic_cast<const Tqe_GrBasic*>(widget) == nullptr) return;
  // QueueShow does not test for duplicates, so all entries for the widget are removed.
  std::erase(ShowQueue, widget);
}

void Tqe_MenuHandler::UnqueueHide(const HitObject* widget) { std::erase(HideQueue, widget); }

void Tqe_MenuHandler::ProcessQueues() {
  // Requests made while a queue is worked through wait for the next pass.
  std::vector<Tqe_GrBasic*> hiding;
  hiding.swap(HideQueue);
  // Lets ForgetHitObject reach this local list: a widget destroyed by an earlier step becomes a
  // null entry, which the loop skips.
  passing_ = &hiding;
  for (std::size_t i = 0; i < hiding.size(); ++i) {
    if (hiding[i] != nullptr) SetWindowVisible(hiding[i], false);
  }
  std::vector<Tqe_GrBasic*> showing;
  // Swapped out after the hides, so a show queued by a hide step still runs in this pass, and a
  // widget in both queues ends up shown.
  showing.swap(ShowQueue);
  passing_ = &showing;
  for (std::size_t i = 0; i < showing.size(); ++i) {
    if (showing[i] == nullptr) continue;
    SetFocusControl(showing[i]);
    // The entry is read again because the focus callbacks may have destroyed the widget. The call
    // is needed too: SetFocusControl returns early for a widget already focused, and otherwise
    // shows the window around it.
    if (showing[i] != nullptr) showing[i]->SetVisible(true);
  }
  // Must be reset before the local lists go out of scope.
  passing_ = nullptr;
  std::vector<std::unique_ptr<Tqe_GrBasic>> freeing;
  freeing.swap(FreeQueue);
  for (auto& window : freeing) {
    if (!window) continue;
    RemoveWindow(window.get());
    window.reset();
  }
}

// The hide is queued, so the dialog stays visible until ProcessQueues reaches it. A message form
// is just hidden, the other three shared dialogs are also cancelled, and any other window is left
// to the hook.
void Tqe_MenuHandler::DismissModalDialog(Tqe_GrBasic* modal) {
  auto cancel = [](Tqe_GrBasic* dialog) {
    if (auto* c = dynamic_cast<CancellableDialog*>(dialog)) c->Cancel();
  };
  if (Is(modal, SharedWindow::MessageForm)) {
    QueueHide(modal);
  } else if (Is(modal, SharedWindow::TextInputForm) || Is(modal, SharedWindow::OKCancelForm) ||
             Is(modal, SharedWindow::OdsOKCancelForm)) {
    QueueHide(modal);
    cancel(modal);
  } else if (const auto& hook = MenuHandlerHooks().cancelLookupDialog) {
    hook(modal);
  }
}

void Tqe_MenuHandler::SetModal(bool on, Tqe_GrBasic* window) {
  if (on && ModalFlag != 0 && ModalWindow != nullptr) DismissModalDialog(ModalWindow);
  const WindowManagerHooks& hooks = MenuHandlerHooks();
  // This check runs when the modal state ends as well as when it starts. A question tag of 0 never
  // matches; a tag equal to the inviter's closes the practice unless the window is the message
  // form or a game room.
  const auto* question = dynamic_cast<const TaggedQuestion*>(SharedWindowOf(SharedWindow::OKCancelForm));
  if (question != nullptr && question->QuestionTag() != 0 && hooks.jointPracticeInviter &&
      question->QuestionTag() == hooks.jointPracticeInviter() &&
      !Is(window, SharedWindow::MessageForm) &&
      !(hooks.isGameRoomWindow && hooks.isGameRoomWindow(window)) && hooks.closeSelfPractice) {
    hooks.closeSelfPractice();
  }
  // Written last, so changes made to the modal state by the dismissal or the hooks do not survive.
  ModalFlag = on ? 1 : 0;
  ModalWindow = on ? window : nullptr;
}

// The old pop-up disappears at once, while the new one waits for ProcessQueues, which also gives
// it the focus. Null just closes the old one.
void Tqe_MenuHandler::SetPopup(Tqe_GrBasic* widget) {
  if (Popup != nullptr) Popup->SetVisible(false);
  Popup = widget;
  if (widget != nullptr) QueueShow(widget);
}

void Tqe_MenuHandler::SetPopList(Tqe_GrBasic* widget) {
  if (PopList != nullptr) PopList->SetVisible(false);
  PopList = widget;
  if (widget != nullptr) QueueShow(widget);
}

void Tqe_MenuHandler::SetMousePos(std::int32_t x, std::int32_t y) {
  // A report of the same position does not restart the hint delay.
  if (x != MouseX || y != MouseY) LastMoveTick = FrameClock;
  MouseX = x;
  MouseY = y;
}

void Tqe_MenuHandler::TrackHover() {
  // The previous hit moves on only with the enter and leave events it goes with: a change under a
  // held press is told after the release, not lost.
  if (Hit != PrevHit && (MouseFlags & kMouseLeftHeld) == 0) {
    // Hit is read anew after the leave event, since that handler may destroy the object and
    // ForgetHitObject then empties the slot.
    if (Tqe_GrBasic* previous = WidgetOfHit(PrevHit)) previous->MouseLeave();
    if (Tqe_GrBasic* current = WidgetOfHit(Hit)) current->MouseEnter();
    PrevHit = Hit;
  }
  Hit = nullptr;
}

void Tqe_MenuHandler::PaintWindows() {
  // A window may register another while painting; the new one is painted too.
  for (std::int32_t i = 0; i < Windows.Count(); ++i) {
    if (Tqe_GrBasic* window = Windows.Items(i)) window->PaintAndHitTest(*this);
  }
  if (MenuHandlerHooks().drawNoticeLine) MenuHandlerHooks().drawNoticeLine();
  const Tqe_Cursor* cursor = GameCursor();
  // Taken after all windows have painted, when the claims for this frame are final.
  Tqe_GrBasic* hit = WidgetOfHit(Hit);
  if (Popup == nullptr && FrameClock - LastMoveTick > kHintDelayMs &&
      (cursor == nullptr || !cursor->Carrying) && hit != nullptr && hit->ShowHint) {
    hit->DrawHint();
  }
  // Item cells hand over their item through HandDraggedItem. The range test protects the 16-bit
  // cast, which would turn 65536 into 0.
  if (dynamic_cast<const ItemCellWidget*>(DragWidget) != nullptr && DXSurItemDBExists() &&
      DragItemId > 0 && DragItemId <= 0xFFFF) {
    DXSurItemDB().DrawItemIcon(MouseX - 18, MouseY - 18, true,
                               static_cast<std::uint16_t>(DragItemId));
  }
  // The id counts for one frame; the icon goes away unless it is handed over again before the next
  // paint.
  DragItemId = 0;
}

// Compares addresses and calls nothing on the object, so it can serve while the object is being
// destroyed. Unlike RemoveWindow it clears references to this one object, not to what it contains.
void Tqe_MenuHandler::ForgetHitObject(const HitObject* object) {
  if (object == nullptr) return;
  if (Hit == object) Hit = nullptr;
  if (PrevHit == object) PrevHit = nullptr;
  if (Focus == object) Focus = nullptr;
  if (ModalWindow == object) {
    ModalWindow = nullptr;
    ModalFlag = 0;
  }
  if (Popup == object) Popup = nullptr;
  if (PopList == object) PopList = nullptr;
  if (DragWidget == object) DragWidget = nullptr;
  // Walking down keeps the indexes still to be visited valid after a deletion.
  for (std::int32_t i = Windows.Count() - 1; i >= 0; --i) {
    if (Windows.Items(i) == object) {
      Windows.Delete(i);
      --WindowCount;
    }
  }
  for (auto* queue : {&ShowQueue, &HideQueue, passing_}) {
    if (queue == nullptr) continue;
    for (Tqe_GrBasic*& entry : *queue) {
      // Entries are set to null rather than erased because ProcessQueues may be walking the list
      // by index.
      if (entry == object) entry = nullptr;
    }
  }
}

// A press on the list is delivered first and then falls through to the closing code. The list is
// remembered at the start because its handler may call SetPopup.
void Tqe_MenuHandler::SelectListPress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_GrBasic* list = Popup;
  if (list == nullptr) return;
  Tqe_GrBasic* hit = WidgetOfHit(Hit);
  const bool left = button == MouseButton::mbLeft;
  if (hit == list) {
    if (left) hit->MouseLeftDown(shift, x, y);
  } else if (dynamic_cast<Tqe_Button*>(hit) != nullptr || dynamic_cast<TB_Image*>(hit) != nullptr) {
    if (left) hit->MouseLeftDown(shift, x, y);
    return;
  }
  if (Popup != list) return;  // the press closed or replaced the list itself
  list->SetVisible(false);
  // Drops a show still waiting from SetPopup, which would otherwise reopen the list at the next
  // pass.
  UnqueueShow(list);
  Popup = nullptr;
}

// True means the press is used up, even if nothing opens: on 15044 that holds for other NPC ids,
// for a battle window that already exists and for a window that could not be made. On 15049 any
// NPC id sends the request.
bool Tqe_MenuHandler::ArenaNpcClick(std::int32_t npcId) {
  const WindowManagerHooks& hooks = MenuHandlerHooks();
  if (!hooks.crossServerMode || !hooks.crossServerMode() || !hooks.ownManMapId) return false;
  const std::int32_t map = hooks.ownManMapId();
  if (map != kArenaLobbyMap && map != kArenaRequestMap) return false;
  if (map == kArenaRequestMap) {
    QueueRequest(std::string(kArenaRequest));
    return true;
  }
  if (WindowInstance(RegisteredWindow::CrossServerBattle) != nullptr ||
      WindowInstance(RegisteredWindow::CrossServerPartySelect) != nullptr ||
      WindowInstance(RegisteredWindow::CrossServerHistory) != nullptr) {
    return true;
  }
  if (npcId == kArenaBattleNpc) {
    if (EnsureWindow(RegisteredWindow::CrossServerBattle) != nullptr) OpenWindow(RegisteredWindow::CrossServerBattle);
  } else if (npcId == kArenaOptionNpc) {
    if (EnsureWindow(RegisteredWindow::OptionPop5) != nullptr)
      OpenWindow(RegisteredWindow::OptionPop5, kArenaOptionLines, kArenaOptionKind);
  }
  return true;
}

void ItemCellWidget::HandDraggedItem(std::int32_t itemId) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->DragItemId = itemId;
}

Tqe_MenuHandler* MenuHandler() { return MenuHandlerInstance().get(); }

// The stored pointer is replaced before the old handler is destroyed, so code run by that
// destructor sees the new handler, or null, through MenuHandler.
void SetMenuHandler(std::unique_ptr<Tqe_MenuHandler> handler) { MenuHandlerInstance() = std::move(handler); }

}  // namespace xv

namespace xv {

// Returns a reference, so callers both read and set the value, which is 0 until one of them stores
// another.
std::int32_t& ChosenMap() {
  static std::int32_t map = 0;
  return map;
}

}  // namespace xv
