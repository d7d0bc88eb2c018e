/*
 * Loads small hand-made archives from the test's resource folder and checks which numbered slots
 * of the battle controller's EventPictures they fill, how long a picture stays there and when a
 * load is skipped. The slot follows from the number in the entry's name: twelve31 goes to 7,
 * twelve_1 to 39, Snake1 to 1, Thirteen1s to 125. Controller and battle state are global, so a
 * test writes its archive, calls a loader or a drawing routine, then reads the slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/gu.h"
#include "resources/qe_mem8bit.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

// Stores the same 2 by 2 picture, four pixels of palette index 1, under each name. Writing a path
// again replaces the archive, which lets a test offer something new to a second load.
void WriteEventArchive(const test::ResourceScope& res, std::string_view path, const std::vector<std::string>& names) {
  test::PalettePicture p;
  p.width = p.height = 2;
  p.palette.assign(256, 0);
  p.palette[1] = 0x1234;
  p.packedRows = test::PackPaletteRows(std::vector<std::uint8_t>(4, 1), 2, 2);
  std::vector<test::MrgEntrySpec> entries;
  for (const std::string& n : names) entries.push_back({n, test::PalettePictureEntry(p)});
  res.dir().Write(path, test::BuildMrgArchive(entries));
}

class EventPicturesTest : public ::testing::Test {
 protected:
  EventPicturesTest() {
    // The slots live in the global controller and outlast a test; a slot filled earlier would be
    // skipped by the loader and hide a failed load.
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"."}).Kind(14, 1739900).Build());
  }
  ~EventPicturesTest() override { ResetBattleCtrl(); }
  static TGU& Gu() { return BattleCtrl(); }
  test::ResourceScope res;
};

TEST_F(EventPicturesTest, LoadedOnceIntoEmptySlotsAndAMissingArchiveLeavesOnlyItsSlotsEmpty) {
  WriteEventArchive(res, "pic/twelve.mrg", {"twelve31", "twelve62"});
  WriteEventArchive(res, "pic/twelve2.mrg", {"twelve_1", "twelve_9"});
  Gu().LoadEventPictures();
  ASSERT_NE(Gu().EventPictures[7], nullptr);
  EXPECT_EQ(Gu().EventPictures[7]->Picture->KeyMask(), 1);
  EXPECT_NE(Gu().EventPictures[38], nullptr);
  EXPECT_EQ(Gu().EventPictures[8], nullptr) << "twelve32 is missing";
  EXPECT_NE(Gu().EventPictures[39], nullptr);
  EXPECT_NE(Gu().EventPictures[47], nullptr);
  for (int slot = 48; slot <= 51; ++slot) EXPECT_EQ(Gu().EventPictures[static_cast<std::size_t>(slot)], nullptr);

  // The address tells a kept picture from one loaded anew: twelve31 is in the second archive too,
  // so a reload would put another object here.
  const TMyImage* first = Gu().EventPictures[7].get();
  WriteEventArchive(res, "pic/twelve.mrg", {"twelve31", "twelve32"});
  Gu().LoadEventPictures();
  EXPECT_EQ(Gu().EventPictures[7].get(), first) << "a filled slot is left as it is";
  EXPECT_NE(Gu().EventPictures[8], nullptr) << "a slot still empty is filled";

  BattleState()->BattleArg = 5;
  Gu().EventPictures[9].reset();
  Gu().LoadEventPictures();
  EXPECT_EQ(Gu().EventPictures[9], nullptr) << "other battles load nothing";
}

// The torch battle (kind 14, event 1736603) loads its event pictures the first time the cell
// layer draws, and only then.
TEST_F(EventPicturesTest, TheTorchBattlesCellLayerLoadsTheEventPicturesOnce) {
  SetBattleState(test::BattleStateBuilder({".."}).Kind(14, 1736603).Build());
  WriteEventArchive(res, "pic/twelve2.mrg", {"twelve_5"});
  TMyImage chip("", MyImageArchives{});
  chip.DrawCellMarks();
  ASSERT_NE(Gu().EventPictures[43], nullptr);
  const TMyImage* first = Gu().EventPictures[43].get();
  // Slot 44 belongs to twelve_6. With the slot empty and the entry now on disk, a second load
  // would fill it, so null proves the second draw loaded nothing.
  Gu().EventPictures[44].reset();
  WriteEventArchive(res, "pic/twelve2.mrg", {"twelve_5", "twelve_6"});
  chip.DrawCellMarks();
  EXPECT_EQ(Gu().EventPictures[43].get(), first);
  EXPECT_EQ(Gu().EventPictures[44], nullptr) << "asked once a battle";
}

// The snakes once loaded run their steps on the frame tick (80 and 200 ms) and end at step 41,
// freeing their pictures.
TEST_F(EventPicturesTest, TheSnakeAnimationRunsItsStepsAndEnds) {
  WriteEventArchive(res, "pic/twelve2.mrg", {"Snake1", "Snake2", "Snake3", "Snake4"});
  Gu().LoadSnakePictures();
  std::uint32_t t = 1000;
  int frames = 0;
  // The limit of 100 ends the loop if the flag is never cleared. A pass of 201 ms is longer than
  // both tick periods, so both are due.
  while (BattleState()->SnakeFlag != 0 && frames < 100) {
    t += 201;
    Gu().StepAnimationCounters(t);
    Gu().DrawSnakeAnimation();
    ++frames;
  }
  EXPECT_EQ(BattleState()->SnakeFlag, 0) << "the snake never reached its last step";
  EXPECT_EQ(Gu().AnimCounters[6], 0);
  EXPECT_EQ(Gu().EventPictures[1], nullptr);
  EXPECT_GT(frames, 10);
}

TEST_F(EventPicturesTest, SnakesReuseTheirSlotsAndStatusPicturesNeverStopTheEntry) {
  WriteEventArchive(res, "pic/twelve2.mrg", {"Snake1", "Snake3", "twelve_9"});
  Gu().AnimCounters[6] = 9;
  Gu().LoadSnakePictures();
  EXPECT_EQ(BattleState()->SnakeFlag, 1);
  EXPECT_EQ(Gu().AnimCounters[6], 0);
  // Unlike the twelve slots, a snake slot gets an image object even when its name is not in the
  // archive; only its Picture is null.
  ASSERT_NE(Gu().EventPictures[2], nullptr) << "a missing snake is an empty picture";
  EXPECT_EQ(Gu().EventPictures[2]->Picture, nullptr);
  EXPECT_NE(Gu().EventPictures[3]->Picture, nullptr);
  Gu().LoadSnakePictures();
  EXPECT_NE(Gu().EventPictures[3]->Picture, nullptr);

  Gu().LoadWallFramePicture();
  EXPECT_EQ(Gu().WallFrameLoaded, 1);

  Gu().LoadStatusPictures();  // no archive: every slot stays empty, nothing raised
  for (int slot = 125; slot <= 131; ++slot) EXPECT_EQ(Gu().EventPictures[static_cast<std::size_t>(slot)], nullptr);
  WriteEventArchive(res, "pic/Thirteen.mrg", {"Thirteen1s", "Thirteen7s"});
  Gu().LoadStatusPictures();
  EXPECT_NE(Gu().EventPictures[125], nullptr);
  EXPECT_NE(Gu().EventPictures[131], nullptr);

  // Slots 90 and 121 are sentinels around the cleared range 91..120; a bound off by one would
  // change one of them.
  for (int slot = 90; slot <= 121; ++slot) Gu().AnimCounters[static_cast<std::size_t>(slot)] = 4;
  Gu().ClearSlotRecords();
  EXPECT_EQ(Gu().AnimCounters[90], 4);
  EXPECT_EQ(Gu().AnimCounters[91], 0);
  EXPECT_EQ(Gu().AnimCounters[120], 0);
  EXPECT_EQ(Gu().AnimCounters[121], 4);
}

}  // namespace
}  // namespace xv
