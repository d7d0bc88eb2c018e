// The battleground mode's sample files: the two hero files of the fixture writers, and the first
// battleground map, 17001, made an alias of the sample yard (so its battles use the yard's grid).
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

inline constexpr std::uint16_t kSampleBattlegroundMap = 17001;

void WriteBattlegroundFiles(const std::filesystem::path& root);

}  // namespace xv::sample
