/*
 * Compares each frame with a kept copy row by row and reports the differing rows as bands in
 * rising order, updating the copy as it goes. The copy is packed without padding, so the caller's
 * pitch may vary between calls.
 */
#include "platform/shown_frame.h"

#include <cstring>

namespace xv::platform {

std::vector<RowBand> ShownFrame::TakeChanges(const std::uint16_t* pixels, int width, int height, int pitch) {
  std::vector<RowBand> bands;
  if (width <= 0 || height <= 0 || pitch < width) return bands;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint16_t);
  if (!known_ || width != width_ || height != height_) {
    rows_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
      std::memcpy(rows_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                  pixels + static_cast<std::ptrdiff_t>(row) * pitch, rowBytes);
    width_ = width;
    height_ = height;
    known_ = true;
    bands.push_back({0, height});
    return bands;
  }
  for (int row = 0; row < height; ++row) {
    const std::uint16_t* now = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
    std::uint16_t* shown = rows_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    if (std::memcmp(now, shown, rowBytes) == 0) continue;
    std::memcpy(shown, now, rowBytes);
    // Counts the unchanged rows in between: after band {10, 1}, row 18 leaves 7 and stretches it
    // to {10, 9}, while row 19 leaves 8 and starts a new band.
    if (!bands.empty() && row - (bands.back().first + bands.back().count) < kJoinGap)
      bands.back().count = row + 1 - bands.back().first;
    else
      bands.push_back({row, 1});
  }
  return bands;
}

}  // namespace xv::platform
