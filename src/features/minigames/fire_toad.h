// The fire toad (game 15): a man walks through a field of fire after the arrow keys to find the
// fire toad; Space or a held button makes him squat under the two bats. Three steps into fire, a
// bat or 120 seconds fail; the toad wins. Screen points; the picture and the 64 x 48 fire grid
// cover (80, 10)-(720, 490).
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

struct TToadBat {
  std::int32_t X = 0, Y = 0;
  PixelRect Box{};
  std::int32_t Frame = 0;
  TlfTime AnimWatch, TurnWatch;
  std::int32_t BatDir = 0;
};

class TLF_FireToadHandle final : public IMiniGame {
 public:
  static constexpr std::int32_t kColumns = 64, kRows = 48;
  static constexpr std::int32_t kGameSeconds = 120;
  static constexpr std::uint8_t kStanding = 0, kSquatting = 1, kFallen = 2;
  static constexpr std::uint8_t kNotStarted = 0, kWalking = 1, kOver = 2;

  TLF_FireToadHandle();

  void Destroy() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) override { Pose = kSquatting; }
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) override { Pose = kStanding; }
  void KeyDown(std::uint16_t& key, platform::ShiftState) override;
  void KeyUp(std::uint16_t& key, platform::ShiftState) override;

  // Whether the point stands on a fire cell (inside a cell shrunk by a pixel; outside the grid
  // never).
  static bool OnFire(std::int32_t x, std::int32_t y);
  void MoveBat(TToadBat& bat);

  std::array<Tqe_PlainPic, 3> Backgrounds;
  std::vector<std::uint8_t> DecodeBuffer;
  TlfTime BgWatch;
  std::int32_t BgFrame = 1;
  std::int32_t ToadFrame = 1;
  std::int32_t ToadX = 650, ToadY = 370;
  std::array<Tqe_Mem8bit, 4> ToadPics;
  TlfTime ToadWatch;
  std::int32_t ManX = 145, ManY = 440;
  std::int32_t FeetX = 164, FeetY = 475;
  PixelRect ManBox{153, 443, 175, 467};
  std::uint8_t ManDir = 1;  // 1 up, 2 left, 3 down, 4 right
  std::uint8_t Pose = kStanding;
  std::int32_t ManFrame = 1;
  Tqe_Mem8bit WalkPic, SquatPic, FallPic, BatPic;
  TlfTime WalkWatch, FallWatch;
  std::uint8_t Moving = kNotStarted;
  std::int32_t FireSteps = 0;
  std::array<TToadBat, 2> Bats;
  std::uint32_t StartTick = 0;
  bool Won = false;
  PixelRect ToadBox{650, 370, 670, 390};
  std::uint32_t EndTime = 0;
  bool EndArmed = false;
  bool Ended = false;

 private:
  void Fall();
};

}  // namespace xv
