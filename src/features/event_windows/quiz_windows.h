// The quiz event's three windows: the question window the server fills (one answer picked and
// sent per question, hidden between questions, the totals at the end), the score query of the
// command menu, and the prize exchange, where points buy a tier's prizes. Each is one registered
// instance, made when missing and freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "messages/quiz_messages.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"

namespace xv {

class Trov_StitchQA : public Tqe_Form {
 public:
  static constexpr std::uint8_t kNoAnswer = 10;
  // 180, 60, 500 x 400 on "ash006"; OK, the "not over yet" button and the close button.
  Trov_StitchQA();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ShowModal();
  // Finished: closes. Otherwise sends the picked answer (1..4, 11 for none) and hides.
  void Answer();
  void NotOverYet();
  // Leaves the event: the quit request, the notice, the event flag cleared, closed.
  void Quit();
  void Close();

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* SecondButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t AnswerBox = 0, SelectedBox = 0;
  std::uint8_t Selected = kNoAnswer;
  QuizQuestionTexts Texts;
};

class Trov_Inquire_QA : public Tqe_Form {
 public:
  // 300, 200, 254 x 240 on "ash002" with its close button.
  Trov_Inquire_QA();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Line 1 shows the score; line 2 opens the prize exchange with the points and closes, unless
  // one is open. Once the score shows, clicks do nothing.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Close();

  Tqe_Button* CloseButton = nullptr;
  std::uint8_t ScoreShown = 0;
  QuizScoreValues Score;
};

class Trov_QA_Exchange : public Tqe_Form {
 public:
  // 150, 60, 500 x 399 on "clrball3"; close, OK and the four-character count editor showing "0".
  Trov_QA_Exchange();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void SetScore(std::int32_t points) { Points = points; }
  // The count as the editor holds it: not all digits, or more than the points buy, gives 0.
  void SettleCount();
  void Confirm();
  void Close();
  static bool IsDigits(std::string_view text);

  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Editor* CountEditor = nullptr;
  std::int32_t TierBox = 0, SelectedTierBox = 0, UpArrow = 0, DownArrow = 0, PointsBox = 0;
  std::int32_t Points = 0;
  std::int32_t Total = 0;
  std::uint8_t Tier = 0;
  std::uint16_t Count = 0;

 private:
  void ShowPrizeInfo(std::int32_t index);
};

Trov_StitchQA* QuizQuestionWindow();
Trov_Inquire_QA* QuizScoreWindow();
Trov_QA_Exchange* QuizExchangeWindow();
// The three kinds with the window registry; the score query asks for the score when it opens.
void RegisterQuizWindows();
// The message ports: the question window made, registered and shown; the score query's score.
void FillQuizPorts();

}  // namespace xv
