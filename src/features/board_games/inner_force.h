// Inner force (game 29): six people whose rings of inner force drain at random; a click refills
// one step of a ring. Sixty seconds with all six standing win; one ring past 15 loses.
#pragma once

#include <array>
#include <cstdint>

#include "core/lf_time.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kInnerForceGame = 29;

struct Rmir_ForceMan {
  PixelRect HitRect{};
  std::int32_t X = 0, Y = 0;
  std::uint8_t Drain = 0;
  Tqe_Mem8bit StandPic, FallPic, RingPic;
};

class Tmir_InterForce : public IMiniGame {
 public:
  Tmir_InterForce();
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  // One step of the rings' emptying, by the time since the last step.
  void DrainStep();

  Tqe_PlainPic Background;
  std::array<Rmir_ForceMan, 6> Men;
  Tqe_Mem8bit PlayerPic, RoundPic;
  std::uint8_t Started = 0;
  std::uint32_t PlayStart = 0, DrainTick = 0;
  std::uint8_t Won = 0, Lost = 0;
  std::uint32_t LostTick = 0;
  TlfTime WinWatch;
  std::int32_t FlyX = 15, FlyY = 10;
};

}  // namespace xv
