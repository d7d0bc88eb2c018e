// Scene alias files from arbitrary bytes: every pair taken is two scene numbers, sorted and each
// number listed once; every other line is named as a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/fuzz_target.h"
#include "world/scenemap/lf_scene_handle.h"

XV_FUZZ_TARGET(fuzz_scene_aliases) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<xv::SceneAliasPair> pairs;
  const std::vector<std::string> faults = xv::ParseSceneAliases(text, pairs);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].number < 0 || pairs[i].number > 65535 || pairs[i].target < 0 || pairs[i].target > 65535) std::abort();
    if (i > 0 && pairs[i - 1].number >= pairs[i].number) std::abort();
  }
  for (const std::string& fault : faults)
    if (fault.rfind("line ", 0) != 0) std::abort();
  return 0;
}
