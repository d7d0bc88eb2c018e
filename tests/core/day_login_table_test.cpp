/*
 * Loads day gift and map travel tables from counted record files built in a temporary folder, then
 * checks lookups, name conversion and the handling of missing or damaged files. Both loaders
 * report a missing file through a message box, which the fixture records. They differ on a bad
 * record count: the day gift table throws TableFileError, the map travel table logs the problem
 * and stays empty.
 */
#include "core/day_login_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/move_map_table.h"
#include "core/table_file.h"
#include "support/common/temp_dir.h"
#include "support/core/counted_file_writer.h"
#include "support/core/log_capture.h"
#include "support/core/recording_message_box.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::CountedFileBytes;
using test::DayGifts;

class CountedTableTest : public ::testing::Test {
 protected:
  // SimplifiedSystemFlag is a global that one test changes, so its value is put back for the tests
  // that follow.
  void SetUp() override { savedFlag = SimplifiedSystemFlag; }
  void TearDown() override { SimplifiedSystemFlag = savedFlag; }

  test::TempDir dir;
  test::RecordingMessageBox box;
  bool savedFlag = true;
};

TEST_F(CountedTableTest, DayGifts) {
  // The file name is in lower case while the load asks for DayLoginItem.dat with a backslash, so
  // the lookup has to ignore case and accept that separator. Day 3 occurs twice on purpose.
  dir.Write("dat/dayloginitem.dat",
            CountedFileBytes<DayLoginItemRecord>({DayGifts(0, 1, 1), DayGifts(3, 100, 2, 101, 1),
                                                  DayGifts(7, 200, 1), DayGifts(3, 300, 9)}));
  TDayLoginItemTBManager t;
  ASSERT_TRUE(t.LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"));
  // The file does hold a record for day 0, yet the lookup does not return it.
  EXPECT_EQ(t.FindDay(0), nullptr);
  ASSERT_NE(t.FindDay(3), nullptr);
  EXPECT_EQ(t.FindDay(3)->gifts[0].itemId, 100);  // the first of two
  EXPECT_EQ(t.FindDay(3)->gifts[1].itemId, 101);
  EXPECT_EQ(t.FindDay(4), nullptr);
  // The largest day, not the day of the last record, which is 3.
  EXPECT_EQ(t.MaxDay(), 7);
  EXPECT_TRUE(box.texts.empty());
}

TEST_F(CountedTableTest, MaxDayStartsFromZero) {
  TDayLoginItemTBManager t;
  EXPECT_EQ(t.MaxDay(), 0);
  EXPECT_EQ(t.FindDay(1), nullptr);
  // A table whose one day is -3 still gives 0, because the maximum never drops below its starting
  // value.
  dir.Write("dat/DayLoginItem.dat", CountedFileBytes<DayLoginItemRecord>({DayGifts(-3, 1, 1)}));
  ASSERT_TRUE(t.LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"));
  EXPECT_EQ(t.MaxDay(), 0);
  // A file with no records is a valid file, so the load succeeds.
  dir.Write("dat/DayLoginItem.dat", CountedFileBytes<DayLoginItemRecord>({}));
  ASSERT_TRUE(t.LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"));
  EXPECT_EQ(t.MaxDay(), 0);
}

TEST_F(CountedTableTest, SplitWord) {
  // The low byte comes first: 0x0105 splits into 5 and 1.
  EXPECT_EQ(TDayLoginItemTBManager::SplitWord(0x0105), (std::pair<std::uint8_t, std::uint8_t>{5, 1}));
  EXPECT_EQ(TDayLoginItemTBManager::SplitWord(0xFF00), (std::pair<std::uint8_t, std::uint8_t>{0, 255}));
}

TEST_F(CountedTableTest, MissingDayGiftFileIsReportedAndFalse) {
  TDayLoginItemTBManager t;
  EXPECT_FALSE(t.LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"));
  EXPECT_EQ(box.texts, std::vector<std::string>{"DayLoginItem.Dat Not Found"});
  EXPECT_TRUE(t.Records().empty());
}

TEST_F(CountedTableTest, DamagedDayGiftFileLeavesTheTable) {
  TDayLoginItemTBManager t;
  dir.Write("dat/DayLoginItem.dat", CountedFileBytes<DayLoginItemRecord>({DayGifts(2, 1, 1)}));
  ASSERT_TRUE(t.LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"));
  // The header claims 1000 records but one follows. The load must fail before it touches the
  // table, so day 2 from the earlier load is still there and day 5 is not.
  dir.Write("dat/DayLoginItem.dat", CountedFileBytes<DayLoginItemRecord>({DayGifts(5, 1, 1)}, 1000));
  EXPECT_THROW(t.LoadFromFile(dir.path(), "dat\\DayLoginItem.dat"), TableFileError);
  EXPECT_NE(t.FindDay(2), nullptr);
  EXPECT_EQ(t.MaxDay(), 2);
}

TEST_F(CountedTableTest, MoveMapNamesAreConvertedOnce) {
  // With the flag off, ToDisplayText changes the Chinese name; the inequality further down relies
  // on that to show that a conversion took place.
  SimplifiedSystemFlag = false;
  dir.Write("Dat/PlugIn_MOVEMAP.dat",
            CountedFileBytes<MoveMapRecord>({test::MoveMapEntry(1, "城市"_gbk, 0, 0, 0),
                                             test::MoveMapEntry(0, "Town", 70001, -2, 3)}));
  TPlugIn_Common t;
  t.LoadFromFile(dir.path(), "dat\\PlugIn_MoveMap.dat");
  ASSERT_EQ(t.Records().size(), 2u);
  EXPECT_EQ(t.Records()[0].name.View(), ToDisplayText("城市"_gbk));
  EXPECT_NE(t.Records()[0].name.View(), "城市"_gbk);
  EXPECT_EQ(t.Records()[1].name.View(), "Town");
  // 70001 does not fit in 16 bits and the next value is negative, so the destinations must be read
  // as wider, signed numbers.
  EXPECT_EQ(t.Records()[1].destination1, 70001);
  EXPECT_EQ(t.Records()[1].destination2, -2);
  EXPECT_EQ(t.Records()[0].heading, 1);
}

TEST_F(CountedTableTest, MoveMapProblemsLeaveTheTableEmpty) {
  test::LogCapture log;
  TPlugIn_Common t;
  t.LoadFromFile(dir.path(), "dat\\PlugIn_MoveMap.dat");
  EXPECT_EQ(box.texts, std::vector<std::string>{"PlugIn_MoveMap.dat Not Found"});
  // The count in the header is -5. No exception may leave this load, so the log is where the
  // failure shows.
  dir.Write("dat/PlugIn_MoveMap.dat", CountedFileBytes<MoveMapRecord>({}, -5));
  t.LoadFromFile(dir.path(), "dat\\PlugIn_MoveMap.dat");
  EXPECT_TRUE(t.Records().empty());
  EXPECT_TRUE(log.Contains("negative record count"));
}

}  // namespace
}  // namespace xv
