/*
 * Runs the text logs against a temporary folder, with the wall clock and the sleep call replaced
 * by fakes so that file names and line stamps are known exactly. The fixture installs the fakes;
 * the tests write through the logs and read the files back as raw bytes. The open logs and the
 * clock hooks are process-wide, so the fixture has to undo both after a test.
 */
#include "core/xv_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "support/common/temp_dir.h"
#include "support/core/log_capture.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the \r\n of the log lines as written. A file that cannot be opened reads as an
// empty string, so a comparison with "" does not prove that the file exists.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetWallClockForTests([this] { return now_; });
    // The clock stands still while a log waits, unless a test moves it.
    platform::SetSleepForTests([this](std::uint32_t ms) {
      slept_ += ms;
      // Nothing carries into the seconds, so a test that moves the clock must keep the sum below
      // 1000: 123 + 100 + 100 gives 323.
      if (clockMovesWhileWaiting_) now_.millisecond += static_cast<int>(ms);
    });
  }
  void TearDown() override {
    // The logs are closed before dir_ is destroyed, and the hooks go before the fixture does
    // because they reach now_ and slept_ through this.
    CloseGameLogs();
    platform::ResetClocksForTests();
  }
  static platform::LocalDateTime At(int y, int mo, int d, int h, int mi, int s, int ms) {
    platform::LocalDateTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    t.millisecond = ms;
    return t;
  }
  platform::LocalDateTime now_ = At(2024, 5, 17, 13, 45, 2, 123);
  std::uint32_t slept_ = 0;
  bool clockMovesWhileWaiting_ = false;
  test::TempDir dir_;
};

TEST_F(LogTest, StartUpCreatesTheThreeStampedFiles) {
  OpenGameLogs(dir_.path());
  const fs::path log = dir_.path() / "log";
  for (const char* name : {"ErrorLog", "WarningLog", "Log"}) {
    const fs::path file = log / (std::string(name) + "_2024_5_17_13_45_2_123.log");
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  ASSERT_NE(GeneralLog(), nullptr);
  EXPECT_EQ(GeneralLog()->FileName(), (log / "Log_2024_5_17_13_45_2_123.log").string());

  LogInfo("hello 100%s %d");
  LogError("bad body");
  LogError("");
  // The log is still open here, so a line has to reach the file by the time the call returns.
  EXPECT_EQ(ReadFile(log / "Log_2024_5_17_13_45_2_123.log"),
            "[2024/5/17 13:45:2.123] hello 100%s %d\r\n");
  EXPECT_EQ(ReadFile(log / "ErrorLog_2024_5_17_13_45_2_123.log"),
            "[2024/5/17 13:45:2.123] 【Error】bad body\r\n"
            "[2024/5/17 13:45:2.123] 【Error】\r\n");
  EXPECT_EQ(ReadFile(log / "WarningLog_2024_5_17_13_45_2_123.log"), "");
  EXPECT_EQ(slept_, 300u) << "each of the three logs waits 100 ms when it is made";
}

TEST_F(LogTest, LogsMadeInARowAreStampedAtLeast100MsApart) {
  clockMovesWhileWaiting_ = true;
  // Both logs get the same base name and differ only by the stamp, which is taken after the wait:
  // 123 + 100 = 223 for the first, 323 for the second.
  TFileLog first;
  first.SetFileName((dir_.path() / "A").string(), true, "log");
  TFileLog second;
  second.SetFileName((dir_.path() / "A").string(), true, "log");
  EXPECT_EQ(first.FileName(), (dir_.path() / "A_2024_5_17_13_45_2_223.log").string());
  EXPECT_EQ(second.FileName(), (dir_.path() / "A_2024_5_17_13_45_2_323.log").string());
}

TEST_F(LogTest, LineFormsOfAddLine) {
  TFileLog log;
  log.SetFileName((dir_.path() / "plain").string(), false, "log");
  EXPECT_EQ(log.FileName(), (dir_.path() / "plain").string());  // no stamp, no extension
  ASSERT_TRUE(log.Open());
  log.AddLine("a%sb", false);
  log.AddLine("", false);
  log.AddLine("", true);
  log.Close();
  EXPECT_EQ(ReadFile(dir_.path() / "plain"), "a%sb\r\n\r\n[2024/5/17 13:45:2.123] \r\n");

  // Reopening appends rather than truncating.
  ASSERT_TRUE(log.Open());
  log.AddLine("more", false);
  log.Close();
  EXPECT_EQ(ReadFile(dir_.path() / "plain"), "a%sb\r\n\r\n[2024/5/17 13:45:2.123] \r\nmore\r\n");
}

// The logs are read by people: the game's GBK texts are written as UTF-8, and bytes that are
// no GBK as U+FFFD without losing the rest of the line.
TEST_F(LogTest, LinesAreWrittenAsUtf8) {
  // One bad byte costs one U+FFFD and decoding goes on at the next byte: after \xFF the pair
  // \xC1\xFA still reads as one character.
  const std::pair<std::string, std::string> cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"\xC0\xEE\xD0\xA1\xC1\xFA", "李小龙"},
      {"bad \xFF byte", "bad \uFFFD byte"},
      {"cut \xC0", "cut \uFFFD"},
      {"\xC0\xEE\xFF\xC1\xFA", "李\uFFFD龙"},
  };
  OpenGameLogs(dir_.path());
  std::string expected;
  for (const auto& [gbk, utf8] : cases) {
    EXPECT_EQ(LogLineAsUtf8(gbk), utf8) << gbk;
    LogInfo(gbk);
    expected += "[2024/5/17 13:45:2.123] " + utf8 + "\r\n";
  }
  EXPECT_EQ(ReadFile(dir_.path() / "log" / "Log_2024_5_17_13_45_2_123.log"), expected);
}

TEST_F(LogTest, FirstLineOfANewDayStartsANewFile) {
  OpenGameLogs(dir_.path());
  const fs::path log = dir_.path() / "log";
  LogInfo("before midnight");
  // The file name takes the milliseconds as a plain 5, while the line stamp pads them to 005.
  now_ = At(2024, 5, 18, 0, 0, 1, 5);
  LogInfo("after midnight");
  LogInfo("later");
  EXPECT_EQ(ReadFile(log / "Log_2024_5_17_13_45_2_123.log"),
            "[2024/5/17 13:45:2.123] before midnight\r\n");
  EXPECT_EQ(ReadFile(log / "Log_2024_5_18_0_0_1_5.log"),
            "[2024/5/18 0:0:1.005] after midnight\r\n[2024/5/18 0:0:1.005] later\r\n");
  EXPECT_EQ(GeneralLog()->FileName(), (log / "Log_2024_5_18_0_0_1_5.log").string());
  // The error log received no line and keeps its old file.
  EXPECT_EQ(ErrorLog()->FileName(), (log / "ErrorLog_2024_5_17_13_45_2_123.log").string());

  // Only the day of the month is compared: the same day of another month is no change.
  now_ = At(2024, 6, 18, 9, 0, 0, 0);
  LogInfo("june");
  EXPECT_EQ(GeneralLog()->FileName(), (log / "Log_2024_5_18_0_0_1_5.log").string());
}

TEST_F(LogTest, AFolderThatCannotBeMadeLeavesTheGameWithoutLogs) {
  // A regular file stands where the parent folder should be, so the log folder cannot be created
  // under it.
  const fs::path blocker = dir_.Write("blocker", "a file where the program folder should be");
  testing::internal::CaptureStderr();
  OpenGameLogs(blocker);
  LogError("nowhere to go");
  LogInfo("nowhere either");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ErrorLog(), nullptr);
  EXPECT_EQ(GeneralLog(), nullptr);
  EXPECT_NE(err.find("without logs"), std::string::npos) << err;
  // A first line break at the last character means one line. An empty text would pass too, as npos
  // equals size() - 1 there, so the search above is needed.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported more than once: " << err;
}

TEST_F(LogTest, AFailingWriteIsReportedOnceAndIgnored) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TFileLog log;
  log.SetFileName("/dev/full", false, "log");
  // /dev/full can be opened but refuses writes as a full disk does, so the failure shows up only
  // in the lines added below.
  ASSERT_TRUE(log.Open());
  testing::internal::CaptureStderr();
  log.AddLine("first", true);
  log.AddError("second");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot be written"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported more than once: " << err;
}

TEST_F(LogTest, CaptureSeesLinesWithoutOpenLogs) {
  test::LogCapture capture;
  LogError("e1");
  LogInfo("i1");
  EXPECT_EQ(capture.Errors(), std::vector<std::string>{"e1"});
  EXPECT_EQ(capture.Infos(), std::vector<std::string>{"i1"});
  EXPECT_TRUE(capture.Contains("i1"));
  EXPECT_FALSE(capture.Contains("x"));
}

}  // namespace
}  // namespace xv
