// The storage box's content list (169/177) in the shared service list, and the items it hands
// out (178) and takes in (179): the table sorted by item id, the row of the chosen entry kept
// up to date, the kinds stored counted down as entries empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;

struct StorageBoxEntry {
  static constexpr std::size_t kNameRoom = 20;
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t Extra = 0;
  std::uint16_t Count = 0;
  Bytes Name;
};

struct StorageBoxTable {
  static constexpr std::size_t kEntries = 100;
  // The entries in use, ascending by item id (equal ids in order of arrival).
  std::vector<StorageBoxEntry> Entries;
  // The entry the player picked (1..100; 0 none), the amount last asked for, the box kind (0..2)
  // and the kinds stored.
  std::int32_t Selected = 0;
  std::int32_t Amount = 0;
  std::uint8_t Kind = 0;
  std::int32_t KindsStored = 0;
};
StorageBoxTable& StorageBox();

// The list's rows (numbered from 1): a left press takes one item out, a right press asks how many
// (answered by ConfirmTakeFromBox); both check the bags' room and load first. The hover shows the
// entry's tooltip left of the list.
void TakeOneFromBox(std::int32_t row);
void AskAmountFromBox(std::int32_t row);
void ConfirmTakeFromBox(bool ok, std::int32_t amount);
void ShowBoxItemTooltip(std::int32_t index);

// 177, 178 and 179 into the event table.
void RegisterStorageBoxSubCodes(SubCodeRouter& events);

}  // namespace xv
