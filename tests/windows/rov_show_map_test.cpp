// The maze map's cell places: three rows of six, 60 apart, shifted 8 left.
#include "windows/rov_show_map.h"

#include <gtest/gtest.h>

namespace xv::test {
namespace {

TEST(RovShowMapTest, CellsLieInThreeRowsOfSix) {
  const std::pair<std::size_t, std::pair<std::int32_t, std::int32_t>> cases[] = {
      {1, {52, 30}}, {6, {352, 30}}, {7, {52, 120}}, {12, {352, 120}}, {13, {52, 210}}, {18, {352, 210}}};
  for (const auto& [k, place] : cases) EXPECT_EQ(Trov_ShowMap::CellPlace(k), place) << k;
}

}  // namespace
}  // namespace xv::test
