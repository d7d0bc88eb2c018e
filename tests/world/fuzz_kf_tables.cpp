// The martial-arts table readers and our move-timing file from arbitrary bytes: every record
// read lies inside the bytes, names stay within their fields, and timing rows keep their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"

XV_FUZZ_TARGET(fuzz_kf_tables) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t room = size < 2 ? 0 : size - 2;
  const auto names = xv::ParseKFNames(bytes);
  if (names.size() * xv::kKFNameRecordSize > room) std::abort();
  for (const auto& name : names)
    if (name.Name.size() > 30) std::abort();
  if (xv::ParseKFLearn(bytes).size() * xv::kKFLearnRecordSize > room) std::abort();
  if (const auto attributes = xv::ParseKFAttributes(bytes)) {
    if (attributes->size() * xv::kKFAttrRecordSize > room) std::abort();
    xv::TLF_KFManager manager(names, xv::ParseKFLearn(bytes), *attributes);
    for (std::int64_t id : {-123LL, 1027LL, 102703LL, 12345LL, 550016LL})
      (void)manager.SkillPower(id, 100), (void)manager.SkillName(id), (void)manager.SkillFormAtLevel(id, 0);
  }
  for (const auto& row : xv::ParseSkillMoveTimings(bytes, nullptr))
    if (row.Timing.LateFrames > row.Timing.Frames || row.Timing.Rate > 255 || row.MoveId <= 0) std::abort();
  return 0;
}
