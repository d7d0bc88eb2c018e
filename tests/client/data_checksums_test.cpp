// The data-file checksum report and the name helpers: files found case-insensitively, a missing
// file raising its error, the request handler's answer, squeezing and cleaning names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/data_checksums.h"
#include "core/data_checksum_rule.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "platform/game_path.h"
#include "stage_test_fixture.h"
#include "support/client/game_install_writer.h"
#include "support/common/temp_dir.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::Le32;

class Checksums : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadChecksumRule();
  }
  void TearDown() override { ReloadChecksumRule(); }
  test::TempDir dir;
};

TEST_F(Checksums, FilesAreSummedInBlocksOf8000) {
  dir.Write("dat/item3.dat", std::string(8000, '\x01') + "\x05");
  dir.Write("dat/empty.dat", "");
  const platform::GameFiles files(dir.path());
  EXPECT_EQ(ChecksumDataFile(files, "Dat\\Item3.Dat", 0), 8005u);
  EXPECT_EQ(ChecksumDataFile(files, "Dat\\empty.dat", 2), 0u);
  EXPECT_EQ(ChecksumDataFile(files, "Dat\\Item3.Dat", 7), 0u);
  // The same bytes in memory give the same sums in every mode.
  for (std::uint8_t mode = 0; mode < 3; ++mode)
    EXPECT_EQ(ChecksumDataFile(files, "Dat\\Item3.Dat", mode),
              ChecksumOfBytes(std::string(8000, '\x01') + "\x05", mode));
  EXPECT_THROW(ChecksumDataFile(files, "Dat\\missing.dat", 0), GameError);
}

TEST_F(Checksums, TheReportSumsEveryFileOrRaisesTheFirstMissingOne) {
  test::WriteChecksumDataFiles(dir.path());
  dir.Write("pic/EvtMrg2.Mrg", "abc");
  dir.Write("Dat/PlugIn_MoveMap.dat", "xyz");
  const Bytes report = ReportDataChecksums(platform::GameFiles(dir.path()), 1);
  ASSERT_EQ(report.size(), kChecksumReportSize);
  EXPECT_EQ(report.substr(0, 4), Le32(ChecksumOfBytes("abc", 1)));
  EXPECT_EQ(report.substr(4, 4), Le32(0));
  EXPECT_EQ(report.substr(64, 4), Le32(ChecksumOfBytes("xyz", 1)));
  // Modes other than 0..2 sum every file to 0.
  EXPECT_EQ(ReportDataChecksums(platform::GameFiles(dir.path()), 9), Bytes(kChecksumReportSize, '\0'));
  // No report is made up for a file that is not there; the error names it.
  std::filesystem::remove(dir.path() / "rol" / "Tlk.mrg");
  try {
    ReportDataChecksums(platform::GameFiles(dir.path()), 1);
    ADD_FAILURE() << "a report without rol\\Tlk.mrg";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "do not find <rol\\Tlk.mrg>");
  }
}

using ChecksumRequest = test::StageTest;

TEST_F(ChecksumRequest, TheServerIsAnsweredWithItsModeOrNotAtAll) {
  test::ResourceScope resources;
  test::WriteChecksumDataFiles(resources.dir().path());
  ctrl->HandleChecksumRequest("\x02");
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "\x74\x02");
  EXPECT_EQ(sent[0].size(), 2 + kChecksumReportSize);
  EXPECT_THROW(ctrl->HandleChecksumRequest(""), RangeError);
  // A missing file ends the handler with its error (the drain loop logs it): nothing is sent.
  std::filesystem::remove(resources.dir().path() / "Dat" / "Effect.dat");
  EXPECT_THROW(ctrl->HandleChecksumRequest("\x01"), GameError);
  EXPECT_TRUE(TakeSent().empty());
}

TEST(NameHelpers, SqueezeText) {
  EXPECT_EQ(SqueezeText(""), "");
  EXPECT_EQ(SqueezeText(Bytes("  \xA1\x40 \xA1\x40  ", 10)), "");
  EXPECT_EQ(SqueezeText(Bytes("a b\0c", 5) + Bytes("中"_gbk) + "x"), Bytes("abc") + Bytes("中"_gbk));
  // A double-byte character is kept or skipped whole; a trailing pair is kept.
  EXPECT_EQ(SqueezeText(Bytes(" ") + Bytes("中文"_gbk)), Bytes("中文"_gbk));
  EXPECT_EQ(SqueezeText(Bytes("\xFF\xFF" "ab", 4)), "a");
}

TEST(NameHelpers, SubstituteSymbolsAndDisplayableNames) {
  EXPECT_EQ(NameSubstituteSymbols(0, 0), (std::pair<char, char>{'$', '!'}));
  EXPECT_EQ(NameSubstituteSymbols(160, 16), (std::pair<char, char>{'!', '#'}));
  EXPECT_EQ(NameSubstituteSymbols(166, 30), (std::pair<char, char>{'#', '#'}));
  EXPECT_EQ(NameSubstituteSymbols(216, 166), (std::pair<char, char>{'>', '>'}));
  EXPECT_EQ(NameSubstituteSymbols(245, 255), (std::pair<char, char>{'{', '{'}));
  EXPECT_EQ(NameSubstituteSymbols(246, 241), (std::pair<char, char>{'}', '{'}));
  EXPECT_EQ(MakeNameDisplayable(Bytes("a b\0", 4)), "a$b!");
  // A barred pair (A1 40) and a pair that is no character (trail 0x30) become two symbols.
  EXPECT_EQ(MakeNameDisplayable(Bytes("\xA1\x40" "x\xB0\x30", 5)), "!&x%%");
  EXPECT_EQ(MakeNameDisplayable(Bytes("ok\xB0", 3)), "");
  EXPECT_EQ(MakeNameDisplayable(Bytes("中文"_gbk)).size(), 4u);
}

TEST(NameHelpers, OnlyNameCharacters) {
  EXPECT_TRUE(Tqe_StageCtrl::HasOnlyNameCharacters(""));
  EXPECT_TRUE(Tqe_StageCtrl::HasOnlyNameCharacters("a>b"));
  EXPECT_TRUE(Tqe_StageCtrl::HasOnlyNameCharacters(Bytes("\xB0\xA1", 2)));
  for (const Bytes& bad : {Bytes("a b"), Bytes("a#b"), Bytes("x\\"), Bytes("\xA1\xA1", 2),
                          Bytes("\xFA\x50", 2), Bytes("\xC7\x89", 2), Bytes("\xC8\x2B", 2),
                          Bytes("\xB0\x30", 2), Bytes("ab\xB0", 3), Bytes("\xA1\x40", 2)})
    EXPECT_FALSE(Tqe_StageCtrl::HasOnlyNameCharacters(bad)) << HexDump(bad);
}

}  // namespace
}  // namespace xv
