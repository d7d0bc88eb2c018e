/*
 * Draws two window pictures in memory and writes two quiz files under the given root, each built
 * from its fixture questions and its own key number.
 */
#include "make_sample_data/sample_hall_talk.h"

#include "core/quiz_constants.h"
#include "fixture_writers/quiz_files.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {

std::vector<NamedPicture> HallTalkPictures(FontFace& font) {
  Picture slots(105, 109);
  slots.Gradient(0, 0, 105, 109, {236, 222, 190}, {206, 184, 140});
  slots.Bevel(0, 0, 105, 109, true);
  Picture quiz(500, 400);
  quiz.Gradient(0, 0, 500, 400, {240, 228, 200}, {214, 190, 150});
  quiz.Bevel(0, 0, 500, 400, true);
  quiz.TextCentred(font, 0, 4, 500, 24, "灯谜问答", 16, ToRgb565({110, 40, 30}));
  return {{"org009", slots}, {"ash006", quiz}};
}

void WriteSampleQuizFiles(const std::filesystem::path& root) {
  // The key number goes with the file, 1 for stitch.dat and 2 for lightQAs.dat, so keep each
  // pairing when editing.
  WriteDataFile(root / "dat" / "stitch.dat", fixture::QuizFile(fixture::SampleStitchQuestions(), QuizFileKey(1)));
  WriteDataFile(root / "dat" / "lightQAs.dat", fixture::QuizFile(fixture::SampleLanternRiddles(), QuizFileKey(2)));
}

}  // namespace xv::sample
