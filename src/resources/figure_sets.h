// The picture-set caches of figures: one direction of a ".cp" sprite-set entry unpacked into a
// slot, and the round-robin cache of such slots with its byte budget and trimming.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xv {

class Tqe_MrgFile;

inline constexpr std::int32_t kMaxSetFrames = 201;          // N of a whole set
inline constexpr std::int32_t kSetDirections = 8;
inline constexpr std::int32_t kSetPaletteBytes = 512;
inline constexpr std::int32_t kSetHeaderBytes = 4 + kSetPaletteBytes;
inline constexpr std::int32_t kFrameRecordBytes = 12;
inline constexpr std::int32_t kFigureFramePixels = 700 * 700;  // the paletted buffer's room

struct FrameInfo {
  std::int16_t dx = 0;
  std::int16_t dy = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::int32_t end = 0;
};

using SetPalette = std::array<std::uint16_t, 256>;

// The head of a sprite-set entry: its frame count, palette and frame records, checked.
struct SpriteSetHeader {
  std::int32_t count = 0;  // N
  SetPalette palette{};
  std::vector<FrameInfo> frames;
  std::int32_t dataStart = 0;  // where the first packed block starts in the entry
  std::int64_t entrySize = 0;
};

// Reads and checks the head of the entry: N of 8..201 with at most `maxFramesPerDirection`
// frames a direction, the whole palette and frame records present (their block ends are
// checked per direction when it loads). Empty text when the head is usable, else what is wrong
// with it.
std::string ReadSpriteSetHeader(Tqe_MrgFile& archive, std::int32_t entry,
                                std::int32_t maxFramesPerDirection, SpriteSetHeader& header);

// The unpacked frames of one direction.
template <std::int32_t kFrames>
struct DirectionFrames {
  static constexpr std::int32_t kMaxFrames = kFrames;
  std::int32_t frameCount = 0;  // F of the set
  std::array<FrameInfo, kFrames> info{};
  std::array<std::uint32_t, kFrames> offsets{};  // of each frame in `pixels`
  std::vector<std::uint8_t> pixels;
  std::int32_t bytes = 0;

  // Frame k's palette indices; empty for a frame number the direction does not have.
  std::span<const std::uint8_t> Frame(std::int32_t k) const {
    if (k < 0 || k >= frameCount) return {};
    const FrameInfo& f = info[static_cast<std::size_t>(k)];
    return {pixels.data() + offsets[static_cast<std::size_t>(k)],
            static_cast<std::size_t>(f.width) * f.height};
  }
};

// Unpacks direction `direction` (0..7) of the checked entry into `out`: only that direction's
// packed blocks are read, each block unpacks to at most its frame's width x height (a short
// block leaves the rest 0). Refused (text of the fault, `out` untouched) when the direction's
// block ends do not rise from its start inside the entry, a frame of the direction is larger
// than the paletted buffer or the blocks cannot be read.
template <std::int32_t kFrames>
std::string LoadSetDirection(Tqe_MrgFile& archive, std::int32_t entry, const SpriteSetHeader& header,
                             std::int32_t direction, DirectionFrames<kFrames>& out);

struct BodyKey {
  std::uint8_t kind = 0;  // 0: free
  std::uint8_t part = 0;
  std::uint8_t direction = 0;
  std::uint8_t shadow = 0;
  bool operator==(const BodyKey&) const = default;
  bool Free() const { return kind == 0; }
};

struct EquipKey {
  std::uint8_t kind = 0;  // 0: free
  std::uint8_t part = 0;
  std::uint8_t direction = 0;
  std::string setCode;
  bool operator==(const EquipKey&) const = default;
  bool Free() const { return kind == 0; }
};

struct SpriteKey {
  std::int32_t code = 0;  // 0: free
  std::uint8_t part = 0;
  std::uint8_t direction = 0;
  bool operator==(const SpriteKey&) const = default;
  bool Free() const { return code == 0; }
};

struct BodySlot : DirectionFrames<15> {
  BodyKey key;
  SetPalette palette{};
};

struct EquipSlot : DirectionFrames<15> {
  EquipKey key;
  std::int32_t paletteRecord = 0;
};

struct SpriteSlot : DirectionFrames<20> {
  SpriteKey key;
  SetPalette palette{};
};

// Bumped whenever any figure cache loads or frees a set: what is kept from a set's frames (their
// expansions) is valid only while it stays the same.
std::uint64_t FigureSetsGeneration();

// A fixed number of slots in use as one unbroken run from slot 0, filled round robin; when the
// bytes of the unpacked pixels pass the budget the oldest slots are freed and the rest moved
// down, so the run stays unbroken.
template <typename Slot>
class PictureSetCache {
 public:
  explicit PictureSetCache(std::int32_t slotCount) : slots_(static_cast<std::size_t>(slotCount)) {}

  // The slot holding `key`; otherwise -1, and `chosen` is the slot a load would go to (the
  // first free slot, or the one after the last filled when all are in use), which becomes the
  // next-slot number at once.
  std::int32_t Find(const decltype(Slot::key)& key, std::int32_t& chosen);
  // Frees the chosen slot, gives it the key and the loaded frames and counts their bytes; then
  // trims when the budget is passed. Returns the slot that holds the set afterwards.
  std::int32_t Store(std::int32_t chosen, Slot loaded);

  void Free(std::int32_t slot);
  void Trim();
  // Every slot free, next-slot 0, nothing in use.
  void Clear();

  std::int32_t SlotCount() const { return static_cast<std::int32_t>(slots_.size()); }
  const Slot& At(std::int32_t slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  Slot& At(std::int32_t slot) { return slots_[static_cast<std::size_t>(slot)]; }
  std::int32_t NextSlot() const { return next_; }
  void SetNextSlot(std::int32_t slot) { next_ = slot; }
  std::int64_t BytesInUse() const { return bytesInUse_; }
  std::int64_t Budget() const { return budget_; }
  void SetBudget(std::int64_t budget) { budget_ = budget; }

 private:
  void MoveDown(std::int32_t from, std::int32_t last, std::int32_t to);
  void ClearRecords(std::int32_t from, std::int32_t count);

  std::vector<Slot> slots_;
  std::int32_t next_ = 0;
  std::int64_t bytesInUse_ = 0;
  std::int64_t budget_ = 0;
};

extern template class PictureSetCache<BodySlot>;
extern template class PictureSetCache<EquipSlot>;
extern template class PictureSetCache<SpriteSlot>;

}  // namespace xv
