// Clay dolls (game 23): six stages of 3 to 18 dolls hidden on a picture, each found by a click
// within the stage's time. All six stages win; a stage's time running out loses, and the missed
// dolls blink in bright patches for 5 s before the table is left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kDirtDollGame = 23;

struct DirtDollStage {
  std::int32_t dolls;
  std::uint32_t limitMs, leaveMs;
};
// Stages 1..6.
const DirtDollStage& DirtDollStageOf(int stage);

class Tmir_FindDirtDollGame : public IMiniGame {
 public:
  struct Doll {
    std::uint8_t Kind = 0;
    PixelRect HitRect{};
    std::uint8_t Caught = 0;
    std::int32_t X = 0, Y = 0;
  };

  Tmir_FindDirtDollGame();
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void NextStage(int stage);
  // A bright patch of light mask `kind` centred at (x, y), when the own character is on the
  // scene's map.
  static void AddLightSpot(std::int32_t kind, std::int32_t x, std::int32_t y);
  // The countdown's number `sinceIntro` ms after a stage's introduction began.
  static std::int32_t SecondsLeft(int stage, std::uint32_t sinceIntro);
  // The highest stage reached (1..6), 7 once won.
  int Stage() const;

  std::array<std::uint8_t, 6> BgChoice{};
  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::array<Tqe_Mem8bit, 3> DollPics;
  std::array<Doll, 18> Dolls;
  std::array<std::uint8_t, 7> StageFlags{};
  std::uint8_t CaughtInStage = 0, CaughtTotal = 0;
  std::uint8_t CanClick = 0, Intro = 0;
  std::uint32_t StageStart = 0, IntroStart = 0;
  std::uint8_t WinTimerOn = 0;

 private:
  void LoadBackground(int stage);
  void PlaceDolls(int count);
};

}  // namespace xv
