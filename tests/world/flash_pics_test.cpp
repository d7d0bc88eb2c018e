// Flash-picture overlays: the table file read whole or as far as it holds, frames laid side by
// side or stacked, overlays that never show, never expire or report their expiry, the slot bound
// to another picture, the remaining-time texts and the drawn place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "resources/resource_root.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/world/flash_pic_table_writer.h"
#include "support/world/recording_man_painter.h"
#include "world/tilemap/flash_pic_manager.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Builds small overlay tables and pictures in memory, loads them into the shared manager behind
// FlashPics(), and watches what slots started from them paint, report and send. A table must be
// loaded with Use() before Get() or Start() can find its ids. Nothing waits for real time: the
// tests push FrameClock forward and then call Draw(). RecordingManPainter takes down the painting,
// and Sent() hands over the queued messages and empties the queue.
constexpr std::string_view kDayHour = "(1天1时)"_gbk;
constexpr std::string_view kSeconds = "(59秒)"_gbk;
constexpr std::string_view kHour = "(1时)"_gbk;
constexpr std::string_view kDay = "(1天)"_gbk;
constexpr std::string_view kMinuteSecond = "(1分1秒)"_gbk;

FlashPicRecord Overlay(std::int32_t id, std::string_view entry, std::int32_t frameW, std::int32_t frameH) {
  return FlashPicOverlay(id, entry, frameW, frameH, "星光"_gbk);
}

// The count is given apart from the records so that a test can write a header that disagrees with
// them.
Bytes TableFile(const std::vector<FlashPicRecord>& records, std::int32_t count) {
  return FlashPicTableFile(records, count);
}

// Every pixel has palette index 1. kept1 and kept2 are a frame size held by the picture itself.
Bytes Picture(std::int32_t w, std::int32_t h, std::int32_t kept1 = 0, std::int32_t kept2 = 0) {
  return PalettePictureEntry(
      {w, h, kept1, kept2, {0, 0xFFFF}, PackPaletteRows(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 1), w, h)});
}

class FlashPicsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Cut into frames of 60 by 80, "wide" gives 360 / 60 = 6 side by side and "tall" 480 / 80 = 6
    // stacked.
    dir.Write("pic/Flash.mrg", BuildMrgArchive({{"wide", Picture(360, 80)},
                                                {"tall", Picture(60, 480)},
                                                {"own", Picture(360, 80, 90, 80)},
                                                {"empty", Picture(0, 0)}}));
    ResolveResourceRoot(dir.path().string() + "/");
    StageCtrl()->EnterStage(kStageLogin);
    // Drops whatever entering the stage queued, so that Sent() returns only what the test causes.
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    ResetResourceRootsForTests();
    WorldTest::TearDown();
  }
  void Use(const std::vector<FlashPicRecord>& records) {
    FlashPics()->LoadFrom(TableFile(records, static_cast<std::int32_t>(records.size())));
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    // Copied before the clear, because queue refers to the live queue.
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  TempDir dir;
};

TEST(FlashPicTable, ReadsWholeRecordsAndNamesEachShortfall) {
  const std::vector<FlashPicRecord> two = {Overlay(1, "wide", 60, 80), Overlay(2, "tall", 60, 80)};
  struct Case {
    const char* what;
    Bytes bytes;
    std::size_t records;
    bool fault;
  };
  const Bytes whole = TableFile(two, 2);
  // The count takes four bytes, so a two-byte file is a fault, while an empty file is an empty
  // table without one. Too high a count still keeps the whole records; a negative one keeps none.
  const std::vector<Case> cases = {
      {"whole", whole, 2, false},
      {"count above the records held", TableFile(two, 3), 2, true},
      {"last record cut", whole.substr(0, whole.size() - 1), 1, true},
      {"negative count", TableFile(two, -1), 0, true},
      {"empty file", Bytes(), 0, false},
      {"count cut", Bytes("\x01\x00", 2), 0, true},
  };
  for (const Case& c : cases) {
    std::string fault;
    const std::vector<FlashPicRecord> read = ParseFlashPicTable(c.bytes, &fault);
    EXPECT_EQ(read.size(), c.records) << c.what;
    EXPECT_EQ(!fault.empty(), c.fault) << c.what;
  }
  const std::vector<FlashPicRecord> read = ParseFlashPicTable(whole);
  EXPECT_EQ(read[1].Id, 2);
  EXPECT_EQ(read[1].EntryName.View(), "tall");
  EXPECT_EQ(read[1].FrameHeight, 80);
  EXPECT_EQ(read[1].DisplayName.Text(), Bytes("星光"_gbk));
}

TEST_F(FlashPicsTest, FramesLieSideBySideOrStacked) {
  FlashPicRecord own = Overlay(3, "own", 0, 0);
  // The frame size now comes from the picture, not from the record's 0 by 0: 360 / 90 = 4 frames.
  own.FrameSizeFrom = 0;
  FlashPicRecord none = Overlay(5, "wide", 60, 80);
  none.PictureKind = 2;
  Use({Overlay(1, "wide", 60, 80), Overlay(2, "tall", 60, 80), own, Overlay(4, "empty", 60, 80), none,
       Overlay(6, "missing", 60, 80), Overlay(7, "wide", 0, 80)});
  struct Case {
    std::int32_t id;
    bool loaded;
    std::int32_t frames;
    std::uint8_t orientation;
  };
  // Ids 4 to 7 are in the table yet give no picture, for an empty picture, the picture kind, a
  // missing entry and a zero frame width. Id 8 is in no record.
  for (const Case& c : std::vector<Case>{{1, true, 6, 1}, {2, true, 6, 2}, {3, true, 4, 1}, {4, false, 0, 0},
                                         {5, false, 0, 0}, {6, false, 0, 0}, {7, false, 0, 0}, {8, false, 0, 0}}) {
    const TSingleFlashPicMem* pic = FlashPics()->Get(c.id);
    ASSERT_EQ(pic != nullptr, c.loaded) << "id " << c.id;
    if (!pic) continue;
    EXPECT_EQ(pic->FrameCount, c.frames) << "id " << c.id;
    EXPECT_EQ(pic->Orientation, c.orientation) << "id " << c.id;
    EXPECT_EQ(FlashPics()->Get(c.id), pic) << "loaded once";
  }
}

TEST_F(FlashPicsTest, ShowingExpiringAndTheBoundSlot) {
  FlashPicRecord disabled = Overlay(2, "wide", 60, 80);
  disabled.Enabled = 0;
  Use({Overlay(1, "wide", 60, 80), disabled, Overlay(3, "tall", 60, 80)});
  RecordingManPainter painter;

  TSingleFlashPicDraw off;
  // Start() succeeds even for a disabled overlay: being bound and being shown are separate states.
  EXPECT_TRUE(off.Start(2, 0));
  EXPECT_FALSE(off.IsShowing());
  off.Draw(500, 400, 0, 0);
  EXPECT_TRUE(painter.calls.empty()) << "a disabled overlay never shows";

  TSingleFlashPicDraw forever;
  ASSERT_TRUE(forever.Start(1, 0));
  EXPECT_EQ(forever.TimeLeftText(), Bytes("(永久)"_gbk));
  // 200 steps of 120 ms make 24 seconds; a start with 0 seconds has no end.
  for (int f = 0; f < 200; ++f) {
    FrameClock += 120;
    forever.Draw(500, 400, 0, 0);
  }
  EXPECT_TRUE(forever.IsShowing());
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(forever.Start(3, 0)) << "bound to another picture";
  EXPECT_EQ(forever.PictureId(), 1);
  EXPECT_TRUE(forever.IsShowing());

  TSingleFlashPicDraw timed;
  ASSERT_TRUE(timed.Start(1, 5));
  int frames = 0;
  while (timed.IsShowing() && frames < 100) {
    FrameClock += 120;
    timed.Draw(500, 400, 0, 0);
    ++frames;
  }
  // The overlay stops with 1 second left, not 0, so 5 seconds last about 4000 ms: 32 to 35 draws
  // of 120 ms pass the tolerance below.
  EXPECT_EQ(timed.SecondsLeft(), 1);
  EXPECT_NEAR(frames * 120, 4000, 240) << "the count reaches 1 after about four seconds";
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The explicit length keeps the final zero byte, which would otherwise end the literal early.
  EXPECT_TRUE(sent[0].ends_with(Bytes("\x9F\x3A\x03\x01\x00", 5)));
  EXPECT_EQ(timed.PictureId(), 1) << "an expired overlay stays bound";
  // The same picture may start again in its slot; only a different id is refused until Clear().
  EXPECT_TRUE(timed.Start(1, 0));

  timed.Clear();
  EXPECT_TRUE(timed.IsUnbound());
  EXPECT_EQ(timed.TimeLeftText(), Bytes("失效"_gbk));
}

TEST_F(FlashPicsTest, RemainingTimeTexts) {
  Use({Overlay(1, "wide", 60, 80)});
  struct Case {
    std::int32_t seconds;
    std::string_view text;
  };
  // 90061 is a day, an hour, a minute and a second, but only the day and hour are shown. Units
  // that are zero are left out, so 3600 is just one hour.
  const Case cases[] = {{90061, kDayHour}, {59, kSeconds}, {3600, kHour}, {86400, kDay}, {61, kMinuteSecond}};
  for (const Case& c : cases) {
    TSingleFlashPicDraw slot;
    ASSERT_TRUE(slot.Start(1, c.seconds));
    EXPECT_EQ(slot.TimeLeftText(), Bytes(c.text)) << c.seconds;
  }
}

TEST_F(FlashPicsTest, DrawnFrameAndPlace) {
  FlashPicRecord centred = Overlay(2, "tall", 60, 80);
  centred.AnchorMode = 2;
  centred.OffsetX = 5;
  centred.OffsetY = -10;
  // Frames 4 and 5 are the last of the six, so the loop runs between source rows 320 and 400.
  centred.LoopFrame = 4;
  Use({Overlay(1, "wide", 60, 80), centred});
  RecordingManPainter painter;
  TSingleFlashPicDraw side, stacked;
  ASSERT_TRUE(side.Start(1, 0));
  ASSERT_TRUE(stacked.Start(2, 0));
  side.Draw(500, 400, 300, 200);
  stacked.Draw(500, 400, 300, 200);
  FrameClock += 101;
  side.Draw(500, 400, 300, 200);
  stacked.Draw(500, 400, 300, 200);
  FrameClock += 101;
  stacked.Draw(500, 400, 300, 200);
  // A copy of the five calls so far; the draw after the last clock step needs a fresh Of().
  const std::vector<PaintedCall> keyed = painter.Of("keyed");
  ASSERT_EQ(keyed.size(), 5u);
  EXPECT_EQ(keyed[0].x, 300);
  EXPECT_EQ(keyed[0].y, 100);
  EXPECT_EQ(keyed[0].source, (PixelRect{0, 0, 60, 80}));
  // Anchor mode 2 centres the frame on the offset point, taking off half of 60 by 80: x is 275 and
  // y is 50.
  EXPECT_EQ(keyed[1].x, 300 + 5 - 30);
  EXPECT_EQ(keyed[1].y, 100 - 10 - 40);
  EXPECT_EQ(keyed[1].source, (PixelRect{0, 320, 60, 400})) << "starts at the loop frame";
  EXPECT_EQ(keyed[2].source, (PixelRect{0, 0, 60, 80})) << "no step until more than the frame time passed";
  EXPECT_EQ(keyed[3].source, (PixelRect{0, 320, 60, 400}));
  EXPECT_EQ(keyed[4].source, (PixelRect{0, 400, 60, 480}));
  FrameClock += 101;
  stacked.Draw(500, 400, 300, 200);
  EXPECT_EQ(painter.Of("keyed").back().source, (PixelRect{0, 320, 60, 400})) << "back to the loop frame";
}

}  // namespace
}  // namespace xv::test
