// Screenshots: the BMP's size and pattern, the free file name, the GM battle folder and its name
// cut, all names taken, a failed write, and the server name lookup of "server.ini".
#include "client/screenshot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/server_ini.h"
#include "core/constants_config.h"
#include "core/xv_log.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

// Reads n bytes, at most four, starting with the highest, so the byte at the given offset ends up
// lowest: 36 00 00 00 gives 54. The cast to an unsigned byte keeps values from 0x80 up from being
// sign-extended.
std::uint32_t Little(const std::string& bytes, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

// A black 16-bit surface of the size of a shot. The last value of the view is the row length in
// bytes, two per pixel. The view points into the vector, so it is valid only while this object
// lives.
struct BackSurface {
  std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(static_cast<std::size_t>(kShotWidth) * kShotHeight);
  SurfaceView View() { return {pixels.data(), kShotWidth, kShotHeight, kShotWidth * 2}; }
};

TEST(Screenshot, An800x600TwentyFourBitBmpWithThePatternInTheLowestBits) {
  BackSurface back;
  // Five bits red, six green, five blue: 0xF800 is full red and 0x07E0 full green. Opposite
  // corners in different colours reveal a picture that is flipped or has its channels swapped.
  back.pixels[0] = 0xF800;                                        // red, top left
  back.pixels[static_cast<std::size_t>(kShotWidth) * kShotHeight - 1] = 0x07E0;  // green, bottom right
  for (const char* key : {"0x5A3C96E1", "0", "0xFFFFFFFF"}) {
    SetConstant("screenshot.pattern_key", key);
    const std::string bmp = EncodeShotBmp(back.pixels);
    ASSERT_EQ(bmp.size(), 54u + 800u * 600u * 3u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Fields of the BMP header, low byte first: the file size at offset 2, the start of the pixels
    // at 10, width at 18, height at 22 and bits per pixel at 28.
    EXPECT_EQ(Little(bmp, 2, 4), bmp.size());
    EXPECT_EQ(Little(bmp, 10, 4), 54u);
    EXPECT_EQ(Little(bmp, 18, 4), 800u);
    EXPECT_EQ(Little(bmp, 22, 4), 600u);
    EXPECT_EQ(Little(bmp, 28, 2), 24u);
    // Rows bottom up, bytes blue, green, red; every byte's lowest bit is the pattern's.
    const auto byteAt = [&](int x, int y, int c) {
      return static_cast<std::uint8_t>(bmp[54 + static_cast<std::size_t>(599 - y) * 2400 + static_cast<std::size_t>(x) * 3 +
                                           static_cast<std::size_t>(c)]);
    };
    // The mask takes out the lowest bit, which belongs to the pattern and not to the colour.
    EXPECT_EQ(byteAt(0, 0, 2) & 0xFE, 0xFE) << key;
    EXPECT_EQ(byteAt(0, 0, 1) & 0xFE, 0) << key;
    EXPECT_EQ(byteAt(799, 599, 1) & 0xFE, 0xFE) << key;
    // Counting keeps a failure down to one message per key instead of up to 9600, the bytes of the
    // four rows tested.
    int mismatches = 0, ones = 0;
    for (const int y : {0, 1, 300, 599})
      for (int x = 0; x < kShotWidth; ++x)
        for (int c = 0; c < 3; ++c) {
          mismatches += (byteAt(x, y, c) & 1) != ShotPatternBit(x, y, c);
          ones += byteAt(x, y, c) & 1;
        }
    EXPECT_EQ(mismatches, 0) << key;
    // Key 0 must leave the bits clear and the key of all ones must set them all. For the other key
    // no number is fixed; there the comparison bit by bit above decides.
    EXPECT_EQ(ones, std::string(key) == "0" ? 0 : std::string(key) == "0xFFFFFFFF" ? 4 * 800 * 3 : ones) << key;
  }
  ClearConstants();
}

// The number is the first free one in the folder the shot goes to, so the new folder starts at
// 10001 although the root already has two files.
TEST(Screenshot, FilesTakeTheFirstFreeNumberAndTheGmFolderItsCutName) {
  test::TempDir dir;
  const platform::GameFiles root(dir.path());
  BackSurface back;
  ScreenshotRequest request;
  EXPECT_EQ(TakeScreenshot(root, back.View(), request), "bmp10001.bmp");
  EXPECT_EQ(TakeScreenshot(root, back.View(), request), "bmp10002.bmp");
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "bmp10001.bmp"), 54u + 800u * 600u * 3u);

  request.gmFolder = GmShotFolder{3, 7, "S1", 42};
  EXPECT_EQ(TakeScreenshot(root, back.View(), request), "3-7-S1-42\\3-7-S1-42_10001.bmp");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "3-7-S1-42" / "3-7-S1-42_10001.bmp"));
  // A name of which nothing is left falls back to the root.
  request.gmFolder = GmShotFolder{3, 7, "\xB7\xFE\xCE\xF1", 42};
  EXPECT_EQ(TakeScreenshot(root, back.View(), request), "bmp10003.bmp");
  // No back surface, no shot.
  EXPECT_EQ(TakeScreenshot(root, SurfaceView{}, request), std::nullopt);
}

// Other characters are dropped, not replaced: of "..\\..\\evil/x y" only "evilxy" remains, so a
// server name cannot lead out of the folder. When nothing remains there is no name at all, rather
// than one with an empty part.
TEST(Screenshot, GmFolderNamesKeepLettersDigitsDashAndUnderscoreOnly) {
  const std::vector<std::pair<Bytes, std::optional<std::string>>> cases = {
      {"VIZ_UZAduzid", "12-31-VIZ_UZAduzid-7"},
      {"..\\..\\evil/x y", "12-31-evilxy-7"},
      {"a:b*c?d", "12-31-abcd-7"},
      {"\xB7\xFE\xCE\xF1-2", "12-31--2-7"},
      {"..", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [server, name] : cases) EXPECT_EQ(GmShotFolderName({12, 31, server, 7}), name) << server;
}

// Starts from a combination that is accepted and changes one argument at a time; any one of them
// is enough to refuse.
TEST(Screenshot, GmFolderOnlyForStaffInBattleKindSix) {
  EXPECT_TRUE(UsesGmShotFolder(true, true, 6, 341));
  EXPECT_TRUE(UsesGmShotFolder(true, true, 6, 1020));
  EXPECT_FALSE(UsesGmShotFolder(false, true, 6, 341));
  EXPECT_FALSE(UsesGmShotFolder(true, false, 6, 341));
  EXPECT_FALSE(UsesGmShotFolder(true, true, 5, 341));
  EXPECT_FALSE(UsesGmShotFolder(true, true, 6, 343));
}

// With every name 10001..99999 taken nothing is written, and that is logged once; a write that
// fails is logged and nothing else happens.
TEST(Screenshot, AllNamesTakenAndFailedWrites) {
  test::TempDir dir;
  // Empty files will do, because a name counts as taken once the file exists. That makes 99999 -
  // 10001 + 1 = 89999 files.
  for (int n = kFirstShotNumber; n <= kLastShotNumber; ++n) {
    const std::string path = (dir.path() / ("bmp" + std::to_string(n) + ".bmp")).string();
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  std::vector<std::string> errors;
  // The observer writes into the local vector by reference, so it has to be taken off again before
  // the test returns.
  SetLogObserverForTests([&](LogChannel channel, std::string_view text) {
    if (channel == LogChannel::Error) errors.emplace_back(text);
  });
  const platform::GameFiles root(dir.path());
  BackSurface back;
  EXPECT_EQ(TakeScreenshot(root, back.View(), {}), std::nullopt);
  EXPECT_EQ(TakeScreenshot(root, back.View(), {}), std::nullopt);
  EXPECT_EQ(errors.size(), 1u);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 89999u);

  errors.clear();
  // The folder does not exist, so the first number is free but the file cannot be created; the
  // error names the file that failed.
  const platform::GameFiles missing(dir.path() / "gone");
  EXPECT_EQ(TakeScreenshot(missing, back.View(), {}), std::nullopt);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bmp10001.bmp"), std::string::npos);
  SetLogObserverForTests({});
}

TEST(ServerIni, ServerNameOfAddressTakesTheFirstLineWithThatAddress) {
  const auto lines = ParseServerIni("north*1.2.3.4*x\r\nlonely\r\nsouth*5.6.7.8\r\nagain*5.6.7.8\n");
  EXPECT_EQ(ServerNameOfAddress(lines, "5.6.7.8"), "south");
  EXPECT_EQ(ServerNameOfAddress(lines, "1.2.3.4"), "north");
  EXPECT_EQ(ServerNameOfAddress(lines, "lonely"), "");
  EXPECT_EQ(ServerNameOfAddress(lines, "9.9.9.9"), "");
  test::TempDir dir;
  dir.Write("server.ini", "west*10.0.0.1\n");
  EXPECT_EQ(ServerNameOfAddress(platform::GameFiles(dir.path()), "10.0.0.1"), "west");
  EXPECT_EQ(ServerNameOfAddress(platform::GameFiles(dir.path() / "none"), "10.0.0.1"), "");
}

}  // namespace
}  // namespace xv
