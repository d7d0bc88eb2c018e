// The lantern riddles of scene 2808: twenty riddle lanterns at fixed map points. A click on an
// answerable lantern asks the server for its riddle (0x94 15), which the quiz window asks in its
// lantern mode; an answered lantern shows its riddle, answer, winner and prize to whoever points
// at it. One handler exists from 181/17 until 181/18, 188/77 (byte 2) or the own character's
// placement on a map.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/hit_object.h"
#include "windows/ods_stitch_qa.h"

namespace xv {

class Tqe_MapCtrl;

inline constexpr std::uint16_t kRiddleLanternMap = 2808;

class TOds_GuessLight : public HitObject {
 public:
  static constexpr std::int32_t kWidth = 95, kHeight = 204, kFrames = 5;
  static constexpr std::uint32_t kStepMs = 250;
  // Steps the animation, draws the frame into the scene picture, glows while answerable and takes
  // the mouse over an opaque pixel.
  void PaintAndHitTest(std::int32_t originX, std::int32_t originY, std::uint32_t now, bool ownOnMap);
  void DrawLantern(std::int32_t originX, std::int32_t originY, std::uint32_t now);
  // Light mask pair 1..4 merged into the light buffer with its centre at the screen point.
  void DrawLightMask(int kind, std::int32_t centreX, std::int32_t centreY) const;
  // Riddle, answer, winner and prize under the lantern (the one under the mouse).
  void DrawInfo(std::int32_t originX, std::int32_t originY) const;
  // When no riddle quiz is open and the lantern is answerable: remembered and asked (0x94 15).
  void Click();

  std::int32_t HalfStep = 0, Frame = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t Number = 0;
  std::int32_t Picture = -1;
  std::uint32_t AnimationTick = 0;
  bool Answerable = true;
  std::string RiddleText, AnswerText, WinnerName, PrizeName;
  std::int32_t RiddleNumber = 0;
};

class TOds_GuessLightHandler {
 public:
  static constexpr int kLanterns = 20;
  // The lanterns at their points and the riddle table of "dat\lightQAs.dat" (empty when the file
  // is missing or broken).
  TOds_GuessLightHandler();
  void AddVisibleLanterns(Tqe_MapCtrl& view, std::uint16_t sceneMap);
  // Up to twenty u16 riddle numbers, lanterns 1.. in order; 0 marks an answered lantern.
  void SetRiddles(std::string_view body);
  void SetRiddle(int number, int riddleNumber);
  void Disable(int number);
  // Lantern byte, int32 winner id, u16 prize item id.
  void SetAnswered(std::string_view body);
  TOds_GuessLight* Lantern(int number) const;
  // The riddle's record of a 1-based number; none outside the table.
  const QuizQuestion* Riddle(int riddleNumber) const;

  std::array<std::unique_ptr<TOds_GuessLight>, kLanterns> Lanterns;
  std::vector<QuizQuestion> Riddles;
  std::uint8_t ClickedLantern = 0;
  bool QuizOpen = false;
};

TOds_GuessLightHandler* GuessLights();
TOds_GuessLightHandler& CreateGuessLights();
// The lanterns and the handler freed.
void ClearGuessLights();

}  // namespace xv
