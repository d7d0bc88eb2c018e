// The event message's map-event switches: the control bar's counters, the seven-stage event and
// the single event NPCs kept by the command menu.
#include "messages/map_event_npcs.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/event_message.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

class MapEventNpcsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    EventRouter().Clear();
    RegisterEventSubCodes();
    if (ControlForm() == nullptr) CreateControlForm();
  }
  void TearDown() override {
    EventRouter().Clear();
    FamilyTest::TearDown();
  }
  Tqe_NPC& Add(std::uint16_t number, std::uint16_t kind, std::uint8_t visible) {
    Tqe_NPC& npc = *NpcManager()->NpcAt(NpcManager()->AddNPC(number, kind, "npc"));
    npc.Visible = visible;
    return npc;
  }
  void Event(std::uint8_t sub, const Bytes& body) { HandleEventMessage(Bytes(1, static_cast<char>(sub)) + body); }
};

TEST_F(MapEventNpcsTest, CountersAndTheSevenStageEvent) {
  Event(102, BodyWriter().U16(600).Body());
  Event(103, BodyWriter().U8(3).U8(1).Body());
  EXPECT_EQ(ControlForm()->EventRemaining, 600);
  EXPECT_EQ(ControlForm()->EventPhase, 3);
  EXPECT_EQ(ControlForm()->EventActive, 1);

  Own().MapId = 2806;
  Tqe_NPC& other = Add(5, 41270, 0);
  Tqe_NPC& second = Add(9, 41270, 0);
  Event(174, BodyWriter().U8(2).Body());
  EXPECT_EQ(ControlForm()->StageKind, 2);
  EXPECT_EQ(other.Visible, 0) << "the stage names the NPC's number";
  EXPECT_EQ(second.Visible, 1);
  Event(174, BodyWriter().U8(8).Body());
  EXPECT_EQ(ControlForm()->StageKind, 2);
}

TEST_F(MapEventNpcsTest, FourMapEventGatesByPhase) {
  const auto gate = [this](std::int32_t x, std::int32_t y) -> Tqe_NPC& {
    Tqe_NPC& npc = Add(1, 60007, 7);
    npc.X = x;
    npc.Y = y;
    return npc;
  };
  Own().MapId = 2800;
  Tqe_NPC& open = gate(420, 1400);
  Tqe_NPC& closed = gate(540, 1420);
  Tqe_NPC& flag = Add(2, 60030, 1);
  ControlForm()->EventKind = 2;
  ControlForm()->EventActive = 1;
  Event(100, Bytes{'\5', '\1', '\1'});
  EXPECT_EQ(open.Visible, 7) << "phase 5 changes nothing";
  Event(100, Bytes{'\0', '\1', '\1'});
  EXPECT_EQ(open.Visible, 1);
  EXPECT_EQ(closed.Visible, 0);
  EXPECT_EQ(flag.Visible, 0);
  EXPECT_EQ(ControlForm()->EventKind, 0);
  EXPECT_EQ(ControlForm()->EventActive, 1) << "phase 0 keeps the event active";
  NpcManager()->Clear();

  // Phase 2 on map 3300 switches the phase-2 places, not the map's own.
  Own().MapId = 3300;
  Tqe_NPC& first = gate(140, 460);
  Tqe_NPC& second = gate(320, 400);
  Tqe_NPC& mapsOwn = gate(920, 520);
  Event(100, Bytes{'\2', '\1', '\1'});
  EXPECT_EQ(first.Visible, 0);
  EXPECT_EQ(second.Visible, 1);
  EXPECT_EQ(mapsOwn.Visible, 7);
  EXPECT_EQ(ControlForm()->EventPhase, 2);
  EXPECT_EQ(ControlForm()->EventKind, 1);
  EXPECT_THROW(Event(100, Bytes{'\1', '\1'}), RangeError);
}

TEST_F(MapEventNpcsTest, SingleEventNpcsFollowTheirSwitch) {
  struct Case {
    std::uint8_t sub, value;
    std::uint16_t map, kind;
    int index;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {183, 1, 66, 60913, 0, 1},    {183, 2, 66, 60913, 0, 0},    {183, 7, 66, 60913, 0, 0},
      {205, 1, 1300, 60983, 4, 1},  {213, 1, 2801, 38414, 5, 1},  {213, 2, 2801, 38414, 5, 1},
  };
  for (const Case& k : cases) {
    Own().MapId = k.map;
    Tqe_NPC& npc = Add(1, k.kind, 9);
    Event(k.sub, Bytes(1, static_cast<char>(k.value)));
    EXPECT_EQ(CommandForm().EventSwitches[static_cast<std::size_t>(k.index)], k.expected) << int(k.sub) << "/" << int(k.value);
    EXPECT_EQ(npc.Visible, k.expected) << int(k.sub) << "/" << int(k.value);
    NpcManager()->Clear();
  }
  // On another map only the switch byte changes.
  Own().MapId = 1;
  Tqe_NPC& away = Add(1, 60935, 0);
  Event(198, Bytes(1, '\1'));
  EXPECT_EQ(CommandForm().EventSwitches[2], 1);
  EXPECT_EQ(away.Visible, 0);
}

}  // namespace
}  // namespace xv::test
