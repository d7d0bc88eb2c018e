/*
 * Checks how a filled OsVersionInfo, an architecture number and a server flag become a one-byte
 * version code: once through a table of inputs, and once on the platform the tests run on, where
 * no version can be read and the code is 0.
 */
#include "core/windows_sys_version.h"

#include <gtest/gtest.h>

namespace xv {
namespace {

TEST(WindowsVersionCode, TableOfReleases) {
  struct Case {
    std::uint32_t major, minor;
    std::uint8_t productType;
    std::uint16_t suiteMask, architecture;
    bool serverR2;
    std::uint8_t code;
  };
  // An expected 0 marks a version without a code: 4.9 gives 3, yet 4.10 and 4.90 give 0. In the
  // 5.2 rows of type 3, a mask of exactly 0x8000 gives 9 whatever the flag says.
  const Case cases[] = {
      {4, 0, 1, 0, 0, false, 1},       {4, 1, 1, 0, 0, false, 2},
      {4, 10, 1, 0, 0, false, 0},      {4, 9, 1, 0, 0, false, 3},
      {4, 90, 1, 0, 0, false, 0},      {5, 0, 1, 0, 0, false, 4},
      {5, 0, 3, 0, 0, false, 5},       {5, 1, 1, 0, 0, false, 6},
      {5, 2, 1, 0x8000, 9, true, 7},   // XP x64 whatever else is said
      {5, 2, 3, 0, 0, false, 8},       {5, 2, 3, 0, 0, true, 10},
      {5, 2, 3, 0x8000, 0, true, 9},   {5, 2, 3, 0x8000, 0, false, 9},
      {5, 2, 3, 0x8010, 0, false, 8},  // home-server bit among others is no Home Server
      {5, 2, 3, 0x8010, 0, true, 10},  {6, 0, 1, 0, 0, false, 11},
      {6, 0, 2, 0, 0, false, 12},      {6, 1, 1, 0, 0, false, 14},
      {6, 1, 3, 0, 0, false, 13},      {6, 2, 1, 0, 0, false, 15},
      {6, 2, 3, 0, 0, false, 16},      {6, 3, 1, 0, 0, false, 17},
      {6, 3, 3, 0, 0, false, 0},       {10, 0, 1, 0, 9, false, 0},
  };
  for (const Case& c : cases) {
    OsVersionInfo info;
    info.size = 156;
    info.majorVersion = c.major;
    info.minorVersion = c.minor;
    info.productType = c.productType;
    info.suiteMask = c.suiteMask;
    EXPECT_EQ(WindowsVersionCodeOf(info, c.architecture, c.serverR2), c.code)
        << c.major << "." << c.minor << " type " << int(c.productType);
  }
}

TEST(WindowsVersionCode, ThisPlatformIsUnknown) {
  OsVersionInfo info;
  // Nonzero values go in first, so the zeros below prove that the failed read clears the
  // structure.
  info.size = 99;
  info.majorVersion = 6;
  EXPECT_FALSE(ReadOsVersionInfo(info));
  EXPECT_EQ(info.size, 0u);
  EXPECT_EQ(info.majorVersion, 0u);
  EXPECT_EQ(GetWindowsVersionCode(), 0);
}

}  // namespace
}  // namespace xv
