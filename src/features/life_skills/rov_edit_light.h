// The light demonstration stage (scene kind 10): TROV_EditLight plays a self-made art's light
// effect, four pictures one after another with cross-overs laid additively over a scenery with
// the performer, the target and three onlookers, and TROV_KFDemo, its small window, plays it
// again or closes the stage (the target cannot).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/rov_time.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Man;

class TROV_EditLight {
 public:
  static constexpr int kNoLayer = 5;
  static constexpr std::int32_t kEffectSide = 350;

  TROV_EditLight();

  // Mode 1 on creation, 2 to give an open stage a new effect: the frame ends from the four
  // effect numbers, their pictures ("1" and the number in three digits, from KongFu6, else
  // KongFu7), the ids and the sound, which plays; the step restarts.
  void LoadEffect(std::int32_t performerId, std::int32_t targetId, int mode, std::string_view sound,
                  const std::array<std::uint8_t, 4>& effects);
  // One frame: the stopwatch paces the steps (a step at most every other frame at 10 ms).
  void Tick();
  // The scenery, the figures with their bands, then the effect's layers.
  void Draw();
  // The performer in front at (600, 400) and the target behind at (570, 280) (the own figure at
  // (600, 280) when the player is the target), each with its two bands, the own one first; then
  // the three onlookers.
  void DrawFigures() const;
  void DrawFigure(const Tqe_Man* man, std::int32_t x, std::int32_t y) const;
  // The bar picture's two bands: the first as long as the bar counter, the second by `secondBand`.
  void DrawBands(std::int32_t x, std::int32_t y, std::int32_t secondBand) const;
  // Step time: 50 ms while the whole effect is shorter than 25 frames, else 10 ms.
  std::uint32_t StepMs() const { return FrameEnds[3] < 25 ? 50 : 10; }

  Tqe_PlainPic Background;
  std::array<Tqe_Mem8bit, 4> Effects;
  Tqe_Mem8bit Bar;
  std::array<int, 4> FrameEnds{};
  std::int32_t EffectX = 200, EffectY = 50;
  std::int32_t Step = 0;
  int Layer1 = 0, Layer2 = 0, Frame1 = 0, Frame2 = 0;
  int FigureFrame = 0, FigureAction = 5, BarCounter = 0;
  ROVTime Clock;
  std::int32_t PerformerId = 0, TargetId = 0;
  std::string Sound;
  std::uint8_t PreviousSceneKind = 0;
};

class TROV_KFDemo : public Tqe_Form {
 public:
  TROV_KFDemo();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Step and both frames back to 0, the sound again.
  void Replay();
  // A left press inside (17, 95)-(780, 440) puts the effect's corner 175 up and left of it and
  // plays it again.
  void StageClick(std::int32_t x, std::int32_t y, bool left);
  // Only a performer may close the stage.
  void CloseClicked();

  std::int32_t Frame = -1;
  Tqe_Button* ReplayButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

TROV_EditLight* EditLight();
TROV_KFDemo* KFDemo();
// The stage made (the scene kind kept and set to 10) when missing, with its window, and the
// effect loaded in mode 1, or in mode 2 when a stage was open.
void ShowLightDemo(std::int32_t performerId, std::int32_t targetId, std::string_view sound,
                   const std::array<std::uint8_t, 4>& effects);
// The window removed and the stage freed: the target's scene goes back to the kind it found; a
// performer's goes to the light stage when its panel is open (shown again), else back as well.
void CloseLightDemo();

}  // namespace xv
