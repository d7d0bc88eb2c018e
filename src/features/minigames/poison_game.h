// The poison game (games 7 and 49): five creatures come out of five holes in waves and walk from
// hole to hole; the player grabs the wanted one with the drawn hand and drops it into the jar
// for its number + 1 points, for 60 seconds. Game-area coordinates throughout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TPoisonCreature {
  std::int32_t X = 0, Y = 0;
  std::int32_t DrawY = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::int32_t DX = 0, DY = 0;
  std::int16_t HalfWidth = 46, HalfHeight = 30;
  std::int16_t HoleX = 0, HoleY = 0;
  std::uint16_t Speed = 0;
  std::uint8_t Kind = 0;
  bool Gone = true;
  bool FacesLeft = false, FacesRight = false;
  std::uint32_t PauseStart = 0, MoveStart = 0;
  std::uint8_t Hole = 1, TargetHole = 1;
  std::int32_t TargetX = 0, TargetY = 0;
  bool Caught = false;
  bool Paused = false;
  bool Grabbed = false;
  bool Rising = true, Falling = false;
  // Creatures 1 and 2 stop once per wave.
  bool PausedThisWave = false;
};

class TPoison final : public IMiniGame {
 public:
  static constexpr std::uint16_t kNoCreature = 7;
  static constexpr std::int32_t kCreatures = 5;

  struct HoleRow {
    std::int16_t x, y;
    std::vector<std::uint8_t> next;
  };
  struct CreatureRow {
    std::uint16_t points, speed;
    std::int32_t boxX, boxY, boxWidth, boxHeight;
    std::int32_t rowLeft, rowRight;  // top of the walking rows facing left / right
    std::int32_t signTop;
  };
  static const std::array<HoleRow, 6>& Holes();  // 1..5
  static const std::array<CreatureRow, kCreatures>& CreatureTable();
  static constexpr std::string_view kWantedWeights = "0113001234012000123401210";

  TPoison();

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) override;

  void StartWave();
  void ChooseWanted();
  void ChooseTargetHole(std::int32_t n);
  void MoveCreature(std::int32_t n);
  bool TryGrab(std::int32_t n);
  bool TryDropInJar(std::int32_t n) const;
  bool PassesMidway(std::int32_t n) const;
  bool InWave(std::int32_t n) const;

  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::uint16_t Score = 0;
  std::uint8_t WaveSize = 0, WaveGone = 0;
  std::uint8_t Wanted = 0;
  std::string WaveCreatures;
  std::int32_t SecondsLeft = 60;
  std::uint16_t CreatureFrame = 1, JarFrame = 0;
  std::uint16_t HeldCreature = kNoCreature;
  std::uint16_t HandState = 1, HandFrame = 0;
  std::uint16_t HopSpeed = 40;
  std::uint32_t FrameStepTick = 0, ClockTick = 0, HopStart = 0, JarTick = 0, HandTick = 0, TimeUpTick = 0;
  bool GrabbedThisTick = false, Holding = false, Pressed = false;
  Tqe_Mem8bit CreatureSheet, HoleCovers, JarSheet, HandSheet;
  FrameBars Bars;
  std::array<TPoisonCreature, kCreatures> Creatures{};
  std::int32_t PressX = 0, PressY = 0, ReleaseX = 0, ReleaseY = 0;
  TOds_Number Clock;

 private:
  void PlaceAtHole(TPoisonCreature& c, std::uint8_t hole);
  void Arrive(TPoisonCreature& c);
  void DrawCreatures();
  void DrawHand(std::int32_t mx, std::int32_t my);
};

}  // namespace xv
