#include "make_sample_data/sample_cross_server.h"
#include "make_sample_data/sample_menu.h"
#include "make_sample_data/sample_study.h"
#include "make_sample_data/sample_economy_windows.h"
#include "make_sample_data/sample_hall_talk.h"
#include "make_sample_data/sample_mail.h"
#include "make_sample_data/sample_org_windows.h"
#include "make_sample_data/sample_sect.h"
#include "make_sample_data/sample_auction.h"
#include "make_sample_data/sample_shop.h"
#include "make_sample_data/sample_chance.h"
#include "make_sample_data/sample_lottery.h"
#include "make_sample_data/sample_top_up.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_self_made_arts.h"
#include "make_sample_data/sample_game_room.h"
#include "make_sample_data/sample_wishes.h"
#include "make_sample_data/sample_festive.h"
#include "make_sample_data/sample_weddings.h"
#include "make_sample_data/sample_stalls.h"
#include "make_sample_data/sample_mentorship.h"
#include "make_sample_data/sample_home_stalls.h"
#include "make_sample_data/sample_pets.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_economy.h"
#include "make_sample_data/sample_cards.h"
#include "make_sample_data/sample_minigames.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "make_sample_data/sample_sheets.h"
#include "make_sample_data/sample_arts_window.h"
#include "make_sample_data/sample_system_menu.h"
#include "make_sample_data/sample_repair.h"
#include "make_sample_data/sample_prize_window.h"
#include "make_sample_data/sample_champion.h"
#include "core/text_tables_martial.h"
#include "platform/code_page.h"
#include "screens/command_menu_tables.h"

namespace xv::sample {
namespace {

constexpr Rgb kPanelTop{232, 220, 192};
constexpr Rgb kPanelBottom{198, 182, 148};
const std::uint16_t kInk = ToRgb565({40, 32, 24});
const std::uint16_t kLight = ToRgb565({244, 238, 222});
const std::uint16_t kBoxFill = ToRgb565({44, 40, 36});
const std::uint16_t kLightBoxFill = ToRgb565({248, 242, 228});
const std::uint16_t kWarning = ToRgb565({150, 30, 24});
const std::uint16_t kHighlight = ToRgb565({255, 224, 64});

struct Label {
  int x, y, w, h;
  std::string text;
};

// An input box: dark where a control draws light text into it, light for the dark texts that
// the window draws itself.
struct Box {
  int x, y, w, h;
  bool light = false;
};

Picture Panel(FontFace& font, int w, int h, std::string_view title) {
  Picture p(w, h);
  p.Gradient(0, 0, w, h, kPanelTop, kPanelBottom);
  p.Bevel(0, 0, w, h, true);
  p.Bevel(1, 1, w - 2, h - 2, true);
  if (!title.empty()) p.TextCentred(font, 0, 8, w, 24, title, 16, kInk);
  return p;
}

// A panel with sunken input boxes and right-aligned captions before them.
Picture Form(FontFace& font, int w, int h, std::string_view title, const std::vector<Box>& boxes,
             const std::vector<Label>& labels) {
  Picture p = Panel(font, w, h, title);
  for (const Box& b : boxes) {
    p.FillRect(b.x, b.y, b.w, b.h, b.light ? kLightBoxFill : kBoxFill);
    p.Bevel(b.x - 1, b.y - 1, b.w + 2, b.h + 2, false);
  }
  for (const Label& l : labels) p.TextCentred(font, l.x, l.y, l.w, l.h, l.text, 13, kInk);
  return p;
}

// A strip of `frames` frames side by side: normal, pressed, disabled.
Picture Buttons(FontFace& font, int w, int h, int frames, std::string_view caption) {
  Picture p(w * frames, h);
  const int size = std::max(9, std::min(13, h - 6));
  for (int f = 0; f < frames; ++f) {
    const int x = f * w;
    if (f == 2) {
      p.Gradient(x, 0, w, h, {176, 172, 164}, {140, 136, 128});
      p.Bevel(x, 0, w, h, true);
      p.TextCentred(font, x, 0, w, h, caption, size, ToRgb565({96, 92, 88}));
    } else {
      p.Gradient(x, 0, w, h, f == 0 ? Rgb{206, 168, 100} : Rgb{150, 112, 60},
                 f == 0 ? Rgb{156, 116, 62} : Rgb{186, 146, 84});
      p.Bevel(x, 0, w, h, f == 0);
      p.TextCentred(font, x + f, f, w, h, caption, size, f == 0 ? kInk : kLight);
    }
  }
  return p;
}

Picture Solid(int w, int h, Rgb colour) {
  Picture p(w, h);
  p.FillRect(0, 0, w, h, ToRgb565(colour));
  return p;
}

Picture Notice(FontFace& font, std::string_view text) {
  Picture p = Panel(font, 400, 110, "");
  p.Bevel(4, 4, 392, 102, false);
  p.TextCentred(font, 0, 0, 400, 110, text, 15, kWarning);
  return p;
}

// The start map's hover mark: a ring around a spot of `radius`, whose centre lies at (cx, cy)
// of the picture (the picture is drawn at a fixed place, so the ring may be cut at its edges).
Picture Ring(int cx, int cy, int radius) {
  Picture p(cx + radius + 1, cy + radius + 1);
  p.Ellipse(cx - radius, cy - radius, 2 * radius, 2 * radius, kHighlight, 4);
  return p;
}

Picture Face(FontFace& font, int number, bool second) {
  Picture p(64, 80);
  p.Ellipse(2, 2, 60, 76, ToRgb565(second ? Rgb{150, 176, 208} : Rgb{214, 170, 140}));
  p.Ellipse(2, 2, 60, 76, kInk, 2);
  if (number > 0) p.TextCentred(font, 0, 0, 64, 80, std::to_string(number), 20, kInk);
  return p;
}

Picture StartMap(FontFace& font) {
  Picture p(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const double wave = std::sin(x / 57.0) * 18 + std::sin(y / 41.0 + x / 90.0) * 12;
      const bool river = std::abs(y - 300 - std::sin(x / 110.0) * 80) < 10;
      const int shade = static_cast<int>(wave);
      p.Set(x, y,
            river ? ToRgb565({80, 130, 190})
                  : ToRgb565({static_cast<std::uint8_t>(120 + shade),
                              static_cast<std::uint8_t>(160 + shade),
                              static_cast<std::uint8_t>(96 + shade / 2)}));
    }
  }
  struct Spot {
    int x, y, r;
  };
  const Spot spots[] = {{125, 121, 30}, {120, 522, 30}, {742, 87, 50}, {747, 457, 50}};
  int n = 0;
  for (const Spot& s : spots) {
    p.Ellipse(s.x - s.r, s.y - s.r, 2 * s.r, 2 * s.r, ToRgb565({232, 220, 192}));
    p.Ellipse(s.x - s.r, s.y - s.r, 2 * s.r, 2 * s.r, kInk, 2);
    p.TextCentred(font, s.x - s.r, s.y - s.r, 2 * s.r, 2 * s.r, std::to_string(++n), 20, kInk);
  }
  p.FillRect(250, 20, 300, 36, ToRgb565({232, 220, 192}));
  p.Bevel(250, 20, 300, 36, true);
  p.TextCentred(font, 250, 20, 300, 36, "Choose a start town", 18, kInk);
  return p;
}

Picture FramePiece() {
  Picture p(8, 8);
  p.Gradient(0, 0, 8, 8, {120, 88, 52}, {84, 60, 36});
  return p;
}

class Catalogue {
 public:
  explicit Catalogue(FontFace& font) : font_(font) {}

  // Under the plain name and under the plain name with "s", the simplified-mode name.
  void Add(const std::string& name, const Picture& picture) {
    Put(name, picture);
    Put(name + "s", picture);
  }
  // Under one more name (a simplified-mode name that is not the plain name with "s").
  void Alias(const std::string& name, const Picture& picture) { Put(name, picture); }

  std::vector<NamedPicture> Take() { return std::move(pictures_); }
  FontFace& font() { return font_; }

 private:
  void Put(const std::string& name, const Picture& picture) {
    if (names_.insert(name).second) pictures_.push_back({name, picture});
  }

  FontFace& font_;
  std::set<std::string> names_;
  std::vector<NamedPicture> pictures_;
};

void AddLoginPictures(Catalogue& c) {
  FontFace& f = c.font();
  c.Add("log010",
        Form(f, 591, 284, "登录", {{274, 92, 130, 26}, {274, 152, 130, 26}},
             {{120, 92, 146, 26, "账号"}, {120, 152, 146, 26, "密码"}}));
  c.Add("log011", Buttons(f, 48, 20, 2, "确定"));
  c.Add("log012", Buttons(f, 48, 20, 2, "清除"));
  c.Add("log013", Buttons(f, 48, 20, 2, "离开"));
  c.Add("xchgps",
        Form(f, 591, 588, "Set your passwords",
             {{260, 95, 146, 26}, {260, 155, 146, 26}, {260, 215, 146, 26}, {260, 275, 146, 26}},
             {{40, 95, 212, 26, "Password"},
              {40, 155, 212, 26, "Password again"},
              {40, 215, 212, 26, "Second password"},
              {40, 275, 212, 26, "Second password again"},
              {40, 340, 511, 26, "Each is 6 to 10 characters without blanks."}}));
  c.Add("pserr", Notice(f, "The two passwords differ."));
  c.Add("dpserr", Notice(f, "The two second passwords differ."));
  const Picture passwordScope = Notice(f, "Password: 6 to 10 characters, no blanks.");
  const Picture secondScope = Notice(f, "Second password: 6 to 10 characters, no blanks.");
  c.Add("psscope", passwordScope);
  c.Add("dpsscope", secondScope);
  c.Alias("dpsscops", secondScope);
  c.Add("crt007", Solid(2, 24, {255, 250, 170}));
  c.Add("crt003", Solid(2, 20, {255, 250, 170}));
}

void AddDialogPictures(Catalogue& c) {
  FontFace& f = c.font();
  c.Add("add001", Panel(f, 194, 195, ""));
  c.Add("add009", Panel(f, 194, 133, ""));
  c.Add("add002", Panel(f, 200, 240, ""));
  c.Add("add004", Panel(f, 196, 144, ""));
  // The item uses' list windows.
  c.Add("add005", Panel(f, 238, 210, ""));
  c.Add("add007", Panel(f, 254, 300, ""));
  // The name prompt's drop-down button.
  c.Add("lvr006", Buttons(f, 16, 20, 2, "v"));
  c.Add("child02", Panel(f, 290, 340, ""));
  // The practice and offline study windows (the right edge lies under their scroll bars).
  c.Add("add011", Panel(f, 314, 300, ""));
  // The child windows: the kids menu's buttons, the selling list, the profile window, the bag.
  c.Add("child01", Buttons(f, 93, 42, 1, ""));
  c.Add("advskl02", Panel(f, 85, 164, ""));
  c.Add("clrball3", Panel(f, 500, 399, ""));
  c.Add("cwugon3", Panel(f, 520, 361, ""));
  c.Add("lote02", Panel(f, 263, 312, ""));
  // The alchemy furnace's recipe button and picture, the rebirth window's background.
  c.Add("gstove4", Buttons(f, 90, 40, 2, "Recipes"));
  c.Add("gstove", Panel(f, 214, 170, ""));
  // The level bar of the furnace and of the holy beast: a sunken frame, the fill 6 pixels in.
  Picture levelFrame(242, 38);
  levelFrame.FillRect(0, 0, 242, 38, ToRgb565({92, 64, 36}));
  levelFrame.Bevel(0, 0, 242, 38, true);
  levelFrame.FillRect(5, 5, 232, 28, ToRgb565({30, 24, 18}));
  c.Add("gstove1", levelFrame);
  Picture levelFill(230, 26);
  levelFill.Gradient(0, 0, 230, 26, {255, 214, 90}, {214, 120, 24});
  c.Add("gstove2", levelFill);
  c.Add("bne001", Panel(f, 411, 368, ""));
  c.Add("yes001", Buttons(f, 48, 20, 2, "OK"));
  c.Add("yes002", Buttons(f, 48, 20, 2, "Cancel"));
  // The small dialogs' background (the strongbox code, the list, the practice choice and the
  // housing confirmation) and their buttons: the size of the largest of them.
  c.Add("add006", Panel(f, 238, 150, ""));
  // The home's sundries cabinet and bookcase.
  c.Add("home15", Panel(f, 619, 418, ""));
  c.Add("home14", Panel(f, 527, 401, ""));
  c.Add("flw002", Buttons(f, 48, 20, 2, "OK"));
  c.Add("flw003", Buttons(f, 48, 20, 2, "Cancel"));
  Picture field(140, 32);
  field.FillRect(0, 0, 140, 32, kBoxFill);
  field.Bevel(0, 0, 140, 32, false);
  c.Add("yes003", field);
  const Picture piece = FramePiece();
  for (int i = 1; i <= 8; ++i) c.Add("brd00" + std::to_string(i), piece);
  for (int i = 1; i <= 8; ++i) c.Add("brd20" + std::to_string(i), piece);
  c.Add("brd211", piece);
  // The stable with its page buttons.
  c.Add("alf001", Panel(f, 599, 422, ""));
  c.Add("map011", Buttons(f, 25, 25, 2, "<"));
  c.Add("map012", Buttons(f, 25, 25, 2, ">"));
  for (int i = 1; i <= 9; ++i) c.Add("brd30" + std::to_string(i), piece);
}

void AddNewCharacterPictures(Catalogue& c) {
  FontFace& f = c.font();
  std::vector<Box> boxes = {{177, 85, 150, 20},       {177, 119, 150, 20},
                            {155, 157, 32, 20, true}, {274, 157, 32, 20, true},
                            {192, 427, 40, 18, true}, {480, 150, 200, 200, true},
                            {313, 196, 68, 84, true}};
  std::vector<Label> labels = {{60, 85, 110, 20, "Name"},         {60, 119, 110, 20, "Nickname"},
                               {60, 157, 90, 20, "Birth month"},  {214, 157, 56, 20, "Day"},
                               {60, 427, 124, 18, "Points left"}, {313, 320, 124, 18, "Face"},
                               {474, 354, 124, 18, "Body"},       {480, 126, 200, 20, "Figure"}};
  // The seven attribute rows, in the order of the login reply's starting values: the window
  // draws each value (in dark text) into its box.
  static constexpr const char* kAttributeNames[] = {"臂力 Strength", "胆识 Courage", "悟性 Insight", "福缘 Fortune",
                                                    "定力 Composure", "机敏 Agility", "根骨 Build"};
  for (int row = 0; row < 7; ++row) {
    boxes.push_back({184, 189 + 34 * row, 40, 18, true});
    labels.push_back({60, 189 + 34 * row, 116, 18, kAttributeNames[row]});
  }
  c.Add("frm016", Form(f, 707, 579, "New character", boxes, labels));
  c.Add("map006", StartMap(f));
  // Each spot's centre less the place its mark is drawn at.
  c.Add("map008", Ring(125 - 94, 121 - 100, 30));
  c.Add("map009", Ring(120 - 86, 522 - 502, 30));
  c.Add("map007", Ring(742 - 679, 87 - 44, 50));
  c.Add("home18", Ring(747 - 685, 457 - 428, 50));
  c.Add("new005", Buttons(f, 15, 15, 3, "+"));
  c.Add("new006", Buttons(f, 15, 15, 3, "-"));
  const Picture firstGroup = Buttons(f, 40, 40, 2, "I");
  const Picture secondGroup = Buttons(f, 40, 40, 2, "II");
  const Picture create = Buttons(f, 80, 28, 2, "Create");
  const Picture reroll = Buttons(f, 52, 28, 2, "Reroll");
  c.Add("add021", firstGroup);
  c.Alias("new001s", firstGroup);
  c.Add("add022", secondGroup);
  c.Alias("new002s", secondGroup);
  c.Add("add024", create);
  c.Alias("new004s", create);
  c.Add("add023", reroll);
  c.Alias("new003s", reroll);
  c.Add("new007", Buttons(f, 20, 18, 3, "<"));
  c.Add("new008", Buttons(f, 20, 18, 3, ">"));
  c.Add("new009", Buttons(f, 24, 20, 1, "="));
  c.Add("new010", Buttons(f, 18, 20, 2, "v"));
  c.Add("new011", Panel(f, 40, 220, ""));
  c.Add("new012", Panel(f, 130, 150, ""));
  // The face table's style-0 pictures: faces 1..4 of the first figure group, 1..5 of the second.
  c.Add("hbd00", Face(f, 0, false));
  c.Add("hgd00", Face(f, 0, true));
  for (int i = 1; i <= 5; ++i) {
    c.Add("hbd00" + std::to_string(i), Face(f, i, false));
    c.Add("hgd00" + std::to_string(i), Face(f, i, true));
  }
}

void AddWorldStagePictures(Catalogue& c) {
  FontFace& f = c.font();
  for (const NamedPicture& p : SystemMenuPictures(f)) c.Alias(p.name, p.picture);
  c.Add("Btn211", Buttons(f, 44, 44, 2, "Shop"));
  c.Add("Btn212", Buttons(f, 44, 44, 2, "Card"));
  c.Add("ctg006", Buttons(f, 36, 36, 2, "View"));
  c.Add("ctg007", Buttons(f, 36, 36, 2, "Off"));
  c.Add("vendor03", Buttons(f, 48, 24, 1, "Stall"));
  c.Add("vendor04", Buttons(f, 48, 24, 1, "Stall"));
}

// A gauge: a horizontal blend from a dark to a bright shade of its colour.
Picture Gauge(int w, int h, Rgb colour) {
  Picture p(w, h);
  for (int x = 0; x < w; ++x) {
    const int k = 120 + 135 * x / std::max(1, w - 1);
    const Rgb shade{static_cast<std::uint8_t>(colour.r * k / 255), static_cast<std::uint8_t>(colour.g * k / 255),
                    static_cast<std::uint8_t>(colour.b * k / 255)};
    for (int y = 0; y < h; ++y) p.Set(x, y, ToRgb565(y == 0 || y == h - 1 ? colour : shade));
  }
  return p;
}

// A sunken frame for a gauge or an input line.
Picture Sunken(int w, int h, Rgb fill) {
  Picture p = Solid(w, h, fill);
  p.Bevel(0, 0, w, h, false);
  return p;
}

// A status icon: a coloured disc with a letter.
Picture Icon(FontFace& f, Rgb colour, std::string_view letter) {
  Picture p(17, 17);
  p.Ellipse(0, 0, 17, 17, ToRgb565(colour));
  p.TextCentred(f, 0, 0, 17, 17, letter, 11, kLight);
  return p;
}

// The control bar: status panels, row panels, chat line, clock plate, gauges, toggles and page
// buttons, and the channel and whisper-target windows.
void AddControlBarPictures(Catalogue& c) {
  FontFace& f = c.font();
  constexpr Rgb kBarDark{58, 48, 40}, kBarLight{120, 98, 72};
  Picture chatLine(638, 22);
  chatLine.Gradient(0, 0, 638, 22, kBarLight, kBarDark);
  chatLine.FillRect(97, 2, 277, 18, kBoxFill);
  c.Add("yu001", chatLine);

  Picture rows(384, 86);
  rows.Gradient(0, 0, 384, 86, kBarDark, kBarLight);
  for (int i = 0; i < 8; ++i) {
    rows.Bevel(28 + 42 * i - 1, 5, 38, 38, false);
    rows.Bevel(28 + 42 * i - 1, 45, 38, 38, false);
  }
  c.Add("yu003", rows);
  const auto plate = [&](int w, int h) {
    Picture p(w, h);
    p.Gradient(0, 0, w, h, kBarLight, kBarDark);
    p.Bevel(0, 0, w, h, true);
    return p;
  };
  c.Add("yu009", plate(162, 108));
  c.Add("yu010", plate(162, 66));
  c.Add("yu002", plate(384, 31));
  c.Add("yu022", Sunken(146, 21, {30, 26, 22}));
  c.Add("yu023", Sunken(37, 24, {30, 26, 22}));
  const Rgb kJing{60, 170, 60}, kQi{200, 40, 30}, kShen{200, 170, 40}, kInner{50, 80, 210};
  c.Add("yu016", Gauge(136, 15, kJing));
  c.Add("yu017", Gauge(136, 15, kQi));
  c.Add("yu014", Gauge(136, 15, kShen));
  c.Add("yu015", Gauge(136, 15, kInner));
  c.Add("yu020", Gauge(31, 18, kJing));
  c.Add("yu021", Gauge(31, 18, kQi));
  c.Add("yu018", Gauge(31, 18, kShen));
  c.Add("yu019", Gauge(31, 18, kInner));
  for (int n = 48; n <= 57; ++n) c.Add("yu0" + std::to_string(n), Gauge(136, 15, {150, 40, 160}));
  const char* const kIconLetters[] = {"F", "W", "$", "S", "G", "L", "X"};
  for (int i = 0; i < 7; ++i)
    c.Add("yu04" + std::to_string(1 + i), Icon(f, {static_cast<std::uint8_t>(60 + 25 * i), 90, 140}, kIconLetters[i]));
  Picture clock = plate(252, 66);
  clock.FillRect(138, 22, 48, 19, kBoxFill);
  c.Add("yu008", clock);
  // The second message log: its plate under the rows, the scroll groove and the two arrows.
  Picture secondLog = plate(252, 108);
  secondLog.FillRect(14, 30, 214, 70, kBoxFill);
  c.Add("yu005", secondLog);
  c.Add("scr004", Sunken(10, 296, {90, 80, 64}));
  c.Add("scr007", Buttons(f, 12, 12, 2, "^"));
  c.Add("scr008", Buttons(f, 12, 12, 2, "v"));
  c.Add("yu011", Buttons(f, 19, 19, 2, "+"));
  c.Add("yu004", Buttons(f, 21, 31, 2, "="));
  c.Add("yu007", Buttons(f, 19, 19, 2, "L"));
  c.Add("yu006", Buttons(f, 19, 18, 2, "B"));
  c.Add("yu026", Buttons(f, 18, 18, 2, "^"));
  c.Add("yu024", Buttons(f, 17, 18, 2, "^"));
  c.Add("yu025", Buttons(f, 17, 18, 2, "v"));
  c.Add("yu027", Buttons(f, 13, 11, 2, "<"));
  c.Add("yu028", Buttons(f, 13, 11, 2, ">"));
  c.Add("pagenum", Sunken(26, 20, {30, 26, 22}));
  c.Add("add016", Panel(f, 90, 170, ""));
  c.Add("ivt002", Form(f, 205, 142, "", {{43, 50, 100, 20, true}}, {}));
  c.Add("ivt003", Buttons(f, 48, 20, 2, "OK"));
  c.Add("ivt004", Buttons(f, 48, 20, 2, "Cancel"));
  c.Add("ivt005", Buttons(f, 17, 20, 2, "v"));
  c.Add("ivt006", Panel(f, 106, 200, ""));
}

// A track strip: a sunken groove the width of the picture.
Picture Track(int w, int h, Rgb colour) {
  Picture p = Solid(w, h, colour);
  p.Bevel(0, 0, w, h, false);
  return p;
}

void AddListControlPictures(Catalogue& c) {
  FontFace& f = c.font();
  // Scroll bars: arrow strips of two 18-pixel frames, thumbs and tracks.
  c.Add("scr001", Buttons(f, 18, 20, 2, "^"));
  c.Add("scr002", Buttons(f, 18, 20, 2, "v"));
  c.Add("scr003", Buttons(f, 24, 20, 1, "="));
  c.Add("scr005", Solid(10, 10, {150, 120, 80}));
  c.Add("npg001", Buttons(f, 15, 15, 2, "^"));
  c.Add("npg002", Buttons(f, 15, 15, 2, "v"));
  c.Add("ash011", Track(10, 200, {90, 80, 64}));
  c.Add("cwugon21", Track(15, 200, {90, 80, 64}));
  c.Add("cwugon22", Buttons(f, 15, 15, 2, "^"));
  c.Add("cwugon23", Buttons(f, 15, 15, 2, "v"));
  c.Add("cwugon24", Solid(13, 13, {150, 120, 80}));
  c.Add("vscrBG", Track(15, 300, {160, 140, 100}));
  c.Add("vscrBG1", Track(26, 112, {160, 140, 100}));
  // The item grid's four tabs, strips of two 56-pixel frames.
  for (int i = 1; i <= 4; ++i) c.Add("tab00" + std::to_string(i), Buttons(f, 56, 20, 2, "Tab " + std::to_string(i)));
}

// A list panel: a light frame round a dark field where the list draws its light rows.
Picture DarkListPanel(FontFace& font, int w, int h, int fieldTop) {
  Picture p = Panel(font, w, h, "");
  p.FillRect(8, fieldTop, w - 16, h - fieldTop - 8, kBoxFill);
  p.Bevel(7, fieldTop - 1, w - 14, h - fieldTop - 6, false);
  return p;
}

// The shared service list's backgrounds, by the lists that use them, and the look-up dialog's.
void AddServiceListPictures(Catalogue& c) {
  FontFace& f = c.font();
  c.Add("add010", DarkListPanel(f, 260, 350, 58));
  c.Add("get003", DarkListPanel(f, 411, 368, 44));
  c.Add("seaf06", DarkListPanel(f, 335, 436, 70));
  c.Add("cwugon1", Panel(f, 274, 184, ""));
  c.Add("cwugon2", Panel(f, 295, 326, ""));
  c.Add("add003", Panel(f, 238, 200, ""));
  c.Add("amuse21", Panel(f, 353, 217, ""));
  c.Add("ash005", Panel(f, 500, 400, ""));
  c.Add("ash002", Panel(f, 254, 240, ""));
  c.Add("mir001", Panel(f, 140, 199, ""));
  c.Add("cls002", Buttons(f, 16, 16, 2, "x"));
  c.Add("ivt005", Buttons(f, 17, 20, 2, "v"));
}

// The talk window: its page, the next-page arrow, and the portraits "s1".."s4" that the sample
// NPC table's records name.
void AddTalkWindowPictures(Catalogue& c) {
  FontFace& f = c.font();
  c.Add("tlk002", DarkListPanel(f, 591, 339, 8));
  c.Add("arr202", Buttons(f, 36, 20, 2, "v"));
  for (int i = 1; i <= 4; ++i) c.Add("s" + std::to_string(i), Face(f, i, i % 2 == 0));
}

// The item tooltip's background: a dark field under its light lines.
void AddItemTooltipPictures(Catalogue& c) { c.Add("add014", DarkListPanel(c.font(), 316, 288, 8)); }
// The inventory window's two frames: the twenty cells, the eight equipment slots of the body
// and, in the pouch frame "Nfrm004", the seven pouch slots; its sort and bag buttons; the
// inventory system button.
Picture InventoryFrame(FontFace& font, bool pouch) {
  const int shift = pouch ? 0 : 13, bodyShift = pouch ? 0 : 35;
  std::vector<Box> boxes;
  for (int c = 0; c < 20; ++c) boxes.push_back({81 + 40 * (c % 5), 150 + shift + 40 * (c / 5), 36, 36});
  static constexpr int kSlots[8][2] = {{322, 94}, {371, 97}, {379, 185}, {325, 214},
                                       {327, 153}, {399, 142}, {398, 225}, {392, 265}};
  for (const auto& slot : kSlots) boxes.push_back({slot[0], slot[1] + bodyShift, 36, 36});
  if (pouch)
    for (int i = 0; i < 7; ++i) boxes.push_back({119 + 40 * i, 335, 36, 36});
  return Form(font, 523, 458, "物品", boxes, {});
}

void AddInventoryPictures(Catalogue& c) {
  FontFace& f = c.font();
  c.Add("frm004", InventoryFrame(f, false));
  c.Add("Nfrm004", InventoryFrame(f, true));
  c.Add("scr009", Buttons(f, 12, 12, 2, ""));
  c.Add("btn176", Buttons(f, 36, 36, 2, "袋"));
  c.Add("yu033", Buttons(f, 44, 61, 2, "物品"));
}

// A UTF-8 text cut into lines of at most `perLine` characters.
std::vector<std::string> LinesOfCharacters(std::string_view utf8, std::size_t perLine) {
  std::vector<std::string> lines;
  std::size_t inLine = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lines.empty() || inLine == perLine) {
      lines.emplace_back();
      inLine = 0;
    }
    lines.back() += utf8.substr(at, n);
    ++inLine;
    at += n;
  }
  return lines;
}

// A command cell of 36 x 36, normal and pressed, carrying the command's name in lines of three
// characters (the menu and the quick bar show no name of their own).
Picture CommandCell(FontFace& font, std::string_view name) {
  constexpr int kCell = 36, kLine = 11;
  Picture p = Buttons(font, kCell, kCell, 2, "");
  const std::vector<std::string> lines = LinesOfCharacters(name, 3);
  const int top = (kCell - kLine * static_cast<int>(lines.size())) / 2;
  for (int f = 0; f < 2; ++f)
    for (std::size_t i = 0; i < lines.size(); ++i)
      p.TextCentred(font, f * kCell + f, top + f + kLine * static_cast<int>(i), kCell, kLine, lines[i], 10,
                    f == 0 ? kInk : kLight);
  return p;
}

// The command menu: its frame with the 32 cells, the six tab strips and every cell's picture,
// labelled with the command's name (a picture two cells share, with both names when they differ).
void AddCommandMenuPictures(Catalogue& c) {
  FontFace& f = c.font();
  std::vector<Box> boxes;
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 4; ++row) boxes.push_back({40 * col + 85, row == 3 ? 298 : 40 * row + 177, 36, 36});
  c.Add("frm001", Form(f, 523, 458, "指令", boxes, {}));
  static constexpr const char* kTabLabels[] = {"聊天", "动作", "内功", "表情", "组织", "个人"};
  std::vector<std::pair<std::string, std::string>> cells;  // picture, label, in menu order
  for (int tab = 1; tab <= kCommandTabs; ++tab) {
    const CommandTab& row = CommandTabOf(tab);
    c.Add(std::string(row.tabPicture), Buttons(f, 56, 20, 2, kTabLabels[tab - 1]));
    for (int index = 0; index < row.debugCells; ++index) {
      const std::string_view picture = CommandPictureNameOf(tab, index, true);
      if (picture.empty()) continue;
      const std::string_view name = CommandNameOf(tab, index, true);
      std::string label = name.empty() ? std::to_string(row.base + index) : platform::GbkToUtf8(name);
      const auto shared = std::find_if(cells.begin(), cells.end(), [&](const auto& cell) { return cell.first == picture; });
      if (shared == cells.end()) cells.emplace_back(std::string(picture), std::move(label));
      else if (shared->second != label) shared->second += "/" + label;
    }
  }
  for (const auto& [picture, label] : cells) c.Add(picture, CommandCell(f, label));
}

// A battle command's label as its button carries it: the command's name, and below it the letter
// that Ctrl chooses it with ("移动(W)": "移动" and "W"; commands without a letter: the name alone).
std::pair<std::string, std::string> BattleCommandLabel(int command) {
  const std::string label = platform::GbkToUtf8(BattleCommandLabels[command]);
  const std::size_t open = label.rfind('(');
  if (open == std::string::npos || label.size() < open + 3 || label.back() != ')') return {label, ""};
  return {label.substr(0, open), label.substr(open + 1, label.size() - open - 2)};
}

// A battle command strip: one round button per cell, normal in the row at 48 and chosen in the
// row at `chosenTop`, each cell `cellW` wide and 48 high starting at the cell's left, labelled
// with the command's name and Ctrl letter. Cells listed twice (both glyph sets) look the same.
Picture BattleCommandStrip(FontFace& font, int w, int chosenTop, int cellW, const std::vector<std::pair<int, int>>& cells) {
  Picture p(w, chosenTop + 48);
  for (const auto& [left, command] : cells)
    for (const bool chosen : {false, true}) {
      const int top = chosen ? chosenTop : 48;
      p.Ellipse(left + 1, top + 1, cellW - 4, 46, ToRgb565(chosen ? Rgb{236, 196, 96} : Rgb{150, 112, 60}));
      p.Ellipse(left + 1, top + 1, cellW - 4, 46, kInk, 2);
      const auto [name, letter] = BattleCommandLabel(command);
      const std::uint16_t ink = chosen ? kInk : kLight;
      const int nameSize = name.size() > 6 ? 10 : 12;  // four characters or more: smaller
      if (letter.empty()) {
        p.TextCentred(font, left, top, cellW - 2, 48, name, nameSize, ink);
      } else {
        p.TextCentred(font, left, top + 6, cellW - 2, 20, name, nameSize, ink);
        p.TextCentred(font, left, top + 24, cellW - 2, 16, letter, 12, ink);
      }
    }
  return p;
}

// The battle's command bar strips and the art list's page.
void AddBattlePanelPictures(Catalogue& c) {
  FontFace& f = c.font();
  std::vector<std::pair<int, int>> main;
  for (int k = 1; k <= 14; ++k) main.push_back({k * 48 - 48, k});
  main.push_back({672, 8});
  main.push_back({720, 6});
  c.Add("Table2", BattleCommandStrip(f, 770, 96, 50, main));
  auto pairs = [](std::initializer_list<int> commands) {
    std::vector<std::pair<int, int>> cells;
    int left = 0;
    for (int k : commands) {
      cells.push_back({left, k});
      cells.push_back({left + 48, k});
      left += 96;
    }
    return cells;
  };
  c.Add("Table4", BattleCommandStrip(f, 194, 97, 50, pairs({15, 16})));
  c.Add("Table7", BattleCommandStrip(f, 290, 97, 50, pairs({17, 18, 19})));
  c.Add("Table8", BattleCommandStrip(f, 98, 97, 50, pairs({20})));
  c.Add("Table9", BattleCommandStrip(f, 98, 97, 50, pairs({21})));
  c.Add("Table10", BattleCommandStrip(f, 98, 97, 50, pairs({27})));
  c.Add("Table30s", BattleCommandStrip(f, 176, 96, 44, {{0, 30}, {44, 31}, {88, 32}, {132, 33}}));
  c.Add("TalkWin2", DarkListPanel(f, 178, 227, 8));
}

// A dark page with soft bands: the backdrop of the intro page and the login background.
Picture Backdrop(Rgb top, Rgb bottom) {
  Picture p(800, 600);
  p.Gradient(0, 0, 800, 600, top, bottom);
  for (int x = 0; x < 800; ++x) {
    const int ridge = 430 + static_cast<int>(std::sin(x / 95.0) * 40 + std::sin(x / 31.0) * 12);
    for (int y = ridge; y < 600; ++y) p.Set(x, y, ToRgb565({28, 36, 44}));
  }
  return p;
}

}  // namespace

std::vector<NamedPicture> MenuPictures(FontFace& font) {
  Catalogue c(font);
  AddLoginPictures(c);
  AddDialogPictures(c);
  AddNewCharacterPictures(c);
  AddWorldStagePictures(c);
  AddControlBarPictures(c);
  AddListControlPictures(c);
  AddServiceListPictures(c);
  AddTalkWindowPictures(c);
  AddItemTooltipPictures(c);
  AddInventoryPictures(c);
  AddCommandMenuPictures(c);
  AddBattlePanelPictures(c);
  for (const NamedPicture& p : CharacterSheetPictures(font)) c.Alias(p.name, p.picture);
  for (const NamedPicture& p : MartialArtsWindowPictures()) c.Alias(p.name, p.picture);
  for (const NamedPicture& p : StallWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : HousingWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : HomeStallWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : PetWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : ShopWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : LotteryWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : ChanceWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : CartWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : CartRidingButtonPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : GameRoomPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : TradeWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : MallWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : SharkWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : MailWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : SectWindowPictures(font)) c.Alias(p.name, p.picture);
  for (const NamedPicture& p : AuctionWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : WishWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : FestiveWindowPictures(font)) {
    // The lantern window's two overlays are simplified-script pictures of their own.
    if (p.name.starts_with("tnd001s")) c.Alias(p.name, p.picture);
    else c.Add(p.name, p.picture);
  }
  for (const NamedPicture& p : StudyAndWorldMapPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : EconomyWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : WeddingPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : HallTalkPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : MentorshipPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : RepairWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : CrossServerPictures(font)) c.Alias(p.name, p.picture);
  for (const NamedPicture& p : CardAlbumPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : OrgWindowPictures(font)) c.Alias(p.name, p.picture);
  for (const NamedPicture& p : TopUpWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : SelfMadeArtPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : PrizeWindowPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : TableGameMenuPictures(font)) c.Add(p.name, p.picture);
  for (const NamedPicture& p : NumberLotteryPictures()) c.Add(p.name, p.picture);
  // The confirm button of the three-turn practice choice and of the windows that share it.
  c.Add("famark24", Buttons(font, 70, 30, 2, "OK"));
  // The background of the holy beast's feeding window, the inlay, the zone buildings' windows and
  // the store and boxes drawn on it, 363 x 483 (the store draws its rows up to 483); the close and
  // cancel button beside their OK at row 385.
  c.Add("psn001", Panel(font, 363, 483, ""));
  c.Add("advskl01", Buttons(font, 70, 30, 2, "Close"));
  for (const NamedPicture& p : CarpetChooserPictures()) c.Add(p.name, p.picture);
  return c.Take();
}

Picture IntroPage(FontFace& font) {
  Picture p = Backdrop({24, 40, 72}, {120, 96, 80});
  p.TextCentred(font, 0, 170, 800, 80, "Xiaverse", 64, kLight);
  p.TextCentred(font, 0, 260, 800, 40, "示例数据  ·  sample data", 26, kLight);
  p.TextCentred(font, 0, 520, 800, 40, "按任意键继续  ·  press any key", 20, kLight);
  return p;
}

std::vector<NamedPicture> GuidePages(FontFace& font) {
  // The guide's topics in its list order, by the page names it looks them up under.
  static constexpr struct {
    const char* name;
    const char* title;
    int pages;
  } kTopics[] = {{"n001", "注意事项", 1}, {"n201", "新手说明", 1}, {"n003", "门派介绍", 3}, {"n004", "武功介面", 1},
                 {"n005", "装备介面", 1}, {"n006", "指令介面", 1}, {"n007", "系统介面", 1}, {"n008", "学习武功", 1},
                 {"n009", "生活技能", 1}, {"n010", "安全交易", 1}, {"n011", "商店买卖", 1}, {"n012", "物品拍卖", 1}};
  std::vector<NamedPicture> out;
  for (const auto& topic : kTopics) {
    for (int page = 1; page <= topic.pages; ++page) {
      Picture p = Backdrop({36, 52, 60}, {110, 100, 84});
      p.TextCentred(font, 0, 150, 800, 70, topic.title, 48, kLight);
      p.TextCentred(font, 0, 240, 800, 40, "示例说明页  ·  sample guide page", 22, kLight);
      if (topic.pages > 1)
        p.TextCentred(font, 0, 290, 800, 40, "第 " + std::to_string(page) + " 页，共 " + std::to_string(topic.pages) + " 页", 22,
                      kLight);
      p.TextCentred(font, 0, 520, 800, 40, page < topic.pages ? "按一下滑鼠翻页  ·  click for the next page" :
                                                                "按一下滑鼠回到目录  ·  click to go back", 20, kLight);
      std::string name = topic.name;
      if (name != "n201") name += "_" + std::to_string(page);
      out.push_back({name, p});
      out.push_back({name + "s", p});
    }
  }
  return out;
}

Picture LoginBackground(FontFace& font) {
  Picture p = Backdrop({40, 64, 96}, {150, 120, 96});
  p.TextCentred(font, 0, 40, 800, 60, "Xiaverse", 44, kLight);
  return p;
}

}  // namespace xv::sample
