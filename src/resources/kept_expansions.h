// Figure frames expanded from their palette indices once and kept while the figure sets they
// came from stay loaded: a crowd of walking figures was otherwise expanded again, frame by frame,
// every time the map was drawn (a tenth of a world frame).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "resources/fenmem8bit.h"

namespace xv {

class KeptExpansions {
 public:
  // The frame (width x height palette indices) expanded through the palette, made on its first
  // use and kept while `setsGeneration` stays the same (the figure caches bump it whenever a set
  // is loaded or freed, so a kept frame never outlives the bytes it was made from) and the
  // palette holds the same colours. Null where the plain expansion does not apply (an effect
  // table, a checker dither), where the frame would be refused (larger than the figure buffer,
  // shorter than width x height) or where it alone passes `budget` bytes: the caller expands it
  // itself then. Kept frames past the budget are all let go before a new one is kept.
  Tfenmem8bit* Find(FigurePalette palette, std::span<const std::uint8_t> frame, std::uint16_t width,
                    std::uint16_t height, std::int32_t effect, std::int32_t dither, std::uint64_t setsGeneration,
                    std::int64_t budget);
  void Forget();

  std::int64_t Bytes() const { return bytes_; }
  std::size_t Count() const { return kept_.size(); }

 private:
  struct Key {
    const std::uint8_t* frame = nullptr;
    std::size_t size = 0;
    std::uint16_t width = 0, height = 0;
    const std::uint16_t* palette = nullptr;
    bool operator==(const Key&) const = default;
  };
  struct Kept {
    std::array<std::uint16_t, 256> colours{};  // the palette it was expanded through
    std::unique_ptr<Tfenmem8bit> frame;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };

  std::unordered_map<Key, Kept, KeyHash> kept_;
  std::uint64_t generation_ = 0;
  std::int64_t bytes_ = 0;
};

}  // namespace xv
