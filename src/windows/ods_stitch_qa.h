// TOds_StitchQA: the timed multiple-choice quiz of the quiz events. The server names a quiz type
// and one code byte per question (the client derives the right answer's place from it); the
// window loads the type's question file, lays out four answers per question with the right one
// at its place, counts down each question's seconds and sends the answer or the give-up. Type 2
// is the answer window of the lantern riddles.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

// One 225-byte question record: a question of up to 100 bytes and four answers of up to 30
// (answer 1 is the right one as stored).
struct QuizQuestion {
  static constexpr std::size_t kRecordBytes = 225, kQuestionRoom = 100, kAnswerRoom = 30;
  std::string question;
  std::array<std::string, 4> answers;
};

// The records of a question file (int32 count, count 225-byte records) with each text's bytes
// unscrambled by exclusive or with the key; nothing when the count is negative or does not match
// the file's size. A length byte beyond its text's room is cut to the room.
std::optional<std::vector<QuizQuestion>> ReadQuestionFile(std::string_view bytes, std::uint8_t key);
// The question file of quiz type 1..7 ("dat\stitch.dat" ..); empty for another type.
std::string_view QuizFileName(int quizType);
// Whether a trimmed answer is one of the two answers that belong last ("以上皆非", "以上皆是").
bool IsLastPlaceAnswer(std::string_view answer);

class TOds_StitchQA : public Tqe_Form {
 public:
  TOds_StitchQA();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Loads and lays out the quiz and makes the window modal. False (and the give-up reply sent)
  // when no question could be chosen: the window is then left for the caller to close.
  bool StartQuiz(std::uint8_t quizType, std::string_view data);
  // The right place 1..4 of a code byte for the own character (0 for a code outside 1..10).
  int AnswerPosition(std::uint8_t code) const;
  void SetUpQuestion(std::size_t index, int rightPosition);
  void SubmitAnswer();
  void GiveUp();
  void CloseQuiz();
  // The countdown step of the frame at `now` (the paint runs it).
  void Tick(std::uint32_t now);

  static constexpr int kNoChoice = 10;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* GiveUpButton = nullptr;
  std::uint8_t CurrentQuestion = 0;
  std::uint8_t SecondsLeft = 0;
  std::uint8_t QuizType = 0;
  std::uint32_t QuestionClock = 0;
  std::int32_t SelectedPicture = -1, RowPicture = -1;
  std::int32_t ChosenAnswer = kNoChoice;
  std::vector<int> RightPositions;
  std::vector<QuizQuestion> Questions;
  // The lantern of a riddle quiz (type 2), sent back with the answer.
  std::uint8_t Lantern = 0;
  // Random numbers 0 .. n-1 for the draw and the layout; tests put in a scripted one.
  std::function<int(int n)> Random;
  bool Closed = false;

 private:
  int SecondsPerQuestion() const;
  void SendReply(bool gaveUp);
  std::vector<int> DrawQuestionNumbers(const std::vector<QuizQuestion>& records) const;
};

// The one open quiz; none while closed.
TOds_StitchQA* StitchQA();
// A new quiz made, registered and started; false (nothing left open) when it showed no question
// or a quiz is already open (which stays as it is).
bool OpenStitchQA(std::uint8_t quizType, std::string_view data, std::uint8_t lantern = 0);
void CloseStitchQA();

}  // namespace xv
