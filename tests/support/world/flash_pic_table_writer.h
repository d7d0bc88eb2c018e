// The flash-picture table file for tests: a 32-bit count (which may say more or less than the
// records that follow), then the records in their stored layout. Header-only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "core/record_codec.h"
#include "world/tilemap/flash_pic_manager.h"

namespace xv::test {

inline Bytes FlashPicTableFile(const std::vector<FlashPicRecord>& records, std::int32_t count) {
  Bytes out(4 + records.size() * RecordFileSize<FlashPicRecord>(), '\0');
  for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(k)] = static_cast<char>((count >> (8 * k)) & 0xFF);
  for (std::size_t i = 0; i < records.size(); ++i)
    RecordToBytes(records[i], out.data() + 4 + i * RecordFileSize<FlashPicRecord>());
  return out;
}

}  // namespace xv::test
