#include "fixture_writers/diff_points_file.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes DiffPointsFile(const std::vector<std::pair<std::int32_t, std::int32_t>>& points) {
  Bytes out;
  for (const auto& [x, y] : points) {
    out += Le32(static_cast<std::uint32_t>(x));
    out += Le32(static_cast<std::uint32_t>(y));
  }
  return out;
}

std::pair<std::int32_t, std::int32_t> SampleDiffPoint(int p, int d) {
  // Five columns of four rows, 40 pixels apart; the picture shifts the grid a little.
  return {360 + 40 * (d % 5) + 2 * (p % 5), 80 + 80 * (d / 5) + 3 * (p % 4)};
}

std::vector<std::pair<std::int32_t, std::int32_t>> SampleDiffPoints() {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (int p = 0; p < 15; ++p)
    for (int d = 0; d < 20; ++d) out.push_back(SampleDiffPoint(p, d));
  return out;
}

}  // namespace xv::fixture
