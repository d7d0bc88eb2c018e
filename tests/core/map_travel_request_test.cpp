/*
 * Checks the exact bytes SendMapTravel queues, the arguments it refuses, and the bounds of
 * MaterialNames. The fixture creates the shared reader and writer, then installs a sink that
 * appends each request to sent_, where the tests look for it.
 */
#include "core/map_travel_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/material_names.h"
#include "core/net_common.h"
#include "core/request_queue.h"
#include "core/gbk_text.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;

class MapTravelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateNetCommon();
    SetRequestSink([this](const std::string& r) { sent_.push_back(r); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be gone before sent_ is destroyed.
    SetRequestSink(nullptr);
    ClearConstants();
  }
  std::vector<std::string> sent_;
};

TEST_F(MapTravelTest, TwentyOneBytesQueued) {
  SetConstant("map_travel.fixed_value", "0x01020304");
  SendMapTravel(7, 0xBEEF, 0x11223344, 0);
  ASSERT_EQ(sent_.size(), 1u);
  // Low byte first throughout: 3 opening bytes, the constant (4), 7 (4), 0xBEEF (2) and two more
  // numbers of 4 give 21.
  EXPECT_EQ(sent_[0], test::FromHex("C1 03 02  04 03 02 01  07 00 00 00  EF BE  44 33 22 11"
                                    "00 00 00 00"));
  SendMapTravel(0, 0, 0, 0);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[1].size(), 21u);
}

TEST_F(MapTravelTest, NumbersOutOfRangeQueueNothing) {
  // The second argument travels in two bytes, so 65535 is the last that fits.
  EXPECT_THROW(SendMapTravel(1, 65536, 0, 0), RangeError);
  EXPECT_THROW(SendMapTravel(1, -1, 0, 0), RangeError);
  EXPECT_THROW(SendMapTravel(-1, 0, 0, 0), RangeError);
  EXPECT_THROW(SendMapTravel(1, 0, 0, -5), RangeError);
  EXPECT_TRUE(sent_.empty());
  SendMapTravel(1, 65535, 0x7FFFFFFF, 0);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST(MaterialNames, FourNamesInOrder) {
  EXPECT_EQ(MaterialNames[0], "木材"_gbk);
  EXPECT_EQ(MaterialNames[3], "炭火"_gbk);
  EXPECT_THROW(MaterialNames[4], RangeError);
  EXPECT_THROW(MaterialNames[-1], RangeError);
}

}  // namespace
}  // namespace xv
