// The spot-the-difference game's patch positions ("dat\DiffPoints.dat"): 300 records of two
// little-endian int32 (X, Y), picture p's difference d at record p x 20 + d.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

// The records as given (fewer than 300 make a short file).
Bytes DiffPointsFile(const std::vector<std::pair<std::int32_t, std::int32_t>>& points);
// All fifteen pictures' points: each difference on a grid cell of its own inside the right copy,
// 16 x 16 patches that never overlap.
std::vector<std::pair<std::int32_t, std::int32_t>> SampleDiffPoints();
// Where the sample's patches lie for picture p (0..14), difference d (0..19).
std::pair<std::int32_t, std::int32_t> SampleDiffPoint(int p, int d);

}  // namespace xv::fixture
