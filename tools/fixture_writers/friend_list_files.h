// Writers of the per-character list files: the ignore list (".stp", 21-byte records), the
// friend list (".frd", 45-byte records) and the old text lists they replace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct IgnoredSpec {
  std::int32_t id = 0;
  std::string name;  // UTF-8
};
// The count (by default the entries given), then the records.
Bytes IgnoreListFile(const std::vector<IgnoredSpec>& entries, std::int32_t count = -1);

struct FriendSpec {
  std::string name;  // UTF-8
  bool marked = false;
  std::int32_t id = 0;
};
Bytes FriendListFile(const std::vector<FriendSpec>& entries, std::int32_t count = -1);

// The old text lists: "id*name" lines, and one friend's name a line (GBK, CR LF).
Bytes OldIgnoreText(const std::vector<IgnoredSpec>& entries);
Bytes OldFriendText(const std::vector<std::string>& names);

}  // namespace xv::fixture
