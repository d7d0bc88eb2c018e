// The bee-catching game (game 13): bees fly over the picture; a click catches one onto the
// cursor and its release on the blinking hive scores a point. 60 seconds; the cursor's shape is
// the player's state (ready, missed, carrying). Screen points; the picture lies at (80, 0).
// Steps on the monotonic clock.
#pragma once

#include <array>
#include <cstdint>

#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TBeeSlot {
  static constexpr std::int32_t kFree = -1, kFlying = 1;
  std::int32_t State = kFree, X = 0, Y = 0, Dir = 1, TargetX = 0, TargetY = 0;
};

class CBee final : public IMiniGame {
 public:
  static constexpr std::int32_t kBees = 5;
  static constexpr std::int32_t kCursorReady = 19, kCursorMissed = 20, kCursorCarrying = 21;
  static constexpr std::array<std::array<std::int32_t, 2>, 3> kHives{{{210, 86}, {400, 86}, {600, 86}}};

  CBee();

  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  void AddBee();
  void Retarget(TBeeSlot& bee);
  void MoveBees();
  bool CatchBee(std::int32_t x, std::int32_t y);
  void SelectCursor(std::int32_t slot);

  Tqe_PlainPic Background;
  Tqe_Mem8bit Sheet;
  std::array<TBeeSlot, kBees> Bees{};
  std::int32_t TargetHive = 0;
  std::int32_t HiveFrame = 0;
  std::int32_t Score = 0;
  std::int32_t SecondsLeft = 60;
  std::int32_t Cursor = kCursorReady;
  bool Ended = false;
};

}  // namespace xv
