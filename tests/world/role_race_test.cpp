// The race on map 6457 around the own man: the checkpoint marker and its frames, the computer
// racers on the start line and their run apart, and the sprint a right press on nothing asks for.
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "support/client/sent_records.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/recording_man_painter.h"
#include "world/world_input.h"
#include "world/world_services.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// Fills the whole picture with palette index 1, since the tests look only at its size and at the
// part of it that is drawn.
Bytes MarkerPicture(std::int32_t w, std::int32_t h) {
  return PalettePictureEntry(
      {w, h, 0, 0, {0, 0xFFFF}, PackPaletteRows(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 1), w, h)});
}

class RoleRaceTest : public WorldTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the lines below already use the own role it provides.
    WorldTest::SetUp();
    // Only the start marker and the marker of route 1's first checkpoint exist.
    scope.dir().Write("pic/Aspect.mrg",
                      BuildMrgArchive({{"Aspect_0", MarkerPicture(324, 95)}, {"Aspect_3", MarkerPicture(408, 68)}}));
    // Loading also puts the checkpoint at 1, so each test starts on route 1 before its first
    // checkpoint.
    OwnRole().Race.route = 1;
    OwnRole().LoadAspectPictures();
  }
  // Returns the keyed paints since the last call and then drops all recorded calls, other kinds
  // included, so each result covers only the newest drawing.
  std::vector<PaintedCall> Keyed() {
    std::vector<PaintedCall> out = painter.Of("keyed");
    painter.calls.clear();
    return out;
  }
  ResourceScope scope;
  RecordingManPainter painter;
};

TEST_F(RoleRaceTest, LoadingKeepsTheMarkersThatExistAndRestartsAtTheFirstCheckpoint) {
  RoleRaceState& race = OwnRole().Race;
  // The index into Markers is the number in the entry name: Aspect_0 fills slot 0 and Aspect_3
  // fills slot 3.
  EXPECT_TRUE(race.Markers[0] && race.Markers[3]);
  EXPECT_FALSE(race.Markers[1]) << "a missing entry stays unloaded";
  // Leftover values that the reload must overwrite, the checkpoint with 1 and the frame with 0.
  race.checkpoint = 40;
  race.MarkerFrameA = 2;
  OwnRole().LoadAspectPictures();
  EXPECT_EQ(race.checkpoint, 1);
  EXPECT_EQ(race.MarkerFrameA, 0);
}

// Route 1's first checkpoint (7392, 2352) with marker 3, and its finish (7104, 2448) with the
// start marker 0.
TEST_F(RoleRaceTest, TheMarkerIsDrawnOnlyWithinTheViewAndAbsentMarkersDrawNothing) {
  // A marker is drawn while it lies 0 to 800 right of and 0 to 540 below the view position, the
  // tested edges included. For x 7392 a view at 6592 or 7392 shows it, but 6591 and 7393 do not.
  // Routes 0 and 5 and checkpoint 76 have no marker to draw.
  struct Case {
    std::uint8_t route, checkpoint;
    std::int32_t vx, vy;
    bool drawn;
  } cases[] = {
      {1, 1, 7392 - 800, 2352 - 540, true}, {1, 1, 7392 - 801, 2352, false}, {1, 1, 7392, 2352, true},
      {1, 1, 7393, 2352, false},           {1, 1, 7000, 2352 - 541, false}, {1, 75, 7000, 2400, true},
      {1, 3, 8000, 1500, false} /* marker 1 missing */,                       {0, 1, 7000, 2000, false},
      {5, 1, 7000, 2000, false},           {1, 76, 7000, 2000, false},
  };
  for (const Case& c : cases) {
    OwnRole().Race.route = c.route;
    OwnRole().Race.checkpoint = c.checkpoint;
    OwnRole().DrawAspect(c.vx, c.vy);
    EXPECT_EQ(Keyed().size(), c.drawn ? 1u : 0u) << int(c.route) << "/" << int(c.checkpoint) << " at " << c.vx;
  }
}

TEST_F(RoleRaceTest, TheStartMarkerCyclesTwoWideFramesAndCheckpointsFourEachJustOver100Ms) {
  // Each round draws twice, 100 ms apart, and then adds 1 ms, so the next round begins 101 ms
  // after this one did and must show the next frame. The view at (7000, 2000) has both markers in
  // range.
  const auto frames = [&](std::uint8_t checkpoint) {
    OwnRole().Race.checkpoint = checkpoint;
    std::vector<std::int32_t> lefts;
    for (int i = 0; i < 5; ++i) {
      OwnRole().DrawAspect(7000, 2000);
      FrameClock += 100;
      OwnRole().DrawAspect(7000, 2000);
      FrameClock += 1;
      const std::vector<PaintedCall> drawn = Keyed();
      EXPECT_EQ(drawn[0].source, drawn[1].source) << "100 ms keep the frame";
      lefts.push_back(drawn[0].source.left);
    }
    return lefts;
  };
  // The order matters: frames(1) runs before frames(75), and the clock and the role's state carry
  // over. The start marker's first draw therefore already shows its second frame, at 162, and not
  // the one at 0.
  const std::vector<std::int32_t> checkpoint = frames(1), start = frames(75);
  EXPECT_EQ(checkpoint, (std::vector<std::int32_t>{0, 102, 204, 306, 0}));
  EXPECT_EQ(start, (std::vector<std::int32_t>{162, 0, 162, 0, 162}));
  OwnRole().DrawAspect(7000, 2000);
  // The sixth step wraps back to the first frame, which is half of the 324 wide picture; a
  // checkpoint frame is a quarter of 408, so 102.
  EXPECT_EQ(Keyed()[0].source, (PixelRect{0, 0, 162, 95}));
}

TEST_F(RoleRaceTest, ComputerRacersStandOnTheStartLineAndRunApartOnceTheSprintBegins) {
  RoleRaceState& race = OwnRole().Race;
  // A computer racer's figure code is its id less 100000000, so 100020708 draws figure 20708,
  // while an id of exactly 100000000 leaves 0.
  race.Entries[0] = {100020708, 3, 0};
  race.Entries[1] = {100020709, 3, 1};
  race.Entries[2] = {100000000, 3, 2};  // no figure
  race.Entries[3] = {900, 3, 3};        // a player
  race.InRace = 1;
  OwnRole().DrawEscortFigures(7000, 2200);
  std::vector<PaintedCall> drawn = painter.Of("figure-small");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].code, 20708);
  EXPECT_EQ(drawn[0].part, 2) << "standing";
  // With the view at (7000, 2200) this is map position (7104, 2208); the next racer stands 48
  // lower at the same x.
  EXPECT_EQ(drawn[0].x, 104);
  EXPECT_EQ(drawn[0].y, 8);
  EXPECT_EQ(drawn[1].code, 20709);
  EXPECT_EQ(drawn[1].y, 56);
  EXPECT_EQ(race.GateOffset, 0) << "standing racers do not spread";

  race.Sprint = 1;
  // Each drawing uses the current spread and then widens it by 20. Frame 0 still draws both racers
  // at 104, frame 11 draws them 220 to either side, and after twelve frames the spread is 240, at
  // which nothing more is drawn.
  for (int frame = 0; frame < 12; ++frame) {
    painter.calls.clear();
    OwnRole().DrawEscortFigures(7000, 2200);
    drawn = painter.Of("figure-small");
    ASSERT_EQ(drawn.size(), 2u) << frame;
    EXPECT_EQ(drawn[0].x, 104 + 20 * frame) << "odd entries run right";
    EXPECT_EQ(drawn[1].x, 104 - 20 * frame) << "even entries run left";
    EXPECT_EQ(drawn[0].part, 1) << "walking";
  }
  EXPECT_EQ(race.GateOffset, 240);
  painter.calls.clear();
  OwnRole().DrawEscortFigures(7000, 2200);
  EXPECT_TRUE(painter.calls.empty()) << "spread 240: gone";

  race.Sprint = 0;
  race.checkpoint = 2;
  OwnRole().DrawEscortFigures(7000, 2200);
  EXPECT_TRUE(painter.calls.empty()) << "past the first checkpoint";
}

TEST_F(RoleRaceTest, ThePressOnTheRaceMapAsksForTheSprintWhileAllowedAndNoneRuns) {
  StageCtrl()->EnterStage(kStageLogin);
  // Discards whatever entering the stage has sent, so that the first row sees only its own
  // request.
  TakeSent(StageCtrl()->Commute());
  // The first row meets all three conditions and asks; each later row breaks exactly one of them:
  // no allowance, a sprint already running, another map.
  struct Case {
    std::uint16_t map;
    std::uint8_t allowance, sprint;
    bool asked;
  } cases[] = {{6457, 1, 0, true}, {6457, 0, 0, false}, {6457, 1, 1, false}, {1000, 1, 0, false}};
  for (const Case& c : cases) {
    Own().MapId = c.map;
    OwnRole().Race.SprintAllowance = c.allowance;
    OwnRole().Race.Sprint = c.sprint;
    AskForRaceSprint(*ManManager());
    // Taking the sent records also empties them, so no row sees the request of an earlier one.
    const std::vector<Bytes> sent = TakeSent(StageCtrl()->Commute());
    EXPECT_EQ(sent, c.asked ? std::vector<Bytes>{Bytes("\x9B\x2A", 2)} : std::vector<Bytes>{}) << c.map;
  }
}

// The walk requests on the race map report the own character's run: its first checkpoint
// reached, the run moves on to the next.
TEST_F(RoleRaceTest, AWalkOnTheRaceMapReportsTheOwnRunsCheckpoint) {
  RegisterWorldServices();
  StageCtrl()->EnterStage(kStageLogin);
  TakeSent(StageCtrl()->Commute());
  Own().MapId = 6457;
  // The man stands 8 right of and 8 below the checkpoint at (7392, 2352), so reaching it does not
  // need an exact hit.
  Own().SetX(7400);
  Own().SetY(2360);
  OwnRole().Race.route = 1;
  OwnRole().Race.checkpoint = 1;
  StageCtrl()->MsgSender()->SendWalk(7400, 2360, 7500, 2400);
  const std::vector<Bytes> sent = TakeSent(StageCtrl()->Commute());
  ASSERT_FALSE(sent.empty());
  // Only the last record is compared, as the walk may send others before it. The length 4 is
  // needed because the record ends in a zero byte, which a plain C string would lose.
  EXPECT_EQ(sent.back(), Bytes("\x9B\x2C\x01\x00", 4));
  EXPECT_EQ(OwnRole().Race.checkpoint, 2);
}

}  // namespace
}  // namespace xv::test
