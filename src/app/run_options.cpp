/*
 * Works out the frame limit of a run: the environment variable is read first and the arguments
 * after it, so a count on the command line replaces the environment's.
 */
#include "app/run_options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace xv::app {
namespace {

std::optional<std::uint64_t> ParseFrameCount(std::string_view text) {
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "12x"; zero and numbers too large for 64 bits are
  // refused too.
  if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ParseRunOptions(int argc, const char* const* argv, RunOptions& options) {
  if (const char* env = std::getenv("XV_FRAMES"); env != nullptr && *env != '\0') {
    options.maxFrames = ParseFrameCount(env);
    if (!options.maxFrames) return "XV_FRAMES must be a positive whole number";
  }
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    // A final "--frames" with no value after it fails this test and is reported as an unknown
    // option.
    if (arg == "--frames" && i + 1 < argc) {
      value = argv[++i];
    } else if (arg.starts_with("--frames=")) {
      value = arg.substr(9);
    } else {
      return "unknown option \"" + std::string(arg) + "\" (usage: xiaverse [--frames N])";
    }
    options.maxFrames = ParseFrameCount(value);
    if (!options.maxFrames) return "--frames needs a positive whole number";
  }
  return std::nullopt;
}

}  // namespace xv::app
