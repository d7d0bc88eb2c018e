/*
 * Keeps two tables indexed by SharedWindow, one of makers and one of windows, in function-local
 * statics built on first use; the window table owns its entries and hands out plain pointers.
 */
#include "ui/shared_windows.h"

namespace xv {
namespace {

std::array<SharedWindowMaker, kSharedWindowCount>& Makers() {
  static std::array<SharedWindowMaker, kSharedWindowCount> makers;
  return makers;
}

std::array<std::unique_ptr<Tqe_GrBasic>, kSharedWindowCount>& Windows() {
  static std::array<std::unique_ptr<Tqe_GrBasic>, kSharedWindowCount> windows;
  return windows;
}

std::size_t Index(SharedWindow which) { return static_cast<std::size_t>(which); }

}  // namespace

void RegisterSharedWindow(SharedWindow which, SharedWindowMaker make) {
  Makers()[Index(which)] = std::move(make);
}

// A slot without a maker gives an empty function, so test it before calling it.
const SharedWindowMaker& SharedWindowMakerOf(SharedWindow which) { return Makers()[Index(which)]; }

void ClearSharedWindowMakersForTests() {
  for (auto& m : Makers()) m = nullptr;
}

Tqe_GrBasic* SharedWindowOf(SharedWindow which) { return Windows()[Index(which)].get(); }

void SetSharedWindow(SharedWindow which, std::unique_ptr<Tqe_GrBasic> window) {
  Windows()[Index(which)] = std::move(window);
}

// The index is unsigned: `i-- > 0` tests before it decrements, so the body sees 6 down to 0.
void FreeSharedWindows() {
  // Last made first, as they were made.
  for (std::size_t i = kSharedWindowCount; i-- > 0;) Windows()[i].reset();
}

WindowManagerHooks& MenuHandlerHooks() {
  static WindowManagerHooks hooks;
  return hooks;
}

}  // namespace xv
