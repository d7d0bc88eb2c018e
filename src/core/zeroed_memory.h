// Large buffers that must start all zero (pictures, the menu pictures' cache block), taken from
// the allocator already zeroed instead of cleared after allocation: a large block is a fresh
// mapping whose pages the system gives out zeroed on first use, so a buffer the program never
// touches in full never costs the pages it does not use. Clearing them wrote some 10 MB at each
// client start that the start never used (a tenth of its page faults under the sanitizers).
//
// A buffer of its own rather than a vector with a zeroing allocator: such a vector still visits
// every element to construct and destroy it, a loop the optimiser drops but that an instrumented
// build (coverage counters on every iteration) runs in full, some half a million steps for each
// 800x600 picture made or freed.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace xv {

// Only for element types whose all-zero bytes are a valid value. Growing past the capacity gives
// a new zeroed block with the kept elements copied in; growing within it leaves the storage as
// the elements before left it (a vector that shrinks and grows again gets the old elements back,
// not zeros).
template <typename T>
class ZeroedBuffer {
  static_assert(std::is_trivial_v<T> && alignof(T) <= alignof(std::max_align_t));

 public:
  ZeroedBuffer() = default;
  explicit ZeroedBuffer(std::size_t count) : data_(Take(count)), size_(count), capacity_(count) {}
  ~ZeroedBuffer() { std::free(data_); }
  ZeroedBuffer(const ZeroedBuffer&) = delete;
  ZeroedBuffer& operator=(const ZeroedBuffer&) = delete;
  ZeroedBuffer(ZeroedBuffer&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept {
    if (this != &other) {
      std::free(data_);
      data_ = other.data_;
      size_ = other.size_;
      capacity_ = other.capacity_;
      other.data_ = nullptr;
      other.size_ = other.capacity_ = 0;
    }
    return *this;
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  T& operator[](std::size_t at) { return data_[at]; }
  const T& operator[](std::size_t at) const { return data_[at]; }

  void reserve(std::size_t count) {
    if (count > capacity_) Move(count);
  }
  void resize(std::size_t count) {
    reserve(count);
    size_ = count;
  }
  // Gives the block back.
  void clear() { *this = ZeroedBuffer(); }

 private:
  static T* Take(std::size_t count) {
    if (count == 0) return nullptr;
    if (void* block = std::calloc(count, sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void Move(std::size_t capacity) {
    T* block = Take(capacity);
    if (size_ != 0) std::memcpy(block, data_, size_ * sizeof(T));
    std::free(data_);
    data_ = block;
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace xv
