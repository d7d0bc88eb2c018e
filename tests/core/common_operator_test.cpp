#include "core/common_operator.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/net_common.h"
#include "support/common/temp_dir.h"
#include "support/core/role_sync_body_writer.h"

namespace xv {
namespace {

using namespace xv::literals;

class RoleSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateNetCommon();
    ClearRoleSyncLists();
  }
  void TearDown() override { ClearRoleSyncLists(); }
  TRole_SyncInfo sync_;
};

TEST_F(RoleSyncTest, RequestsAreThreeBytes) {
  Bytes body;
  sync_.BuildPointExchangeRequest(body);
  EXPECT_EQ(body, test::FromHex("C1 06 01"));
  sync_.BuildMallCatalogueRequest(body);
  EXPECT_EQ(body, test::FromHex("C1 06 02"));
}

TEST_F(RoleSyncTest, PointExchangeList) {
  const std::vector<PointExchangeEntry> entries{{1001, 50}, {65535, 0}, {7, 65535}};
  sync_.ParsePointExchangeList("");  // an empty answer changes nothing
  EXPECT_FALSE(sync_.PointExchangeReceived());

  sync_.ParsePointExchangeList(test::PointExchangeBody(entries));
  EXPECT_TRUE(sync_.PointExchangeReceived());
  EXPECT_EQ(PointExchangeList(), entries);
  EXPECT_EQ(PointExchangeCount(), 3);

  sync_.ParsePointExchangeList("");
  EXPECT_EQ(PointExchangeCount(), 3);

  sync_.ParsePointExchangeList(test::PointExchangeBody({}));  // N = 0 empties the list
  EXPECT_EQ(PointExchangeCount(), 0);
  EXPECT_TRUE(sync_.PointExchangeReceived());

  // A body that ends early: the entries it holds (a cut one with zeros), none made up beyond.
  sync_.ParsePointExchangeList(test::FromHex("FF FF  0A 00 14 00  0B 00"));
  EXPECT_EQ(PointExchangeList(), (std::vector<PointExchangeEntry>{{10, 20}, {11, 0}}));
  sync_.ParsePointExchangeList(test::FromHex("FF FF  0A 00 14 00  0B"));
  EXPECT_EQ(PointExchangeList(), (std::vector<PointExchangeEntry>{{10, 20}}));

  sync_.ResetFlags();
  EXPECT_FALSE(sync_.PointExchangeReceived());
}

TEST_F(RoleSyncTest, MallCatalogueIsReadDepthFirst) {
  const std::vector<TOrb_Bracket> brackets{
      {GbkString<"热卖">(),
       {{"potions", {{100, 5}, {101, 6}}}, {GbkString<"时装">(), {}}, {"gems", {{300, 999}}}}},
      {"empty", {}},  // S = 0: the next bracket's name follows its count directly
      {"last", {{"one", {{1, 2}}}}},
  };
  sync_.ParseMallCatalogue(test::MallCatalogueBody(brackets));
  EXPECT_TRUE(sync_.MallCatalogueReceived());
  EXPECT_FALSE(sync_.PointExchangeReceived());
  EXPECT_EQ(MallBrackets(), brackets);

  sync_.ParseMallCatalogue("");
  EXPECT_EQ(MallBrackets().size(), 3u);
}

TEST_F(RoleSyncTest, MallNamesKeepTheirFirstThirtyBytes) {
  const std::string longName(31, 'n');
  const std::string exact(30, 'e');
  sync_.ParseMallCatalogue(test::MallCatalogueBody({{longName, {{exact + "xyz", {}}}}}));
  ASSERT_EQ(MallBrackets().size(), 1u);
  EXPECT_EQ(MallBrackets()[0].name, std::string(30, 'n'));
  EXPECT_EQ(MallBrackets()[0].series.at(0).name, exact);
}

TEST_F(RoleSyncTest, ShortMallBodyGivesOnlyTheRecordsItBegins) {
  // 255 brackets announced; the first names 65535 series, the first series 3 entries, and the
  // body stops after the second entry's id.
  sync_.ParseMallCatalogue(test::FromHex("FF  01 00 41  FF FF  00 00  03 00  05 00 06 00  07 00"));
  EXPECT_TRUE(sync_.MallCatalogueReceived());
  ASSERT_EQ(MallBrackets().size(), 1u);
  EXPECT_EQ(MallBrackets()[0].name, "A");
  ASSERT_EQ(MallBrackets()[0].series.size(), 1u);
  EXPECT_EQ(MallBrackets()[0].series[0].entries, (std::vector<MallEntry>{{5, 6}, {7, 0}}));

  // A name longer than what remains is empty; the bracket's count then comes from the bytes
  // after the name's length, and no series follows the end of the body.
  sync_.ParseMallCatalogue(test::FromHex("02  05 00 41 42"));
  ASSERT_EQ(MallBrackets().size(), 1u);
  EXPECT_EQ(MallBrackets()[0].name, "");
  EXPECT_TRUE(MallBrackets()[0].series.empty());
}

}  // namespace
}  // namespace xv
