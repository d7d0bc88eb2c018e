// What the window shows, kept so that a frame can be shown by the rows that changed since the
// last one: an idle world redraws the same picture fifty times a second, and widening and sending
// all of it each time costs more than drawing it did.
#pragma once

#include <cstdint>
#include <vector>

namespace xv::platform {

// Rows [first, first + count) of the frame.
struct RowBand {
  int first = 0;
  int count = 0;
  bool operator==(const RowBand&) const = default;
};

class ShownFrame {
 public:
  // Bands this near each other are sent as one: each band is a separate rectangle for the window
  // system, and a few unchanged rows cost less than another request.
  static constexpr int kJoinGap = 8;

  // The bands of rows of `pixels` (width x height, `pitch` pixels a row) that differ from what was
  // shown, the shown copy brought up to date. The whole frame after Forget(), at the first call
  // and when the size changed; nothing when the frame is unchanged.
  std::vector<RowBand> TakeChanges(const std::uint16_t* pixels, int width, int height, int pitch);
  // The window lost its picture (uncovered, resized, made again): show all of the next frame.
  void Forget() { known_ = false; }

 private:
  std::vector<std::uint16_t> rows_;
  int width_ = 0, height_ = 0;
  bool known_ = false;
};

}  // namespace xv::platform
