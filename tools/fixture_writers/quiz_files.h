// Question files of the quizzes and lantern riddles: int32 count, then 225-byte records of a
// question (length byte, 100 bytes) and four answers (length byte, 30 bytes each), every text
// byte combined with the file's key.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct QuizRecordSpec {
  std::string question;              // UTF-8, written as GBK
  std::array<std::string, 4> answers;  // answer 1 is the right one
};

Bytes QuizRecord(const QuizRecordSpec& record, std::uint8_t key);
// `count` overrides the stored count (negative: the number of records).
Bytes QuizFile(const std::vector<QuizRecordSpec>& records, std::uint8_t key, std::int64_t count = -1);
// Sixty questions for the ten-question quiz: numbered questions whose right answer names the
// number; question 7's right answer is "以上皆是" and question 8's fourth answer "以上皆非".
std::vector<QuizRecordSpec> SampleStitchQuestions();
// Twenty lantern riddles and their answers.
std::vector<QuizRecordSpec> SampleLanternRiddles();

}  // namespace xv::fixture
