// The cart network's files and lookups: counted records checked against the file and the tables'
// room, piece keys, stages and stations of the routes, path points.
#include "features/travel/cart_network.h"

#include <gtest/gtest.h>

#include "fixture_writers/cart_files.h"

namespace xv::test {
namespace {

using fixture::CartPathRecord;
using fixture::CartRouteRecord;
using fixture::CartStationRecord;

class CartNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCartNetwork();
    // Route 1: stations 1, 10, 3 and back to 1; sections entered at minutes 5, 30 and 70.
    CartRouteRecord route1;
    route1.stops = {{1, 0, 2}, {10, 20, 25}, {3, 40, 45}, {1, 80, 80}};
    route1.sections = {{5000, 5, 10, 10}, {7000, 30, 20, 20}, {8000, 70, 30, 30}};
    ReadCartStations(fixture::CartStationFile({{1, 100, 200}, {10, 300, 400}, {3, 500, 600}}));
    ReadCartRoutes(fixture::CartRouteFile({route1}));
  }
  void TearDown() override { ClearCartNetwork(); }
};

TEST_F(CartNetworkTest, PieceKeysAndLookups) {
  EXPECT_EQ(CartPieceKey(3, 4), "0304");
  EXPECT_EQ(CartPieceOfKey(1, "0304"), 2);
  EXPECT_EQ(CartPieceOfKey(1, "1415"), 0);
  EXPECT_EQ(CartPieceOfKey(3, "1415"), 9);
  EXPECT_EQ(StationIndexById(10), 2);
  EXPECT_EQ(StationIndexById(7), -1);
  // Stop 1 counts only within the first two sections; then the terminal stop answers.
  EXPECT_EQ(StageOfStation(1, 1, 0), 1);
  EXPECT_EQ(StageOfStation(1, 1, 2), 1);
  EXPECT_EQ(StageOfStation(1, 1, 3), 7);
  EXPECT_EQ(StageOfStation(9, 1, 0), 0);
  EXPECT_EQ(StationOfStage(3, 1), 10);
  EXPECT_EQ(StationOfStage(4, 1), 10);
  // Our answers for what the server should never send: no place.
  EXPECT_EQ(StationOfStage(0, 1), 0);
  EXPECT_EQ(StationOfStage(61, 1), 0);
  EXPECT_EQ(StationOfStage(1, 7), 0);
  // A route missing from the file: station 1.
  EXPECT_EQ(StationOfStage(1, 2), 1);
  // Stop 2 leaves at minute 25: section 2 (entered at 30) is the next, one entered before.
  EXPECT_EQ(SectionOfStop(1, 0, 2), 1);
  EXPECT_EQ(SectionOfStop(1, 5, 0), 2);
  EXPECT_EQ(SectionOfStop(1, 7, 0), 3);
  EXPECT_EQ(CartTerminalStation(4), 4);
}

TEST_F(CartNetworkTest, RecordsPastTheFileOrTheRoomAreLeftOut) {
  // A count beyond the file, a short last record, 201 stations.
  EXPECT_EQ(ReadCartStations(fixture::CartStationFile({{1}, {2}}, 5)), 2);
  Bytes cut = fixture::CartStationFile({{1}, {2}});
  cut.resize(cut.size() - 1);
  EXPECT_EQ(ReadCartStations(cut), 1);
  EXPECT_EQ(ReadCartStations(fixture::CartStationFile(std::vector<CartStationRecord>(201, CartStationRecord{4}))), 200);
  EXPECT_EQ(ReadCartStations(fixture::CartStationFile({{1}}, -3)), 0);
  EXPECT_EQ(ReadCartStations("\x01"), 0);
}

TEST_F(CartNetworkTest, PathsLaterRecordWinsAndBadRecordsAreSkipped) {
  const std::vector<std::pair<std::uint16_t, std::uint16_t>> first = {{1, 2}, {3, 4}}, later = {{5, 6}, {7, 8}, {9, 10}};
  std::vector<std::pair<std::uint16_t, std::uint16_t>> fifty(50, {11, 12});
  EXPECT_EQ(ReadCartPaths(fixture::CartPathFile({{1, 2, first},
                                                 {1, 2, later},
                                                 {1, 28, first},   // piece out of route 1's range
                                                 {7, 1, first},    // no route 7
                                                 {5, 1, {}},       // no points
                                                 {6, 3, fifty, 50}})),  // more than the record holds
            4);
  ASSERT_EQ(PathOfPiece(1, 3, 4).size(), 3u);
  EXPECT_EQ(PathOfPiece(1, 3, 4)[2], (CartPoint{9, 10}));
  EXPECT_TRUE(PathOfPiece(5, 1, 2).empty());
  EXPECT_EQ(PathOfPiece(6, 5, 6).size(), 49u);
  EXPECT_TRUE(PathOfPiece(1, 14, 15).empty());
}

}  // namespace
}  // namespace xv::test
