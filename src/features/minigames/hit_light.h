// The acupoint lights (games 2, 18 and 46): in each stage some of the figure's 20 acupoints light
// up one after another and the player clicks them from memory in the same order; a wrong
// acupoint ends the game, a click beside all of them is ignored. Game 2 plays stages of 3..11
// lights, game 46 of 3..7, game 18 one stage of the size the host chose. Positions are
// game-area points.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct THitLightPoint {
  std::int32_t X = 0, Y = 0;
  std::uint32_t Time = 0;
  std::uint16_t Frame = 0;
};

class THitLight final : public IMiniGame {
 public:
  static constexpr std::size_t kPoints = 20;
  // The acupoints' game-area positions by index.
  static const std::array<std::pair<std::int32_t, std::int32_t>, kPoints>& Acupoints();
  // Whether acupoint (x, y)'s hit area holds the point: 3 pixels before it to 21 after it.
  static bool InHitArea(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py);
  // The order number n's part of the number sheet; kind 2 is the missed light's row.
  static PixelRect NumberRect(std::int32_t kind, std::int32_t n);

  // level 0 plays stages 3..11 (kind 1: 3..7); another level plays that one stage.
  THitLight(std::uint8_t level, std::uint8_t kind);

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void CheckClick();

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::uint32_t ShowTime = 0, DoneTime = 0, SparkTime = 0, EndTime = 0;
  Tqe_Mem8bit LightSheet, NumberSheet;
  std::uint16_t LightCount = 3;
  std::uint16_t Shown = 0;
  std::uint16_t NextIndex = 0;
  std::uint16_t DoneCount = 0;
  std::uint16_t SparkFrame = 0;
  std::uint16_t SparkX = 0, SparkY = 0;
  std::vector<std::int32_t> Sequence;
  std::vector<std::int32_t> HitList;
  std::array<THitLightPoint, kPoints> Lights{};
  bool InputOn = false, StageDone = false, Failed = false, Complete = false;
  std::uint8_t Level = 0;
  std::uint8_t FinalCount = 11;
  std::int32_t ClickX = 0, ClickY = 0;

 private:
  // LightCount different acupoints in showing order.
  void FillSequence();
  void DrawHitLights();
  bool ClickOn(std::int32_t index) const;
};

}  // namespace xv
