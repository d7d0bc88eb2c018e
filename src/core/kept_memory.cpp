#include "core/kept_memory.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <sanitizer/asan_interface.h>
#include <utility>

namespace xv {
namespace {

// Smaller blocks come from the allocator's size classes, which reuse their pages anyway.
constexpr std::size_t kSmallestKeptBlock = 64 * 1024;
// All kept blocks together: a world and a battle state take some tens of megabytes.
constexpr std::size_t kMostKeptBytes = std::size_t{256} * 1024 * 1024;

struct KeptBlocks {
  std::mutex lock;
  bool keep = false;
  std::size_t keptBytes = 0;
  std::multimap<std::size_t, void*> blocks;  // by size
};

KeptBlocks& Kept() {
  // Never destroyed: parts freed at exit may still give their blocks back.
  static auto* kept = new KeptBlocks();
  return *kept;
}

// A kept block is handed out as the allocator hands out a fresh block of its size (under the
// address sanitizer its first 4 KB filled with 0xBE, the rest zero as mapped; else zero), so that
// nothing of an earlier input's part reaches the next and each input runs as it would alone.
void LikeFreshMemory(void* block, std::size_t bytes) {
  auto* at = static_cast<unsigned char*>(block);
  std::size_t filled = 0;
#if defined(__SANITIZE_ADDRESS__)
  filled = std::min<std::size_t>(bytes, 4096);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  filled = std::min<std::size_t>(bytes, 4096);
#endif
#endif
  std::memset(at, 0xBE, filled);
  std::memset(at + filled, 0, bytes - filled);
}

}  // namespace

void KeepFreedLargeBlocks(bool keep) {
  KeptBlocks& kept = Kept();
  std::multimap<std::size_t, void*> released;
  {
    const std::lock_guard guard(kept.lock);
    kept.keep = keep;
    if (!keep) {
      released.swap(kept.blocks);
      kept.keptBytes = 0;
    }
  }
  for (const auto& [bytes, block] : released) {
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    ::operator delete(block);
  }
}

void* AllocateLargeBlock(std::size_t bytes, KeptBlockUse use) {
  if (bytes >= kSmallestKeptBlock) {
    KeptBlocks& kept = Kept();
    const std::lock_guard guard(kept.lock);
    if (const auto found = kept.blocks.find(bytes); found != kept.blocks.end()) {
      void* block = found->second;
      kept.blocks.erase(found);
      kept.keptBytes -= bytes;
      ASAN_UNPOISON_MEMORY_REGION(block, bytes);
      if (use == KeptBlockUse::LikeFresh) LikeFreshMemory(block, bytes);
      return block;
    }
  }
  return ::operator new(bytes);
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes >= kSmallestKeptBlock) {
    KeptBlocks& kept = Kept();
    const std::lock_guard guard(kept.lock);
    if (kept.keep && kept.keptBytes + bytes <= kMostKeptBytes) {
      try {
        kept.blocks.emplace(bytes, block);
      } catch (...) {
        ::operator delete(block);
        return;
      }
      kept.keptBytes += bytes;
      ASAN_POISON_MEMORY_REGION(block, bytes);
      return;
    }
  }
  ::operator delete(block);
}

}  // namespace xv
