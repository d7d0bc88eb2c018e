/*
 * Keeps decoded pictures in 300 slots strung on a list ordered by last use, where slot number 0
 * means no neighbour. GetPicture moves a hit to the head; a miss fills an empty slot or takes over
 * the tail's, decodes, then trims from the tail until the bytes fit the budget. Links, sizes and
 * inUse_ must change together, since Trim relies on them to choose what to evict and when to stop.
 * The budget starts at 0, so SetBudget has to come before a picture with bytes can stay.
 */
#include "world/martial/cache_pictures.h"

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

std::unique_ptr<Tqe_CachePictures>& CachePicturesSlot() {
  static std::unique_ptr<Tqe_CachePictures> cache;
  return cache;
}

}  // namespace

// In MiB: 30, 16 and 10, with 8 for class 0 and any unlisted value.
std::int64_t CachePicturesBudgetFor(std::int32_t memoryClass) {
  switch (memoryClass) {
    case 3: return 31457280;
    case 2: return 16777216;
    case 1: return 10485760;
    default: return 8388608;
  }
}

Tqe_CachePictures::Tqe_CachePictures() = default;
Tqe_CachePictures::~Tqe_CachePictures() { Clear(); }

// A slot that isn't on the list, with zero links and neither head nor tail, passes through without
// effect.
void Tqe_CachePictures::Unlink(int slot) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  if (s.newer != 0) slots_[static_cast<std::size_t>(s.newer)].older = s.older;
  else if (head_ == slot) head_ = s.older;
  if (s.older != 0) slots_[static_cast<std::size_t>(s.older)].newer = s.newer;
  else if (tail_ == slot) tail_ = s.newer;
  s.newer = 0;
  s.older = 0;
}

// The slot must be off the list already; linking the current head again would make it its own
// neighbour.
void Tqe_CachePictures::LinkAtHead(int slot) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  s.newer = 0;
  s.older = head_;
  if (head_ != 0) slots_[static_cast<std::size_t>(head_)].newer = slot;
  head_ = slot;
  if (tail_ == 0) tail_ = slot;
}

void Tqe_CachePictures::Decode(int slot, EffectPictureRecord& record) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  if (!s.picture) s.picture = std::make_unique<Tqe_Mem8bit>();
  // Set even if loading fails, so later calls find the bad entry by its key and don't decode it
  // again while it holds the slot.
  s.key = record.Number;
  s.size = 0;
  if (record.Archive != nullptr) {
    record.Archive->MrgSeek(record.Entry, 0);
    // A bad entry leaves the picture empty (logged once by the loader): it costs nothing.
    if (s.picture->LoadFromMrg(*record.Archive, record.Entry))
      s.size = static_cast<std::int64_t>(s.picture->Width()) * 2 * s.picture->Height();
  }
  ++decodes_;
  // A picture of 100 by 50 adds 100 * 2 * 50 = 10,000 bytes. The slot's former size must already
  // be off the total.
  inUse_ += s.size;
}

// Leaves the neighbours' links alone, so a caller unlinks first or, as Clear does, resets the
// whole list.
void Tqe_CachePictures::Free(int slot) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  inUse_ -= s.size;
  s.picture.reset();
  s.size = 0;
  s.key = 0;
  s.newer = 0;
  s.older = 0;
}

Tqe_Mem8bit* Tqe_CachePictures::GetPicture(EffectPictureRecord& record) {
  auto usable = [](const Slot& s) -> Tqe_Mem8bit* {
    return s.picture && s.picture->Allocated() ? s.picture.get() : nullptr;
  };
  const int remembered = record.CacheSlot;
  if (remembered >= 1 && remembered <= kSlotCount) {
    Slot& s = slots_[static_cast<std::size_t>(remembered)];
    // The key is compared because the slot may have gone to another picture since the record was
    // last served.
    if (s.picture && s.key == record.Number) {
      Unlink(remembered);
      LinkAtHead(remembered);
      return usable(s);
    }
  }
  for (int slot = head_; slot != 0; slot = slots_[static_cast<std::size_t>(slot)].older) {
    if (slots_[static_cast<std::size_t>(slot)].key != record.Number) continue;
    record.CacheSlot = slot;
    Unlink(slot);
    LinkAtHead(slot);
    return usable(slots_[static_cast<std::size_t>(slot)]);
  }
  int slot = 0;
  for (int i = 1; i <= kSlotCount && slot == 0; ++i)
    if (!slots_[static_cast<std::size_t>(i)].picture) slot = i;
  if (slot == 0) {
    // Every slot holds a picture: the least recently used one is read over.
    slot = tail_;
    Slot& old = slots_[static_cast<std::size_t>(slot)];
    inUse_ -= old.size;
    Unlink(slot);
  }
  LinkAtHead(slot);
  Decode(slot, record);
  // Frees even the picture just decoded if it alone exceeds the budget; the result is then null.
  Trim();
  record.CacheSlot = slot;
  return usable(slots_[static_cast<std::size_t>(slot)]);
}

void Tqe_CachePictures::SetBudget(std::int64_t bytes) {
  budget_ = bytes;
  Trim();
}

void Tqe_CachePictures::Trim() {
  // Use equal to the budget is allowed. A negative budget empties the list and ends at the check
  // for slot 0.
  while (budget_ < inUse_) {
    const int slot = tail_;
    if (slot == 0) {
      // Said once: a frame loop would otherwise repeat it every frame.
      if (!trimFaultLogged_) LogError("least used picture error !");
      trimFaultLogged_ = true;
      return;
    }
    Unlink(slot);
    Free(slot);
  }
}

void Tqe_CachePictures::Clear() {
  for (int i = 1; i <= kSlotCount; ++i) Free(i);
  head_ = 0;
  tail_ = 0;
  inUse_ = 0;
}

Tqe_CachePictures* CachePictures() { return CachePicturesSlot().get(); }

Tqe_CachePictures& CreateCachePictures() {
  CachePicturesSlot() = std::make_unique<Tqe_CachePictures>();
  return *CachePicturesSlot();
}

void DestroyCachePictures() { CachePicturesSlot().reset(); }

}  // namespace xv
