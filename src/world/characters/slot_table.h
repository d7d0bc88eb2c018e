// The fixed-slot tables of the world (players, men, ...): owned entries in numbered slots with a
// live count and a high-water mark `Top`, one past the highest slot in use.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace xv {

template <typename T>
class SlotTable {
 public:
  explicit SlotTable(int slots) : slots_(static_cast<std::size_t>(slots)) {}

  int Size() const { return static_cast<int>(slots_.size()); }
  int Count() const { return count_; }
  int Top() const { return top_; }
  bool Full() const { return count_ >= Size(); }

  // None outside 0..Top-1 and for an empty slot.
  T* At(int slot) const {
    if (slot < 0 || slot >= top_) return nullptr;
    return slots_[static_cast<std::size_t>(slot)].get();
  }
  // The lowest slot below Top whose entry satisfies `pred`, or -1.
  template <typename Pred>
  int FindFirst(Pred pred) const {
    for (int i = 0; i < top_; ++i)
      if (const T* e = slots_[static_cast<std::size_t>(i)].get(); e && pred(*e)) return i;
    return -1;
  }
  // Every entry below Top.
  template <typename Fn>
  void ForEach(Fn fn) const {
    for (int i = 0; i < top_; ++i)
      if (T* e = slots_[static_cast<std::size_t>(i)].get()) fn(*e);
  }
  // The first empty slot below Top, else Top; -1 when every slot is taken.
  int FirstFree() const {
    if (top_ == count_) return top_ < Size() ? top_ : -1;
    for (int i = 0; i < top_; ++i)
      if (!slots_[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
  // The slot must be empty and at most Top (Put never leaves a gap above Top).
  T& Put(int slot, std::unique_ptr<T> entry) {
    slots_[static_cast<std::size_t>(slot)] = std::move(entry);
    ++count_;
    if (slot == top_) ++top_;
    return *slots_[static_cast<std::size_t>(slot)];
  }
  // Frees the entry of the slot; Top drops past every empty slot beneath it unless the table
  // keeps its high-water mark (a hole below Top is then filled first).
  void Free(int slot, bool keepTop = false) {
    if (!At(slot)) return;
    slots_[static_cast<std::size_t>(slot)].reset();
    --count_;
    if (keepTop) return;
    while (top_ > 0 && !slots_[static_cast<std::size_t>(top_ - 1)]) --top_;
  }
  // Top drops past every empty slot beneath it (after frees that kept it).
  void LowerTop() {
    while (top_ > 0 && !slots_[static_cast<std::size_t>(top_ - 1)]) --top_;
  }
  void Clear() {
    for (auto& s : slots_) s.reset();
    count_ = 0;
    top_ = 0;
  }

 private:
  std::vector<std::unique_ptr<T>> slots_;
  int count_ = 0;
  int top_ = 0;
};

// The slots of each id of a table, kept beside its array so that the most used lookup does not
// walk 2800 slots: the lowest slot of an id is the table's answer. The table tells it of every
// entry put in or freed; an entry's id does not change while it is in the table.
class IdIndex {
 public:
  void Add(std::int32_t id, int slot) {
    std::vector<int>& slots = slots_[id];
    slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
  }
  void Remove(std::int32_t id, int slot) {
    auto it = slots_.find(id);
    if (it == slots_.end()) return;
    std::erase(it->second, slot);
    if (it->second.empty()) slots_.erase(it);
  }
  // The lowest slot of the id, or -1.
  int Lowest(std::int32_t id) const {
    auto it = slots_.find(id);
    return it == slots_.end() ? -1 : it->second.front();
  }
  void Clear() { slots_.clear(); }

 private:
  std::unordered_map<std::int32_t, std::vector<int>> slots_;
};

}  // namespace xv
