// Windows cursor files read by us: static ".cur" files and animated ".ani" files, each frame as
// 32-bit ARGB with its hot spot. The files come from the data folder, so every size is checked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace xv::platform {

// Beyond these a file is refused: larger than any cursor a screen shows, small enough that a
// damaged header can never ask for much memory.
inline constexpr std::size_t kMaxCursorFileBytes = 4u << 20;
inline constexpr int kMaxCursorSide = 256;
inline constexpr std::size_t kMaxCursorFrames = 256;
inline constexpr std::size_t kMaxCursorSteps = 1024;

struct CursorFrame {
  int width = 0;
  int height = 0;
  int hotX = 0;  // kept inside the frame
  int hotY = 0;
  // Row by row from the top, 0xAARRGGBB; alpha 0 is transparent.
  std::vector<std::uint32_t> argb;

  bool operator==(const CursorFrame&) const = default;
};

struct CursorShape {
  std::vector<CursorFrame> frames;
  // One entry per animation step: the frame shown and for how long (ms, at least 1).
  // A static cursor has one step of frame 0.
  std::vector<std::uint32_t> sequence;
  std::vector<std::uint32_t> stepMs;

  bool Animated() const { return sequence.size() > 1; }
  // The step shown `elapsedMs` after the shape was put up; the animation loops.
  std::size_t StepAt(std::uint64_t elapsedMs) const;
  const CursorFrame& FrameOfStep(std::size_t step) const { return frames[sequence[step]]; }
};

// A ".cur" (or ".ico") image or an ".ani" animation, told apart by their first bytes. Nothing
// (with the reason in `error` when given) for anything we cannot read safely: cut short,
// sizes or counts past the limits above, compressed or PNG images, sequence entries naming
// missing frames.
std::optional<CursorShape> ParseCursorFile(std::span<const std::uint8_t> bytes,
                                           std::string* error = nullptr);

}  // namespace xv::platform
