// A frame's share of the input events: in the order they happened, but a mouse button event
// that follows a pointer move of the same frame waits for the next frame, because the widget
// under the pointer is found by the frame's drawing.
#pragma once

#include <optional>

#include "platform/input.h"

namespace xv {

class FrameInput {
 public:
  explicit FrameInput(platform::InputSource& source) : source_(source) {}

  // The frame's drawing has found what lies under the pointer where it now is.
  void StartFrame() { moved_ = false; }
  // The next event for this frame; nothing when the frame has none left. A held event comes
  // first in the next frame, and everything after it waits behind it, so the order is kept.
  std::optional<platform::InputEvent> Next();

 private:
  platform::InputSource& source_;
  std::optional<platform::InputEvent> held_;
  bool moved_ = false;
};

}  // namespace xv
