// Arbitrary bytes as a question file of the quizzes and of the lantern riddles: a file read is
// wholly its records (the count agrees with the size), no text outgrows its room, and the
// lantern handler made over it holds the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/quiz_constants.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "windows/guess_light.h"
#include "windows/ods_stitch_qa.h"

namespace {

void QuestionCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_question_files) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = xv::ReadQuestionFile(bytes, xv::QuizFileKey(1));
  if (read) {
    QuestionCheck(4 + read->size() * xv::QuizQuestion::kRecordBytes == size);
    for (const xv::QuizQuestion& q : *read) {
      QuestionCheck(q.question.size() <= xv::QuizQuestion::kQuestionRoom);
      for (const auto& a : q.answers) QuestionCheck(a.size() <= xv::QuizQuestion::kAnswerRoom);
    }
  }
  xv::test::WriteFuzzFile("dat/lightQAs.dat", bytes);
  xv::TOds_GuessLightHandler lights;
  const auto riddles = xv::ReadQuestionFile(bytes, xv::QuizFileKey(2));
  QuestionCheck(lights.Riddles.size() == (riddles ? riddles->size() : 0));
  lights.SetRiddles(bytes.substr(0, 40));
  return 0;
}
