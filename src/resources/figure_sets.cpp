/*
 * Turns entries of a sprite-set archive into unpacked frames and keeps recent ones within a byte
 * budget. ReadSpriteSetHeader checks the head of an entry, and LoadSetDirection relies on that
 * header to unpack one direction into a DirectionFrames, the base of the slots that
 * PictureSetCache holds. Find comes before a load and Store after it, because Find leaves its
 * chosen slot in next_ and the trimming inside Store spares exactly that slot. All the caches
 * share one generation counter, raised whenever slot contents change, so that anything derived
 * from a set's frames can tell it is stale.
 */
#include "resources/figure_sets.h"

#include <algorithm>
#include <utility>

#include "core/lzss.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

// Puts the value together from single bytes, low byte first, so neither the alignment of p nor the
// byte order of the machine matters.
std::int32_t Int32At(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Word16At(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool ReadExactly(Tqe_MrgFile& archive, std::int32_t entry, std::span<std::uint8_t> bytes) {
  return archive.MrgReadNext(entry, std::as_writable_bytes(bytes)) == static_cast<std::int32_t>(bytes.size());
}

}  // namespace

// Head and records are read in sequence through the entry's cursor, so the order of the reads is
// the file layout. The header is filled only after the last read succeeded; a refusal leaves the
// caller's header as it was.
std::string ReadSpriteSetHeader(Tqe_MrgFile& archive, std::int32_t entry,
                                std::int32_t maxFramesPerDirection, SpriteSetHeader& header) {
  archive.MrgSeek(entry, 0);
  std::int32_t count = 0;
  if (!archive.ReadNextValue(entry, count)) return "no frame count";
  if (count < kSetDirections || count > kMaxSetFrames)
    return "frame count " + std::to_string(count) + " outside 8.." + std::to_string(kMaxSetFrames);
  // The division drops a remainder: 167 frames count as 20 a direction, and the last 7 belong to
  // no direction.
  if (count / kSetDirections > maxFramesPerDirection)
    return std::to_string(count / kSetDirections) + " frames a direction";
  std::array<std::uint8_t, kSetPaletteBytes> palette{};
  if (!ReadExactly(archive, entry, palette)) return "palette cut short";
  std::vector<std::uint8_t> records(static_cast<std::size_t>(count) * kFrameRecordBytes);
  if (!ReadExactly(archive, entry, records)) return "frame records cut short";
  // The cursor now stands just behind the records, where the packed blocks begin: for 120 frames
  // that is 4 + 512 + 120 * 12 = 1956.
  const std::int64_t dataStart = archive.MrgCursorOffset(entry);

  header.count = count;
  for (std::size_t i = 0; i < header.palette.size(); ++i) header.palette[i] = Word16At(&palette[2 * i]);
  header.frames.resize(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::uint8_t* r = &records[static_cast<std::size_t>(i) * kFrameRecordBytes];
    FrameInfo& f = header.frames[static_cast<std::size_t>(i)];
    // The offsets are signed, so the cast matters: 0xFFFF has to become -1, not 65535.
    f.dx = static_cast<std::int16_t>(Word16At(r));
    f.dy = static_cast<std::int16_t>(Word16At(r + 2));
    f.width = Word16At(r + 4);
    f.height = Word16At(r + 6);
    f.end = Int32At(r + 8);
  }
  header.dataStart = static_cast<std::int32_t>(dataStart);
  header.entrySize = archive.MrgEntrySize(entry);
  return {};
}

template <std::int32_t kFrames>
std::string LoadSetDirection(Tqe_MrgFile& archive, std::int32_t entry, const SpriteSetHeader& header,
                             std::int32_t direction, DirectionFrames<kFrames>& out) {
  const std::int32_t perDirection = header.count / kSetDirections;
  if (perDirection > kFrames || direction < 0 || direction >= kSetDirections)
    return "direction outside the set";
  // A frame record holds only where its block ends, counted from dataStart; the block starts where
  // the one before it ended. With 15 frames a direction, direction 2 starts at frame 30 and its
  // packed data at the end of frame 29.
  const std::int32_t first = direction * perDirection;
  const auto frameAt = [&](std::int32_t i) -> const FrameInfo& {
    return header.frames[static_cast<std::size_t>(i)];
  };
  // Only this direction's block ends are checked, so one bad offset costs its own direction.
  const std::int32_t packedStart = first == 0 ? 0 : frameAt(first - 1).end;
  std::int32_t previousEnd = packedStart;
  // The sum is made in 64 bits because a damaged end near the 32-bit limit would otherwise
  // overflow before the comparison.
  if (packedStart < 0 || header.dataStart + static_cast<std::int64_t>(packedStart) > header.entrySize)
    return "frame " + std::to_string(first - 1) + " ends outside the entry";
  for (std::int32_t i = first; i < first + perDirection; ++i) {
    const std::int32_t end = frameAt(i).end;
    // Equal ends pass: they make an empty block, whose frame keeps the zeros it is filled with.
    if (end < previousEnd) return "frame " + std::to_string(i) + " ends before the one before it";
    if (header.dataStart + static_cast<std::int64_t>(end) > header.entrySize)
      return "frame " + std::to_string(i) + " ends past the entry";
    previousEnd = end;
  }
  const std::int32_t packedEnd = previousEnd;

  DirectionFrames<kFrames> loaded;
  std::size_t unpacked = 0;
  for (std::int32_t k = 0; k < perDirection; ++k) {
    const FrameInfo& f = frameAt(first + k);
    const std::size_t pixels = static_cast<std::size_t>(f.width) * f.height;
    // The limit is on the area, not on the sides: 1400 x 350 is 490,000 pixels and just passes.
    if (pixels > static_cast<std::size_t>(kFigureFramePixels))
      return "frame " + std::to_string(first + k) + " larger than the figure buffer";
    loaded.info[static_cast<std::size_t>(k)] = f;
    loaded.offsets[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(unpacked);
    unpacked += pixels;
  }
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(packedEnd - packedStart));
  archive.MrgSeek(entry, header.dataStart + packedStart);
  if (!ReadExactly(archive, entry, packed)) return "packed frames cut short";

  loaded.frameCount = perDirection;
  // The buffer gets its full size before any decoding, so the target spans below stay valid
  // throughout the loop.
  loaded.pixels.assign(unpacked, 0);
  loaded.bytes = static_cast<std::int32_t>(unpacked);
  std::int32_t blockStart = packedStart;
  for (std::int32_t k = 0; k < perDirection; ++k) {
    const FrameInfo& f = loaded.info[static_cast<std::size_t>(k)];
    // The length cannot be negative, as the ends were checked above to rise from packedStart.
    const std::span<const std::uint8_t> block(packed.data() + (blockStart - packedStart),
                                              static_cast<std::size_t>(f.end - blockStart));
    const std::span<std::uint8_t> target(loaded.pixels.data() + loaded.offsets[static_cast<std::size_t>(k)],
                                         static_cast<std::size_t>(f.width) * f.height);
    LzssDecode(block, target);
    blockStart = f.end;
  }
  out = std::move(loaded);
  return {};
}

// The template's body is in this source file, so other sources can link only against the frame
// limits instantiated here.
template std::string LoadSetDirection<15>(Tqe_MrgFile&, std::int32_t, const SpriteSetHeader&, std::int32_t,
                                          DirectionFrames<15>&);
template std::string LoadSetDirection<20>(Tqe_MrgFile&, std::int32_t, const SpriteSetHeader&, std::int32_t,
                                          DirectionFrames<20>&);

// Since used slots form one run from slot 0, the search may stop at the first free one. In a full
// cache of 4 slots, next_ 3 wraps to 0. A hit changes neither next_ nor chosen, while a miss moves
// next_ even if the load that follows fails.
template <typename Slot>
std::int32_t PictureSetCache<Slot>::Find(const decltype(Slot::key)& key, std::int32_t& chosen) {
  const std::int32_t n = SlotCount();
  std::int32_t firstFree = n;
  for (std::int32_t i = 0; i < n; ++i) {
    const Slot& slot = slots_[static_cast<std::size_t>(i)];
    if (slot.key.Free()) {
      firstFree = i;
      break;
    }
    if (slot.key == key) return i;
  }
  next_ = firstFree < n ? firstFree : (next_ + 1) % n;
  chosen = next_;
  return -1;
}

namespace {

std::uint64_t figureSetsGeneration = 0;

}  // namespace

std::uint64_t FigureSetsGeneration() { return figureSetsGeneration; }

// The loaded slot must already carry its key, because Free takes a slot with a free key for empty
// and would not give its bytes back. Trimming may move the set, so callers must use the returned
// number and not chosen.
template <typename Slot>
std::int32_t PictureSetCache<Slot>::Store(std::int32_t chosen, Slot loaded) {
  ++figureSetsGeneration;
  // Takes the replaced set's bytes off the total before the slot is overwritten and its size is
  // lost.
  Free(chosen);
  Slot& slot = slots_[static_cast<std::size_t>(chosen)];
  slot = std::move(loaded);
  bytesInUse_ += slot.bytes;
  if (bytesInUse_ > budget_) {
    Trim();
    return next_;
  }
  return chosen;
}

// Slots out of range or already free are ignored without raising the generation. No other slot
// moves, so closing the gap is left to Trim.
template <typename Slot>
void PictureSetCache<Slot>::Free(std::int32_t slot) {
  if (slot < 0 || slot >= SlotCount()) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  if (s.key.Free()) return;
  ++figureSetsGeneration;
  bytesInUse_ -= s.bytes;
  s = Slot{};
}

template <typename Slot>
void PictureSetCache<Slot>::Clear() {
  ++figureSetsGeneration;
  for (Slot& s : slots_) s = Slot{};
  next_ = 0;
  bytesInUse_ = 0;
}

// Copies upwards from the lowest slot, which is right only while `to` lies below `from`. The slots
// moved from keep their old keys, so ClearRecords has to follow.
template <typename Slot>
void PictureSetCache<Slot>::MoveDown(std::int32_t from, std::int32_t last, std::int32_t to) {
  for (std::int32_t i = from; i <= last; ++i, ++to)
    slots_[static_cast<std::size_t>(to)] = std::move(slots_[static_cast<std::size_t>(i)]);
}

// Leaves bytesInUse_ alone: these slots were freed before or their sets live on further down,
// still counted.
template <typename Slot>
void PictureSetCache<Slot>::ClearRecords(std::int32_t from, std::int32_t count) {
  ++figureSetsGeneration;
  for (std::int32_t i = from; i < from + count; ++i) slots_[static_cast<std::size_t>(i)] = Slot{};
}

// The slots after the one just loaded are the oldest (the next to be replaced round robin), so
// they go first, then the ones from slot 0 up; the set just loaded always stays.
template <typename Slot>
void PictureSetCache<Slot>::Trim() {
  // Expects a cache over its budget, as the budget is tested only after each Free.
  const std::int32_t n = SlotCount();
  const std::int32_t c = std::clamp(next_, 0, n - 1);
  for (std::int32_t i = c + 1; i < n; ++i) {
    Free(i);
    if (bytesInUse_ <= budget_) {
      // Example with 6 slots and c = 2: if freeing slots 3 and 4 is enough, slot 5 moves to 3 and
      // slots 4 and 5 are cleared. next_ stays, as the kept set has not moved.
      MoveDown(i + 1, n - 1, c + 1);
      ClearRecords(n - (i - c), i - c);
      return;
    }
  }
  for (std::int32_t k = 0; k < c; ++k) {
    Free(k);
    if (bytesInUse_ <= budget_) {
      // Here the slots above c are already free. With c = 4 and slots 0 and 1 freed, slots 2..4
      // move to 0..2, slots 3 and 4 are cleared and next_ becomes 2, the new place of the kept
      // set.
      MoveDown(k + 1, c, 0);
      ClearRecords(c - k, k + 1);
      next_ = c - (k + 1);
      return;
    }
  }
  // Only the kept set is left, and it stays even if it exceeds the budget alone. When it is in
  // slot 0 already, the move must be skipped, or the clearing after it would wipe the set.
  if (c != 0) {
    slots_[0] = std::move(slots_[static_cast<std::size_t>(c)]);
    slots_[static_cast<std::size_t>(c)] = Slot{};
  }
  next_ = 0;
}

template class PictureSetCache<BodySlot>;
template class PictureSetCache<EquipSlot>;
template class PictureSetCache<SpriteSlot>;

}  // namespace xv
