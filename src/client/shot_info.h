// The side file of a screenshot: when and where it was taken (time, servers, the own map and
// place, the characters or fighters around) in 256 entries of 37 bytes, numbers masked and texts
// reversed, beside the picture with the extension "psf".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::size_t kShotInfoEntries = 256;
inline constexpr std::size_t kShotInfoEntryBytes = 37;
inline constexpr std::size_t kShotInfoBytes = kShotInfoEntries * kShotInfoEntryBytes;
inline constexpr std::size_t kShotInfoTextBytes = 24;
// Entries 5.. hold the others; the map branch collects at most this many.
inline constexpr std::size_t kShotInfoFirstOther = 5;
inline constexpr std::size_t kShotCollectMax = 250;
inline constexpr std::int32_t kShotNpcIdBase = 100000000;

// The eight addend-and-mask pairs: "screenshot.side_add.N" and "screenshot.side_mask.N" of the
// constants file.
struct ShotMask {
  std::uint32_t add = 0, mask = 0;
};
std::array<ShotMask, 8> ShotMasks();

enum class ShotBranch { Map, Battle, Empty };
// Battle: scene kind 2 with mode 2; map: kind 0, or kind 1 with mode 1; anything else is empty.
ShotBranch ChooseShotBranch(int sceneKind, int mode);

struct ShotRecord {
  std::int32_t id = 0, x = 0, y = 0;
  Bytes name;  // as the game keeps it (GBK, or BIG5 names in simplified mode before conversion)
};

struct ShotInfo {
  int r = 0;     // 0..29
  int mode = 1;  // 2 while a battle exists
  bool simplified = true;
  ShotBranch branch = ShotBranch::Map;
  Bytes timeText, serverAddress, localAddress, serverTime;
  std::int32_t map = 0, mapX = 0, mapY = 0;  // the shown coordinates (display offset added)
  ShotRecord own;                            // screen position (cell in battle)
  std::vector<ShotRecord> others;            // in the order they fill entries 5..255
};

// A text reversed byte by byte, then cut to 24 bytes.
Bytes ShotReversedText(std::string_view text);
// The whole file (kShotInfoBytes), or nothing for the empty branch. Others past entry 255 are
// left out. Names go through `toGb` first in simplified mode (none: kept as they are).
Bytes BuildShotInfo(const ShotInfo& info, Bytes (*toGb)(std::string_view) = nullptr);
// The shot's game path up to its first "." plus ".psf". The path is the one under the resource
// root, so the side file never leaves the root whatever the folders above it are called.
std::string ShotInfoPath(std::string_view shotPath);

}  // namespace xv
