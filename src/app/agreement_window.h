// The user agreement shown before the start-up goes on: a native window of the platform (the
// drawing surfaces do not exist yet) with the agreement read-only and its two buttons; refusing
// or closing it ends the start.
#pragma once

#include <filesystem>

#include "platform/platform.h"

namespace xv::app {

// True when the player accepted. Without a screen (the null platform) nobody can answer: the
// agreement is read and logged by its line count, and the start goes on.
bool ShowAgreement(platform::Platform& platform, const std::filesystem::path& file);

}  // namespace xv::app
