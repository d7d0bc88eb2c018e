// The sect's lists of the shared service list window: members on line and apprentices (185/46,
// 185/47), the personnel (191/8), the storage (191/17), members to pardon (191/24), the warning
// blacklist (191/43), members to be punished (191/49), the sect items menu (255/106) and the name
// entry of the head's commands (255/107). Only whole records are read; a cut one ends the list.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

void RegisterSectLists();

// The storage records (item id, value, sub-value, count) in the list's order: by the text of
// "%.5d%.5d%.3d%.5d" of their fields.
struct SectStorageRecord {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
  std::uint16_t count = 0;
};
std::vector<SectStorageRecord> SortedSectStorage(std::string_view data);
// The punishment column of 191/49: the names of the set bits 0..4 joined by ",".
Bytes PunishmentNames(std::uint8_t bits);

}  // namespace xv
