// xiaverse: starts the platform, runs the frame loop until the window closes (or the frame
// limit), and shuts down in reverse order.
#include <cstdio>
#include <optional>
#include <string>

#include "app/empty_stage.h"
#include "app/run_options.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/sdl_message_box.h"

namespace {

constexpr const char* kTitle = "Xiaverse";

// Before the platform exists (or when it failed) there is no window to own the box.
void ShowFatal(const std::string& text) {
  bool sdl = false;
  try {
    sdl = xv::platform::ChosenBackend() == xv::platform::Backend::Sdl;
  } catch (const xv::platform::PlatformError&) {
  }
  if (sdl) {
    xv::platform::SdlMessageBox(nullptr).Show(kTitle, text);
  } else {
    xv::platform::StderrMessageBox().Show(kTitle, text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  xv::app::RunOptions options;
  if (auto error = xv::app::ParseRunOptions(argc, argv, options)) {
    std::fprintf(stderr, "xiaverse: %s\n", error->c_str());
    return 2;
  }
  try {
    if (xv::platform::ChosenBackend() == xv::platform::Backend::Null && !options.maxFrames) {
      std::fprintf(stderr, "xiaverse: the null platform needs --frames N or XV_FRAMES=N\n");
      return 2;
    }
    xv::platform::Platform platform;
    platform.display().SetTitle(kTitle);
    xv::app::RunEmptyStage(platform, options.maxFrames);
  } catch (const xv::platform::PlatformError& error) {
    ShowFatal(error.what());
    return 1;
  }
  return 0;
}
