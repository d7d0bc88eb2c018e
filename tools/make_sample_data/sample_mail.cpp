#include "make_sample_data/sample_mail.h"

#include <string>

namespace xv::sample {
namespace {

constexpr Rgb kPaperTop{222, 206, 170}, kPaperBottom{184, 160, 118}, kMailInk{52, 40, 26};

Picture MailPanel(int w, int h) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kPaperTop, kPaperBottom);
  p.Bevel(0, 0, w, h, true);
  return p;
}

Picture MailButtons(FontFace& font, int w, int h, std::string_view caption) {
  Picture p(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    p.Gradient(f * w, 0, w, h, f == 0 ? Rgb{120, 150, 190} : Rgb{80, 104, 140}, f == 0 ? Rgb{80, 104, 140} : Rgb{120, 150, 190});
    p.Bevel(f * w, 0, w, h, f == 0);
    if (!caption.empty()) p.TextCentred(font, f * w + f, f, w, h, caption, 12, ToRgb565(Rgb{250, 250, 240}));
  }
  return p;
}

// The messenger bird: a strip of 13 frames of 132 x 158 on the transparent colour, a note that
// flies in from the top right and lands on the spot the bar takes clicks on (42 x 23 at 12, 117
// of the frame). `frames` 1 gives the landed frame alone.
constexpr int kBirdW = 132, kBirdH = 158, kBirdLandX = 12, kBirdLandY = 117, kBirdNoteW = 42, kBirdNoteH = 23;

Picture BirdStrip(FontFace& font, int frames, std::string_view caption, Rgb top, Rgb bottom) {
  Picture p(kBirdW * frames, kBirdH);
  for (int f = 0; f < frames; ++f) {
    const int step = frames == 1 ? 12 : f;  // 12: landed
    const int x = f * kBirdW + kBirdLandX + (12 - step) * 6, y = kBirdLandY * step / 12;
    p.Gradient(x, y, kBirdNoteW, kBirdNoteH, top, bottom);
    p.Bevel(x, y, kBirdNoteW, kBirdNoteH, true);
    p.TextCentred(font, x, y, kBirdNoteW, kBirdNoteH, caption, 12, ToRgb565(Rgb{250, 250, 240}));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> MailWindowPictures(FontFace& font) {
  Picture list = MailPanel(420, 345);
  list.Bevel(39, 116, 323, 186, false);
  list.Text(font, 20, 28, "信件总数", 13, ToRgb565(kMailInk));
  list.Text(font, 20, 58, "未读信件", 13, ToRgb565(kMailInk));
  Picture read = MailPanel(274, 315);
  read.Bevel(32, 101, 201, 153, false);
  std::vector<NamedPicture> out;
  const auto both = [&out](const std::string& name, const Picture& p) {
    out.push_back({name, p});
    out.push_back({name + "s", p});
  };
  both("bok015", list);
  both("bok006", read);
  both("bok008", MailButtons(font, 52, 80, ""));
  both("bok001", MailButtons(font, 48, 20, "回信"));
  both("bok002", MailButtons(font, 48, 20, "关闭"));
  both("bok009", MailButtons(font, 48, 20, "回信"));
  both("bok010", MailButtons(font, 48, 20, "删除"));
  both("bok011", MailButtons(font, 48, 20, "写信"));
  out.push_back({"bok003", MailButtons(font, 12, 12, "")});
  out.push_back({"bok004", MailButtons(font, 12, 12, "")});
  out.push_back({"bok005", MailButtons(font, 10, 10, "")});
  Picture caret(2, 27, ToRgb565(Rgb{250, 250, 250}));
  out.push_back({"crt002", caret});
  // The bird: arriving with mail, idle, and landed with unread mail.
  out.push_back({"yu029", BirdStrip(font, 13, "信件", {120, 150, 190}, {80, 104, 140})});
  out.push_back({"yu030", BirdStrip(font, 13, "信件", {150, 150, 150}, {110, 110, 110})});
  out.push_back({"yu058", BirdStrip(font, 1, "新信", {220, 120, 60}, {170, 80, 40})});
  // The writing window's send and archive buttons, its archive mark and the inputs' caret; the
  // escort agency's receiving window and its buttons.
  both("bok007", MailButtons(font, 48, 20, "寄信"));
  both("rea001", MailButtons(font, 48, 20, "存档"));
  out.push_back({"rea002", MailButtons(font, 12, 12, "")});
  out.push_back({"crt001", Picture(2, 20, ToRgb565(Rgb{250, 250, 250}))});
  Picture receiving = MailPanel(411, 368);
  receiving.Bevel(40, 70, 318, 232, false);
  out.push_back({"get001", receiving});
  out.push_back({"get002", MailButtons(font, 50, 20, "领取")});
  return out;
}

}  // namespace xv::sample
