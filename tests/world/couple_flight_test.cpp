// The circling flight of a couple: a man's start on his ring, the pairing onto the first one's
// ring with the shorter flight time, pairing twice, and the landing of a pair.
#include <memory>

#include "client/qe_comm.h"
#include "platform/cursor.h"
#include "ui/qe_cursor.h"
#include "world/world_services.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class CoupleFlightTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterWorldServices();
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    Own().SetX(500);
    Own().SetY(400);
    Own().SetProfession(3);
    OwnRole().Jing = 2000;  // 40 s
    OwnRole().Shen = 500;
    other = ManManager()->ManAt(ManManager()->AddMan(kOther));
    other->MapId = Own().MapId;
    other->SetX(700);
    other->SetY(300);
  }
  void TearDown() override {
    SetGameCursor(nullptr);
    WorldTest::TearDown();
  }
  static bool Flies(const Tqe_Man& m) { return (m.EffectBits & Tqe_Man::kFlightPictureBit) != 0; }
  static constexpr std::int32_t kOther = 900;
  Tqe_Man* other = nullptr;
};

TEST_F(CoupleFlightTest, AStartedFlightCirclesRoundTheMansPlaceForHisPoolsFiftieth) {
  struct Case {
    std::uint8_t profession;
    std::int32_t seconds;
  } cases[] = {{3, 40}, {3 | 0x80, 10}};
  for (const Case& c : cases) {
    Own().SetProfession(c.profession);
    ManManager()->StartFlight(Own());
    EXPECT_EQ(Own().FlightSeconds, c.seconds) << int(c.profession);
  }
  EXPECT_TRUE(Flies(Own()));
  EXPECT_EQ(Own().MotionState, kMotionFlying);
  EXPECT_EQ(Own().FlightPoints[6], (std::pair<std::int32_t, std::int32_t>{500, 400})) << "the ring lies west of him";
  EXPECT_EQ(Own().FlightPoints[2], (std::pair<std::int32_t, std::int32_t>{440, 400}));
  EXPECT_EQ(Own().GetX(), 500);
  EXPECT_EQ(Own().DestX, 491);
  EXPECT_EQ(Own().DestY, 390) << "the ring is a circle on the ground, flattened on the screen";
  EXPECT_EQ(Own().FlightPoint, 7);
  EXPECT_EQ(Own().FlightPicShown, 1);
  EXPECT_EQ(Own().Flying, 0) << "alone he only hovers";
  ManManager()->StartFlight(*other);
  EXPECT_EQ(other->FlightSeconds, 10000);
}

TEST_F(CoupleFlightTest, PairingPutsTheSecondOnTheFirstOnesRingAndBothTakeTheShorterTime) {
  // Neither flies: the names swap, the other starts and the own man joins his ring at point 2.
  ManManager()->PairFlight(static_cast<std::int32_t>(kOwnId), kOther);
  ASSERT_TRUE(Flies(*other) && Flies(Own()));
  EXPECT_EQ(Own().FlightPoints, other->FlightPoints);
  EXPECT_EQ(Own().GetX(), other->FlightPoints[2].first);
  EXPECT_EQ(Own().GetY(), other->FlightPoints[2].second);
  EXPECT_EQ(Own().FlightPoint, 3);
  EXPECT_EQ(Own().FlightPicShown, 0);
  EXPECT_EQ(other->FlightSeconds, 40) << "40 and 10000 seconds: both fly 40";
  EXPECT_EQ(Own().FlightSeconds, 40);
  EXPECT_EQ(other->Flying, 1);
  EXPECT_EQ(Own().Flying, 1);
  EXPECT_EQ(GameCursor()->Kind, 54) << "the own second takes the pair's cursor";
  EXPECT_TRUE(GameCursor()->TargetMode);

  // Both fly: a second pairing changes nothing.
  const auto points = Own().FlightPoints;
  Own().SetX(1);
  ManManager()->PairFlight(static_cast<std::int32_t>(kOwnId), kOther);
  EXPECT_EQ(Own().GetX(), 1);
  EXPECT_EQ(Own().FlightPoints, points);
}

TEST_F(CoupleFlightTest, ThePairedFirstFliesWhenTheFirstNamedDoesNot) {
  ManManager()->StartFlight(*other);
  ManManager()->PairFlight(static_cast<std::int32_t>(kOwnId), kOther);
  EXPECT_EQ(Own().FlightPoints, other->FlightPoints) << "the own man joined the flying one";
  ManManager()->PairFlight(kOther, 12345);
  EXPECT_EQ(other->FlightPoint, 7) << "an absent partner: nothing";
}

TEST_F(CoupleFlightTest, LandingSendsTheFlyingDownAndTheOwnManSpendsHisPoolOnlyWhenHeFlew) {
  // Only the other flies: he lands; the own man, named but on the ground, has his cursor reset.
  ManManager()->StartFlight(*other);
  other->FlightHeight = 20;
  GameCursor()->SetKind(54);
  ManManager()->LandFlight(kOther, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(other->Landing, 1);
  EXPECT_EQ(other->FlightSpeedPercent, 101);
  EXPECT_EQ(other->DestX, other->GetX());
  EXPECT_EQ(other->DestY, other->GetY() + 20);
  EXPECT_EQ(Own().Landing, 0);
  EXPECT_EQ(GameCursor()->Kind, 0);
  EXPECT_EQ(OwnRole().Jing, 2000) << "he did not fly";

  // A flying pair both come down and nothing more happens.
  Tqe_Man* third = ManManager()->ManAt(ManManager()->AddMan(901));
  ManManager()->PairFlight(901, static_cast<std::int32_t>(kOwnId));
  GameCursor()->SetKind(54);
  ManManager()->LandFlight(static_cast<std::int32_t>(kOwnId), 901);
  EXPECT_EQ(third->Landing, 1);
  EXPECT_EQ(Own().Landing, 1);
  EXPECT_EQ(GameCursor()->Kind, 54);
  EXPECT_EQ(OwnRole().Jing, 2000);

  // The own man flying alone lands and spends his pool.
  ManManager()->StopFlight(Own());
  EXPECT_EQ(Own().EffectBits & Tqe_Man::kFlightPictureBit, 0u);
  EXPECT_EQ(Own().Flying, 0);
  EXPECT_EQ(Own().FlightSeconds, 0);
  ManManager()->StopFlight(*third);
  ManManager()->PairFlight(static_cast<std::int32_t>(kOwnId), 901);
  ManManager()->StopFlight(*third);
  ManManager()->LandFlight(static_cast<std::int32_t>(kOwnId), 901);
  EXPECT_EQ(OwnRole().Jing, 0);
}

// The flight keeps its own time while it is drawn: full pace for its last 3.5 s, then straight
// down from where the man flies, the height shrinking as he comes down; the own man, standing
// again, tells the server the flight is over.
TEST_F(CoupleFlightTest, TheFlightRunsAtFullPaceForItsLastSecondsThenComesDownByItself) {
  StageCtrl()->EnterStage(kStageLogin);
  StageCtrl()->Commute().ClearSendQueues();
  ManManager()->PairFlight(static_cast<std::int32_t>(kOwnId), kOther);
  Tqe_Man& own = Own();
  ASSERT_EQ(own.FlightSeconds, 40);
  const std::uint32_t start = own.FlightStart;
  own.FlightSpeedPercent = 160;
  FrameClock = start + 36500;
  own.DrawFlightPicture(0, 0);
  EXPECT_EQ(own.FlightSpeedPercent, 160);
  FrameClock = start + 36501;
  own.DrawFlightPicture(0, 0);
  EXPECT_EQ(own.FlightSpeedPercent, 255);
  EXPECT_EQ(own.Landing, 0);
  FrameClock = start + 40001;
  own.FlightHeight = 40;
  own.DrawFlightPicture(0, 0);
  EXPECT_EQ(own.Landing, 1);
  EXPECT_EQ(own.FlightSpeedPercent, 100);
  EXPECT_EQ(own.SegmentStartX, own.GetX());
  EXPECT_EQ(own.DestX, own.GetX());
  EXPECT_EQ(own.DestY, own.GetY() + 40);
  for (int frame = 0; frame < 200 && own.MotionState == kMotionFlying; ++frame) {
    FrameClock += 20;
    own.FrameUpdate();
    own.DrawFlightPicture(0, 0);
    EXPECT_LE(own.FlightHeight, 40);
  }
  EXPECT_EQ(own.MotionState, kMotionStanding);
  EXPECT_FALSE(Flies(own));
  const auto& sent = StageCtrl()->Commute().NormalQueue();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().substr(0, 2), Bytes("\xA3\x0B"));
}

}  // namespace
}  // namespace xv::test
