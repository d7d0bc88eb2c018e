// Which implementation of the devices (display, input, timer, message box) a run uses:
// SDL2 by default, or the null devices for tests and CI (XV_PLATFORM=sdl|null).
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

namespace xv::platform {

enum class Backend { Sdl, Null };

// A device or its backend could not be started.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::optional<Backend> ParseBackend(std::string_view name);  // "sdl" or "null", any case
std::string_view BackendName(Backend backend);

// The choice made in code wins; otherwise XV_PLATFORM; otherwise SDL.
// Throws PlatformError when XV_PLATFORM names no backend.
Backend ChosenBackend();
void ChooseBackend(Backend backend);
void ClearBackendChoice();

}  // namespace xv::platform
