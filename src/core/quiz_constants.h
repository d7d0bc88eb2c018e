// The quiz and riddle values shared with the server and the data files: the one-byte key each of
// the seven question files is scrambled with, the two addends of each answer code 1..10 that put
// the right answer in its place, and the fixed eight-byte reply to the activity probe (181/33).
#pragma once

#include <cstdint>
#include <string>

namespace xv {

// Quiz types 1..7; 0 for any other type.
std::uint8_t QuizFileKey(int quizType);
// Codes 1..10; 0 for any other code.
std::int32_t QuizAddendA(int code);
std::int32_t QuizAddendB(int code);
// The right answer's place 1..4 for a per-character number and a code byte; 0 for a code outside
// 1..10, so that no answer is right.
int QuizAnswerPosition(std::int64_t number, int code);
// The code byte (1..10) whose place for the number is `position` (1..4); 0 when none is. The
// server's side of QuizAnswerPosition (the test server and the fixtures encode with it).
int QuizCodeForPosition(std::int64_t number, int position);
// The probe reply as sent: eight bytes, the configured value low byte first.
std::string ActivityProbeReply();

}  // namespace xv
