// Odd or even (game 21): a bet on the parity of two thrown dice, a 13-step shake, the verdict,
// and the table left 3 s after the first verdict showed (or at once by the leave button).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/lf_time.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kOddEvenGameNumber = 21;

class Tmir_OddEvenGame : public IMiniGame {
 public:
  Tmir_OddEvenGame();
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  bool SumIsEven() const { return (Die1 + Die2) % 2 == 0; }

  Tqe_PlainPic Background;
  std::array<Tqe_Mem8bit, 6> DiceFaces;
  std::array<Tqe_Mem8bit, 13> ShakeFrames;
  Tqe_Mem8bit ThrowUpPic, ThrowDownPic, LeaveUpPic, LeaveDownPic;
  std::int32_t OddPicNo = -1, OddOnPicNo = -1, EvenPicNo = -1, EvenOnPicNo = -1;
  std::uint8_t ThrowPressed = 0, LeavePressed = 0;
  std::uint8_t OddSelected = 0, EvenSelected = 0;
  std::uint8_t BetEven = 0, HasBet = 0;
  std::uint8_t ThrowRequested = 0, Shaking = 0;
  TlfTime ShakeWatch;
  std::int32_t ShakeFrame = 0, ShakeTicks = 0;
  std::int32_t Die1 = 0, Die2 = 0;
  std::uint8_t Ended = 0;
  std::uint32_t EndTick = 0;
  std::uint8_t LeaveRequested = 0;
};

}  // namespace xv
