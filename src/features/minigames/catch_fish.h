// The fishing game (games 11 and 53): fish fall down a waterfall into a pool and swim about;
// holding the left button fills a power gauge and its release over the water strikes. A strike
// in the gauge's green part catches the first fish under the release point. 60 seconds over the
// whole screen with the game's own drawn cursor; the caught small and big fish are its result.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/lf_time.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct FishSprite {
  std::int32_t X = 0, Y = 0;
  std::int32_t Frame = 0;
  std::int32_t Lane = 0;
  TlfTime Timer;
  std::int32_t Interval = 0;
  std::int32_t Steps = 0;
  bool Active = false;
  std::int32_t Direction = 0;  // 0 right, 1 down, 2 left, 3 up

  // True when the frame stopwatch has run its interval (it then starts again).
  bool Due();
};

class TLF_CatchFishHandle final : public IMiniGame {
 public:
  static constexpr std::int32_t kSegments = 22, kGreen = 19;
  static constexpr std::int32_t kMostSwimming = 10;
  static constexpr std::int32_t kTimeLimit = 60;

  TLF_CatchFishHandle();

  void Destroy() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  MiniGameFinal FinalResult() const override { return {.firstCatch = SmallCaught, .secondCatch = BigCaught}; }

  void Update();
  void Spawn();
  void SpawnFarFish(std::int32_t lane);
  void TurnFish(const FishSprite& far, bool big);
  static void NewDirection(FishSprite& fish);

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  TlfTime SpawnTimer, PowerTimer, EndTimer;
  FishSprite WaterFall;
  std::vector<FishSprite> FarFish, SmallFish, BigFish;
  FishSprite Hand, Strike, CatchSplash, MissSplash, Cursor, CursorFull, Snow;
  std::int32_t SmallCount = 0, BigCount = 0, FarCount = 0;
  Tqe_Mem8bit WaterFallPic, HandPic, StrikePic, CatchSplashPic, MissSplashPic, CursorPic, CursorFullPic, SnowPic;
  Tqe_Mem8bit FarPic, SmallPic, BigPic, GaugeBack, GaugeFrame, SmallIcon, BigIcon;
  PixelRect WaterRect1{234, 277, 576, 320}, WaterRect2{40, 320, 782, 500};
  std::int32_t Power = 0;
  std::array<Tqe_Mem8bit, 3> PowerPics;  // red (0..9), yellow (10..18), green (19..21)
  bool MouseHeld = false;
  std::uint32_t StartTime = 0;
  bool TimeUp = false;
  bool CaughtFlag = false;
  std::int32_t CatchX = 0, CatchY = 0;
  std::int32_t SmallCaught = 0, BigCaught = 0;
  bool Ended = false;
};

}  // namespace xv
