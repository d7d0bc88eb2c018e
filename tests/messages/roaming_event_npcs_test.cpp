// Message 50's roaming event NPCs: where the field NPCs stand, their presence, the counters of
// the counter NPCs and the wandering NPC's spot; what is kept and what changes on the map.
#include "messages/roaming_event_npcs.h"

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/roaming_spots.h"
#include "family_test_support.h"
#include "messages/activity_message.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Sends sub-codes of the activity message and checks two things for each: the value kept in the
// player manager or control form, and the NPC on the own map that should follow it.
class RoamingEventNpcsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Empties the router before registering, so that handlers left by an earlier test cannot mix
    // with these.
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
    // The counters and the wandering NPC's map are kept in the control form, so one has to exist
    // before those sub-codes arrive.
    if (ControlForm() == nullptr) CreateControlForm();
  }
  void TearDown() override {
    ActivityRouter().Clear();
    // The spots are global constants set by one test; left in place they would be seen by later
    // ones.
    ClearConstants();
    FamilyTest::TearDown();
  }
  // The tests hold the returned reference across later Add calls, so entries must not move when
  // the manager grows.
  Tqe_NPC& Add(std::uint16_t number, std::uint16_t id, std::uint8_t visible) {
    Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(number, id, "npc"));
    npc.Visible = visible;
    return npc;
  }
  static void Activity(std::uint8_t sub, const BodyWriter& body) {
    RecvActivityMessage(Bytes(1, static_cast<char>(sub)) + body.Body());
  }
  // State 1 is an arrival and 2 a leave.
  static BodyWriter Place(std::uint32_t id, std::uint16_t x, std::uint16_t y, std::uint8_t state) {
    BodyWriter w;
    w.U32(id).U16(x).U16(y).U8(state);
    return w;
  }
  Tqe_PlayerManager& Players() { return *PlayerManager(); }
};

TEST_F(RoamingEventNpcsTest, FieldNpcsArriveAndLeaveTheirSpots) {
  // A spot is written as map, x, y. An arriving NPC is matched to its spot by position, which is
  // how 640,880 yields map 4000.
  SetConstant("field_roaming_npc.spot.7", "4000,640,880");
  SetConstant("field_roaming_npc.spot.8", "5000,700,900");
  Own().MapId = 4000;
  Tqe_NPC& npc = Add(1, 59013, 0);
  Activity(18, Place(59013, 640, 880, 1));
  // The entry is the id less 59006 in this group: 59013 gives 7. It is not the spot's number, as
  // 59002 lands in entry 2 by way of spot 8.
  EXPECT_EQ(Players().RoamingList[7].Kind, 59013) << "59011..59024 from entry 5";
  EXPECT_EQ(Players().RoamingList[7].Map, 4000);
  EXPECT_EQ(Players().RoamingList[7].X, 640);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, 640);
  EXPECT_EQ(npc.HomeY, 880);

  // A spot on another map is kept but leaves the NPC of this map alone; an unknown spot is
  // passed over; a leave empties the entry and hides the NPC.
  Activity(18, Place(59002, 700, 900, 1));
  EXPECT_EQ(Players().RoamingList[2].Map, 5000);
  Activity(18, Place(59001, 1, 1, 1));
  EXPECT_EQ(Players().RoamingList[1].Kind, 0);
  Activity(18, Place(59013, 640, 880, 2));
  EXPECT_EQ(Players().RoamingList[7].Kind, 0);
  EXPECT_EQ(npc.Visible, 0);
  // The body stops after x, so y and the state are missing.
  EXPECT_THROW(Activity(18, BodyWriter().U32(59013).U16(640)), RangeError);
}

TEST_F(RoamingEventNpcsTest, PresenceFlagsSwitchTheirNpcs) {
  Own().MapId = 5000;
  Tqe_NPC& here = Add(1, 59006, 0);
  Tqe_NPC& elsewhere = Add(2, 59005, 0);
  Activity(20, BodyWriter().U32(59006).U32(59005).U32(59004).U32(59011));
  // The flag index is the id less 59004, so 59005 and 59006 set flags 1 and 2. 59011 would give 7,
  // past the last of the seven flags, and changes nothing.
  EXPECT_EQ(Players().NpcPresence, (std::array<std::uint8_t, 7>{0, 1, 1, 0, 0, 0, 0})) << "59004 is skipped";
  EXPECT_EQ(here.Visible, 1);
  EXPECT_EQ(elsewhere.Visible, 0) << "59005 belongs to map 4000";
  Activity(19, BodyWriter().U32(59006));
  EXPECT_EQ(Players().NpcPresence[2], 0);
  EXPECT_EQ(here.Visible, 0);
}

TEST_F(RoamingEventNpcsTest, CountersComeWholeAndShowTheirNpcs) {
  Own().MapId = 2885;
  Tqe_NPC& first = Add(1, 56660, 1);
  // Slots and positions count from 1, the counters from 0. Position 2 writes EventCounters[1],
  // which slot 2 reads as 3, so this NPC shows; slot 5 reads a zero and its NPC is hidden.
  first.CounterSlot = 2;
  Tqe_NPC& second = Add(2, 56661, 1);
  second.CounterSlot = 5;
  // A leftover value that the message does not name, to show that the old counters go.
  ControlForm()->EventCounters[10] = 8;
  Activity(21, BodyWriter().U8(2).U16(3).U8(24).U16(9));
  EXPECT_EQ(ControlForm()->EventCounters[1], 3);
  EXPECT_EQ(ControlForm()->EventCounters[23], 9);
  EXPECT_EQ(ControlForm()->EventCounters[10], 0) << "cleared first";
  EXPECT_EQ(first.Visible, 1);
  EXPECT_EQ(second.Visible, 0);
  // Position 24 is the last valid one, as it fills EventCounters[23]; 25 is refused.
  EXPECT_THROW(Activity(21, BodyWriter().U8(25).U16(1)), RangeError);
  EXPECT_EQ(first.Visible, 0) << "the clearing came before the bad position";
}

TEST_F(RoamingEventNpcsTest, TheWanderingNpcMovesToItsSpot) {
  Own().MapId = 1302;
  Tqe_NPC& npc = Add(1, 60375, 1);
  // Only spot 8 lies on the own map 1302. The other two hide the NPC without moving it, so x stays
  // at 2200 from the first round.
  struct Case {
    std::uint8_t spot;
    std::int32_t barMap;
    std::uint8_t visible;
    std::int32_t x;
  } cases[] = {{8, 1302, 1, 2200}, {3, 3303, 0, 2200}, {0, 0, 0, 2200}};
  for (const Case& c : cases) {
    Activity(92, BodyWriter().U8(c.spot));
    EXPECT_EQ(ControlForm()->WanderingNpcMap, c.barMap) << int(c.spot);
    EXPECT_EQ(npc.Visible, c.visible) << int(c.spot);
    EXPECT_EQ(npc.X, c.x) << int(c.spot);
  }
  // 77 is a marker: a spot number out of range must throw before the kept map is overwritten.
  ControlForm()->WanderingNpcMap = 77;
  EXPECT_THROW(Activity(92, BodyWriter().U8(25)), RangeError);
  EXPECT_EQ(ControlForm()->WanderingNpcMap, 77);
}

}  // namespace
}  // namespace xv::test
