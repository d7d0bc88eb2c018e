// The tip file's records, the rows of the tip list and the command menu's loading of them.
#include "screens/command_tips.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_writers/tip_file.h"
#include "resources/resource_root.h"
#include "screens/qe_command_form.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

TEST(TipFile, RecordsRowsAndTexts) {
  const Bytes file = fixture::TipFileBytes({{"1", "walk", "click the ground"}, {"12345", std::string(40, 't'), ""}});
  bool cut = true;
  const std::vector<Bytes> tips = ReadTipRecords(file, cut);
  EXPECT_FALSE(cut);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(TipRow(tips[0]), "1.walk" + std::string(31, ' '));
  EXPECT_EQ(TipText(tips[0]), "click the ground");
  EXPECT_EQ(TipRow(tips[1]), "12345." + std::string(40, 't')) << "a title of 35 bytes or more is not padded";
  EXPECT_EQ(TipText(tips[1]), "");
}

// A file shorter than its count keeps the whole records it holds and says it was cut.
TEST(TipFile, AShortFileKeepsItsWholeRecords) {
  struct Case {
    Bytes bytes;
    std::size_t records;
    bool cut;
  };
  const Bytes two = fixture::TipFileBytes({{"1", "a", "x"}, {"2", "b", "y"}}, 3);
  const Case cases[] = {{two, 2, true},
                        {two.substr(0, two.size() - 1), 1, true},
                        {fixture::TipFileBytes({}), 0, false},
                        {Bytes("\0\0", 2), 0, true},
                        {Bytes(), 0, false}};
  for (const Case& c : cases) {
    bool cut = false;
    EXPECT_EQ(ReadTipRecords(c.bytes, cut).size(), c.records) << c.bytes.size();
    EXPECT_EQ(cut, c.cut) << c.bytes.size();
  }
}

// The menu reads the file once it gives tips; a file of no tips is read again at the next use.
TEST(TipFile, TheMenuReadsTheFileUntilItGivesTips) {
  test::TempDir root;
  ResolveResourceRoot(root.path().string());
  Tqe_CommandForm& menu = CommandForm();
  menu.TipRecords.clear();
  EXPECT_EQ(menu.LoadTips(), 0u) << "no file";
  root.Write("dat/tip.dat", fixture::TipFileBytes({}));
  EXPECT_EQ(menu.LoadTips(), 0u);
  root.Write("dat/tip.dat", fixture::TipFileBytes({{"1", "a", "x"}}));
  ResourceFiles().ForgetListings();
  EXPECT_EQ(menu.LoadTips(), 1u);
  root.Write("dat/tip.dat", fixture::TipFileBytes({{"1", "a", "x"}, {"2", "b", "y"}}));
  EXPECT_EQ(menu.LoadTips(), 1u) << "read once";
  menu.TipRecords.clear();
  DestroyCommandForm();
  ResetResourceRootsForTests();
}

}  // namespace
}  // namespace xv
