// The fruit-catching game (games 12 and 54): fruits fall from the top of the picture and the
// figure, sent left or right by clicks, catches them along the bottom. Five kinds score a
// point, the bad fruit costs five; the release of the 60th good fruit ends the game with the
// score. Screen points; the picture lies at (80, 0). Steps on the monotonic clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TFruitFigure {
  static constexpr std::int32_t kStanding = 1, kWalking = 2;
  std::int32_t X = 400, Y = 405;
  std::int32_t Mode = kStanding;
  std::int32_t Dir = 0;  // 1 right, -1 left
  std::int32_t WalkFrame = 0;
  std::int32_t TargetX = 400, TargetY = 405;
  std::int32_t Effect = -1;  // 1 hit by the bad fruit, 2 caught a good one
  std::int32_t EffectTicks = -1;

  void Step();
  void SetMode(std::int32_t mode);
  PixelRect Cell() const;
};

struct TFruitSlot {
  static constexpr std::int32_t kFree = -1, kFalling = 1;
  std::int32_t State = kFree, Kind = -1, X = 0, Y = 0;
};

class CFruit final : public IMiniGame {
 public:
  static constexpr std::int32_t kSlots = 20;
  static constexpr std::int32_t kBadFruit = 5;
  static constexpr std::int32_t kGoodFruitsToEnd = 60;

  CFruit();

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  MiniGameFinal FinalResult() const override { return {.fruitScore = Score}; }

  void AddFruit();
  void Fall();
  void Catch();

  Tqe_PlainPic Background;
  Tqe_Mem8bit Sheet;
  std::array<TFruitSlot, kSlots> FruitSlots{};
  TFruitFigure Figure;
  std::int32_t LastDropX = 0, LastDropY = 0;
  std::int32_t Released = 0;
  std::int32_t Score = 0;
  bool Ended = false;
};

}  // namespace xv
