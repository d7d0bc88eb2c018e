// The blade duel (game 28): each bout rolls eight arrows for about four seconds; then the player
// has three seconds to type them with the arrow keys. A whole sequence is a hit of the right
// fighter, a wrong key or the time running out costs a life. Five hits win, five lives lost
// lose; the game ends itself 3 s after the duel is decided. Times on the frame clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

class TOma_FastBlade final : public IMiniGame {
 public:
  static constexpr std::int32_t kArrows = 8;
  static constexpr std::int32_t kHitsToWin = 5, kLives = 5;
  static constexpr float kCountStep = 0.0938f;

  TOma_FastBlade();

  void Tick() override;
  void Draw() override;
  void KeyDown(std::uint16_t& key, platform::ShiftState) override;

  void NewBout();
  // 1 left attack, 2 right attack, 3 input time, 4 blood pause, 5 end.
  void RunTimer(int kind);

  std::vector<std::uint8_t> DecodeBuffer;
  Tqe_PlainPic Background;
  Tqe_Mem8bit LeftBar, RightBar, LeftStand, RightStand, ArrowPics, InputBack, InputMarks, TypedPics;
  Tqe_Mem8bit LeftAttack1, LeftAttack2, RightDefend, RightAttack1, RightAttack2, LeftDefend, Blood;
  bool Countdown = false, Typing = false, LeftAttacking = false, InputOpen = false, RightAttacking = false;
  bool LeftPose2 = false, RightPose2 = false, InputWatch = false;
  bool TimedOut = false, BloodShown = false, BoutOver = false, EndPending = true;
  std::int32_t Lives = kLives;
  std::int32_t Hits = 0;
  std::int32_t Typed = 0;
  std::int32_t PoseSteps = 0;
  std::int32_t Outcome = 0;  // 0 playing, 1 won, 2 lost
  bool Over = false;
  std::array<std::uint8_t, kArrows> Arrows{};  // 0 up, 1 down, 2 left, 3 right
  std::uint32_t RollTime = 0, BoutTime = 0, CountTime = 0, LeftPoseTime = 0, RightPoseTime = 0, BloodTime = 0,
                StopTime = 0, EndTime = 0;
  bool Rolling = false;
  std::array<std::uint8_t, kArrows> TypedArrows{};
  float TimeLeft = 3.0f;
  bool Ended = false;

 private:
  void Fail();
  void DrawBlood(std::int32_t x, std::int32_t y);
  void DrawLeftBar();
  void DrawRightBar();
};

}  // namespace xv
