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
#include <new>
#include <vector>

namespace xv {

// Keeping on or off; off also gives back every kept block.
void KeepFreedLargeBlocks(bool keep);
// A block of at least the allocator's default alignment: a kept one of exactly this size when
// there is one.
void* AllocateLargeBlock(std::size_t bytes);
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

// The base of a large part whose own memory is kept the same way.
struct KeptLargeObject {
  static void* operator new(std::size_t bytes) { return AllocateLargeBlock(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { FreeLargeBlock(block, bytes); }
};

}  // namespace xv
