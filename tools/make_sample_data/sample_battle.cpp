#include "make_sample_data/sample_battle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_pictures.h"
#include "fixture_writers/battle_records.h"
#include "make_sample_data/font_face.h"
#include "make_sample_data/picture.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// A framed panel of one colour.
Bytes BattlePanelPicture(std::int32_t w, std::int32_t h, std::uint16_t colour) {
  test::PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette = {0, colour, 0xFFFF};
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h), 1);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) indices[static_cast<std::size_t>(y * w + x)] = 2;
  p.packedRows = test::PackPaletteRows(indices, w, h);
  return test::PalettePictureEntry(p);
}

// One picture of palette indices, keyed on index 0 (colour 0: not drawn).
class BattleSheet {
 public:
  BattleSheet(std::int32_t w, std::int32_t h) : w_(w), h_(h), indices_(static_cast<std::size_t>(w * h), 0) {}
  void Set(std::int32_t x, std::int32_t y, std::uint8_t index) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) indices_[static_cast<std::size_t>(y * w_ + x)] = index;
  }
  // A field cell's diamond in the 96 x 32 cell at (left, top): its rim, and a checker fill (so the
  // ground shows through) when `fill` is not 0.
  void Diamond(std::int32_t left, std::int32_t top, std::uint8_t rim, std::uint8_t fill) {
    for (std::int32_t y = 0; y < 32; ++y)
      for (std::int32_t x = 0; x < 96; ++x) {
        const double d = std::abs(x + 0.5 - 48.0) / 48.0 + std::abs(y + 0.5 - 16.0) / 16.0;
        if (d > 1.0) continue;
        if (d > 0.86)
          Set(left + x, top + y, rim);
        else if (fill != 0 && (x + y) % 2 == 0)
          Set(left + x, top + y, fill);
      }
  }
  Bytes Entry(std::vector<std::uint16_t> palette) const {
    test::PalettePicture p;
    p.width = w_;
    p.height = h_;
    p.palette = std::move(palette);
    p.packedRows = test::PackPaletteRows(indices_, w_, h_);
    return test::PalettePictureEntry(p);
  }

 private:
  std::int32_t w_, h_;
  std::vector<std::uint8_t> indices_;
};

// The cell marks and the gauge strips. Row 0 holds the marks as columns of 96 x 33 cells (1..3
// the field's effect cells, 4 the target mark, in purple to stand apart from the red hit-point
// bar and hit numbers, 5 the cursor's diamond, 7 and 9 the special places); the unused column 8
// holds the gauge strips read from x 799 (rows 11..13 the readiness bar, 15..17 the hit-point
// bar). Row 49 holds the grid's outline (column 4) and the marks of a sent move (columns 5..7).
Bytes BattleChipPicture() {
  enum : std::uint8_t { kKey, kReady, kLife, kGrid, kTarget, kTargetFill, kCursor, kPlace, kExit, kEffect, kSent };
  BattleSheet sheet(960, 82);
  for (std::int32_t k = 1; k <= 3; ++k) sheet.Diamond(96 * k, 0, kEffect, k == 2 ? kEffect : kKey);
  sheet.Diamond(96 * 4, 0, kTarget, kTargetFill);
  sheet.Diamond(96 * 5, 0, kCursor, kKey);
  sheet.Diamond(96 * 7, 0, kPlace, kPlace);
  sheet.Diamond(96 * 9, 0, kExit, kExit);
  for (std::int32_t x = 799; x < 799 + 35; ++x)
    for (std::int32_t y = 11; y <= 13; ++y) {
      sheet.Set(x, y, kReady);
      sheet.Set(x, y + 4, kLife);
    }
  sheet.Diamond(96 * 4, 49, kGrid, kKey);
  for (std::int32_t k = 5; k <= 7; ++k) sheet.Diamond(96 * k, 49, kSent, kKey);
  return sheet.Entry({0, 0xFFE0, 0xF800, 0x8410, 0xA01F, 0x500F, 0xFFFF, 0x07E0, 0x07FF, 0xF81F, 0xFFE0});
}

// The walking range's mark: a blue diamond over the ground.
Bytes BattleWalkMarkPicture() {
  BattleSheet sheet(96, 33);
  sheet.Diamond(0, 0, 1, 2);
  return sheet.Entry({0, 0x3A7F, 0x1114});
}

// The shared default command bar, clear of what the battle screen shows at its top: right of the
// chat log (whose lines reach x 260), below the top line, the yard's banner and the shop
// buttons, and above the fighters' names on the start areas. Commands 1..10 and 11..20 in two
// rows of ten, the rarer 21 and 27..34 in a third; the buff buttons (22..26) are left to their
// built-in row.
Bytes BattleButtonLayout() {
  constexpr std::int32_t kLeft = 270, kTop = 60, kStep = 52;
  std::array<std::pair<std::int32_t, std::int32_t>, 35> at{};
  int slot = 0;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 27, 28, 29, 30, 31, 32, 33, 34}) {
    at[static_cast<std::size_t>(k)] = {kLeft + kStep * (slot % 10), kTop + kStep * (slot / 10)};
    ++slot;
  }
  Bytes out;
  for (const auto& [x, y] : at)
    for (const std::int32_t v : {x, y})
      for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((static_cast<std::uint32_t>(v) >> shift) & 0xFF);
  return out;
}

// A drawn picture as a battle picture: its colours as the palette (colour 0, the key, stays index
// 0; anti-aliased text keeps the count well under the palette's room).
Bytes BattlePictureOf(const Picture& picture) {
  test::PalettePicture p;
  p.width = picture.Width();
  p.height = picture.Height();
  p.palette = {0};
  std::vector<std::uint8_t> indices;
  for (const std::uint16_t colour : picture.Pixels()) {
    auto at = std::find(p.palette.begin(), p.palette.end(), colour);
    if (at == p.palette.end()) {
      if (p.palette.size() == 256) at = p.palette.begin() + 1;  // past the room: the first colour
      else at = p.palette.insert(p.palette.end(), colour);
    }
    indices.push_back(static_cast<std::uint8_t>(at - p.palette.begin()));
  }
  p.packedRows = test::PackPaletteRows(indices, p.width, p.height);
  return test::PalettePictureEntry(p);
}

// The panel of a won battle: "胜利" over a dark field for the points gained. The battle draws its
// rows 0..73 and, below them, its rows 38..107 once more, so that the field grows for the three
// lines of points.
Bytes WonBattlePanel(FontFace& font) {
  Picture p(188, 108, ToRgb565({60, 40, 28}));
  p.Bevel(0, 0, 188, 108, true);
  p.FillRect(8, 26, 172, 74, ToRgb565({24, 20, 18}));
  p.TextCentred(font, 0, 2, 188, 22, "胜利", 18, ToRgb565({250, 214, 90}));
  return BattlePictureOf(p);
}

// The once-per-battle item's countdown: a strip of frames side by side, the numbers falling from
// the frame count to 1 on a dark round.
Bytes CountdownStrip(FontFace& font) {
  constexpr int kSide = 48, kFrames = TGUBattlePictures::kCountdownFrames;
  Picture p(kSide * kFrames, kSide);
  for (int f = 0; f < kFrames; ++f) {
    p.Ellipse(f * kSide + 2, 2, kSide - 4, kSide - 4, ToRgb565({40, 30, 24}));
    p.TextCentred(font, f * kSide, 0, kSide, kSide, std::to_string(kFrames - f), 28, ToRgb565({250, 214, 90}));
  }
  return BattlePictureOf(p);
}

// The field decorations' sheet: a column per frame, the rows of its cell shapes: low grass
// tufts 100 x 50 (rows 0..49), tents 150 x 100 (150..249), palisades 100 x 100 (250..349 and,
// for decoration set 3, snowy ones at 450..549), carts 150 x 100 (350..449) and banner poles
// 100 x 200 (650..849).
Bytes FieldDecorationSheet() {
  constexpr int kFrames = 4;
  Picture p(150 * kFrames, 850);
  const std::uint16_t grass = ToRgb565({58, 120, 44}), grassLight = ToRgb565({96, 160, 70});
  const std::uint16_t canvas = ToRgb565({200, 186, 150}), canvasDark = ToRgb565({140, 122, 90});
  const std::uint16_t wood = ToRgb565({110, 74, 40}), woodLight = ToRgb565({150, 108, 64});
  const std::uint16_t snow = ToRgb565({236, 240, 248}), cloth = ToRgb565({180, 40, 36});
  for (int f = 0; f < kFrames; ++f) {
    // Grass: a few tufts, shifted per frame.
    for (int t = 0; t < 3; ++t) {
      const int x = f * 100 + 14 + t * 26 + f * 3, y = 18 + (t % 2) * 10;
      p.Ellipse(x, y, 22, 14, grass);
      p.Ellipse(x + 5, y + 2, 10, 7, grassLight);
    }
    // Tent: a triangle of canvas over a dark door.
    for (int row = 0; row < 70; ++row) {
      const int half = row * 60 / 70;
      p.FillRect(f * 150 + 75 - half, 170 + row, 2 * half + 1, 1, row % 10 == 0 ? canvasDark : canvas);
    }
    p.FillRect(f * 150 + 66, 214, 18, 26, canvasDark);
    // Palisades, plain and snowy: stakes with pointed tops.
    for (const int origin : {250, 450})
      for (int k = 0; k < 5; ++k) {
        const int x = f * 100 + 10 + k * 17;
        p.FillRect(x, origin + 30, 12, 64, k % 2 ? woodLight : wood);
        p.FillRect(x + 3, origin + 22, 6, 8, wood);
        if (origin == 450) p.FillRect(x, origin + 28, 12, 5, snow);
      }
    // Cart: a box on two wheels.
    p.FillRect(f * 150 + 25, 380, 100, 34, woodLight);
    p.Bevel(f * 150 + 25, 380, 100, 34, true);
    p.Ellipse(f * 150 + 30, 404, 28, 28, wood, 4);
    p.Ellipse(f * 150 + 92, 404, 28, 28, wood, 4);
    // Banner pole with a cloth that waves by frame.
    p.FillRect(f * 100 + 46, 660, 6, 188, wood);
    p.FillRect(f * 100 + 52, 664 + f * 2, 38, 50, cloth);
  }
  return BattlePictureOf(p);
}

// The wall of the camp field's layout 2: a long stone wall with battlements across the picture,
// its two orientations mirrored.
Bytes CampWallPicture(bool mirrored) {
  constexpr int kW = 728, kH = 407;
  Picture p(kW, kH);
  const std::uint16_t stone = ToRgb565({128, 124, 116}), stoneDark = ToRgb565({84, 80, 74});
  const std::uint16_t top = ToRgb565({160, 156, 146});
  // The wall runs diagonally, as the field's cells do: a band 60 pixels high climbing 1 in 2.
  for (int x = 0; x < kW; ++x) {
    const int sx = mirrored ? kW - 1 - x : x;
    const int base = kH - 40 - x / 2;
    for (int y = std::max(base - 60, 0); y < base && y < kH; ++y)
      p.Set(sx, y, ((y / 12 + (x / 24) % 2) % 2 == 0 && y % 12 == 0) || x % 24 == 0 ? stoneDark : stone);
    // Battlements: every other 16 pixels along the top.
    if ((x / 16) % 2 == 0)
      for (int y = std::max(base - 72, 0); y < base - 60 && y >= 0; ++y) p.Set(sx, y, top);
  }
  return BattlePictureOf(p);
}

}  // namespace

void WriteBattleFiles(const std::filesystem::path& root, FontFace& font) {
  std::vector<test::MrgEntrySpec> pictures;
  int k = 0;
  for (const std::string_view name : TGUBattlePictures::BattlePictureNames()) {
    const auto colour = static_cast<std::uint16_t>(0x2104 * (1 + k++ % 7));
    if (name == "Chip2")
      pictures.push_back({std::string(name), BattleChipPicture()});
    else if (name == "Chip2g")
      pictures.push_back({std::string(name), BattleWalkMarkPicture()});
    else if (name == "Table6a")
      pictures.push_back({std::string(name), WonBattlePanel(font)});
    else if (name == "Obj0")
      pictures.push_back({std::string(name), FieldDecorationSheet()});
    else if (name == "B10200" || name == "B11200")
      pictures.push_back({std::string(name), CampWallPicture(name == "B11200")});
    else
      pictures.push_back({std::string(name), BattlePanelPicture(48, 32, colour)});
  }
  pictures.push_back({std::string(TGUBattlePictures::CountdownPictureName()), CountdownStrip(font)});
  WriteDataFile(root / "FightPic" / "FightPic.mrg", test::BuildMrgArchive(pictures));
  std::vector<test::MrgEntrySpec> giants;
  for (const std::string_view name : TGUBattlePictures::GiantMonsterNames())
    giants.push_back({std::string(name), BattlePanelPicture(64, 64, 0x7BEF)});
  WriteDataFile(root / "FightPic" / "FightM.mrg", test::BuildMrgArchive(giants));
  // The archives searched before them hold nothing of their own in the sample. The "Pic\" ones
  // go into the one "pic" folder: a second folder differing only in case would hide the first.
  for (const char* empty : {"FightPic/FightP2.mrg", "FightPic/Chip2g.mrg", "FightPic/Fight3t.mrg", "FightPic/FightP3.mrg",
                            "pic/FightN.mrg", "pic/Twelve.mrg", "pic/FightO.mrg", "pic/Thirteen.mrg"})
    WriteDataFile(root / empty, test::BuildMrgArchive({}));
  WriteDataFile(root / "FightDat" / "BtDefine.dat", BattleButtonLayout());
  // A battle the sample NPC's fight asks for anywhere on the sample tile map (background 10002 at
  // the start point, the others elsewhere) is fought on the sample battle field's grid 0,
  // with the same limits: the fall of the NPC kind wins. The win is the kill rule of the second
  // record (code 22); the first record's kill rule would make the same fall a loss (code 11).
  fixture::LimitRecordBytes win{};
  win[2] = static_cast<std::uint8_t>(kSampleBattleWinKind & 0xFF);
  win[3] = static_cast<std::uint8_t>(kSampleBattleWinKind >> 8);
  std::vector<test::MrgEntrySpec> scenes, limits;
  for (const int background : SampleBattleBackgrounds()) {
    scenes.push_back({std::to_string(background),
                      fixture::BattleFilesWriter::SceneEntry(std::to_string(kSampleBattleFieldSceneId), 0)});
    limits.push_back({std::to_string(background), fixture::LimitEntry({}, win)});
  }
  // Road encounter 1's fight asks for enemy group 14015: its first record's outcome rule 1 makes
  // the request's sides 1 and 3.
  fixture::LimitRecordBytes encounter{};
  encounter[16] = 1;
  limits.push_back({"14015", fixture::LimitEntry(encounter, win)});
  WriteDataFile(root / "rol" / "Sce.mrg", test::BuildMrgArchive(scenes));
  WriteDataFile(root / "rol" / "Lim.mrg", test::BuildMrgArchive(limits));
}

}  // namespace xv::sample
