/*
 * Builds effect files whose records carry text lists such as "AddMaxLife:100;AddNowLife:50", loads
 * them and checks the kind and value pairs parsed from each list. A record has four lists,
 * numbered from 1 in List and Pairs, while pairCounts is indexed from 0. Other tests cover lookup
 * by id and failed loads: a missing file returns false, and a damaged one throws and leaves the
 * table as it was.
 */
#include "core/effect_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table_file.h"
#include "support/common/temp_dir.h"
#include "support/core/counted_file_writer.h"

namespace xv {
namespace {

using test::CountedFileBytes;
using test::EffectWithLists;

// The kind expected in pairs that parsing did not write. The records built for the file must carry
// the same bytes there, or the comparisons with it fail.
constexpr std::int32_t kUntouched = 0x7F7F7F7F;

class EffectTableTest : public ::testing::Test {
 protected:
  // The file is written in a different letter case from the path that is loaded, so tests using
  // this helper also rely on the lookup ignoring case.
  bool Load(const std::vector<EffectRecord>& records) {
    dir.Write("DAT/effect.DAT", CountedFileBytes(records));
    return table.LoadFromFile(dir.path(), "dat\\Effect.dat");
  }
  // The reference points into the table, so use it before the next load. EXPECT is used because
  // ASSERT needs a function returning void; at(0) throws if the load left no record.
  const EffectRecord& Only(std::string_view list1) {
    EXPECT_TRUE(Load({EffectWithLists(1, 0, "e", {list1})}));
    return table.Records().at(0);
  }
  std::vector<std::pair<int, int>> Pairs(const EffectRecord& r, int n) {
    std::vector<std::pair<int, int>> out;
    for (int k = 0; k < r.pairCounts[n - 1]; ++k) out.emplace_back(r.Pairs(n)[k].kind, r.Pairs(n)[k].value);
    return out;
  }

  test::TempDir dir;
  TEffectTBManager table;
};

TEST_F(EffectTableTest, ParsesTheLists) {
  struct Case {
    std::string_view list;
    std::vector<std::pair<int, int>> pairs;
  };
  // An empty entry ends the list, so ";;" drops AddNowLife:50. An unknown name, including one with
  // the wrong case or a leading space, still takes a pair, with kind 0. A missing or unreadable
  // value is 0, text after a second colon is ignored, and "$10" is hexadecimal 16. The last list
  // has nine entries, of which the first eight are kept.
  const Case cases[] = {
      {"AddMaxLife:100;AddNowLife:50", {{5, 100}, {6, 50}}},
      {"AddMaxLife:100;;AddNowLife:50", {{5, 100}}},
      {"AddMaxLife:100;", {{5, 100}}},
      {"addmaxlife:100", {{0, 100}}},
      {"AddMaxLife", {{5, 0}}},
      {"AddMaxLife:abc", {{5, 0}}},
      {"AddMaxLife:-7:99", {{5, -7}}},
      {" AddMaxLife:1", {{0, 1}}},
      {"CheckPlayTime:$10", {{27, 16}}},
      {"ResistConditionYulingsan:1;nil:2;ChangeBody:3;JinGeTieMa:4;CheckMaxLife:5;AddPotentRate:6;"
       "OddsResistLv:7;CheckPlayTimeLowTo:8;AddNowLife:9",
       {{30, 1}, {0, 2}, {7, 3}, {10, 4}, {26, 5}, {9, 6}, {15, 7}, {28, 8}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.list));
    EXPECT_EQ(Pairs(Only(c.list), 1), c.pairs);
  }
}

TEST_F(EffectTableTest, EmptyListsKeepThePairsAsRead) {
  ASSERT_TRUE(Load({EffectWithLists(4, 2, "e", {"", "AddNowLife:5", "", "nil:1;AddMaxLife:2"})}));
  const EffectRecord& r = table.Records().at(0);
  EXPECT_EQ(r.pairCounts[0], 0);
  // A count of 0 does not mean cleared pairs: they still hold what the file contained, so readers
  // must go by pairCounts.
  EXPECT_EQ(r.pairs1[0].kind, kUntouched);
  EXPECT_EQ(Pairs(r, 2), (std::vector<std::pair<int, int>>{{6, 5}}));
  EXPECT_EQ(r.pairs2[1].kind, kUntouched);  // beyond the count
  EXPECT_EQ(r.pairCounts[2], 0);
  EXPECT_EQ(Pairs(r, 4), (std::vector<std::pair<int, int>>{{0, 1}, {5, 2}}));
  EXPECT_EQ(r.group, 2);
}

TEST_F(EffectTableTest, FindEffect) {
  EXPECT_EQ(table.FindEffect(1), nullptr);  // empty table
  // Id 7 occurs twice, and the lookup returns the earlier record.
  ASSERT_TRUE(Load({EffectWithLists(7, 1, "first", {}), EffectWithLists(8, 1, "b", {}),
                    EffectWithLists(7, 1, "second", {})}));
  EXPECT_EQ(table.Count(), 3);
  ASSERT_NE(table.FindEffect(7), nullptr);
  EXPECT_EQ(table.FindEffect(7)->noticeName.View(), "first");
  // The result is the table's own record, not a copy.
  EXPECT_EQ(table.FindEffect(8), &table.Records()[1]);
  EXPECT_EQ(table.FindEffect(9), nullptr);
}

TEST_F(EffectTableTest, MissingFileGivesFalse) {
  EXPECT_FALSE(table.LoadFromFile(dir.path(), "dat\\Effect.dat"));
  EXPECT_EQ(table.Count(), 0);
}

TEST_F(EffectTableTest, CountsThatContradictTheFileFailCleanly) {
  ASSERT_TRUE(Load({EffectWithLists(1, 0, "kept", {})}));
  const std::vector<EffectRecord> two = {EffectWithLists(2, 0, "a", {}), EffectWithLists(3, 0, "b", {})};
  // Both records are present in the first three files, so the count alone makes them invalid.
  const Bytes bad[] = {
      CountedFileBytes(two, 3),           // short
      CountedFileBytes(two, -1),          // negative
      CountedFileBytes(two, 0x7FFFFFFF),  // huge
      Bytes("\x01\x00", 2),               // no whole count
  };
  for (const auto& bytes : bad) {
    dir.Write("dat/Effect.dat", bytes);
    EXPECT_THROW(table.LoadFromFile(dir.path(), "dat\\Effect.dat"), TableFileError);
    // After each failure the record from the first load must still be there.
    EXPECT_EQ(table.Count(), 1);
    EXPECT_NE(table.FindEffect(1), nullptr);
  }
  // Bytes after the counted records are not read.
  dir.Write("dat/Effect.dat", CountedFileBytes(two, 1) + "x");
  EXPECT_TRUE(table.LoadFromFile(dir.path(), "dat\\Effect.dat"));
  EXPECT_EQ(table.Count(), 1);
  // The count was 1 before this load too, so finding id 2 is what shows that the table was
  // replaced.
  EXPECT_NE(table.FindEffect(2), nullptr);
}

TEST_F(EffectTableTest, KindNames) {
  EXPECT_EQ(TEffectTBManager::EffectKindOf("nil"), 0);
  EXPECT_EQ(TEffectTBManager::EffectKindOf("Wugon_HuaneiRate"), 25);
  EXPECT_EQ(TEffectTBManager::EffectKindOf("ResistConditionYulingsan"), 30);
  // Names must match exactly, so a trailing space gives 0. That is also the kind of "nil", so 0
  // does not tell an unknown name from "nil".
  EXPECT_EQ(TEffectTBManager::EffectKindOf("AddMaxLife "), 0);
  EXPECT_EQ(TEffectTBManager::EffectKindOf(""), 0);
}

TEST_F(EffectTableTest, ListNumbersAreChecked) {
  const EffectRecord r{};
  // Valid numbers are 1 to 4; 0 and 5 are the nearest ones outside and must throw instead of
  // reaching beyond the lists.
  EXPECT_THROW(r.List(0), RangeError);
  EXPECT_THROW(r.Pairs(5), RangeError);
}

TEST(EffectTableGlobal, CreateGivesAnEmptyTable) {
  // Creating the global table does not load a file; it starts with no records.
  CreateEffectTBManager();
  ASSERT_NE(EffectTBManager, nullptr);
  EXPECT_EQ(EffectTBManager->Count(), 0);
}

}  // namespace
}  // namespace xv
