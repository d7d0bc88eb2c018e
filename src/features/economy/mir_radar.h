// Tmir_Radar: the resource exploration's reading in the lower right: the direction flashed twelve
// times, then a sweep whose colour, pace and beep follow the level; at level 0 the area can be
// applied for, and the service cancelled. One at a time.
#pragma once

#include <cstdint>

#include "resources/pixel_routines.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class Tmir_Radar : public Tqe_Form {
 public:
  static constexpr std::int32_t kLeft = 690, kTop = 344, kWidth = 101, kHeight = 102;
  static constexpr std::uint8_t kFlashes = 12;
  static constexpr std::uint32_t kFlashMs = 400, kCancelLockMs = 300000;

  Tmir_Radar();

  // Made and added when there is none.
  static Tmir_Radar& Ensure();
  static void CloseInstance();

  // A reading: both ticks := now, the level, the area and the direction 1..8.
  void TakeReading(std::uint8_t level, std::uint8_t direction, std::uint16_t areaId);
  void ShowResult(std::uint8_t direction);
  void ApplyClick();
  void CancelClick();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::int32_t MarkPicture = -1, RedSweep = -1, GreenSweep = -1, YellowSweep = -1, NoApplyPicture = -1, NoCancelPicture = -1;
  PixelRect MarkRect;
  std::int32_t MarkX = 0, MarkY = 0;
  std::uint8_t FlashCount = 0, SweepFrame = 0;
  Tqe_Button* ApplyButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::uint32_t LastSoundTick = 0;
  std::uint8_t Level = 5;
  std::uint16_t AreaId = 0;
  std::uint32_t LastFrameTick = 0, ReadingTick = 0;

 private:
  void DrawSweep(std::int32_t sheet, std::uint32_t interval);
};

Tmir_Radar* Radar();

}  // namespace xv
