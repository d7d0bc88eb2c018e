// The hall talk's and quizzes' sample data: the time-slot list's and the quiz window's pictures,
// the ten-question quiz's question file and the lantern riddles' file.
#pragma once

#include <filesystem>
#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::sample {

std::vector<NamedPicture> HallTalkPictures(FontFace& font);
void WriteSampleQuizFiles(const std::filesystem::path& root);

}  // namespace xv::sample
