// Message 50's quiz sub-codes (12..17, 45): the questions and the end totals for the question
// window, the score for the score window, the prize and sign-up results, and the arena flag that
// holds the own character while the event runs. The windows are reached through QuizPortSet().
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;

inline constexpr std::size_t kQuizQuestionBytes = 100;
inline constexpr std::size_t kQuizAnswerBytes = 30;

// What the question window shows.
struct QuizQuestionTexts {
  Bytes Question;
  std::array<Bytes, 4> Answers;
  bool Finished = false;
};

// What the score window keeps for the prize exchange.
struct QuizScoreValues {
  std::int32_t Right = 0;
  std::int32_t Points = 0;
};

void RegisterQuizSubCodes(SubCodeRouter& router);

// The quiz windows; an unset hook counts as a window that does not exist.
struct QuizPorts {
  // Trov_StitchQA: made and registered when missing, made visible; its texts.
  std::function<QuizQuestionTexts*()> showQuestionWindow;
  // Trov_Inquire_QA's score (null while none).
  std::function<QuizScoreValues*()> scoreWindow;
};
QuizPorts& QuizPortSet();

}  // namespace xv
