// The item tooltips asked for while a recorder lives: each as (id, value, sub-value, x, y), and
// whether the tooltip counts as on show (`visible`); both hooks go back to none at its end.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/item_info_port.h"

namespace xv::test {

struct ItemInfoRecorder {
  std::vector<std::vector<std::int32_t>> shown;
  std::vector<std::int32_t> prices;
  bool visible = false;

  ItemInfoRecorder() {
    SetItemInfoHook([this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                           std::int32_t price) {
      shown.push_back({id, value, sub, x, y});
      prices.push_back(price);
    });
    SetItemInfoVisibleHook([this] { return visible; });
  }
  ~ItemInfoRecorder() {
    SetItemInfoHook(nullptr);
    SetItemInfoVisibleHook(nullptr);
  }
  ItemInfoRecorder(const ItemInfoRecorder&) = delete;
  ItemInfoRecorder& operator=(const ItemInfoRecorder&) = delete;
};

}  // namespace xv::test
