// The jail maps and the jail of each sect.
#include <gtest/gtest.h>

#include <utility>

#include "screens/qe_command_form.h"
#include "windows/ny_pure_list_form.h"

namespace xv {
namespace {

// Checks samples of two separate lookups: 1520 is the jail of sect 13, yet IsJailMap rejects it.
TEST(JailMaps, SeventeenMapsAndTheSectsJails) {
  for (std::int32_t map : {98, 1802, 5202}) EXPECT_TRUE(Tqe_CommandForm::IsJailMap(map)) << map;
  for (std::int32_t map : {1520, 0, 99}) EXPECT_FALSE(Tqe_CommandForm::IsJailMap(map)) << map;
  // Two results mean no map: sects 17, 29, 34 and 55 give -1, while 40 and 0 give 0.
  const std::pair<std::int32_t, std::int32_t> sects[] = {{10, 2446}, {13, 1520}, {21, 10333}, {36, 5102}, {17, -1},
                                                         {29, -1},   {34, -1},   {55, -1},    {40, 0},    {0, 0}};
  for (const auto& [sect, map] : sects) EXPECT_EQ(Tny_PureListForm::JailMapOfSect(sect), map) << sect;
}

}  // namespace
}  // namespace xv
