// Tqe_CachePictures: the decoded pictures of the skill effects, kept within a byte budget and
// evicted least recently used first. A picture is decoded on its first use or after eviction.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace xv {

class Tqe_Mem8bit;
class Tqe_MrgFile;

// One picture of a running effect: where it lies and the cache slot it was last given.
struct EffectPictureRecord {
  std::int32_t Number = 0;  // 0: the picture was found in no archive
  Tqe_MrgFile* Archive = nullptr;
  std::int32_t Entry = 0;
  std::int32_t CacheSlot = 0;  // 1..300, 0 none
  std::int32_t Width = 0;      // the entry's first four bytes
  bool Empty() const { return Number == 0 && Archive == nullptr && Entry == 0 && Width == 0; }
};

// The start-up budgets by memory class 0..3.
std::int64_t CachePicturesBudgetFor(std::int32_t memoryClass);

class Tqe_CachePictures {
 public:
  static constexpr int kSlotCount = 300;

  Tqe_CachePictures();
  ~Tqe_CachePictures();
  Tqe_CachePictures(const Tqe_CachePictures&) = delete;
  Tqe_CachePictures& operator=(const Tqe_CachePictures&) = delete;

  // The decoded picture, or null when the budget could not keep it (or the entry is bad); the
  // record's slot is updated.
  Tqe_Mem8bit* GetPicture(EffectPictureRecord& record);
  void SetBudget(std::int64_t bytes);
  void Trim();
  // Every picture freed, the list empty; the budget stays.
  void Clear();

  std::int64_t Budget() const { return budget_; }
  std::int64_t BytesInUse() const { return inUse_; }
  int Head() const { return head_; }
  int Tail() const { return tail_; }
  std::int32_t KeyOf(int slot) const { return slots_[static_cast<std::size_t>(slot)].key; }
  // How many pictures have been decoded since creation (tests).
  std::int64_t Decodes() const { return decodes_; }

 private:
  struct Slot {
    int newer = 0;
    int older = 0;
    std::unique_ptr<Tqe_Mem8bit> picture;
    std::int64_t size = 0;
    std::int32_t key = 0;
  };
  void Unlink(int slot);
  void LinkAtHead(int slot);
  void Decode(int slot, EffectPictureRecord& record);
  void Free(int slot);

  std::array<Slot, kSlotCount + 1> slots_;  // 0 unused
  int head_ = 0;
  int tail_ = 0;
  std::int64_t budget_ = 0;
  std::int64_t inUse_ = 0;
  std::int64_t decodes_ = 0;
  bool trimFaultLogged_ = false;
};

// The one cache, made at start-up right after the catalogue.
Tqe_CachePictures* CachePictures();
Tqe_CachePictures& CreateCachePictures();
void DestroyCachePictures();

}  // namespace xv
