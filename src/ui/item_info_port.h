// The item tooltip as the toolkit opens it: the item windows above register the tooltip's
// ShowItemInfo at start-up; until then a request shows nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

using ItemInfoHook = std::function<void(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub,
                                        std::int32_t x, std::int32_t y, std::int32_t price)>;
void SetItemInfoHook(ItemInfoHook hook);
// Builds and shows the tooltip of the item near (x, y); price -1 shows none.
// Whether the tooltip window is on show; false until the tooltip registers its answer.
void SetItemInfoVisibleHook(std::function<bool()> hook);
bool ItemInfoVisible();
void ShowItemInfo(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                  std::int32_t price);

}  // namespace xv
