// Paper cutting (games 6, 26, 51 and 63): a blade slides up and down beside a stack of paper
// while the left button is held; the release cuts at the blade's height. The cut must fall in a
// band that narrows with every good cut; a miss fails, ten good cuts within 60 seconds win.
// Games 51 and 63 report their result to the server themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

// The bag item that game 51 uses up at its end.
inline constexpr std::uint16_t kContestPaperItem = 58664;

class TOds_Paper final : public IMiniGame {
 public:
  static constexpr std::int32_t kBladeTop = 118;
  static constexpr std::int32_t kBladeBottom = 339;

  // Level 1 (easiest) .. 16; others are taken to the nearer end.
  TOds_Paper(std::int32_t level, std::int32_t gameNumber);

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  void DrawWaiting();

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::int32_t SheetsLeft = 10;
  std::uint16_t Shrink = 0;
  std::uint16_t WaitFrame = 1, CutFrame = 1, FlyFrame = 1;
  std::uint32_t WaitTime = 0, CutTime = 0, FlyTime = 0;
  std::uint32_t EndTime = 0;
  std::int16_t Countdown = 62;
  std::uint32_t SecondTime = 0;
  bool Cutting = false;
  bool Failed = false;
  FrameBars Bars;
  Tqe_Mem8bit ColumnSheet, BladeSheet, WaitSheet, CutSheet, FlySheet, FailPicture, WinPicture;
  bool ButtonHeld = false;
  bool Started = false;
  std::int32_t Level = 1;
  PixelRect BandRect{43, 7, 70, 0};
  std::int32_t BandHeight = 0;
  std::uint16_t BandTop = 0, BandBottom = 0;
  std::int32_t BladeX = 77, BladeY = kBladeTop;
  std::int32_t BladeStartX = 77, BladeStartY = kBladeTop;
  std::int32_t CutLock = 0;
  bool BladeUp = false;
  std::uint16_t BladeSpeed = 8;
  std::uint32_t BladeTime = 0;
  TOds_Number Board;

 private:
  void Finish();
  std::int32_t gameNumber_ = 0;
};

}  // namespace xv
