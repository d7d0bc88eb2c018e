// The furnishing editors' drawing layers: three lists of 2,500 items kept in drawing order
// (depth key, then x key, ascending). An item is inserted at its place, after the items with
// equal keys, so a full redraw costs one pass per item rather than a re-sort per insertion.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/housing/housing_grid.h"
#include "features/housing/part_files.h"

namespace xv {

struct DrawingItem {
  std::uint16_t Picture = 0;  // 0 = free
  std::int32_t Col = 0, Row = 0;
  std::int32_t XKey = 0;
  std::int32_t DepthKey = 0;
  std::int16_t Owner = 0;
};

// The entry of a piece at a cell whose diamond centre is `centre`: a picture at least 97 pixels
// wide is centred on it, anchor 1 moves it half a cell right; its depth is the centre less the
// picture's base height.
inline DrawingItem PieceItem(std::uint16_t picture, int col, int row, int owner, MapPoint centre, std::int32_t width,
                             const TPartPicInfo& info) {
  constexpr std::int32_t kWideFrom = 97, kHalfCell = 48;
  DrawingItem item;
  item.Picture = picture;
  item.Col = col;
  item.Row = row;
  item.Owner = static_cast<std::int16_t>(owner);
  if (info.Anchor == 0 || info.Anchor == 1)
    item.XKey = centre.x - (width >= kWideFrom ? width / 2 : 0) + (info.Anchor == 1 ? kHalfCell : 0);
  item.DepthKey = centre.y - info.Height;
  return item;
}

class DrawingLayer {
 public:
  static constexpr int kItems = 2500;

  // False (nothing added) when all 2,500 items are in use.
  bool Insert(const DrawingItem& item) {
    if (count_ == kItems) return false;
    int at = count_;
    while (at > 0 && Before(item, items_[static_cast<std::size_t>(at - 1)])) {
      items_[static_cast<std::size_t>(at)] = items_[static_cast<std::size_t>(at - 1)];
      --at;
    }
    items_[static_cast<std::size_t>(at)] = item;
    ++count_;
    return true;
  }
  void Clear() {
    items_.fill({});
    count_ = 0;
  }
  int Count() const { return count_; }
  const DrawingItem& At(int i) const { return items_.at(static_cast<std::size_t>(i)); }

 private:
  static bool Before(const DrawingItem& a, const DrawingItem& b) {
    return a.DepthKey < b.DepthKey || (a.DepthKey == b.DepthKey && a.XKey < b.XKey);
  }
  std::array<DrawingItem, kItems> items_{};
  int count_ = 0;
};

// The two exchange passes the order is defined by (sort by depth key, then by x key within each
// run of equal depth keys); kept as the oracle of the ordered insertion.
inline void ExchangeSortLayer(std::vector<DrawingItem>& items) {
  const int n = static_cast<int>(items.size());
  if (n < 2) return;
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (items[static_cast<std::size_t>(i)].DepthKey > items[static_cast<std::size_t>(j)].DepthKey)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
  for (int a = 0; a < n;) {
    int e = a;
    while (e + 1 < n && items[static_cast<std::size_t>(e + 1)].DepthKey == items[static_cast<std::size_t>(a)].DepthKey) ++e;
    for (int i = a; i < e; ++i)
      for (int j = i + 1; j <= e; ++j) {
        DrawingItem& x = items[static_cast<std::size_t>(i)];
        DrawingItem& y = items[static_cast<std::size_t>(j)];
        if (x.DepthKey >= y.DepthKey && x.XKey > y.XKey) std::swap(x, y);
      }
    a = e + 1;
  }
}

}  // namespace xv
