// The pieces the mentorship windows share: the stage's message builder, their row scroll bars, and how a window joins the window manager and leaves it again.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace xv {

class Tqe_GrBasic;
class Tqe_MsgSender;
class TOds_ScrollBar;

// The running stage's message builder; null outside a stage.
Tqe_MsgSender* MentorSender();
// The scroll bar beside a list of the teaching window's rows, at `left`.
TOds_ScrollBar& MentorRowBar(Tqe_GrBasic& parent, std::int32_t left);
// Adds the window to the window manager unless it is there already.
void JoinWindowManager(Tqe_GrBasic& window);
// Releases the window's modal state and takes it out of the window manager.
void LeaveWindowManager(Tqe_GrBasic& window);

// Empties the slot; the window it held leaves the window manager and is freed.
template <class Window>
void DiscardWindowSlot(std::unique_ptr<Window>& slot) {
  const std::unique_ptr<Window> window = std::move(slot);
  if (window) LeaveWindowManager(*window);
}

}  // namespace xv
