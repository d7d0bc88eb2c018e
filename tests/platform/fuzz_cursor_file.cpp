// Cursor files from arbitrary bytes: a parse either fails or gives frames whose pixel counts
// match their sizes and a sequence that names only frames that exist.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/cursor_file.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_cursor_file) {
  const auto shape = xv::platform::ParseCursorFile(std::span<const std::uint8_t>(data, size));
  if (!shape) return 0;
  if (shape->frames.empty() || shape->sequence.empty() ||
      shape->sequence.size() != shape->stepMs.size())
    std::abort();
  for (const auto& f : shape->frames) {
    if (f.width <= 0 || f.height <= 0 || f.width > xv::platform::kMaxCursorSide ||
        f.height > xv::platform::kMaxCursorSide ||
        f.argb.size() != static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height) ||
        f.hotX < 0 || f.hotY < 0 || f.hotX >= f.width || f.hotY >= f.height)
      std::abort();
  }
  for (std::size_t i = 0; i < shape->sequence.size(); ++i) {
    if (shape->sequence[i] >= shape->frames.size() || shape->stepMs[i] == 0) std::abort();
  }
  (void)shape->StepAt(123456789);
  return 0;
}
