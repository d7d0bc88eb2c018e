/*
 * Builds one matching set of devices, either the null ones or the SDL ones. The SDL branch starts
 * the session first, because the window, input, timer and message box that follow work on a
 * running SDL.
 */
#include "platform/platform.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/null_display.h"
#include "platform/sdl_display.h"
#include "platform/sdl_frame_timer.h"
#include "platform/sdl_input.h"
#include "platform/sdl_message_box.h"

namespace xv::platform {

// SDL's video and event subsystems for as long as the platform lives.
class Platform::SdlSession {
 public:
  SdlSession() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      throw PlatformError(std::string("cannot start SDL: ") + SDL_GetError());
    }
  }
  ~SdlSession() {
    // Other SDL users may still hold subsystems, so the full shutdown waits until none is left
    // running.
    SDL_QuitSubSystem(kSubsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
};

Platform::Platform() : Platform(ChosenBackend()) {}

Platform::Platform(Backend backend) : backend_(backend) {
  if (backend == Backend::Null) {
    display_ = std::make_unique<NullDisplay>();
    input_ = std::make_unique<NullInput>();
    timer_ = std::make_unique<NullFrameTimer>();
    messageBox_ = std::make_unique<StderrMessageBox>();
    return;
  }
  sdl_ = std::make_unique<SdlSession>();
  auto display = std::make_unique<SdlDisplay>();
  // The raw pointer stays valid after the move into display_, since moving a unique_ptr leaves the
  // object where it is; the timer's reference to the input relies on the same.
  SdlDisplay* shown = display.get();
  auto input = std::make_unique<SdlInput>([shown](int x, int y) { return shown->WindowToSurface(x, y); });
  timer_ = std::make_unique<SdlFrameTimer>(*input);
  messageBox_ = std::make_unique<SdlMessageBox>(shown->window());
  display_ = std::move(display);
  input_ = std::move(input);
}

// Defined here, where SdlSession is a complete type that unique_ptr can delete.
Platform::~Platform() = default;

// The cast holds because the Null branch of the constructor makes exactly this type.
NullDisplay* Platform::nullDisplay() {
  return backend_ == Backend::Null ? static_cast<NullDisplay*>(display_.get()) : nullptr;
}

NullInput* Platform::nullInput() {
  return backend_ == Backend::Null ? static_cast<NullInput*>(input_.get()) : nullptr;
}

NullFrameTimer* Platform::nullTimer() {
  return backend_ == Backend::Null ? static_cast<NullFrameTimer*>(timer_.get()) : nullptr;
}

}  // namespace xv::platform
