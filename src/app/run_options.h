// Options of a run that are ours, not the launcher's: how many frames to run before ending
// (--frames N or XV_FRAMES=N; needed on the null platform, which has no window to close).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace xv::app {

struct RunOptions {
  std::optional<std::uint64_t> maxFrames;
};

// Fills `options` from the arguments (after the program name) and the environment;
// returns an error text instead when they make no sense.
std::optional<std::string> ParseRunOptions(int argc, const char* const* argv, RunOptions& options);

}  // namespace xv::app
