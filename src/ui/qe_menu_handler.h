// The window manager: the top-level windows in stacking order, keyboard focus, the object under
// the mouse, the dragged widget, the modal window and pop-ups, the show, hide and free queues
// applied once a frame, and the per-frame paint of all windows with hints and the dragged icon.
#pragma once

#include <cstdint>
#include <optional>
#include <memory>
#include <vector>

#include "core/byte_string.h"
#include "core/qe_zorder_list.h"
#include "platform/input.h"
#include "ui/qe_gr_basic.h"

namespace xv {

using platform::MouseButton;

// MouseFlags bits.
inline constexpr std::uint8_t kMouseLeftHeld = 1;        // a press the manager accepted
inline constexpr std::uint8_t kMouseLeftUnreleased = 2;  // blocks the right button
inline constexpr std::uint8_t kMouseRightHeld = 4;       // blocks the left button
// Mouse rest before a hint shows, in ms of frame ticks.
inline constexpr std::uint32_t kHintDelayMs = 400;

class Tqe_MenuHandler final : public PaintHandler, public HitObjectHolder {
 public:
  Tqe_MenuHandler();
  // Frees the windows still queued for freeing; registered windows are their owners' to free.
  ~Tqe_MenuHandler();
  Tqe_MenuHandler(const Tqe_MenuHandler&) = delete;
  Tqe_MenuHandler& operator=(const Tqe_MenuHandler&) = delete;

  // On top of the stack; no test for a window already registered.
  void AddWindow(Tqe_GrBasic* window);
  // Unregisters the window and drops every reference into it: focus, hit objects, the modal
  // window (ending the modal state), pop-up, pop-up list and drag widget.
  void RemoveWindow(Tqe_GrBasic* window);
  // Returns the previous focus.
  Tqe_GrBasic* SetFocusControl(Tqe_GrBasic* widget);
  void FocusHitWidget();
  void ReleaseFocus();
  void SetWindowVisible(Tqe_GrBasic* window, bool visible);
  void QueueShow(Tqe_GrBasic* widget) { ShowQueue.push_back(widget); }
  void QueueHide(Tqe_GrBasic* widget) { HideQueue.push_back(widget); }
  // The window is unregistered and freed at the next queue pass, so a window may free itself
  // from its own event handler.
  void QueueFree(std::unique_ptr<Tqe_GrBasic> window) { FreeQueue.push_back(std::move(window)); }
  void UnqueueShow(const HitObject* widget);
  void UnqueueHide(const HitObject* widget);
  // Hide queue, show queue, free queue, in that order; once a frame after the messages.
  void ProcessQueues();
  // On: make `window` modal, dismissing a shared dialog that was; off: end the modal state.
  void SetModal(bool on, Tqe_GrBasic* window);
  void SetPopup(Tqe_GrBasic* widget);
  void SetPopList(Tqe_GrBasic* widget);
  void SetMousePos(std::int32_t x, std::int32_t y);
  // The stage drawing's hover step, before anything is drawn: enter and leave events for a
  // changed object under the mouse (held back while a left press is held), then the hit slot
  // starts empty for this frame's claims.
  void TrackHover();
  // All windows bottom to top onto the game's back surface, the notice line, the hint and the
  // dragged item's icon.
  void PaintWindows();
  // A press while the second kit's drop-down list is the current pop-up: a left press goes to
  // the list (which then closes) or to a button or caption picture (the list stays open); any
  // other press closes the list.
  void SelectListPress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y);
  // A left press on an NPC in cross-server mode on the arena maps 15044 and 15049, in place of
  // the NPC's talk: on 15049 the server is asked; on 15044, while none of the battle windows
  // exists, NPC 41246 opens the lobby and 41247 the option pop-up of the ranking queries. False
  // (nothing done) outside that mode or those maps.
  bool ArenaNpcClick(std::int32_t npcId);

  std::int32_t PaintMouseX() const override { return MouseX; }
  std::int32_t PaintMouseY() const override { return MouseY; }
  void ClaimHit(HitObject* object) override { Hit = object; }
  void ForgetHitObject(const HitObject* object) override;

  std::vector<Tqe_GrBasic*> ShowQueue;
  std::vector<Tqe_GrBasic*> HideQueue;
  std::vector<std::unique_ptr<Tqe_GrBasic>> FreeQueue;
  Tqe_GrBasic* Popup = nullptr;
  Tqe_GrBasic* PopList = nullptr;
  Tqe_ZOrderList<Tqe_GrBasic> Windows;
  std::uint8_t MouseFlags = 0;
  HitObject* PrevHit = nullptr;
  HitObject* Hit = nullptr;
  std::uint32_t LastMoveTick = 0;
  Tqe_GrBasic* Focus = nullptr;
  Tqe_GrBasic* ModalWindow = nullptr;
  Tqe_GrBasic* DragWidget = nullptr;
  std::int32_t WindowCount = 0;
  std::int32_t MouseX = 0;
  std::int32_t MouseY = 0;
  std::uint8_t ModalFlag = 0;
  bool MapOpenedByKey = false;
  bool MazeMapOpen = false;
  // The key that left the intro stage has done all it does: its character, which comes with it
  // in the same frame, is not typing.
  std::optional<std::uint32_t> IntroKeyFrame;
  std::uint32_t ClickGuardTick = 0;
  std::int32_t GmSceneId = 0;
  std::int32_t GmSeconds = 0;
  Bytes GmText;
  std::int32_t GmArg1 = 0;
  std::int32_t GmArg2 = 0;
  std::uint8_t GmCommand = 0;
  std::uint8_t GmByte = 0;
  std::int32_t DragItemId = 0;

 private:
  void DismissModalDialog(Tqe_GrBasic* modal);
  // Queues being worked through by ProcessQueues, which forgetting must reach too.
  std::vector<Tqe_GrBasic*>* passing_ = nullptr;
};

// The one window manager, made by toolkit start-up; null before and after.
Tqe_MenuHandler* MenuHandler();
void SetMenuHandler(std::unique_ptr<Tqe_MenuHandler> handler);

}  // namespace xv
