/*
 * Writes small constants files into a temporary folder, loads them and checks the reported
 * problems and the values that can then be looked up. Loaded constants are process-wide state:
 * LoadConstantsFile and SetConstant fill it, and ConstantInt, ConstantText and ConstantListHas
 * read it until ClearConstants empties it. The fixture clears it after each of its tests, while
 * the id list test, which has no fixture, does so itself. Name classification and integer parsing
 * are checked directly, without a file.
 */
#include "core/constants_config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace std::string_literals;

class ConstantsFile : public ::testing::Test {
 protected:
  ~ConstantsFile() override { ClearConstants(); }
  test::TempDir dir;
};

// Each problem names the file, the line and the key, and never a value: the values are keys.
TEST_F(ConstantsFile, ProblemsNameFileLineAndKeyButNoValue) {
  // Writing a file below folder.ini makes folder.ini itself a directory, which the second case
  // needs.
  dir.Write("folder.ini/x", "");
  struct Case {
    const char* name;      // the file, under the test's folder; "" for a missing file
    std::string contents;  // written unless the case is the missing file or the folder
    // False when nothing was taken from the file; a file with some bad lines still counts as read.
    bool read;
    std::vector<std::string> problems;  // each one's text after "FILE"
  } cases[] = {
      {"missing.ini", "", false, {": the constants file does not exist"}},
      {"folder.ini", "", false, {": the constants file is a folder, not a file"}},
      {"binary.ini", "word_list.key = 5\n\x01\x02secret\0\n"s, false,
       {":2: not a text file (control bytes); nothing in it is used"}},
      {"unknown.ini", "# ours\nword_list.key = 5\n word_list.kee = 0x1234\n", true,
       {":3: unknown key \"word_list.kee\""}},
      {"number.ini", "item_key.price = 0x12G4\r\nitem_key.effects.6 = 1\nitem_key.effects.5 = 2\n", true,
       {":1: the value of \"item_key.price\" is not a whole number (decimal or 0x-hex)",
        ":2: unknown key \"item_key.effects.6\""}},
      {"lines.ini", "just words\n= 5\nlauncher.token = a = b\n", true,
       {":1: not a \"name = value\" line", ":2: not a \"name = value\" line"}},
      {"good.ini", "# keys\n\nword_list.key = 0x2A\r\nlauncher.token = TOKEN\nitem_key.effects.5 = -3\n", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without constants, so the checks after the loop see just what good.ini set.
    ClearConstants();
    const std::string path = (dir.path() / c.name).string();
    // Empty contents mark the missing file and the folder, where a write would spoil the case.
    if (!c.contents.empty()) dir.Write(c.name, c.contents);
    const ConstantsFileResult result = LoadConstantsFile(path);
    EXPECT_EQ(result.read, c.read);
    EXPECT_EQ(result.ok(), c.read && c.problems.empty());
    std::vector<std::string> texts;
    for (const ConstantsProblem& p : result.problems) {
      // rfind with position 0 is a prefix test. It must stop the test on failure, because the
      // substr below cuts off exactly that prefix.
      ASSERT_EQ(p.Text().rfind(path, 0), 0u) << p.Text();
      texts.push_back(p.Text().substr(path.size()));
      // Pieces of the values in the files above; "= 5" would show up if a rejected line were
      // quoted whole.
      for (const char* value : {"0x1234", "0x12G4", "secret", "TOKEN", "= 5"})
        EXPECT_EQ(p.Text().find(value), std::string::npos) << p.Text();
    }
    EXPECT_EQ(texts, c.problems);
  }
  // The good lines of the last file were taken; a line's bad neighbours do not stop them.
  EXPECT_EQ(ConstantInt("word_list.key", 0), 42);
  EXPECT_EQ(ConstantText("launcher.token", ""), "TOKEN");
  EXPECT_EQ(ConstantInt("item_key.effects.5", 0), -3);
  ClearConstants();
  LoadConstantsFile((dir.path() / "unknown.ini").string());
  EXPECT_EQ(ConstantInt("word_list.key", 0), 5);
}

TEST_F(ConstantsFile, AFileThatCannotBeOpenedIsAProblem) {
  const auto file = dir.Write("locked.ini", "word_list.key = 5\n");
  ::chmod(file.c_str(), 0);
  // Root ignores the permission bits, so the load would succeed there and the checks below would
  // fail.
  if (::access(file.c_str(), R_OK) == 0) GTEST_SKIP() << "running with rights that read any file";
  const ConstantsFileResult result = LoadConstantsFile(file.string());
  EXPECT_FALSE(result.read);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].Text(), file.string() + ": the constants file cannot be read (Permission denied)");
  std::vector<std::string> reported;
  // The reporting variant returns false and hands over the single problem as one call with its
  // text.
  EXPECT_FALSE(LoadConstantsFileReporting(file.string(), [&](const std::string& t) { reported.push_back(t); }));
  EXPECT_EQ(reported.size(), 1u);
}

TEST(ConstantNames, FamiliesAndIntegers) {
  EXPECT_EQ(KindOfConstant("protocol.relogin_password"), ConstantKind::Text);
  // Index 6 is the last one accepted in this family, 7 is refused, and so is a dot without an
  // index.
  EXPECT_EQ(KindOfConstant("npc_key.byte_attributes47.6"), ConstantKind::Integer);
  EXPECT_EQ(KindOfConstant("npc_key.byte_attributes47.7"), std::nullopt);
  EXPECT_EQ(KindOfConstant("npc_key.byte_attributes47."), std::nullopt);
  EXPECT_EQ(KindOfConstant("item_key.effects.01"), std::nullopt);
  EXPECT_EQ(KindOfConstant("Word_list.key"), std::nullopt);
  EXPECT_EQ(KindOfConstant("MapCoordOffsetX.1300"), ConstantKind::Integer);
  EXPECT_EQ(KindOfConstant("MapCoordOffsetY.0"), ConstantKind::Integer);
  for (const char* bad : {"MapCoordOffsetX.", "MapCoordOffsetX.01", "MapCoordOffsetX.12a", "MapCoordOffsetZ.1"})
    EXPECT_EQ(KindOfConstant(bad), std::nullopt) << bad;
  // The whole text has to be a number: a leading space, a bare "0x" or trailing letters give
  // nullopt, and so does a value beyond 64 bits instead of being wrapped or clamped.
  const std::pair<const char*, std::optional<std::int64_t>> numbers[] = {
      {"42", 42}, {"-7", -7}, {"0x2a", 42}, {"0X2A", 42}, {"", std::nullopt}, {"4 2", std::nullopt},
      {"0x", std::nullopt}, {"12abc", std::nullopt}, {" 1", std::nullopt},
      {"99999999999999999999", std::nullopt}};
  for (const auto& [text, value] : numbers) EXPECT_EQ(ParseConstantInt(text), value) << text;
}

// Id lists: comma-separated whole numbers with spaces allowed; an unset list and unreadable
// entries hold nobody.
TEST(ConstantNames, IdLists) {
  ClearConstants();
  EXPECT_FALSE(ConstantListHas("battle.staff_ids", 0));
  // Gives 7, 16 (0x10) and -3; "abc" and the empty entry are skipped without ending the list.
  SetConstant("battle.staff_ids", " 7, 0x10 ,abc,,-3");
  for (const std::int64_t id : {7, 16, -3}) EXPECT_TRUE(ConstantListHas("battle.staff_ids", id)) << id;
  // 0 would match if an unreadable entry were stored as zero, and 10 if 0x10 lost its prefix.
  for (const std::int64_t id : {0, 8, 10}) EXPECT_FALSE(ConstantListHas("battle.staff_ids", id)) << id;
  ClearConstants();
}

}  // namespace
}  // namespace xv
