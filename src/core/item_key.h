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
// The codes from 2 up mark an entry whose request is on its way to the server (or that a window
// holds); each is settled by the server's answer or by the window that set it.
enum class ItemState : std::uint8_t {
  Ready = 0,
  TakenOff = 2,        // just taken off an equipment slot
  PickUpPending = 3,   // picked up from the ground
  OnCursor = 4,        // held on the cursor as a tool or an item to use
  FromPouch = 5,       // given back by the waist pouch
  OfferedForSale = 16, // offered to the NPC shop
  UsePending = 17,     // use requested or tool in use
  // An equipment change waits for the server's answer.
  EquipChangePending = 18,
  DropPending = 19,
  OnHotKeys = 20,
  ForAuction = 21,
  InSharkArena = 23,
  UsedUp = 127,        // the whole state byte is 255
};

// The state code of an entry's state byte (bit 7 is the NPC shop's mark).
constexpr std::uint8_t StateCodeOf(std::uint8_t stateByte) { return stateByte & 0x7F; }
constexpr std::uint8_t StateByte(ItemState state) { return static_cast<std::uint8_t>(state); }

}  // namespace xv
