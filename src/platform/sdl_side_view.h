// The SDL view of a side window: a second native window that shows the model through the
// installed painter and feeds its clicks, double clicks and typed digits back to the model.
#pragma once

#include <cstdint>

#include "platform/side_window.h"

union SDL_Event;

namespace xv::platform {

class SdlSideWindowView : public SideWindowView {
 public:
  SdlSideWindowView();
  ~SdlSideWindowView() override;
  SdlSideWindowView(const SdlSideWindowView&) = delete;
  SdlSideWindowView& operator=(const SdlSideWindowView&) = delete;

  void Present(SideWindow& window) override;

 private:
  struct Native;
  bool Handle(const SDL_Event& event);

  Native* native_ = nullptr;
};

// The main input's hook: true when the event belonged to a side window and was used there.
bool RouteSideWindowEvent(const SDL_Event& event);

}  // namespace xv::platform
