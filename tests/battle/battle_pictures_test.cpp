/*
 * Checks that a TGU takes its battle pictures from the right archive, keeps them until freed, and
 * follows fixed rules for gauges, colours and cell drawing. The picture tests write small
 * one-colour archives into a ResourceScope, load through the TGU and read a pixel back, so the
 * colour tells which archive or name won. The drawing tests lend TMyImage a target and the colour
 * tests install a battle state. Both are shared beyond one test, so each test that sets them takes
 * them back before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "resources/qe_plain_pic.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

// A w x h picture of one colour: the archive that supplied a picture shows in its pixels.
Bytes PicturesSolidEntry(std::uint16_t colour, std::int32_t w = 4, std::int32_t h = 4) {
  test::PalettePicture p;
  p.width = w;
  p.height = h;
  // Only palette entry 1 carries the colour and every pixel holds index 1, so a picture decoded
  // with wrong indices reads back as 0.
  p.palette.assign(256, 0);
  p.palette[1] = colour;
  p.packedRows = test::PackPaletteRows(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 1), w, h);
  return test::PalettePictureEntry(p);
}

// All the named entries get the same colour, so a pixel tells which archive supplied a picture but
// not which of its entries.
void WriteArchive(const test::ResourceScope& res, std::string_view path, const std::vector<std::string>& names,
                  std::uint16_t colour) {
  std::vector<test::MrgEntrySpec> entries;
  for (const std::string& n : names) entries.push_back({n, PicturesSolidEntry(colour)});
  res.dir().Write(path, test::BuildMrgArchive(entries));
}

// 0 means no picture or no pixels. The archives therefore use non-zero colours, or a failed load
// would look like a match.
std::uint16_t FirstPixel(const TMyImage& image) { return image.Picture && image.Picture->Allocated() ? image.Picture->Pixel(0, 0) : 0; }

TEST(BattlePictures, TheFirstArchiveOfTheSearchOrderSuppliesEachPictureAndTheSlotsEndEmpty) {
  test::ResourceScope res;
  // "Chip2" lies in slots 1 and 3 and in the third effect archive: slot 3 comes first.
  WriteArchive(res, "FightPic/FightPic.mrg", {"Chip2", "bone", std::string(TGU::CountdownPictureName())}, 0x0001);
  WriteArchive(res, "FightPic/Chip2g.mrg", {"Chip2"}, 0x0003);
  WriteArchive(res, "pic/KongFu3.mrg", {"Chip2", "bone"}, 0x0033);
  // "Table2" lies in the scene picture archive and slot 10: the scene archive comes first.
  WriteArchive(res, "Pic/FightO.mrg", {"Table2"}, 0x0010);
  WriteArchive(res, "pic/ScenePic.mrg", {"first", "Table2"}, 0x0099);
  WriteArchive(res, "FightPic/FightP2.mrg", {"m9_004"}, 0x0002);
  TGU gu;
  gu.LoadBattlePictures();
  EXPECT_EQ(FirstPixel(*gu.ChipPicture), 0x0003);
  EXPECT_EQ(FirstPixel(*gu.BonePicture), 0x0033) << "the third effect archive before slot 1";
  EXPECT_EQ(FirstPixel(*gu.TablePicture), 0x0099);
  EXPECT_EQ(FirstPixel(*gu.ModeButtonPicture), 0x0002);
  // A name no archive has: entry 0 of the scene picture archive.
  EXPECT_EQ(FirstPixel(*gu.StatusPicture), 0x0099);
  // The pixel cannot tell a picture found by name in the scene archive from one that fell back to
  // its entry 0, since both read 0x0099. FoundIn can: -1 marks the fallback.
  EXPECT_EQ(gu.StatusPicture->FoundIn, -1);
  EXPECT_EQ(FirstPixel(*gu.CountdownPicture), 0x0001) << "the countdown strip beside them";
  // The pixels above were read after the load had emptied these slots, so a loaded picture has to
  // stay usable without its archive.
  for (const auto& slot : gu.Archives) EXPECT_EQ(slot, nullptr);
  for (const auto& p : gu.TwelvePictures) EXPECT_NE(p, nullptr);
  for (const auto& p : gu.CountPictures) EXPECT_NE(p, nullptr);
  gu.FreeBattlePictures();
  EXPECT_EQ(gu.ChipPicture, nullptr);
  EXPECT_EQ(gu.TwelvePictures[22], nullptr);
  EXPECT_EQ(gu.CountdownPicture, nullptr);
}

TEST(BattlePictures, TheTwelveArrayTakesItsNamesInSlotOrder) {
  test::ResourceScope res;
  std::vector<std::string> names;
  for (int i = 0; i < 63; ++i) names.emplace_back(TGU::BattlePictureNames()[static_cast<std::size_t>(i)]);
  // Each name its own colour: colour = 100 + its place in the making order.
  std::vector<test::MrgEntrySpec> entries;
  // The 63 names take the colours 100 to 162, which makes a picture's first pixel its place in the
  // list plus 100.
  for (std::size_t i = 0; i < names.size(); ++i)
    entries.push_back({names[i], PicturesSolidEntry(static_cast<std::uint16_t>(100 + i))});
  res.dir().Write("Pic/Twelve.mrg", test::BuildMrgArchive(entries));
  TGU gu;
  gu.LoadBattlePictures();
  const std::vector<std::string> expected = {
      "t00923",   "nBArt1",   "nBArt2",   "nBArt3",   "nBArt4",   "nBArt5",   "nBArt6",   "Twelve1",
      "Twelve2",  "Twelve13", "Twelve14", "Twelve15", "Twelve16", "Twelve17", "Twelve18", "Twelve19",
      "Twelve20", "Twelve12", "Twelve21", "Twelve22", "Twelve23", "Twelve24", "Twelve25"};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    // An expected name absent from the list would give 63 here and so ask for colour 163, which no
    // entry has; the check then fails rather than passing by chance.
    const auto at = std::find(names.begin(), names.end(), expected[k]) - names.begin();
    EXPECT_EQ(FirstPixel(*gu.TwelvePictures[k]), 100 + at) << "TwelvePictures[" << k << "]";
  }
  EXPECT_EQ(FirstPixel(*gu.CommandPicture30), 100 + 52);
  EXPECT_EQ(FirstPixel(*gu.CountPictures[2]), 100 + 37);
  gu.FreeBattlePictures();
}

TEST(BattlePictures, GiantMonstersAreMadeOnceUntilFreed) {
  test::ResourceScope res;
  WriteArchive(res, "FightPic/FightM.mrg", {"Dinosaur", "Wood", "Fire"}, 0x0006);
  TGU gu;
  gu.LoadGiantMonsterPictures();
  // Kept only to compare addresses. A second load that rebuilt the pictures would put another
  // object here, while both loads would show the same pixels.
  TMyImage* const first = gu.GiantMonsterPictures[0].get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FirstPixel(*gu.WoodPicture()), 0x0006);
  gu.LoadGiantMonsterPictures();
  EXPECT_EQ(gu.GiantMonsterPictures[0].get(), first);
  EXPECT_EQ(gu.Archives[6], nullptr);
  gu.FreeBattlePictures();
  EXPECT_EQ(gu.FirePicture(), nullptr);
  // Freeing has to clear whatever makes a repeated load do nothing, or the pictures could not come
  // back for a later battle.
  gu.LoadGiantMonsterPictures();
  EXPECT_NE(gu.FirePicture(), nullptr);
}

TEST(BattleRandomTable, WholeRowsAreReadUpToTheTableAndAMissingFileKeepsIt) {
  struct Case {
    const char* what;
    std::size_t bytes;  // SIZE_MAX: no file
    std::size_t rowsRead;
  };
  // The table is 256 rows of 256 bytes. With 2560 + 100 bytes the part row is row 10, and the byte
  // checked there, 10 * 256 + 10 = 2570, lies inside the 100 extra bytes, so copying a part row
  // would show.
  const std::vector<Case> cases = {
      {"missing", SIZE_MAX, 0}, {"ten rows", 2560, 10},           {"ten rows and a part", 2560 + 100, 10},
      {"full", 65536, 256},     {"longer: first 256", 300 * 256, 256}};
  for (const Case& c : cases) {
    test::ResourceScope res;
    if (c.bytes != SIZE_MAX) {
      std::string file(c.bytes, '\0');
      // Each row is filled with 1 + row % 200, so row 255 holds 56. The values stay within 1 to
      // 200 and cannot be mistaken for the 0xEE (238) that marks an untouched row.
      for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(1 + (i / 256) % 200);
      res.dir().Write("FightDat/RandomTab.Dat", file);
    }
    TGU gu;
    gu.RandomTable.fill(0xEE);
    gu.LoadRandomTable();
    for (std::size_t r = 0; r < 256; ++r)
      ASSERT_EQ(gu.RandomTable[r * 256 + r], r < c.rowsRead ? 1 + r % 200 : 0xEE) << c.what << " row " << r;
  }
}

TEST(BattleGauge, FillIsValueOverTheRoundedUnitAtMost35) {
  struct Case {
    std::int32_t maximum, value, fill;
  };
  // The unit is maximum / 35 rounded to nearest and at least 1; the fill is value / unit rounded
  // down and held to 0 to 35. So 87 gives unit 2 and 10 / 2 = 5, while 88 gives unit 3 and 10 / 3
  // = 3. A full gauge need not reach 35: 53 gives unit 2 and 53 / 2 = 26.
  const std::vector<Case> cases = {
      {70, 35, 17}, {10, 100, 35}, {70, -5, 0}, {0, 3, 3},   {-40, 3, 3},     {87, 10, 5},
      {88, 10, 3},  {35, 35, 35},  {35, 36, 35}, {3500, 1750, 17}, {52, 52, 35}, {53, 53, 26}};
  for (const Case& c : cases) EXPECT_EQ(TGU::GaugeFill(c.maximum, c.value), c.fill) << c.maximum << "/" << c.value;
}

TEST(BattleGauge, StylesDrawTheirCellsAtTheirPlaces) {
  test::ResourceScope res;
  WriteArchive(res, "FightPic/FightPic.mrg", {"Chip2", "Bar1"}, 0x0001);
  TGU gu;
  gu.LoadBattlePictures();
  Tqe_PlainPic target;
  target.SetSize(800, 600);
  // The target is static and points at a local, so it must be cleared before this test returns.
  TMyImage::SetTarget(&target);
  gu.DrawGauge(70, 0, 100, 200, 35);
  // 35 of 70 fills 17, which is the width of the source cell. Styles 0 and 1 differ only in the
  // rows they take from the chip picture.
  EXPECT_EQ(gu.ChipPicture->SourceRect, (PixelRect{799, 11, 799 + 17, 14}));
  gu.DrawGauge(70, 1, 100, 200, 35);
  EXPECT_EQ(gu.ChipPicture->SourceRect, (PixelRect{799, 15, 799 + 17, 18}));
  gu.DrawGauge(70, 2, 100, 200, -9);
  EXPECT_EQ(gu.LifeBarPicture->SourceRect, (PixelRect{5, 0, 6, 6})) << "a negative value still fills one pixel";
  TMyImage::SetTarget(nullptr);
  gu.FreeBattlePictures();
}

TEST(BattleColours, CampAndBlinkColoursFollowTheStepCounter) {
  EXPECT_EQ(TGU::BoolText(true), "True");
  EXPECT_EQ(TGU::BoolText(false), "False");
  auto state = test::BattleStateBuilder({"..."}).Kind(0).Build();
  state->StepTimers[2] = std::make_unique<TGTime>();
  state->Side1[0].Camp = 5;
  // The pointer is taken before ownership moves to the shared battle state, and stays good until
  // TakeBattleState().reset() destroys the battle.
  TGU_Fight* f = state.get();
  SetBattleState(std::move(state));
  struct Case {
    std::uint8_t kind;
    std::int32_t counter;
    std::uint8_t camp;
    std::uint16_t colour;
  };
  // Camp 5 is the own camp here and takes the same colour as camp 0. In kind 5 camp 2 alternates
  // with the counter: 0 and 1 give 0xF800, 2 and 7 give 0xFC00, while camp 1 keeps its colour.
  const std::vector<Case> cases = {
      {0, 0, 0, 0x07FF}, {0, 0, 1, 0xFFE0}, {0, 0, 2, 0xFC00}, {0, 0, 3, 0x001F}, {0, 0, 5, 0x07FF},
      {0, 0, 6, 0x001F}, {5, 0, 2, 0xF800}, {5, 1, 2, 0xF800}, {5, 2, 2, 0xFC00}, {5, 7, 2, 0xFC00},
      {5, 2, 1, 0xFFE0}};
  for (const Case& c : cases) {
    f->BattleKind = c.kind;
    f->StepTimers[2]->Counter = c.counter;
    EXPECT_EQ(TGU::CampColour(c.camp), c.colour) << int(c.kind) << "/" << c.counter << "/" << int(c.camp);
  }
  // The cycle is four steps long, so counter 4 shows the colour of counter 0 again.
  const std::vector<std::uint16_t> blink = {0xF800, 0xFFFF, 0xFFE0, 0xFFFF, 0xF800};
  for (std::int32_t k = 0; k < 5; ++k) {
    f->StepTimers[2]->Counter = k;
    EXPECT_EQ(TGU::BlinkColour(), blink[static_cast<std::size_t>(k)]);
  }
  TakeBattleState().reset();
  EXPECT_EQ(TGU::CampColour(5), 0x001F) << "no battle: no own camp";
}

TEST(BattlePictureDraw, ModesAndTheKind28ColumnRule) {
  test::ResourceScope res;
  WriteArchive(res, "FightPic/FightPic.mrg", {"Chip2"}, 0x8410);
  TGU gu;
  gu.LoadBattlePictures();
  Tqe_PlainPic target;
  target.SetSize(16, 16);
  TMyImage::SetTarget(&target);
  struct Case {
    std::uint8_t mode;
    bool draws;
  };
  for (const Case c : {Case{0, true}, {1, true}, {9, true}, {11, true}, {10, false}, {12, false}, {200, false}}) {
    // Cleared for each mode, or the pixel left by a drawing mode would make the next one seem to
    // draw.
    std::fill_n(target.Pixels(), 256, std::uint16_t{0});
    gu.ChipPicture->Draw(0, 0, 0, 0, 2, 2, 1, 1, 1, c.mode);
    EXPECT_EQ(target.Pixel(1, 1) != 0, c.draws) << "mode " << int(c.mode);
    // The cell starts at (1, 1) and covers pixels 1 and 2 each way, so (3, 3) is the first
    // diagonal pixel outside it.
    EXPECT_EQ(target.Pixel(3, 3), 0) << "only the 2 x 2 cell";
  }
  EXPECT_EQ(TMyImage::ModeTint(6), 0x194A);
  auto state = test::BattleStateBuilder({"..."}).Kind(28).Build();
  SetBattleState(std::move(state));
  std::fill_n(target.Pixels(), 256, std::uint16_t{0});
  gu.ChipPicture->Draw(0, 9, 0, 0, 1, 1, 1, 1, 1, 0);
  EXPECT_EQ(target.Pixel(1, 1), 0) << "column 9 in kind 28";
  gu.ChipPicture->Draw(0, 1, 0, 0, 1, 1, 1, 1, 1, 0);
  EXPECT_NE(target.Pixel(1, 1), 0);
  TakeBattleState().reset();
  TMyImage::SetTarget(nullptr);
  gu.FreeBattlePictures();
}

}  // namespace
}  // namespace xv
