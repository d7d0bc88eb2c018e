/*
 * Turns 8-bit palette frames into 16-bit pixels in one reused buffer and hands that buffer on to a
 * picture or a bitmap. SetSize must come first, because the capacity starts at 0 x 0 and larger
 * frames are refused. An expansion replaces the held frame, so its result has to be drawn or
 * copied before the next one. A refusal leaves an empty frame, which makes a following draw do
 * nothing. Colour 0 marks both dithered-out and transparent pixels.
 */
#include "resources/fenmem8bit.h"

#include "resources/effect_tables.h"
#include "resources/qe_plain_pic.h"

namespace xv {

std::int32_t FigureMouseX = 0;
std::int32_t FigureMouseY = 0;

namespace {

// Effects as the figure routines pass them: above 30 and 10..20 add the checker dither.
struct Effect {
  std::int32_t table = 0;
  bool dither = false;
};

// 35 becomes table 25 with dither and 14 becomes table 4 with dither, while 10 and 20 become table
// 0 with dither, which keeps the palette's colours.
Effect Normalised(std::int32_t e) {
  if (e < 0 || e > kEffectTableCount) return {};
  if (e > 30) return {e % 10 + 20, true};
  if (e >= 21) return {e, false};
  if (e >= 10) return {e % 10, true};
  return {e, false};
}

}  // namespace

bool Tfenmem8bit::PlainExpansion(std::int32_t effect, std::int32_t dither) {
  const Effect e = Normalised(effect);
  return dither == 0 && e.table == 0 && !e.dither;
}

void Tfenmem8bit::SetSize(std::int32_t capacityWidth, std::int32_t capacityHeight) {
  capacityWidth_ = capacityWidth;
  capacityHeight_ = capacityHeight;
  const std::int64_t pixels = std::int64_t{capacityWidth} * capacityHeight;
  const auto size = static_cast<std::int32_t>(pixels * 2 + 8);
  // Only the byte total is compared, so going from 700 x 350 to 350 x 700 keeps the memory and
  // just swaps the limits.
  if (allocatedBytes_ == 0 || allocatedBytes_ != size) {
    frame_.Release();
    frame_.ReservePixels(static_cast<std::size_t>(pixels));
  }
  allocatedBytes_ = size;
}

bool Tfenmem8bit::Accept(std::span<const std::uint8_t> frame, std::uint16_t width,
                         std::uint16_t height) {
  const std::int64_t pixels = std::int64_t{width} * height;
  // The pixel count is compared and not the sides: a 1000 x 400 frame fits a capacity of 700 x
  // 700.
  if (pixels > std::int64_t{capacityWidth_} * capacityHeight_ ||
      frame.size() < static_cast<std::size_t>(pixels)) {
    frame_.Reshape(0, 0);
    return false;
  }
  return true;
}

void Tfenmem8bit::Expand(std::int32_t x, std::int32_t y, std::int32_t effect,
                         FigurePalette palette, std::span<const std::uint8_t> frame,
                         std::uint16_t width, std::uint16_t height, std::int32_t dither) {
  const Effect e = Normalised(effect);
  if ((dither != 0 && dither != 1) || !Accept(frame, width, height)) {
    frame_.Reshape(0, 0);
    return;
  }
  frame_.Reshape(width, height);
  const bool checker = e.dither || dither == 1;
  const std::uint16_t* table = e.table != 0 ? EffectTable(e.table) : nullptr;
  std::uint16_t* out = frame_.Pixels();
  const std::uint8_t* in = frame.data();
  for (std::int32_t r = 0; r < height; ++r) {
    // The pattern keeps its place on the destination: x + y decides which pixels stay.
    const std::int32_t phase = (r + x + y) & 1;
    // With x 10, y 5 and row 0 the phase is 1, so column 0 keeps its colour and column 1 becomes
    // 0.
    for (std::int32_t c = 0; c < width; ++c) {
      std::uint16_t colour = palette[*in++];
      if (table) colour = table[colour];
      *out++ = checker && ((c + phase) & 1) == 0 ? 0 : colour;
    }
  }
}

void Tfenmem8bit::ExpandSmall(std::int32_t x, std::int32_t y, std::int32_t effect,
                              FigurePalette palette, std::span<const std::uint8_t> frame,
                              std::uint16_t width, std::uint16_t height, std::int32_t dither) {
  if (!Accept(frame, width, height)) return;
  // The small variant takes the effect as given: 11..20 reach tables that no effect fills.
  const std::int32_t e = effect < 0 || effect > kEffectTableCount ? 0 : effect;
  // Dithering switches the table off here, unlike in Expand: effect 5 with dither 1 gives the
  // palette's own colours in a checker.
  const bool checker = dither == 1 || e == 10;
  const std::uint16_t* table = e != 0 && !checker ? EffectTable(e) : nullptr;
  // The dropped count rounds up because column 0 goes too: width 10 loses 0, 4 and 8 and keeps 7.
  // It must match the skips in the loops, since out advances without a bounds check.
  const std::int32_t keptWidth = width - (width + 3) / 4;
  const std::int32_t keptHeight = height - (height + 3) / 4;
  frame_.Reshape(keptWidth, keptHeight);
  std::uint16_t* out = frame_.Pixels();
  std::int32_t keptRow = 0;
  for (std::int32_t r = 0; r < height; ++r) {
    if (r % 4 == 0) continue;
    const std::uint8_t* row = frame.data() + static_cast<std::size_t>(r) * width;
    std::int32_t keptColumn = 0;
    for (std::int32_t c = 0; c < width; ++c) {
      if (c % 4 == 0) continue;
      std::uint16_t colour = palette[row[c]];
      if (table) colour = table[colour];
      // Kept rows and columns are counted, as the source's own numbers would break the checker at
      // each dropped line.
      if (checker && ((keptRow + keptColumn + x + y) & 1) == 0) colour = 0;
      *out++ = colour;
      ++keptColumn;
    }
    ++keptRow;
  }
}

void Tfenmem8bit::DrawTo(std::int32_t x, std::int32_t y, Tqe_PlainPic& picture,
                         std::uint8_t keyed, void* hoverTarget) {
  if (frame_.Width() == 0 || frame_.Height() == 0) return;
  frame_.SetKeyMask(keyed);
  if (keyed == 1) frame_.SetKeyColour(0);
  picture.DrawWithHover(hoverTarget, FigureMouseX, FigureMouseY, x, y, frame_, keyed);
}

void Tfenmem8bit::CopyToBitmap(const SurfaceView& bitmap, bool keyed) const {
  const std::int32_t w = frame_.Width();
  const std::int32_t h = frame_.Height();
  if (bitmap.pixels == nullptr || bitmap.width < w || bitmap.height < h) return;
  for (std::int32_t r = 0; r < h; ++r) {
    const std::uint16_t* in = frame_.Pixels() + static_cast<std::size_t>(r) * w;
    auto* out = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(bitmap.pixels) +
                                                 static_cast<std::ptrdiff_t>(r) * bitmap.pitch);
    for (std::int32_t c = 0; c < w; ++c)
      if (!keyed || in[c] != 0) out[c] = in[c];
  }
}

}  // namespace xv
