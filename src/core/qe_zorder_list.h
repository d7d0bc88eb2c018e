// The stacking order of widgets: entry 0 is the bottom, the last entry the top.
// It only orders references; it never creates, frees or draws what it lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/errors.h"

namespace xv {

// Raised for an index outside a list.
class ListError : public GameError {
 public:
  using GameError::GameError;
};

[[noreturn]] void RaiseListIndexError(std::int32_t index);

// The toolkit lists its widgets as Tqe_ZOrderList<Tqe_GrBasic>; entries may repeat and may
// be null, and nothing checks either.
template <typename T>
class Tqe_ZOrderList {
 public:
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

  // Null for an index outside the list.
  T* Items(std::int32_t index) const {
    return InRange(index) ? items_[static_cast<std::size_t>(index)] : nullptr;
  }

  // Appends at the top and answers the new entry's index; the same widget may be added twice.
  std::int32_t Add(T* item) {
    items_.push_back(item);
    return Count() - 1;
  }

  // Removes the lowest equal entry and answers the index it had, or -1 when absent.
  std::int32_t Remove(T* item) {
    const std::int32_t index = IndexOf(item);
    if (index >= 0) items_.erase(items_.begin() + index);
    return index;
  }

  // Raises ListError "List index out of bounds (%d)" for an index outside the list.
  void Delete(std::int32_t index) {
    if (!InRange(index)) RaiseListIndexError(index);
    items_.erase(items_.begin() + index);
  }

  // Does nothing for an index outside the list.
  void BringToTop(std::int32_t index) {
    if (!InRange(index)) return;
    std::rotate(items_.begin() + index, items_.begin() + index + 1, items_.end());
  }

  std::int32_t IndexOf(const T* item) const {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<std::int32_t>(it - items_.begin());
  }

 private:
  bool InRange(std::int32_t index) const { return index >= 0 && index < Count(); }

  std::vector<T*> items_;
};

}  // namespace xv
