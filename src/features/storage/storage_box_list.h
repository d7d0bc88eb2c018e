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
  // The entry the player picked (1..100; 0 none), the box kind (0..2) and the kinds stored.
  std::int32_t Selected = 0;
  std::uint8_t Kind = 0;
  std::int32_t KindsStored = 0;
};
StorageBoxTable& StorageBox();

// What the list's rows ask of the server (row numbers from 1, the entry already selected); unset
// hooks do nothing.
struct StorageBoxListHooks {
  std::function<void(std::int32_t row)> takeOne;
  std::function<void(std::int32_t row)> askCount;
};
StorageBoxListHooks& StorageBoxListHookSet();

// 177, 178 and 179 into the event table.
void RegisterStorageBoxSubCodes(SubCodeRouter& events);

}  // namespace xv
