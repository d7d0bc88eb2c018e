// The generated pictures of the sample data: the menu archive entries that the intro, login,
// dialog, new-character and world-stage windows look up by name, the intro's information pages
// and the login background. Plain panels, buttons and marks of our own with English captions.
#pragma once

#include <string>
#include <vector>

#include "core/byte_string.h"
#include "make_sample_data/font_face.h"
#include "make_sample_data/picture.h"

namespace xv::sample {

struct NamedPicture {
  std::string name;
  Picture picture;
};

// Every menu picture, each under its plain name and its simplified-mode name.
std::vector<NamedPicture> MenuPictures(FontFace& font);
// The information page of the intro stage ("ver001" and "ver001s" of "pic\newinfo.mrg").
Picture IntroPage(FontFace& font);
// The player guide's topic pages of "pic\newinfo.mrg" (each under its plain and its simplified
// name): one page for every topic but the last (which opens the sect rules instead), three for
// the third; a press turns them.
std::vector<NamedPicture> GuidePages(FontFace& font);
// The login and new-character stages' background ("backpic.jpg").
Picture LoginBackground(FontFace& font);

}  // namespace xv::sample
