// Fly swatting (game 27): fifteen flies buzz above a figure; the arrow keys strike left, up or
// right, and every fly in the struck area dies and falls. All fifteen within 50 s win; Escape
// leaves at once. Flies in game-area points; times on the frame clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct Trx_Fly {
  std::uint32_t FlapTime = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t Heading = 1;  // 1 down, then clockwise by eighths to 8 down-left
  std::uint32_t ChangeTime = 0;
  bool Dead = false;
  bool Resting = false;

  // One frame of a live fly: a step unless resting, turned off the edges, drawn with its wings.
  void FlyAndDraw(const Tqe_Mem8bit& sheet, bool flying);
  void DrawFalling(const Tqe_Mem8bit& sheet);
  // Left and top edges inside, right and bottom outside.
  static bool HitBy(const PixelRect& r, std::int32_t x, std::int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  }
};

class Trx_FlapFly final : public IMiniGame {
 public:
  static constexpr std::int32_t kTotal = 15;
  static constexpr std::int32_t kPlaySeconds = 50;

  Trx_FlapFly();

  void Start();
  void Tick() override;
  void Draw() override;
  void KeyDown(std::uint16_t& key, platform::ShiftState) override;
  void KeyUp(std::uint16_t& key, platform::ShiftState) override;

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  Tqe_Mem8bit ManStand, ManLeft, ManUp, ManRight, HitPic, Panel, FlySheet;
  std::int32_t Pose = 0;  // 0 standing, 1 left, 2 up, 3 right strike
  PixelRect LeftRect{75, 40, 113, 76}, UpRect{245, 7, 283, 43}, RightRect{475, 45, 513, 81};
  std::int32_t Total = kTotal;
  std::int32_t Remaining = kTotal;
  std::int32_t HitPose = 0;
  std::uint32_t StartTime = 0, PoseTime = 0, WinTime = 0;
  bool KeyReady = true;
  std::array<Trx_Fly, kTotal> Flies{};
  bool Ended = false;

 private:
  void End();
  std::int32_t SecondsSince(std::uint32_t since) const;
};

}  // namespace xv
