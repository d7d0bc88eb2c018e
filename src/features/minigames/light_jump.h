// Light-foot jumping (game 4): trunks and rocks drift up a stream, swinging left and right; the
// figure stands on them, runs toward the mouse and jumps left (left button) or right (right
// button) for 60 seconds. TFlyStone keeps the background, the drifting objects and the
// countdown, TPlayerJump the figure. Game-area coordinates throughout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TDriftObject {
  std::int32_t X = 0, Y = 0;
  std::int32_t BaseX = 0, BaseY = 0;
  std::int32_t LeftX = 0, RightX = 0;
  std::int32_t Dest = 0;
  std::int32_t Kind = 1;
  std::uint16_t AnimFrame = 0;
  std::uint32_t SwingTime = 0, RiseTime = 0, AnimTime = 0;
};

class TPlayerJump;

class TFlyStone {
 public:
  struct KindRow {
    std::int32_t width, height, lift;
  };
  // Kinds 1..4: 1 trunk, 2 and 3 rocks, 4 sinking trunk.
  static const KindRow& KindOf(std::int32_t kind);
  static constexpr std::string_view kLayout = "121131411311311141141211141121";
  static constexpr std::size_t kObjects = 6;

  TFlyStone();
  void Tick();
  void Draw();
  void Respawn(std::size_t i);

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::uint32_t SpawnTime = 0, SecondTime = 0, SinkTime = 0;
  std::int32_t Countdown = 60;
  std::int32_t Active = 1;
  std::uint16_t RiseSpeed = 7, SwingSpeed = 20;
  std::int32_t ObjWidth = 168, ObjHeight = 34;
  std::array<TDriftObject, kObjects> Objects{};
  bool Sinking = false;
  Tqe_Mem8bit TrunkSheet, RockSheet1, RockSheet2, TopStrip;
  TOds_Number Board;
  TPlayerJump* Figure = nullptr;

 private:
  void PlaceX(TDriftObject& o, std::uint32_t destChoices);
};

class TPlayerJump {
 public:
  explicit TPlayerJump(TFlyStone& stones);
  void Tick(std::int32_t mx);
  void Draw();
  void DrawOverlay() const;
  void RestartWalk();

  // The hazard points along the top.
  static const std::array<std::int32_t, 17>& HazardX();

  std::int32_t X = 0, Y = 0, BaseX = 0, BaseY = 0;
  std::int32_t DX = 0;
  std::int32_t HalfWidth = 42;
  Tqe_Mem8bit Sheet;
  std::uint32_t StumbleTime = 0;
  std::int32_t Life = 37;
  std::uint16_t FallBoost = 7, JumpSpeed = 45;
  std::uint32_t MoveTime = 0, FrameTime = 0, EndTime = 0;
  std::uint16_t Frame = 1, IdleFrame = 1;
  bool InAir = false, Lost = false, ResultPending = true;
  bool RunLeft = false, RunRight = false;
  bool LeftJump = false, RightJump = false;

 private:
  TFlyStone& stones_;
};

// Game 4 as the host runs it.
class TLightJumpGame final : public IMiniGame {
 public:
  TLightJumpGame();
  void Tick() override;
  void Draw() override;
  void DrawOverlay() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) override;

  std::unique_ptr<TFlyStone> Stones;
  std::unique_ptr<TPlayerJump> Figure;
};

}  // namespace xv
