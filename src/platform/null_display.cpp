/*
 * Assigns the back surface to an equally sized presented one on each flip.
 */
#include "platform/null_display.h"

namespace xv::platform {

NullDisplay::NullDisplay() : back_(kScreenWidth, kScreenHeight), presented_(kScreenWidth, kScreenHeight) {}

void NullDisplay::Flip() {
  presented_ = back_;
  ++flips_;
}

}  // namespace xv::platform
