/*
 * Builds input events whose unused fields keep their defaults, so equality can compare whole
 * events, and hands queued ones out oldest first.
 */
#include "platform/input.h"

namespace xv::platform {

InputEvent InputEvent::Key(InputKind kind, std::uint16_t key, ShiftState shift) {
  InputEvent event;
  event.kind = kind;
  event.key = key;
  event.shift = shift;
  return event;
}

InputEvent InputEvent::Character(char ch, ShiftState shift) {
  InputEvent event;
  event.kind = InputKind::Char;
  event.ch = ch;
  event.shift = shift;
  return event;
}

InputEvent InputEvent::Mouse(InputKind kind, MouseButton button, ShiftState shift, int x, int y) {
  InputEvent event;
  event.kind = kind;
  event.button = button;
  event.shift = shift;
  event.x = x;
  event.y = y;
  return event;
}

std::optional<InputEvent> InputQueue::Pop() {
  if (events_.empty()) return std::nullopt;
  // Copied before pop_front destroys the element; the check above matters because front() on an
  // empty deque is undefined.
  InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

}  // namespace xv::platform
