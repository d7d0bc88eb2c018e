// Find the cake (game 22): 24 flickering cakes, five tries and a time limit; a click finds the
// hidden token by chance, drawn on the games' generator. The outcome (1 found, 0 not) is reported
// when the game ends, three seconds after it is decided.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "core/rov_time.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kWantCakeGame = 22;

class TROV_WantCake : public IMiniGame {
 public:
  static constexpr std::uint8_t kRunning = 0, kEnded = 2;
  static constexpr std::int32_t kCells = 24, kTries = 5, kLimitSeconds = 105, kIntroSeconds = 5;

  TROV_WantCake();
  // The frame step; it draws too. The host's row for this game routes drawing and the left
  // press only, so the step runs from Draw.
  void Tick() override;
  void Draw() override { Tick(); }
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Cell 1..24 holding a screen point, 0 for none.
  static std::int32_t CellAt(std::int32_t x, std::int32_t y);
  // Whether cell i hides the token: up to four draws of 0..4, each only when the earlier failed.
  static bool FindsToken(std::int32_t cell);
  // The line shown over the found token: "找到了" and the token's name.
  static Bytes FoundMessage();
  // 105 less the whole seconds since creation.
  std::int32_t SecondsLeft() const;

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::array<Tqe_Mem8bit, 6> CakePics;
  Tqe_Mem8bit OpenPic, MissPic, StartPic, TokenPic;
  std::int32_t Flicker = 1;
  std::uint8_t Tries = kTries;
  std::uint8_t State = kRunning;
  std::uint64_t StartTick = 0;
  bool Intro = true, Banner = true, Playing = false, Ending = false, MissShown = false, Found = false;
  ROVTime MissWatch, IntroWatch, BannerWatch, EndWatch;
};

}  // namespace xv
