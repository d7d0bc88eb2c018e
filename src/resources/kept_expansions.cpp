/*
 * Keeps expanded frames in a map keyed by the addresses and sizes of their source data, so a
 * repeated draw costs a lookup and a palette comparison. A returned frame belongs to the map and
 * is valid until Forget, which Find itself runs on a new generation or a full budget.
 */
#include "resources/kept_expansions.h"

#include <algorithm>
#include <functional>

namespace xv {

std::size_t KeptExpansions::KeyHash::operator()(const Key& k) const noexcept {
  return std::hash<const void*>{}(k.frame) ^ std::hash<const void*>{}(k.palette) * 31 ^
         (std::size_t{k.width} << 16 | k.height);
}

Tfenmem8bit* KeptExpansions::Find(FigurePalette palette, std::span<const std::uint8_t> frame, std::uint16_t width,
                                  std::uint16_t height, std::int32_t effect, std::int32_t dither,
                                  std::uint64_t setsGeneration, std::int64_t budget) {
  if (!Tfenmem8bit::PlainExpansion(effect, dither)) return nullptr;
  const std::int64_t pixels = std::int64_t{width} * height;
  if (pixels == 0 || pixels > std::int64_t{kFigureBufferSide} * kFigureBufferSide ||
      frame.size() < static_cast<std::size_t>(pixels))
    return nullptr;
  // Must come before the lookup: once sets are reloaded, the same address may hold other bytes.
  if (setsGeneration != generation_) {
    Forget();
    generation_ = setsGeneration;
  }
  const Key key{frame.data(), frame.size(), width, height, palette.data()};
  if (const auto found = kept_.find(key); found != kept_.end()) {
    // A palette rewritten in place (a recoloured set) expands the frame again.
    Kept& k = found->second;
    if (!std::equal(palette.begin(), palette.end(), k.colours.begin())) {
      std::copy(palette.begin(), palette.end(), k.colours.begin());
      // Expands into the same object, so pointers handed out earlier show the new colours too.
      k.frame->Expand(0, 0, effect, palette, frame, width, height, dither);
    }
    return k.frame.get();
  }
  const std::int64_t bytes = 2 * pixels;
  if (bytes > budget) return nullptr;
  // With a budget of 1000 and 900 bytes kept, a frame of 200 empties the map and bytes_ restarts
  // at 200.
  if (bytes_ + bytes > budget) Forget();
  Kept made;
  std::copy(palette.begin(), palette.end(), made.colours.begin());
  made.frame = std::make_unique<Tfenmem8bit>();
  made.frame->SetSize(width, height);
  made.frame->Expand(0, 0, effect, palette, frame, width, height, dither);
  bytes_ += bytes;
  return kept_.emplace(key, std::move(made)).first->second.frame.get();
}

void KeptExpansions::Forget() {
  kept_.clear();
  bytes_ = 0;
}

}  // namespace xv
