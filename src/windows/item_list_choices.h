// The answers behind the lists and questions that using an item opens: the guardian deities'
// devotion and level items, the weapon gems' equipment, the ancient weapon's attributes, the
// special items, the professions' tools, the feeding amount and the restoring doll.
#pragma once

#include <cstdint>

#include "core/item_key.h"
#include "ui/ods_form.h"

namespace xv {

// Rows are 1-based, hover indices 0-based, as the service list calls them.
void DeityDevotionChosen(TOds_Form& form, std::int32_t row);
void DeityLevelChosen(TOds_Form& form, std::int32_t row);
void WeaponAttributeChosen(TOds_Form& form, std::int32_t row);
void ConfirmWeaponAttributeItem(TOds_Form& form, bool ok, std::int32_t entry);
void ShowEntryTooltip(TOds_Form& form, std::int32_t index);
void AncientWeaponAttributeChosen(TOds_Form& form, std::int32_t row);
void SpecialItemChosen(TOds_Form& form, std::int32_t row);
void ArmSpecialItemTooltip(TOds_Form& form, std::int32_t index);
// 48033's professions: the chosen one (1..11) kept in `Context2`, the item at `PendingItem` of
// the third list used, and the same window shows the profession's tools; a tool row takes the
// tool up (its cursor, or its crafting window with the tool held).
void ChooseProfession(TOds_Form& form, std::int32_t row);
void ChooseProfessionTool(TOds_Form& form, std::int32_t row);

// The list of the item `itemId` filled: its chosen or hovered row goes to that item's handler.
// False for items whose lists answer elsewhere.
bool ChooseItemListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t row);
bool HoverItemListRow(std::uint16_t itemId, TOds_Form& form, std::int32_t index);

// The feeding prompt's answer for the fed item (an amount past what is carried or 250 refused).
void ConfirmFeedAmount(const ItemKey& item, bool ok, std::int32_t amount);
// The restoring doll's question, asked from a hot-key slot (0..7) or an entry of item list 3.
void ConfirmRestoreDollHotKey(bool ok, std::int32_t slot);
void ConfirmRestoreDoll(bool ok, std::int32_t index);

}  // namespace xv
