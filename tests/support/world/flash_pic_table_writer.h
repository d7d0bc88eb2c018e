// Flash-picture table records and files for tests: a record of kind 1 read from "pic\Flash.mrg",
// and the file: a 32-bit count (which may say more or less than the records that follow), then
// the records in their stored layout. Header-only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/record_codec.h"
#include "world/tilemap/flash_pic_manager.h"

namespace xv::test {

// An enabled overlay of one archive entry, frames of the given size, 100 ms a frame.
inline FlashPicRecord FlashPicOverlay(std::int32_t id, std::string_view entry, std::int32_t frameW, std::int32_t frameH,
                                      std::string_view name) {
  FlashPicRecord r;
  r.Id = id;
  r.Enabled = 1;
  r.ArchiveName.Assign("pic\\Flash.mrg");
  r.EntryName.Assign(entry);
  r.PictureKind = 1;
  r.FrameMs = 100;
  r.FrameSizeFrom = 1;
  r.FrameWidth = frameW;
  r.FrameHeight = frameH;
  r.AnchorMode = 1;
  r.DisplayName.Assign(name);
  return r;
}

inline Bytes FlashPicTableFile(const std::vector<FlashPicRecord>& records, std::int32_t count) {
  Bytes out(4 + records.size() * RecordFileSize<FlashPicRecord>(), '\0');
  for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(k)] = static_cast<char>((count >> (8 * k)) & 0xFF);
  for (std::size_t i = 0; i < records.size(); ++i)
    RecordToBytes(records[i], out.data() + 4 + i * RecordFileSize<FlashPicRecord>());
  return out;
}

}  // namespace xv::test
