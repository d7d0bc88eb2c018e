// Grab the birds (games 5, 25 and 64): birds fly across the picture; the player grabs one with
// the left button, drags it and releases it over the blinking cage of four; every caged bird
// moves the blinking to another cage. All birds within 60 seconds win. Game 64 reports its
// result to the server itself. Game-area coordinates throughout.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TBirdRec {
  std::int32_t X = 0, Y = 0;
  std::int32_t BaseX = 0, BaseY = 0;
  std::int32_t TargetX = 0, TargetY = 0;
  std::int32_t DX = 0, DY = 0;
  bool Caught = false;
  bool Held = false;
  std::uint8_t Facing = 3;
  std::uint32_t MoveTime = 0;
};

class TBird final : public IMiniGame {
 public:
  // The cages' top left corners in the game area (1..4 at 0..3); a cage takes 110 x 116.
  static const std::array<std::pair<std::int32_t, std::int32_t>, 4>& Cages();

  // `birds` birds (at least one) at `level` (1..5) for the game number.
  TBird(std::int32_t birds, std::int32_t level, std::int32_t gameNumber);

  // The step with the window manager's last mouse point.
  void Tick() override;
  // The step with the mouse at the game-area point (mx, my).
  void TickAt(std::int32_t mx, std::int32_t my);
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  bool TryGrab(std::int32_t bx, std::int32_t by);
  bool TryCage();
  void DrawCages();
  void NewFlight(TBirdRec& bird);

  std::vector<TBirdRec> Birds;
  std::int32_t BirdSpeed = 8;
  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::uint32_t FlapTime = 0, SecondTime = 0, CageTime = 0, EndTime = 0;
  std::uint8_t FlapFrame = 1, CageFrame = 1;
  std::int32_t Countdown = 63;
  std::int32_t Remaining = 0;
  std::int32_t Visible = 0;
  std::uint16_t Cage = 1;
  std::uint16_t CallEvery = 7;
  Tqe_Mem8bit BirdSheet, CageSheet;
  bool Grabbing = false;
  bool ResultPending = true;
  std::int32_t DownX = 0, DownY = 0, UpX = 0, UpY = 0;
  TOds_Number Board;

 private:
  std::int32_t gameNumber_ = 0;
};

// The level of a bird game: N div 9 for game 5, 5 for the others.
std::int32_t BirdLevelOf(std::int32_t gameNumber, std::int32_t birds);

}  // namespace xv
