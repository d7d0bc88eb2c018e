// The screenshot's side file: which scenes get one, the entries' masked numbers and reversed
// texts, where the others stop, and its name beside the shot.
#include <gtest/gtest.h>

#include <string>

#include "client/shot_info.h"
#include "core/constants_config.h"

namespace xv {
namespace {

std::uint32_t Le32(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
std::int64_t Unmask(std::uint32_t stored, const ShotMask& p) { return static_cast<std::int32_t>((stored ^ p.mask) - p.add); }

TEST(ShotInfo, OnlyMapAndBattleScenesGetEntries) {
  const struct {
    int kind, mode;
    ShotBranch branch;
  } cases[] = {{0, 1, ShotBranch::Map}, {0, 2, ShotBranch::Map},    {1, 1, ShotBranch::Map},
               {1, 2, ShotBranch::Empty}, {2, 2, ShotBranch::Battle}, {2, 1, ShotBranch::Empty},
               {5, 1, ShotBranch::Empty}};
  for (const auto& c : cases) EXPECT_EQ(ChooseShotBranch(c.kind, c.mode), c.branch) << c.kind << "/" << c.mode;
  ShotInfo empty;
  empty.branch = ShotBranch::Empty;
  EXPECT_TRUE(BuildShotInfo(empty).empty());
}

TEST(ShotInfo, EntriesHoldMaskedNumbersAndReversedTexts) {
  ClearConstants();
  SetConstant("screenshot.side_add.5", "7");
  ShotInfo info;
  info.r = 3;
  info.mode = 1;
  info.timeText = "ABC";
  info.map = 1000;
  info.own = {10001, 40, 50, "me"};
  info.others.push_back({9, 1, 2, std::string("0123456789") + std::string(20, 'y')});
  for (int i = 0; i < 300; ++i) info.others.push_back({100 + i, 0, 0, "n"});
  const Bytes file = BuildShotInfo(info);
  ASSERT_EQ(file.size(), kShotInfoBytes);
  const auto masks = ShotMasks();
  EXPECT_EQ(masks[5].add, 7u);
  EXPECT_EQ(Unmask(Le32(file, 0), masks[0]), 3);
  EXPECT_EQ(Le32(file, 8), 202u) << "simplified mode";
  EXPECT_EQ(file.substr(12, 4), Bytes("\x03" "CBA"));
  EXPECT_EQ(Unmask(Le32(file, 3 * 37), masks[2]), 1000 + 9);
  EXPECT_EQ(Unmask(Le32(file, 4 * 37), masks[5]), 10001 + 9);
  EXPECT_EQ(Unmask(Le32(file, 4 * 37 + 4), masks[6]), 43);
  // A 30-byte name: reversed first, then cut, so its last 24 bytes in reverse order.
  const std::size_t fifth = 5 * 37;
  EXPECT_EQ(static_cast<int>(file[fifth + 12]), 24);
  EXPECT_EQ(file.substr(fifth + 13, 24), std::string(20, 'y') + "9876");
  // The others stop at the last entry.
  EXPECT_EQ(Unmask(Le32(file, 255 * 37), masks[5]), 100 + 249 + 9);
  ClearConstants();
}

TEST(ShotInfo, TheSideFileIsNamedAtTheFirstPoint) {
  EXPECT_EQ(ShotInfoPath("bmp10001.bmp"), "bmp10001.psf");
  EXPECT_EQ(ShotInfoPath("12-17-a.b-3\\12-17_10001.bmp"), "12-17-a.psf");
  EXPECT_EQ(ShotInfoPath("noext"), "noext.psf");
}

}  // namespace
}  // namespace xv
