#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/text_tables.h"
#include "core/text_tables_general.h"
#include "platform/code_page.h"

namespace xv {
namespace {

// ---------------------------------------------------------------------------------------------
// Every table in one list, so that one walk checks them all.

struct TableInfo {
  std::string name;
  std::size_t documentedCount;
  int rowLow, rowHigh;
  int columnLow, columnHigh;  // 0..0 for a table of one dimension
  bool twoDimensional;
  // The texts of one entry (all string fields of a record), read through the checked accessor.
  std::function<std::vector<std::string_view>(int row, int column)> read;
};

template <int L, int H>
TableInfo Describe(std::string name, std::size_t count, const TextTable<L, H>& table) {
  return {std::move(name), count, L, H, 0, 0, false,
          [&table](int i, int) { return std::vector<std::string_view>{table[i]}; }};
}

template <int RL, int RH, int CL, int CH>
TableInfo Describe(std::string name, std::size_t count, const TextTable2D<RL, RH, CL, CH>& table) {
  return {std::move(name), count, RL, RH, CL, CH, true,
          [&table](int r, int c) { return std::vector<std::string_view>{table.At(r, c)}; }};
}

#define XV_TABLE(name, count) Describe(#name, count, name)

const std::vector<TableInfo>& AllTables() {
  static const std::vector<TableInfo> tables = {
      // General tables.
      XV_TABLE(FullWidthSigns, 22),
      XV_TABLE(SeriesNames, 3),
      XV_TABLE(ChineseNumerals, 10),
      XV_TABLE(ChineseNumerals2, 10),
      XV_TABLE(EarthlyBranches, 12),
      XV_TABLE(UpperLetterTable, 26),
      XV_TABLE(EquipSlotNames, 9),
      XV_TABLE(ResistanceNames, 5),
      XV_TABLE(AttributeLabels, 7),
      XV_TABLE(PercentSteps, 10),
      XV_TABLE(CoinNames, 2),
      XV_TABLE(TimeUnitWords, 5),
      XV_TABLE(WinLossWords, 2),
      XV_TABLE(TableWords, 2),
      XV_TABLE(RankWords, 2),
      XV_TABLE(GainWords, 2),
      XV_TABLE(SetReplies, 2),
  };
  return tables;
}

// The game has 424 text tables; the two connection key tables live with the protocol's
// constants and the one wide table is walked on its own.
constexpr std::size_t kTablesInRegistry = 17;

std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

TEST(TextTables, RegistryNamesEveryTableOnce) {
  std::set<std::string> names;
  for (const auto& t : AllTables()) EXPECT_TRUE(names.insert(t.name).second) << t.name;
  EXPECT_EQ(AllTables().size(), kTablesInRegistry);
}

TEST(TextTables, EveryTableHasItsRangeAndReadableEntries) {
  for (const auto& t : AllTables()) {
    SCOPED_TRACE(t.name);
    const std::size_t rows = static_cast<std::size_t>(t.rowHigh - t.rowLow + 1);
    const std::size_t columns = static_cast<std::size_t>(t.columnHigh - t.columnLow + 1);
    EXPECT_EQ(rows * columns, t.documentedCount);
    for (int r = t.rowLow; r <= t.rowHigh; ++r) {
      for (int c = t.columnLow; c <= t.columnHigh; ++c) {
        for (std::string_view text : t.read(r, c)) {
          const std::string utf8 = Utf8(text);
          // A byte sequence that is not GBK would come back as U+FFFD or not come back at all.
          EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << r << "," << c;
          EXPECT_EQ(platform::Utf8ToGbk(utf8), text) << r << "," << c;
        }
      }
    }
    EXPECT_THROW(t.read(t.rowLow - 1, t.columnLow), RangeError);
    EXPECT_THROW(t.read(t.rowHigh + 1, t.columnLow), RangeError);
    EXPECT_NO_THROW(t.read(t.rowHigh, t.columnHigh));
    if (t.twoDimensional) {
      EXPECT_THROW(t.read(t.rowLow, t.columnLow - 1), RangeError);
      EXPECT_THROW(t.read(t.rowLow, t.columnHigh + 1), RangeError);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// General tables.

TEST(TextTablesGeneral, UpperLetterTableAnswersOnlyForLowerCaseCodes) {
  EXPECT_EQ(UpperLetterTable['a'], "A");
  EXPECT_EQ(UpperLetterTable['z'], "Z");
  EXPECT_EQ(UpperLetterTable['m'], "M");
  EXPECT_THROW(UpperLetterTable['A'], RangeError);
  EXPECT_THROW(UpperLetterTable['a' - 1], RangeError);
  EXPECT_THROW(UpperLetterTable['z' + 1], RangeError);
}

TEST(TextTablesGeneral, EntriesKeepTheirExactBytes) {
  EXPECT_EQ(FullWidthSigns[0], "\xA3\xAC");  // full-width comma
  EXPECT_EQ(FullWidthSigns[5], "X");         // the one plain letter among the signs
  EXPECT_EQ(FullWidthSigns[21], "\xA1\xDD");  // ≥
  EXPECT_EQ(Utf8(CoinNames[1]), "岱川币");
  EXPECT_EQ(Utf8(AttributeLabels[7]), "根骨:");
  EXPECT_EQ(PercentSteps[10], "60%");
  EXPECT_EQ(Utf8(TimeUnitWords[4]), "无");
  EXPECT_EQ(Utf8(EarthlyBranches[11]), "亥");
}

TEST(TextTablesGeneral, LastIndexReadsAndTheNextIsRefused) {
  EXPECT_EQ(Utf8(SetReplies[1]), "设定失败");
  EXPECT_THROW(SetReplies[2], RangeError);
  EXPECT_EQ(Utf8(SeriesNames[3]), "星");
  EXPECT_THROW(SeriesNames[0], RangeError);
}

TEST(TextTablesGeneral, EqualTablesStayTwoTables) {
  EXPECT_NE(static_cast<const void*>(&ChineseNumerals), static_cast<const void*>(&ChineseNumerals2));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(ChineseNumerals[i], ChineseNumerals2[i]);
  EXPECT_EQ(Utf8(ChineseNumerals2[10]), "十");
}

}  // namespace
}  // namespace xv
