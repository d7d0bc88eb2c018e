// The shark race: the start with its racers and lanes, the distance left and the ranks of the
// position reports, the result board with its prize line, bites and give-ups, and the end 7 s
// after the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/pet_shark/orb_shark_race.h"
#include "features/pet_shark/orb_shark_race_menu.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "messages/family_test_support.h"
#include "messages/horse_shark_message.h"
#include "messages/pet_shark_record.h"
#include "platform/cursor.h"
#include "platform/code_page.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "support/ui/toolkit_scope.h"

namespace xv::test {
namespace {

// These ids are never added as players, so the texts that would name a racer are blank in the
// tests below.
constexpr std::uint32_t kOwn = 40001, kSecond = 40002, kThird = 40003;

// Most tests feed race messages straight to a TOrb_SharkRace of their own; the last one goes
// through the message router.
class SharkRaceTest : public FamilyTest {
 protected:
  // The clock and the random source are fixed so that speeds, positions and times come out the
  // same on each run. The own id must be set before a start arrives, as the race looks for it
  // among the racers.
  void SetUp() override {
    FamilyTest::SetUp();
    FrameClock = 200000;
    SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
    Role()->OwnId = kOwn;
  }
  // The router, the message ports, the running games and the random source are shared by all
  // tests, so each is put back here.
  void TearDown() override {
    HorseSharkRouter().Clear();
    ResetSharkMessagePorts();
    ClearMiniGames();
    SetMiniGameRandomSource({});
    FamilyTest::TearDown();
  }
  // Racers in lanes 1.. with the given ids, colour 1, speed 30.
  static Bytes Start(const std::vector<std::uint32_t>& ids) {
    // The position in the list gives the lane: the first id gets lane 1, the second lane 2. The
    // order of the ids thus decides OwnIndex, which counts from 0.
    std::vector<fixture::RaceStartFields> racers;
    for (std::size_t i = 0; i < ids.size(); ++i) racers.push_back({static_cast<std::uint8_t>(i + 1), ids[i], 1, 30.0});
    return fixture::RaceStart({1, 2, 3}, racers);
  }
  static std::vector<std::string> Lines(const TOrb_SharkRace& race) {
    std::vector<std::string> out;
    for (const Bytes& line : race.ResultLines) out.push_back(platform::GbkToUtf8(line));
    return out;
  }
};

// Follows the race from the countdown into the race proper, then sends a second start to the same
// object.
TEST_F(SharkRaceTest, TheStartPlacesTheRacersInTheirLanesAndTheFirstReportBringsThemIn) {
  TOrb_SharkRace race;
  race.OnRaceMessage(28, Start({kSecond, kOwn}));
  ASSERT_EQ(race.RacerCount(), 2);
  EXPECT_EQ(race.OwnIndex, 1);
  EXPECT_EQ(race.State, TOrb_SharkRace::kCountdown);
  // 270 div 3 = 90 before the race, 290 div 3 = 96 in it.
  EXPECT_EQ(race.RacerUnits[0]->Y, 168);
  EXPECT_EQ(race.RacerUnits[1]->Y, 258);
  // The first position report ends the countdown; there is no separate message for it. The terrain
  // follows the section reported.
  race.OnRaceMessage(32, fixture::RacePositions({{kSecond, 30.0, 1, 0}, {kOwn, 30.0, 1, 0}}));
  EXPECT_EQ(race.State, TOrb_SharkRace::kRacing);
  EXPECT_EQ(race.RacerUnits[0]->Y, 174);
  EXPECT_EQ(race.RacerUnits[1]->Y, 270);
  EXPECT_EQ(race.Terrain, 1);
  // Six blocks keep five racers; a start without the own racer keeps the index it had.
  race.OnRaceMessage(28, Start({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(race.RacerCount(), 5);
  EXPECT_EQ(race.OwnIndex, 1);
}

// Covers the distance shown for the own racer and the ranking over all racers, which share the
// same section and distance values.
TEST_F(SharkRaceTest, TheDistanceLeftRoundsUpToTheNext500AndGivenUpRacersDoNotRank) {
  TOrb_SharkRace race;
  race.OnRaceMessage(28, Start({kOwn, kSecond, kThird}));
  struct Case {
    std::uint8_t section;
    std::uint16_t distance;
    std::int32_t remaining;
  };
  // Distance 162 in section 1 is already enough to bring the figure down one step, from 3500 to
  // 3000.
  for (const Case c : {Case{1, 0, 3500}, Case{1, 162, 3000}, Case{3, 600, 500}}) {
    race.OnRaceMessage(32, fixture::RacePositions({{kOwn, 30.0, c.section, c.distance}}));
    EXPECT_EQ(race.Remaining, c.remaining) << int{c.section} << " " << c.distance;
  }
  // The section counts before the distance: kSecond leads with 10 in section 2, then comes kThird
  // with 300 in section 1, and the own racer is last with 100.
  race.OnRaceMessage(32, fixture::RacePositions({{kOwn, 30, 1, 100}, {kSecond, 30, 2, 10}, {kThird, 30, 1, 300}}));
  EXPECT_EQ(race.OwnRank, 3);
  // Four bytes are kept from the result block, enough to name kSecond as the one giving up. That
  // racer leads in the next report too but is no longer counted, so the own rank rises from 3 to
  // 2.
  race.OnRaceMessage(31, fixture::RaceResult({{kSecond}}).substr(0, 4));
  EXPECT_EQ(TakeNotes().size(), 1u);
  race.OnRaceMessage(32, fixture::RacePositions({{kOwn, 30, 1, 100}, {kSecond, 30, 2, 10}, {kThird, 30, 1, 300}}));
  EXPECT_EQ(race.OwnRank, 2);
  // An unknown racer drops the rest of the report.
  race.OnRaceMessage(32, fixture::RacePositions({{99, 30, 1, 0}, {kOwn, 30, 1, 500}}));
  EXPECT_EQ(race.Racers[0].Distance, 100);
  EXPECT_EQ(race.OwnRank, 2);
}

// The result blocks come in finishing order, each with the id, wins and losses. The unknown 99
// takes no place, so kThird, second in the message, is first on the board.
TEST_F(SharkRaceTest, TheResultBoardRanksTheKnownRacersAndNamesThePrize) {
  SceneCtrl()->SharkBetKind = 2;
  SceneCtrl()->SharkBetAmount = 100;
  TOrb_SharkRace race;
  race.OnRaceMessage(28, Start({kOwn, kSecond, kThird}));
  race.OnRaceMessage(33, fixture::RaceResult({{99, 1, 1}, {kThird, 5, 2}, {kOwn, 0, 3}, {kSecond, 1, 0}}));
  EXPECT_EQ(race.State, TOrb_SharkRace::kFinished);
  EXPECT_EQ(race.Terrain, 4);
  const std::vector<std::string> lines = Lines(race);
  ASSERT_EQ(lines.size(), 5u);
  // The board line holds the rank, a blank name column here, and the wins and losses from the
  // block.
  EXPECT_EQ(lines[0], "第一名  " + std::string(17, ' ') + "  5胜2负");
  EXPECT_EQ(lines[2], "第三名  " + std::string(17, ' ') + "  1胜0负");
  // The prize is the stake times the racers in the race, 100 times 3; the unknown fourth block
  // does not raise it. Kind 2 names the chips.
  EXPECT_EQ(lines[4], "恭喜第一名获得娱乐币  300两");
  // The first known racer, not the unknown first block, pulls ahead.
  EXPECT_DOUBLE_EQ(race.RacerUnits[2]->RaceSpeed, 5 * 30.0 + 20);
  EXPECT_DOUBLE_EQ(race.RacerUnits[0]->RaceSpeed, 5 * 30.0);
  // Without a prize kind the last line stays empty.
  SceneCtrl()->SharkBetKind = 0;
  race.OnRaceMessage(33, fixture::RaceResult({{kOwn, 1, 1}}));
  EXPECT_EQ(Lines(race).back(), "");
}

// Draws the same text into a second picture with the plain style and compares pixel rows, so a
// change of position, colour or style shows up.
TEST_F(SharkRaceTest, TheStatusLineAndTheResultBoardAreDrawnInThePlainStyle) {
  ToolkitScope toolkit;
  FrameClock = 200000;
  // Remembers whether the screen pictures were there already; the test destroys them at the end
  // just when it created them itself.
  const bool screen = ScreenPicturesExist();
  if (!screen) CreateScreenPictures();
  ScreenPic().SetSize(800, 600);
  Tqe_PlainPic expected;
  expected.SetSize(800, 600);
  // Both pictures get the same background before each drawing, so that pixels without text also
  // agree.
  const auto clear = [](Tqe_PlainPic& pic) { std::fill_n(pic.Pixels(), 800 * 600, std::uint16_t{0x001F}); };
  // Compares the rows from top up to but not including bottom. The offsets assume that both
  // pictures are 800 pixels wide.
  const auto sameRows = [&expected](std::int32_t top, std::int32_t bottom) {
    return std::equal(ScreenPic().Pixels() + top * 800, ScreenPic().Pixels() + bottom * 800, expected.Pixels() + top * 800);
  };
  TOrb_SharkRace race;
  race.OnRaceMessage(28, Start({kOwn, kSecond}));
  race.OnRaceMessage(32, fixture::RacePositions({{kOwn, 30.0, 1, 0}, {kSecond, 30.0, 1, 0}}));
  clear(ScreenPic());
  race.Draw();
  clear(expected);
  // The two racers are level in section 1, and the own one, listed first, ranks first with the
  // full 3500 to go.
  Chinese().DrawStringLargeToPic(85 + 123, 420, 0, 0xF800, 0, 640, 20, fixture::Gbk("目前名次：第一名  距离终点：3500"),
                                 expected, 1);
  EXPECT_TRUE(sameRows(400, 460));

  race.OnRaceMessage(33, fixture::RaceResult({{kOwn, 12, 34}, {kSecond, 5, 6}}));
  clear(ScreenPic());
  race.Draw();
  clear(expected);
  // The lines stand 30 pixels apart from 90 down. The comparison ends before row 210, so it takes
  // in the first four lines.
  for (std::size_t b = 0; b < race.ResultLines.size(); ++b)
    Chinese().DrawStringLargeToPic(85 + 79, 90 + 30 * static_cast<std::int32_t>(b), 0, 0x07FF, 0, 512, 20,
                                   race.ResultLines[b], expected, 1);
  EXPECT_TRUE(sameRows(90, 90 + 30 * 4));
  if (!screen) DestroyScreenPictures();
}

// The one test here that goes through the router and the registered race, so it sets up the UI
// system itself and takes it down again at the end.
TEST_F(SharkRaceTest, RaceNewsGoesToTheRunningRaceWhichEndsSevenSecondsAfterTheResult) {
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  HorseSharkRouter().Clear();
  RegisterHorseSharkRows();
  RegisterSharkRace();
  // Without a race the news is dropped; the start makes one.
  HandleHorseAndSharkMessage(Ctrl(), fixture::HorseSharkBody(33, fixture::RaceResult({{kOwn, 1, 1}})));
  EXPECT_EQ(RunningSharkRace(), nullptr);
  HandleHorseAndSharkMessage(Ctrl(), fixture::HorseSharkBody(28, Start({kOwn, kSecond})));
  TOrb_SharkRace* race = RunningSharkRace();
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->RacerCount(), 2);
  HandleHorseAndSharkMessage(Ctrl(), fixture::HorseSharkBody(37, fixture::BodyWriter().U32(kOwn).U32(kSecond).Body()));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{" 遭 咬伤速度减慢"});  // the arena named nobody
  HandleHorseAndSharkMessage(Ctrl(), fixture::HorseSharkBody(33, fixture::RaceResult({{kOwn, 1, 1}})));
  // Exactly 7000 ms after the result the race still stands. It ends on the first tick past that,
  // one millisecond later.
  FrameClock += 7000;
  race->Tick();
  EXPECT_NE(RunningSharkRace(), nullptr);
  FrameClock += 1;
  race->Tick();
  // The race has ended within its own Tick, so the pointer taken above is not used after this.
  EXPECT_EQ(RunningSharkRace(), nullptr);
  DestroyUiSystem();
}

}  // namespace
}  // namespace xv::test
