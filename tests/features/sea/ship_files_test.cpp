/*
 * Builds ship files in memory, reads them back and checks which records survive. The item file
 * starts with a count that must fit its size, while the other has no header and is read record by
 * record up to a limit.
 */
#include "features/sea/ship_files.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "fixture_writers/ship_records.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(ShipFiles, ShipItemsKeepTheirFieldsAndEachUserItsLookupRule) {
  const Bytes file = fixture::ShipItemFile({{11, "主桅", 30, 12, 0}, {31, "粮仓", 5, -3, 40}, {11, "副桅", 20, 7, 0}});
  ASSERT_EQ(file.size(), 4 + 3 * kShipItemRecordBytes);
  const std::vector<ShipItemRecord> items = ReadShipItems(file);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].Name, Bytes("粮仓"_gbk));
  EXPECT_EQ(items[1].Power, -3);
  EXPECT_EQ(items[1].Amount, 40);
  // Type 11 occurs at 0 and 2, so the two searches differ on duplicates; a miss gives -1.
  EXPECT_EQ(FindFirstShipItem(items, 11), 0);
  EXPECT_EQ(FindLastShipItem(items, 11), 2);
  EXPECT_EQ(FindLastShipItem(items, 99), -1);
}

TEST(ShipFiles, ACountBeyondTheFileRefusesIt) {
  // The file holds one record, so 2 promises too much; a negative or huge count must not size a
  // read either.
  for (const std::int32_t count : {2, -1, 0x7FFFFFFF}) {
    const Bytes file = fixture::ShipItemFile({{11, "主桅", 30, 12, 0}}, count);
    EXPECT_TRUE(ReadShipItems(file).empty()) << count;
  }
  EXPECT_TRUE(ReadShipItems("\x01\x00").empty());
  EXPECT_EQ(ReadShipItems(fixture::ShipItemFile({{11, "主桅", 30, 12, 0}}, 0)).size(), 0u);
}

TEST(ShipFiles, SerShipsStopAtFiveHundred) {
  std::vector<fixture::SerShipFields> ships;
  for (int i = 0; i < 501; ++i) ships.push_back({100000001 + i * 10, "海盗", static_cast<std::uint16_t>(i), 7});
  const Bytes file = fixture::SerShipFile(ships);
  // Records only, with no leading count.
  ASSERT_EQ(file.size(), 501 * kSerShipRecordBytes);
  const std::vector<SerShipRecord> read = ReadSerShips(file);
  ASSERT_EQ(read.size(), 500u);
  EXPECT_EQ(read[499].HomeX, 499);
  EXPECT_EQ(read[0].Name, Bytes("海盗"_gbk));
  // A cut record is left out.
  EXPECT_EQ(ReadSerShips(file.substr(0, 45)).size(), 1u);
}

}  // namespace
}  // namespace xv
