// Large blocks of the game's one-of-a-kind parts (the world's tile map, scene map, scene objects
// and hall map, the battle state), kept for the next construction of the same part when a
// program asks for it. The fuzz targets build and free these parts on nearly every input; without
// the keeping, each large block is mapped, zeroed page by page and unmapped again (under the
// address sanitizer every block over 128 KB is a mapping of its own, unmapped when it leaves the
// quarantine). A kept block waits poisoned, so that any use of it is reported as a freed block's
// would be, until a block of the same size is asked for; the constructor then fills it as it
// fills fresh memory. The game itself never keeps: every block then goes back at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace xv {

// Keeping on or off; off also gives back every kept block.
void KeepFreedLargeBlocks(bool keep);
// How a kept block is handed out again: as the allocator hands out fresh memory, for a part
// whose constructor may leave bytes as they come; or as it was left, for a table that sets every
// element itself (clearing it first cost a second pass over megabytes at every world built).
enum class KeptBlockUse : std::uint8_t { LikeFresh, EverySetByTheCaller };
// A block of at least the allocator's default alignment: a kept one of exactly this size when
// there is one.
void* AllocateLargeBlock(std::size_t bytes, KeptBlockUse use = KeptBlockUse::LikeFresh);
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

// The allocator of a large part's large containers.
template <typename T>
struct KeptAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  KeptAllocator() = default;
  template <typename U>
  KeptAllocator(const KeptAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBlock(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { FreeLargeBlock(block, n * sizeof(T)); }
  template <typename U>
  bool operator==(const KeptAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

template <typename T>
using KeptVector = std::vector<T, KeptAllocator<T>>;

// A large part's table of plain elements, a fixed count of them on a kept block, every element
// set to one value without a step per element: a vector constructs and destroys each element
// through its allocator, a loop the optimiser drops but that the instrumented build runs in full
// with a coverage count per step (the tile map's 1.9 million bytes and the scene map's ten
// battle grids at every world construction).
template <typename T>
class KeptTable {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
                alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  explicit KeptTable(std::size_t count, const T& value = T{})
      : data_(static_cast<T*>(AllocateLargeBlock(count * sizeof(T), KeptBlockUse::EverySetByTheCaller))), size_(count) {
    Fill(value);
  }
  ~KeptTable() { FreeLargeBlock(data_, size_ * sizeof(T)); }
  KeptTable(const KeptTable&) = delete;
  KeptTable& operator=(const KeptTable&) = delete;

  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t at) { return data_[at]; }
  const T& operator[](std::size_t at) const { return data_[at]; }
  const T& at(std::size_t index) const {
    if (index >= size_) throw std::out_of_range("kept table index");
    return data_[index];
  }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }

  // The first element is copied into the ones after it in doubling runs, so a value of any byte
  // pattern costs a few dozen block copies.
  void Fill(const T& value) {
    if (size_ == 0) return;
    std::memcpy(static_cast<void*>(data_), &value, sizeof(T));
    for (std::size_t done = 1; done < size_;) {
      const std::size_t run = done < size_ - done ? done : size_ - done;
      std::memcpy(static_cast<void*>(data_ + done), data_, run * sizeof(T));
      done += run;
    }
  }

 private:
  T* data_;
  std::size_t size_;
};

// The base of a large part whose own memory is kept the same way.
struct KeptLargeObject {
  static void* operator new(std::size_t bytes) { return AllocateLargeBlock(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { FreeLargeBlock(block, bytes); }
};

}  // namespace xv
