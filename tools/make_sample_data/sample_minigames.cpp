/*
 * Writes the picture archives of the small games under "pic", plus one data file under "dat".
 * Archives that need no captions go to disk as the test builders return them. For the dice,
 * mahjong and four-seat tables the code takes the builder's entry list, draws captioned buttons,
 * swaps them in by entry name as palette pictures and only then packs the list.
 * TableGameMenuPictures stands apart: it writes nothing and hands its pictures back to the caller.
 */
#include "make_sample_data/sample_minigames.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "fixture_writers/diff_points_file.h"
#include "make_sample_data/picture.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"

namespace xv::sample {
namespace {

// Already in the picture's 16-bit form, while the button colours stay Rgb because the four-seat
// table lightens them channel by channel first.
const std::uint16_t kCaption = ToRgb565({250, 246, 232});

// A lettered button of the dice tables (138 x 43): raised in its colour, or sunk and grey while
// pressed.
Picture TableButton(FontFace& font, std::string_view caption, Rgb colour, bool pressed) {
  // The pressed look ignores the given colour, so pressed buttons of different colours share one
  // grey.
  Picture p(138, 43, ToRgb565(pressed ? Rgb{112, 112, 112} : colour));
  p.Bevel(0, 0, 138, 43, !pressed);
  // Inset by one pixel on each side: 138 - 2 = 136 and 43 - 2 = 41.
  p.Bevel(1, 1, 136, 41, !pressed);
  // The box keeps its size and only its origin moves, so a pressed caption sits one pixel right
  // and down.
  p.TextCentred(font, pressed ? 1 : 0, pressed ? 1 : 0, 138, 43, caption, 20, kCaption);
  return p;
}

// One button to draw: the archive entry it replaces, its caption, and the colour it has while not
// pressed.
struct Lettering {
  const char* name;
  const char* caption;
  Rgb colour;
  bool pressed;
};
// The archive of `entries` with the named buttons lettered in place of their plain sheets.
Bytes LetteredArchive(std::vector<test::MrgEntrySpec> entries, FontFace& font, std::initializer_list<Lettering> buttons) {
  for (const Lettering& b : buttons) {
    const auto entry = std::find_if(entries.begin(), entries.end(), [&b](const test::MrgEntrySpec& e) { return e.name == b.name; });
    const Bytes picture = PaletteEntry(TableButton(font, b.caption, b.colour, b.pressed));
    // A name that the sheet lacks is appended behind the existing entries, whereas Reletter throws
    // for it. A mistyped name here therefore adds an extra entry and leaves the plain sheet in
    // place.
    if (entry != entries.end()) entry->data = picture;
    else entries.push_back({b.name, picture});
  }
  return test::BuildMrgArchive(entries);
}

// The last two colours also serve the mahjong and four-seat buttons, so changing them recolours
// those tables too.
constexpr Rgb kThrowColour{40, 80, 200}, kAgainColour{40, 150, 60}, kLeaveColour{190, 40, 32};

// A button strip of cells side by side, each lettered with the caption: raised in its colour, or
// sunk where the cell is the pressed or disabled look.
struct Cell {
  // Painted as given: a sunk cell does not turn grey by itself as TableButton does, so the caller
  // passes the grey.
  Rgb colour;
  bool raised;
};
Picture LetteredCells(FontFace& font, std::string_view caption, int cellWidth, int height, std::initializer_list<Cell> cells) {
  // The strip's width follows from the list: three cells of 70 x 34 give 210 x 34, starting at x =
  // 0, 70 and 140 in the order listed.
  Picture p(cellWidth * static_cast<int>(cells.size()), height);
  int x = 0;
  for (const Cell& c : cells) {
    p.FillRect(x, 0, cellWidth, height, ToRgb565(c.colour));
    p.Bevel(x, 0, cellWidth, height, c.raised);
    const int shift = c.raised ? 0 : 1;
    p.TextCentred(font, x + shift, shift, cellWidth, height, caption, 18, kCaption);
    x += cellWidth;
  }
  return p;
}

// Replaces only the data of the first entry with this name; its name and its place in the list
// stay. A missing name throws, which stops the run before that archive is packed with an
// unlettered button.
void Reletter(std::vector<test::MrgEntrySpec>& entries, std::string_view name, const Picture& picture) {
  const auto entry = std::find_if(entries.begin(), entries.end(), [name](const test::MrgEntrySpec& e) { return e.name == name; });
  if (entry == entries.end()) throw std::logic_error("no picture " + std::string(name) + " to letter");
  entry->data = PaletteEntry(picture);
}

// Also the pressed cell of the four-seat buttons, not just the disabled look of the mahjong
// actions.
constexpr Rgb kDisabledColour{128, 128, 128};

// The mahjong table's action buttons (enabled and disabled cells of 50 x 30), its leave button
// and the score page's continue button.
Bytes LetteredMahjongArchive(FontFace& font) {
  std::vector<test::MrgEntrySpec> entries = test::BoardGameEntriesWithTableGames();
  // Each name must exist in the board game entries, or Reletter throws. Every action becomes a 100
  // x 30 strip: the coloured cell at x = 0, the grey sunk one at x = 50.
  const struct {
    const char* name;
    const char* caption;
    Rgb colour;
  } actions[] = {{"hu", "胡", {200, 40, 40}},  {"gang", "杠", {130, 60, 160}}, {"gangBG", "杠", {130, 60, 160}},
                 {"pen", "碰", {40, 110, 200}}, {"eat", "吃", {40, 150, 60}}};
  for (const auto& a : actions)
    Reletter(entries, a.name, LetteredCells(font, a.caption, 50, 30, {{a.colour, true}, {kDisabledColour, false}}));
  // The leave and continue buttons get a single cell, so their pictures are 50 x 30 with no
  // disabled look.
  for (const char* leave : {"mjleave", "mjleaveBG"})
    Reletter(entries, leave, LetteredCells(font, "离开", 50, 30, {{kLeaveColour, true}}));
  for (const char* next : {"mjstart", "mjstartBG"})
    Reletter(entries, next, LetteredCells(font, "继续", 50, 30, {{kAgainColour, true}}));
  return test::BuildMrgArchive(entries);
}

// The four-seat tables' result buttons, cells of 70 x 34: lit under the mouse, at rest, pressed.
Bytes LetteredFourSeatArchive(FontFace& font) {
  std::vector<test::MrgEntrySpec> entries = test::OrbGameEntries();
  // The sum is an int, so it cannot wrap before the cap: 190 becomes 250, and anything above 195
  // stops at 255.
  const auto lighter = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::min(255, v + 60)); };
  for (const auto& [name, caption, colour] : {std::tuple{"Btn_Again", "再来", kAgainColour}, std::tuple{"Btn_Over", "结束", kLeaveColour}}) {
    const Rgb lit{lighter(colour.r), lighter(colour.g), lighter(colour.b)};
    // The plain name and the one with "s" appended receive the same strip, and both must already
    // be in the entries.
    for (const std::string& variant : {std::string(name), std::string(name) + "s"})
      Reletter(entries, variant, LetteredCells(font, caption, 70, 34, {{lit, true}, {colour, true}, {kDisabledColour, false}}));
  }
  return test::BuildMrgArchive(entries);
}

}  // namespace

std::vector<NamedPicture> TableGameMenuPictures(FontFace& font) {
  std::vector<NamedPicture> out;
  // Counts across both loops, so the nesting fixes the names: "gbl001" and "gbl002" are 单 plain
  // and chosen, "gbl003" and "gbl004" are 双 plain and chosen.
  int n = 1;
  for (const char* caption : {"单", "双"}) {
    for (const bool chosen : {false, true}) {
      Picture p(70, 45, ToRgb565(chosen ? Rgb{230, 190, 60} : Rgb{120, 84, 40}));
      p.Bevel(0, 0, 70, 45, !chosen);
      p.TextCentred(font, 0, 0, 70, 45, caption, 28, chosen ? ToRgb565({60, 20, 10}) : kCaption);
      out.push_back({"gbl00" + std::to_string(n++), p});
    }
  }
  return out;
}

// The files are written one after another, so a throw from Reletter while a table is being
// lettered leaves the earlier files already on disk.
void WriteMiniGameArchives(const std::filesystem::path& resourceRoot, FontFace& font) {
  WriteDataFile(resourceRoot / "pic" / "OdsGB3.mrg", test::TableGameBackArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame4.mrg", LetteredMahjongArchive(font));
  WriteDataFile(resourceRoot / "pic" / "OrbGame.mrg", LetteredFourSeatArchive(font));
  WriteDataFile(resourceRoot / "pic" / "OdsGame.mrg", test::GameSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGB.mrg", test::MoverBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGB2.mrg", test::EagleValleyArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame2.mrg", test::EagleSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "GambleBG.mrg", test::DiceTableBackgroundArchive());
  // The letters do not map to looks in one way. "BtnDice1a" is raised and "BtnDice1b" pressed, but
  // with the "s" suffix it is "bs" that is raised and "as" that is pressed; "BtnDice2" does the
  // same. The leave button keeps "a" raised and "b" pressed under both names.
  WriteDataFile(resourceRoot / "pic" / "Gamble1.mrg",
                LetteredArchive(test::DiceTableSheetEntries(), font,
                                {{"BtnDice1a", "掷骰", kThrowColour, false}, {"BtnDice1b", "掷骰", kThrowColour, true},
                                 {"BtnDice1bs", "掷骰", kThrowColour, false}, {"BtnDice1as", "掷骰", kThrowColour, true},
                                 {"BtnDice2a", "续押", kAgainColour, false}, {"BtnDice2b", "续押", kAgainColour, true},
                                 {"BtnDice2bs", "续押", kAgainColour, false}, {"BtnDice2as", "续押", kAgainColour, true},
                                 {"Leavea", "离开", kLeaveColour, false}, {"Leaveb", "离开", kLeaveColour, true},
                                 {"Leaveas", "离开", kLeaveColour, false}, {"Leavebs", "离开", kLeaveColour, true}}));
  WriteDataFile(resourceRoot / "pic" / "GambleB2.mrg", test::TeamDiceBackgroundArchive());
  // Here the digit alone decides the look, with or without the "s": 1 is raised, 2 is pressed.
  WriteDataFile(resourceRoot / "pic" / "Gamble2.mrg",
                LetteredArchive(test::TeamDiceSheetEntries(), font,
                                {{"Con1", "确定", kAgainColour, false}, {"Con2", "确定", kAgainColour, true},
                                 {"Con1s", "确定", kAgainColour, false}, {"Con2s", "确定", kAgainColour, true},
                                 {"Throw1", "掷骰", kThrowColour, false}, {"Throw2", "掷骰", kThrowColour, true},
                                 {"Throw1s", "掷骰", kThrowColour, false}, {"Throw2s", "掷骰", kThrowColour, true}}));
  WriteDataFile(resourceRoot / "pic" / "OdsGame3.mrg", test::DuelBallArchive());
  WriteDataFile(resourceRoot / "dat" / "DiffPoints.dat", fixture::DiffPointsFile(fixture::SampleDiffPoints()));
  WriteDataFile(resourceRoot / "pic" / "CatchMan.mrg", test::CatchBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchMp.mrg", test::CatcherArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchBG.mrg", test::FishingBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchPic.mrg", test::FishingSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "zd_jpg.mrg", test::FruitBeeBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "zd_bmp.mrg", test::FruitBeeSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "ToadBG.mrg", test::ToadBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "ToadPic.mrg", test::ToadSpriteArchive());
}

}  // namespace xv::sample
