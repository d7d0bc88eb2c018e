// Spot the difference (game 32): one picture twice side by side, the right copy with small
// patches; five puzzles of 3, 5, 7, 9 and 11 differences on five different pictures within 99
// seconds from the first click. The fifth miss of the game loses; three hint tokens each point at
// an open difference. The patch positions of pictures 2..15 come from a data file of our own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::size_t kFindPictures = 15, kFindDiffsPerPicture = 20;
inline constexpr std::size_t kDiffPointCount = kFindPictures * kFindDiffsPerPicture;
inline constexpr std::string_view kDiffPointsFile = "dat\\DiffPoints.dat";

struct DiffPoint {
  std::int32_t X = 0, Y = 0;
};

// The patches' game-area corners, entry p x 20 + d for picture p and difference d, and which
// pictures can be played: the first always (its points are built in), another only when all its
// twenty points were read and lie inside the right copy (X 346..560, Y 60..401).
struct DiffPointTable {
  std::array<DiffPoint, kDiffPointCount> points{};
  std::array<bool, kFindPictures> playable{};
};
// The file's 300 records of two little-endian i32 (X, Y); a short file gives the pictures it
// holds whole, the first picture's records are not read.
DiffPointTable ParseDiffPoints(std::string_view bytes);
// The table from kDiffPointsFile (only the first picture when it is missing).
DiffPointTable LoadDiffPoints();

class TEbaro_FindError final : public IMiniGame {
 public:
  TEbaro_FindError();
  // With the given points instead of the data file's.
  explicit TEbaro_FindError(const DiffPointTable& points);

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t mx, std::int32_t my) override;
  // The slot holding difference number d, or -1.
  std::int32_t IndexOfDifference(std::uint8_t d) const;
  void ShowHint();
  // The game-area corner of slot i's patch.
  DiffPoint PatchPoint(std::size_t slot) const;

  std::vector<std::uint8_t> DecodeBuffer;
  Tqe_PlainPic Background;
  // Reloaded for every puzzle; never null.
  std::unique_ptr<Tqe_Mem8bit> Picture, HintTokenPic;
  Tqe_Mem8bit FoundMarkPic, MissMarkPic;
  std::array<Tqe_Mem8bit, 5> LifePics;
  std::vector<std::unique_ptr<Tqe_Mem8bit>> OpenIcons, Patches;
  DiffPointTable DiffPoints;
  std::vector<std::uint8_t> Differences;
  std::int8_t LastDiff = -1, LastOpen = -1, LastLife = 4, LastMiss = -1, LastHint = 2;
  std::array<bool, kFindDiffsPerPicture> DiffUsed{};
  std::vector<bool> OpenFlags;
  std::vector<std::uint8_t> FoundOrder;
  std::array<std::pair<std::int32_t, std::int32_t>, 5> MissPoints{};
  std::array<std::uint16_t, 5> MissFrames{};
  std::uint8_t PictureNo = 0;
  bool Finished = false;
  std::uint32_t StartTime = 0, EndTime = 0;
  std::int32_t SecondsLeft = 99;
  std::pair<std::int32_t, std::int32_t> HintPoint{};
  std::uint32_t HintTime = 0;
  std::uint8_t State = 0;  // 0 waiting, 1 playing, 2 lost by misses, 3 won, 4 lost by time
  std::int8_t Level = 4, ShownLevel = 0;
  std::array<bool, kFindPictures + 1> PictureUsed{};
  std::unique_ptr<Tqe_MrgFile> Archive;
  TOds_Number NumberBoard;

 private:
  void BuildPuzzle();
  // An entry of the kept archive, unkeyed; empty when it is missing.
  std::unique_ptr<Tqe_Mem8bit> LoadEntry(std::string_view name);
  // Where a marker of this size sits centred on slot i's patch, in game-area points.
  std::pair<std::int32_t, std::int32_t> Centred(std::size_t slot, const Tqe_Mem8bit& marker) const;
};

}  // namespace xv
