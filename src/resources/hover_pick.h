// Hover picking while painting: a draw that covers the mouse with an opaque pixel names its
// widget as the one under the mouse. The window manager registers where that name goes.
#pragma once

#include <functional>

namespace xv {

// Receives the target of a draw that the mouse is over; the window manager keeps it as its
// hover widget. Without a receiver the hits are only reported to the caller.
using HoverReceiver = std::function<void(void* target)>;
void SetHoverReceiver(HoverReceiver receiver);
void ReportHover(void* target);

}  // namespace xv
