#include "ui/frame_input.h"

namespace xv {

std::optional<platform::InputEvent> FrameInput::Next() {
  using platform::InputKind;
  std::optional<platform::InputEvent> event = held_ ? held_ : source_.Poll();
  held_.reset();
  if (!event) return std::nullopt;
  const bool button = event->kind == InputKind::MouseDown || event->kind == InputKind::MouseUp ||
                      event->kind == InputKind::MouseDoubleClick;
  if (button && moved_) {
    // Pressed where the pointer has just jumped to: the hit test of the last drawing is stale.
    held_ = event;
    return std::nullopt;
  }
  if (event->kind == InputKind::MouseMove) moved_ = true;
  return event;
}

}  // namespace xv
