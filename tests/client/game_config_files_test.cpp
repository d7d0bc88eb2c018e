/*
 * Checks the small configuration readers and writers against real files in a temporary folder, and
 * the INI and server-list parsers on text in memory. The file tests share one pattern: a TempDir
 * supplies the folder, a GameFiles object looks names up in it, and dir.Write changes files
 * without going through that object. That is why ForgetListings is called when a file has come or
 * gone behind its back. Expected results are compared down to the line ends, since the writers
 * produce CRLF.
 */
#include "client/game_config_files.h"

#include <gtest/gtest.h>

#include "client/ini_file.h"
#include "client/server_ini.h"
#include "platform/game_path.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

TEST(OtherDat, ReadRules) {
  test::TempDir dir;
  const platform::GameFiles files(dir.path());
  struct Case {
    const char* name;
    std::optional<std::string> file;
    OtherDatBytes before;
    OtherDatBytes after;
    bool read;
  };
  // A file that exists counts as read even when it is empty. The mode changes only on a valid
  // first byte, so 2 or no byte keeps the earlier 1, while a missing second byte sets the switch
  // to 0, replacing the 7 or 5 held before.
  const std::vector<Case> cases = {
      {"missing: window mode, ask", std::nullopt, {0, 0}, {0, 0}, false},
      {"full screen, silent", std::string("\x01\x01", 2), {0, 0}, {1, 1}, true},
      {"one byte: switch 0", std::string("\x01", 1), {0, 7}, {1, 0}, true},
      {"first byte 2 keeps the mode", std::string("\x02\x00", 2), {1, 0}, {1, 0}, true},
      {"empty file", std::string(), {1, 5}, {1, 0}, true},
  };
  for (const Case& c : cases) {
    // Starts the row without a file from the row before; remove does not fail when there is
    // nothing to delete, as on the first row.
    std::filesystem::remove(dir.path() / "Other.dat");
    files.ForgetListings();
    if (c.file) dir.Write("Other.dat", *c.file);
    OtherDatBytes bytes = c.before;
    EXPECT_EQ(ReadOtherDat(files, bytes), c.read) << c.name;
    EXPECT_EQ(bytes.fullScreenMode, c.after.fullScreenMode) << c.name;
    EXPECT_EQ(bytes.switchSilently, c.after.switchSilently) << c.name;
  }
}

TEST(OtherDat, RoundTrip) {
  test::TempDir dir;
  const platform::GameFiles files(dir.path());
  ASSERT_TRUE(WriteOtherDat(files, {1, 1}));
  EXPECT_EQ(dir.Read("Other.dat"), std::string("\x01\x01", 2));
  OtherDatBytes bytes;
  ASSERT_TRUE(ReadOtherDat(files, bytes));
  EXPECT_EQ(bytes.fullScreenMode, 1);
  EXPECT_EQ(bytes.switchSilently, 1);
}

TEST(GameSettingIni, CreatedEmptyWhenMissingAndWrittenOnlyWhenItExists) {
  test::TempDir dir;
  const platform::GameFiles files(dir.path());
  EXPECT_FALSE(SaveChineseTranslate(files, 1));  // no file: nothing written
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "GameSetting.ini"));
  // Reading is what creates the file, empty, and so lets the save below succeed where the same
  // call failed above.
  EXPECT_EQ(ReadChineseTranslate(files), 0);
  EXPECT_EQ(dir.Read("GameSetting.ini"), "");
  ASSERT_TRUE(SaveChineseTranslate(files, 1));
  EXPECT_EQ(ReadChineseTranslate(files), 1);
  ASSERT_TRUE(SaveChineseTranslate(files, 0));
  EXPECT_EQ(dir.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=0\r\n");
}

TEST(GameSettingIni, KeepsTheOtherLinesOfTheFile) {
  test::TempDir dir;
  const platform::GameFiles files(dir.path());
  dir.Write("GameSetting.ini", "; mine\n[Other]\nA=1\n[chinesetranslate]\nchinesetype = 1\n\n[Z]\nB=2\n");
  EXPECT_EQ(ReadChineseTranslate(files), 1);
  ASSERT_TRUE(SaveChineseTranslate(files, 0));
  // The section header keeps the file's spelling, but the key line is rewritten with the writer's
  // own, and LF line ends become CRLF throughout.
  EXPECT_EQ(dir.Read("GameSetting.ini"),
            "; mine\r\n[Other]\r\nA=1\r\n[chinesetranslate]\r\nChineseType=0\r\n\r\n[Z]\r\nB=2\r\n");
}

TEST(IniText, IntegersWithDefaults) {
  // Hex may be marked by $ or 0x, so $1F is 16 + 15 = 31. Text that is not wholly a number, or a
  // number too big for 32 bits, gives the default 5 and is not cut short or clamped.
  const IniText ini("[S]\nDec=-12\nHex=$1F\nHex2=0x10\nBad=12a\nBig=99999999999\nEmpty=\n");
  EXPECT_EQ(ini.ReadInteger("s", "dec", 5), -12);
  EXPECT_EQ(ini.ReadInteger("S", "Hex", 5), 31);
  EXPECT_EQ(ini.ReadInteger("S", "Hex2", 5), 16);
  EXPECT_EQ(ini.ReadInteger("S", "Bad", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "Big", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "Empty", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "Missing", 5), 5);
  EXPECT_EQ(ini.ReadInteger("T", "Dec", 5), 5);
  IniText added;
  added.SetValue("New", "K", "1");
  // The section made by the first call is found again, so the second key joins it without a second
  // header.
  added.SetValue("New", "L", "2");
  EXPECT_EQ(added.Text(), "[New]\r\nK=1\r\nL=2\r\n");
}

TEST(ConfigFiles, LanguageTypeAndFightSettings) {
  test::TempDir dir;
  const platform::GameFiles files(dir.path());
  EXPECT_EQ(ReadLanguageType(files), 0);
  const FightSettings none = LoadFightSettings(files);
  EXPECT_EQ(none.spWugonOpen, 0);
  EXPECT_EQ(none.spWugonProcessTimeMs, 0u);

  dir.Write("version/xvhsver.ini", "[LanguageType]\r\nType=2\r\n");
  dir.Write("setting/Setting.ini", "[SpWugon]\nSp_Wugon_Open=1\nSp_Wugon_ProcessTime=90\n");
  files.ForgetListings();
  EXPECT_EQ(ReadLanguageType(files), 2);
  const FightSettings read = LoadFightSettings(files);
  EXPECT_EQ(read.spWugonOpen, 1);
  EXPECT_EQ(read.spWugonProcessTimeMs, 90000u);

  // Seconds become unsigned 32-bit milliseconds: 90 gives 90000, while 2147483647 times 1000 does
  // not fit and stops at 4294967295. A negative time becomes 0.
  dir.Write("setting/Setting.ini", "[SpWugon]\nSp_Wugon_ProcessTime=2147483647\n");
  EXPECT_EQ(LoadFightSettings(files).spWugonProcessTimeMs, 4294967295u);
  dir.Write("setting/Setting.ini", "[SpWugon]\nSp_Wugon_ProcessTime=-5\n");
  EXPECT_EQ(LoadFightSettings(files).spWugonProcessTimeMs, 0u);
}

TEST(ServerIni, FieldsOfEachLine) {
  // The empty fourth line still counts, as does the last one without a line end, which makes five.
  // The address is the second field, or empty when there is no star.
  const auto lines = ParseServerIni("One*1.2.3.4*x*y\r\nTwo*5.6.7.8\nNoStar\n\n*lead");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].name(), "One");
  EXPECT_EQ(lines[0].address(), "1.2.3.4");
  EXPECT_EQ(lines[0].fields.size(), 4u);
  EXPECT_EQ(lines[1].address(), "5.6.7.8");
  EXPECT_EQ(lines[2].name(), "NoStar");
  EXPECT_FALSE(lines[2].HasSeparator());
  EXPECT_EQ(lines[2].address(), "");
  EXPECT_EQ(lines[3].name(), "");
  EXPECT_EQ(lines[4].name(), "");
  EXPECT_EQ(lines[4].address(), "lead");

  test::TempDir dir;
  const platform::GameFiles files(dir.path());
  EXPECT_FALSE(ReadServerIni(files));
  dir.Write("SERVER.INI", "A*1\n");
  files.ForgetListings();
  ASSERT_TRUE(ReadServerIni(files));
  EXPECT_EQ(ReadServerIni(files)->front().address(), "1");
}

}  // namespace
}  // namespace xv
