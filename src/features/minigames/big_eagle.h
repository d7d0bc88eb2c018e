// The eagle flight (game 8): the man rides one of three eagles flying back and forth across a
// valley and jumps onto the eagle above with a left click; the topmost one scrolls the valley
// down and brings a new set of eagles; nine climbs carry him out. Ten lives, 121 seconds; the
// outcome is the climbs made. Game-area coordinates throughout.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TEagleState {
  std::int32_t X = 0, Y = 0;
  std::uint8_t Pattern = 1;
  std::uint32_t DrawTick = 0;
  std::uint32_t StepTick = 0;
  std::uint16_t Speed = 0;
  std::int16_t LeftTurn = -10, RightTurn = 480;
  bool Carrying = false;
  bool MovingLeft = false, MovingRight = false;
};

class TBigEagle final : public IMiniGame {
 public:
  struct FlightPattern {
    std::uint16_t speed;
    std::int16_t leftTurn, rightTurn;
  };
  static const std::array<FlightPattern, 10>& Patterns();  // 1..9
  static constexpr std::string_view kLayout = "146752689624476924668";

  TBigEagle();

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  void DrawEagles();
  bool ScrollStep();
  void FlyAway();
  void CopyEagle(std::size_t to, std::size_t from);
  void DrawMan();
  // The patterns of eagles 0..2 for the current stage.
  void TakeStagePatterns();

  std::array<Tqe_PlainPic, 3> Valley;  // "m1".."m3"
  std::vector<std::uint8_t> DecodeBuffer;
  std::uint8_t ScrollSpeed = 18;
  std::uint8_t ManFrame = 1, WingFrame = 1;
  std::uint32_t WingTick = 0, EndTick = 0, ManTick = 0, ScrollTick = 0, ClockTick = 0;
  std::int32_t SplitRow = 480, ScrolledRows = 0;
  bool FirstBelow = true;
  bool Won = false, Lost = false;
  std::uint8_t Lives = 10;
  std::int32_t ManX = 295, ManY = 350;
  bool ManFacesLeft = false, ManFacesRight = false;
  std::int16_t SecondsLeft = 121;
  Tqe_Mem8bit EagleSheet, ManSheet;
  FrameBars Bars;
  bool Scrolling = false, Jumping = false, JumpRequested = false, Falling = false;
  std::uint8_t Stage = 1;
  std::uint8_t Pose = 1;
  std::uint32_t JumpStart = 0;
  std::array<TEagleState, 4> Eagles{};

 private:
  void DrawEagle(const TEagleState& eagle);
  void Land(std::size_t i);
};

}  // namespace xv
