// The mall's bulletin file from arbitrary bytes: every entry and line stays within its bounds.
#include <cstdint>
#include <string_view>

#include "features/economy/orb_store.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_bulletin_file) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const xv::TOrb_Bulletin& entry : xv::ParseBulletinText(text)) {
    if (entry.title.size() > 60) __builtin_trap();
    for (const xv::Bytes& line : entry.lines)
      if (line.empty() || line.size() > 38) __builtin_trap();
  }
  return 0;
}
