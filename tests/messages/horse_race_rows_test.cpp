// The horse race's event rows: the riders stored by slot (computer horses by their pictures, a
// player off the map keeping the old slot), the fee, the sprint and its end, the standings and
// the own place, the riders' walks and the opening-time notices; malformed bodies end where
// they break.
#include "messages/horse_race_rows.h"

#include <cstring>

#include "core/errors.h"
#include "core/hero_roles.h"
#include "family_test_support.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// kRival is put on the map as a man in SetUp, while kAbsent has only a player entry. The standings
// can still name kAbsent, but rows that need a man on the map skip him.
constexpr std::int32_t kRival = 500, kAbsent = 600;

class HorseRaceTest : public FamilyTest {
 protected:
  // The base SetUp has to come first, because the man manager and the own role used below belong
  // to the world it builds. The 1000 in money covers the fee once and leaves a rest to check.
  void SetUp() override {
    FamilyTest::SetUp();
    ManManager()->ManAt(ManManager()->AddMan(kRival))->Player()->Name = fixture::Gbk("对手");
    AddPlayer(kAbsent, "远客");
    OwnRole().Money = 1000;
    RegisterHorseRaceSubCodes(router);
  }
  // Hands the body straight to the fixture's own router, so it holds the row's fields without the
  // sub-code byte.
  void Run(std::uint8_t sub, const BodyWriter& body) { router.Route(Ctrl(), sub, body.Body()); }
  // Builds the start list as 6-byte records of id, start level 2 and lane. Lanes count up from 1
  // in the order of the ids, so the id at index 4 gets lane 5.
  static BodyWriter Riders(const std::vector<std::int32_t>& ids) {
    BodyWriter w;
    std::uint8_t lane = 1;
    for (const std::int32_t id : ids) w.U32(static_cast<std::uint32_t>(id)).U8(2).U8(lane++);
    return w;
  }
  RoleRaceState& Race() { return OwnRole().Race; }
  SubCodeRouter router;
};

TEST_F(HorseRaceTest, RidersBySlotAndTheFee) {
  // Fills slot 3 beforehand, because lane 4 goes to kAbsent below and only an old value can show
  // that the slot was left alone.
  Race().Entries[3] = {4444, 9, 9};
  Run(kRaceRiders, Riders({static_cast<std::int32_t>(kOwnId), 100000005, 123456789, kAbsent, kRival, 100000000, 100000001}));
  const auto& e = Race().Entries;
  EXPECT_EQ(e[0].CharacterId, static_cast<std::int32_t>(kOwnId));
  EXPECT_EQ(e[0].HorseKind, 0) << "lane 1 stored as 0";
  // The stored id follows the lane's parity and not the id sent: 100000005 in lane 2 gives
  // 100020709 here, and so does 100000001 in lane 2 further down.
  EXPECT_EQ(e[1].CharacterId, 100020709) << "even slot";
  EXPECT_EQ(e[2].CharacterId, 100020708) << "odd slot";
  EXPECT_EQ(e[2].HorseKind, 2);
  EXPECT_EQ(e[3].CharacterId, 4444) << "a player off the map keeps the old slot";
  EXPECT_EQ(e[4].CharacterId, kRival);
  EXPECT_EQ(e[4].Value, 2);
  EXPECT_EQ(Race().checkpoint, 1);
  // The fee is 300, taken from 1000. The next run starts with 299, one short of it.
  EXPECT_EQ(OwnRole().Money, 700u);
  OwnRole().Money = 299;
  Run(kRaceRiders, Riders({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(OwnRole().Money, 299u) << "below the fee nothing is taken";

  // Malformed: the slots written before the fault stay.
  Race().Entries = {};
  EXPECT_THROW(Run(kRaceRiders, Riders({kRival, 100000001, -5})), RangeError);
  EXPECT_EQ(Race().Entries[1].CharacterId, 100020709);
  EXPECT_EQ(Race().Entries[2].CharacterId, 0);
  BodyWriter laneZero = Riders({kRival});
  // The lane is stored less 1, so lane 0 has no valid value and its record is refused.
  laneZero.U32(100000001).U8(1).U8(0);
  EXPECT_THROW(Run(kRaceRiders, laneZero), RangeError);
  EXPECT_EQ(Race().Entries[1].CharacterId, 100020709);
  EXPECT_THROW(Run(kRaceRiders, Riders({kRival, kRival})), RangeError) << "fewer than 7 records";
}

TEST_F(HorseRaceTest, TrackSprintAndItsEnd) {
  Run(kRaceTrack, BodyWriter().U8(3));
  EXPECT_EQ(Race().route, 3);
  EXPECT_EQ(Race().running, 1);
  EXPECT_EQ(Race().GatePhase, 1);
  Run(kRaceSprintAllowance, BodyWriter().U8(1));
  EXPECT_EQ(Race().SprintAllowance, 1);
  // The slot must hold the start level before a speed row arrives, since the row's level is
  // compared with it: 4 against 2 starts the sprint and uses up the allowance, 2 against 2 ends
  // it.
  Race().Entries[0] = {static_cast<std::int32_t>(kOwnId), 2, 0};
  Run(kRaceSpeed, BodyWriter().U32(kOwnId).U8(4));
  EXPECT_EQ(Race().Sprint, 1);
  EXPECT_EQ(Race().SprintAllowance, 0);
  EXPECT_EQ(Race().Entries[0].Value, 2) << "the slot keeps the start level";
  Run(kRaceSpeed, BodyWriter().U32(kOwnId).U8(2));
  EXPECT_EQ(Race().Sprint, 0) << "the start level again ends the sprint";
  const std::vector<std::string> notes = TakeNotes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_TRUE(notes[0].ends_with("加速冲刺"));
  EXPECT_TRUE(notes[1].ends_with("恢复一般速度"));
  Run(kRaceSpeed, BodyWriter().U32(100000003).U8(9));
  Run(kRaceSpeed, BodyWriter().U32(kAbsent).U8(9));
  EXPECT_TRUE(TakeNotes().empty()) << "computer horses and riders off the map are ignored";
}

TEST_F(HorseRaceTest, StandingsAndTheOwnPlace) {
  const std::string hero(platform::GbkToUtf8(HeroRoleNames[2]));
  // Only a place among the riders adds the second line. 0 and 8 lie just outside the seven lanes.
  for (const std::uint8_t place : {0, 3, 8}) {
    // The three leaders take three paths to a name: a player off the map by his entry, a computer
    // horse through the hero names, and the unknown 999, which leaves the text after "3." empty.
    Run(kRaceStandings, BodyWriter().U32(kAbsent).U32(100000001).U32(999).U8(place));
    std::vector<std::string> expected = {"赛马目前领先名次: 1.远客 2." + hero + " 3."};
    if (place == 3) expected.push_back("您目前排名第三");
    EXPECT_EQ(TakeNotes(), expected) << int(place);
  }
  // Without the own place the standings are still shown before the message ends.
  EXPECT_THROW(Run(kRaceStandings, BodyWriter().U32(kAbsent).U32(100000001).U32(999)), RangeError);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"赛马目前领先名次: 1.远客 2." + hero + " 3."}));
}

TEST_F(HorseRaceTest, RiderWalksAndOpeningTimes) {
  Tqe_Man& rival = *WorldManOfId(kRival);
  // Two points follow the id, and the man's destination is taken from the second, 400/300.
  Run(kRaceRiderWalk, BodyWriter().U32(kRival).U16(100).U16(200).U16(400).U16(300));
  EXPECT_EQ(rival.DestX, 400);
  EXPECT_EQ(rival.DestY, 300);

  // 2026-12-17 20:30:05 as days since 30 December 1899.
  const double when = 46373.0 + (20 * 3600 + 30 * 60 + 5) / 86400.0;
  // Copies the double's bits into an integer and writes the low half first, so the body carries
  // the eight bytes as one little-endian double.
  const auto timeBody = [when] {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &when, 8);
    return BodyWriter().U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
  };
  // Both rows give the same two notices, except that the horse race puts its resting-horses text
  // before the time.
  Run(kHorseRaceClosed, timeBody());
  Run(kClosedEventB, timeBody());
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"启动与加入时间不对", "马匹正在休息中..下次开启时间为: 2026/12/17 , 20:30:05",
                                                   "启动与加入时间不对", "下次开启时间为: 2026/12/17 , 20:30:05"}));
}

}  // namespace
}  // namespace xv::test
