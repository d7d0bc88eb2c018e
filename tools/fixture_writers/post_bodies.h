// The refreshable storage's answers (message 93 sub-code 1: the reward list, the refusal, the
// claim result) and the mail archive file, as the server and the client write them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct RewardRecord {
  std::int32_t key = 0, spare = 0, itemId = 0, count = 0;
};
// 93: sub-code 1, result 1, the refreshed flag; when set the count and one 16-byte string each.
Bytes RewardListBody(std::uint8_t refreshed, const std::vector<RewardRecord>& records);
// 93: sub-code 1, result 3, the key and one byte.
Bytes ClaimResultBody(std::uint32_t key);
// 93: sub-code 1, result 2.
Bytes RefreshTooEarlyBody();

struct ArchiveLetter {
  Bytes title;
  Bytes body;  // before the mask
};
// The archive file: the count (as given, `count` < 0 for the number of letters) and per letter
// the title field and the masked body field.
Bytes MailArchiveFile(const std::vector<ArchiveLetter>& letters, int count = -1);

}  // namespace xv::fixture
