// The catching game (games 14, 47, 48, 52, 60 as variants 0..4): thirty people or things fall
// one after another; the catcher walks the ground after the mouse or the arrow keys and catches
// them. Misses up to the variant's limit end the game early; 28 caught of 30 win, and variants 1
// and 4 report the count. Screen coordinates; the background lies at (80, 10).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/lf_time.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TCatchPerson {
  static constexpr std::uint8_t kFalling = 0, kCaught = 1, kOnGround = 2, kGone = 3;
  std::uint8_t Kind = 1;
  std::uint8_t FallSpeed = 1;
  std::int32_t X = 0, Y = 0;
  std::uint8_t PersonState = kFalling;
  TlfTime FrameWatch, GroundWatch;
  std::int32_t Frame = 0;  // 0..3 falling, 4 caught, 5 on the ground
};

class TLF_CatchManHandle final : public IMiniGame {
 public:
  static constexpr std::uint8_t kWalkLeft = 0, kStanding = 1, kWalkRight = 2, kCatching = 3;
  static constexpr std::int32_t kPeople = 30;
  static constexpr std::int32_t kMostMissedToWin = 2;

  explicit TLF_CatchManHandle(std::uint8_t variant);

  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void KeyDown(std::uint16_t& key, platform::ShiftState) override;

  void Spawn();
  // The frame's people: drawn, moved, caught or landed.
  void StepPeople();
  void StepCatcher();
  void BoundTarget();
  TCatchPerson& Person(std::int32_t n) { return People[static_cast<std::size_t>(n - 1)]; }

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::array<Tqe_Mem8bit, 11> CatcherPics;
  // The six pictures every person shows: four falling frames, caught, on the ground.
  std::array<Tqe_Mem8bit, 6> PersonPics;
  std::uint8_t CatcherState = kStanding;
  std::int32_t CatcherFrame = 1;
  std::int32_t CatcherX = 300, CatcherY = 320;
  TlfTime FrameWatch, MoveWatch, SpawnWatch, PoseWatch;
  std::int32_t TargetX = 300;
  std::int32_t Spawned = 0, Caught = 0;
  std::array<TCatchPerson, kPeople> People{};
  bool Finished = false;
  std::uint32_t FinishTime = 0;
  std::int32_t Misses = 0;
  std::uint8_t Variant = 0;
  std::uint8_t MissLimit = 0;
  std::int32_t CatcherH = 0, CatcherW = 0, PersonW = 0, PersonH = 0;
  bool Ended = false;
};

// Games 14, 47, 48, 52 and 60 into the host, part of RegisterClockGames.
void RegisterCatchGames();

}  // namespace xv
