// One item as the item lists, the equipment and the messages name it: id, value and sub-value
// together, with the entry's state kept apart so that no call can swap sub-value and state.
#pragma once

#include <cstdint>

namespace xv {

struct ItemKey {
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;

  bool operator==(const ItemKey&) const = default;
};

// The state code of an item entry (its low 7 bits).
enum class ItemState : std::uint8_t {
  Ready = 0,
  // An equipment change waits for the server's answer.
  EquipChangePending = 18,
};

}  // namespace xv
