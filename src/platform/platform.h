// The devices of one run (display, input, frame timer, message box) from the chosen backend.
// SDL is started with it and shut down after every device is gone.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/frame_timer.h"
#include "platform/input.h"
#include "platform/message_box.h"

namespace xv::platform {

class NullDisplay;

class Platform {
 public:
  // Throws PlatformError when the backend's devices cannot be started.
  Platform();  // ChosenBackend()
  explicit Platform(Backend backend);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Backend backend() const { return backend_; }
  Display& display() { return *display_; }
  InputSource& input() { return *input_; }
  FrameTimer& timer() { return *timer_; }
  MessageBox& messageBox() { return *messageBox_; }

  // The null devices that tests drive; null on the SDL backend.
  NullDisplay* nullDisplay();
  NullInput* nullInput();
  NullFrameTimer* nullTimer();

 private:
  class SdlSession;

  Backend backend_;
  // Destroyed in reverse order: the message box and timer refer to the input and display,
  // and SDL stops after all of them.
  std::unique_ptr<SdlSession> sdl_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<InputSource> input_;
  std::unique_ptr<FrameTimer> timer_;
  std::unique_ptr<MessageBox> messageBox_;
};

}  // namespace xv::platform
