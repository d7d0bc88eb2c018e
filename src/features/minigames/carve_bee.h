// The needle tattoo (games 9 and 19): the player drags a golden needle along a winding path
// within five minutes and touches its six checkpoints. Leaving the path or stabbing one of the
// three flying creatures (bees in game 9; a snake, a centipede and a spider in game 19) costs one
// of five lives and puts the needle back at the last checkpoint reached. Screen coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

class Tny_Needle {
 public:
  Tny_Needle();
  void MoveTo(std::int32_t x, std::int32_t y);
  Tqe_Mem8bit Pic;
  std::int32_t X = 0, Y = 250;
  PixelRect GrabRect{};
};
// The running game's needle, none between games.
extern std::unique_ptr<Tny_Needle> CarveNeedle;

// A creature of the second mode: 4 frame columns by 8 direction rows.
class Tny_Insect {
 public:
  explicit Tny_Insect(std::uint8_t kind);
  // Stores the position and builds the hit boxes for the current direction.
  void Place(std::int32_t x, std::int32_t y);
  bool HitTest(std::int32_t px, std::int32_t py) const;
  void Draw();

  Tqe_Mem8bit Sheet;
  std::uint8_t Kind = 1;   // 1 snake, 2 centipede, 3 spider
  std::uint8_t Shape = 0;  // 0 a line of boxes, 1 one box
  std::int32_t X = 0, Y = 0;
  std::uint8_t Dir = 0;
  PixelRect FrameRect{}, SpiderBox{};
  std::array<PixelRect, 7> LineBoxes{};
  std::uint32_t FrameTime = 0;
  std::int16_t FrameInterval = 300;
  std::uint8_t Frame = 1;
  bool Visible = false;
};

class Tny_CarveBee final : public IMiniGame {
 public:
  static constexpr std::uint8_t kOnPath = 0, kOffPath = 1, kStabbed = 2, kCheckpoint = 4, kFailed = 77,
                                kSucceeded = 88, kTimeUp = 99;
  static constexpr std::uint8_t kMostLives = 15;
  // The path's rectangles in the order it runs, and the checkpoints with their labels' places and
  // restart points.
  static const std::array<PixelRect, 69>& PathRects();
  struct CheckpointRow {
    PixelRect rect;
    std::int32_t labelX, labelY, restartX, restartY;
  };
  static const std::array<CheckpointRow, 6>& Checkpoints();
  static bool OnPath(std::int32_t x, std::int32_t y);
  // The wrap width the second mode draws an acupoint name (core's AcupointNames, checkpoints
  // 0..5) with: 14 for every byte of the name, so a name stays on one line of large glyphs.
  static std::int32_t AcupointWrap(std::string_view name);

  Tny_CarveBee();
  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  MiniGameFinal FinalResult() const override;
  // The hidden key's extra life.
  void RaiseLives();
  // The needle back at the highest checkpoint reached.
  void Restart();

  Tqe_Mem8bit BigBeePic, BeeSheet, FailPic, HitMarkPic, OffPathPic, WordPic;
  std::uint8_t BigBeeFrame = 0, BeeFrame = 0;
  std::array<std::pair<std::int32_t, std::int32_t>, 3> BeePos{{{0, -20}, {0, -5}, {0, 70}}};
  std::pair<std::int32_t, std::int32_t> BigBeePos{655, 355};
  std::array<std::int32_t, 3> Phase{};
  Tqe_PlainPic Background;
  std::array<std::int32_t, 3> PathOffset{};
  std::vector<std::uint8_t> DecodeBuffer;
  bool Finished = false;
  std::uint32_t EndTime = 0;
  std::uint32_t FaultFrames = 0;
  std::uint8_t Lives = 5;
  std::array<PixelRect, 3> BeeBoxes{};
  std::int32_t DragX = 0, DragY = 0;
  bool Dragging = false;
  std::array<bool, 6> Reached{};
  std::uint8_t TattooState = kOnPath;
  std::uint32_t Deadline = 0;
  std::uint32_t BigBeeTime = 0, BeeFrameTime = 0;
  std::array<std::uint8_t, 2> PathSide{};
  std::int32_t SoundCount = 0;
  std::uint32_t SecondsLeft = 300;
  bool Hit = false;
  std::uint16_t BigBeeInterval = 150;
  std::uint16_t BeeFrameInterval = 80;
  std::vector<std::unique_ptr<Tny_Insect>> Insects;
  std::array<std::pair<std::int32_t, std::int32_t>, 3> InsectPos{{{0, -20}, {0, -5}, {0, 70}}};
  bool InsectMode = false;
  std::string HitText;
  std::int32_t GrabDX = 0, GrabDY = 0;

 private:
  void DrawPanel(bool faultTexts);
  void StepBigBee();
  void FlyOff(std::int32_t step);
  void ArmEnd();
  void MoveCreatures();
};

}  // namespace xv
