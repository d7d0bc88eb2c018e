// Start-up values that are ours to choose: the launcher's start token after "-r", the text shown
// when the launcher's options are missing, and the video memory this platform reports.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// Configurable as "launcher.token"; compared without regard to case.
inline constexpr std::string_view kDefaultLauncherToken = "XVLAUNCH";
Bytes LauncherToken();

// GBK text of the box shown when the client was not started by the launcher.
std::string_view LauncherMessage();

// There is no video memory to ask for here: the amount (KB) is configured as
// "video.memory_kb"; the default gives the largest glyph caches.
inline constexpr std::int64_t kDefaultVideoMemoryKb = 65536;
std::int64_t ConfiguredVideoMemoryKb();

}  // namespace xv
