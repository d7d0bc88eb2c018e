// The rules shared by every window that hands an own item to another party (trade, bank,
// storage, auction, escort, cabinets): which items may go, which entries the item grids draw,
// the release of an entry set aside for a transaction, and the refusal of a switched-on item.
#pragma once

#include <cstdint>

namespace xv {

// The item may be handed over in `mode`: mode 0 refuses restriction classes 4, 5, 8, 9 and 12,
// mode 1 refuses 4, 5, 8 and 12, every other mode allows all.
bool ItemKindAllowed(std::uint16_t id, int mode);
// The first entry of the item's list (lists 1..4 by its category) set aside (state 21) with this
// id, value and sub-value goes back to state 0; one entry per call.
void FindBagItemSlot(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
// The entry `index` of item list `list` (1..4) is drawn in the handover windows' item grids.
bool IsBagEntryShown(int list, int index);
// The item is switched on and may not leave the own character: the player is told, true.
bool RefuseActivatedItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
// The first entry of item list 3 holding `id` (for Tqe_Role::UseItem on list 3), or -1.
int IndexOfBagItem(std::uint16_t id);

}  // namespace xv
