// The running sword game (games 30 and 61): assassins of three kinds come at a running swordsman
// one at a time; a press inside an arrived one before it strikes kills it, a press on the runner
// jumps over a dart. Ten kills win; a strike on the ground or 60 s lose. Game 61 under the
// control bar's event kind 3 reports the outcome with the event result message instead of
// leaving the table.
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

inline constexpr std::int32_t kKillAssassinGame = 30;
inline constexpr std::int32_t kKillAssassinEventGame = 61;

struct Rmir_AssassinKind {
  PixelRect HitRect{};
  struct Frame {
    std::int32_t X = 0, Y = 0;
    Tqe_Mem8bit Picture;
  };
  std::array<Frame, 5> Frames;
  std::int32_t HalfWidth = 0, Height = 0;  // of the fifth sheet's halves
};

class Tmir_KillAssassin : public IMiniGame {
 public:
  Tmir_KillAssassin();
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  static constexpr PixelRect kPlayerRect{130, 217, 294, 482};

  Tqe_PlainPic Background;
  std::array<Tqe_PlainPic, 3> RoadPics;
  std::array<Rmir_AssassinKind, 3> Assassins;
  std::array<Tqe_Mem8bit, 5> KillerPics;
  Tqe_Mem8bit DartPic, BloodPic;
  std::int32_t PlayerX = 80, PlayerY = 217;
  std::int32_t DartX = 292, DartY = 255;
  TlfTime RoadWatch, RunWatch, JumpWatch, StepWatch, HitWatch, BloodWatch, DartWatch;
  std::uint8_t RoadFrame = 0;
  std::uint8_t Jumping = 0, JumpFalling = 0;
  std::uint8_t Slashing = 0;
  std::uint32_t SlashTick = 0;
  std::uint8_t Kind = 0, Step = 0;
  std::uint8_t Arrived = 0;
  std::uint32_t ArriveTick = 0;
  std::uint8_t Struck = 0;
  std::uint8_t AssassinGone = 0;
  std::uint32_t GoneTick = 0;
  std::uint16_t Kills = 0;
  std::uint8_t PlayerHit = 0, Bleeding = 0, DartFlying = 0;
  std::uint8_t Started = 0, Presses = 0;
  std::uint32_t PlayStart = 0;
  std::uint8_t Ended = 0, Lost = 0;
  std::uint32_t EndTick = 0;

 private:
  void DrawAssassin();
  void DrawRunner();
  void Finish();
};

}  // namespace xv
