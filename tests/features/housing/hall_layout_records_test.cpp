// The siege halls' saved layout records in "prlfile\Altar.dat": the defaults without a file, a
// saved record read back, and a file of the wrong length left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/prl_files.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "features/housing/hall_layout_records.h"
#include "platform/game_path.h"
#include "support/common/temp_dir.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The clearing name as the simplified script stores it: in the traditional one.
Bytes ClearingName() { return GbToBig5("清除总坛布置"_gbk, true); }

// Each test gets its own temporary directory as the game root, so a file written by one test is
// not there for the next.
class HallLayoutRecordsTest : public ::testing::Test {
 protected:
  HallLayoutRecordsTest() : files(dir.path()) { SetPrlRootForTests(&files); }
  // The body runs before the members are destroyed, so the global root never points at a dead
  // `files`.
  ~HallLayoutRecordsTest() override { SetPrlRootForTests(nullptr); }
  // Must stay declared before `files`, whose initialiser reads `dir.path()`; members are built in
  // declaration order.
  TempDir dir;
  platform::GameFiles files;
};

TEST_F(HallLayoutRecordsTest, MissingFileGivesTheClearingRecords) {
  HallLayoutRecords records;
  EXPECT_FALSE(records.Load());
  // The first and last valid pairs: halls run 0..8 and records 0..9, so 9 and 10 below are one
  // past the end and give empty results.
  for (const auto& [hall, record] : {std::pair{0, 0}, std::pair{8, 9}}) {
    EXPECT_EQ(records.Name(hall, record), ClearingName());
    for (const HallLayoutEntry& e : records.Record(hall, record)) EXPECT_EQ(e.Part, 0);
  }
  EXPECT_TRUE(records.Name(9, 0).empty());
  EXPECT_TRUE(records.Record(0, 10).empty());
}

TEST_F(HallLayoutRecordsTest, SavedRecordIsReadBackAtItsPlace) {
  HallLayoutRecords records;
  records.SetName(2, 4, std::string(40, 'n'));  // cut to 32 bytes
  records.Record(2, 4)[0] = {72, 30, 12};
  // The last of a record's 1500 entries, which shows up a table cut short.
  records.Record(2, 4)[1499] = {1, 2, 3};
  ASSERT_TRUE(records.Save());
  const std::string file = dir.Read("prlfile/Altar.dat");
  ASSERT_EQ(file.size(), HallLayoutRecords::kFileBytes);
  // All 90 names come first, 33 bytes each (a length byte, then 32 of text), 2970 in total.
  // Entries follow at 6 bytes each: 9000 a record, 90000 a hall. Hall 2, record 4 thus has its
  // name at 792 and its entries at 218970.
  const std::size_t name = 330 * 2 + 33 * 4, entry = 2970 + 90000 * 2 + 9000 * 4;
  EXPECT_EQ(static_cast<std::uint8_t>(file[name]), 32);
  // Part, column and row are 16-bit, low byte first: 72, 30, 12.
  EXPECT_EQ(file.substr(entry, 6), std::string("\x48\x00\x1e\x00\x0c\x00", 6));
  HallLayoutRecords read;
  ASSERT_TRUE(read.Load());
  EXPECT_EQ(read.Name(2, 4), Bytes(std::string(32, 'n')));
  EXPECT_EQ(read.Record(2, 4)[0], (HallLayoutEntry{72, 30, 12}));
  EXPECT_EQ(read.Record(2, 4)[1499], (HallLayoutEntry{1, 2, 3}));
  // A record never set is saved with its default name.
  EXPECT_EQ(read.Name(0, 0), ClearingName());
}

TEST_F(HallLayoutRecordsTest, WrongLengthKeepsTheDefaultsAndTheFile) {
  for (const std::size_t size : {std::size_t{100}, HallLayoutRecords::kFileBytes - 1}) {
    SCOPED_TRACE(size);
    // The non-zero filler would show as a part of other than 0 if any of it were taken in.
    dir.Write("prlfile/Altar.dat", std::string(size, '\x07'));
    HallLayoutRecords records;
    EXPECT_FALSE(records.Load());
    EXPECT_EQ(records.Name(1, 1), ClearingName());
    EXPECT_EQ(records.Record(1, 1)[0].Part, 0);
    EXPECT_EQ(dir.Read("prlfile/Altar.dat").size(), size);
  }
}

}  // namespace
}  // namespace xv::test
