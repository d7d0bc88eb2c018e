/*
 * Builds cursor files in memory, static and animated, and checks what ParseCursorFile makes of
 * them: pixels, hot spots, play order and timing on success, a reason on failure. The writers in
 * the test namespace turn a spec into file bytes, and Parse hands those bytes to the parser. Many
 * of the damaged files start as a good one with a field overwritten at a fixed offset. Those
 * offsets rest on the layout of a cursor file: 6 bytes of header, 16 bytes for a directory entry,
 * then the image header.
 */
#include "platform/cursor_file.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/ui/cursor_file_writer.h"

namespace xv::platform {
namespace {

std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Tests pass temporaries that are gone when the statement ends and read the shape afterwards, so
// the shape must not point into the file bytes.
std::optional<CursorShape> Parse(const std::string& file, std::string* error = nullptr) {
  return ParseCursorFile(AsBytes(file), error);
}

// Overwrites four bytes in place, lowest byte first, as cursor files store their numbers: 100000
// (0x000186A0) becomes A0 86 01 00. The string must already hold at + 4 bytes.
void PutU32At(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

test::CursorImageSpec ThreeByTwo(int hotX, int hotY) {
  test::CursorImageSpec s;
  s.width = 3;
  s.height = 2;
  s.hotX = hotX;
  s.hotY = hotY;
  s.argb = {0xFFFF0000u, 0x00000000u, 0x800000FFu, 0xFF00FF00u, 0xFFFFFFFFu, 0x00000000u};
  return s;
}

TEST(CursorFile, StaticCursorKeepsPixelsRowsAndHotSpot) {
  const auto shape = Parse(test::CurFileBytes(ThreeByTwo(2, 1)));
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->frames.size(), 1u);
  EXPECT_FALSE(shape->Animated());
  const CursorFrame& f = shape->frames[0];
  EXPECT_EQ(f.width, 3);
  EXPECT_EQ(f.height, 2);
  EXPECT_EQ(f.hotX, 2);
  EXPECT_EQ(f.hotY, 1);
  // Stored bottom-up in the file, handed out top-down.
  EXPECT_EQ(f.argb, ThreeByTwo(0, 0).argb);
}

// Nine pixels need nine mask bits, so the last one sits in a second byte; p[8] shows that reading
// goes on past the first.
TEST(CursorFile, OneBitCursorTakesTransparencyFromTheMask) {
  test::CursorImageSpec s;
  s.bits = 1;
  s.width = 9;  // past one mask byte
  s.height = 1;
  s.argb = {0xFFFFFFFFu, 0, 0xFF000000u, 0xFFFFFFFFu, 0, 0, 0, 0, 0xFFFFFFFFu};
  const auto shape = Parse(test::CurFileBytes(s));
  ASSERT_TRUE(shape);
  const auto& p = shape->frames[0].argb;
  EXPECT_EQ(p[0], 0xFFFFFFFFu);
  EXPECT_EQ(p[1], 0u);
  EXPECT_EQ(p[2], 0xFF000000u);
  EXPECT_EQ(p[8], 0xFFFFFFFFu);
}

// On a 3 by 2 image the largest hot spot is (2, 1), so (40, 7) is pulled to that corner and the
// file is still accepted.
TEST(CursorFile, HotSpotOutsideTheImageIsKeptInside) {
  const auto shape = Parse(test::CurFileBytes(ThreeByTwo(40, 7)));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->frames[0].hotX, 2);
  EXPECT_EQ(shape->frames[0].hotY, 1);
}

// Rates count sixtieths of a second: 6 * 1000 / 60 = 100 ms. The zero rate becomes 1 ms, so the
// loop lasts 100 + 200 + 1 = 301 ms and step 2 covers the single millisecond at 300. Step 0 plays
// frame 1, whose hot spot x is 1.
TEST(CursorFile, AnimationFollowsSequenceAndRates) {
  test::AniSpec ani;
  ani.frames = {test::CurFileBytes(ThreeByTwo(0, 0)), test::CurFileBytes(ThreeByTwo(1, 1))};
  ani.steps = 3;
  ani.sequence = {1, 0, 1};
  ani.rates = {6, 12, 0};  // 100 ms, 200 ms, and a zero rate that must not stall
  const auto shape = Parse(test::AniFileBytes(ani));
  ASSERT_TRUE(shape);
  EXPECT_TRUE(shape->Animated());
  EXPECT_EQ(shape->sequence, (std::vector<std::uint32_t>{1, 0, 1}));
  EXPECT_EQ(shape->stepMs, (std::vector<std::uint32_t>{100, 200, 1}));
  EXPECT_EQ(shape->FrameOfStep(0).hotX, 1);
  EXPECT_EQ(shape->StepAt(0), 0u);
  EXPECT_EQ(shape->StepAt(99), 0u);
  EXPECT_EQ(shape->StepAt(100), 1u);
  EXPECT_EQ(shape->StepAt(300), 2u);
  EXPECT_EQ(shape->StepAt(301), 0u);  // loops
}

TEST(CursorFile, AnimationWithoutSequenceShowsFramesInOrderAtTheHeaderRate) {
  test::AniSpec ani;
  ani.frames = {test::CurFileBytes(), test::CurFileBytes(), test::CurFileBytes()};
  ani.jiffies = 3;
  const auto shape = Parse(test::AniFileBytes(ani));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->sequence, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(shape->stepMs, (std::vector<std::uint32_t>{50, 50, 50}));
}

TEST(CursorFile, BadFilesAreRefusedWithAReason) {
  const std::string good = test::CurFileBytes(ThreeByTwo(0, 0));
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", ""});
  // Ten bytes hold the 6-byte header and four bytes of the first entry.
  cases.push_back({"cut in the directory", good.substr(0, 10)});
  cases.push_back({"cut in the colour rows", good.substr(0, good.size() - 20)});
  std::string hugeWidth = good;
  PutU32At(hugeWidth, 22 + 4, 100000);
  cases.push_back({"width past the limit", hugeWidth});
  std::string offsetOut = good;
  PutU32At(offsetOut, 6 + 12, 0xFFFFFFF0u);
  cases.push_back({"image outside the file", offsetOut});
  std::string sizeWrap = good;
  // In 32 bits, offset 22 plus 0xFFFFFFFF comes to 21, which would seem to lie inside the file.
  PutU32At(sizeWrap, 6 + 8, 0xFFFFFFFFu);
  cases.push_back({"image size wraps", sizeWrap});
  std::string png = good;
  png.replace(22, 8, std::string("\x89PNG\r\n\x1A\n", 8));
  cases.push_back({"PNG image", png});
  std::string rle = good;
  PutU32At(rle, 22 + 16, 1);
  cases.push_back({"compressed image", rle});
  std::string bits = good;
  bits[22 + 14] = 16;
  cases.push_back({"16-bit image", bits});
  std::string icoCount = good;
  icoCount[4] = 0;
  cases.push_back({"no images", icoCount});

  test::AniSpec missingFrame;
  missingFrame.frames = {good};
  missingFrame.steps = 2;
  missingFrame.sequence = {0, 5};
  cases.push_back({"step names a missing frame", test::AniFileBytes(missingFrame)});
  test::AniSpec rawFrames;
  rawFrames.frames = {good};
  rawFrames.flags = 0;
  cases.push_back({"raw bitmap frames", test::AniFileBytes(rawFrames)});
  test::AniSpec noFrames;
  cases.push_back({"no frames", test::AniFileBytes(noFrames)});
  test::AniSpec tooManySteps;
  tooManySteps.frames = {good};
  tooManySteps.steps = 5000;
  cases.push_back({"steps past the limit", test::AniFileBytes(tooManySteps)});
  test::AniSpec oneFrame;
  oneFrame.frames = {good};
  std::string cutChunk = test::AniFileBytes(oneFrame);
  PutU32At(cutChunk, 16, 0x7FFFFFFF);  // the header chunk claims more than the file holds
  cases.push_back({"chunk past the end", cutChunk});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(Parse(c.bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

// The added bytes are zeros behind a whole cursor, so the size alone is the ground for refusal.
TEST(CursorFile, AFileLargerThanTheLimitIsNotRead) {
  std::string big = test::CurFileBytes();
  big.resize(kMaxCursorFileBytes + 1);
  EXPECT_FALSE(Parse(big));
}

// Once the second image is read, the refusal of the first must leave no message behind. Hot spot x
// tells them apart: 0 in the first, 1 in the second.
TEST(CursorFile, LaterImageIsUsedWhenTheFirstCannotBeRead) {
  test::CursorImageSpec bad = ThreeByTwo(0, 0);
  bad.bits = 32;
  std::string file = test::CurFileBytes(std::vector<test::CursorImageSpec>{bad, ThreeByTwo(1, 0)});
  file[6 + 2 * 16 + 14] = 16;  // the first image (after two entries) gets a bit depth we refuse
  std::string error;
  const auto shape = Parse(file, &error);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->frames[0].hotX, 1);
  EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace xv::platform
