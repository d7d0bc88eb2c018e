/*
 * Checks the battle's interval timer, the one-second countdown notice and the art picture lookup.
 * A fake clock, created before the timer that reads it, moves time by exact steps, so the tests
 * can stand just before and just on a time limit.
 */
#include "battle/k_time.h"

#include <gtest/gtest.h>

#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/lf_time.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

TEST(IntervalTimer, MeasuresFromCreationUntilAnIntervalBegins) {
  test::FakeClock clock(10);
  KTime timer;
  // The clock started at 10 and reads 509 here, so only a timer that measures from its creation
  // still says no to 500.
  clock.Advance(499);
  EXPECT_FALSE(timer.IntervalPassed(500));
  clock.Advance(1);
  EXPECT_TRUE(timer.IntervalPassed(500)) << "mark 0: measured from creation";
  EXPECT_TRUE(timer.Idle);
}

TEST(IntervalTimer, ASecondBeginKeepsTheFirstMark) {
  test::FakeClock clock(0);
  KTime timer;
  clock.Advance(100);
  timer.BeginInterval();
  clock.Advance(50);
  // Ignored, since the first interval is still open: at 199 only 99 ms have passed, at 200 the
  // full 100.
  timer.BeginInterval();
  EXPECT_EQ(timer.Mark, 100u);
  clock.Advance(49);
  EXPECT_FALSE(timer.IntervalPassed(100));
  clock.Advance(1);
  EXPECT_TRUE(timer.IntervalPassed(100));
  timer.BeginInterval();
  EXPECT_EQ(timer.Mark, 200u) << "a passed interval lets the next begin";
}

TEST(IntervalTimer, RunsPastTheThirtyTwoBitRange) {
  test::FakeClock clock(0);
  KTime timer;
  // 30 days are 2592000000 ms, above the signed 32-bit maximum of 2147483647; the ull suffix keeps
  // the product itself from overflowing int.
  clock.Advance(30ull * 24 * 3600 * 1000);
  EXPECT_EQ(timer.ElapsedMs(), 30ull * 24 * 3600 * 1000);
  EXPECT_TRUE(timer.IntervalPassed(1000));
}

TEST(CountdownNotice, ShownForASecondThenCleared) {
  test::FakeClock clock(0);
  TJumpTimeText notice;
  EXPECT_FALSE(notice.Visible());
  notice.SetNotice(1, 30);
  clock.Advance(1000);
  EXPECT_TRUE(notice.Visible());
  // The limit is inclusive: the notice is visible at 1000 ms and gone at 1001. The fields are read
  // after Visible() because that call clears them.
  clock.Advance(1);
  EXPECT_FALSE(notice.Visible());
  EXPECT_FALSE(notice.Active);
  EXPECT_EQ(notice.NoticeKind, 0);
  EXPECT_EQ(notice.Seconds, 0);
  for (const auto& [kind, seconds] : {std::pair{0, 30}, {1, 0}, {1, -4}}) {
    notice.SetNotice(static_cast<std::uint8_t>(kind), seconds);
    EXPECT_FALSE(notice.Visible()) << kind << " " << seconds;
  }
}

TEST(CountdownNotice, MockTournamentText) {
  TJumpTimeText notice;
  notice.SetNotice(1, 90);
  Bytes expected(GbkString<"模拟比武再过 ">());
  expected += TlfTime_New::FormatMsSpanBrief(false, 90000);
  expected += GbkString<" 即将结束">();
  EXPECT_EQ(notice.NoticeText(), expected);
  notice.SetNotice(2, 90);
  EXPECT_EQ(notice.NoticeText("kept"), "kept");
}

TEST(ArtPicture, TheFirstArchiveHoldingTheNameGivesThePicture) {
  test::ResourceScope scope;
  scope.dir().Write("pic/KongFu5.mrg", test::BuildMrgArchive({{"Blade", Bytes("not a picture")}}));
  const TKImage unknown("Nobody");
  EXPECT_EQ(unknown.Picture, nullptr);
  // This entry is found but cannot be decoded. Like an unknown name it leaves a null Picture and
  // throws nothing, so users must test the pointer.
  const TKImage broken("Blade");
  EXPECT_EQ(broken.Picture, nullptr) << "an entry that does not decode gives no picture";
}

}  // namespace
}  // namespace xv
