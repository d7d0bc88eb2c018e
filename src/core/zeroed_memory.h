// Large buffers that must start all zero (pictures, the menu pictures' cache block), taken from
// the allocator already zeroed instead of cleared after allocation: a large block is a fresh
// mapping whose pages the system gives out zeroed on first use, so a buffer the program never
// touches in full never costs the pages it does not use. Clearing them wrote some 10 MB at each
// client start that the start never used (a tenth of its page faults under the sanitizers).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace xv {

// Only for element types whose value-initialised state is all zero bytes. Value-initialising
// an element (the sized constructor, resize) does nothing: it relies on the block being zero.
// So a ZeroedVector gets its elements from its sized constructor only; a vector that shrinks and
// grows again within its capacity would get the old elements back instead of zeros.
template <typename T>
struct ZeroedAllocator {
  static_assert(std::is_trivial_v<T> && alignof(T) <= alignof(std::max_align_t));
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) {
    if (void* block = std::calloc(n, sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void deallocate(T* block, std::size_t /*n*/) noexcept { std::free(block); }
  // Value-initialisation: the block is zero already.
  template <typename U>
  void construct(U* /*at*/) noexcept {}
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const ZeroedAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

template <typename T>
using ZeroedVector = std::vector<T, ZeroedAllocator<T>>;

}  // namespace xv
