// The frame loop of the first cut: each 20 ms tick takes the input and presents a black
// back surface, until the window closes or the frame limit is reached.
#pragma once

#include <cstdint>
#include <optional>

namespace xv::platform {
class Platform;
}

namespace xv::app {

// Returns the number of frames run.
std::uint64_t RunEmptyStage(platform::Platform& platform, std::optional<std::uint64_t> maxFrames);

}  // namespace xv::app
