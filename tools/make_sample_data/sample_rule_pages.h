// The rule explanation pages of the sample data ("dat\Simulate.dat"): three linked pages on
// founding and running a sect, each ending in the answer that opens the sect window.
#pragma once

#include <filesystem>

namespace xv::sample {

void WriteSampleRulePages(const std::filesystem::path& root);

}  // namespace xv::sample
