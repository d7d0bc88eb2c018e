// Arbitrary bytes as the two hero files: the first byte chooses where the hero file ends and the
// note file begins (0: no note file). A short file is refused with GameError; nothing overruns
// and every reader stays within its table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "features/battleground/battlefield_data.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_hero_files) {
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = input.size() * data[0] / 255;
  const std::string heroes = input.substr(0, split), notes = input.substr(split);
  try {
    xv::LoadBattlefieldBytes(&heroes, data[0] == 0 ? nullptr : &notes);
  } catch (const xv::GameError&) {
  }
  for (int h = 1; h <= xv::kHeroCount; ++h) {
    if (xv::HeroName(h).size() > 16 || xv::HeroSkillLevel(h, 4, 5).Name.size() > 18) std::abort();
    if (xv::HeroNote(h, 4, 5).size() > 100) std::abort();
  }
  xv::ResetBattlefieldData();
  return 0;
}
