// What the player does with the placed objects: clicks on campfires (join a barbecue, light
// the own bare one), the wish tree (make a wish), sand castles (add sand) and work areas (ask for
// the workers, start the automatic work); roasting food on a campfire; and the server's work
// areas (189/2), which come and go with their resource pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

struct ItemNpc;
class TOds_ItemNpcManager;

// Food that a campfire roasts.
bool IsRoastable(std::uint16_t itemId);
// "此物品不能烤" for other items; else 0x98/20 with the campfire id, item id, value and the byte.
void RoastItem(std::uint32_t campfireId, std::uint16_t itemId, std::uint16_t value, std::uint8_t stateByte);

// The window manager's left press on a hovered placed object, and the cursor's world click in
// the kinds that reach one.
void ItemNpcClick(ItemNpc& item);
// The cursor's campfire click (kind 52) near the own man: the own bare campfire is lit to roast
// (0x98/17); another's is refused with "不是自个儿的营火堆".
void ItemNpcRoastClick(ItemNpc& item);

// 189/2: 13-byte records of work areas added (action 1) or taken back (action 2).
void UpdateWorkAreas(TOds_ItemNpcManager& manager, std::string_view body);

// The state and picture variant of a work area from its resource item (random picks one of two
// tree variants: 0 or 1).
struct WorkAreaLook {
  std::uint8_t state = 0, subKind = 0;
};
WorkAreaLook WorkAreaLookOf(std::uint16_t resourceItemId, int randomBit);

// What the clicks ask of windows above this feature; unset answers "no" or does nothing.
struct ItemNpcClickPorts {
  std::function<bool()> workerWindowOpen;         // the worker-authorisation window
  std::function<bool(std::uint16_t areaId)> radarOpenOn;  // the radar window shows this area
  std::function<void()> closeRadar;
};
ItemNpcClickPorts& ItemNpcClickPortSet();

}  // namespace xv
