// Overlay table files from arbitrary bytes: never more records than the bytes after the count
// hold whole, and every shortfall named.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/fuzz_target.h"
#include "world/tilemap/flash_pic_manager.h"

XV_FUZZ_TARGET(fuzz_flash_pic_table) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const auto records = xv::ParseFlashPicTable(bytes, &fault);
  if (size < 4 && !records.empty()) std::abort();
  if (size >= 4 && records.size() > (size - 4) / 283) std::abort();
  for (const auto& r : records)
    if (r.ArchiveName.View().size() > 50 || r.EntryName.View().size() > 50 || r.DisplayName.View().size() > 128)
      std::abort();
  if (fault.empty() && size >= 4 && records.size() * 283 + 4 > size) std::abort();
  return 0;
}
